// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "RowLines.h"
#include "search/RowListSink.h"
#include "search/RunTexts.h"
#include "search/VocabularySearch.h"
#include "search/WordLengthFormat.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using VocabularySearch::LengthRange;
using VocabularySearch::RangeEdits;

namespace {

// Runs vocabulary searches over small in-memory lists and compares the finished result lines with
// the expected text. A helper takes a search along the path a list display would need: the scan
// fills a row list through a sink, the closing lines are added, and the rows are formatted as a
// word with its length. The tests cover pattern symbols, letter case, the length range and how
// that range follows the pattern being typed. A random comparison then holds the fast scan against
// the plain matcher.
QStringList search(const WordList &list, const QString &pattern, LengthRange range = {})
{
    RowList lines;
    RowListSink sink(lines);
    const RunResult result = VocabularySearch::run(list, pattern, range, sink);
    // The count reported by the run must equal the rows received by the sink. Otherwise a text
    // comes back that matches no expected list, so the calling test fails.
    if (result.end != RunEnd::Completed || result.count != lines.count())
        return {u"unexpected end"_s};
    // With no hits this adds an empty line and " Nessuna parola trovata."; with hits the list
    // keeps just its words. It must run after the count check, which looks at the hits alone.
    RunTexts::closeList(RunTexts::wordsFound(), result.count, lines);
    return RowLines::text<WordLengthFormat>(lines, list);
}

// A result line written out: the word, " (", its length, ")".
QString resultLine(QStringView word)
{
    return word.toString() + u" ("_s + QString::number(word.size()) + u')';
}

} // namespace

class TestVocabularySearch : public QObject
{
    Q_OBJECT

private slots:
    void listsMatchesInListOrder()
    {
        const WordList list =
            WordList::fromStrings({u"cosa"_s, u"casa"_s, u"càsa"_s, u"Casa"_s, u"cassa"_s,
                                   u"casa"_s, QString(), u"casale"_s});
        // "+" stands for a plain vowel, so "càsa" is not listed; "Casa" fails on its capital and
        // "cassa" on its fifth letter. "casa" appears twice because duplicates in the list are
        // kept.
        QCOMPARE(search(list, u"c+s+"_s),
                 (QStringList{u"cosa (4)"_s, u"casa (4)"_s, u"casa (4)"_s}));
        // The pattern is lowered but the words are not, so "casa" matches and "Casa" does not.
        QCOMPARE(search(list, u"CASA"_s), (QStringList{u"casa (4)"_s, u"casa (4)"_s}));
        // Only ASCII letters of the pattern are lowered: "À" stays a capital and misses "càsa".
        QCOMPARE(search(list, u"CÀSA"_s), (QStringList{QString(), u" Nessuna parola trovata."_s}));
        // A lone star also accepts the empty word, which is listed with length 0.
        QCOMPARE(search(list, u"*"_s).size(), list.count());
        QVERIFY(search(list, u"*"_s).contains(u" (0)"_s));
    }

    // Lines of every length a word may have, from a list read as a file is (its text not yet
    // decoded) and from the same list decoded.
    void resultLinesOfEveryLength()
    {
        const QByteArray bytes = "a\r\nperch\xe9\r\nsopraffino\r\n\x80uro\r\n"
                                 "precipitevolissimevolmente\r\n";
        const QStringList expected{u"a (1)"_s, u"perch\u00E9 (6)"_s, u"sopraffino (10)"_s,
                                   u"\u20ACuro (4)"_s, u"precipitevolissimevolmente (26)"_s};
        const WordList read = WordListLoader::parse(bytes);
        QCOMPARE(search(read, u"*"_s), expected);
        // The order matters: after this call the list can no longer show how a search treats
        // undecoded text.
        QVERIFY(!read.at(0).isEmpty()); // decodes the whole text
        QCOMPARE(search(read, u"*"_s), expected);
    }

