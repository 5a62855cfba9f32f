// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "search/AnagramLists.h"
#include "search/AnagramSearch.h"
#include "RowLines.h"
#include "search/RowListSink.h"
#include "search/WordsFormat.h"
#include "search/RunTexts.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;
using WordCounts = AnagramSearch::WordCounts;

namespace {

//! The two result lists and the counter at the end of a completed run.
struct Outcome
{
    // Holds the headings, blank lines and messages as well as the anagrams, so its size is not the
    // number of results.
    QStringList anagrams;
    QStringList included;
    // The number of anagram lines alone. engineRun sets -1 when the run did not complete, a value
    // literalRun cannot return, so such a run never compares equal.
    int count = 0;

    bool operator==(const Outcome &) const = default;
};

/*
    The anagram run written out literally: FitsInLetters on every short
    enough word, the length table, every k-tuple i1 <= ... <= ik visited in
    lexicographic order by an odometer, the length sum, the joined text and
    CoversLetters, the typed-text exclusion, the removal of the last empty line,
    and the end-of-run display. The engine must give exactly this.
*/
Outcome literalRun(const QStringList &vocabulary, const QString &typed, WordCounts ticked)
{
    // Only the letters of the phrase, each capital lowered, accented ones too.
    QString letters;
    // Works on single QChars by category, so digits, punctuation, blanks and separate combining
    // marks are dropped, while an accented letter held in one QChar is kept.
    for (const QChar c : typed) {
        switch (c.category()) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
            letters += c.toLower();
            break;
        default:
            break;
        }
    }
    // The words of a line must add up to exactly this length.
    const qsizetype n = letters.size();
    const QStringList shortWords{u"a"_s, u"e"_s, u"i"_s, u"o"_s, u"l"_s, u"d"_s};

    Outcome out;
    QStringList included;
    // Keeps the vocabulary's order and its duplicates. Every occurrence gets its own index, so a
    // word listed twice later gives its lines twice.
    for (const QString &w : vocabulary) {
        if (w.size() > n)
            continue;
        // This also skips empty strings, which are not in shortWords. FitsInLetters accepts an
        // empty word, so it would otherwise be included and put zero-length parts into the tuples.
        if (w.size() <= 1 && !shortWords.contains(w))
            continue;
        if (StringUtils::FitsInLetters(letters, w))
            included << w;
    }
    out.included = included;
    std::vector<qsizetype> lengths;
    for (const QString &w : included)
        lengths.push_back(w.size());
    const int m = int(included.size());

    // The sections come in order of word count; ticked[k - 1] belongs to the section of k words.
    for (int k = 1; k <= 5; ++k) {
        if (!ticked[std::size_t(k - 1)])
            continue;
        out.anagrams << (k == 1 ? u"--- 1 parola:"_s : u"--- %1 parole:"_s.arg(k)) << QString();
        // All zeros is the first non-decreasing tuple. An index may repeat, so one vocabulary
        // entry can fill several places of a line, as in otto otto.
        std::vector<int> t(std::size_t(k), 0);
        // With no included word there is no index 0 to read, so the loop is skipped and the
        // section keeps just its heading and blank lines.
        while (m > 0) {
            qsizetype sum = 0;
            for (const int i : t)
                sum += lengths[std::size_t(i)];
            // The length test comes first because it is cheap, and it also makes the letter test
            // exact: when both texts have n letters, covering all n leaves nothing over.
            if (sum == n) {
                QString joined;
                QStringList words;
                for (const int i : t) {
                    joined += included[i];
                    words << included[i];
                }
                const QString line = words.join(u' ');
                // The exclusion applies to lines of one or two words and compares with the raw
                // text, case and punctuation included. Typing otto otto hides that line, while
                // Otto Otto does not.
                if (StringUtils::CoversLetters(letters, joined, n) && !(k <= 2 && line == typed)) {
                    out.anagrams << line;
                    ++out.count;
                }
            }
            // Finds the rightmost place that can still go up, raises it and sets the places after
            // it to the same value, which keeps the tuple non-decreasing. With m = 3 and k = 2 the
            // visits are 00, 01, 02, 11, 12, 22: after 02 the second place is at its limit, so the
            // first becomes 1 and the second follows it.
            int j = k - 1;
            while (j >= 0 && t[std::size_t(j)] == m - 1)
                --j;
            // Every place is at m - 1, so the last tuple has been visited.
            if (j < 0)
                break;
            ++t[std::size_t(j)];
            for (int l = j + 1; l < k; ++l)
                t[std::size_t(l)] = t[std::size_t(j)];
        }
        out.anagrams << QString();
    }
    // Removes one blank line, not all of them: a last section without results still ends with the
    // blank line under its heading.
    if (!out.anagrams.isEmpty() && out.anagrams.last().isEmpty())
        out.anagrams.removeLast();
    // Without any anagram the headings go too, and a blank line with the message takes the place
    // of the whole list.
    if (out.count == 0)
        out.anagrams = QStringList{QString(), u" Nessun anagramma trovato."_s};
    if (out.included.isEmpty())
        out.included = QStringList{QString(), u" Nessuna parola inclusa."_s};
    return out;
}

