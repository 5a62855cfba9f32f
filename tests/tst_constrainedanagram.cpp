// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "QueryReference.h"
#include "lexicon/CodePage.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "search/AnagramLists.h"
#include "RowLines.h"
#include "search/AnagramSearch.h"
#include "search/RowListSink.h"
#include "search/ShapingSink.h"
#include "search/WordsFormat.h"

#include <QHash>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;
using WordCounts = AnagramSearch::WordCounts;

namespace {

// Checks the constrained anagram search by comparing its printed lines with those of a slow,
// exhaustive search written out here. A Case holds the input of one run. From it reference() works
// out the expected lines, engine() drives AnagramSearch through a ShapingSink, and plainRun()
// searches with no constraints set. Both engine paths run the search, close the lists with
// completeRun and only then turn rows into text; engine() must also finish the shaping sink before
// closing. Small literal cases pin both sides to known output, while random cases use fixed seeds
// so that a failure can be repeated.
struct Case
{
    // The order matters: lines are built from list positions, so a different order changes both
    // the words within a line and the order in which lines are found.
    QStringList vocabulary;
    QString typed;
    // Entry k - 1 switches on the section of k-word lines, so {false, true, false, false, false}
    // asks for two-word lines alone.
    WordCounts ticked{};
    QStringList required;
    QStringList excluded;
    // Zero switches off this bound, and likewise maxLength, threshold and limit. The length bounds
    // and the threshold apply to the words of a line that are left once the required ones are
    // taken out.
    int minLength = 0;
    int maxLength = 0;
    // The highest rank that a word may have, 1 being the most common. It has no effect when
    // frequency is empty.
    std::uint32_t threshold = 0;
    QStringList frequency; // empty: no ranks
    bool byCommonness = false;
    qint64 limit = 0;
};

// Brings required and excluded words to the form of the vocabulary. engine() passes the same words
// on unchanged, so the search has to normalize them itself: the "required" example gives ROSA and
// expects rosa.
QString lowered(const QString &word)
{
    return StringUtils::toLowerAscii(word.trimmed());
}

/*
    The constrained search written out: the included words of the page, the required words
    that the list lacks placed where the collation puts them, every k-tuple of that list in
    lexicographic order, kept when it holds the required words and its other words pass the
    filters and all letters are used exactly; ranked per section when asked; cut after the
    limit; closed as the page closes a run.
*/
QStringList reference(const Case &c)
{
    // The letters of the phrase, every capital lowered; everything else dropped.
    QString letters;
    // For "Casa Rosa" this leaves casarosa, so n is 8. Spaces don't count towards the length that
    // a line has to reach.
    for (const QChar ch : c.typed) {
        if (ch.isLetter())
            letters += ch.toLower();
    }
    const qsizetype n = letters.size();
    const QStringList shortWords{u"a"_s, u"e"_s, u"i"_s, u"o"_s, u"l"_s, u"d"_s};
    QStringList included;
    for (const QString &w : c.vocabulary) {
        // Words longer than the phrase can't fit. Of the one-letter words only those in shortWords
        // stay, and an empty word is dropped by the same test, since its size is also at most 1.
        if (w.size() > n || (w.size() <= 1 && !shortWords.contains(w)))
            continue;
        if (StringUtils::FitsInLetters(letters, w))
            included << w;
    }
    QHash<QString, std::uint32_t> rank;
    for (qsizetype i = 0; i < c.frequency.size(); ++i) {
        // The rank is the 1-based position in the list. An empty entry takes up a number without
        // being ranked, and a repeated word keeps its first, more common rank.
        if (!c.frequency[i].isEmpty() && !rank.contains(c.frequency[i]))
            rank.insert(c.frequency[i], std::uint32_t(i + 1));
    }
    const bool ranked = !c.frequency.isEmpty();
    const auto rankOf = [&](const QString &w) {
        // With a frequency list, a word missing from it counts as rare. Without one every word
        // gets 0, so rank can't separate two lines and their text decides.
        return ranked ? rank.value(w, CommonnessRanks::kRare) : 0u;
    };

    // One position of the list that the tuples index: either an included word or a required word
    // that the included words lack.
    struct Entry
    {
        QString word;
        bool virtualWord;
        // Included words take the odd keys 1, 3, 5 and so on, which leaves an even key free in
        // each gap and at both ends for a virtual word.
        qint64 key;
    };
    QList<Entry> list;
    for (qsizetype i = 0; i < included.size(); ++i)
        list.append({included[i], false, 2 * i + 1});
    QStringList required;
    for (const QString &r : c.required) {
        const QString w = lowered(r);
        required << w;
        // A missing word that is required twice gets a single entry. Both requirements then point
        // to the same index, and a tuple can meet them by repeating it.
        if (included.contains(w) || std::any_of(list.begin(), list.end(), [&](const Entry &e) {
                return e.virtualWord && e.word == w;
            }))
            continue;
        qint64 place = 0;
        // Counts the included words that don't sort after w. For "Casa Rosa" these words are ara,
        // casa, osa, rosa, sacra; the required "cs" has two before it and gets key 4, between casa
        // with 3 and osa with 5.
        for (const QString &v : included)
            place += Collation::compare(v, w) <= 0;
        list.append({w, true, 2 * place});
    }
    // Has to come before the indices are looked up, because sorting moves the entries. Virtual
    // words with equal keys stay in the order in which they were required.
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry &a, const Entry &b) { return a.key < b.key; });
    // Holds one index per required word, repeats included. For a word that the vocabulary lists
    // twice, the first copy is the one that counts.
    QList<int> requiredIndices;
    for (const QString &w : required) {
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].word == w) {
                requiredIndices << i;
                break;
            }
        }
    }
    QStringList excluded;
    for (const QString &e : c.excluded)
        excluded << lowered(e);

    QStringList out;
    qint64 listed = 0;
    bool cut = false;
    const int m = int(list.size());
    for (int k = 1; k <= 5 && !cut; ++k) {
        if (!c.ticked[std::size_t(k - 1)])
            continue;
        // The heading goes out before it is known whether the section has lines. When nothing is
        // found, the closing step has to deal with it: the example that requires "cs" expects just
        // an empty line and the message.
        out << (k == 1 ? u"--- 1 parola:"_s : u"--- %1 parole:"_s.arg(k)) << QString();
        QList<std::pair<std::uint32_t, QString>> section;
        // All zeros is the first tuple: the first word of the list k times over. A tuple never
        // decreases, so each selection of words comes up in one order only, and a word may repeat.
        std::vector<int> t(std::size_t(k), 0);
        // With an empty list there is no index 0 to read, so the loop must not start. Otherwise it
        // ends through the break once no position can be raised.
        while (m > 0) {
            QList<int> rest(t.begin(), t.end());
            bool holds = true;
            // Takes out one copy for each requirement, so a word required twice must stand in the
            // line twice. What remains in rest are the free words, and the filters below apply to
            // those alone.
            for (const int r : requiredIndices)
                holds = holds && rest.removeOne(r);
            bool passes = holds;
            for (const int i : rest) {
                const Entry &e = list[i];
                // A required word may thus be excluded, too short or too rare and still appear,
                // but an extra copy of it is tested like any other word. A virtual word has no
                // place beyond the copies required.
                passes = passes && !e.virtualWord && !excluded.contains(e.word) &&
                         (c.minLength == 0 || e.word.size() >= c.minLength) &&
                         (c.maxLength == 0 || e.word.size() <= c.maxLength) &&
                         (c.threshold == 0 || !ranked || rankOf(e.word) <= c.threshold);
            }
            if (passes) {
                QStringList words;
                QString joined;
                std::uint32_t lineRank = 0;
                for (const int i : t) {
                    words << list[i].word;
                    joined += list[i].word;
                    // The rarest word decides the rank of a line. With casa at 2 and rosa at 3,
                    // "casa rosa" has rank 3, while "osa sacra" is rare because neither word is in
                    // the list.
                    lineRank =
                        std::max(lineRank, list[i].virtualWord && ranked ? CommonnessRanks::kRare
                                                                         : rankOf(list[i].word));
                }
                const QString line = words.join(u' ');
                // The joined words must have the length of the phrase as well as fit its letters,
                // so no letter is left over. A line of one or two words that repeats the typed
                // text is dropped. This comparison minds capitals: "casa rosa" stays when "Casa
                // Rosa" was typed.
                if (joined.size() == n && StringUtils::CoversLetters(letters, joined, n) &&
                    !(k <= 2 && line == c.typed))
                    section.append({lineRank, line});
            }
            // Steps to the next tuple: raise the rightmost position that isn't at its maximum and
            // set those after it to the same value. With three words and k = 2 the order is 00,
            // 01, 02, 11, 12, 22.
            int pos = k - 1;
            while (pos >= 0 && t[std::size_t(pos)] == m - 1)
                --pos;
            if (pos < 0)
                break;
            ++t[std::size_t(pos)];
            for (int j = pos + 1; j < k; ++j)
                t[std::size_t(j)] = t[std::size_t(pos)];
        }
        // Sorts inside one section only, so shorter lines still precede longer ones. It must
        // happen before the limit is applied; otherwise the first lines found would be kept
        // instead of the most common ones.
        if (c.byCommonness) {
            std::stable_sort(section.begin(), section.end(), [](const auto &a, const auto &b) {
                if (a.first != b.first)
                    return a.first < b.first;
                return Collation::compare(a.second, b.second) < 0;
            });
        }
        for (const auto &line : section) {
            out << line.second;
            // The count runs on across sections. It is at least 1 when compared, so a limit of 0
            // never matches. After a cut the section still gets its closing empty line, and the
            // outer loop then ends.
            if (++listed == c.limit) {
                cut = true;
                break;
            }
        }
        out << QString();
    }
    RowList anagrams;
    anagrams.appendLines(out);
    RowList includedLines;
    includedLines.appendLines(included);
    // engine() closes its lists through the same call, so when the two differ, the cause lies in
    // the lines gathered before it.
    AnagramLists::completeRun(int(listed), included.size(), AnagramLists::Shown::Anagrams, anagrams,
                              includedLines);
    return RowLines::text<WordsFormat>(anagrams, WordList());
}