    void lengthRange()
    {
        const WordList list =
            WordList::fromStrings({u"a"_s, u"ab"_s, u"abc"_s, u"abcd"_s, u"abcde"_s, u"abcdef"_s});
        // Both ends of the range count: 4 to 5 keeps "abcd" and "abcde".
        QCOMPARE(search(list, u"*"_s, LengthRange{true, 4, 5}),
                 (QStringList{u"abcd (4)"_s, u"abcde (5)"_s}));
        // A minimum above the maximum is allowed and simply finds nothing.
        QCOMPARE(search(list, u"a*"_s, LengthRange{true, 3, 2}),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        // Without a range only the pattern decides: no "*", only its own length.
        QCOMPARE(search(list, u"a.c"_s, LengthRange{false, 5, 5}), QStringList{u"abc (3)"_s});
    }

    void rangeFollowsThePattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("maxBefore");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("lowerBound");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // The lower bound is the number of characters other than stars, here 2, and the minimum
        // drops from 7 to meet it.
        QTest::newRow("c*a") << u"c*a"_s << 26 << true << 2 << 2 << 26;
        QTest::newRow("c*sa") << u"c*sa"_s << 26 << true << 3 << 3 << 26;
        // Stars alone need no letters, but the bound does not go below 1.
        QTest::newRow("only stars") << u"***"_s << 26 << true << 1 << 1 << 26;
        // Four letters are needed, so a maximum of 2 is lifted to 4.
        QTest::newRow("max raised") << u"casa*"_s << 2 << true << 4 << 4 << 4;
        QTest::newRow("max kept") << u"c*"_s << 9 << true << 1 << 1 << 9;
        // Without a star the range is switched off and its numbers keep their former values 5, 7
        // and 9.
        QTest::newRow("no star") << u"casa"_s << 9 << false << 5 << 7 << 9;
    }
    void rangeFollowsThePattern()
    {
        QFETCH(QString, pattern);
        QFETCH(int, maxBefore);
        QFETCH(bool, enabled);
        QFETCH(int, lowerBound);
        QFETCH(int, min);
        QFETCH(int, max);
        // Before: an enabled range with bound 5, min 7 and the given max.
        const RangeEdits after =
            VocabularySearch::followPattern(pattern, RangeEdits{true, 5, 7, maxBefore});
        QCOMPARE(after.enabled, enabled);
        QCOMPARE(after.lowerBound, lowerBound);
        QCOMPARE(after.min, min);
        QCOMPARE(after.max, max);
    }

    // The scan passes over words by their letters and matches prepared bytes; over any list it
    // must list exactly the words the plain matcher accepts.
    void scanAgreesWithTheMatcher()
    {
        // The fixed seed gives the same words and patterns on each run, so a failure can be
        // repeated.
        QRandomGenerator random(77);
        // Words may hold accents, capitals and even the pattern symbols, which in a word are
        // ordinary characters.
        const QString alphabet = u"aceiostuàCÈ*+-'"_s;
        auto randomText = [&](int maxLength) {
            QString text;
            // The upper end of bounded() is excluded, so lengths run from 0 to 8 and empty words
            // occur.
            for (int k = int(random.bounded(maxLength + 1)); k > 0; --k)
                text += alphabet.at(random.bounded(alphabet.size()));
            return text;
        };
        WordList list;
        for (int i = 0; i < 3000; ++i)
            list.append(randomText(8));
        // The star stands here twice, which doubles its chance of being drawn.
        const QString patternAlphabet = u"acesoCÈ*+-?.*"_s;
        for (int round = 0; round < 300; ++round) {
            QString pattern;
            for (int k = int(random.bounded(1, 7)); k > 0; --k)
                pattern += patternAlphabet.at(random.bounded(patternAlphabet.size()));
            QStringList expected;
            // The matcher is handed a lowered pattern, while search() gets the raw one and has to
            // lower it itself.
            const QString query = StringUtils::toLowerAscii(pattern);
            for (qsizetype i = 0; i < list.count(); ++i) {
                if (StringUtils::MatchPattern(list.at(i), query))
                    expected.append(resultLine(list.at(i)));
            }
            if (expected.isEmpty())
                expected = QStringList{QString(), u" Nessuna parola trovata."_s};
            QCOMPARE(search(list, pattern), expected);
        }
    }

    void symbolHelp()
    {
        QCOMPARE(VocabularySearch::symbolHelpLines(),
                 (QStringList{QString(), u" Simboli per la ricerca:"_s, QString(),
                              u" +      vocale"_s, u" -      consonante"_s,
                              u" .  ?   lettera generica"_s, u" *      gruppo di lettere"_s}));
    }
};

QTEST_APPLESS_MAIN(TestVocabularySearch)
#include "tst_vocabularysearch.moc"