//! The engine with the page's end of a completed run.
Outcome engineRun(const WordList &vocabulary, const QString &typed, WordCounts ticked)
{
    // run() fills this list, and the rows in both row lists get their words from it. It must
    // therefore be the list handed to RowLines::text, and it has to outlive the run.
    WordList included;
    RowList anagrams;
    RowList includedLines;
    RowListSink anagramSink(anagrams);
    RowListSink includedSink(includedLines);
    AnagramSearch search(vocabulary, typed, ticked);
    const RunResult result = search.run(included, includedSink, anagramSink);
    // Puts the failure in the text and -1 in the count, so that the comparison in the calling test
    // fails with a readable reason.
    if (result.end != RunEnd::Completed)
        return {{u"run did not complete"_s}, {}, -1};
    // Edits both row lists in place, so it has to come before they are turned into text. The total
    // label it returns is not needed here.
    AnagramLists::completeRun(result.count, included.count(), AnagramLists::Shown::Anagrams,
                              anagrams, includedLines);
    return {RowLines::text<WordsFormat>(anagrams, included),
            RowLines::text<WordsFormat>(includedLines, included), result.count};
}

// The temporary WordList lives until the whole return expression is done, which covers the
// complete run.
Outcome engineRun(const QStringList &vocabulary, const QString &typed, WordCounts ticked)
{
    return engineRun(WordList::fromStrings(vocabulary), typed, ticked);
}

// Index 0 is the box for one word, index 4 the one for five.
constexpr WordCounts kOneTwo = {true, true, false, false, false};
constexpr WordCounts kAll = {true, true, true, true, true};

} // namespace

