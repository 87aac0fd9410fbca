#include "webpane/FreshProcess.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

void endFreshProcess(const char* failure) {
    if (failure)
        std::fprintf(stderr, "%s\n", failure);
    std::fflush(stderr);
    _exit(failure ? 1 : 0); // no teardown of a half-started engine
}

void inFreshProcess(void (*check)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // re-runs this program, so nothing is loaded yet
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}
