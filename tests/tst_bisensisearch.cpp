// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/WordList.h"
#include "RowLines.h"
#include "search/BisensiFormat.h"
#include "search/BisensiSearch.h"
#include "search/RowListSink.h"
#include "search/RunTexts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using BisensiSearch::FilterState;
using BisensiSearch::TypeFilter;

namespace {

// The bisensi lines the searches below run on, in file order.
WordList sample()
{
    // The order matters, since every expected list in search_data() and in
    // showAllIgnoresEveryFilter() follows it. Most entries are plain, but the last ones are edge
    // cases: no comma, a comma with no letters after it, and a comma with no word before it.
    // Adding or changing an entry means going through those expectations again.
    return WordList::fromStrings({u"ancora,s*b"_s, u"corte,sg"_s, u"lecco,sl"_s, u"pesca,sv*"_s,
                                  u"Porta,Sv"_s, u"riso,vs"_s, u"a,b"_s, u"senzavirgola"_s,
                                  u"lungo,"_s, u",sv"_s});
}

// Runs one query over sample() and gives back the lines as text, so that a test row can state its
// result as a plain string list. A run that doesn't complete, or whose count differs from the rows
// in the list, yields a marker text that matches no expectation, and the comparison fails.
QStringList searched(const BisensiSearch::Query &query)
{
    RowList lines;
    RowListSink sink(lines);
    const WordList list = sample();
    const RunResult result = BisensiSearch::run(list, query, sink);
    // This has to come before closeList(), which can add lines that aren't results: the "min above
    // max" row expects an empty line and a message for a count of 0.
    if (result.end != RunEnd::Completed || result.count != lines.count())
        return {u"unexpected end"_s};
    RunTexts::closeList(RunTexts::wordsFound(), result.count, lines);
    return RowLines::text<BisensiFormat>(lines, list);
}

// A filter from rows written as letters: "s+v-" puts s on "Sì" and v on "No".
TypeFilter filterOf(QStringView rows)
{
    // The empty braces value-initialise every row. Rows that the string doesn't name keep that
    // state, which the "all indifferent" cases rely on to let any letters pass.
    TypeFilter filter{};
    // Reads two characters at a time. The bound i + 1 < size keeps rows[i + 1] valid, so an empty
    // string sets nothing and an unpaired last letter is ignored.
    for (qsizetype i = 0; i + 1 < rows.size(); i += 2) {
        // The row indexes the filter directly, so the strings must use only letters that have a
        // row: s, v, g, b, x, * and l in the tests here.
        const int row = BisensiSearch::rowOf(rows[i]);
        // Any sign other than '+' counts as "No". If a letter is given twice, the later pair wins.
        filter[std::size_t(row)] = rows[i + 1] == u'+' ? FilterState::Si : FilterState::No;
    }
    return filter;
}

} // namespace

