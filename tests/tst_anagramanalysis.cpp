// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "phrase/AnagramAnalysis.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using AnagramAnalysis::Row;

namespace {

// Fills just the candidate cell unless more is passed, so the same helper makes fresh rows and
// rows that already carry results. The cells left out are null strings, which QCOMPARE takes as
// equal to empty ones.
Row rowOf(const QString &candidate, const QString &verdict = {}, const QString &moved = {},
          const QString &percent = {})
{
    return Row{candidate, verdict, moved, percent};
}

// Copies the four cells, in column order, into a QStringList, so that a failed QCOMPARE names the
// index of the first cell that differs.
QStringList cellsOf(const Row &row)
{
    return {row[0], row[1], row[2], row[3]};
}

// Puts the given strings in column at, one row each. The r0, r1... label in cell 0 tells apart
// rows whose tested cells are equal; when at is 0 the test string replaces the label, and equal
// strings then give equal rows.
QList<Row> rowsOf(const QStringList &column, int at)
{
    QList<Row> rows;
    for (qsizetype i = 0; i < column.size(); ++i) {
        Row row{u"r%1"_s.arg(i), {}, {}, {}};
        row[std::size_t(at)] = column[i];
        rows.append(row);
    }
    return rows;
}

// Reads back one column in row order, the inverse of rowsOf, so a sorted list can be compared with
// a plain list of strings.
QStringList columnOf(const QList<Row> &rows, int at)
{
    QStringList column;
    for (const Row &row : rows)
        column.append(row[std::size_t(at)]);
    return column;
}

} // namespace

