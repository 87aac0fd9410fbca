#pragma once

#include <QString>

// Plays a sound file through the sound plugin, loaded on the first sound and
// kept for the rest of the run. Without the plugin, as without an audio device,
// nothing is heard and nothing is reported.
void playSound(const QString& file);
