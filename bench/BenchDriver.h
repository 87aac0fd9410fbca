#pragma once

#include "XvfbDisplay.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

struct DriverOptions {
    QStringList workloads;                      // all when empty
    QStringList platforms{"xvfb", "offscreen"}; // xvfb: an X server the driver starts
    int runs = 3;                               // the table shows medians
    double scale = 1.0;
};

// Runs every workload on every platform, each run a fresh process of this
// program, and prints a table of medians. Returns 0 when every run succeeded.
int runDriver(const DriverOptions& options);

// The figures of one RESULT line, by name.
using Result = QHash<QString, double>;

// Runs this program once more with arguments, on platform ("xvfb" on display,
// or "offscreen"), and reads the figures of its RESULT line. True when the run
// succeeded.
bool runChild(const QStringList& arguments, const QString& platform, const QString& display, Result& result);
double median(std::vector<double> values);
// The value after option in a program's arguments, or fallback.
QString optionValue(const QStringList& arguments, const QString& option, const QString& fallback);
// The X server the xvfb platform runs on, started when platforms names it;
// false (with a word on stderr) when it was asked for and did not start.
bool startDisplayFor(const QStringList& platforms, std::unique_ptr<XvfbDisplay>& xvfb);