// Runs the real search with all the settings of the case and returns the anagram rows as text.
// Through includedOut a caller can also get the rows of the included words.
QStringList engine(const Case &c, QStringList *includedOut = nullptr)
{
    const WordList vocabulary = WordList::fromStrings(c.vocabulary);
    // Without a frequency list every line ranks alike: by commonness they go in collation order.
    CommonnessRanks ranks;
    // One word per line in the encoded data, so that the line number is the rank, as in
    // reference().
    ranks.setData(CodePage::encode(c.frequency.join(u"\n"_s)));
    std::vector<std::uint32_t> vocabularyRanks;
    if (!c.frequency.isEmpty())
        vocabularyRanks = ranks.ranksOf(vocabulary);
    AnagramSearch search(vocabulary, c.typed, c.ticked);
    AnagramSearch::Constraints constraints;
    constraints.required = c.required;
    constraints.excluded = c.excluded;
    constraints.minLength = c.minLength;
    constraints.maxLength = c.maxLength;
    constraints.commonThreshold = c.threshold;
    constraints.ranks = vocabularyRanks;
    search.setConstraints(constraints);
    // The order and the limit are the list's, as the front end and the window shape it.
    auto included = std::make_shared<WordList>();
    // The format shares ownership of the list that run() fills below. It can therefore be built
    // while the list is still empty and knows the words by the time the rows are turned into text.
    const WordsFormat format({WordSource{included, {}}});
    RowList anagramLines;
    RowList includedLines;
    RowListSink anagramSink(anagramLines);
    RowListSink includedSink(includedLines);
    ShapingSink shaped(
        anagramSink, format, &ranks,
        {c.byCommonness ? RowView::Order::Commonness : RowView::Order::Found}, c.limit);
    const RunResult result = search.run(*included, includedSink, shaped);
    // Kept outside the assertion because Q_ASSERT drops its argument in builds without assertions,
    // and finish() has to run in those too: it sends out the lines still held for sorting.
    const bool finished = shaped.finish();
    Q_ASSERT(finished && (result.end == RunEnd::Completed || shaped.limitReached()));
    // Uses the count of the sink behind the shaping, taken after finish(), so that it covers what
    // was really listed and not what the search found before the limit.
    AnagramLists::completeRun(anagramSink.results(), included->count(),
                              AnagramLists::Shown::Anagrams, anagramLines, includedLines);
    if (includedOut)
        *includedOut = RowLines::text(includedLines, format);
    return RowLines::text(anagramLines, format);
}

