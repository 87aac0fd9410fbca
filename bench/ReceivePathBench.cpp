// The receive path under load, as a user meets it: a loopback server writes
// what a real server sends to the room window's socket, with the window shown
// under Xvfb and on the offscreen platform. Each run times from the first byte
// until the client answers a PING sent after the workload, and prints lines a
// second, the first tenth against the last, and resident memory at its peak and
// at the end. The server runs in a process of its own, so the client's memory
// and CPU are its alone.
//
//   bench_receive_path [--workloads names,members,...] [--platforms xvfb,offscreen]
//                      [--runs 3] [--scale 1.0]
//   bench_receive_path --child WORKLOAD [--scale s]   one run in this process
#include "BenchClient.h"
#include "BenchDriver.h"
#include "Workloads.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

int runChild(int argc, char** argv, const QString& workload, double scale) {
    return runClientProcess(argc, argv, workload, ServerProcess::start(workload, scale));
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int k = 1; k < argc; ++k)
        args << QString::fromLocal8Bit(argv[k]);
    const double scale = optionValue(args, "--scale", "1").toDouble();
    if (args.contains("--child"))
        return runChild(argc, argv, optionValue(args, "--child", QString()), scale > 0 ? scale : 1);

    QCoreApplication app(argc, argv);
    DriverOptions options;
    options.scale = scale > 0 ? scale : 1;
    options.runs = std::max(1, optionValue(args, "--runs", "3").toInt());
    if (args.contains("--workloads"))
        options.workloads = optionValue(args, "--workloads", QString()).split(',', Qt::SkipEmptyParts);
    if (args.contains("--platforms"))
        options.platforms = optionValue(args, "--platforms", QString()).split(',', Qt::SkipEmptyParts);
    if (args.contains("--help")) {
        std::printf("workloads: %s\n", qPrintable(workloadNames().join(',')));
        return 0;
    }
    return runDriver(options);
}
