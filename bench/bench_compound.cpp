// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The compound-game finders and the word ladders on the complete list, each against its
// reference in the same run, timed turn and turn about in processor time of the thread: the
// Cerca tutti searches and the ladders against the Vocabolario page's scan of "*" (every word
// listed, its line made), Scomponi and Componi against the Giochi page's analysis of the same
// total. The counter "ratio" is the search's time over the reference's.
#include "compound/CompoundIndex.h"
#include "compound/CompoundRowFormat.h"
#include "compound/CompoundSearch.h"
#include "compound/WordLadder.h"
#include "io/MemoryReuse.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/VocabularySearch.h"
#include "search/WordAnalysis.h"
#include "search/WordLengthFormat.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#include <ctime>

namespace {

// Counts the rows; with a format it also makes each row's text, as the command line prints it.
// Refuses the rows past limit (0: none), as a full list does.
class CountingSink final : public ResultSink
{
public:
    explicit CountingSink(const RowFormat *format = nullptr, qint64 limit = 0)
        : m_format(format), m_limit(limit)
    {
    }
    bool append(const ResultRow &row) override
    {
        if (m_limit > 0 && lines >= m_limit)
            return false;
        if (m_format) {
            m_line.resize(0);
            m_format->appendText(row, m_line);
            chars += m_line.size();
        }
        ++lines;
        return true;
    }
    bool pump(int) override { return false; }
    qint64 lines = 0;
    qint64 chars = 0;

private:
    const RowFormat *m_format;
    qint64 m_limit;
    QString m_line;
};

struct Data
{
    WordList complete;
    std::vector<std::uint32_t> ranks;
    CompoundIndex *index = nullptr;
};

// The shipped complete list, its ranks (none when verbix2.frq is missing) and its index with
// everything made, as after a first search in the program.
const Data &data()
{
    static const Data *d = [] {
        const QString folder = QStringLiteral(VERBIX_SHIPPED_DATA);
        auto *out = new Data;
        if (!WordListLoader::loadFile(folder + QStringLiteral("/verbix2.voc"), out->complete))
            std::abort();
        CommonnessRanks ranks(folder + u'/' + CommonnessRanks::kFileName);
        if (ranks.ensureLoaded())
            out->ranks = ranks.ranksOf(out->complete);
        out->index = new CompoundIndex(out->complete);
        out->index->reversedWithLinks();
        out->index->forwardWithLinks();
        out->index->findText(u"casa"); // the hash table of the keys, made on the first lookup
        CountingSink sink;
        VocabularySearch::run(out->complete, u"*", {true, 1, 26}, sink); // text decoded
        WordAnalysis::run(out->complete, u"casa", {}, sink);             // sort keys made
        return out;
    }();
    return *d;
}

struct Clock
{
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
};

double seconds(double from)
{
    return Clock::now() - from;
}

// The scan of "*"; with text set each line's text is made too.
double scanStar(const Data &d, bool text = false)
{
    const WordLengthFormat format({WordSource::borrowed(d.complete)});
    CountingSink sink(text ? &format : nullptr);
    const double start = Clock::now();
    VocabularySearch::run(d.complete, u"*", {true, 1, 26}, sink);
    return seconds(start);
}

double analysis(const Data &d, const QString &total)
{
    CountingSink sink;
    const double start = Clock::now();
    WordAnalysis::run(d.complete, total, {}, sink);
    return seconds(start);
}

// Times the search of query against reference() turn and turn about; the counters give the
// ratio of their times and the lines of the last search (the sink refuses those past limit).
template <typename Reference>
void timeAgainst(benchmark::State &state, Reference reference, const CompoundSearch::Query &query,
                 const RowFormat *format, qint64 limit = 0)
{
    const Data &d = data();
    double referenceTime = 0;
    double search = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        referenceTime += reference();
        CountingSink sink(format, limit);
        const double start = Clock::now();
        CompoundSearch::run(*d.index, query, sink);
        const double t = seconds(start);
        search += t;
        state.SetIterationTime(t);
        lines = sink.lines;
    }
    state.counters["ratio"] = search / referenceTime;
    state.counters["lines"] = double(lines);
}

