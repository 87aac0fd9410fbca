/*
 * Runs every workload on every platform the chosen number of times, each run a fresh child process
 * of this same executable started with "--child". runChild reads that child's "RESULT" line into a
 * Result hash of named figures. tableRow takes the median of each figure over the runs that
 * succeeded and writes one markdown row. runDriver starts Xvfb first when "xvfb" is among the
 * platforms, passes its display name to every child, and prints all tables only once every run has
 * finished.
 */
#include "BenchDriver.h"

#include "Workloads.h"
#include "XvfbDisplay.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

QString figure(double value, int decimals = 0) {
    return QString::number(value, 'f', decimals);
}

QString tableRow(const QString& title, const std::vector<Result>& runs) {
    // A run whose RESULT line lacks the figure counts as 0 here, since QHash::value returns a
    // default-constructed double.
    const auto med = [&](const char* key) {
        std::vector<double> values;
        for (const Result& run : runs)
            values.push_back(run.value(QString::fromLatin1(key)));
        return median(values);
    };
    // Only the "lookups" workload reports a positive lookup_us, so its row fills just the
    // per-click time and the two memory columns.
    if (med("lookup_us") > 0)
        return QStringLiteral("| %1 | | %2 µs per click | | | | | | %3 MiB | %4 MiB |")
            .arg(title, figure(med("lookup_us"), 2), figure(med("peak_mib"), 1), figure(med("rss_mib"), 1));
    const double ms = med("total_ms");
    const double lines = med("lines");
    const double first = med("first_rate");
    // A zero first_rate means the server gave no tenths, so the three rate columns show "-"
    // instead of a meaningless 0.
    const bool tenths = first > 0; // a short workload is not timed in tenths
    const double last = med("last_rate");
    return QStringLiteral("| %1 | %2 | %3 ms | %4 ms | %5 | %6 | %7 | %8 | %9 MiB | %10 MiB |")
        .arg(title, figure(lines), figure(ms, 1), figure(med("cpu_ms"), 1),
             figure(ms > 0 ? lines * 1000 / ms : 0), tenths ? figure(first) : "-",
             tenths ? figure(last) : "-", tenths && first > 0 ? figure(last / first, 2) : "-",
             figure(med("peak_mib"), 1), figure(med("rss_mib"), 1));
}

} // namespace

// The values are taken by copy so that sorting leaves the caller's vector alone; an even count
// yields the upper middle, e.g. {1, 2, 3, 4} gives 3.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString optionValue(const QStringList& arguments, const QString& option, const QString& fallback) {
    const qsizetype at = arguments.indexOf(option);
    // An option given as the very last argument has no value after it and yields fallback.
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
}

// A fresh process for each run, so that its peak memory is its own.
bool runChild(const QStringList& arguments, const QString& platform, const QString& display, Result& result) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // "xvfb" runs on Qt's xcb plugin against the started X server; any other platform name falls
    // back to offscreen.
    environment.insert("QT_QPA_PLATFORM", platform == QLatin1String("xvfb") ? "xcb" : "offscreen");
    if (platform == QLatin1String("xvfb"))
        environment.insert("DISPLAY", display);
    child.setProcessEnvironment(environment);
    // The child's stderr passes straight through, while its stdout is captured and parsed only
    // after it exits.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(30 * 60 * 1000))
        return false;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        std::fprintf(stderr, "%s %s: %s\n", qPrintable(platform), qPrintable(arguments.join(' ')),
                     line.constData());
        // mid(7) skips "RESULT "; a pair with no '=' or with '=' first is dropped, and a
        // non-numeric value such as count=12/34 parses as 0.
        for (const QByteArray& pair : line.mid(7).split(' ')) {
            const qsizetype at = pair.indexOf('=');
            if (at > 0)
                result.insert(QString::fromLatin1(pair.left(at)), pair.mid(at + 1).toDouble());
        }
    }
    // runWorkloadHere exits with 1 when waits is nonzero, so the exit-code check below already
    // drops such a run; this only says why.
    if (result.value("waits") > 0)
        std::fprintf(stderr, "%s %s: a handler waited in the timed span; the run is left out\n",
                     qPrintable(platform), qPrintable(arguments.join(' ')));
    return child.exitCode() == 0 && !result.isEmpty();
}

bool startDisplayFor(const QStringList& platforms, std::unique_ptr<XvfbDisplay>& xvfb) {
    if (!platforms.contains("xvfb"))
        return true;
    xvfb = std::make_unique<XvfbDisplay>();
    // An empty display name is how XvfbDisplay signals that the server did not come up.
    if (!xvfb->name().isEmpty())
        return true;
    std::fprintf(stderr, "Xvfb did not start\n");
    return false;
}

int runDriver(const DriverOptions& options) {
    const QStringList workloads = options.workloads.isEmpty() ? workloadNames() : options.workloads;
    std::unique_ptr<XvfbDisplay> xvfb;
    if (!startDisplayFor(options.platforms, xvfb))
        return 1;
    bool allRan = true;
    QString tables = QStringLiteral(
        "Each time runs from the server's first byte until the client answers a PING sent after the "
        "workload.\nNo workload holds a line whose handler waits (such as a 332, which pauses), and a run "
        "in which a handler waited is left out:\na PING behind a waiting handler is answered out of "
        "turn, before the lines ahead of it are handled.\n");
    for (const QString& platform : options.platforms) {
        tables += QStringLiteral("\n%1, medians of %2 runs\n\n").arg(platform).arg(options.runs);
        tables +=
            "| workload | lines | time | client CPU | lines/s | first tenth, lines/s | last tenth, lines/s "
            "| last/first | peak RSS | RSS at the end |\n|---|---|---|---|---|---|---|---|---|---|\n";
        for (const QString& workload : workloads) {
            std::vector<Result> runs;
            for (int k = 0; k < options.runs; ++k) {
                Result result;
                const QStringList arguments{"--child", workload, "--scale", QString::number(options.scale)};
                // Offscreen children get an empty display, which runChild does not use.
                if (runChild(arguments, platform, xvfb ? xvfb->name() : QString(), result))
                    runs.push_back(result);
                else
                    allRan = false;
            }
            // With every run failed, runs is empty and the row shows zeros, since median returns 0
            // for no values.
            tables += tableRow(makeWorkload(workload, options.scale).title, runs) + "\n";
        }
    }
    QTextStream(stdout) << tables;
    return allRan ? 0 : 1;
}
