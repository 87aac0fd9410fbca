#pragma once

#include <QString>
#include <QtPlugin>

// What plays the program's sounds. It comes from a plugin that carries the
// multimedia libraries and the sound server's client, so a session that never
// plays a sound never maps them (a megabyte and a half resident).
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing a sound file; without an audio device nothing is heard.
    virtual void play(const QString& file) = 0;
};

#define SoundPlayer_iid "net.example.korvu.SoundPlayer/1"
Q_DECLARE_INTERFACE(SoundPlayer, SoundPlayer_iid)
