#include "sound/SoundPlugin.h"

#include <QSoundEffect>
#include <QUrl>

void SoundPlugin::play(const QString& file) {
    QSoundEffect*& effect = m_effects[file];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->play();
}