// Runs the search without calling setConstraints. It reads only the vocabulary, the phrase and the
// ticked sizes, and ignores every other field of the case.
QStringList plainRun(const Case &c)
{
    const WordList vocabulary = WordList::fromStrings(c.vocabulary);
    AnagramSearch search(vocabulary, c.typed, c.ticked);
    WordList included;
    RowList anagramLines;
    RowList includedLines;
    RowListSink anagramSink(anagramLines);
    RowListSink includedSink(includedLines);
    const RunResult result = search.run(included, includedSink, anagramSink);
    AnagramLists::completeRun(result.count, included.count(), AnagramLists::Shown::Anagrams,
                              anagramLines, includedLines);
    return RowLines::text<WordsFormat>(anagramLines, included);
}

} // namespace

// QtTest calls each slot once for every row of the slot with the same name plus _data, or just
// once when there is none.
class TestConstrainedAnagram final : public QObject
{
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void randomConstraintsMatchTheReference_data();
    void randomConstraintsMatchTheReference();
    void noEffectConstraintGivesThePageOutput();
    void stopInRankedOrderKeepsRankedLines();
    void rankedOrderFollowsTheWholeLine_data();
    void rankedOrderFollowsTheWholeLine();
    void rankedOrderWithManyAccentPairsMatchesTheReference();
};

