// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "compound/CompoundFormat.h"
#include "compound/CompoundIndex.h"
#include "compound/CompoundRowFormat.h"
#include "compound/CompoundSearch.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/ShapingSink.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;
using Mode = CompoundSearch::Mode;
using Order = RowView::Order;

Q_DECLARE_METATYPE(CompoundScheme)

namespace {

// One line as numbers: the three entries and the piece Z as text ("" without one).
using Line = std::tuple<qsizetype, qsizetype, qsizetype, QString>;

QString fold(const QString &word)
{
    return StringUtils::FoldAccents(word);
}

QString reversed(const QString &s)
{
    QString r;
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        r += s[i];
    return r;
}

// Every way to cut s into n non-empty pieces.
QList<QStringList> cuts(const QString &s, int n)
{
    static QHash<QString, QList<QStringList>> made;
    const QString key = s + u'|' + QString::number(n);
    if (const auto it = made.constFind(key); it != made.constEnd())
        return *it;
    if (n == 1)
        return {QStringList{s}};
    QList<QStringList> all;
    for (qsizetype first = 1; first <= s.size() - (n - 1); ++first) {
        for (QStringList rest : cuts(s.mid(first), n - 1)) {
            rest.prepend(s.left(first));
            all.append(rest);
        }
    }
    made.insert(key, all);
    return all;
}

struct Candidate
{
    QString total;
    QString key; // Z, or empty
};

/*
    The totals two parts make under a scheme, written out from the scheme's formula over every
    cut of the two (folded) words.
*/
QList<Candidate> compose(CompoundScheme scheme, const QString &a, const QString &b, int pieces)
{
    QList<Candidate> out;
    const qsizetype la = a.size();
    const qsizetype lb = b.size();
    const qsizetype shorter = std::min(la, lb);
    switch (scheme) {
    case CompoundScheme::Sciarada:
        out.append({a + b, {}});
        break;
    case CompoundScheme::Incatenata:
        for (qsizetype m = 1; m < shorter; ++m) {
            if (a.right(m) == b.left(m))
                out.append({a + b.mid(m), a.right(m)});
        }
        break;
    case CompoundScheme::Alterna:
        for (const QStringList &x : cuts(a, 2)) {
            for (const QStringList &y : cuts(b, 2))
                out.append({x[0] + y[0] + x[1] + y[1], {}});
        }
        break;
    case CompoundScheme::Incastro:
        for (const QStringList &x : cuts(a, 2))
            out.append({x[0] + b + x[1], {}});
        break;
    case CompoundScheme::Intarsio:
        for (const QStringList &x : cuts(a, pieces)) {
            for (const QStringList &y : cuts(b, pieces - 1)) {
                QString t;
                for (int i = 0; i < pieces; ++i)
                    t += x[i] + (i < pieces - 1 ? y[i] : QString());
                out.append({t, {}});
            }
        }
        break;
    case CompoundScheme::Lucchetto:
        for (qsizetype m = 1; m < shorter; ++m) {
            if (a.right(m) == b.left(m))
                out.append({a.left(la - m) + b.mid(m), a.right(m)});
        }
        break;
    case CompoundScheme::Riflesso:
        for (qsizetype m = 1; m < shorter; ++m) {
            if (reversed(a.right(m)) == b.left(m))
                out.append({a.left(la - m) + b.mid(m), a.right(m)});
        }
        break;
    case CompoundScheme::Cerniera:
        for (qsizetype m = 1; m < shorter; ++m) {
            if (a.left(m) == b.right(m))
                out.append({a.mid(m) + b.left(lb - m), a.left(m)});
        }
        break;
    case CompoundScheme::Biscarto:
        for (qsizetype m = 1; m < shorter; ++m) {
            for (qsizetype i = 0; i + m <= la; ++i) {
                for (qsizetype j = 0; j + m <= lb; ++j) {
                    if (a.mid(i, m) == b.mid(j, m))
                        out.append(
                            {a.left(i) + a.mid(i + m) + b.left(j) + b.mid(j + m), a.mid(i, m)});
                }
            }
        }
        break;
    case CompoundScheme::BiscartoIniziale:
        for (qsizetype m = 1; m < shorter; ++m) {
            if (a.left(m) == b.left(m))
                out.append({a.mid(m) + b.mid(m), a.left(m)});
        }
        break;
    case CompoundScheme::BiscartoFinale:
        for (qsizetype m = 1; m < shorter; ++m) {
            if (a.right(m) == b.right(m))
                out.append({a.left(la - m) + b.left(lb - m), a.right(m)});
        }
        break;
    }
    return out;
}

struct Filters
{
    int keyMin = 1;
    int keyMax = 63;
    int pieces = 3;
    PartsDiagram diagram;
    QString contains;
    int fixedPart = -1;
    QString fixedWord;
    std::uint32_t threshold = 0;
};

/*
    Every line of a scheme in a list, literally: each pair of entries as parts, each total their
    formula makes, each entry that folds to it; the rules and filters applied to the words.
*/
std::set<Line> reference(const QStringList &words, CompoundScheme scheme, const Filters &f,
                         const std::vector<std::uint32_t> &ranks)
{
    std::set<Line> lines;
    const auto common = [&](qsizetype w) {
        return f.threshold == 0 || ranks[std::size_t(w)] <= f.threshold;
    };
    QStringList folded;
    QHash<QString, QList<qsizetype>> entries;
    QSet<qsizetype> lengths;
    for (qsizetype i = 0; i < words.size(); ++i) {
        folded << fold(words[i]);
        entries[folded[i]].append(i);
        lengths.insert(folded[i].size());
    }
    // Schemes whose total takes every letter of both parts need a word of that length.
    const bool wholeParts =
        scheme == CompoundScheme::Sciarada || scheme == CompoundScheme::Alterna ||
        scheme == CompoundScheme::Incastro || scheme == CompoundScheme::Intarsio;
    for (qsizetype i1 = 0; i1 < words.size(); ++i1) {
        for (qsizetype i2 = 0; i2 < words.size(); ++i2) {
            const QString &a = folded[i1];
            const QString &b = folded[i2];
            if (a == b || (wholeParts && !lengths.contains(a.size() + b.size())))
                continue;
            for (const Candidate &c : compose(scheme, a, b, f.pieces)) {
                if (!c.key.isEmpty() && (c.key.size() < f.keyMin || c.key.size() > f.keyMax))
                    continue;
                for (const qsizetype t : entries.value(c.total)) {
                    const QString &total = folded[t];
                    if (total == a || total == b)
                        continue;
                    if (!f.diagram.fits(int(a.size()), int(b.size()), int(total.size())))
                        continue;
                    const QString w = fold(f.contains);
                    if (!w.isEmpty() && !a.contains(w) && !b.contains(w) && !total.contains(w))
                        continue;
                    if (f.fixedPart >= 0) {
                        const QString part = f.fixedPart == 0 ? total : f.fixedPart == 1 ? a : b;
                        if (part != fold(f.fixedWord))
                            continue;
                    }
                    if (!common(i1) || !common(i2) || !common(t))
                        continue;
                    lines.insert({i1, i2, t, c.key});
                }
            }
        }
    }
    return lines;
}

class CollectingSink final : public ResultSink
{
public:
    bool append(const ResultRow &row) override
    {
        if (refuseAfter >= 0 && records.size() >= refuseAfter)
            return false;
        records.append(CompoundRowFormat::record(row));
        return true;
    }
    bool pump(int found) override
    {
        ++pumps;
        lastFound = found;
        return stopAtPump >= 0 && pumps > stopAtPump;
    }
    QList<CompoundRecord> records;
    qsizetype refuseAfter = -1;
    int stopAtPump = -1;
    int pumps = 0;
    int lastFound = 0;
};

Line lineOf(const WordList &list, const CompoundRecord &r)
{
    QString key;
    if (r.keyLength > 0)
        key = fold(list.at(r.part1).mid(r.keyStart, r.keyLength).toString());
    return {qsizetype(r.part1), qsizetype(r.part2), qsizetype(r.total), key};
}

std::multiset<Line> linesOf(const WordList &list, const QList<CompoundRecord> &records)
{
    std::multiset<Line> lines;
    for (const CompoundRecord &r : records)
        lines.insert(lineOf(list, r));
    return lines;
}

QString describe(const QStringList &words, const Line &l)
{
    return words[std::get<0>(l)] + u" / "_s + words[std::get<1>(l)] + u" = "_s +
           words[std::get<2>(l)] + u" ["_s + std::get<3>(l) + u']';
}

// Shows the first difference, so a failure says which line is wrong.
void compareLines(const QStringList &words, const std::multiset<Line> &got,
                  const std::set<Line> &expected, const QString &what)
{
    const std::multiset<Line> want(expected.begin(), expected.end());
    if (got == want)
        return;
    std::vector<Line> missing;
    std::vector<Line> extra;
    std::set_difference(want.begin(), want.end(), got.begin(), got.end(),
                        std::back_inserter(missing));
    std::set_difference(got.begin(), got.end(), want.begin(), want.end(),
                        std::back_inserter(extra));
    QString message = what + u": "_s + QString::number(got.size()) + u" lines, expected "_s +
                      QString::number(want.size());
    if (!missing.empty())
        message += u"; missing "_s + describe(words, missing.front());
    if (!extra.empty())
        message += u"; extra "_s + describe(words, extra.front());
    QFAIL(qPrintable(message + u"; words: "_s + words.join(u' ')));
}

/*
    A small vocabulary of the kind that shows the faults: short words (one and two letters),
    words equal but for accents, repeated entries, and words made from others under a scheme,
    so that each scheme has instances.
*/
QStringList randomWords(std::mt19937 &random, CompoundScheme scheme, int pieces)
{
    const QString letters = u"aeiorstà"_s;
    std::uniform_int_distribution<int> letter(0, int(letters.size()) - 1);
    // The intarsio's parts need k and k - 1 letters at least.
    std::uniform_int_distribution<int> length(1,
                                              scheme == CompoundScheme::Intarsio ? pieces + 2 : 5);
    std::uniform_int_distribution<int> percent(0, 99);
    QStringList words;
    const auto randomWord = [&] {
        QString w;
        for (int n = length(random); n > 0; --n)
            w += letters[letter(random)];
        return w;
    };
    for (int i = 0; i < 28; ++i)
        words << randomWord();
    // Totals made from pairs of the words, and parts made from a total's pieces.
    for (int i = 0; i < 14; ++i) {
        std::uniform_int_distribution<int> pick(0, int(words.size()) - 1);
        const QString a = fold(words[pick(random)]);
        const QString b = fold(words[pick(random)]);
        const QList<Candidate> made = compose(scheme, a, b, pieces);
        if (!made.isEmpty())
            words
                << made[std::uniform_int_distribution<int>(0, int(made.size()) - 1)(random)].total;
    }
    for (int i = 0; i < 10; ++i) {
        std::uniform_int_distribution<int> pick(0, int(words.size()) - 1);
        const QString w = words[pick(random)];
        if (w.size() < 2)
            continue;
        const qsizetype from = std::uniform_int_distribution<qsizetype>(0, w.size() - 1)(random);
        const qsizetype n = std::uniform_int_distribution<qsizetype>(1, w.size() - from)(random);
        words << w.mid(from, n);
    }
    // An accented spelling of some words, and a repeated entry.
    for (int i = 0; i < 4; ++i) {
        QString w = words[std::uniform_int_distribution<int>(0, int(words.size()) - 1)(random)];
        w.replace(u'a', u'à');
        w.replace(u'o', u'ò');
        words << w;
    }
    words << words[3];
    if (percent(random) < 50)
        std::sort(words.begin(), words.end());
    else
        std::shuffle(words.begin(), words.end(), random);
    return words;
}

std::vector<std::uint32_t> randomRanks(std::mt19937 &random, qsizetype count)
{
    std::vector<std::uint32_t> ranks(static_cast<std::size_t>(count));
    for (std::uint32_t &r : ranks) {
        r = std::uniform_int_distribution<int>(0, 3)(random) == 0
                ? CommonnessRanks::kRare
                : std::uint32_t(std::uniform_int_distribution<int>(1, 40)(random));
    }
    return ranks;
}

CompoundSearch::Query queryOf(const Filters &f)
{
    CompoundSearch::Query q;
    q.keyMin = f.keyMin;
    q.keyMax = f.keyMax;
    q.pieces = f.pieces;
    q.diagram = f.diagram;
    q.contains = f.contains;
    q.fixedPart = f.fixedPart;
    q.fixedWord = f.fixedWord;
    return q;
}

/*!
    The run of q as a list shows it: its rows through the list's order, its
    filter "solo parole comuni" (shape) and limit, the words ranked by ranks.
    Whether the limit cut the run short goes in limitReached.
*/
RunResult shapedRun(const CompoundIndex &index, const WordList &list,
                    const std::vector<std::uint32_t> &ranks, const CompoundSearch::Query &q,
                    const RowView::Shape &shape, qsizetype limit, CollectingSink &sink,
                    bool *limitReached = nullptr)
{
    const CompoundRowFormat format(
        WordSource::borrowed(list, std::make_shared<const std::vector<std::uint32_t>>(ranks)),
        false);
    // The rows' ranks are the source's; a ranks file is only there to say ranks are known.
    const CommonnessRanks known;
    ShapingSink shaper(sink, format, &known, shape, limit);
    RunResult result = CompoundSearch::run(index, q, shaper);
    shaper.finish();
    if (limitReached)
        *limitReached = shaper.limitReached();
    return result;
}

constexpr int kSeeds = 40;

} // namespace

