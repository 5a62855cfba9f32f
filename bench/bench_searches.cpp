// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// In-process figures of the anagram and letter searches over a large vocabulary: the search
// alone, without loading the word files or writing lines. The vocabulary is the verbix2.voc
// of the folder named by VERBIX_BENCH_DATA (bench/run-anagram-bench.sh builds one).
#include "io/MemoryReuse.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/AnagramSearch.h"
#include "search/LetterSearch.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdlib>

namespace {

// Counts the lines instead of keeping them; never stops a run.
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

// Loaded on the first call and shared by the cases that follow. Without the environment variable
// the list stays empty, which anagrams() and letters() test for, so they report the missing
// setting instead of timing a search over nothing.
const WordList &vocabulary()
{
    static const WordList list = [] {
        WordList words;
        const char *folder = std::getenv("VERBIX_BENCH_DATA");
        if (folder)
            WordListLoader::loadFile(QString::fromUtf8(folder) + QStringLiteral("/verbix2.voc"),
                                     words);
        return words;
    }();
    return list;
}

// Runs one phrase with 1 to maxWords words. The counters are those of the last iteration, and the
// search starts from fresh lists each time, so they are not sums.
void anagrams(benchmark::State &state, const char *phrase, int maxWords)
{
    const WordList &list = vocabulary();
    if (list.isEmpty()) {
        state.SkipWithError("set VERBIX_BENCH_DATA to a folder holding verbix2.voc");
        return;
    }
    AnagramSearch::WordCounts counts{};
    // Slot k - 1 stands for k words, so a maxWords of 4 sets slots 0 to 3.
    for (int k = 1; k <= maxWords; ++k)
        counts[std::size_t(k - 1)] = true;
    qint64 lines = 0;
    qint64 included = 0;
    for (auto _ : state) {
        WordList words;
        CountingSink includedLines;
        CountingSink anagramLines;
        // Built inside the loop, so preparing the phrase is part of the time, as it is when a user
        // starts a search.
        AnagramSearch search(list, QString::fromUtf8(phrase), counts);
        benchmark::DoNotOptimize(search.run(words, includedLines, anagramLines));
        lines = anagramLines.lines;
        included = words.count();
    }
    state.counters["lines"] = double(lines);
    state.counters["included"] = double(included);
}

void letters(benchmark::State &state, const char *typed)
{
    const WordList &list = vocabulary();
    if (list.isEmpty()) {
        state.SkipWithError("set VERBIX_BENCH_DATA to a folder holding verbix2.voc");
        return;
    }
    const QString text = QString::fromUtf8(typed);
    // Worked out from the typed letters once, ahead of the loop, so the time is that of the search
    // alone.
    const LetterSearch::RangeEdits range = LetterSearch::followLetters(text, {});
    qint64 lines = 0;
    for (auto _ : state) {
        CountingSink sink;
        benchmark::DoNotOptimize(LetterSearch::run(list, text, range, sink));
        lines = sink.lines;
    }
    // Turns the time into words per second: 10 iterations over 300,000 words count as 3,000,000
    // items.
    state.SetItemsProcessed(state.iterations() * list.count());
    state.counters["lines"] = double(lines);
}

} // namespace

// The second argument names the case in the output, and its ending repeats the word limit by hand,
// so the two must be changed together.
BENCHMARK_CAPTURE(anagrams, buon_anno_1to3, "buon anno", 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(anagrams, cena_tra_amici_1to3, "cena tra amici", 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(anagrams, gioco_di_parole_1to3, "gioco di parole", 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(anagrams, la_divina_commedia_1to3, "la divina commedia", 3)
    ->Unit(benchmark::kMillisecond);
// At 20 letters the longest phrase here; "buon anno" has 8.
BENCHMARK_CAPTURE(anagrams, il_giorno_della_civetta_1to3, "il giorno della civetta", 3)
    ->Unit(benchmark::kMillisecond);
// The phrase of the case above with one more word allowed, so the pair shows what a fourth word
// costs.
BENCHMARK_CAPTURE(anagrams, la_divina_commedia_1to4, "la divina commedia", 4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(letters, oca, "oca")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(letters, aeiou, "aeiou")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(letters, a, "a")->Unit(benchmark::kMillisecond);
// The same letter twice, where the other typed texts have no repeats.
BENCHMARK_CAPTURE(letters, zz, "zz")->Unit(benchmark::kMillisecond);

// The allocator set as the programs set it, before anything runs.
[[maybe_unused]] const bool kFreedMemoryKept = (MemoryReuse::keepFreedMemory(), true);

BENCHMARK_MAIN();
