// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "QueryReference.h"
#include "lexicon/CodePage.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/StringUtils.h"
#include "RowLines.h"
#include "lexicon/Vocabulary.h"
#include "lexicon/WordList.h"
#include "search/RowListSink.h"
#include "search/ShapingSink.h"
#include "search/WordLengthFormat.h"
#include "search/WordQuery.h"

#include <QHash>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;
using WordQuery::Options;
using Order = RowView::Order;

namespace {

// One query with all its inputs, given unchanged to reference() and engine() so that both answer
// the same question. At least one of useVocabulary and useUser must be on: with both off, engine()
// would still search the user words while reference() would have none.
struct Case
{
    QStringList vocabulary;
    QStringList user; // in collation order, unique, as UserWords keeps them
    // Most common word first. A word's rank is its line number counted from 1. An empty list
    // switches off both the threshold and the order by commonness.
    QStringList frequency;
    QString query;
    // The category fields stay unset here. engine() fills them from categoryLines, anyOf and
    // noneOf below.
    Options options;
    // The highest rank still let through; 0 lets every word through.
    std::uint32_t threshold = 0; //!< "solo parole comuni"
    Order order = Order::Found;
    // The largest number of lines to return; 0 means no limit.
    qsizetype limit = 0;
    bool useVocabulary = true;
    bool useUser = false;
    //! The lines of the category file ("word TAB letters"); none: no filter by category.
    QStringList categoryLines;
    QString anyOf;  //!< letters of --pos
    QString noneOf; //!< letters of --no-pos
};

// Normalises a letter box the simple way: blanks go and only A to Z are lowered. "ACS A" becomes
// "acsa", a capital accented letter stays as it is, and a box of blanks becomes empty.
QString letters(const QString &box)
{
    QString out;
    for (const QChar c : box) {
        if (!c.isSpace())
            out += (c >= u'A' && c <= u'Z') ? c.toLower() : c;
    }
    return out;
}

// The query written out: the merged list, every filter word by word, the order, the limit.
QStringList reference(const Case &c)
{
    // The first line of a repeated word sets its rank, and a blank line is skipped but still uses
    // up a number: casa, blank, cosa gives casa 1 and cosa 3.
    QHash<QString, std::uint32_t> rank;
    for (qsizetype i = 0; i < c.frequency.size(); ++i) {
        if (!c.frequency[i].isEmpty() && !rank.contains(c.frequency[i]))
            rank.insert(c.frequency[i], std::uint32_t(i + 1));
    }
    // The sort key of the merged list. place is the vocabulary index a word stands at or goes in
    // front of. userFirst is 0 for a user word, so it comes before the vocabulary word at the same
    // place, and order keeps each source in its own sequence.
    struct Entry
    {
        qsizetype place;
        int userFirst;
        qsizetype order;
        QString word;
    };
    QList<Entry> merged;
    if (c.useVocabulary) {
        for (qsizetype i = 0; i < c.vocabulary.size(); ++i)
            merged.append({i, 1, i, c.vocabulary[i]});
    }
    if (c.useUser) {
        for (qsizetype p = 0; p < c.user.size(); ++p) {
            const QString &w = c.user[p];
            // Only an exact match in spelling counts as a duplicate. A word that differs in case
            // stays as a line of its own.
            if (c.useVocabulary && c.vocabulary.contains(w))
                continue;
            qsizetype place = 0;
            if (c.useVocabulary) {
                // Counts the vocabulary words that sort before w or equal to it. With bari, roma,
                // torino, the word siena gets place 2 and lands just ahead of torino. Because
                // equal words count too, a user word follows its collation equals.
                for (const QString &v : c.vocabulary)
                    place += Collation::compare(v, w) <= 0;
            }
            merged.append({place, 0, p, w});
        }
    }
    std::stable_sort(merged.begin(), merged.end(), [](const Entry &a, const Entry &b) {
        return std::tie(a.place, a.userFirst, a.order) < std::tie(b.place, b.userFirst, b.order);
    });

    const auto elements = QueryReference::elements(StringUtils::toLowerAscii(c.query));
    const Options &o = c.options;
    const QString contains = letters(o.contains);
    const QString excludes = letters(o.excludes);
    const QString only = letters(o.only);
    // The letters of each word: its first line, anything after a TAB-less word ignored.
    QHash<QString, QString> categories;
    for (const QString &line : c.categoryLines) {
        const QStringList fields = line.split(u'\t');
        if (!line.isEmpty() && !categories.contains(fields[0]))
            categories.insert(fields[0], fields.value(1));
    }
    // Letters asked for without any category lines filter nothing, just as engine() passes no
    // categories in that case.
    const bool byCategory =
        !c.categoryLines.isEmpty() && (!c.anyOf.isEmpty() || !c.noneOf.isEmpty());
    QList<Entry> kept;
    for (const Entry &e : merged) {
        const QString &w = e.word;
        if (byCategory) {
            const QString has = categories.value(w);
            const auto holdsOneOf = [&has](const QString &letters) {
                return std::any_of(letters.begin(), letters.end(),
                                   [&has](QChar ch) { return has.contains(ch); });
            };
            // A word without categories fails any anyOf but passes every noneOf. A refused letter
            // wins over a wanted one, and an empty noneOf refuses nothing.
            if ((!c.anyOf.isEmpty() && !holdsOneOf(c.anyOf)) || holdsOneOf(c.noneOf))
                continue;
        }
        // Both ends belong to the range. If max is below min, no word passes.
        if (o.range.active && (w.size() < o.range.min || w.size() > o.range.max))
            continue;
        if (!QueryReference::matches(w, elements))
            continue;
        // Repeats count: "ss" asks for two s, so cassa passes and casa does not.
        if (!QueryReference::holdsAll(w, contains))
            continue;
        if (std::any_of(w.begin(), w.end(), [&](QChar ch) { return excludes.contains(ch); }))
            continue;
        // A box of spaces is no bank.
        if (!only.isEmpty()) {
            // With reuse, each letter of the word need only occur in the bank. Without it the
            // roles of holdsAll are swapped: the bank must hold the whole word, using each of its
            // letters once, so "acsa" makes casa but not cassa.
            if (o.reuse) {
                if (std::any_of(w.begin(), w.end(), [&](QChar ch) { return !only.contains(ch); }))
                    continue;
            } else if (!QueryReference::holdsAll(only, w)) {
                continue;
            }
        }
        // A word the frequency list does not have is ranked kRare.
        if (c.threshold != 0 && !c.frequency.isEmpty() &&
            rank.value(w, CommonnessRanks::kRare) > c.threshold)
            continue;
        kept.append(e);
    }
    // The stable sort leaves words of equal rank, such as all the unlisted ones, in merged order.
    // Without a frequency list this order falls back to the merged one.
    if (c.order == Order::Commonness && !c.frequency.isEmpty()) {
        std::stable_sort(kept.begin(), kept.end(), [&](const Entry &a, const Entry &b) {
            return rank.value(a.word, CommonnessRanks::kRare) <
                   rank.value(b.word, CommonnessRanks::kRare);
        });
    } else if (c.order == Order::Length) {
        std::stable_sort(kept.begin(), kept.end(), [](const Entry &a, const Entry &b) {
            return a.word.size() < b.word.size();
        });
    }
    // The cut comes after the ordering, so a limit of 2 by length keeps the two shortest of all
    // matches, not the first two found.
    if (c.limit > 0 && kept.size() > c.limit)
        kept.resize(c.limit);
    QStringList lines;
    for (const Entry &e : kept)
        lines.append(u"%1 (%2)"_s.arg(e.word).arg(e.word.size()));
    return lines;
}

// Runs the same case through the real classes and returns its lines in the text form that
// reference() writes. The inputs are encoded as file contents first, so the parsing of the
// frequency and category data is exercised too.
QStringList engine(const Case &c, int *pumps = nullptr)
{
    const WordList vocabulary = WordList::fromStrings(c.vocabulary);
    const WordList user = WordList::fromStrings(c.user);
    const WordList merged = c.useVocabulary && c.useUser ? Vocabulary::merged(vocabulary, user)
                                                         : WordList();
    // All three branches name a list declared above, so this binds a reference and copies nothing.
    // The format borrows that list, which must stay alive until the rows have been turned into
    // text.
    const WordList &list = c.useVocabulary && c.useUser ? merged
                           : c.useVocabulary            ? vocabulary
                                                        : user;
    CommonnessRanks ranks;
    if (!c.frequency.isEmpty())
        ranks.setData(CodePage::encode(c.frequency.join(u"\r\n"_s)));
    // Declared at this level because options keeps a pointer to it that the run needs.
    WordCategories categories;
    Options options = c.options;
    if (!c.categoryLines.isEmpty()) {
        categories.setData(CodePage::encode(c.categoryLines.join(u"\r\n"_s)));
        options.categories = &categories;
        options.anyOf = WordCategories::fromLetters(c.anyOf);
        options.noneOf = WordCategories::fromLetters(c.noneOf);
    }
    // The query must be well formed: the result is dereferenced below with only an assertion in
    // between.
    const auto pattern = QueryPattern::parse(c.query);
    Q_ASSERT(pattern);
    // The order, the common words and the limit are the list's, as the front end shapes it.
    const WordLengthFormat format({WordSource::borrowed(list)});
    // Rows go from the run into shaped, and from there through sink into lines.
    RowList lines;
    RowListSink sink(lines);
    ShapingSink shaped(sink, format, c.frequency.isEmpty() ? nullptr : &ranks,
                       {c.order, c.threshold > 0, c.threshold}, c.limit);
    // finish() has to come before lines is read, because an order by length or commonness is not
    // settled until the last match is in. The run may end early only when the limit was reached.
    const RunResult result = WordQuery::run(*pattern, options, list, shaped);
    const bool finished = shaped.finish();
    Q_ASSERT(finished && (result.end == RunEnd::Completed || shaped.limitReached()));
    if (pumps)
        *pumps = sink.pumpCount();
    return RowLines::text(lines, format);
}

// Spells out a failing random case for the log. Each arg() call fills the lowest markers still
// open, so the arguments must stay in the order of the numbers in the text.
QString describe(const Case &c)
{
    return u"query %1 contains %2 excludes %3 only %4 reuse %5 range %6 %7-%8 common %9 order %10 "
           u"limit %11 vocabulary %12 user %13 categories %14 pos %15 no-pos %16"_s
               .arg(c.query, c.options.contains, c.options.excludes, c.options.only)
               .arg(c.options.reuse)
               .arg(c.options.range.active)
               .arg(c.options.range.min)
               .arg(c.options.range.max)
               .arg(c.threshold)
               .arg(int(c.order))
               .arg(c.limit)
               .arg(c.vocabulary.join(u','), c.user.join(u','), c.categoryLines.join(u','), c.anyOf,
                    c.noneOf);
}

} // namespace

