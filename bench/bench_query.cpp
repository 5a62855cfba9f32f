// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The word query and the constrained anagrams of the "Ricerca avanzata" window, each against
// its reference in the same run: a query against the Vocabolario page's scan of the same
// pattern, a constrained anagram search against the same search without the constraint. The
// counter "ratio" is the query's time over the reference's, both timed alternately.
#include "io/MemoryReuse.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/QueryPattern.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/AnagramSearch.h"
#include "search/ShapingSink.h"
#include "search/VocabularySearch.h"
#include "search/WordLengthFormat.h"
#include "search/WordQuery.h"
#include "search/WordsFormat.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QString>

#include <cstdio>
#include <ctime>
#include <random>

namespace {

// Lines are made by both searches and then dropped: the output is not what is measured.
class CountingSink final : public ResultSink
{
public:
    // Returning true lets the search go on. On the query's side this sink stands behind a
    // ShapingSink, so it counts the rows that come out of the shaping, not those the query found.
    bool append(const ResultRow &) override
    {
        ++lines;
        return true;
    }
    bool pump(int) override { return false; }
    qint64 lines = 0;
};

// The rank vectors are worked out from the lists and ranks, so they can be filled only once those
// are loaded. completeRanks belongs to complete and must not be paired with another list.
struct Data
{
    explicit Data(const QString &frequencyFile) : ranks(frequencyFile) {}
    WordList complete;
    WordList reduced;
    CommonnessRanks ranks;
    std::vector<std::uint32_t> completeRanks;
    std::vector<std::uint32_t> reducedRanks;
};

// The shipped word lists, with made-up ranks (every third word, in a shuffled order) when the
// shipped verbix2.frq is not there: the cost of ranking does not depend on which words rank.
const Data &data()
{
    // Held by a pointer that is not deleted, so the lists stay valid until the process ends and no
    // time goes into tearing them down. The first benchmark to call data() pays for the loading,
    // before its own timed loop.
    static const Data *d = [] {
        const QString folder = QStringLiteral(VERBIX_SHIPPED_DATA);
        auto *out = new Data(folder + u'/' + CommonnessRanks::kFileName);
        if (!WordListLoader::loadFile(folder + QStringLiteral("/verbix2.voc"), out->complete) ||
            !WordListLoader::loadFile(folder + QStringLiteral("/verbix2.ana"), out->reduced))
            std::abort();
        if (!out->ranks.ensureLoaded()) {
            // Takes the words at 0, 3, 6 and so on. The fixed seed makes the shuffled order, and
            // with it the made-up ranks, come out the same from run to run, so figures can be
            // compared.
            std::vector<qsizetype> forms;
            for (qsizetype i = 0; i < out->complete.count(); i += 3)
                forms.push_back(i);
            QRandomGenerator random(14);
            std::shuffle(forms.begin(), forms.end(), std::mt19937(random.generate()));
            QByteArray bytes;
            for (const qsizetype i : forms)
                bytes += out->complete.bytesAt(i).toByteArray() + "\r\n";
            out->ranks.setData(bytes);
            std::fprintf(stderr, "verbix2.frq missing: made-up ranks for %zu forms\n",
                         forms.size());
        }
        // Must come after the block above: before setData() there would be no made-up ranks to
        // look up.
        out->completeRanks = out->ranks.ranksOf(out->complete);
        out->reducedRanks = out->ranks.ranksOf(out->reduced);
        return out;
    }();
    return *d;
}

// The six patterns of bench_lexicon and, for each, the same pattern with one letter made a set.
const char *const kPatterns[] = {"c+s+", "casa", "*zione", "*cia*", "c*a*o", "*a*e*i*o*u*"};
// Goes with kPatterns index by index. A set stands for one letter, as the letter it replaces did,
// so the length range worked out from the plain pattern also fits the query: "casa" and "ca[sz]a"
// both have four letters.
const char *const kSetPatterns[] = {"[cg]+s+",  "ca[sz]a",  "*[zs]ione",
                                    "*c[^u]a*", "c*[ae]*o", "*a*e*[^u]*o*u*"};

// The values index kFeatureNames and are the second benchmark argument, so a new feature needs a
// name at the same position, and FeatureCount has to stay last.
enum Feature {
    Plain,
    Set,
    Contains,
    Excludes,
    Only,
    OnlyReuse,
    Range,
    Common,
    ByCommonness,
    ByLength,
    Combined,
    FeatureCount
};
const char *const kFeatureNames[] = {"plain",     "set",         "contains", "excludes",
                                     "only",      "only+reuse",  "range",    "common",
                                     "sort freq", "sort length", "combined"};

// The thread's own processor time: on a machine busy with other work, wall time mostly
// measures the others.
struct Clock
{
    // Seconds as a double, from an arbitrary start: only the difference of two readings means
    // anything, and both must be taken on the same thread. Work done on other threads would not
    // show.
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

// One case is a pattern with a feature. Each iteration first scans for the plain pattern, then
// runs the query with the feature, so a slow spell of the machine tends to fall on both sides of
// the ratio.
void BM_QueryVsPattern(benchmark::State &state)
{
    const int p = int(state.range(0));
    const auto feature = Feature(state.range(1));
    const Data &d = data();
    const QString pattern = QString::fromLatin1(kPatterns[p]);
    const bool set = feature == Set || feature == Combined;
    const QString query = QString::fromLatin1(set ? kSetPatterns[p] : kPatterns[p]);
    state.SetLabel(QStringLiteral("%1 / %2 vs %3")
                       .arg(QLatin1StringView(kFeatureNames[feature]), query, pattern)
                       .toStdString());

    VocabularySearch::LengthRange range;
    // Both sides get this range, so in the plain case they look for the same words within the same
    // lengths.
    const auto edits = VocabularySearch::followPattern(pattern, {});
    if (edits.enabled)
        range = {true, edits.min, edits.max};
    WordQuery::Options options;
    options.range = range;
    if (feature == Contains || feature == Combined)
        options.contains = QStringLiteral("ae");
    if (feature == Excludes || feature == Combined)
        options.excludes = QStringLiteral("qz");
    // The same letters, two of each, go to both cases; the reuse flag alone tells "only" from
    // "only+reuse".
    if (feature == Only || feature == OnlyReuse)
        options.only = QStringLiteral("aaeeiioouuccssnnttzzrr");
    options.reuse = feature == OnlyReuse;
    // Narrows the lengths relative to the pattern's own minimum: a minimum of 5 would give 7 to
    // 11. Where the pattern switched no range on, this case runs just like the plain one.
    if (feature == Range && range.active)
        options.range = {true, range.min + 2, range.min + 6};
    // The common words and the orders are the list's, shaped as the front end shapes them.
    RowView::Shape shape;
    // Replaces the whole shape but carries the order over, so Combined ends with both the 50,000
    // threshold and the order by commonness.
    if (feature == Common || feature == Combined)
        shape = {shape.order, true, 50000};
    if (feature == ByCommonness || feature == Combined)
        shape.order = RowView::Order::Commonness;
    if (feature == ByLength)
        shape.order = RowView::Order::Length;
    // Parsing, copying the rank vector and building the format happen once, ahead of the loop, and
    // so are not in queryTime.
    const auto parsed = QueryPattern::parse(query);
    const auto ranks = std::make_shared<const std::vector<std::uint32_t>>(d.completeRanks);
    const WordLengthFormat format({WordSource::borrowed(d.complete, ranks)});

    double plainTime = 0;
    double queryTime = 0;
    qint64 plainLines = 0;
    qint64 queryLines = 0;
    for (auto _ : state) {
        CountingSink plainSink;
        auto start = Clock::now();
        VocabularySearch::run(d.complete, pattern, range, plainSink);
        plainTime += seconds(start);
        CountingSink querySink;
        start = Clock::now();
        ShapingSink shaped(querySink, format, &d.ranks, shape);
        WordQuery::run(*parsed, options, d.complete, shaped);
        // Has to come before the clock is read and before querySink.lines is used, so that work
        // the shaping leaves to the end is timed and its rows are counted.
        shaped.finish();
        const double t = seconds(start);
        queryTime += t;
        // Hands over the query's share alone; the plain scan of the same iteration shows up only
        // in the ratio.
        state.SetIterationTime(t);
        plainLines = plainSink.lines;
        queryLines = querySink.lines;
    }
    // Taken over the sums of all iterations, not averaged from single ratios: 30 ms of queries
    // against 20 ms of scans gives 1.5.
    state.counters["ratio"] = queryTime / plainTime;
    state.counters["pattern_lines"] = double(plainLines);
    state.counters["query_lines"] = double(queryLines);
}
// 6 patterns by 11 features make 66 cases. UseManualTime is what makes the benchmark take the time
// given to SetIterationTime; without it the plain scan would be in the reported time too.
BENCHMARK(BM_QueryVsPattern)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1),
                   benchmark::CreateDenseRange(0, FeatureCount - 1, 1)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Bound to kConstraintNames by position, as Feature is to its names; ConstraintCount stays last
// and is not run.
enum Constraint {
    None,
    Excluded,
    MinLength,
    MaxLength,
    CommonWords,
    Limit,
    RankedOrder,
    Required,
    ConstraintCount
};
const char *const kConstraintNames[] = {"none (constrained walk, no filter)",
                                        "exclude a word",
                                        "min-len 2",
                                        "max-len 20",
                                        "common 200000",
                                        "limit 10^9",
                                        "sort freq",
                                        "include a word"};

// required is one of the words of text, so its letters are there to be taken and the others remain
// for the rest of the anagram.
struct Phrase
{
    const char *text;
    int maxWords;
    const char *required;
};
const Phrase kPhrases[] = {{"commedia invalida", 3, "commedia"},
                           {"la divina commedia", 3, "divina"},
                           {"gioco di parole", 3, "parole"},
                           {"cena tra amici", 3, "cena"}};

void BM_AnagramConstraint(benchmark::State &state)
{
    const Phrase &phrase = kPhrases[state.range(0)];
    const auto constraint = Constraint(state.range(1));
    const Data &d = data();
    state.SetLabel(QStringLiteral("%1, 1-%2 words: %3")
                       .arg(QString::fromUtf8(phrase.text))
                       .arg(phrase.maxWords)
                       .arg(QLatin1StringView(kConstraintNames[constraint]))
                       .toStdString());
    AnagramSearch::WordCounts counts{};
    // Slot k - 1 stands for anagrams of k words: a maxWords of 3 sets slots 0, 1 and 2.
    for (int k = 1; k <= phrase.maxWords; ++k)
        counts[std::size_t(k - 1)] = true;
    AnagramSearch::Constraints constraints;
    switch (constraint) {
    case None:
        constraints.maxLength = AnagramSearch::kMaxInputLength; // the constrained walk, no filter
        break;
    case Excluded:
        // None of the phrases has a z, so this word could not turn up in an anagram anyway: the
        // case shows what the check costs, not what it saves.
        constraints.excluded = {QStringLiteral("zzz")};
        break;
    case MinLength:
        constraints.minLength = 2;
        break;
    case MaxLength:
        // The longest phrases have 16 letters, so no word that fits them reaches 20 and nothing is
        // filtered out.
        constraints.maxLength = 20;
        break;
    case CommonWords:
        constraints.commonThreshold = 200000;
        // The ranks go by position in the word list, so they have to be those of d.complete, the
        // list searched below.
        constraints.ranks = d.completeRanks;
        break;
    case Limit:
    case RankedOrder:
        // The list's: a limit and the order go to the rows as they come (ShapingSink).
        break;
    case Required:
        constraints.required = {QString::fromUtf8(phrase.required)};
        break;
    case ConstraintCount:
        break;
    }

    double plainTime = 0;
    double constrainedTime = 0;
    qint64 plainLines = 0;
    qint64 constrainedLines = 0;
    for (auto _ : state) {
        // Both turns go through the same sinks and the same ShapingSink; the constraints, the
        // order and the limit are applied only when constrained is true. The word list is new each
        // time, so one turn leaves nothing for the next.
        const auto once = [&](bool constrained, qint64 &lines) {
            auto included = std::make_shared<WordList>();
            // Shares the list that search.run() fills later, which is why included is a shared
            // pointer and not a local list.
            const WordsFormat format({WordSource{included, {}}});
            CountingSink includedLines;
            CountingSink anagramLines;
            const RowView::Shape shape{constrained && constraint == RankedOrder
                                           ? RowView::Order::Commonness
                                           : RowView::Order::Found};
            ShapingSink shaped(anagramLines, format, &d.ranks, shape,
                               constrained && constraint == Limit ? 1'000'000'000 : 0);
            AnagramSearch search(d.complete, QString::fromUtf8(phrase.text), counts);
            if (constrained)
                search.setConstraints(constraints);
            // Started after the search is built and its constraints set, so the times cover the
            // run and the shaping but not the preparation.
            const auto start = Clock::now();
            search.run(*included, includedLines, shaped);
            shaped.finish();
            lines = anagramLines.lines;
            return seconds(start);
        };
        plainTime += once(false, plainLines);
        const double t = once(true, constrainedLines);
        constrainedTime += t;
        state.SetIterationTime(t);
    }
    state.counters["ratio"] = constrainedTime / plainTime;
    state.counters["plain_lines"] = double(plainLines);
    state.counters["lines"] = double(constrainedLines);
}
// 4 phrases by 8 constraints, 32 cases, with the constrained turn as the reported time.
BENCHMARK(BM_AnagramConstraint)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 3, 1),
                   benchmark::CreateDenseRange(0, ConstraintCount - 1, 1)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// The allocator set as the programs set it, before anything runs.
[[maybe_unused]] const bool kFreedMemoryKept = (MemoryReuse::keepFreedMemory(), true);

// Brings its own main, which leaves no place for a call at the start; the initializer of
// kFreedMemoryKept does that work before main begins.
BENCHMARK_MAIN();
