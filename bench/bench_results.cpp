// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// What a result list costs, in process, on the 1-5 word anagrams of "il gatto mangia la trota"
// on the shipped reduced vocabulary (about 1.4 million rows):
// - BM_AnagramRows: the search into a RowList, the bytes the list holds per row, and, in the
//   same run, the processor time of showing the list by commonness ("per frequenza", ranks of
//   the shipped verbix2.frq) and back as found ("come trovati"), each over the search's time;
// - BM_RowsToTheLimit: a list driven to the 4,000,000-row limit with the same rows over and
//   over, and the ratio of what it holds to what its rows need (their numbers and one 32-bit
//   address each), which is the most it ever holds beyond its final size.
//
//   build/bench/bench_results [--data=DIR]
#include "io/MemoryReuse.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/AnagramSearch.h"
#include "search/RowListSink.h"
#include "search/RowRanks.h"
#include "search/RowView.h"
#include "search/WordsFormat.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstring>
#include <ctime>
#include <memory>

namespace {

QString g_data = QStringLiteral(VERBIX_SHIPPED_DATA);

// The thread's own processor time: on a machine busy with other work, wall time mostly
// measures the others.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

const WordList &vocabulary()
{
    static const WordList list = [] {
        WordList words;
        if (!WordListLoader::loadFile(g_data + QStringLiteral("/verbix2.ana"), words))
            std::exit(1);
        return words;
    }();
    return list;
}

const CommonnessRanks &ranks()
{
    static CommonnessRanks *made = [] {
        auto *r = new CommonnessRanks(g_data + u'/' + CommonnessRanks::kFileName);
        if (!r->ensureLoaded())
            std::exit(1);
        return r;
    }();
    return *made;
}

struct Anagrams
{
    std::shared_ptr<WordList> included = std::make_shared<WordList>();
    RowList rows;
};

// The search as the page runs it, into the list the page keeps.
double search(Anagrams &out)
{
    RowList includedRows;
    RowListSink anagramSink(out.rows);
    RowListSink includedSink(includedRows);
    AnagramSearch search(vocabulary(), QStringLiteral("il gatto mangia la trota"),
                         AnagramSearch::WordCounts{true, true, true, true, true});
    const double start = cpuSeconds();
    search.run(*out.included, includedSink, anagramSink);
    return cpuSeconds() - start;
}

// Shows rows in shape as the list does when its order changes: ranks looked up as the list
// first needs them, then the view.
double reshape(const Anagrams &anagrams, const WordsFormat &format, RowView &view,
               RowView::Order order)
{
    const double start = cpuSeconds();
    const RowRanks rowRanks(format, &ranks());
    view.shape(anagrams.rows, format, &rowRanks, {order, false, RowView::kDefaultThreshold});
    return cpuSeconds() - start;
}

void BM_AnagramRows(benchmark::State &state)
{
    ranks();
    double searchTime = 0;
    double byCommonness = 0;
    double asFound = 0;
    qsizetype rows = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        Anagrams anagrams;
        searchTime += search(anagrams);
        const WordsFormat format({WordSource{anagrams.included, {}}});
        RowView view;
        byCommonness += reshape(anagrams, format, view, RowView::Order::Commonness);
        benchmark::DoNotOptimize(view.rowAt(0));
        asFound += reshape(anagrams, format, view, RowView::Order::Found);
        benchmark::DoNotOptimize(view.rowAt(0));
        rows = anagrams.rows.count();
        bytes = anagrams.rows.memoryBytes();
    }
    const auto n = double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["bytes_per_row"] = double(bytes) / double(rows);
    state.counters["search_cpu_ms"] = 1000 * searchTime / n;
    state.counters["freq_cpu_ms"] = 1000 * byCommonness / n;
    state.counters["found_cpu_ms"] = 1000 * asFound / n;
    state.counters["freq_over_search"] = byCommonness / searchTime;
    state.counters["found_over_search"] = asFound / searchTime;
}

void BM_RowsToTheLimit(benchmark::State &state)
{
    Anagrams source;
    search(source);
    for (auto _ : state) {
        RowList rows;
        RowListSink sink(rows);
        ResultRow row;
        std::size_t numbers = 0;
        for (qsizetype i = 0;; ++i) {
            source.rows.read(i % source.rows.count(), row);
            if (!sink.append(row))
                break;
            numbers += std::size_t(1 + row.wordCount() + row.valueCount());
        }
        state.PauseTiming();
        const double needed = 4.0 * double(numbers) + 4.0 * double(rows.count());
        state.counters["rows"] = double(rows.count());
        state.counters["bytes_per_row"] = double(rows.memoryBytes()) / double(rows.count());
        state.counters["held_over_needed"] = double(rows.memoryBytes()) / needed;
        state.counters["held_MB"] = double(rows.memoryBytes()) / 1e6;
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AnagramRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RowsToTheLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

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