// Checks the query engine in two ways. Fixed examples have their answers written out by hand, and
// random cases are answered by both engine() and the plain word-by-word reference(). Two smaller
// tests cover how a query sets the length range and where user words fall among the vocabulary.
class TestWordQuery final : public QObject
{
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void randomQueriesMatchTheReference_data();
    void randomQueriesMatchTheReference();
    void rangeFollowsTheQuery_data();
    void rangeFollowsTheQuery();
    void userWordsMergeInCollationOrder();
};

void TestWordQuery::examples_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<QString>("excludes");
    QTest::addColumn<QString>("only");
    QTest::addColumn<bool>("reuse");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("set") << u"c[ao]sa"_s << QString() << QString() << QString() << false
                         << QStringList{u"casa (4)"_s, u"cosa (4)"_s};
    // Cassa is the only word of the list with two s.
    QTest::newRow("contains with repeats")
        << u"*"_s << u"ss"_s << QString() << QString() << false << QStringList{u"cassa (5)"_s};
    QTest::newRow("excludes") << u"c*"_s << QString() << u"o"_s << QString() << false
                              << QStringList{u"casa (4)"_s, u"cassa (5)"_s, u"citt\u00E0 (5)"_s};
    // The box reads as a, c, s, a once lowered and stripped. Casa uses up exactly these letters,
    // while cassa would need a second s.
    QTest::newRow("letter bank") << u"*"_s << QString() << QString() << u"ACS A"_s << false
                                 << QStringList{u"casa (4)"_s};
    QTest::newRow("letter bank, reuse") << u"*"_s << QString() << QString() << u"acs"_s << true
                                        << QStringList{u"casa (4)"_s, u"cassa (5)"_s};
    // Even with reuse the plain a does not stand for à, so città fails. The other words need an s
    // the bank does not have.
    QTest::newRow("bank lacks the accent")
        << u"*"_s << QString() << QString() << u"cita"_s << true << QStringList{};
    // A box of blanks is an empty box, whichever it is.
    const QStringList everyWord{u"casa (4)"_s, u"cassa (5)"_s, u"citt\u00E0 (5)"_s, u"cosa (4)"_s,
                                u"rosa (4)"_s};
    QTest::newRow("letter bank of spaces")
        << u"*"_s << QString() << QString() << u"   "_s << false << everyWord;
    QTest::newRow("letter bank of spaces, reuse")
        << u"*"_s << QString() << QString() << u" "_s << true << everyWord;
    QTest::newRow("letter bank of a tab")
        << u"*"_s << QString() << QString() << u"\t"_s << false << everyWord;
    QTest::newRow("contains of spaces")
        << u"*"_s << u"  "_s << QString() << QString() << false << everyWord;
    QTest::newRow("excludes of spaces")
        << u"*"_s << QString() << u" "_s << QString() << false << everyWord;
    QTest::newRow("accent in contains") << u"*"_s << u"\u00E0"_s << QString() << QString() << false
                                        << QStringList{u"citt\u00E0 (5)"_s};
}

