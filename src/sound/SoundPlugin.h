#pragma once

#include "platform/SoundPlayer.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

// The plugin that brings the multimedia libraries into the program when the
// first sound plays: one sound effect per file, kept for the next time.
class SoundPlugin : public QObject, public SoundPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlayer_iid)
    Q_INTERFACES(SoundPlayer)
public:
    void play(const QString& file) override;

private:
    QHash<QString, QPointer<QSoundEffect>> m_effects;
};
