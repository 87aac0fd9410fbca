// Checks that depend on what this process has not done yet (loaded the browser
// engine, shown a window on a display) run in a fresh copy of the test program:
// a death test that ends with the check's verdict.
#pragma once

// Ends the fresh process: 0 when the check held, else 1 with the reason on stderr.
[[noreturn]] void endFreshProcess(const char* failure);
// Runs check in a fresh copy of this program, which inherits the environment;
// the check ends with endFreshProcess.
void inFreshProcess(void (*check)());