class TestCompoundSearch : public QObject
{
    Q_OBJECT

private slots:
    void everyWayMatchesTheReference_data();
    void everyWayMatchesTheReference();
    void composingUnderEverySchemeNamesEachLine();
    void filtersMatchTheReference_data();
    void filtersMatchTheReference();
    void ordersAndLimit_data();
    void ordersAndLimit();
    void stopAndFullList();
    void linesAsShown_data();
    void linesAsShown();
    void wordsNotInTheList();
    void examplesOnTheShippedList_data();
    void examplesOnTheShippedList();
};

void TestCompoundSearch::everyWayMatchesTheReference_data()
{
    QTest::addColumn<CompoundScheme>("scheme");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("keyMin");
    QTest::addColumn<int>("keyMax");
    for (const CompoundScheme scheme : CompoundSchemes::all()) {
        const QByteArray name = CompoundSchemes::name(scheme).toLatin1();
        if (scheme == CompoundScheme::Intarsio) {
            for (int k = 3; k <= 6; ++k)
                QTest::addRow("%s k=%d", name.constData(), k) << scheme << k << 1 << 63;
            continue;
        }
        QTest::addRow("%s", name.constData()) << scheme << 3 << 1 << 63;
        if (CompoundSchemes::hasKey(scheme))
            QTest::addRow("%s, Z 2-3", name.constData()) << scheme << 3 << 2 << 3;
    }
}