// Tests the analysis of candidate phrases against a base phrase, and the sorting of the resulting
// rows. QTest runs a slot once for each row of the table that its _data slot fills, and QFETCH
// finds the columns by name and type, so both must match the addColumn calls.
class TestAnagramAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void percent_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        // 37.5 must give 38. The next row matters as well: 62.5 must give 63, where rounding
        // halves to the even number would give 62.
        QTest::newRow("3/8, a half rounded up") << 3 << 8 << 38;
        QTest::newRow("5/8, a half rounded up") << 5 << 8 << 63;
        QTest::newRow("7/8") << 7 << 8 << 88;
        QTest::newRow("1/8") << 1 << 8 << 13;
        QTest::newRow("2/3") << 2 << 3 << 67;
        QTest::newRow("1/3") << 1 << 3 << 33;
        QTest::newRow("none") << 0 << 5 << 0;
        QTest::newRow("all") << 12 << 12 << 100;
        // 0.5 goes up to 1, so a single moved letter in 200 does not read as 0.
        QTest::newRow("1/200, a half") << 1 << 200 << 1;
    }
    void percent()
    {
        QFETCH(int, moved);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(AnagramAnalysis::movedPercent(moved, total), percent);
    }

    // The cells are the candidate, the verdict, moved/total and the percentage. Blanks are dropped
    // before letters are compared place by place: ABCDEFGH against BCADEFGH differs in the first
    // three places, which gives 3/8 and 38 %.
    void analyse_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("3 of 8 moved") << u"ABCD EFGH"_s << u"BCADEFGH"_s
                                      << QStringList{u"BCADEFGH"_s, u"Sì"_s, u"3/8"_s, u"38 %"_s};
        // A, B, C and the last two letters change place while DEF stays, so 5 of 8 moved; the
        // blanks in the candidate shift nothing.
        QTest::newRow("5 of 8 moved") << u"ABCDEFGH"_s << u"BCA DEF HG"_s
                                      << QStringList{u"BCA DEF HG"_s, u"Sì"_s, u"5/8"_s, u"63 %"_s};
        QTest::newRow("2 of 3 moved")
            << u"ABC"_s << u"BAC"_s << QStringList{u"BAC"_s, u"Sì"_s, u"2/3"_s, u"67 %"_s};
        QTest::newRow("every letter moved")
            << u"ABC"_s << u"CAB"_s << QStringList{u"CAB"_s, u"Sì"_s, u"3/3"_s, u"100 %"_s};
        // É counts as E, and the hyphen, apostrophe, blank and exclamation mark are skipped. Both
        // sides then read PERCHENO: still an anagram, with 0 of 8 moved.
        QTest::newRow("only blanks, punctuation and folded accents differ")
            << u"PERCHÉ NO"_s << u"per-che' no!"_s.toUpper()
            << QStringList{u"PER-CHE' NO!"_s, u"Sì"_s, u"0/8"_s, u"0 %"_s};
        // A candidate that is no anagram has its difference in the verdict and leaves the last two
        // cells empty.
        QTest::newRow("missing only")
            << u"ROMA"_s << u"RMA"_s << QStringList{u"RMA"_s, u"No (manca: O)"_s, {}, {}};
        QTest::newRow("excess only")
            << u"ROMA"_s << u"ROMAS"_s << QStringList{u"ROMAS"_s, u"No (in eccesso: S)"_s, {}, {}};
        // ZAMORX uses up R, O, M and the first A of ROMANA, leaving N and the second A, hence NA.
        // Pairing the second A instead would give AN.
        QTest::newRow("both, in position order")
            << u"ROMANA"_s << u"ZAMORX"_s
            << QStringList{u"ZAMORX"_s, u"No (manca: NA - in eccesso: ZX)"_s, {}, {}};
        QTest::newRow("empty base")
            << QString() << u"AB C"_s << QStringList{u"AB C"_s, u"No (in eccesso: ABC)"_s, {}, {}};
        // Without a letter there is no verdict at all, rather than a No that lists all of ROMA as
        // missing.
        QTest::newRow("no letters")
            << u"ROMA"_s << u"12, 3!"_s << QStringList{u"12, 3!"_s, {}, {}, {}};
        // The accent is folded but the case is not, so à becomes a, which does not match A: one
        // letter is missing and another is in excess.
        QTest::newRow("a pasted lower-case vowel stays lower-case")
            << u"AB"_s << u"àB"_s
            << QStringList{u"àB"_s, u"No (manca: A - in eccesso: a)"_s, {}, {}};
    }
    void analyse()
    {
        QFETCH(QString, base);
        QFETCH(QString, candidate);
        QFETCH(QStringList, cells);
        QCOMPARE(cellsOf(AnagramAnalysis::analyseRow(base, rowOf(candidate))), cells);
        // What an earlier analysis left in the row never survives.
        const Row stale = rowOf(candidate, u"Sì"_s, u"1/4"_s, u"25 %"_s);
        QCOMPARE(cellsOf(AnagramAnalysis::analyseRow(base, stale)), cells);
    }

    void analysesEveryRow()
    {
        const QList<Row> rows = AnagramAnalysis::analyse(
            u"ROMA"_s, {rowOf(u"AMOR"_s), rowOf(QString(), u"x"_s), rowOf(u"ROMA"_s)});
        // The second row has no candidate but comes with an old verdict, which must be cleared
        // while the row itself stays in place. The third equals the base and still counts as an
        // anagram, with 0/4 moved.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(cellsOf(rows[0]), (QStringList{u"AMOR"_s, u"Sì"_s, u"4/4"_s, u"100 %"_s}));
        QCOMPARE(cellsOf(rows[1]), (QStringList{QString(), {}, {}, {}}));
        QCOMPARE(cellsOf(rows[2]), (QStringList{u"ROMA"_s, u"Sì"_s, u"0/4"_s, u"0 %"_s}));
    }

    void longCandidatesHaveNoBound()
    {
        const QString base = QString(300, u'A') + QString(300, u'B');
        const QString candidate = QString(300, u'B') + QString(300, u'A');
        QCOMPARE(cellsOf(AnagramAnalysis::analyseRow(base, rowOf(candidate))),
                 (QStringList{candidate, u"Sì"_s, u"600/600"_s, u"100 %"_s}));
        // One letter more than the base turns the verdict to No, and just that letter is reported,
        // however long the two texts are.
        QCOMPARE(AnagramAnalysis::analyseRow(base, rowOf(candidate + u'C'))[1],
                 u"No (in eccesso: C)"_s);
    }

    void labels()
    {
        QCOMPARE(
            AnagramAnalysis::headings(),
            (QStringList{u"Frase da analizzare"_s, u"Anagramma?"_s, u"Spost."_s, u"%Spost."_s}));
        // The eight letters are L, À, N, C, O, R, A and È; the apostrophe, the blanks and the
        // digit do not count.
        QCOMPARE(AnagramAnalysis::lengthLabel(u"L'ÀNCORA È 2"), u"Lunghezza: 8"_s);
        QCOMPARE(AnagramAnalysis::lengthLabel(u""), u"Lunghezza: 0"_s);
    }

    void sort_data()
    {
        QTest::addColumn<QStringList>("column");
        QTest::addColumn<bool>("directOrder");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("ascending: every filled cell sorted, the empty ones after them")
            << QStringList{u"C"_s, QString(), u"D"_s, u"B"_s, u"A"_s, QString(), u"E"_s} << true
            << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, QString(), QString()};
        QTest::newRow("ascending: empty cells on top go down")
            << QStringList{QString(), QString(), u"B"_s, u"A"_s} << true
            << QStringList{u"A"_s, u"B"_s, QString(), QString()};
        QTest::newRow("descending: filled cells rise above the empty ones")
            << QStringList{u"C"_s, QString(), u"D"_s, u"B"_s, u"A"_s, QString(), u"E"_s} << false
            << QStringList{u"E"_s, u"D"_s, u"C"_s, u"B"_s, u"A"_s, QString(), QString()};
        // Cells compare as text, character by character: 1 comes before 2, so 10/12 stands above
        // 2/8.
        QTest::newRow("numbers as text") << QStringList{u"2/8"_s, u"10/12"_s, u"3/8"_s} << true
                                         << QStringList{u"10/12"_s, u"2/8"_s, u"3/8"_s};
        // A and a compare equal, and A stays first because it stood at index 1 and a at index 3.
        QTest::newRow("case ignored, equal cells keep their order")
            << QStringList{u"b"_s, u"A"_s, u"c"_s, u"a"_s} << true
            << QStringList{u"A"_s, u"a"_s, u"b"_s, u"c"_s};
        // The accent decides when the letters are otherwise equal: Si goes above Sì although it
        // came after it.
        QTest::newRow("Italian order") << QStringList{u"No (manca: O)"_s, u"Sì"_s, u"Si"_s} << true
                                       << QStringList{u"No (manca: O)"_s, u"Si"_s, u"Sì"_s};
    }
    void sort()
    {
        QFETCH(QStringList, column);
        QFETCH(bool, directOrder);
        QFETCH(QStringList, sorted);
        // The same expected order must hold whichever column has the data. The returned
        // directOrder is the opposite of the one passed in.
        for (int at = 0; at < AnagramAnalysis::kColumns; ++at) {
            const QList<Row> rows = rowsOf(column, at);
            const AnagramAnalysis::Sorted result = AnagramAnalysis::sortRows(rows, at, directOrder);
            QCOMPARE(columnOf(result.rows, at), sorted);
            QCOMPARE(result.directOrder, !directOrder);
            // Whole rows move, and each says where it came from.
            QCOMPARE(result.from.size(), rows.size());
            for (qsizetype i = 0; i < result.rows.size(); ++i)
                QCOMPARE(result.rows.at(i), rows.at(result.from.at(i)));
            // The rows whose cell is empty keep the order they stood in.
            qsizetype lastEmpty = -1;
            // Origins of empty cells must rise strictly, in descending order too, so a descending
            // sort cannot be a plain reversal of the ascending one. Starting at -1 lets origin 0
            // pass.
            for (qsizetype i = 0; i < result.rows.size(); ++i) {
                if (result.rows.at(i)[std::size_t(at)].isEmpty()) {
                    QVERIFY(result.from.at(i) > lastEmpty);
                    lastEmpty = result.from.at(i);
                }
            }
            // Once sorted, the origins must be exactly 0 to n-1. This shows that no row was lost
            // or used twice, which equal cells could otherwise hide.
            QList<qsizetype> origins = result.from;
            std::sort(origins.begin(), origins.end());
            for (qsizetype i = 0; i < origins.size(); ++i)
                QCOMPARE(origins.at(i), i);
        }
    }

    void sortWithoutAColumnDoesNothing()
    {
        // The B, A column would change order if it were sorted. The values -1 and 4 lie just
        // outside the four cells, so the rows, the flag and the origins must come back as they
        // were.
        const QList<Row> rows = rowsOf({u"B"_s, u"A"_s}, 1);
        for (int column : {-1, 4}) {
            const AnagramAnalysis::Sorted result = AnagramAnalysis::sortRows(rows, column, true);
            QCOMPARE(result.rows, rows);
            QCOMPARE(result.directOrder, true);
            QCOMPARE(result.from, (QList<qsizetype>{0, 1}));
        }
    }
};

// Makes a main() without an application object. The moc file is included because the Q_OBJECT
// class is declared in this source file.
QTEST_APPLESS_MAIN(TestAnagramAnalysis)
#include "tst_anagramanalysis.moc"