void TestConstrainedAnagram::examples_data()
{
    // The column names and types must match the QFETCH lines in examples(), which look the values
    // up by name at run time.
    QTest::addColumn<QStringList>("required");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<bool>("byCommonness");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QStringList>("expected");

    // Vocabulary: ara, casa, osa, re, rosa, sacra, se, sera; ranks: re 1, casa 2, rosa 3, se 4.
    QTest::newRow("plain") << QStringList() << QStringList{u"zzz"_s} << false << qint64(0)
                           << QStringList{u"--- 2 parole:"_s, QString(), u"casa rosa"_s,
                                          u"osa sacra"_s};
    QTest::newRow("required") << QStringList{u"ROSA"_s} << QStringList() << false << qint64(0)
                              << QStringList{u"--- 2 parole:"_s, QString(), u"casa rosa"_s};
    QTest::newRow("required outside the list")
        << QStringList{u"cs"_s} << QStringList() << false << qint64(0)
        << QStringList{QString(), u" Nessun anagramma trovato."_s};
    QTest::newRow("excluded") << QStringList() << QStringList{u"casa"_s} << false << qint64(0)
                              << QStringList{u"--- 2 parole:"_s, QString(), u"osa sacra"_s};
    QTest::newRow("by commonness, rarest word decides")
        << QStringList() << QStringList() << true << qint64(0)
        << QStringList{u"--- 2 parole:"_s, QString(), u"casa rosa"_s, u"osa sacra"_s};
    QTest::newRow("limit") << QStringList() << QStringList() << false << qint64(1)
                           << QStringList{u"--- 2 parole:"_s, QString(), u"casa rosa"_s};
}

void TestConstrainedAnagram::examples()
{
    QFETCH(QStringList, required);
    QFETCH(QStringList, excluded);
    QFETCH(bool, byCommonness);
    QFETCH(qint64, limit);
    QFETCH(QStringList, expected);
    Case c;
    c.vocabulary = {u"ara"_s,  u"casa"_s,  u"osa"_s, u"re"_s,
                    u"rosa"_s, u"sacra"_s, u"se"_s,  u"sera"_s};
    c.typed = u"Casa Rosa"_s;
    c.ticked = {false, true, false, false, false};
    c.required = required;
    c.excluded = excluded;
    c.byCommonness = byCommonness;
    c.limit = limit;
    c.frequency = {u"re"_s, u"casa"_s, u"rosa"_s, u"se"_s};
    // Both sides are held to the literal lines. Comparing them only with each other would let a
    // mistake shared by the two pass.
    QCOMPARE(engine(c), expected);
    QCOMPARE(reference(c), expected);
}

