// The room's member store alone, without a socket or a window: a names burst of
// 20,000 members held as one batch and sorted in when the list is first asked,
// as the receive loop does with a run of names lines. Under callgrind its
// instruction count is steady enough to compare changes on a busy machine.
#include "chatroom/NickList.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

QStringList burstNames(int count) {
    static const char* prefixes[] = {"@", "%", "+", "", "", "", ""};
    QStringList names;
    names.reserve(count);
    for (int k = 0; k < count; ++k)
        names << QString::fromLatin1(prefixes[k % 7]) + QStringLiteral("member%1").arg(k);
    return names;
}

constexpr int kMembers = 20000;
const QStringList kNames = burstNames(kMembers); // made before anything is timed or counted

void NamesBurst(benchmark::State& state) {
    const QStringList& names = kNames;
    for (auto _ : state) {
        NickList store;
        store.beginBatch();
        for (const QString& name : names)
            store.add(name);
        store.endBatch();
        benchmark::DoNotOptimize(store.model().textAt(0));
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}

BENCHMARK(NamesBurst)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