// Checks the anagram search in three ways: fixed expected lists for single rules, literalRun as a
// slow second implementation on fixed and random input, and direct runs with sinks that stop or
// fill up. Most tests go through engineRun, which also applies the end-of-run display; those that
// look at pumping, limits or raw sections build the AnagramSearch and its sinks themselves.
class TestAnagramSearch : public QObject
{
    Q_OBJECT

private slots:
    // Each letter of the word needs its own copy among the letters: anna takes two a and two n,
    // which nana has, while nano has a single a. Case and accents must match exactly.
    void fitsInLetters_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("fits");
        QTest::newRow("anna in nana") << u"nana"_s << u"anna"_s << true;
        QTest::newRow("anna in nano") << u"nano"_s << u"anna"_s << false;
        QTest::newRow("empty word") << u"abc"_s << QString() << true;
        QTest::newRow("empty both") << QString() << QString() << true;
        QTest::newRow("into nothing") << QString() << u"a"_s << false;
        QTest::newRow("whole") << u"lago"_s << u"gola"_s << true;
        QTest::newRow("longer") << u"lago"_s << u"golaa"_s << false;
        QTest::newRow("case counts") << u"lago"_s << u"Gola"_s << false;
        QTest::newRow("accents count") << u"perché"_s << u"pesche"_s << false;
        QTest::newRow("accented") << u"perché"_s << u"ché"_s << true;
        QTest::newRow("apostrophe") << u"l'ago"_s << u"l'a"_s << true;
    }
    void fitsInLetters()
    {
        QFETCH(QString, letters);
        QFETCH(QString, word);
        QFETCH(bool, fits);
        QCOMPARE(StringUtils::FitsInLetters(letters, word), fits);
    }

    // The question is whether the first count characters of letters each find their own copy in
    // text. For casa and casc the second a has none left, so the answer is false.
    void coversLetters_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("covers");
        QTest::newRow("rearranged") << u"casa"_s << u"saca"_s << 4 << true;
        QTest::newRow("one short") << u"casa"_s << u"scaa"_s << 4 << true;
        QTest::newRow("missing a") << u"casa"_s << u"casc"_s << 4 << false;
        // Only c and a, the first two letters of casa, are asked for, so the text ac is enough.
        QTest::newRow("first two only") << u"casa"_s << u"ac"_s << 2 << true;
        QTest::newRow("count 0") << u"casa"_s << QString() << 0 << true;
        // A count of zero or less asks for nothing and is therefore covered by any text, even an
        // empty one.
        QTest::newRow("negative count") << u"x"_s << QString() << -3 << true;
        QTest::newRow("repeats need copies") << u"otto"_s << u"toto"_s << 4 << true;
        // otto needs two t and tooo has one; the extra o cannot stand in for it.
        QTest::newRow("repeats missing") << u"otto"_s << u"tooo"_s << 4 << false;
        QTest::newRow("exact codes") << u"àb"_s << u"ab"_s << 2 << false;
    }
    void coversLetters()
    {
        QFETCH(QString, letters);
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(bool, covers);
        QCOMPARE(StringUtils::CoversLetters(letters, text, count), covers);
    }

    // Letters are kept and lowered, with their accents, and everything else is dropped. Words
    // therefore join up, as l'amore does in lamore.
    void letterString_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("letters");
        QTest::newRow("spaces and capitals") << u"Ab Ba"_s << u"abba"_s;
        QTest::newRow("accented capitals lowered") << u"ÀB È"_s << u"àbè"_s;
        QTest::newRow("only spaces") << u"  "_s << QString();
        QTest::newRow("apostrophe") << u"l'amore"_s << u"lamore"_s;
        QTest::newRow("apostrophe after a word") << u"un'ala"_s << u"unala"_s;
        QTest::newRow("punctuation and accent") << u"la vita, è bella!"_s << u"lavitaèbella"_s;
        QTest::newRow("tab and digit") << u"l'Ago\t1"_s << u"lago"_s;
        QTest::newRow("question mark, quotes, dash") << u"«Perché?» - disse"_s << u"perchédisse"_s;
        QTest::newRow("no letter at all") << u"12, 3!"_s << QString();
    }
    void letterString()
    {
        QFETCH(QString, typed);
        QFETCH(QString, letters);
        QCOMPARE(AnagramSearch::letterString(typed), letters);
    }

    // A section without results shows as its heading and two blank lines, or one blank line when
    // it comes last, because the final blank is removed.
    void phrasesAsPeopleWriteThem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("anagrams");
        const QString one = u"--- 1 parola:"_s;
        const QString two = u"--- 2 parole:"_s;
        QTest::newRow("apostrophe")
            << u"l'amore"_s << QStringList{one,         QString(), u"malore"_s, u"molare"_s,
                                           u"morale"_s, QString(), two,         QString()};
        QTest::newRow("apostrophe between two words")
            << u"un'ala"_s << QStringList{one, QString(), QString(), two, QString(), u"ala un"_s};
        // The 1- and 2-word lines are compared with the text as typed.
        QTest::newRow("typed as a line is left out")
            << u"ala un"_s << QStringList{QString(), u" Nessun anagramma trovato."_s};
        // The comma makes the typed text differ from the line ala un, so the line is listed,
        // although the letters are the same as in the row before.
        QTest::newRow("typed with a comma is listed")
            << u"ala, un"_s << QStringList{one, QString(), QString(), two, QString(), u"ala un"_s};
        // The words follow the vocabulary's order, so no comes before perché. The capitalised
        // Perché in the vocabulary never fits, because the letters of the phrase are lowered and
        // the words are not.
        QTest::newRow("punctuation, accented capital")
            << u"PERCHÉ? NO!"_s
            << QStringList{one, QString(), QString(), two, QString(), u"no perché"_s};
        // The word morale itself is listed here: the tab and the digit make the typed text
        // different from it.
        QTest::newRow("digits and tab")
            << u"morale\t1"_s << QStringList{one,         QString(), u"malore"_s, u"molare"_s,
                                             u"morale"_s, QString(), two,         QString()};
    }
    void phrasesAsPeopleWriteThem()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, anagrams);
        const QStringList vocabulary{u"ala"_s, u"malore"_s, u"molare"_s, u"morale"_s,
                                     u"no"_s,  u"perché"_s, u"un"_s,     u"Perché"_s};
        // Each phrase is checked twice, against the written list and against literalRun, so an
        // error common to both implementations still shows up.
        const Outcome out = engineRun(vocabulary, typed, kOneTwo);
        QCOMPARE(out.anagrams, anagrams);
        QCOMPARE(out, literalRun(vocabulary, typed, kOneTwo));
    }

    void aLongerTextIsCutAtTheBoxLength()
    {
        // 30 distinct characters: only the 26 the box holds count.
        const QStringList vocabulary{u"xyz0"_s, u"abc"_s, u"zyx"_s};
        const Outcome out = engineRun(vocabulary, u"abcdefghijklmnopqrstuvwxyz0123"_s, kOneTwo);
        QCOMPARE(out.included, (QStringList{u"abc"_s, u"zyx"_s}));
    }

    void shortWordsAndHeadings()
    {
        // literalRun has its own copy of these six words, so a change to the set has to be made
        // there as well.
        for (const QString &w : {u"a"_s, u"e"_s, u"i"_s, u"o"_s, u"l"_s, u"d"_s})
            QVERIFY(AnagramSearch::isShortWord(w));
        // The match is exact: an accent or a capital makes another string, and a word of two
        // letters is not a short word.
        for (const QString &w : {QString(), u"u"_s, u"è"_s, u"A"_s, u"ad"_s})
            QVERIFY(!AnagramSearch::isShortWord(w));
        QCOMPARE(AnagramSearch::heading(1), u"--- 1 parola:"_s);
        QCOMPARE(AnagramSearch::heading(2), u"--- 2 parole:"_s);
        QCOMPARE(AnagramSearch::heading(5), u"--- 5 parole:"_s);
    }

    void includedWords()
    {
        // lago: a, o, l and gola come in; u, è, A, an empty line and longer words stay out.
        const QStringList vocabulary{u"a"_s,    u"u"_s,     u"è"_s,    QString(), u"A"_s,
                                     u"gola"_s, u"lagoo"_s, u"Lago"_s, u"o"_s,    u"l"_s,
                                     u"ago"_s,  u"gola"_s,  u"gala"_s};
        // gala stays out too, since it needs two a and lago has one. The second gola is kept as an
        // entry of its own.
        const Outcome out = engineRun(vocabulary, u"lago"_s, kOneTwo);
        QCOMPARE(out.included,
                 (QStringList{u"a"_s, u"gola"_s, u"o"_s, u"l"_s, u"ago"_s, u"gola"_s}));
        QCOMPARE(out, literalRun(vocabulary, u"lago"_s, kOneTwo));
    }

    // The single entry otto is used twice to make the 2-word line. tot fits the letters, but it
    // never adds up to eight with itself or with otto.
    void ottoOtto_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("anagrams");
        QTest::newRow("ottootto") << u"ottootto"_s
                                  << QStringList{u"--- 1 parola:"_s, QString(), QString(),
                                                 u"--- 2 parole:"_s, QString(), u"otto otto"_s};
        QTest::newRow("otto otto, as typed")
            << u"otto otto"_s << QStringList{QString(), u" Nessun anagramma trovato."_s};
        QTest::newRow("Otto Otto")
            << u"Otto Otto"_s << QStringList{u"--- 1 parola:"_s, QString(), QString(),
                                             u"--- 2 parole:"_s, QString(), u"otto otto"_s};
    }
    void ottoOtto()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, anagrams);
        const QStringList vocabulary{u"otto"_s, u"Otto"_s, u"tot"_s};
        const Outcome out = engineRun(vocabulary, typed, kOneTwo);
        QCOMPARE(out.anagrams, anagrams);
        QCOMPARE(out, literalRun(vocabulary, typed, kOneTwo));
    }

    // The typed text equals the second expected line and is listed all the same, because the
    // exclusion stops at two words. The order follows the index tuples 0 1 1, 0 1 2 and 0 2 2.
    void threeWordsEqualToTheTextAreListed()
    {
        const QStringList vocabulary{u"re"_s, u"ad"_s, u"da"_s};
        const WordCounts three = {false, false, true, false, false};
        const Outcome out = engineRun(vocabulary, u"re ad da"_s, three);
        QCOMPARE(out.anagrams, (QStringList{u"--- 3 parole:"_s, QString(), u"re ad ad"_s,
                                            u"re ad da"_s, u"re da da"_s}));
    }

    // casa has the lower index, so the line reads casa re. It differs from the typed re casa and
    // is not excluded.
    void wordsInListOrderWhateverTheInput()
    {
        const QStringList vocabulary{u"casa"_s, u"re"_s};
        const Outcome out = engineRun(vocabulary, u"re casa"_s, kOneTwo);
        QCOMPARE(out.anagrams, (QStringList{u"--- 1 parola:"_s, QString(), QString(),
                                            u"--- 2 parole:"_s, QString(), u"casa re"_s}));
    }

    // roma stands at indices 0 and 2, and each gives its own line, so the count is 3 for two
    // different words.
    void duplicatesGiveRepeatedLines()
    {
        const QStringList vocabulary{u"roma"_s, u"amor"_s, u"roma"_s};
        const Outcome out = engineRun(vocabulary, u"mora"_s, kOneTwo);
        QCOMPARE(out.anagrams, (QStringList{u"--- 1 parola:"_s, QString(), u"roma"_s, u"amor"_s,
                                            u"roma"_s, QString(), u"--- 2 parole:"_s, QString()}));
        QCOMPARE(out.count, 3);
        QCOMPARE(out.included, (QStringList{u"roma"_s, u"amor"_s, u"roma"_s}));
    }

    void sectionLayoutGivesSevenLines()
    {
        // One result in each of the 1- and 2-word sections: the seven lines the copy counts.
        const QStringList vocabulary{u"oca"_s, u"oc"_s, u"a"_s};
        // The capital in Oca keeps the 1-word line oca, which would be left out if it were equal
        // to the typed text.
        const Outcome out = engineRun(vocabulary, u"Oca"_s, kOneTwo);
        QCOMPARE(out.anagrams, (QStringList{u"--- 1 parola:"_s, QString(), u"oca"_s, QString(),
                                            u"--- 2 parole:"_s, QString(), u"oc a"_s}));
        QCOMPARE(out.anagrams.size(), 7);
    }

    void sectionsWithoutResultsKeepTheirHeadings()
    {
        const QStringList vocabulary{u"casa"_s, u"sa"_s};
        const WordCounts ticked = {true, false, true, false, false};
        // Here casa is left out as the typed text, and three words from this list have at least
        // six letters, so nothing is found and the headings give way to the message.
        const Outcome out = engineRun(vocabulary, u"casa"_s, ticked);
        QCOMPARE(out.anagrams, (QStringList{QString(), u" Nessun anagramma trovato."_s}));
        // With a capital the line casa is listed. One result in the whole run is enough to keep
        // the heading of the empty 3-word section.
        const Outcome some = engineRun(vocabulary, u"Casa"_s, ticked);
        QCOMPARE(some.anagrams, (QStringList{u"--- 1 parola:"_s, QString(), u"casa"_s, QString(),
                                             u"--- 3 parole:"_s, QString()}));
    }

    void noIncludedWords()
    {
        const Outcome out = engineRun(QStringList{u"casa"_s}, u"xyz"_s, kOneTwo);
        QCOMPARE(out.anagrams, (QStringList{QString(), u" Nessun anagramma trovato."_s}));
        QCOMPARE(out.included, (QStringList{QString(), u" Nessuna parola inclusa."_s}));

        // Before the end-of-run display each ticked section is its heading and two empty lines.
        WordList included;
        RowList anagrams;
        RowList includedLines;
        RowListSink anagramSink(anagrams);
        RowListSink includedSink(includedLines);
        const WordList searchWords = WordList::fromStrings({u"casa"_s});
        AnagramSearch search(searchWords, u"   "_s, kOneTwo);
        // Three blanks leave no letters, so no word can fit. completeRun is not called, which is
        // why the last blank line is still there and no message appears.
        search.run(included, includedSink, anagramSink);
        QCOMPARE(RowLines::text<WordsFormat>(anagrams, included),
                 (QStringList{u"--- 1 parola:"_s, QString(), QString(), u"--- 2 parole:"_s,
                              QString(), QString()}));
    }

    void noBoxTicked()
    {
        // WordCounts{} sets all five boxes to false. The included words are collected all the
        // same, since that step does not depend on the boxes.
        const Outcome out = engineRun(QStringList{u"casa"_s}, u"casa"_s, WordCounts{});
        QCOMPARE(out.anagrams, (QStringList{QString(), u" Nessun anagramma trovato."_s}));
        QCOMPARE(out.included, QStringList{u"casa"_s});
    }

    void showAnaAndTotals()
    {
        RowList anagrams;
        anagrams.appendLines(QStringList{u"--- 1 parola:"_s, QString(), QString()});
        RowList included;
        // Starts from the rows of an empty run. Both lists are replaced by their messages, and the
        // label comes from the first count because the anagrams are the list shown.
        QCOMPARE(AnagramLists::completeRun(0, 0, AnagramLists::Shown::Anagrams, anagrams, included),
                 u"Totale: 0"_s);
        QCOMPARE(RowLines::text<WordsFormat>(anagrams, WordList()),
                 (QStringList{QString(), u" Nessun anagramma trovato."_s}));
        QCOMPARE(RowLines::text<WordsFormat>(included, WordList()),
                 (QStringList{QString(), u" Nessuna parola inclusa."_s}));

        RowList some;
        const WordList casa = WordList::fromStrings({u"casa"_s, u"sa"_s});
        // Builds by hand what a run with one result leaves: heading, blank line, the row for casa
        // and the section's closing blank line.
        some.appendLines(QStringList{u"--- 1 parola:"_s, QString()});
        ResultRow row;
        row.addEntry(0, 0);
        some.append(row);
        some.append(ResultRow::blank());
        RowList words;
        words.append(row);
        row.reset();
        row.addEntry(0, 1);
        words.append(row);
        // The included words are shown, so the total is 2, their number, and not the 1 anagram.
        QCOMPARE(AnagramLists::completeRun(1, 2, AnagramLists::Shown::IncludedWords, some, words),
                 u"Totale: 2"_s);
        // The closing blank line is gone, while the one under the heading stays.
        QCOMPARE(RowLines::text<WordsFormat>(some, casa),
                 (QStringList{u"--- 1 parola:"_s, QString(), u"casa"_s}));
        QCOMPARE(words.count(), 2);
        QCOMPARE(AnagramLists::total(AnagramLists::Shown::Anagrams, 12, 40), u"Totale: 12"_s);
        QCOMPARE(AnagramLists::total(AnagramLists::Shown::IncludedWords, 12, 40), u"Totale: 40"_s);
        // 2345 is split into thousands and rest, 2 and 345, with the given separator between them.
        QCOMPARE(AnagramLists::stopPath(2345, u':'), u"Tempo: 2:345"_s);
    }

    void moreThanTenThousandIncludedWords()
    {
        // More included words than a table of 10000 lengths holds: any number works.
        QStringList vocabulary;
        // Twenty different letters, so the phrase has exactly one copy of each and a word fits
        // only if it repeats none.
        const QString letters = u"abcdefghilmnoprstuvz"_s;
        for (int i = 0; vocabulary.size() < 12000; ++i) {
            QString w;
            // Reads i as a number in base 20, lowest digit first, and gives up at the first
            // repeated letter. For i = 443 the digits are 3, 2, 1 and 0, which spell dcba, the
            // first word kept. Different values of i give different words.
            for (int v = i; w.size() < 4; v /= 20) {
                if (w.contains(letters[v % 20]))
                    break;
                w += letters[v % 20];
            }
            if (w.size() == 4)
                vocabulary << w;
        }
        // The 12001st word. It supplies z, v, u and t, so that it can pair with a generated word
        // made of b, c, d and e in the second half of the test.
        vocabulary << u"zvut"_s;
        WordList included;
        RowList anagrams;
        RowList includedLines;
        RowListSink anagramSink(anagrams);
        RowListSink includedSink(includedLines);
        const WordCounts one = {true, false, false, false, false};
        const WordList searchWords = WordList::fromStrings(vocabulary);
        AnagramSearch search(searchWords, letters, one);
        const RunResult result = search.run(included, includedSink, anagramSink);
        QCOMPARE(result.end, RunEnd::Completed);
        QCOMPARE(included.count(), 12001);
        QCOMPARE(includedLines.count(), 12001);
        // The phrase has twenty letters and the words have four, so no single word can be an
        // anagram.
        QCOMPARE(result.count, 0);

        const WordCounts two = {false, true, false, false, false};
        // The eight-letter phrase lets in far fewer words, which keeps the literal walk through
        // all pairs short.
        const Outcome pairs = engineRun(vocabulary, u"zvutbcde"_s, two);
        QVERIFY(pairs.count > 0);
        QCOMPARE(pairs, literalRun(vocabulary, u"zvutbcde"_s, two));
    }

    void stopEndsTheRunAtOnce()
    {
        // 300 included words: 2-word tuples are many, so the search pumps several times.
        QStringList vocabulary;
        // Both words fit abab, and any two entries together use its letters exactly. Each pair
        // with i1 <= i2 is therefore a result: 300 * 301 / 2 = 45150.
        for (int i = 0; i < 300; ++i)
            vocabulary << (i % 2 ? u"ab"_s : u"ba"_s);
        const WordList list = WordList::fromStrings(vocabulary);

        WordList included;
        RowList all;
        RowList allIncluded;
        RowListSink counting(all);
        RowListSink countingIncluded(allIncluded);
        AnagramSearch complete(list, u"abab"_s, kOneTwo);
        QCOMPARE(complete.run(included, countingIncluded, counting).end, RunEnd::Completed);
        QCOMPARE(complete.count(), 45150);
        // The sink is pumped once per kPumpInterval steps, and a remainder below the interval does
        // not pump.
        QCOMPARE(counting.pumpCount(), int(complete.steps() / kPumpInterval));
        // The stop below comes at the third pump, so the complete run must have at least four for
        // that stop to fall well inside the search.
        QVERIFY(counting.pumpCount() >= 4);

        RowList lines;
        RowList includedLines;
        RowListSink sink(lines);
        RowListSink includedSink(includedLines);
        AnagramSearch search(list, u"abab"_s, kOneTwo);
        int countAtStop = -1;
        // Returning true asks the search to stop. The first two pumps let it go on; the third
        // notes the count reached at that moment.
        sink.setPump([&search, &countAtStop, &sink] {
            if (sink.pumpCount() < 3)
                return false;
            countAtStop = search.count();
            return true;
        });
        const RunResult result = search.run(included, includedSink, sink);
        QCOMPARE(result.end, RunEnd::Stopped);
        // The count has not moved since the pump asked for the stop, so nothing was added
        // afterwards.
        QCOMPARE(result.count, countAtStop);
        QVERIFY(result.count > 0 && result.count < 45150);
        // The lines so far: a prefix of the complete run, the 2-word section without its end.
        QCOMPARE(lines.count(), result.count + 5);
        // The five extra lines are the 1-word heading with its two blank lines and the 2-word
        // heading with one. The text must match the start of the complete run line by line.
        const QStringList got = RowLines::text<WordsFormat>(lines, included);
        QCOMPARE(got, RowLines::text<WordsFormat>(all, included).mid(0, got.size()));
        // The last line is an anagram: a stopped run does not write the blank line that closes a
        // section.
        QVERIFY(!got.last().isEmpty());
    }

    void stopBeforeTheFirstAnagram()
    {
        // The only anagram pairs the last two words, long after the first pump.
        QStringList vocabulary(20000, u"xy"_s);
        vocabulary << u"abcd"_s << u"xyxy"_s;
        WordList included;
        RowList lines;
        RowList includedLines;
        RowListSink sink(lines);
        RowListSink includedSink(includedLines);
        // Stops at the very first pump.
        sink.setPump([] { return true; });
        const WordList searchWords = WordList::fromStrings(vocabulary);
        AnagramSearch search(searchWords, u"abcdxyxy"_s, kOneTwo);
        const RunResult result = search.run(included, includedSink, sink);
        QCOMPARE(result.end, RunEnd::Stopped);
        // The 20000 copies of xy have two letters each, and a pair with one of them never reaches
        // the eight letters of the phrase, so the stop comes before any result.
        QCOMPARE(result.count, 0);
        // The Stop button's close of the run frame: no anagram, so the no-result lines.
        RunTexts::closeList(RunTexts::anagramsFound(), result.count, lines);
        QCOMPARE(RowLines::text<WordsFormat>(lines, included),
                 (QStringList{QString(), u" Nessun anagramma trovato."_s}));
    }

    void aFullListEndsTheRun()
    {
        const QStringList vocabulary{u"roma"_s, u"amor"_s, u"ramo"_s, u"mora"_s};
        WordList included;
        RowList lines;
        RowList includedLines;
        // Room for four rows: the heading, its blank line and two anagrams.
        RowListSink sink(lines, 4);
        RowListSink includedSink(includedLines);
        const WordList searchWords = WordList::fromStrings(vocabulary);
        AnagramSearch search(searchWords, u"orma"_s, kOneTwo);
        const RunResult result = search.run(included, includedSink, sink);
        QCOMPARE(result.end, RunEnd::Overflowed);
        // The third anagram finds the list full and is not counted, so the count agrees with the
        // rows that are there.
        QCOMPARE(result.count, 2);
        QVERIFY(search.searchStarted());
        QCOMPARE(RowLines::text<WordsFormat>(lines, included),
                 (QStringList{u"--- 1 parola:"_s, QString(), u"roma"_s, u"amor"_s}));

        // A full ListBoxPI ends the run before the search phase.
        RowList words;
        RowList anagrams;
        // Two rows for four included words, so this sink fills up while the included words are
        // still being collected.
        RowListSink smallIncluded(words, 2);
        RowListSink anagramSink(anagrams);
        const WordList earlyWords = WordList::fromStrings(vocabulary);
        AnagramSearch early(earlyWords, u"orma"_s, kOneTwo);
        const RunResult first = early.run(included, smallIncluded, anagramSink);
        QCOMPARE(first.end, RunEnd::Overflowed);
        QVERIFY(!early.searchStarted());
        // The same WordList went through the first run and already held four words, so a count of
        // 4 shows that the second run does not append to what it finds.
        QCOMPARE(included.count(), 4);
        QCOMPARE(words.count(), 2);
        // The search phase never began, so not even a heading was written.
        QVERIFY(anagrams.isEmpty());
    }

    void matchesTheLiteralEnumeration()
    {
        // Many small random vocabularies over a few letters with repeats, plus characters the
        // phrase may lack (accents of either case, an apostrophe, a digit, a capital).
        constexpr int kRounds = 3000;
        // The fixed seed gives the same rounds on each run, so a failure can be repeated. Adding
        // or removing a call to random changes the input of everything that follows.
        QRandomGenerator random(20260314);
        // Repeated characters come up more often: a has three chances in sixteen. Phrases with
        // double letters test that copies are counted.
        const QString pool = u"aaabcdeeilnoorst"_s;
        const QString odd = u"èÀé'1AàO"_s;
        int compared = 0;
        int withResults = 0;
        for (int round = 0; round < kRounds; ++round) {
            // The phrase: letters from the pool, sometimes an odd character, capitals, spaces.
            QString typed;
            const int length = 1 + int(random.bounded(12));
            for (int i = 0; i < length; ++i) {
                // Out of twenty draws, on average one gives an odd character, one a space, one a
                // capital and the other seventeen a plain letter.
                const auto pick = random.bounded(20);
                if (pick == 0)
                    typed += odd[random.bounded(int(odd.size()))];
                else if (pick == 1)
                    typed += u' ';
                else if (pick == 2)
                    typed += pool[random.bounded(int(pool.size()))].toUpper();
                else
                    typed += pool[random.bounded(int(pool.size()))];
            }
            // Used to build words that have a chance to fit. The comparison does not rest on it,
            // since literalRun works out the letters by itself.
            const QString letters = AnagramSearch::letterString(typed);

            // Words: pieces of the letter string, rearranged, some spoiled, some repeated.
            QStringList vocabulary;
            const int words = 4 + int(random.bounded(22));
            for (int i = 0; i < words; ++i) {
                // 0 repeats an earlier word, 1 takes a short or odd one, 2 spoils one character,
                // and the rest are plain pieces. A 0 with an empty vocabulary falls through and
                // builds a plain word.
                const auto kind = random.bounded(10);
                if (kind == 0 && !vocabulary.isEmpty()) {
                    vocabulary << vocabulary[random.bounded(int(vocabulary.size()))];
                    continue;
                }
                if (kind == 1) {
                    const QStringList odds{u"a"_s, u"e"_s,    u"o"_s, u"l"_s, u"u"_s, u"è"_s,
                                           u"A"_s, QString(), u"d"_s, u"i"_s, u"x"_s};
                    vocabulary << odds[random.bounded(int(odds.size()))];
                    continue;
                }
                // A phrase without letters would leave nothing to draw from, and random.bounded
                // needs a range above zero, so the pool is used instead.
                QString source = letters.isEmpty() ? pool : letters;
                QString w;
                const int wordLength =
                    1 + int(random.bounded(int(qMin<qsizetype>(6, source.size()))));
                // Letters are drawn without being removed from source, so a word may ask for more
                // copies than the phrase has and must then be refused.
                for (int c = 0; c < wordLength && !source.isEmpty(); ++c)
                    w += source.at(random.bounded(int(source.size())));
                if (kind == 2)
                    w[random.bounded(int(w.size()))] = odd[random.bounded(int(odd.size()))];
                vocabulary << w;
            }
            // Pieces that spell the letter string, so that many rounds have results.
            if (!letters.isEmpty() && random.bounded(4) != 0) {
                // Shuffles the letters by swapping each place, from the last down, with a random
                // one at or before it. The pieces cut from the result use every letter exactly
                // once.
                QString shuffled = letters;
                for (qsizetype i = shuffled.size() - 1; i > 0; --i)
                    std::swap(shuffled[i], shuffled[random.bounded(int(i + 1))]);
                const int pieces = 1 + int(random.bounded(qMin(5, int(shuffled.size()))));
                for (int p = 0; p < pieces && !shuffled.isEmpty(); ++p) {
                    // The last piece takes all that is left, so the pieces always add up to the
                    // whole string. An earlier piece may use it up, and the loop then ends early.
                    // With five letters and two pieces, a cut of 3 leaves 2.
                    const qsizetype take = p == pieces - 1
                                               ? shuffled.size()
                                               : 1 + random.bounded(int(shuffled.size()));
                    // Random positions spread the pieces among the other words, so that their
                    // indices are not always the highest.
                    vocabulary.insert(random.bounded(int(vocabulary.size() + 1)),
                                      shuffled.left(take));
                    shuffled.remove(0, take);
                }
            }
            // Sometimes the typed text is exactly a 1- or 2-word line.
            if (round % 7 == 0 && vocabulary.size() >= 2) {
                // Even rounds take one word and odd rounds two, as the exclusion covers both:
                // round 14 types a single word, round 7 a pair.
                typed = vocabulary[0] + (round % 2 ? u" "_s + vocabulary[1] : QString());
                // literalRun does not shorten the phrase as the engine does, so a text above the
                // limit would make the two differ for no good reason.
                if (typed.isEmpty() || typed.size() > AnagramSearch::kMaxInputLength)
                    typed = u"oca"_s;
                // Makes sure the typed words are in the vocabulary, which matters when oca has
                // taken their place.
                vocabulary << typed.split(u' ');
            }

            WordCounts ticked{};
            for (auto &box : ticked)
                box = random.bounded(2) == 1;
            const Outcome literal = literalRun(vocabulary, typed, ticked);
            const Outcome engine = engineRun(vocabulary, typed, ticked);
            if (engine != literal) {
                // Prints the input first, because a failing QCOMPARE leaves the function at once.
                // The separate comparisons then tell which part differs.
                qWarning() << "typed" << typed << "vocabulary" << vocabulary << "ticked"
                           << ticked[0] << ticked[1] << ticked[2] << ticked[3] << ticked[4];
                QCOMPARE(engine.anagrams, literal.anagrams);
                QCOMPARE(engine.included, literal.included);
                QCOMPARE(engine.count, literal.count);
            }
            ++compared;
            withResults += literal.count > 0;
        }
        QCOMPARE(compared, kRounds);
        // More than 1000 of the 3000 rounds must find something; otherwise the two sides would
        // mostly be comparing the no-result message.
        QVERIFY2(withResults > kRounds / 3,
                 qPrintable(u"only %1 rounds had results"_s.arg(withResults)));
    }

    void matchesTheLiteralEnumerationOnDenseLists()
    {
        // Few distinct letters and many words: 3- to 5-word sections with many results, where
        // the rarest-letter pairing and the branch pruning do most of their work.
        QRandomGenerator random(7);
        // Far fewer rounds than in the test above, since literalRun visits every 5-word tuple of
        // lists that are much denser.
        for (int round = 0; round < 60; ++round) {
            // Takes the first 3 to 7 characters, from aab up to the whole string, so a and b are
            // often doubled and the letters of a phrase repeat a lot.
            const QString alphabet = u"aabbcdè"_s.left(3 + int(random.bounded(5)));
            QString typed;
            const int length = 6 + int(random.bounded(7));
            for (int i = 0; i < length; ++i)
                typed += alphabet[random.bounded(int(alphabet.size()))];
            QStringList vocabulary;
            const int words = 10 + int(random.bounded(14));
            for (int i = 0; i < words; ++i) {
                QString w;
                // Words of 1 to 4 letters against phrases of 6 to 12 leave room for lines of
                // three, four and five words.
                const int wordLength = 1 + int(random.bounded(4));
                for (int c = 0; c < wordLength; ++c)
                    w += alphabet[random.bounded(int(alphabet.size()))];
                vocabulary << w;
            }
            // Two accepted one-letter words, so that single letters can fill the gaps in a line
            // whenever the phrase contains them.
            vocabulary << u"a"_s << u"d"_s;
            WordCounts ticked{};
            // Each box is ticked two times out of three, against one in two above, so the longer
            // sections run more often.
            for (auto &box : ticked)
                box = random.bounded(3) != 0;
            const Outcome literal = literalRun(vocabulary, typed, ticked);
            const Outcome engine = engineRun(vocabulary, typed, ticked);
            if (engine != literal) {
                qWarning() << "typed" << typed << "vocabulary" << vocabulary;
                QCOMPARE(engine.anagrams, literal.anagrams);
                QCOMPARE(engine.count, literal.count);
            }
        }
    }
};

// No application object is created, so the tests run without an event loop, and the pumps are
// driven by the search itself.
QTEST_APPLESS_MAIN(TestAnagramSearch)
#include "tst_anagramsearch.moc"