void TestConstrainedAnagram::randomConstraintsMatchTheReference_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("roundsWithLines"); // at least, of 500
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %u", seed) << seed << u"aaeiolrst\u00E0"_s << 60;
    // Words that differ only by accents, often side by side in one line.
    for (quint32 seed = 7; seed <= 10; ++seed)
        QTest::addRow("accents, seed %u", seed) << seed << u"ae\u00E0\u00E8o\u00F2r"_s << 40;
}

void TestConstrainedAnagram::randomConstraintsMatchTheReference()
{
    QFETCH(quint32, seed);
    QFETCH(QString, alphabet);
    QFETCH(int, roundsWithLines);
    QRandomGenerator random(seed);
    int withLines = 0;
    for (int round = 0; round < 500; ++round) {
        Case c;
        QStringList vocabulary;
        // The bound is drawn again before every pass. The lowest draw is 8 and the highest 25, so
        // there are between 8 and 25 passes, and the vocabulary is never empty when words are
        // picked from it below.
        for (int i = 0; i < int(random.bounded(8, 26)); ++i) {
            QString w = QueryReference::randomWord(random, alphabet, 4);
            if (w.isEmpty())
                w = u"a"_s;
            vocabulary << w;
            // Repeated words check that equal words at different positions are treated alike by
            // both sides, including the repeated lines they lead to.
            if (random.bounded(12) == 0)
                vocabulary << w; // twice
        }
        c.vocabulary = QueryReference::collated(vocabulary);
        // A phrase made of some vocabulary words, so that anagrams exist.
        QStringList parts;
        // The draw is never below 1, so parts holds one to three words and parts[0] exists for the
        // required word below.
        for (int i = 0; i < int(random.bounded(1, 4)); ++i)
            parts << c.vocabulary[random.bounded(int(c.vocabulary.size()))];
        c.typed = parts.join(u' ');
        if (random.bounded(4) == 0)
            c.typed = c.typed.toUpper();
        for (auto &t : c.ticked)
            t = random.bounded(3) != 0;
        if (random.bounded(2)) {
            // Two times in three the required word comes from the phrase, so it can be met.
            // Otherwise it is random and may be missing from the vocabulary, which exercises the
            // virtual entries.
            c.required << (random.bounded(3) ? parts[0]
                                             : QueryReference::randomWord(random, alphabet, 3));
            if (random.bounded(4) == 0)
                c.required << c.vocabulary[random.bounded(int(c.vocabulary.size()))];
        }
        if (random.bounded(3) == 0)
            c.excluded << c.vocabulary[random.bounded(int(c.vocabulary.size()))];
        if (random.bounded(3) == 0)
            c.minLength = int(random.bounded(1, 4));
        // Drawn independently of minLength, so the two may contradict each other, such as 3 and 1.
        // No free word passes then, and a line can consist of required words alone.
        if (random.bounded(3) == 0)
            c.maxLength = int(random.bounded(1, 5));
        if (random.bounded(2)) {
            QStringList pool = c.vocabulary;
            // The shuffle is seeded from the generator of the test, so a seed still determines the
            // whole case.
            std::shuffle(pool.begin(), pool.end(), std::mt19937(random.generate()));
            // Leaving out a third of the words makes sure that unranked words occur next to ranked
            // ones.
            c.frequency = pool.mid(0, pool.size() * 2 / 3);
            if (random.bounded(2))
                c.threshold = random.bounded(1u, 10u);
            c.byCommonness = random.bounded(2);
        }
        if (random.bounded(4) == 0)
            c.limit = random.bounded(1, 5);
        const QStringList expected = reference(c);
        const QStringList actual = engine(c);
        if (actual != expected) {
            // Printed before QFAIL, which returns from the test at once.
            qWarning() << "vocabulary" << c.vocabulary << "typed" << c.typed << "required"
                       << c.required << "excluded" << c.excluded << "length" << c.minLength
                       << c.maxLength << "frequency" << c.frequency << "threshold" << c.threshold
                       << "byCommonness" << c.byCommonness << "limit" << c.limit;
            qWarning() << "expected" << expected;
            qWarning() << "actual  " << actual;
            QFAIL("the engine differs from the reference");
        }
        withLines += !expected.contains(u" Nessun anagramma trovato."_s);
    }
    // Two empty results also compare equal. This makes sure that enough rounds had real lines to
    // compare.
    QVERIFY2(withLines > roundsWithLines, qPrintable(QString::number(withLines)));
}