// Cerca tutti, Scomponi of every total and Componi of many pairs against the literal reference.
void TestCompoundSearch::everyWayMatchesTheReference()
{
    QFETCH(CompoundScheme, scheme);
    QFETCH(int, pieces);
    QFETCH(int, keyMin);
    QFETCH(int, keyMax);
    Filters f;
    f.pieces = pieces;
    f.keyMin = keyMin;
    f.keyMax = keyMax;
    // The literal intarsio of many pieces is slow: fewer lists there.
    const int seeds = pieces > 4 ? kSeeds / 4 : kSeeds;
    for (int seed = 0; seed < seeds; ++seed) {
        std::mt19937 random(std::uint32_t(seed * 7919 + int(scheme) * 31 + pieces));
        const QStringList words = randomWords(random, scheme, pieces);
        const WordList list = WordList::fromStrings(words);
        const CompoundIndex index(list);
        const std::set<Line> all = reference(words, scheme, f, {});

        CompoundSearch::Query q = queryOf(f);
        q.scheme = scheme;
        q.mode = Mode::All;
        CollectingSink sink;
        const RunResult result = CompoundSearch::run(index, q, sink);
        QCOMPARE(result.end, RunEnd::Completed);
        QCOMPARE(result.count, sink.records.size());
        compareLines(words, linesOf(list, sink.records), all, u"Cerca tutti"_s);
        if (QTest::currentTestFailed())
            return;

        // Scomponi: each word as the total.
        QSet<QString> totals;
        for (const QString &w : words)
            totals.insert(fold(w));
        for (const QString &total : totals) {
            std::set<Line> expected;
            for (const Line &l : all) {
                if (fold(words[std::get<2>(l)]) == total)
                    expected.insert(l);
            }
            q.mode = Mode::Split;
            q.word1 = total;
            CollectingSink splitSink;
            CompoundSearch::run(index, q, splitSink);
            compareLines(words, linesOf(list, splitSink.records), expected, u"Scomponi "_s + total);
            if (QTest::currentTestFailed())
                return;
        }

        // Componi: pairs of words, in both orders.
        for (int i = 0; i < 30; ++i) {
            std::uniform_int_distribution<int> pick(0, int(words.size()) - 1);
            const QString a = words[pick(random)];
            const QString b = words[pick(random)];
            std::set<Line> expected;
            for (const Line &l : all) {
                const QString p1 = fold(words[std::get<0>(l)]);
                const QString p2 = fold(words[std::get<1>(l)]);
                if ((p1 == fold(a) && p2 == fold(b)) || (p1 == fold(b) && p2 == fold(a)))
                    expected.insert(l);
            }
            q.mode = Mode::Join;
            q.word1 = a;
            q.word2 = b;
            CollectingSink joinSink;
            CompoundSearch::run(index, q, joinSink);
            compareLines(words, linesOf(list, joinSink.records), expected,
                         u"Componi "_s + a + u" + "_s + b);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// Without a scheme, Componi tries every scheme; a biscarto that is iniziale or finale is named
// by its own scheme only.
void TestCompoundSearch::composingUnderEverySchemeNamesEachLine()
{
    for (int seed = 0; seed < kSeeds; ++seed) {
        std::mt19937 random(std::uint32_t(seed + 5));
        const auto schemes = CompoundSchemes::all();
        const CompoundScheme maker =
            schemes[std::size_t(std::uniform_int_distribution<int>(0, 10)(random))];
        const QStringList words = randomWords(random, maker, 3);
        const WordList list = WordList::fromStrings(words);
        const CompoundIndex index(list);
        std::map<CompoundScheme, std::set<Line>> all;
        for (const CompoundScheme s : schemes)
            all[s] = reference(words, s, {}, {});
        for (int i = 0; i < 20; ++i) {
            std::uniform_int_distribution<int> pick(0, int(words.size()) - 1);
            const QString a = fold(words[pick(random)]);
            const QString b = fold(words[pick(random)]);
            std::multiset<std::pair<int, Line>> expected;
            for (const CompoundScheme s : schemes) {
                for (const Line &l : all[s]) {
                    const QString p1 = fold(words[std::get<0>(l)]);
                    const QString p2 = fold(words[std::get<1>(l)]);
                    if (!((p1 == a && p2 == b) || (p1 == b && p2 == a)))
                        continue;
                    if (s == CompoundScheme::Biscarto &&
                        (all[CompoundScheme::BiscartoIniziale].count(l) ||
                         all[CompoundScheme::BiscartoFinale].count(l)))
                        continue;
                    expected.insert({int(s), l});
                }
            }
            CompoundSearch::Query q;
            q.mode = Mode::Join;
            q.scheme.reset();
            q.word1 = a;
            q.word2 = b;
            CollectingSink sink;
            CompoundSearch::run(index, q, sink);
            std::multiset<std::pair<int, Line>> got;
            for (const CompoundRecord &r : sink.records)
                got.insert({int(r.scheme), lineOf(list, r)});
            QVERIFY2(got == expected,
                     qPrintable(a + u" + "_s + b + u": "_s + QString::number(got.size()) +
                                u" lines, "_s + QString::number(expected.size()) + u" expected"_s));
            // Lines come scheme by scheme, in the order of the schemes.
            QVERIFY(std::is_sorted(sink.records.begin(), sink.records.end(),
                                   [](const CompoundRecord &x, const CompoundRecord &y) {
                                       return x.scheme < y.scheme;
                                   }));
        }
    }
}

void TestCompoundSearch::filtersMatchTheReference_data()
{
    QTest::addColumn<CompoundScheme>("scheme");
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<int>("fixedPart");
    QTest::addColumn<int>("threshold");
    QTest::newRow("sciarada, diagram 2/?=3-5")
        << CompoundScheme::Sciarada << u"2/?=3-5"_s << QString() << -1 << 0;
    QTest::newRow("lucchetto, contains 'ra'")
        << CompoundScheme::Lucchetto << QString() << u"ra"_s << -1 << 0;
    QTest::newRow("incastro, contains 'à' folded")
        << CompoundScheme::Incastro << QString() << u"à"_s << -1 << 0;
    QTest::newRow("cerniera, total fixed")
        << CompoundScheme::Cerniera << QString() << QString() << 0 << 0;
    QTest::newRow("biscarto, part 1 fixed")
        << CompoundScheme::Biscarto << QString() << QString() << 1 << 0;
    QTest::newRow("riflesso, part 2 fixed")
        << CompoundScheme::Riflesso << QString() << QString() << 2 << 0;
    QTest::newRow("incatenata, common words")
        << CompoundScheme::Incatenata << QString() << QString() << -1 << 25;
    QTest::newRow("biscarto finale, everything")
        << CompoundScheme::BiscartoFinale << u"1-4/?=?"_s << u"a"_s << -1 << 30;
    QTest::newRow("alterna, diagram and part")
        << CompoundScheme::Alterna << u"?/2-3=?"_s << QString() << 0 << 0;
}

void TestCompoundSearch::filtersMatchTheReference()
{
    QFETCH(CompoundScheme, scheme);
    QFETCH(QString, diagram);
    QFETCH(QString, contains);
    QFETCH(int, fixedPart);
    QFETCH(int, threshold);
    for (int seed = 0; seed < kSeeds; ++seed) {
        std::mt19937 random(std::uint32_t(seed * 13 + 1));
        const QStringList words = randomWords(random, scheme, 3);
        const WordList list = WordList::fromStrings(words);
        const CompoundIndex index(list);
        const std::vector<std::uint32_t> ranks = randomRanks(random, words.size());
        Filters f;
        if (!diagram.isEmpty())
            f.diagram = *PartsDiagram::parse(diagram);
        f.contains = contains;
        f.threshold = std::uint32_t(threshold);
        f.fixedPart = fixedPart;
        if (fixedPart >= 0) {
            // A word that takes part in some line when there is one.
            const std::set<Line> unfiltered = reference(words, scheme, {}, {});
            f.fixedWord = unfiltered.empty() ? words[0]
                          : fixedPart == 0   ? words[std::get<2>(*unfiltered.begin())]
                          : fixedPart == 1   ? words[std::get<0>(*unfiltered.rbegin())]
                                             : words[std::get<1>(*unfiltered.begin())];
        }
        CompoundSearch::Query q = queryOf(f);
        q.scheme = scheme;
        CollectingSink sink;
        RowView::Shape shape;
        shape.commonOnly = f.threshold > 0;
        shape.threshold = f.threshold;
        shapedRun(index, list, ranks, q, shape, 0, sink);
        compareLines(words, linesOf(list, sink.records), reference(words, scheme, f, ranks),
                     u"filtered"_s);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCompoundSearch::ordersAndLimit_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("limit");
    QTest::newRow("found, limit 5") << int(Order::Found) << 5;
    QTest::newRow("commonness") << int(Order::Commonness) << 0;
    QTest::newRow("commonness, limit 3") << int(Order::Commonness) << 3;
    QTest::newRow("length") << int(Order::Length) << 0;
    QTest::newRow("length, limit 7") << int(Order::Length) << 7;
}

// The ordered lists against the found order sorted by the same weight, stably.
void TestCompoundSearch::ordersAndLimit()
{
    QFETCH(int, order);
    QFETCH(int, limit);
    for (int seed = 0; seed < kSeeds; ++seed) {
        std::mt19937 random(std::uint32_t(seed * 3 + 2));
        const QStringList words = randomWords(random, CompoundScheme::Lucchetto, 3);
        const WordList list = WordList::fromStrings(words);
        const CompoundIndex index(list);
        const std::vector<std::uint32_t> ranks = randomRanks(random, words.size());
        CompoundSearch::Query q;
        q.scheme = CompoundScheme::Lucchetto;
        CollectingSink found;
        CompoundSearch::run(index, q, found);
        const auto weight = [&](const CompoundRecord &r) {
            if (Order(order) == Order::Commonness)
                return std::max({ranks[r.part1], ranks[r.part2], ranks[r.total]});
            if (Order(order) == Order::Length)
                return std::uint32_t(std::max(
                    {words[r.part1].size(), words[r.part2].size(), words[r.total].size()}));
            return 0u;
        };
        QList<CompoundRecord> expected = found.records;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const auto &a, const auto &b) { return weight(a) < weight(b); });
        if (limit > 0 && expected.size() > limit)
            expected.resize(limit);
        CollectingSink sink;
        bool limitReached = false;
        const RunResult result =
            shapedRun(index, list, ranks, q, {Order(order), false, 0}, limit, sink, &limitReached);
        // The limit is reached once as many lines went on; in the found order the run then ends
        // at the first line too many, another order holds the list and cuts it at its end.
        const bool cut = limit > 0 && found.records.size() > limit;
        QCOMPARE(limitReached, limit > 0 && found.records.size() >= limit);
        QCOMPARE(result.end,
                 cut && Order(order) == Order::Found ? RunEnd::Overflowed : RunEnd::Completed);
        QCOMPARE(sink.records, expected);
    }
}

// A stop at a pump ends the run at once; a full list ends it as overflowed with what it holds.
void TestCompoundSearch::stopAndFullList()
{
    QStringList words;
    for (const QString &a : {u"ba"_s, u"ca"_s, u"da"_s, u"fa"_s})
        for (const QString &b : {u"re"_s, u"se"_s, u"te"_s})
            words << a << b << a + b;
    words.removeDuplicates();
    std::sort(words.begin(), words.end());
    const WordList list = WordList::fromStrings(words);
    const CompoundIndex index(list);
    CompoundSearch::Query q;
    q.scheme = CompoundScheme::Sciarada;

    {
        CollectingSink all;
        QCOMPARE(CompoundSearch::run(index, q, all).count, 12);

        CollectingSink full;
        full.refuseAfter = 5;
        const RunResult overflowed = CompoundSearch::run(index, q, full);
        QCOMPARE(overflowed.end, RunEnd::Overflowed);
        QCOMPARE(overflowed.count, 5);
        QCOMPARE(full.records, all.records.first(5));

        CollectingSink stopped;
        stopped.stopAtPump = 0;
        const RunResult stop = CompoundSearch::run(index, q, stopped);
        QCOMPARE(stop.end, RunEnd::Stopped);
        QCOMPARE(stop.count, 0);
        QCOMPARE(stopped.pumps, 1);
    }
}

void TestCompoundSearch::linesAsShown_data()
{
    QTest::addColumn<CompoundRecord>("record");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("line");
    QTest::newRow("no key") << CompoundRecord{0, 1, 2, CompoundScheme::Sciarada, 0, 0} << false
                            << u"bara / onda = baraonda"_s;
    QTest::newRow("key") << CompoundRecord{3, 4, 5, CompoundScheme::Lucchetto, 3, 1} << false
                         << u"mais / sale = maiale  [Z = s]"_s;
    QTest::newRow("named") << CompoundRecord{3, 4, 5, CompoundScheme::Lucchetto, 3, 1} << true
                           << u"lucchetto: mais / sale = maiale  [Z = s]"_s;
    QTest::newRow("accented key folded")
        << CompoundRecord{6, 7, 8, CompoundScheme::BiscartoFinale, 3, 2} << true
        << u"biscarto-finale: città / papà = citpap  [Z = ta]"_s;
}

void TestCompoundSearch::linesAsShown()
{
    QFETCH(CompoundRecord, record);
    QFETCH(bool, named);
    QFETCH(QString, line);
    const WordList list =
        WordList::fromStrings({u"bara"_s, u"onda"_s, u"baraonda"_s, u"mais"_s, u"sale"_s,
                               u"maiale"_s, u"città"_s, u"papà"_s, u"citpap"_s});
    // As the list, the saved file and the command line show the row.
    const CompoundRowFormat format(WordSource::borrowed(list), named);
    ResultRow row;
    CompoundRowFormat::fill(row, record);
    QCOMPARE(format.text(row), line);
    QCOMPARE(CompoundRowFormat::record(row), record);
}

void TestCompoundSearch::wordsNotInTheList()
{
    const WordList list = WordList::fromStrings({u"bara"_s, u"onda"_s, u"baraonda"_s, u"città"_s});
    const CompoundIndex index(list);
    CompoundSearch::Query q;
    q.mode = Mode::Join;
    q.word1 = u"BARA"_s; // typed in capitals: lowered as every box lowers A to Z
    q.word2 = u"ondina"_s;
    QCOMPARE(CompoundSearch::missingWords(index, q), QStringList{u"ondina"_s});
    q.word2 = u"onda"_s;
    QVERIFY(CompoundSearch::missingWords(index, q).isEmpty());
    CollectingSink sink;
    QCOMPARE(CompoundSearch::run(index, q, sink).count, 1);
    q.mode = Mode::Split;
    q.word1 = u"citta"_s; // found with its accent folded
    QVERIFY(CompoundSearch::missingWords(index, q).isEmpty());
    q.word1 = u"cittä"_s; // a letter no word has
    QCOMPARE(CompoundSearch::missingWords(index, q), QStringList{u"cittä"_s});
    q.mode = Mode::All;
    q.fixedPart = 2;
    q.fixedWord = u"mare"_s;
    QCOMPARE(CompoundSearch::missingWords(index, q), QStringList{u"mare"_s});
    CollectingSink none;
    QCOMPARE(CompoundSearch::run(index, q, none).count, 0);
}

void TestCompoundSearch::examplesOnTheShippedList_data()
{
    QTest::addColumn<CompoundScheme>("scheme");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("pieces");
    const auto row = [](CompoundScheme s, const QString &line, int pieces = 3) {
        QTest::addRow("%s: %s", qPrintable(CompoundSchemes::name(s)), qPrintable(line))
            << s << line << pieces;
    };
    row(CompoundScheme::Sciarada, u"bara / onda = baraonda"_s);
    row(CompoundScheme::Sciarada, u"testa / mento = testamento"_s);
    row(CompoundScheme::Incatenata, u"marmo / occhio = marmocchio  [Z = o]"_s);
    row(CompoundScheme::Incatenata, u"cava / valletta = cavalletta  [Z = va]"_s);
    row(CompoundScheme::Alterna, u"bici / lana = bilancia"_s);
    row(CompoundScheme::Incastro, u"suora / peri = superiora"_s);
    row(CompoundScheme::Intarsio, u"eco / nomi = encomio"_s);
    row(CompoundScheme::Intarsio, u"fate / nasi = fantasie"_s);
    row(CompoundScheme::Lucchetto, u"mais / sale = maiale  [Z = s]"_s);
    row(CompoundScheme::Lucchetto, u"festa / stadera = federa  [Z = sta]"_s);
    row(CompoundScheme::Riflesso, u"spia / aiola = spola  [Z = ia]"_s);
    row(CompoundScheme::Cerniera, u"rete / stare = testa  [Z = re]"_s);
    row(CompoundScheme::Biscarto, u"pavoni / covo = panico  [Z = vo]"_s);
    row(CompoundScheme::Biscarto, u"minio / golfo = minigolf  [Z = o]"_s);
    row(CompoundScheme::BiscartoFinale, u"minio / golfo = minigolf  [Z = o]"_s);
    row(CompoundScheme::BiscartoIniziale, u"cane / cara = nera  [Z = ca]"_s);
}

// The examples of the schemes' table, found in all three ways on the complete list.
void TestCompoundSearch::examplesOnTheShippedList()
{
    QFETCH(CompoundScheme, scheme);
    QFETCH(QString, line);
    QFETCH(int, pieces);
    static WordList list;
    if (list.isEmpty())
        QVERIFY(WordListLoader::loadFile(QStringLiteral(VERBIX_SHIPPED_DATA "/verbix2.voc"), list));
    static const CompoundIndex index(list);
    const QStringList words = line.split(u' ');
    const QString part1 = words[0];
    const QString part2 = words[2];
    const QString total = words[4];
    for (const QString &w : {part1, part2, total})
        QVERIFY2(index.findText(w) != CompoundIndex::kNone, qPrintable(w + u" is not listed"_s));
    const auto lines = [&](const CompoundSearch::Query &q) {
        CollectingSink sink;
        CompoundSearch::run(index, q, sink);
        QStringList out;
        for (const CompoundRecord &r : sink.records)
            out << CompoundFormat::line(list, r);
        return out;
    };
    CompoundSearch::Query q;
    q.scheme = scheme;
    q.pieces = pieces;
    q.mode = Mode::Split;
    q.word1 = total;
    QVERIFY(lines(q).contains(line));
    q.mode = Mode::Join;
    q.word1 = part2;
    q.word2 = part1;
    QVERIFY(lines(q).contains(line));
    // Cerca tutti with the first part fixed; the general biscarto, which takes long over the
    // whole list, with the total fixed.
    q.mode = Mode::All;
    q.fixedPart = scheme == CompoundScheme::Biscarto ? 0 : 1;
    q.fixedWord = scheme == CompoundScheme::Biscarto ? total : part1;
    QVERIFY(lines(q).contains(line));
}

QTEST_APPLESS_MAIN(TestCompoundSearch)
#include "tst_compoundsearch.moc"
