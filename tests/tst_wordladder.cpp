// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "compound/LadderRowFormat.h"
#include "compound/LadderRowSink.h"
#include "compound/WordLadder.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/RowList.h"
#include "search/RowListSink.h"

#include <QHash>
#include <QTest>

#include <algorithm>
#include <deque>
#include <random>

using namespace Qt::StringLiterals;
using Chain = std::vector<std::uint32_t>;

namespace {

QString fold(const QString &word)
{
    // Folds accents only, not case, so "pàne" and "pane" become one word for the search.
    return StringUtils::FoldAccents(word);
}

// Whether b is a in one step of the kinds asked for, accents folded.
bool oneStep(const QString &a, const QString &b, WordLadder::Steps steps)
{
    // Exactly one position must differ: "pane" and "pare" differ only in their third letter. Equal
    // words differ in none, so a word is no step from itself. Both words must come in folded, or
    // an accent would count as a change.
    if (steps.cambio && a.size() == b.size()) {
        int differ = 0;
        for (qsizetype i = 0; i < a.size(); ++i)
            differ += a[i] != b[i] ? 1 : 0;
        if (differ == 1)
            return true;
    }
    const auto inserted = [](const QString &shorter, const QString &longer) {
        if (longer.size() != shorter.size() + 1)
            return false;
        for (qsizetype i = 0; i < longer.size(); ++i) {
            // Tries each letter of the longer word in turn, on a copy because remove() changes the
            // string in place. For "pane" and "panne", taking out either n gives a match.
            if (QString(longer).remove(i, 1) == shorter)
                return true;
        }
        return false;
    };
    // A scarto is a zeppa read backwards. With only one of the two allowed, a step from a to b
    // does not imply one from b to a, so reference() has to keep the direction of its links.
    return (steps.zeppa && inserted(a, b)) || (steps.scarto && inserted(b, a));
}

struct Expected
{
    // -1 means there is no chain, and 0 that both ends fold to the same word.
    int steps = -1;
    std::uint64_t count = 0;
    std::vector<Chain> chains; // all shortest chains, in the order of their words in the list
};

/*
    The chains by a plain breadth-first search over the folded words, every pair of words
    tested for a step; then every shortest chain of words, and of spellings, written out.
*/
Expected reference(const QStringList &words, const QString &from, const QString &to,
                   WordLadder::Steps steps)
{
    QStringList nodes; // folded, in the order of their first spelling
    QHash<QString, std::vector<std::uint32_t>> spellings;
    for (qsizetype w = 0; w < words.size(); ++w) {
        const QString f = fold(words[w]);
        if (!spellings.contains(f))
            nodes << f;
        // Holds positions in the list, in rising order, so front() is the first spelling. A
        // repeated entry appears with both its positions and so gives separate chains.
        spellings[f].push_back(std::uint32_t(w));
    }
    const qsizetype n = nodes.size();
    std::vector<std::vector<int>> next(static_cast<std::size_t>(n));
    for (qsizetype a = 0; a < n; ++a) {
        for (qsizetype b = 0; b < n; ++b) {
            if (a != b && oneStep(nodes[a], nodes[b], steps))
                next[std::size_t(a)].push_back(int(b));
        }
    }
    // Both ends must fold to a word of the list. indexOf() gives -1 for one that does not, and the
    // lines below use the result as a position.
    const int start = int(nodes.indexOf(fold(from)));
    const int end = int(nodes.indexOf(fold(to)));
    // Distances to the end, along the steps backwards.
    std::vector<int> toEnd(static_cast<std::size_t>(n), -1);
    toEnd[std::size_t(end)] = 0;
    std::deque<int> queue{end};
    while (!queue.empty()) {
        const int v = queue.front();
        queue.pop_front();
        for (int u = 0; u < n; ++u) {
            const auto &out = next[std::size_t(u)];
            // The links in next run forwards, so the words leading to v are found by looking for v
            // among the links of every word. A negative distance means not reached yet; the first
            // distance set is the shortest, as the queue hands out words in order of distance.
            if (toEnd[std::size_t(u)] < 0 && std::find(out.begin(), out.end(), v) != out.end()) {
                toEnd[std::size_t(u)] = toEnd[std::size_t(v)] + 1;
                queue.push_back(u);
            }
        }
    }
    Expected e;
    e.steps = toEnd[std::size_t(start)];
    if (e.steps < 0)
        return e;
    // The list entries allowed at an end of the chain. A word typed just as it is listed stands
    // only for those entries; otherwise every spelling with the same folded form will do, as when
    // "citta" is typed and only "città" is listed.
    const auto ends = [&](const QString &typed, int node) {
        std::vector<std::uint32_t> pinned;
        for (const std::uint32_t w : spellings[nodes[node]]) {
            if (words[w] == typed)
                pinned.push_back(w);
        }
        return pinned.empty() ? spellings[nodes[node]] : pinned;
    };
    std::vector<int> path{start};
    // The lambda gets itself as an argument in order to recurse. Its return type is written out
    // because the recursive call comes before the compiler could deduce it.
    const auto walk = [&](auto &self, int v) -> void {
        if (toEnd[std::size_t(v)] == 0) {
            // Every spelling of every word; the ends as typed.
            std::vector<Chain> spelled{{}};
            // Starts from one empty chain and extends every chain by every option at each place,
            // so words with 2, 1 and 3 spellings give 6 chains. When the path is a single word,
            // the first case applies and the spelling of from decides.
            for (std::size_t i = 0; i < path.size(); ++i) {
                const auto options = i == 0                 ? ends(from, path[i])
                                     : i + 1 == path.size() ? ends(to, path[i])
                                                            : spellings[nodes[path[i]]];
                std::vector<Chain> longer;
                for (const Chain &c : spelled) {
                    for (const std::uint32_t w : options) {
                        longer.push_back(c);
                        longer.back().push_back(w);
                    }
                }
                spelled = std::move(longer);
            }
            e.chains.insert(e.chains.end(), spelled.begin(), spelled.end());
            return;
        }
        for (const int u : next[std::size_t(v)]) {
            // Going only to words one step nearer the end keeps every finished path as short as
            // possible, and it also ends the recursion.
            if (toEnd[std::size_t(u)] == toEnd[std::size_t(v)] - 1) {
                path.push_back(u);
                self(self, u);
                // Takes the word off again, so that the next neighbour starts from the same path.
                path.pop_back();
            }
        }
    };
    walk(walk, start);
    // In the order of the words: position by position, the word's first spelling, then the
    // spelling.
    const auto first = [&](std::uint32_t w) { return spellings[fold(words[w])].front(); };
    // With "pàne", "rane", "pane" at positions 0, 1, 2 the order at one place is 0, 2, 1, because
    // "pane" shares the first spelling 0 of "pàne". All the chains are equally long, so b[i]
    // exists wherever a[i] does.
    std::sort(e.chains.begin(), e.chains.end(), [&](const Chain &a, const Chain &b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (first(a[i]) != first(b[i]))
                return first(a[i]) < first(b[i]);
            if (a[i] != b[i])
                return a[i] < b[i];
        }
        return false;
    });
    e.count = e.chains.size();
    return e;
}

