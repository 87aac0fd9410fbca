#include "platform/Sound.h"

#include "platform/ProgramPlugin.h"
#include "platform/SoundPlayer.h"

namespace {

SoundPlayer* loadedPlayer() {
    static SoundPlayer* player = [] {
        QString reason; // a missing plugin means silence, as a missing audio device does
        return qobject_cast<SoundPlayer*>(
            loadProgramPlugin(programPluginFile(QStringLiteral(KORVU_SOUND_PLUGIN)), SoundPlayer_iid,
                              QStringLiteral("sound plugin"), reason));
    }();
    return player;
}

} // namespace

void playSound(const QString& file) {
    if (SoundPlayer* player = loadedPlayer())
        player->play(file);
}
