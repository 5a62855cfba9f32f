// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The reversible-word scan and the word analysis on a vocabulary-sized list.
//
//   bench/make-wordlist.sh build/bench/verbix-sortwords build/bench/words300k.voc
//   build/bench/bench_games --words=build/bench/words300k.voc
//
// The palindrome scan walks the same list without a lookup and is the reference: the ratio
// of each benchmark to it shows what the lookups cost, whatever the machine.
#include "io/MemoryReuse.h"
#include "lexicon/Collation.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/ResultSink.h"
#include "search/WordAnalysis.h"
#include "search/WordScans.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

QString g_wordsPath;

// A sink that keeps nothing but the number of lines, so that the engines alone are timed.
class CountingSink final : public ResultSink
{
public:
    bool append(const ResultRow &) override
    {
        ++lines;
        return true;
    }
    bool pump(int) override { return false; }
    qint64 lines = 0;
};

WordList load()
{
    WordList list;
    if (!WordListLoader::loadFile(g_wordsPath, list) || list.isEmpty()) {
        std::fprintf(stderr, "bench_games: cannot read %s\n", qPrintable(g_wordsPath));
        std::exit(1);
    }
    return list;
}

// The list with every sort key made, as after a first run in the program.
const WordList &warmList()
{
    static const WordList list = [] {
        WordList l = load();
        CountingSink sink;
        WordScans::reversibles(l, sink);
        return l;
    }();
    return list;
}

void BM_PalindromeScan(benchmark::State &state)
{
    const WordList &list = warmList();
    CountingSink sink;
    for (auto _ : state)
        benchmark::DoNotOptimize(WordScans::palindromes(list, sink));
    state.counters["words"] = double(list.count());
}

// The first scan of a freshly loaded list, which also makes the sort keys it needs.
void BM_ReversibleScanCold(benchmark::State &state)
{
    qint64 found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WordList list = load();
        CountingSink sink;
        state.ResumeTiming();
        found = WordScans::reversibles(list, sink).count;
        state.PauseTiming();
        list = WordList(); // freed outside the timing
        state.ResumeTiming();
    }
    state.counters["found"] = double(found);
}

void BM_ReversibleScanWarm(benchmark::State &state)
{
    const WordList &list = warmList();
    CountingSink sink;
    qint64 found = 0;
    for (auto _ : state)
        found = WordScans::reversibles(list, sink).count;
    state.counters["found"] = double(found);
}

void BM_Analysis26(benchmark::State &state)
{
    const WordList &list = warmList();
    const QString text = QStringLiteral("precipitevolissimevolmente").left(26);
    qint64 found = 0;
    for (auto _ : state) {
        CountingSink sink;
        found = WordAnalysis::run(list, text, {}, sink).count;
    }
    state.counters["found"] = double(found);
}

BENCHMARK(BM_PalindromeScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReversibleScanCold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReversibleScanWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analysis26)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    MemoryReuse::keepFreedMemory(); // as the programs do
    // --words=PATH is ours; everything else goes to Google Benchmark.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--words=", 8) == 0)
            g_wordsPath = QString::fromLocal8Bit(argv[i] + 8);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (g_wordsPath.isEmpty()) {
        std::fprintf(stderr, "usage: bench_games --words=FILE [benchmark options]\n"
                             "  FILE: a sorted word file, e.g. from bench/make-wordlist.sh\n");
        return 2;
    }
    {
        const WordList list = load();
        const qsizetype unsorted = Collation::firstOutOfOrder(list);
        if (unsorted >= 0)
            std::fprintf(stderr, "bench_games: entry %lld is out of order; lookups will miss\n",
                         static_cast<long long>(unsorted));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