class CollectingSink final : public WordLadder::ChainSink
{
public:
    bool add(std::span<const std::uint32_t> chain) override
    {
        // Copies the numbers, since a span only points at memory it does not own.
        chains.emplace_back(chain.begin(), chain.end());
        return true;
    }
    // The answers of the two methods point opposite ways: true from pump() stops the search, while
    // true from add() lets it go on.
    bool pump(int) override { return stopAtPump; }
    std::vector<Chain> chains;
    bool stopAtPump = false;
};

QStringList randomWords(std::mt19937 &random)
{
    // The letters a and à fold together, so only 120 different folded words of up to four letters
    // are possible. With 40 drawn, many are linked and some share a folded form.
    const QString letters = u"abcà"_s;
    std::uniform_int_distribution<int> letter(0, int(letters.size()) - 1);
    std::uniform_int_distribution<int> length(1, 4);
    QStringList words;
    for (int i = 0; i < 40; ++i) {
        QString w;
        // The length is drawn once, when the loop starts; the condition only counts n down.
        for (int n = length(random); n > 0; --n)
            w += letters[letter(random)];
        words << w;
    }
    words << words[2]; // a repeated entry
    // Without the shuffle the repeated entry would always be the last one in the list.
    std::shuffle(words.begin(), words.end(), random);
    return words;
}

} // namespace

