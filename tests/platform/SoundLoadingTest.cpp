// The multimedia libraries and the sound server's client come into the process
// with the first sound, not before: a session that never plays one keeps them
// out. Without an audio device nothing is heard, and nothing fails.
#include "fixtures/FreshProcess.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdlib>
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

// The program ends with a sound's player still kept: its ending must not reach
// into the multimedia libraries after they have ended (a hang or a crash there).
void endsAfterASound() {
    playSound(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("send.wav")));
    // The sample loads on a thread of the libraries, and nothing of ours tells
    // when it is done: a second is ample on any machine.
    QElapsedTimer loading;
    loading.start();
    while (loading.elapsed() < 1000)
        QCoreApplication::processEvents();
    std::exit(0);
}

TEST(SoundLoading, TheProgramEndsCleanlyAfterASound) {
    inFreshProcess(endsAfterASound);
}

} // namespace