constexpr CompoundScheme kSchemes[] = {
    CompoundScheme::Sciarada,         CompoundScheme::Incatenata,    CompoundScheme::Alterna,
    CompoundScheme::Incastro,         CompoundScheme::Intarsio,      CompoundScheme::Lucchetto,
    CompoundScheme::Riflesso,         CompoundScheme::Cerniera,      CompoundScheme::Biscarto,
    CompoundScheme::BiscartoIniziale, CompoundScheme::BiscartoFinale};

// Cerca tutti: scheme, the shortest Z, and whether lines are made from the records.
void BM_CercaTutti(benchmark::State &state)
{
    const CompoundScheme scheme = kSchemes[state.range(0)];
    const int keyMin = int(state.range(1));
    const bool text = state.range(2) != 0;
    const Data &d = data();
    state.SetLabel(QStringLiteral("%1, Z >= %2%3 vs pattern *")
                       .arg(CompoundSchemes::name(scheme))
                       .arg(keyMin)
                       .arg(text ? QStringLiteral(", lines made") : QString())
                       .toStdString());
    CompoundSearch::Query query;
    query.mode = CompoundSearch::Mode::All;
    query.scheme = scheme;
    query.keyMin = keyMin;
    const CompoundRowFormat format(WordSource::borrowed(d.complete), false);
    timeAgainst(
        state, [&] { return scanStar(d, text); }, query, text ? &format : nullptr);
}
BENCHMARK(BM_CercaTutti)
    ->ArgsProduct({{0, 1, 2, 3, 4, 6}, {1}, {0, 1}})
    ->ArgsProduct({{5, 7, 9, 10}, {2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The general biscarto streams under the line limit: its first 4,000,000 lines.
void BM_CercaTuttiBiscarto(benchmark::State &state)
{
    const Data &d = data();
    state.SetLabel("biscarto, Z >= 1, up to the line limit, vs pattern *");
    CompoundSearch::Query query;
    query.mode = CompoundSearch::Mode::All;
    query.scheme = CompoundScheme::Biscarto;
    timeAgainst(
        state, [&] { return scanStar(d); }, query, nullptr, 4'000'000);
}
BENCHMARK(BM_CercaTuttiBiscarto)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The index made from the list (forward and reversed tries, their suffix links), as the first
// searches make it.
void BM_Index(benchmark::State &state)
{
    const Data &d = data();
    state.SetLabel("index of the complete list vs pattern *");
    double reference = 0;
    double made = 0;
    for (auto _ : state) {
        reference += scanStar(d);
        const double start = Clock::now();
        CompoundIndex index(d.complete);
        index.reversedWithLinks();
        index.forwardWithLinks();
        const double t = seconds(start);
        made += t;
        state.SetIterationTime(t);
        state.counters["MB"] = double(index.memoryBytes()) / 1e6;
    }
    state.counters["ratio"] = made / reference;
}
BENCHMARK(BM_Index)->UseManualTime()->Unit(benchmark::kMillisecond);

const char *const kTotals[] = {"baraonda", "superiora", "marmocchio", "aerotrasporterebbero"};
const char *const kPairs[][2] = {
    {"bara", "onda"}, {"suora", "peri"}, {"marmo", "occhio"}, {"aero", "trasporterebbero"}};

// Scomponi of a total, and Componi of the pair that makes it, against the analysis of the total.
void BM_ScomponiComponi(benchmark::State &state)
{
    const CompoundScheme scheme = kSchemes[state.range(0)];
    const int word = int(state.range(1));
    const bool join = state.range(2) != 0;
    const Data &d = data();
    const QString total = QString::fromLatin1(kTotals[word]);
    CompoundSearch::Query query;
    query.scheme = scheme;
    if (join) {
        query.mode = CompoundSearch::Mode::Join;
        query.word1 = QString::fromLatin1(kPairs[word][0]);
        query.word2 = QString::fromLatin1(kPairs[word][1]);
    } else {
        query.mode = CompoundSearch::Mode::Split;
        query.word1 = total;
    }
    state.SetLabel(QStringLiteral("%1 %2 vs analysis of %3")
                       .arg(join ? QStringLiteral("Componi") : QStringLiteral("Scomponi"),
                            CompoundSchemes::name(scheme),
                            join ? query.word1 + u'+' + query.word2 : total)
                       .toStdString());
    const CompoundRowFormat format(WordSource::borrowed(d.complete), false);
    timeAgainst(
        state, [&] { return analysis(d, total); }, query, &format);
}
// A fixed number of rounds: the searches take microseconds, the reference a millisecond.
BENCHMARK(BM_ScomponiComponi)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {0, 3}, {0, 1}})
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Word ladders between words of the complete list, each run over the groups the ladders keep
// between searches (made by a first search before the timing, as the compound index is),
// against the scan of "*".
struct LadderCase
{
    const char *from;
    const char *to;
    bool zeppe;
    double bound; // the ratio allowed
};
const LadderCase kLadders[] = {
    {"pane", "mare", false, 1.0},
    {"gatto", "cane", true, 1.0},
    {"porta", "mente", false, 1.0},
    {"fiore", "pasta", false, 1.0},
    {"treno", "bosco", true, 1.0},
    // No chain: the words of five letters linked by cambi make one family of 4,645 and 218
    // small ones, such as the 25 of anche and archi, or the 10 of ormai; zebra has no cambio.
    {"gatto", "anche", false, 3.0},
    {"porta", "ormai", false, 3.0},
    {"zebra", "panca", false, 3.0},
};

class ChainCounter final : public WordLadder::ChainSink
{
public:
    bool add(std::span<const std::uint32_t>) override
    {
        ++chains;
        return true;
    }
    bool pump(int) override { return false; }
    int chains = 0;
};

void BM_Ladder(benchmark::State &state)
{
    const LadderCase &c = kLadders[state.range(0)];
    const Data &d = data();
    WordLadder::Query query;
    query.from = QString::fromLatin1(c.from);
    query.to = QString::fromLatin1(c.to);
    query.steps = {true, c.zeppe, c.zeppe};
    double reference = 0;
    double search = 0;
    WordLadder::Outcome outcome;
    // The groups the ladders keep between searches, made by a first search as the programs'
    // first search makes them.
    WordLadder::Index index(d.complete);
    {
        ChainCounter first;
        WordLadder::run(index, query, d.ranks, first);
    }
    for (auto _ : state) {
        reference += scanStar(d);
        ChainCounter sink;
        const double start = Clock::now();
        outcome = WordLadder::run(index, query, d.ranks, sink);
        const double t = seconds(start);
        search += t;
        state.SetIterationTime(t);
    }
    state.SetLabel(QStringLiteral("%1 -> %2%3: %4 vs pattern *, bound %5")
                       .arg(query.from, query.to,
                            c.zeppe ? QStringLiteral(" (cambi, zeppe, scarti)") : QString(),
                            outcome.steps < 0 ? QStringLiteral("none")
                                              : QStringLiteral("%1 steps").arg(outcome.steps))
                       .arg(c.bound)
                       .toStdString());
    state.counters["ratio"] = search / reference;
    state.counters["shortest"] = double(outcome.shortest);
}
// A fixed count of runs: a ladder over the kept groups takes a small part of the scan of "*"
// made with each, so a minimum time would call for thousands of scans.
BENCHMARK(BM_Ladder)
    ->DenseRange(0, int(std::size(kLadders)) - 1)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    MemoryReuse::keepFreedMemory(); // as the programs do
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    data();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