class TestWordLadder : public QObject
{
    Q_OBJECT

private slots:
    void chainsMatchTheBreadthFirstSearch_data();
    void chainsMatchTheBreadthFirstSearch();
    void endsNotListed();
    void stopWhileSearching();
    void chainLine_data();
    void chainLine();
    void shippedList_data();
    void shippedList();
};

void TestWordLadder::chainsMatchTheBreadthFirstSearch_data()
{
    QTest::addColumn<bool>("cambio");
    QTest::addColumn<bool>("zeppa");
    QTest::addColumn<bool>("scarto");
    QTest::addColumn<int>("limit");
    QTest::newRow("cambi") << true << false << false << 20;
    QTest::newRow("cambi, limit 3") << true << false << false << 3;
    QTest::newRow("cambi, zeppe, scarti") << true << true << true << 20;
    QTest::newRow("cambi, zeppe, scarti, limit 1") << true << true << true << 1;
    // Words can only grow here, so a pair may have a chain in one direction and none in the other.
    QTest::newRow("zeppe alone (one way)") << false << true << false << 20;
    QTest::newRow("cambi and scarti") << true << false << true << 5;
}

// Shortest length, the number of chains, the first chains by their rarest word and "none",
// against the literal search on many random lists with ranks; the searches of a list share
// what the ladders keep, with other steps run over it in between.
void TestWordLadder::chainsMatchTheBreadthFirstSearch()
{
    QFETCH(bool, cambio);
    QFETCH(bool, zeppa);
    QFETCH(bool, scarto);
    QFETCH(int, limit);
    const WordLadder::Steps steps{cambio, zeppa, scarto};
    int found = 0;
    int none = 0;
    for (int seed = 0; seed < 150; ++seed) {
        // The seed depends on the limit as well. Rows with the same limit get the same lists with
        // different steps, and the seeds of different limits never overlap, as only 150 are used
        // for each.
        std::mt19937 random(std::uint32_t(seed + 1000 * limit));
        const QStringList words = randomWords(random);
        const WordList list = WordList::fromStrings(words);
        // One rank for each entry of the list, not for each folded word, so two spellings of a
        // word can differ in rank. With at most 60 ranks for 41 entries, ties are common.
        std::vector<std::uint32_t> ranks(static_cast<std::size_t>(words.size()));
        for (std::uint32_t &r : ranks)
            r = std::uniform_int_distribution<int>(0, 4)(random) == 0
                    ? CommonnessRanks::kRare
                    : std::uint32_t(std::uniform_int_distribution<int>(1, 60)(random));
        std::uniform_int_distribution<int> pick(0, int(words.size()) - 1);
        WordLadder::Index index(list);
        for (int pair = 0; pair < 6; ++pair) {
            // On odd rounds a search with all three kinds of step goes through the shared index
            // first. Anything it left behind for the wrong steps would show in the comparison that
            // follows.
            if (pair % 2 == 1) {
                WordLadder::Query other;
                other.from = words[pick(random)];
                other.to = words[pick(random)];
                other.steps = {true, true, true};
                CollectingSink ignored;
                WordLadder::run(index, other, ranks, ignored);
            }
            const QString from = words[pick(random)];
            const QString to = words[pick(random)];
            const Expected e = reference(words, from, to, steps);
            WordLadder::Query q;
            q.from = from;
            q.to = to;
            q.steps = steps;
            q.limit = limit;
            CollectingSink sink;
            // The first pair goes through the overload that takes the list itself; the other five
            // share the index.
            const WordLadder::Outcome o = pair == 0 ? WordLadder::run(list, q, ranks, sink)
                                                    : WordLadder::run(index, q, ranks, sink);
            const QString what = from + u" → "_s + to + u" in "_s + words.join(u' ');
            QVERIFY2(o.fromListed && o.toListed, qPrintable(what));
            QVERIFY2(o.steps == e.steps, qPrintable(what));
            // The number of chains is the full one, even when the limit lets only some of them
            // reach the sink.
            QVERIFY2(o.shortest == e.count, qPrintable(what));
            std::vector<Chain> expected = e.chains;
            // A chain is as rare as its rarest word, so ranks 5, 60 and 3 give 60.
            const auto rarest = [&](const Chain &c) {
                std::uint32_t r = 0;
                for (const std::uint32_t w : c)
                    r = std::max(r, ranks[w]);
                return r;
            };
            // The sort has to be stable: chains of equal rank keep the order of their words that
            // reference() gave them.
            std::stable_sort(expected.begin(), expected.end(),
                             [&](const Chain &a, const Chain &b) { return rarest(a) < rarest(b); });
            // The cut comes after the sort. Done before, it could drop a chain of common words
            // only because it stands late in the list.
            if (expected.size() > std::size_t(limit))
                expected.resize(std::size_t(limit));
            QVERIFY2(sink.chains == expected, qPrintable(what));
            QCOMPARE(o.run.count, int(expected.size()));
            (e.steps < 0 ? none : found) += 1;
        }
    }
    // The lists give both answers.
    QVERIFY(found > 50);
    // Each row of the table makes 900 searches. The two lower limits ensure that neither answer is
    // tested on hardly any case.
    QVERIFY(none > 20);
}