// Qt Test calls each private slot as a test, and runs it once for each row of the slot with the
// same name plus "_data". The two names must therefore stay in step, and the column names and
// types must match the QFETCH calls.
class TestBisensiSearch : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("types");
        QTest::newRow("word and letters") << u"porta,sv"_s << u"porta"_s << u"sv"_s;
        QTest::newRow("later commas are letters") << u"a,b,c"_s << u"a"_s << u"b,c"_s;
        QTest::newRow("no letters") << u"lungo,"_s << u"lungo"_s << QString();
        QTest::newRow("no word") << u",sv"_s << QString() << u"sv"_s;
        // This is why the sample line "senzavirgola" shows up as " (enzavirgola)" in the searches:
        // its word is empty and its letters are "enzavirgola".
        QTest::newRow("no comma: the letters start at the second character")
            << u"senza"_s << QString() << u"enza"_s;
        QTest::newRow("empty line") << QString() << QString() << QString();
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QString, types);
        const BisensiSearch::Entry entry = BisensiSearch::split(line);
        // QString compares null and empty as equal, so the QString() expectations hold for either
        // kind of empty result.
        QCOMPARE(entry.word.toString(), word);
        QCOMPARE(entry.types.toString(), types);
    }

    void typeFilter_data()
    {
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("passes");
        QTest::newRow("all indifferent, no letters") << QString() << QString() << true;
        QTest::newRow("all indifferent") << u"sv*"_s << QString() << true;
        QTest::newRow("yes present") << u"sv"_s << u"v+"_s << true;
        QTest::newRow("yes absent") << u"sg"_s << u"v+"_s << false;
        QTest::newRow("no present") << u"sv*"_s << u"*-"_s << false;
        QTest::newRow("no absent") << u"sv"_s << u"*-"_s << true;
        QTest::newRow("anywhere in the letters") << u"gbxs"_s << u"s+"_s << true;
        QTest::newRow("upper case is another letter") << u"Sv"_s << u"s+"_s << false;
        QTest::newRow("località") << u"sl"_s << u"l+"_s << true;
        QTest::newRow("every row must hold") << u"sgl"_s << u"s+g+l-"_s << false;
        QTest::newRow("seven rows") << u"svgbx*"_s << u"s+v+g+b+x+*+l-"_s << true;
        // Same filter as the row above. Only the added l differs, and it breaks "l-" after the six
        // other rows have held.
        QTest::newRow("last row decides") << u"svgbx*l"_s << u"s+v+g+b+x+*+l-"_s << false;
    }
    void typeFilter()
    {
        QFETCH(QString, types);
        QFETCH(QString, rows);
        QFETCH(bool, passes);
        QCOMPARE(BisensiSearch::PassesTypeFilter(types, filterOf(rows)), passes);
    }

    void search_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("lines");
        // The range 0 to 26 takes in every sample word, the longest being "ancora" with 6 letters,
        // so the pattern alone decides.
        QTest::newRow("pattern only")
            << u"*o*"_s << 0 << 26 << QString()
            << QStringList{u"ancora (s*b)"_s, u"corte (sg)"_s, u"lecco (sl)"_s,
                           u"Porta (Sv)"_s,   u"riso (vs)"_s,  u"lungo ()"_s};
        // "P*" is matched as "p*" while the stored word keeps its case, so "pesca" is found and
        // "Porta" is not.
        QTest::newRow("pattern lowered, word as stored")
            << u"P*"_s << 0 << 26 << QString() << QStringList{u"pesca (sv*)"_s};
        // "riso" has 4 letters and the other five have 5. "ancora" with 6, "a" with 1 and the two
        // empty words fall outside.
        QTest::newRow("range ends included")
            << u"*"_s << 4 << 5 << QString()
            << QStringList{u"corte (sg)"_s, u"lecco (sl)"_s, u"pesca (sv*)"_s,
                           u"Porta (Sv)"_s, u"riso (vs)"_s,  u"lungo ()"_s};
        QTest::newRow("min above max") << u"*"_s << 5 << 4 << QString()
                                       << QStringList{QString(), u" Nessuna parola trovata."_s};
        // The length is that of the word before the comma, not of the whole line, so
        // "senzavirgola" counts as 0.
        QTest::newRow("empty word in range 0")
            << u"*"_s << 0 << 0 << QString() << QStringList{u" (enzavirgola)"_s, u" (sv)"_s};
        QTest::newRow("accent yes")
            << u"*"_s << 0 << 26 << u"*+"_s << QStringList{u"ancora (s*b)"_s, u"pesca (sv*)"_s};
        // "pesca" has a v but also a *, so it drops out. "enzavirgola" stays because its v counts
        // like any other type letter.
        QTest::newRow("accent no, verbs yes")
            << u"*"_s << 0 << 26 << u"*-v+"_s
            << QStringList{u"Porta (Sv)"_s, u"riso (vs)"_s, u" (enzavirgola)"_s, u" (sv)"_s};
        QTest::newRow("località") << u"*"_s << 0 << 26 << u"l+"_s
                                  << QStringList{u"lecco (sl)"_s, u" (enzavirgola)"_s};
    }
    void search()
    {
        QFETCH(QString, pattern);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, rows);
        QFETCH(QStringList, lines);
        BisensiSearch::Query query{pattern, min, max, filterOf(rows)};
        QCOMPARE(searched(query), lines);
    }

    // runAll() takes no query, so every sample line must come out in list order, including those
    // with an empty word or no letters.
    void showAllIgnoresEveryFilter()
    {
        RowList lines;
        RowListSink sink(lines);
        const WordList list = sample();
        const RunResult result = BisensiSearch::runAll(list, sink);
        QCOMPARE(result.count, sample().count());
        QCOMPARE(RowLines::text<BisensiFormat>(lines, list),
                 (QStringList{u"ancora (s*b)"_s, u"corte (sg)"_s, u"lecco (sl)"_s, u"pesca (sv*)"_s,
                              u"Porta (Sv)"_s, u"riso (vs)"_s, u"a (b)"_s, u" (enzavirgola)"_s,
                              u"lungo ()"_s, u" (sv)"_s}));
    }

    // The input is a line as displayed, "word (letters)", not the stored "word,letters" form that
    // split() takes.
    void describe_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("description");
        QTest::newRow("in the order of the letters")
            << u"porta (sv)"_s << QStringList{u"Sostantivo"_s, u"Verbo"_s};
        QTest::newRow("other order") << u"riso (vs)"_s << QStringList{u"Verbo"_s, u"Sostantivo"_s};
        QTest::newRow("every letter") << u"x (svgbx*l)"_s
                                      << QStringList{u"Sostantivo"_s,
                                                     u"Verbo"_s,
                                                     u"Aggettivo"_s,
                                                     u"Avverbio / preposizione / etc."_s,
                                                     u"Verbo bisenso in tutte le flessioni"_s,
                                                     u"Possibile spostamento di accento"_s,
                                                     u"Località"_s};
        QTest::newRow("a repeated letter twice")
            << u"sale (svs)"_s << QStringList{u"Sostantivo"_s, u"Verbo"_s, u"Sostantivo"_s};
        // The capital S, the comma and the question mark match no type and are skipped without
        // ending the scan, so v is still found.
        QTest::newRow("other characters add nothing") << u"a (S,v?)"_s << QStringList{u"Verbo"_s};
        QTest::newRow("no opening parenthesis: from the start")
            << u"gv)"_s << QStringList{u"Aggettivo"_s, u"Verbo"_s};
        // The closing parenthesis at index 1 stands before the opening one at index 2, so there
        // are no letters between them.
        QTest::newRow("closing before opening") << u"s)(v"_s << QStringList{};
        QTest::newRow("no closing parenthesis") << u"porta (sv"_s << QStringList{};
        QTest::newRow("first pair only") << u"a (g) (v)"_s << QStringList{u"Aggettivo"_s};
        // The message contains type letters such as s, v and l, but without a closing parenthesis
        // none of them is read.
        QTest::newRow("no-result line") << u" Nessuna parola trovata."_s << QStringList{};
        QTest::newRow("symbol help line") << u" *      gruppo di lettere"_s << QStringList{};
    }
    void describe()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, description);
        QCOMPARE(BisensiSearch::describe(line), description);
    }

    // The word whose meanings are shown: what stands before the first " (".
    void describedWord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::newRow("result line") << u"porta (sv)"_s << u"porta"_s;
        QTest::newRow("accented") << u"citt\u00E0 (sl)"_s << u"citt\u00E0"_s;
        QTest::newRow("first pair only") << u"a (g) (v)"_s << u"a"_s;
        // The " (" is at index 0, so nothing stands before it and the word is empty.
        QTest::newRow("line without a comma") << u" (enzavirgola)"_s << QString();
        // The separator is the space and the parenthesis together. Without the space the whole
        // line is returned.
        QTest::newRow("no space before the parenthesis") << u"riso(vs)"_s << u"riso(vs)"_s;
        QTest::newRow("a bare word") << u"riso"_s << u"riso"_s;
        // With no " (" to cut at, the line comes back whole, leading space included.
        QTest::newRow("no-result line")
            << u" Nessuna parola trovata."_s << u" Nessuna parola trovata."_s;
    }
    void describedWord()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QCOMPARE(BisensiSearch::describedWord(line).toString(), word);
    }
};

// Supplies a main() that creates no application object, so tests added here can't depend on an
// event loop. The .moc include after it is needed because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_APPLESS_MAIN(TestBisensiSearch)
#include "tst_bisensisearch.moc"