void TestConstrainedAnagram::noEffectConstraintGivesThePageOutput()
{
    // A constraint that keeps everything runs the constrained walk and must list what the page
    // lists, byte for byte.
    QRandomGenerator random(77);
    for (int round = 0; round < 200; ++round) {
        Case c;
        c.vocabulary = QueryReference::collated(
            QueryReference::randomVocabulary(random, u"aeilorst"_s, 25, 4));
        // An empty word could end up in the phrase. Once these are gone the list may be empty, and
        // since there would be nothing to pick from, such a round is skipped.
        c.vocabulary.removeAll(QString());
        if (c.vocabulary.isEmpty())
            continue;
        c.typed = c.vocabulary[random.bounded(int(c.vocabulary.size()))] + u" "_s +
                  c.vocabulary[random.bounded(int(c.vocabulary.size()))];
        c.ticked = {true, true, true, random.bounded(2) == 1, false};
        c.maxLength = AnagramSearch::kMaxInputLength; // keeps every word
        QCOMPARE(engine(c), plainRun(c));
    }
}

void TestConstrainedAnagram::stopInRankedOrderKeepsRankedLines()
{
    QStringList words;
    // Any two of these 600 words use up abab exactly. Counting a word paired with itself, that is
    // 600 * 601 / 2 = 180300 lines, plenty for the search to be stopped midway. Since ab and ba
    // alternate, the lines aren't found in sorted order, so the last comparison depends on the
    // sorting.
    for (int i = 0; i < 300; ++i)
        words << u"ab"_s << u"ba"_s;
    const WordList vocabulary = WordList::fromStrings(words);
    AnagramSearch search(vocabulary, u"abab"_s, {false, true, false, false, false});
    auto included = std::make_shared<WordList>();
    const WordsFormat format({WordSource{included, {}}});
    CommonnessRanks ranks;
    ranks.setData({});
    RowList anagramLines;
    RowList includedLines;
    RowListSink anagramSink(anagramLines);
    RowListSink includedSink(includedLines);
    ShapingSink shaped(anagramSink, format, &ranks, {RowView::Order::Commonness});
    anagramSink.setPump([] { return true; }); // Stop at the first pumping point
    const RunResult result = search.run(*included, includedSink, shaped);
    QCOMPARE(result.end, RunEnd::Stopped);
    QVERIFY(result.count > 0);
    // The section held when Stop came goes out, in its order.
    QVERIFY(shaped.finish());
    QCOMPARE(anagramLines.count(), 2 + result.count); // heading, empty line, the lines so far
    const QStringList lines = RowLines::text(anagramLines, format).mid(2);
    // Ranked lines: collation order without ranks.
    QCOMPARE(lines, QueryReference::collated(lines));
}