void TestWordLadder::endsNotListed()
{
    const WordList list = WordList::fromStrings({u"casa"_s, u"cosa"_s, u"città"_s});
    CollectingSink sink;
    WordLadder::Query q;
    q.from = u"CASA"_s; // lowered as the boxes lower A to Z
    q.to = u"rosa"_s;
    // The empty braces stand for no ranks at all, which run() accepts.
    WordLadder::Outcome o = WordLadder::run(list, q, {}, sink);
    QVERIFY(o.fromListed);
    QVERIFY(!o.toListed);
    QCOMPARE(o.steps, -1);
    QVERIFY(sink.chains.empty());
    q.to = u"citta"_s; // listed with its accent folded, so no chain is refused
    o = WordLadder::run(list, q, {}, sink);
    QVERIFY(o.toListed);
    QCOMPARE(o.steps, -1);
    q.to = u"casa"_s;
    o = WordLadder::run(list, q, {}, sink);
    QCOMPARE(o.steps, 0);
    QCOMPARE(o.shortest, 1u);
    // The sink is the same in all three runs. It holds a single chain because the first two gave
    // none, and that chain is the one word "casa", at position 0.
    QCOMPARE(sink.chains, std::vector<Chain>{{0}});
}

void TestWordLadder::stopWhileSearching()
{
    // Two large families of words, each linked within itself by cambi and not to the other:
    // the search goes through many words before it knows there is no chain.
    QStringList words;
    // Each family has all 32768 words of five letters out of eight, a to h and p to w. A word
    // mixing the two sets is not listed, so no single change leads across.
    for (const char16_t base : {u'a', u'p'}) {
        for (int i = 0; i < 32768; ++i) {
            QString w;
            // Writes i in base 8, lowest digit first: 10 gives the digits 2, 1, 0, 0, 0 and so the
            // word "cbaaa".
            for (int k = 0, v = i; k < 5; ++k, v /= 8)
                w += QChar(char16_t(base + v % 8));
            words << w;
        }
    }
    const WordList list = WordList::fromStrings(words);
    WordLadder::Query q;
    q.from = words.first();
    q.to = words.last();
    CollectingSink sink;
    sink.stopAtPump = true;
    WordLadder::Outcome o = WordLadder::run(list, q, {}, sink);
    QCOMPARE(o.run.end, RunEnd::Stopped);
    QVERIFY(sink.chains.empty());
    sink.stopAtPump = false;
    // The same search without the stop must end by itself, which shows that the earlier end came
    // from pump().
    o = WordLadder::run(list, q, {}, sink);
    QCOMPARE(o.run.end, RunEnd::Completed);
    QCOMPARE(o.steps, -1);
}