void TestWordQuery::examples()
{
    QFETCH(QString, query);
    QFETCH(QString, contains);
    QFETCH(QString, excludes);
    QFETCH(QString, only);
    QFETCH(bool, reuse);
    QFETCH(QStringList, expected);
    // The defaults leave a search of the vocabulary alone, in the order found, with no threshold,
    // limit or categories.
    Case c;
    c.vocabulary = QStringList{u"casa"_s, u"cassa"_s, u"citt\u00E0"_s, u"cosa"_s, u"rosa"_s};
    c.query = query;
    c.options.contains = contains;
    c.options.excludes = excludes;
    c.options.only = only;
    c.options.reuse = reuse;
    QCOMPARE(engine(c), expected);
    // The reference must meet the handwritten answers as well, since the random test takes it as
    // its measure.
    QCOMPARE(reference(c), expected);
}

void TestWordQuery::randomQueriesMatchTheReference_data()
{
    QTest::addColumn<quint32>("seed");
    // Each seed is a row of its own, so a failing one can be run again by name.
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Each seed makes 150 sets of words and asks six queries of each, 900 in all. Every random choice
// comes from the one seeded generator, so adding or moving a draw changes all the cases after it.
void TestWordQuery::randomQueriesMatchTheReference()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // Letters written twice are drawn twice as often, as is the star in plain below. The capitals
    // and the blank in boxLetters exercise the clean-up of the boxes.
    const QString alphabet = u"aaeiolnrst\u00E0\u00E8A"_s;
    const QString boxLetters = u"aeilnorsTA \u00E0"_s;
    const QString plain = u"aeilnrs**+-.?"_s;
    int nonEmpty = 0;
    for (int round = 0; round < 150; ++round) {
        Case c;
        c.vocabulary =
            QueryReference::randomVocabulary(random, alphabet, int(random.bounded(40)), 6);
        QStringList user;
        for (int i = 0; i < int(random.bounded(6)); ++i) {
            QString w = QueryReference::randomWord(random, u"aeilnorst\u00E0"_s, 6);
            if (!w.isEmpty() && !user.contains(w))
                user.append(w);
        }
        // Some user words the vocabulary has already.
        if (!c.vocabulary.isEmpty() && random.bounded(2) && !c.vocabulary.first().isEmpty() &&
            !user.contains(c.vocabulary.first()))
            user.append(c.vocabulary.first());
        // Sorts again after the append above, because Case wants the user words in collation
        // order.
        c.user = QueryReference::collated(user);
        // 0 searches the vocabulary alone, 1 the user words alone and 2 both, so there is always a
        // source.
        const int mode = int(random.bounded(3));
        c.useVocabulary = mode != 1;
        c.useUser = mode != 0;
        if (random.bounded(3) != 0) {
            // Half of the shuffled words get a rank and the rest count as rare. A word found in
            // both sources is in the pool twice and may therefore be listed twice, which tests
            // that its first line counts.
            QStringList pool = c.vocabulary + c.user;
            std::shuffle(pool.begin(), pool.end(), std::mt19937(random.generate()));
            c.frequency = pool.mid(0, pool.size() / 2);
            c.frequency.insert(c.frequency.size() / 2, QString()); // a blank line takes a rank
        }
        for (int q = 0; q < 6; ++q) {
            QString query;
            const int elements = int(random.bounded(1, 5));
            for (int e = 0; e < elements; ++e) {
                // About one element in four is a set. The closing e keeps it from being empty when
                // the random word has no letters.
                if (random.bounded(4) == 0) {
                    query += random.bounded(2) ? u"[^"_s : u"["_s;
                    query += QueryReference::randomWord(random, u"aeilrs\u00E0"_s, 2) + u"e]"_s;
                } else {
                    query += plain[random.bounded(int(plain.size()))];
                }
            }
            // toUpper also raises à to À, while the reference lowers only A to Z, so an accented
            // capital in the query stays a capital.
            if (random.bounded(4) == 0)
                query = query.toUpper();
            c.query = query;
            Options &o = c.options;
            // Starts from fresh options, so no box or range carries over from the previous query.
            o = Options();
            const auto edits = WordQuery::followQuery(query, {});
            o.range.active = edits.enabled;
            if (edits.enabled) {
                o.range.min = edits.lowerBound + int(random.bounded(2));
                // Adds from -1 to 3. With min 3, max runs from 2 to 6, and 2 gives a range that no
                // length fits.
                o.range.max = o.range.min + int(random.bounded(-1, 4));
            }
            if (random.bounded(3) == 0)
                o.contains = QueryReference::randomWord(random, boxLetters, 3);
            if (random.bounded(3) == 0)
                o.excludes = QueryReference::randomWord(random, boxLetters, 2);
            if (random.bounded(3) == 0) {
                // Now and then a box of spaces alone.
                o.only = random.bounded(5) == 0 ? QString(int(random.bounded(1, 3)), u' ')
                                                : QueryReference::randomWord(random, boxLetters, 7);
                o.reuse = random.bounded(2);
            }
            c.threshold = random.bounded(3) == 0 ? random.bounded(1u, 12u) : 0;
            c.order = Order(random.bounded(3));
            c.limit = random.bounded(4) == 0 ? random.bounded(1, 4) : 0;
            // The categories of some words (a word twice, letters the filter ignores), and
            // the letters asked for and refused.
            c.categoryLines.clear();
            c.anyOf.clear();
            c.noneOf.clear();
            if (random.bounded(2) == 0) {
                const QString categoryLetters = u"svgbpfz"_s;
                for (const QString &w : c.vocabulary + c.user) {
                    if (random.bounded(4) != 0)
                        c.categoryLines.append(
                            w + u'\t' + QueryReference::randomWord(random, categoryLetters, 3));
                }
                // Repeats the first word with every letter the filter knows. Only a word's first
                // line counts, so this one must not change the result.
                if (!c.categoryLines.isEmpty() && random.bounded(3) == 0)
                    c.categoryLines.append(c.categoryLines.constFirst().section(u'\t', 0, 0) +
                                           u"\tsvgbpf"_s);
                c.anyOf = QueryReference::randomWord(random, u"svgbpf"_s, 2);
                c.noneOf = QueryReference::randomWord(random, u"svgbpf"_s, 2);
            }
            const QStringList expected = reference(c);
            const QStringList actual = engine(c);
            if (actual != expected) {
                qWarning() << "expected" << expected << "actual" << actual;
                QFAIL(qPrintable(describe(c)));
            }
            nonEmpty += !expected.isEmpty();
        }
    }
    // Guards against a run that agrees only because nearly every answer is empty: more than 50 of
    // the 900 must have lines.
    QVERIFY2(nonEmpty > 50, qPrintable(QString::number(nonEmpty)));
}

