// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// A step of the guided anagram against the included-words scan of the same letters on the
// complete vocabulary, timed alternately in one run. A step is what the tab does when a word
// is added or sent back or the filter changes: the working phrase changes, the words that fit
// the remaining letters are listed through the filter and shown by commonness with their ranks
// (the list's order, RowView). The phrase has 26 letters; the steps are taken at the first
// word and after two words. The counter "ratio" is the step's time over the scan's.
#include "lexicon/CommonnessRanks.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/AnagramSearch.h"
#include "search/GuidedAnagram.h"
#include "search/GuidedCandidates.h"
#include "search/RowListSink.h"
#include "search/RowRanks.h"
#include "search/RowView.h"
#include "search/WordFormat.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// 26 letters.
const QString kPhrase = QStringLiteral("quel ramo del lago di como volge");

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

struct Data
{
    explicit Data(const QString &frequencyFile) : ranks(frequencyFile) {}
    WordList complete;
    CommonnessRanks ranks;
    std::shared_ptr<const std::vector<std::uint32_t>> completeRanks;
};

const Data &data()
{
    static const Data *d = [] {
        const QString folder = QStringLiteral(VERBIX_SHIPPED_DATA);
        auto *out = new Data(folder + u'/' + CommonnessRanks::kFileName);
        if (!WordListLoader::loadFile(folder + QStringLiteral("/verbix2.voc"), out->complete) ||
            !out->ranks.ensureLoaded()) {
            std::fprintf(stderr, "the shipped verbix2.voc and verbix2.frq are needed\n");
            std::abort();
        }
        out->completeRanks =
            std::make_shared<const std::vector<std::uint32_t>>(out->ranks.ranksOf(out->complete));
        return out;
    }();
    return *d;
}

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The reference: the included words of the anagram page for the phrase, nothing else.
qint64 includedScan(const WordList &list)
{
    AnagramSearch search(list, GuidedAnagram::lettersOf(kPhrase), AnagramSearch::WordCounts{});
    WordList included;
    CountingSink includedLines;
    CountingSink anagramLines;
    search.run(included, includedLines, anagramLines);
    return includedLines.lines;
}

enum Step { AddFirst, AddThird, FilterAtFirst, FilterAfterTwo, SendBackAfterThree, StepCount };
const char *const kStepNames[] = {"add the first word", "add a third word",
                                  "filter at the first word", "filter after two words",
                                  "send back the third word"};

void BM_GuidedStep(benchmark::State &state)
{
    const Data &d = data();
    const auto step = Step(state.range(0));
    const WordFormat format({WordSource::borrowed(d.complete, d.completeRanks)});
    const RowRanks ranks(format, &d.ranks);

    // The state the step starts from, and the candidates of the phrase (scanned once, when the
    // phrase is typed).
    GuidedAnagram start;
    if (!start.setPhrase(kPhrase))
        std::abort();
    const QStringList before =
        step == AddFirst || step == FilterAtFirst ? QStringList()
        : step == SendBackAfterThree
            ? QStringList{QStringLiteral("lago"), QStringLiteral("ramo"), QStringLiteral("quel")}
            : QStringList{QStringLiteral("lago"), QStringLiteral("ramo")};
    if (!before.isEmpty() && !start.addAll(before))
        std::abort();
    GuidedCandidates candidates;
    candidates.scan(d.complete, start.letters());

    GuidedCandidates::Filter plain;
    GuidedCandidates::Filter filtered;
    filtered.pattern = QueryPattern::parse(QStringLiteral("*o"));
    filtered.minLength = 3;
    RowView::Shape shape{RowView::Order::Commonness, false, RowView::kDefaultThreshold};
    const bool filterStep = step == FilterAtFirst || step == FilterAfterTwo;
    if (filterStep)
        shape.commonOnly = true;

    double scanTime = 0;
    double stepTime = 0;
    qint64 scanLines = 0;
    qint64 shown = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scanLines = includedScan(d.complete);
        scanTime += seconds(t0);

        GuidedAnagram guide = start;
        t0 = Clock::now();
        bool done = true;
        if (step == AddFirst)
            done = guide.add(QStringLiteral("lago"));
        else if (step == AddThird)
            done = guide.add(QStringLiteral("quel"));
        else if (step == SendBackAfterThree)
            done = guide.remove(2);
        RowList rows;
        RowListSink sink(rows);
        candidates.list(guide.remaining(), filterStep ? filtered : plain, sink);
        RowView view;
        view.shape(rows, format, &ranks, shape);
        const double t = seconds(t0);
        if (!done)
            std::abort();
        stepTime += t;
        state.SetIterationTime(t);
        shown = view.count();
    }
    state.SetLabel(kStepNames[step]);
    state.counters["ratio"] = stepTime / scanTime;
    state.counters["included_words"] = double(scanLines);
    state.counters["words_shown"] = double(shown);
}
BENCHMARK(BM_GuidedStep)
    ->DenseRange(0, StepCount - 1, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Typing the phrase: the one scan of the vocabulary the steps then read, against the same
// included-words scan.
void BM_GuidedPhrase(benchmark::State &state)
{
    const Data &d = data();
    double scanTime = 0;
    double phraseTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        includedScan(d.complete);
        scanTime += seconds(t0);
        t0 = Clock::now();
        GuidedCandidates candidates;
        candidates.scan(d.complete, GuidedAnagram::lettersOf(kPhrase));
        const double t = seconds(t0);
        benchmark::DoNotOptimize(candidates.scanned());
        phraseTime += t;
        state.SetIterationTime(t);
    }
    state.counters["ratio"] = phraseTime / scanTime;
}
BENCHMARK(BM_GuidedPhrase)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
