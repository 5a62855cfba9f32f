// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/WordList.h"
#include "RowLines.h"
#include "search/LetterSearch.h"
#include "search/LettersFormat.h"
#include "search/RowListSink.h"
#include "search/RunTexts.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using LetterSearch::RangeEdits;

namespace {

// A run as the page makes it, with the range the letter box leaves unless one is given.
QStringList search(const WordList &list, const QString &typed, std::optional<RangeEdits> range = {})
{
    // followLetters sets the minimum to the number of letters typed, so tests without a range of
    // their own list words from that length up.
    const RangeEdits edits = range ? *range : LetterSearch::followLetters(typed, RangeEdits{});
    // The page's check comes before the run. The marker texts here and below match no expected
    // list, so a refused or broken run fails the comparison visibly.
    if (!LetterSearch::acceptsInput(typed, edits))
        return {u"refused"_s};
    RowList lines;
    RowListSink sink(lines);
    const RunResult result = LetterSearch::run(list, typed, edits, sink);
    if (result.end != RunEnd::Completed || result.count != lines.count())
        return {u"unexpected end"_s};
    // Must follow the count check above, because with no words found it adds lines that are not
    // results: an empty one and the message.
    RunTexts::closeList(RunTexts::wordsFound(), result.count, lines);
    return RowLines::text<LettersFormat>(lines, list);
}

} // namespace

class TestLetterSearch : public QObject
{
    Q_OBJECT

private slots:
    void resultLines()
    {
        // A row is the word and the positions the letters took; the rest is the leftover.
        const WordList words = WordList::fromStrings({u"casolare"_s, u"oca"_s});
        const LettersFormat format({WordSource::borrowed(words)});
        ResultRow row;
        row.addEntry(0, 0);
        // Bit i stands for position i of the word, counted from 0. Bits 0, 1 and 3 of "casolare"
        // are taken, which leaves s, l, a, r, e in word order.
        row.addValue(0b1011); // c, a, o
        QCOMPARE(format.text(row), u"casolare (8) [+slare]"_s);
        row.reset();
        row.addEntry(0, 1);
        row.addValue(0b111);
        QCOMPARE(format.text(row), u"oca (3) [+]"_s);
        const WordList list =
            WordList::fromStrings({u"casolare"_s, u"oca"_s, u"cosa"_s, u"ocarina"_s});
        // Words come in list order, not sorted by length or leftover.
        QCOMPARE(search(list, u"oca"_s),
                 (QStringList{u"casolare (8) [+slare]"_s, u"oca (3) [+]"_s, u"cosa (4) [+s]"_s,
                              u"ocarina (7) [+rina]"_s}));
    }

    void leftoverKeepsTheLaterCopies()
    {
        // Each typed letter takes the first free copy. For "a" that is position 1 of "casa",
        // leaving c, s and the last a; "as" takes positions 1 and 2 and leaves "ca".
        const WordList list = WordList::fromStrings({u"casa"_s});
        QCOMPARE(search(list, u"a"_s), QStringList{u"casa (4) [+csa]"_s});
        QCOMPARE(search(list, u"as"_s), QStringList{u"casa (4) [+ca]"_s});
    }

    void repeatedLettersNeedCopies()
    {
        // "cosa" has a single a and drops out for "aa". No word has four, so "aaaa" gives the
        // lines of an empty result.
        const WordList list = WordList::fromStrings({u"casa"_s, u"cosa"_s, u"aaa"_s});
        QCOMPARE(search(list, u"aa"_s), (QStringList{u"casa (4) [+cs]"_s, u"aaa (3) [+a]"_s}));
        QCOMPARE(search(list, u"aaaa"_s), (QStringList{QString(), u" Nessuna parola trovata."_s}));
    }

    void capitalsAndAccents()
    {
        const WordList list = WordList::fromStrings(
            {u"Casa"_s, u"casa"_s, u"àncora"_s, u"Àncora"_s, u"l'oca"_s, u"la oca"_s});
        // Typed A to Z are lowered; the words are compared as stored.
        QCOMPARE(search(list, u"CASA"_s), QStringList{u"casa (4) [+]"_s});
        // Only A to Z are lowered, so a typed "À" stays a capital and finds just the word stored
        // with one.
        QCOMPARE(search(list, u"À"_s), QStringList{u"Àncora (6) [+ncora]"_s});
        QCOMPARE(search(list, u"à"_s), QStringList{u"àncora (6) [+ncora]"_s});
        // A space or an apostrophe is matched like a letter.
        QCOMPARE(search(list, u"'O"_s), QStringList{u"l'oca (5) [+lca]"_s});
        QCOMPARE(search(list, u"a o"_s), QStringList{u"la oca (6) [+lca]"_s});
    }