void TestWordQuery::rangeFollowsTheQuery_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("lowerBound");
    QTest::addColumn<int>("max");
    QTest::newRow("no group") << u"c[ao]sa"_s << false << 0 << 26;
    // The c and the set count one each and the star adds nothing, so the bound is 2.
    QTest::newRow("set counts one") << u"c[aeiou]*"_s << true << 2 << 26;
    // Two groups alone still ask for one letter, not zero.
    QTest::newRow("groups only") << u"**"_s << true << 1 << 26;
    // The set is never closed. The query is reported like one without a group and the values keep
    // their defaults.
    QTest::newRow("malformed leaves them") << u"c[a*"_s << false << 0 << 26;
}

void TestWordQuery::rangeFollowsTheQuery()
{
    QFETCH(QString, query);
    QFETCH(bool, enabled);
    QFETCH(int, lowerBound);
    QFETCH(int, max);
    const auto edits = WordQuery::followQuery(query, {});
    QCOMPARE(edits.enabled, enabled);
    QCOMPARE(edits.lowerBound, lowerBound);
    // The minimum has to follow the bound only when the range is switched on.
    if (enabled)
        QCOMPARE(edits.min, lowerBound);
    QCOMPARE(edits.max, max);
}

void TestWordQuery::userWordsMergeInCollationOrder()
{
    const WordList vocabulary = WordList::fromStrings({u"bari"_s, u"roma"_s, u"torino"_s});
    const WordList user = WordList::fromStrings({u"aosta"_s, u"roma"_s, u"siena"_s, u"zara"_s});
    const std::vector<qsizetype> positions = Vocabulary::mergePositions(vocabulary, user);
    // One number per user word: the vocabulary index it goes in front of, or -1 if the vocabulary
    // already has it. Aosta goes before bari (0), roma is there already (-1), siena goes before
    // torino (2), and zara goes past the end (3, the size of the vocabulary).
    QCOMPARE(positions, (std::vector<qsizetype>{0, -1, 2, 3}));
}

QTEST_APPLESS_MAIN(TestWordQuery)
#include "tst_wordquery.moc"