void TestWordLadder::chainLine_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("three words") << 3;
    QTest::newRow("as many words as a row holds") << int(ResultRow::kMaxWords);
    QTest::newRow("more words than a row holds") << int(ResultRow::kMaxWords) + 6;
}

// A chain handed as a row reads as its words joined by arrows, however long it is.
void TestWordLadder::chainLine()
{
    QFETCH(int, length);
    QStringList words;
    // The first word carries an accent, to show that a row keeps the spelling of the list. The
    // number at the end keeps the others distinct once the letter repeats after 26 words.
    for (int i = 0; i < length; ++i)
        words << (i == 0 ? u"pàne"_s
                         : u"p"_s + QString(QChar(u'a' + i % 26)) + u"re"_s + QString::number(i));
    const WordList list = WordList::fromStrings(words);
    std::vector<std::uint32_t> chain;
    for (int i = 0; i < length; ++i)
        chain.push_back(std::uint32_t(i));
    RowList rows;
    RowListSink sink(rows);
    LadderRowSink chains(list, sink);
    // These words are not one step apart. The sink takes the chain as given and only turns it into
    // a row.
    QVERIFY(chains.add(chain));
    QCOMPARE(rows.count(), 1);
    const LadderRowFormat format(WordSource::borrowed(list));
    QCOMPARE(format.text(rows.at(0)), words.join(u" → "_s));
    QCOMPARE(WordLadder::report().noResultLine, u" Nessuna catena."_s);
}

void TestWordLadder::shippedList_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("zeppe");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("chain");
    QTest::newRow("pane-mare") << u"pane"_s << u"mare"_s << false << 2 << u"pane → pare → mare"_s;
    // A cambio keeps the length, so five letters can never become four, whatever the list
    // contains.
    QTest::newRow("gatto-cane, cambi only") << u"gatto"_s << u"cane"_s << false << -1 << QString();
    // The empty last column means that no particular chain is looked for; the number of steps and
    // the two ends are still checked.
    QTest::newRow("gatto-cane") << u"gatto"_s << u"cane"_s << true << 5 << QString();
}

void TestWordLadder::shippedList()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, zeppe);
    QFETCH(int, steps);
    QFETCH(QString, chain);
    static WordList list;
    // The list is static, so the shipped file is read for the first row only and kept for the
    // others.
    if (list.isEmpty())
        QVERIFY(WordListLoader::loadFile(QStringLiteral(VERBIX_SHIPPED_DATA "/verbix2.voc"), list));
    WordLadder::Query q;
    q.from = from;
    q.to = to;
    q.steps = {true, zeppe, zeppe};
    CollectingSink sink;
    const WordLadder::Outcome o = WordLadder::run(list, q, {}, sink);
    QCOMPARE(o.steps, steps);
    if (steps < 0)
        return;
    QVERIFY(!sink.chains.empty());
    QStringList lines;
    const LadderRowFormat format(WordSource::borrowed(list));
    ResultRow row;
    for (const Chain &c : sink.chains) {
        LadderRowFormat::fill(row, list, c);
        lines << format.text(row);
        // A chain has one word more than it has steps: "pane → pare → mare" is 2 steps and 3
        // words.
        QCOMPARE(c.size(), std::size_t(steps + 1));
        QCOMPARE(list.at(c.front()).toString(), from);
        QCOMPARE(list.at(c.back()).toString(), to);
    }
    // Other chains may be equally short, so the expected one only has to be among those found.
    if (!chain.isEmpty())
        QVERIFY2(lines.contains(chain), qPrintable(lines.join(u" | "_s)));
}

QTEST_APPLESS_MAIN(TestWordLadder)
#include "tst_wordladder.moc"
