// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/Collation.h"
#include "lexicon/WordList.h"
#include "RowLines.h"
#include "search/AnalysisFormat.h"
#include "search/RowListSink.h"
#include "search/WordAnalysis.h"

#include <QTest>

#include <algorithm>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;
using WordAnalysis::Sections;

namespace {

// The words of a list, which must be in lookup order for the binary search to find them.
WordList sortedListOf(const QStringList &words)
{
    // Words go in as given, with no sorting here, so the order is the caller's duty. Tests that
    // build their own longer lists check it with Collation::firstOutOfOrder, expecting -1.
    WordList list;
    for (const QString &w : words)
        list.append(w);
    return list;
}

// The lines are the rendered rows, empty ones included, so whole layouts can be compared.
// literalAnalysis fills only the lines and result.count, so its result.end must not be compared.
struct Analysis
{
    RunResult result;
    QStringList lines;
};

Analysis analyse(const WordList &list, const QString &text, Sections sections = {})
{
    // The run writes rows into the list through the sink, and AnalysisFormat then turns them into
    // text. Rendering needs the same word list that the run was given.
    RowList lines;
    RowListSink sink(lines);
    const RunResult result = WordAnalysis::run(list, text, sections, sink);
    return {result, RowLines::text<AnalysisFormat>(lines, list)};
}

// The lines listed under one heading, up to the empty line that closes the section.
QStringList section(const QStringList &lines, const QString &heading)
{
    // A heading counts only if an empty line follows it. The marker returned otherwise keeps a
    // missing section apart from an empty one: a row that expects no words still fails if the
    // heading is not there.
    const qsizetype at = lines.indexOf(heading);
    if (at < 0 || at + 1 >= lines.size() || !lines[at + 1].isEmpty())
        return {u"<no section>"_s};
    QStringList found;
    // Words start two lines below the heading. In an empty section that line is already the
    // closing empty one, so the loop ends at once and the list stays empty.
    for (qsizetype i = at + 2; i < lines.size() && !lines[i].isEmpty(); ++i)
        found.append(lines[i]);
    return found;
}

// A to Z lowered, nothing else: the sameness of two games results.
QString lowered(const QString &text)
{
    // Only the 26 unaccented capitals change, by adding 32 ('A' 65 becomes 'a' 97). An accented
    // letter is left alone, so "cassa" and "cassà" keep different keys.
    QString key = text;
    for (QChar &c : key) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return key;
}

/*
    The analysis written out literally: the candidates of each section in the
    order of its loops, each looked up by a walk over every word, then each
    word kept at its first place in its section and the text itself left out
    (the palindrome line excepted). Returns the lines and the count.
*/
Analysis literalAnalysis(const QStringList &words, const QString &text)
{
    // The walk does not depend on the order of the words, so it gives an independent answer to
    // compare with the lookup in the sorted list. Equality is still Collation's, not that of
    // QString.
    const auto found = [&](const QString &candidate) {
        return std::any_of(words.cbegin(), words.cend(),
                           [&](const QString &w) { return Collation::compare(w, candidate) == 0; });
    };
    const qsizetype n = text.size();
    // One candidate list for each transformation, in the same order as the headings below; the two
    // are matched by index.
    QList<QStringList> built(5);
    // Places form the outer loop and letters the inner one, which sets the order of results:
    // "rana" gives "rata" (place 2) before "rane" (place 3), although e comes before t.
    for (qsizetype p = 0; p < n; ++p) {
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            QString candidate = text;
            candidate[p] = QChar(c);
            // This comparison minds case, so "casa" built from "Casa" gets through here and is
            // dropped later by the lowered comparison.
            if (candidate != text)
                built[0].append(candidate);
        }
    }
    // There is one more place to insert than there are letters: p == n appends, as when "ran"
    // becomes "rane".
    for (qsizetype p = 0; p <= n; ++p) {
        for (char16_t c = u'a'; c <= u'z'; ++c)
            built[1].append(text.left(p) + QChar(c) + text.mid(p));
    }
    for (qsizetype p = 0; p < n; ++p)
        built[2].append(text.left(p) + text.mid(p + 1));
    // Starting j after i takes each pair once, so "rana" gives 6 candidates. Swapping places 0 and
    // 2 gives "nara".
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            QString candidate = text;
            candidate[i] = text[j];
            candidate[j] = text[i];
            built[3].append(candidate);
        }
    }
    // The letter is taken out first, so j is its place in the finished word. For "abc" the
    // candidates come as bac, bca, bac, acb, cab, acb; neighbours trade places twice, and the
    // repeats are dropped below.
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < n; ++j) {
            // Putting the letter back where it was would only rebuild the text.
            if (j == i)
                continue;
            QString rest = text;
            rest.remove(i, 1);
            built[4].append(rest.insert(j, text[i]));
        }
    }
    // Spaces are dropped on the way, so "i topi" becomes "ipoti". A space survives in an antipode
    // only where the first or last character is copied outside this function.
    const auto backwards = [](const QString &part) {
        QString reversed;
        for (qsizetype k = part.size() - 1; k >= 0; --k) {
            if (part[k] != u' ')
                reversed += part[k];
        }
        return reversed;
    };

    const QStringList headings{u"--- Cambi:"_s, u"--- Zeppe:"_s, u"--- Scarti:"_s, u"--- Scambi:"_s,
                               u"--- Spostamenti:"_s};
    Analysis a;
    // The length line comes from WordAnalysis itself, so comparing with this analysis does not
    // test its wording; the lengthLine rows do that.
    a.lines << u"--- Lunghezza parola:"_s << QString() << WordAnalysis::lengthLine(text)
            << QString();
    for (qsizetype s = 0; s < 5; ++s) {
        a.lines << headings[s] << QString();
        QStringList listed;
        for (const QString &candidate : std::as_const(built[s])) {
            // Candidates that differ from the text only in the case of A to Z count as the text
            // and are skipped before the slow walk.
            if (lowered(candidate) == lowered(text) || !found(candidate))
                continue;
            // The first spelling built wins. From "ALlA", removing place 1 gives "AlA" and
            // removing place 2 gives "ALA"; only "AlA" is listed.
            if (std::any_of(listed.cbegin(), listed.cend(),
                            [&](const QString &l) { return lowered(l) == lowered(candidate); }))
                continue;
            listed << candidate;
        }
        a.lines << listed << QString();
        // Only these five sections add to the count; the tagged lines appended further down leave
        // it unchanged.
        a.result.count += int(listed.size());
    }
    a.lines << u"--- Palindromi/antipodi:"_s << QString();
    // For "rana" the reversal is "anar". The antipode keeps the first letter and gives "rana", the
    // text again, while the inverse keeps the last letter and gives "nara".
    const QString reversal = backwards(text);
    const QString antipode = text.left(1) + backwards(text.mid(1));
    const QString inverse = backwards(text.left(n - 1)) + text.right(1);
    QStringList keys;
    // The reversal is not compared with the text, so a word that reads the same both ways, such as
    // "anna", gets its line if it is in the list.
    if (found(reversal))
        a.lines << reversal + u" (palindromo)"_s;
    keys << lowered(reversal);
    // The antipode goes before the inverse, and each key is stored after its turn, so a form equal
    // to an earlier one adds no second line.
    for (const auto &[candidate, tag] :
         {std::pair{antipode, u" (antipodo)"_s}, std::pair{inverse, u" (antipodo inverso)"_s}}) {
        if (lowered(candidate) != lowered(text) && !keys.contains(lowered(candidate)) &&
            found(candidate))
            a.lines << candidate + tag;
        keys << lowered(candidate);
    }
    a.lines << QString();
    return a;
}

} // namespace

