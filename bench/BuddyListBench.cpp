// The buddy list with a long stored list: the processor time of loading the
// window (the stored list read into it) and of one Add (the list stored again
// and asked for with ISON over the room window's connection to a loopback
// server), for stored lists of 1,000, 3,000 and 10,000 nicks.
//
//   bench_buddy_list [runs]     medians of runs (5) with their spread
#include "RoomLoad.h"

#include "chatroom/BuddyList.h"
#include "chatroom/RegisterWindows.h"
#include "platform/Dialogs.h"
#include "support/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const int kStoredCounts[] = {1000, 3000, 10000};

// The stored list as the store keeps it, written in one go: setting it up
// through the store is what the older code makes slow.
void storeList(int count) {
    QDir().mkpath(QFileInfo(appSettingsFilePath()).absolutePath());
    QFile file(appSettingsFilePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray content = "[Listsetup/Sect]\nboty1=" + QByteArray::number(count) + "\n";
    for (int k = 0; k < count; ++k)
        content += "boty1" + QByteArray::number(k) + "=buddy" + QByteArray::number(k) + "\n";
    file.write(content);
}

double cpuSecondsOf(const std::function<void()>& work) {
    const std::clock_t before = std::clock();
    work();
    return double(std::clock() - before) / CLOCKS_PER_SEC;
}

// The next window loads the stored list afresh; the unload handler, which
// would store it again, is left out of the figures.
void dropWindow() {
    if (BuddyList* buddies = BuddyList::loaded())
        buddies->Destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Spread {
    double median, low, high;
};

Spread spreadOf(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.front(), samples.back()};
}

void measure(int stored, int runs) {
    storeList(stored);
    std::vector<double> loads;
    std::vector<double> adds;
    for (int run = 0; run < runs; ++run) {
        dropWindow();
        loads.push_back(cpuSecondsOf([] { BuddyList::form(); }));
        adds.push_back(cpuSecondsOf([] { BuddyList::form().cmdAdd_Click(); }));
    }
    const Spread load = spreadOf(loads);
    const Spread add = spreadOf(adds);
    std::printf("%7d  %9.4f (%.4f-%.4f)  %9.4f (%.4f-%.4f)\n", stored, load.median, load.low, load.high,
                add.median, add.low, add.high);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings; // never the user's settings
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TazmirKorvuBench"));
    registerWindows();
    int added = 0;
    Dialogs::setAnswerer([&added](const Dialogs::Request&) {
        return Dialogs::Reply{Dialogs::Answer::Ok, QStringLiteral("newcomer%1").arg(++added)};
    });
    server(); // the room window connected, so an Add asks the server
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    std::printf("processor seconds, median (min-max) of %d runs\n", runs);
    std::printf(" stored  load                        add\n");
    for (int stored : kStoredCounts)
        measure(stored, runs);
    return 0;
}