void TestConstrainedAnagram::rankedOrderFollowsTheWholeLine_data()
{
    QTest::addColumn<QStringList>("vocabulary");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("frequency");
    QTest::addColumn<QStringList>("expected");

    // bo and bò differ only by the accent, so the words after them decide: "bo zo" sorts
    // after "bo oz" with accents set aside, though bo comes before bò.
    QTest::newRow("accents, a later word decides")
        << QStringList{u"bo"_s, u"b\u00F2"_s, u"oz"_s, u"z\u00F2"_s} << u"z\u00F2 bo"_s
        << QStringList() << QStringList{u"b\u00F2 oz"_s, u"bo z\u00F2"_s};
    // oz and zò have no rank: both lines are rare.
    QTest::newRow("accents, within one rank")
        << QStringList{u"bo"_s, u"b\u00F2"_s, u"oz"_s, u"z\u00F2"_s} << u"z\u00F2 bo"_s
        << QStringList{u"b\u00F2"_s, u"bo"_s} << QStringList{u"b\u00F2 oz"_s, u"bo z\u00F2"_s};
    QTest::newRow("accents, ranks first")
        << QStringList{u"bo"_s, u"b\u00F2"_s, u"oz"_s, u"z\u00F2"_s} << u"z\u00F2 bo"_s
        << QStringList{u"bo"_s, u"z\u00F2"_s, u"oz"_s, u"b\u00F2"_s}
        << QStringList{u"bo z\u00F2"_s, u"b\u00F2 oz"_s};
    // Out of order, a line's words stand in the list's order; the lines still sort by text.
    QTest::newRow("a list out of order")
        << QStringList{u"z\u00F2"_s, u"oz"_s, u"b\u00F2"_s, u"bo"_s} << u"bo z\u00F2"_s
        << QStringList() << QStringList{u"oz b\u00F2"_s, u"z\u00F2 bo"_s};
}

void TestConstrainedAnagram::rankedOrderFollowsTheWholeLine()
{
    QFETCH(QStringList, vocabulary);
    QFETCH(QString, typed);
    QFETCH(QStringList, frequency);
    QFETCH(QStringList, expected);
    Case c;
    c.vocabulary = vocabulary;
    c.typed = typed;
    c.ticked = {false, true, false, false, false};
    c.frequency = frequency;
    c.byCommonness = true;
    const QStringList lines = engine(c);
    QCOMPARE(lines, reference(c));
    // The first two lines are the heading and the empty line after it.
    QCOMPARE(lines.mid(2, expected.size()), expected);
    // Fails if a further anagram follows. value() also gives an empty string past the end, so the
    // check holds with or without a closing empty line.
    QCOMPARE(lines.value(2 + expected.size()), QString());
}

void TestConstrainedAnagram::rankedOrderWithManyAccentPairsMatchesTheReference()
{
    // Few letters, each with and without its accent: many lines share a rank and hold words
    // that differ only by accents, so the lines found in word order need reordering often.
    QRandomGenerator random(2026);
    const QString alphabet = u"ab\u00E0o\u00F2"_s;
    int reordered = 0;
    for (int round = 0; round < 150; ++round) {
        Case c;
        c.vocabulary = QueryReference::randomVocabulary(random, alphabet, 30, 3);
        c.vocabulary.removeAll(QString());
        // With at least three words, the third taken for the frequency list below has at least one
        // word. An empty list would mean no ranks at all.
        if (c.vocabulary.size() < 3)
            continue;
        QStringList parts;
        for (int i = 0; i < 3; ++i)
            parts << c.vocabulary[random.bounded(int(c.vocabulary.size()))];
        c.typed = parts.join(u' ');
        c.ticked = {false, true, true, random.bounded(2) == 1, false};
        if (random.bounded(2)) {
            QStringList pool = c.vocabulary;
            std::shuffle(pool.begin(), pool.end(), std::mt19937(random.generate()));
            c.frequency = pool.mid(0, pool.size() / 3);
        }
        c.byCommonness = true;
        const QStringList expected = reference(c);
        // The same case in the order found, to see whether sorting changed anything. The flag is
        // set back before the engine runs.
        c.byCommonness = false;
        const QStringList asFound = reference(c);
        c.byCommonness = true;
        QCOMPARE(engine(c), expected);
        reordered += expected != asFound;
    }
    // Guards the purpose of the test: if ranked and found order nearly always agreed, an engine
    // that never reorders could pass most rounds.
    QVERIFY2(reordered > 20, qPrintable(QString::number(reordered)));
}

// The tests need no application object, so this main function creates none. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_APPLESS_MAIN(TestConstrainedAnagram)
#include "tst_constrainedanagram.moc"
