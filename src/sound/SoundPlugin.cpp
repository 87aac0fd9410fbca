#include "sound/SoundPlugin.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

// The effects end with the application object, while the multimedia libraries
// are whole: the plugin's own object lives until the libraries' ending, after
// theirs, and an effect ended then reaches into a cache already gone.
void SoundPlugin::play(const QString& file) {
    QPointer<QSoundEffect>& effect = m_effects[file];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->play();
}