// Expected results come in two ways: written out by hand for chosen cases, and built by
// literalAnalysis for a larger word list. Qt Test runs each private slot as a test and feeds it
// the rows of the slot with the same name plus _data.
class TestWordAnalysis : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots and skips them if it fails. The five-word list
    // checked here is repeated in several tests that do not check its order themselves.
    void initTestCase()
    {
        // The fixtures below stand in lookup order; a list out of order would hide faults.
        const WordList list = sortedListOf({u"anar"_s, u"nara"_s, u"ran"_s, u"rane"_s, u"rata"_s});
        QCOMPARE(Collation::firstOutOfOrder(list), -1);
    }

    void workedLayoutOfRana()
    {
        const WordList list = sortedListOf({u"anar"_s, u"nara"_s, u"ran"_s, u"rane"_s, u"rata"_s});
        const Analysis a = analyse(list, u"rana"_s);
        // "Zeppe" finds nothing and still shows its heading and two empty lines. Moving the r of
        // "rana" to the end gives "anar", which is also the reversal, so that word stands in two
        // sections.
        const QStringList expected = {
            u"--- Lunghezza parola:"_s,
            QString(),
            u"4 caratteri (4 lettere,0 spazi)"_s,
            QString(),
            u"--- Cambi:"_s,
            QString(),
            u"rata"_s,
            u"rane"_s,
            QString(),
            u"--- Zeppe:"_s,
            QString(),
            QString(),
            u"--- Scarti:"_s,
            QString(),
            u"ran"_s,
            QString(),
            u"--- Scambi:"_s,
            QString(),
            u"nara"_s,
            QString(),
            u"--- Spostamenti:"_s,
            QString(),
            u"anar"_s,
            QString(),
            u"--- Palindromi/antipodi:"_s,
            QString(),
            u"anar (palindromo)"_s,
            u"nara (antipodo inverso)"_s,
            QString(),
        };
        QCOMPARE(a.lines, expected);
        QCOMPARE(a.result.end, RunEnd::Completed);
        // Five lines under the transformation sections; the tagged lines do not count.
        QCOMPARE(a.result.count, 5);
    }

    void nothingFoundKeepsTheSectionsAndCountsZero()
    {
        const WordList list = sortedListOf({u"casa"_s});
        const Analysis a = analyse(list, u"xyz"_s);
        QCOMPARE(a.result.count, 0);
        // Four lines for the length section, then six sections of three lines each: heading, empty
        // line, closing empty line. That makes 22.
        QCOMPARE(a.lines.size(), 4 + 6 * 3);
        QCOMPARE(a.lines.at(4), u"--- Cambi:"_s);
        QCOMPARE(a.lines.last(), QString());

        const Analysis empty = analyse(WordList(), u"rana"_s);
        QCOMPARE(empty.result.count, 0);
        QCOMPARE(empty.lines, a.lines.mid(0, 2)
                                  << u"4 caratteri (4 lettere,0 spazi)"_s << a.lines.mid(3));
    }

    // Each row looks at a single section, so words that the same text yields under other headings
    // do not matter.
    void transformations_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("scarti of alla list ala once")
            << QStringList{u"ala"_s} << u"alla"_s << u"--- Scarti:"_s << QStringList{u"ala"_s};
        // Inserting l at place 1 or at place 2 of "ala" gives "alla" both times.
        QTest::newRow("zeppe of ala list alla once")
            << QStringList{u"alla"_s} << u"ala"_s << u"--- Zeppe:"_s << QStringList{u"alla"_s};
        QTest::newRow("zeppe at the end")
            << QStringList{u"rane"_s} << u"ran"_s << u"--- Zeppe:"_s << QStringList{u"rane"_s};
        QTest::newRow("cambi never list the text in another case")
            << QStringList{u"casa"_s} << u"Casa"_s << u"--- Cambi:"_s << QStringList{};
        // The new letter is lower case and the rest keeps its typed case: replacing the first A of
        // "CAsA" gives "CosA", which still matches "cosa".
        QTest::newRow("cambi keep the typed capitals")
            << QStringList{u"cosa"_s} << u"CAsA"_s << u"--- Cambi:"_s << QStringList{u"CosA"_s};
        QTest::newRow("cambi never list the text itself")
            << QStringList{u"casa"_s} << u"casa"_s << u"--- Cambi:"_s << QStringList{};
        // Only a to z are tried, so the nearest candidate is "perche", and the lookup must not
        // take that for "perché".
        QTest::newRow("cambi bring in no accented letter")
            << QStringList{u"perché"_s} << u"perchi"_s << u"--- Cambi:"_s << QStringList{};
        QTest::newRow("zeppe bring in no accented letter")
            << QStringList{u"perché"_s} << u"perch"_s << u"--- Zeppe:"_s << QStringList{};
        QTest::newRow("scambi of two equal letters give the text: no result")
            << QStringList{u"alla"_s} << u"alla"_s << u"--- Scambi:"_s << QStringList{};
        QTest::newRow("spostamenti of the first letter come first")
            << QStringList{u"bac"_s, u"bca"_s} << u"abc"_s << u"--- Spostamenti:"_s
            << QStringList{u"bac"_s, u"bca"_s};
        // Moving a gives bac and bca, moving b repeats bac and adds acb, and moving c adds cab.
        // Results follow this order, not that of the list.
        QTest::newRow("spostamenti reach every place, each word once")
            << QStringList{u"acb"_s, u"bac"_s, u"bca"_s, u"cab"_s} << u"abc"_s
            << u"--- Spostamenti:"_s << QStringList{u"bac"_s, u"bca"_s, u"acb"_s, u"cab"_s};
        QTest::newRow("moving onto an equal neighbour gives the text: no result")
            << QStringList{u"alla"_s} << u"alla"_s << u"--- Spostamenti:"_s << QStringList{};
        QTest::newRow("the same word in two spellings is listed once, as first built")
            << QStringList{u"ala"_s} << u"ALlA"_s << u"--- Scarti:"_s << QStringList{u"AlA"_s};
        QTest::newRow("an accented letter makes another word")
            << QStringList{u"cassa"_s, u"cassà"_s} << u"cass"_s << u"--- Zeppe:"_s
            << QStringList{u"cassa"_s};
        // "a casa" is in the list but is not one insertion away from "la cas", so only "la casa"
        // may appear.
        QTest::newRow("phrases keep their spaces")
            << QStringList{u"a casa"_s, u"la casa"_s} << u"la cas"_s << u"--- Zeppe:"_s
            << QStringList{u"la casa"_s};
        // A space is removed like any other character; taking out place 2 joins the two words.
        QTest::newRow("removing the space") << QStringList{u"lacasa"_s} << u"la casa"_s
                                            << u"--- Scarti:"_s << QStringList{u"lacasa"_s};
    }
    void transformations()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, text);
        QFETCH(QString, heading);
        QFETCH(QStringList, found);
        const WordList list = sortedListOf(words);
        QCOMPARE(Collation::firstOutOfOrder(list), -1);
        const Analysis a = analyse(list, text);
        // The comparison covers order and spelling as well as which words are found.
        QCOMPARE(section(a.lines, heading), found);
    }

    void eachWordOnceAndNeverTheTextItself_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("once");
        // Each word in the third column can be built twice from its text: "cassa" by inserting s
        // at place 2 or 3 of "casa", "orsa" by moving the r or the o of "rosa". It is spelled with
        // the capitals of the text, because the count below minds case.
        for (const auto &[text, heading, once] : {
                 std::tuple{u"casa"_s, u"--- Zeppe:"_s, u"cassa"_s},
                 std::tuple{u"Casa"_s, u"--- Zeppe:"_s, u"Cassa"_s},
                 std::tuple{u"rosa"_s, u"--- Spostamenti:"_s, u"orsa"_s},
                 std::tuple{u"anna"_s, u"--- Spostamenti:"_s, u"nana"_s},
                 std::tuple{u"gatto"_s, u"--- Scarti:"_s, u"gato"_s},
                 std::tuple{u"GATTO"_s, u"--- Scarti:"_s, u"GATO"_s},
                 std::tuple{u"alla"_s, u"--- Scarti:"_s, u"ala"_s},
                 std::tuple{u"ala"_s, u"--- Zeppe:"_s, u"alla"_s},
             }) {
            QTest::newRow(qPrintable(text)) << text << heading << once;
        }
    }
    void eachWordOnceAndNeverTheTextItself()
    {
        QFETCH(QString, text);
        QFETCH(QString, heading);
        QFETCH(QString, once);
        QStringList words{u"ala"_s,   u"alla"_s,  u"anna"_s, u"atto"_s,  u"cara"_s,  u"casa"_s,
                          u"cassa"_s, u"causa"_s, u"cava"_s, u"cosa"_s,  u"gatta"_s, u"gatti"_s,
                          u"gato"_s,  u"gatto"_s, u"lana"_s, u"nana"_s,  u"nanna"_s, u"orsa"_s,
                          u"patto"_s, u"rasa"_s,  u"raso"_s, u"rosa"_s,  u"rose"_s,  u"saca"_s,
                          u"sora"_s,  u"la"_s,    u"al"_s,   u"gotta"_s, u"tatto"_s, u"alle"_s};
        // The words above are not written in lookup order. The literal walk would not mind, but
        // the list needs Collation's own order, which a plain QString sort need not give.
        std::sort(words.begin(), words.end(),
                  [](const QString &a, const QString &b) { return Collation::compare(a, b) < 0; });
        const WordList list = sortedListOf(words);
        QCOMPARE(Collation::firstOutOfOrder(list), -1);

        const Analysis a = analyse(list, text);
        const Analysis literal = literalAnalysis(words, text);
        QCOMPARE(a.lines, literal.lines);
        QCOMPARE(a.result.count, literal.result.count);
        // Guards against both analyses agreeing merely because both left the word out.
        QCOMPARE(section(a.lines, heading).count(once), 1);
        // No section holds a word twice or the text itself (its palindrome line aside).
        for (const QString &h :
             {u"--- Cambi:"_s, u"--- Zeppe:"_s, u"--- Scarti:"_s, u"--- Scambi:"_s,
              u"--- Spostamenti:"_s, u"--- Palindromi/antipodi:"_s}) {
            // The keys start afresh for each heading, since a word may stand in two sections:
            // "rosa" gives "orsa" both by a swap and by a move.
            QStringList keys;
            for (const QString &line : section(a.lines, h)) {
                const bool palindrome = line.endsWith(u" (palindromo)"_s);
                // Cuts the tag off a palindrome or antipode line, so "anna (palindromo)" yields
                // "anna". A line without a tag comes back whole.
                const QString key = lowered(line.section(u" ("_s, 0, 0));
                QVERIFY2(!keys.contains(key), qPrintable(h + u' ' + line));
                QVERIFY2(palindrome || key != lowered(text), qPrintable(h + u' ' + line));
                keys << key;
            }
        }
    }

    void readingBackwards_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("the reversal drops every space")
            << QStringList{u"ipoti"_s} << u"i topi"_s << QStringList{u"ipoti (palindromo)"_s};
        // The reversal of " ba" is "ab", the antipode copies the leading space and gives " ab",
        // and the inverse loses it and gives "ba". The space makes "ba" differ from the text, so
        // all three are listed.
        QTest::newRow("antipode keeps a first space")
            << QStringList{u" ab"_s, u"ab"_s, u"ba"_s} << u" ba"_s
            << QStringList{u"ab (palindromo)"_s, u" ab (antipodo)"_s, u"ba (antipodo inverso)"_s};
        // The kept space and the one that begins the tag stand side by side, hence the two spaces
        // in the expected line. The antipode would be "ba", which the list does not hold.
        QTest::newRow("reverse antipode keeps a last space")
            << QStringList{u"ab"_s, u"ab "_s} << u"ba "_s
            << QStringList{u"ab (palindromo)"_s, u"ab  (antipodo inverso)"_s};
        QTest::newRow("all three, case ignored by the lookup")
            << QStringList{u"adcb"_s, u"cbad"_s, u"dcba"_s} << u"Abcd"_s
            << QStringList{u"dcbA (palindromo)"_s, u"Adcb (antipodo)"_s,
                           u"cbAd (antipodo inverso)"_s};
        // M followed by "ada" reversed is "Mada" again, so no antipode line appears even though
        // "mada" is in the list.
        QTest::newRow("an antipode that is the text is no result")
            << QStringList{u"adam"_s, u"dama"_s, u"mada"_s} << u"Mada"_s
            << QStringList{u"adaM (palindromo)"_s, u"daMa (antipodo inverso)"_s};
        QTest::newRow("two letters: both antipodes are the text")
            << QStringList{u"ab"_s, u"ba"_s} << u"ab"_s << QStringList{u"ba (palindromo)"_s};
        QTest::newRow("a palindrome keeps its palindrome line")
            << QStringList{u"anna"_s} << u"Anna"_s << QStringList{u"annA (palindromo)"_s};
    }
    void readingBackwards()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        const WordList list = sortedListOf(words);
        QCOMPARE(Collation::firstOutOfOrder(list), -1);
        const Analysis a = analyse(list, text);
        QCOMPARE(section(a.lines, u"--- Palindromi/antipodi:"_s), found);
    }

    // In these rows only unaccented lower-case letters count as "lettere", and the rest falls
    // under "spazi": in "L'Aia" that is L, the apostrophe and A. The singular "spazio" is used for
    // exactly one.
    void lengthLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("word") << u"casa"_s << u"4 caratteri (4 lettere,0 spazi)"_s;
        QTest::newRow("one space") << u"la casa"_s << u"7 caratteri (6 lettere,1 spazio)"_s;
        QTest::newRow("accented letter") << u"perché"_s << u"6 caratteri (5 lettere,1 spazio)"_s;
        QTest::newRow("capitals and apostrophe")
            << u"L'Aia"_s << u"5 caratteri (2 lettere,3 spazi)"_s;
    }
    void lengthLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QCOMPARE(WordAnalysis::lengthLine(text), line);
        // The same line must also reach the output of a full run, as the third line, even with no
        // words to search.
        QCOMPARE(analyse(WordList(), text).lines.at(2), line);
    }

    void untickedSectionsLeaveNoTrace()
    {
        const WordList list = sortedListOf({u"anar"_s, u"nara"_s, u"ran"_s, u"rane"_s, u"rata"_s});
        // A default Sections has every section on, so the test switches off just two. Their
        // headings and empty lines must go too, and the count falls from 5 to 3 as "rata" and
        // "rane" are no longer listed.
        Sections sections;
        sections.cambi = false;
        sections.palindromi = false;
        const Analysis a = analyse(list, u"rana"_s, sections);
        QCOMPARE(a.lines,
                 (QStringList{u"--- Lunghezza parola:"_s, QString(),
                              u"4 caratteri (4 lettere,0 spazi)"_s, QString(), u"--- Zeppe:"_s,
                              QString(), QString(), u"--- Scarti:"_s, QString(), u"ran"_s,
                              QString(), u"--- Scambi:"_s, QString(), u"nara"_s, QString(),
                              u"--- Spostamenti:"_s, QString(), u"anar"_s, QString()}));
        QCOMPARE(a.result.count, 3);

        // With all six flags off, the four lines of the length section remain: no flag here
        // governs it.
        const Analysis none =
            analyse(list, u"rana"_s, Sections{false, false, false, false, false, false});
        QCOMPARE(none.lines.size(), 4);
        QCOMPARE(none.result.count, 0);
    }

    // Two characters are the least a text may have; the rows on either side of that limit are
    // checked.
    void shortTextsAreRefused()
    {
        QVERIFY(!WordAnalysis::acceptsText(u""));
        QVERIFY(!WordAnalysis::acceptsText(u"a"));
        QVERIFY(WordAnalysis::acceptsText(u"ab"));
    }

    void aFullListEndsTheRun()
    {
        const WordList list = sortedListOf({u"anar"_s, u"nara"_s, u"ran"_s, u"rane"_s, u"rata"_s});
        RowList lines;
        // Four length lines, the heading with its empty line, and "rata" make 7 rows. "rane" would
        // be the eighth, so the run must stop there, report the overflow and count only the word
        // that was stored.
        RowListSink sink(lines, 7); // room for the length section, Cambi's heading and rata
        const RunResult result = WordAnalysis::run(list, u"rana"_s, {}, sink);
        QCOMPARE(result.end, RunEnd::Overflowed);
        QCOMPARE(result.count, 1);
        QCOMPARE(lines.count(), 7);
        QCOMPARE(RowLines::text<AnalysisFormat>(lines, list).at(6), u"rata");
    }

    void neverPumps()
    {
        const WordList list = sortedListOf({u"anar"_s, u"nara"_s});
        RowList lines;
        RowListSink sink(lines);
        // A pump is installed, so the zero below shows that the run completes without calling on
        // it.
        sink.setPump([] { return true; });
        const RunResult result = WordAnalysis::run(list, u"rana"_s, {}, sink);
        QCOMPARE(result.end, RunEnd::Completed);
        QCOMPARE(sink.pumpCount(), 0);
    }
};

// Supplies a main() that creates no application object. The include after it brings in the moc
// output, needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestWordAnalysis)
#include "tst_wordanalysis.moc"
