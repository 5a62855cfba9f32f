// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// What a result list costs per line, in process: the 1-5 word anagrams of "il gatto mangia la
// trota" on the shipped reduced vocabulary (about 1.4 million lines) kept in a LineList, and a
// list driven to the 4,000,000-line limit with the same lines over and over. Reports the bytes
// the list holds per line and the ratio of what it holds to what its lines need (text and one
// 32-bit address each), which is the most it ever holds beyond its final size.
//
//   build/bench/bench_results [--data=DIR]
#include "io/MemoryReuse.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/AnagramSearch.h"
#include "search/LineListSink.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstring>

namespace {

QString g_data = QStringLiteral(VERBIX_SHIPPED_DATA);

const LineList &anagramLines()
{
    static const LineList lines = [] {
        WordList vocabulary;
        if (!WordListLoader::loadFile(g_data + QStringLiteral("/verbix2.ana"), vocabulary))
            std::exit(1);
        LineList anagrams;
        LineList included;
        LineListSink anagramSink(anagrams);
        LineListSink includedSink(included);
        WordList words;
        AnagramSearch search(vocabulary, QStringLiteral("il gatto mangia la trota"),
                             AnagramSearch::WordCounts{true, true, true, true, true});
        search.run(words, includedSink, anagramSink);
        return anagrams;
    }();
    return lines;
}

void report(benchmark::State &state, const LineList &lines)
{
    std::size_t text = 0;
    for (qsizetype i = 0; i < lines.count(); ++i)
        text += std::size_t(lines.utf8At(i).size());
    const double needed = double(text) + 4.0 * double(lines.count());
    state.counters["lines"] = double(lines.count());
    state.counters["bytes_per_line"] = double(lines.memoryBytes()) / double(lines.count());
    state.counters["held_over_needed"] = double(lines.memoryBytes()) / needed;
    state.counters["held_MB"] = double(lines.memoryBytes()) / 1e6;
}

void BM_AnagramLines(benchmark::State &state)
{
    const LineList &source = anagramLines();
    for (auto _ : state) {
        LineList lines;
        for (qsizetype i = 0; i < source.count(); ++i)
            lines.append(source.at(i));
        state.PauseTiming();
        report(state, lines);
        state.ResumeTiming();
    }
}

void BM_LinesToTheLimit(benchmark::State &state)
{
    const LineList &source = anagramLines();
    for (auto _ : state) {
        LineList lines;
        LineListSink sink(lines);
        for (qsizetype i = 0; sink.append(source.at(i % source.count())); ++i) {
        }
        state.PauseTiming();
        report(state, lines);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AnagramLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LinesToTheLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    MemoryReuse::keepFreedMemory(); // as the programs do
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--data=", 7) == 0)
            g_data = QString::fromLocal8Bit(argv[i] + 7);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
