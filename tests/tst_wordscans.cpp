// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/Collation.h"
#include "lexicon/WordList.h"
#include "RowLines.h"
#include "search/ReversibleFormat.h"
#include "search/RowListSink.h"
#include "search/WordLengthFormat.h"
#include "search/WordScans.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Scan = RunResult (*)(const WordList &, ResultSink &);

// The lines of rows of a scan over list, each scan's rows as its formatter writes them.
QStringList linesOf(Scan scan, const RowList &rows, const WordList &list)
{
    return scan == &WordScans::palindromes ? RowLines::text<WordLengthFormat>(rows, list)
                                           : RowLines::text<ReversibleFormat>(rows, list);
}

QStringList scanned(Scan scan, const WordList &list, int *count = nullptr)
{
    RowList lines;
    RowListSink sink(lines);
    const RunResult result = scan(list, sink);
    if (result.end != RunEnd::Completed)
        return {u"unexpected end"_s};
    if (count)
        *count = result.count;
    return linesOf(scan, lines, list);
}

// A list in lookup order with the cases that matter to both scans.
WordList sample()
{
    return WordList::fromStrings({u"a"_s, u"Ada"_s, u"amor"_s, u"anna"_s, u"Aosta"_s, u"e"_s,
                                  u"erba"_s, u"i topi"_s, u"ipot i"_s, u"oro"_s, u"osso"_s,
                                  u"roma"_s, u"x x"_s});
}

} // namespace

class TestWordScans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(Collation::firstOutOfOrder(sample()), -1); }

    void palindromes()
    {
        int count = -1;
        // "Ada" differs in case, one-letter words are passed over, a space is a character.
        QCOMPARE(scanned(&WordScans::palindromes, sample(), &count),
                 (QStringList{u"Palindromi:"_s, QString(), u"anna (4)"_s, u"oro (3)"_s,
                              u"osso (4)"_s, u"x x (3)"_s}));
        QCOMPARE(count, 4);
    }

    void reversibles()
    {
        int count = -1;
        // Both words of a pair at their own places; "Ada" found case-insensitively, shown as
        // built; a reversal keeps its spaces.
        QCOMPARE(scanned(&WordScans::reversibles, sample(), &count),
                 (QStringList{u"Bifronti:"_s, QString(), u"Ada (3) [adA]"_s, u"amor (4) [roma]"_s,
                              u"anna (4) [anna]"_s, u"i topi (6) [ipot i]"_s,
                              u"ipot i (6) [i topi]"_s, u"oro (3) [oro]"_s, u"osso (4) [osso]"_s,
                              u"roma (4) [amor]"_s, u"x x (3) [x x]"_s}));
        QCOMPARE(count, 9);
    }

    void nothingFound()
    {
        int count = -1;
        const WordList list = WordList::fromStrings({u"a"_s, u"casa"_s, u"e"_s});
        QCOMPARE(scanned(&WordScans::palindromes, list, &count),
                 (QStringList{u"Palindromi:"_s, QString()}));
        QCOMPARE(count, 0);
        QCOMPARE(scanned(&WordScans::reversibles, WordList(), &count),
                 (QStringList{u"Bifronti:"_s, QString()}));
        QCOMPARE(count, 0);
    }

    void lines()
    {
        QCOMPARE(WordScans::reversed(u"ab\r\nc"), u"c\n\rba"_s);
        QVERIFY(WordScans::isPalindrome(u"aba"));
        QVERIFY(WordScans::isPalindrome(u"abxba"));
        QVERIFY(!WordScans::isPalindrome(u"abca"));
        // A reversible line's reversal is an entry when the list holds that very spelling, else
        // the text as built.
        const WordList words = WordList::fromStrings({u"amor"_s, u"anna"_s, u"roma"_s});
        ResultRow row;
        row.addEntry(0, 1);
        QCOMPARE(WordLengthFormat({WordSource::borrowed(words)}).text(row), u"anna (4)"_s);
        row.reset();
        row.addEntry(0, 2);
        row.addEntry(0, 0);
        const ReversibleFormat reversible({WordSource::borrowed(words)});
        QCOMPARE(reversible.text(row), u"roma (4) [amor]"_s);
        row.reset();
        row.addEntry(0, 2);
        row.addText(u"amoR"_s);
        QCOMPARE(reversible.text(row), u"roma (4) [amoR]"_s);
    }
};

QTEST_APPLESS_MAIN(TestWordScans)
#include "tst_wordscans.moc"