    void duplicatesAreListedTwice()
    {
        const WordList list = WordList::fromStrings({u"oca"_s, u"oca"_s});
        // The order of the typed letters does not matter: "co" is found in "oca".
        QCOMPARE(search(list, u"co"_s), (QStringList{u"oca (3) [+a]"_s, u"oca (3) [+a]"_s}));
    }

    void lengthRange()
    {
        const WordList list = WordList::fromStrings({u"oca"_s, u"foca"_s, u"ocarina"_s, u"co"_s});
        // Both ends count: "foca" has 4 letters and is in, while "co" and "oca" are too short and
        // "ocarina" with 7 is too long.
        QCOMPARE(search(list, u"co"_s, RangeEdits{4, 6}), QStringList{u"foca (4) [+fa]"_s});
        // Below the number of letters nothing is listed, whatever the minimum says.
        QCOMPARE(search(list, u"oca"_s, RangeEdits{0, 3}), QStringList{u"oca (3) [+]"_s});
        QCOMPARE(search(list, u"co"_s, RangeEdits{0, 2}), QStringList{u"co (2) [+]"_s});
        // 40 counts as 26.
        QCOMPARE(search(list, u"co"_s, RangeEdits{7, 40}), QStringList{u"ocarina (7) [+arina]"_s});
    }

    void inputErrors_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fine") << u"oca"_s << 3 << 26 << true;
        QTest::newRow("min above max") << u"oca"_s << 5 << 4 << false;
        // The minimum of 0 is within the maximum, but no word of 2 letters can hold the 3 typed.
        QTest::newRow("max below the letters") << u"oca"_s << 0 << 2 << false;
        QTest::newRow("max emptied reads 0") << u"a"_s << 0 << 0 << false;
        QTest::newRow("no letters") << QString() << 0 << 26 << false;
        QTest::newRow("max equal to the letters") << u"oca"_s << 3 << 3 << true;
        // A minimum below the number of letters is accepted; only the maximum is measured against
        // it.
        QTest::newRow("min lowered by hand") << u"oca"_s << 1 << 3 << true;
        QTest::newRow("40 counts as 26") << u"oca"_s << 3 << 40 << true;
        // The cap comes before the comparison: 40 becomes 26, which does not exceed the maximum,
        // whereas the raw 40 would be refused.
        QTest::newRow("min 40 counts as 26") << u"oca"_s << 40 << 26 << true;
    }
    void inputErrors()
    {
        QFETCH(QString, typed);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, accepted);
        QCOMPARE(LetterSearch::acceptsInput(typed, RangeEdits{min, max}), accepted);
    }

    void rangeFollowsTheLetters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("maxBefore");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // The minimum becomes the number of letters, and the maximum moves only if it is below
        // that, here from 3 to 5, or above 26.
        QTest::newRow("five letters raise max") << u"abcde"_s << 3 << 5 << 5;
        QTest::newRow("max kept") << u"abcde"_s << 9 << 5 << 9;
        QTest::newRow("empty") << QString() << 7 << 0 << 7;
        QTest::newRow("max above 26") << u"ab"_s << 40 << 2 << 26;
        QTest::newRow("26 letters") << QString(26, u'a') << 0 << 26 << 26;
    }
    void rangeFollowsTheLetters()
    {
        QFETCH(QString, typed);
        QFETCH(int, maxBefore);
        QFETCH(int, min);
        QFETCH(int, max);
        // The minimum starts at 1, a value no row expects, so a minimum that is merely kept fails.
        const RangeEdits after = LetterSearch::followLetters(typed, RangeEdits{1, maxBefore});
        QCOMPARE(after.min, min);
        QCOMPARE(after.max, max);
    }

};

QTEST_APPLESS_MAIN(TestLetterSearch)
#include "tst_lettersearch.moc"
