// The multimedia libraries and the sound server's client come into the process
// with the first sound, not before: a session that never plays one keeps them
// out. Without an audio device nothing is heard, and nothing fails.
#include "fixtures/FreshProcess.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

void multimediaComesWithTheFirstSound() {
    if (libraryMapped("libQt6Multimedia"))
        endFreshProcess("the multimedia library was mapped before any sound");
    playSound(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("send.wav")));
    if (!libraryMapped("libQt6Multimedia"))
        endFreshProcess("the multimedia library was not mapped after a sound");
    playSound(QStringLiteral("/nonexistent/sound.wav"));
    QCoreApplication::processEvents();
    endFreshProcess(nullptr);
}

TEST(SoundLoading, MultimediaIsMappedOnlyOnceASoundPlays) {
    inFreshProcess(multimediaComesWithTheFirstSound);
}

} // namespace
