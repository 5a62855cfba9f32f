// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The crossword words, the slot search and the fill, against a literal enumeration of every
// fill on small grids and vocabularies.
#include "crossword/CrosswordFiller.h"
#include "crossword/CrosswordSlots.h"
#include "crossword/CrosswordWords.h"
#include "crossword/GridText.h"
#include "crossword/SlotSearch.h"
#include "lexicon/WordList.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Reads a grid from rows that each end in a newline, "#" for a black cell and "." for an empty
// one. The result is dereferenced directly, so text must be a grid that GridText::read accepts.
CrosswordGrid gridOf(const QByteArray &text)
{
    return *GridText::read(text);
}

// Builds the vocabulary the tests search. The ranks run parallel to list, so ranks[i] belongs to
// list[i], and finish() comes after the last add() and before anything is looked up.
CrosswordWords wordsOf(const QStringList &list, const std::vector<std::uint32_t> &ranks = {})
{
    CrosswordWords words;
    const WordList wordList = WordList::fromStrings(list);
    words.add(wordList, ranks);
    words.finish();
    return words;
}

//! The words allowed, folded: every word of its length up to maxRank (0: all).
QSet<QByteArray> allowedWords(const CrosswordWords &words, std::uint32_t maxRank)
{
    QSet<QByteArray> allowed;
    for (int length = 1; length <= CrosswordWords::kMaxLength; ++length) {
        for (int i = 0; i < words.count(length); ++i) {
            // The limit is inclusive: with maxRank 3 a word of rank 3 is allowed and one of rank 4
            // is not.
            if (maxRank == 0 || words.rank(length, i) <= maxRank)
                allowed.insert(words.text(length, i));
        }
    }
    return allowed;
}

/*!
    Every fill of grid, found literally: the slots in order, each given in turn every allowed
    word of its length that agrees with the letters already there, no word twice. A free
    2-letter slot takes any two letters, so it is passed over: where only such slots cover a
    cell, the fill keeps "." (any letter). The fills as grid texts.
*/
QSet<QByteArray> everyFill(const CrosswordGrid &grid, const QSet<QByteArray> &allowed,
                           bool freePairs)
{
    const CrosswordSlots layout(grid);
    QSet<QByteArray> fills;
    // The filler is expected to report NoFill for such a grid, so the enumeration yields nothing
    // either. A cell covered by a single slot does not count as unchecked: the lone row that takes
    // CITTA in the fixtures has a fill.
    if (!layout.uncheckedCells().isEmpty())
        return fills;
    // The working text uses the characters of a grid text, so that a finished fill can be compared
    // directly with what GridText::write returns. A letter already in the grid counts as fixed,
    // without asking whether the user set it.
    QByteArray cells(grid.cellCount(), '.');
    for (int cell = 0; cell < grid.cellCount(); ++cell)
        cells[cell] = grid.isBlack(cell) ? '#' : grid.letter(cell) ? grid.letter(cell) : '.';
    QList<QByteArray> used;
    // Places a word in slot s and calls itself for slot s + 1, so the depth is the number of
    // slots. It is a std::function captured by reference because a lambda cannot otherwise name
    // itself. The cost grows with words to the power of slots, which is why the callers keep grids
    // and vocabularies small.
    std::function<void(int)> place = [&](int s) {
        if (s == layout.count()) {
            QByteArray text;
            for (int row = 0; row < grid.height(); ++row)
                text += cells.mid(row * grid.width(), grid.width()) + '\n';
            fills.insert(text);
            return;
        }
        const CrosswordSlots::Slot &slot = layout.at(s);
        // The pair is neither looked up nor added to used, so the same two letters may stand in
        // several such slots.
        if (freePairs && slot.length() == 2) {
            place(s + 1);
            return;
        }
        // Slots whose cells are already lettered, by the user or by crossing words, go through
        // this loop too. They must still spell an allowed word that is not used elsewhere, or this
        // branch ends without a fill.
        for (const QByteArray &word : allowed.values()) {
            if (word.size() != slot.length() || used.contains(word))
                continue;
            bool fits = true;
            for (int p = 0; p < slot.length(); ++p) {
                const char have = cells[slot.cells[std::size_t(p)]];
                fits = fits && (have == '.' || have == word[p]);
            }
            if (!fits)
                continue;
            // The whole text is saved, because some cells of this slot may hold letters of the
            // user or of a crossing word. Setting the slot back to "." would erase those as well.
            const QByteArray saved = cells;
            for (int p = 0; p < slot.length(); ++p)
                cells[slot.cells[std::size_t(p)]] = word[p];
            used.append(word);
            place(s + 1);
            used.removeLast();
            cells = saved;
        }
    };
    place(0);
    return fills;
}

//! Whether a grid text is one of the fills ("." in a fill stands for any letter).
bool isOneOf(const QSet<QByteArray> &fills, const QByteArray &text)
{
    for (const QByteArray &fill : fills) {
        bool same = fill.size() == text.size();
        // Where the fill has ".", the text must hold a letter from A to Z, so a cell the filler
        // left empty does not pass. The sizes are compared first, which keeps text[i] in range.
        for (qsizetype i = 0; same && i < fill.size(); ++i)
            same = fill[i] == '.' ? text[i] >= 'A' && text[i] <= 'Z' : fill[i] == text[i];
        if (same)
            return true;
    }
    return false;
}

//! A fill is the grid with letters where it was empty, the user's letters as they were.
void checkKept(const CrosswordGrid &before, const CrosswordGrid &after)
{
    QCOMPARE(after.width(), before.width());
    QCOMPARE(after.height(), before.height());
    for (int cell = 0; cell < before.cellCount(); ++cell) {
        QCOMPARE(after.isBlack(cell), before.isBlack(cell));
        if (before.isUserLetter(cell)) {
            QCOMPARE(after.letter(cell), before.letter(cell));
            QVERIFY(after.isUserLetter(cell));
        } else if (!before.isBlack(cell)) {
            QVERIFY(after.letter(cell) != CrosswordGrid::kNoLetter);
            QVERIFY(!after.isUserLetter(cell));
        }
    }
}

//! Stops the fill when it is first heard from, or lets it go on after a pause.
class Observer final : public CrosswordFiller::Observer
{
public:
    explicit Observer(bool stop) : m_stop(stop) {}
    bool keepGoing(const CrosswordFiller::Progress &progress) override
    {
        ++calls;
        last = progress;
        // The pause of 5 ms outlasts the 1 ms limit of the timeLimit test, so the limit has passed
        // by the time the filler gets its answer.
        if (!m_stop)
            QTest::qSleep(5);
        return !m_stop;
    }
    int calls = 0;
    CrosswordFiller::Progress last;

private:
    bool m_stop;
};

// count words of length letters drawn from the first letters of the alphabet, the same for
// the same seed.
QStringList randomWords(quint32 seed, int count, int length, int letters)
{
    QStringList vocabulary;
    QRandomGenerator random(seed);
    for (int w = 0; w < count; ++w) {
        QString word;
        for (int i = 0; i < length; ++i)
            word += QChar(u'a' + random.bounded(letters));
        vocabulary.append(word);
    }
    return vocabulary;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with fixtures() once for each row
// of fixtures_data(). The tests share no state: each builds its own grid and words, and its random
// generator starts from a fixed seed, so a failure comes back on the next run.
class TestCrosswordFiller final : public QObject
{
    Q_OBJECT

private slots:
    void wordsAreFoldedAndMerged();
    void fixtures_data();
    void fixtures();
    void randomGridsAgainstEnumeration();
    void anotherSolution();
    void sameSeedSameFill();
    void stopLeavesTheGrid();
    void timeLimit();
    void slotSearchAgainstEnumeration();
    void counts();
};

void TestCrosswordFiller::wordsAreFoldedAndMerged()
{
    // Eight entries become five words: città and citta merge, perché and perche merge, and æra is
    // dropped. CITTA takes the better of 40 and 7, and PERCHE takes 5 over the unranked form.
    const CrosswordWords words = wordsOf({u"città"_s, u"citta"_s, u"casa"_s, u"cosa"_s, u"æra"_s,
                                          u"naïve"_s, u"perché"_s, u"perche"_s},
                                         {40, 7, 9, 3, 1, 2, CrosswordWords::kUnranked, 5});
    QCOMPARE(words.count(5), 2);
    QCOMPARE(words.total(), 5);
    // Most common first; a folded form has the best rank of its forms.
    QCOMPARE(words.text(5, 0), "NAIVE");
    QCOMPARE(words.text(5, 1), "CITTA");
    QCOMPARE(words.rank(5, 1), 7u);
    QCOMPARE(words.text(6, 0), "PERCHE");
    QCOMPARE(words.rank(6, 0), 5u);
    QCOMPARE(words.text(4, 0), "COSA");
    QCOMPARE(words.text(4, 1), "CASA");
    // The index counts within the words of the same length: NAIVE with rank 2 is at 0, so CITTA
    // with rank 7 is at 1.
    QCOMPARE(words.find("CITTA"), 1);
    QCOMPARE(words.find("ERA"), -1); // æ folds to no letter: the entry is left out
    // The limit is inclusive: COSA has rank 3 and counts, CASA has rank 9 and does not. A limit of
    // 0 means no limit, as in the next check.
    QCOMPARE(words.countUpTo(4, 3), 1);
    QCOMPARE(words.countUpTo(4, 0), 2);
}

// Each row gives a grid, its vocabulary and the expected outcome. The expectation is checked
// against the enumeration as well as used for the filler, so a mistaken row shows up as such.
void TestCrosswordFiller::fixtures_data()
{
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QStringList>("vocabulary");
    QTest::addColumn<bool>("freePairs");
    QTest::addColumn<QByteArray>("fill"); // the only fill; "*": some fill; empty: none

    // One fill only, which keeps the given L; without the L its mirror image fills it too.
    QTest::newRow("exactly one fill, kept letter")
        << QByteArray(".L.\n.#.\n...\n") << QStringList{u"ala"_s, u"amo"_s, u"are"_s, u"ore"_s}
        << false << QByteArray("ALA\nM#R\nORE\n");
    QTest::newRow("without the letter")
        << QByteArray("...\n.#.\n...\n") << QStringList{u"ala"_s, u"amo"_s, u"are"_s, u"ore"_s}
        << false << QByteArray("*");
    // The only fill would use the same word twice.
    QTest::newRow("word twice") << QByteArray("...\n#.#\n...\n") << QStringList{u"ama"_s, u"mam"_s}
                                << false << QByteArray();
    // Two slots of five cross at their middle cell, where CITTA has a T both ways, so the letters
    // alone would agree. Only the rule against using a word twice rules the fill out, since both
    // spellings fold to one word.
    QTest::newRow("folded pair is one word")
        << QByteArray("##.##\n##.##\n.....\n##.##\n##.##\n") << QStringList{u"città"_s, u"citta"_s}
        << false << QByteArray();
    QTest::newRow("folded pair fills one slot")
        << QByteArray(".....\n#####\n#####\n") << QStringList{u"città"_s, u"citta"_s} << false
        << QByteArray("CITTA\n#####\n#####\n");
    // The three slots are all pairs, so none needs a word, and the enumeration keeps "." in the
    // two open cells. In the next row the same grid has no fill, as the vocabulary has no 2-letter
    // word.
    QTest::newRow("free pairs") << QByteArray("a.#\n#.b\n###\n") << QStringList{u"casa"_s} << true
                                << QByteArray("*");
    QTest::newRow("no free pairs")
        << QByteArray("a.#\n#.b\n###\n") << QStringList{u"casa"_s} << false << QByteArray();
    // AB stands in both rows and BA in the column. None of them is a word here, and the repeated
    // AB is accepted because free pairs are not tracked as used words.
    QTest::newRow("free pairs may repeat")
        << QByteArray("ab#\n#ab\n###\n") << QStringList{u"casa"_s} << true
        << QByteArray("AB#\n#AB\n###\n");
    // The middle row and the middle column both need a 3-letter word, and ERE is the only one. The
    // four 2-letter slots also have just three pairs to share.
    QTest::newRow("pairs are words without the option")
        << QByteArray("..#\n...\n#..\n") << QStringList{u"re"_s, u"ere"_s, u"er"_s, u"ee"_s}
        << false << QByteArray();
}

void TestCrosswordFiller::fixtures()
{
    QFETCH(QByteArray, grid);
    QFETCH(QStringList, vocabulary);
    QFETCH(bool, freePairs);
    QFETCH(QByteArray, fill);
    const CrosswordGrid g = gridOf(grid);
    const CrosswordWords words = wordsOf(vocabulary);
    const QSet<QByteArray> reference = everyFill(g, allowedWords(words, 0), freePairs);
    CrosswordFiller::Options options;
    options.freePairs = freePairs;
    const CrosswordFiller::Result result = CrosswordFiller::fill(g, words, options);
    // This first part tests the table row against the enumeration. The filler is then judged by
    // the enumeration alone, so a "*" row is checked as strictly as one that spells out its fill.
    if (fill.isEmpty())
        QVERIFY(reference.isEmpty());
    else if (fill == "*")
        QVERIFY(!reference.isEmpty());
    else
        QCOMPARE(reference, QSet<QByteArray>{fill});
    if (reference.isEmpty()) {
        QCOMPARE(result.outcome, CrosswordFiller::Outcome::NoFill);
        // Without a fill the grid must come back unchanged, with no letters of a partial attempt
        // left in it.
        QVERIFY(result.grid == g);
    } else {
        QCOMPARE(result.outcome, CrosswordFiller::Outcome::Filled);
        QVERIFY(isOneOf(reference, GridText::write(result.grid)));
        checkKept(g, result.grid);
    }
}

void TestCrosswordFiller::randomGridsAgainstEnumeration()
{
    // Grid, vocabulary and options all draw from this one generator. An added or removed draw
    // therefore changes every case that follows, and the two counts at the end have to hold for
    // the new cases too.
    QRandomGenerator random(20261216);
    const QString letters = u"aeiorstnàè"_s;
    int filled = 0;
    int none = 0;
    for (int round = 0; round < 400; ++round) {
        const int width = 3 + random.bounded(2);
        const int height = 3 + random.bounded(2);
        CrosswordGrid grid(width, height);
        for (int cell = 0; cell < grid.cellCount(); ++cell) {
            // Of the 100 possible draws, 0 to 21 make a black cell and 22 to 27 a letter, one of
            // the first four: a, e, i or o. The rest leave the cell empty.
            const int draw = random.bounded(100);
            if (draw < 22)
                grid.setBlack(cell, true);
            else if (draw < 28)
                grid.setLetter(cell, letters[random.bounded(4)]);
        }
        if (!CrosswordSlots(grid).uncheckedCells().isEmpty())
            continue;
        QStringList vocabulary;
        std::vector<std::uint32_t> ranks;
        for (int w = 0; w < 20; ++w) {
            QString word;
            // Lengths run from 2 to 4, the slot lengths that grids of 3 or 4 cells a side can
            // have. The accented letters fold, so some entries can merge.
            const int length = 2 + random.bounded(3);
            for (int i = 0; i < length; ++i)
                word += letters[random.bounded(letters.size())];
            vocabulary.append(word);
            // About two words in three get a rank from 1 to 30000, the others none, so that a rank
            // limit meets both kinds.
            ranks.push_back(random.bounded(3) ? std::uint32_t(1 + random.bounded(30000))
                                              : CrosswordWords::kUnranked);
        }
        const CrosswordWords words = wordsOf(vocabulary, ranks);
        CrosswordFiller::Options options;
        options.freePairs = random.bounded(4) == 0;
        // One round in four draws a limit. Otherwise it stays 0, which allows every word.
        options.maxRank = random.bounded(4) == 0 ? std::uint32_t(random.bounded(30000)) : 0;
        options.seed = random.generate64();
        const QSet<QByteArray> reference =
            everyFill(grid, allowedWords(words, options.maxRank), options.freePairs);
        const CrosswordFiller::Result result = CrosswordFiller::fill(grid, words, options);
        const QByteArray text = GridText::write(grid);
        if (reference.isEmpty()) {
            // An empty enumeration proves there is no fill, so the filler must say exactly that
            // and not give up for another reason. The grid text is printed if the check fails.
            QVERIFY2(result.outcome == CrosswordFiller::Outcome::NoFill, text.constData());
            ++none;
        } else {
            QVERIFY2(result.outcome == CrosswordFiller::Outcome::Filled, text.constData());
            QVERIFY2(isOneOf(reference, GridText::write(result.grid)), text.constData());
            checkKept(grid, result.grid);
            ++filled;
        }
    }
    // The table holds both kinds of grid.
    QVERIFY(filled > 20);
    QVERIFY(none > 20);
}

void TestCrosswordFiller::anotherSolution()
{
    QRandomGenerator random(7);
    const QString letters = u"aeiort"_s;
    int checked = 0;
    for (int round = 0; round < 150; ++round) {
        CrosswordGrid grid(3, 3);
        for (int cell = 0; cell < grid.cellCount(); ++cell) {
            if (random.bounded(100) < 20)
                grid.setBlack(cell, true);
        }
        if (!CrosswordSlots(grid).uncheckedCells().isEmpty())
            continue;
        QStringList vocabulary;
        for (int w = 0; w < 20; ++w) {
            QString word;
            for (int i = 0, n = 2 + random.bounded(2); i < n; ++i)
                word += letters[random.bounded(letters.size())];
            vocabulary.append(word);
        }
        const CrosswordWords words = wordsOf(vocabulary);
        // Free pairs stay off so that each entry is one complete fill without ".". Otherwise one
        // entry could stand for many fills, and the size compared with 1 below would mean nothing.
        const QSet<QByteArray> reference = everyFill(grid, allowedWords(words, 0), false);
        if (reference.isEmpty())
            continue;
        CrosswordFiller::Options options;
        const CrosswordFiller::Result first = CrosswordFiller::fill(grid, words, options);
        QCOMPARE(first.outcome, CrosswordFiller::Outcome::Filled);
        // The second run gets the first fill as the one to avoid. If the enumeration holds only
        // that fill, the answer must be NoFill; with two or more, it must be another member of the
        // set. The seed changes too, so the difference cannot rest on repeating the first run.
        options.differFrom = first.grid;
        options.seed = 1;
        const CrosswordFiller::Result second = CrosswordFiller::fill(grid, words, options);
        if (reference.size() == 1) {
            QCOMPARE(second.outcome, CrosswordFiller::Outcome::NoFill);
        } else {
            QCOMPARE(second.outcome, CrosswordFiller::Outcome::Filled);
            QVERIFY(reference.contains(GridText::write(second.grid)));
            QVERIFY(GridText::write(second.grid) != GridText::write(first.grid));
        }
        ++checked;
    }
    // Rounds with unchecked cells or without a fill are skipped, so this makes sure that enough
    // rounds were really compared.
    QVERIFY(checked > 20);
}

void TestCrosswordFiller::sameSeedSameFill()
{
    // The open 4x4 square needs eight different words, four across and four down. Up to 400 words
    // over six letters leave room for several fills, which the last check depends on.
    const CrosswordWords words = wordsOf(randomWords(3, 400, 4, 6));
    const CrosswordGrid grid = gridOf("....\n....\n....\n....\n");
    QSet<QByteArray> fills;
    for (std::uint64_t seed = 0; seed < 6; ++seed) {
        CrosswordFiller::Options options;
        options.seed = seed;
        const CrosswordFiller::Result once = CrosswordFiller::fill(grid, words, options);
        const CrosswordFiller::Result twice = CrosswordFiller::fill(grid, words, options);
        QCOMPARE(once.outcome, CrosswordFiller::Outcome::Filled);
        QVERIFY(once.grid == twice.grid);
        fills.insert(GridText::write(once.grid));
    }
    QVERIFY(fills.size() > 1); // other seeds, other fills
}

void TestCrosswordFiller::stopLeavesTheGrid()
{
    // Many words of 6 letters from a few letters: an open 6x6 square keeps the search busy.
    const CrosswordWords words = wordsOf(randomWords(11, 30000, 6, 14));
    CrosswordGrid grid = gridOf("b.....\n......\n......\n......\n......\n......\n");
    // The x lies outside the letters a to n of the vocabulary. A stopped run must give back this
    // letter too, not only the user's b.
    grid.setLetter(1, u'x', false); // a letter of an earlier fill
    Observer observer(true);
    const CrosswordFiller::Result result =
        CrosswordFiller::fill(grid, words, CrosswordFiller::Options(), &observer);
    QCOMPARE(result.outcome, CrosswordFiller::Outcome::Stopped);
    // A single call shows that the filler does not ask again after being told to stop.
    QCOMPARE(observer.calls, 1);
    QVERIFY(result.grid == grid);
    // Six rows and six columns without black cells make 12 slots.
    QCOMPARE(observer.last.slotCount, 12);
}

void TestCrosswordFiller::timeLimit()
{
    const CrosswordWords words = wordsOf(randomWords(11, 30000, 6, 14));
    const CrosswordGrid grid = gridOf("......\n......\n......\n......\n......\n......\n");
    CrosswordFiller::Options options;
    options.timeoutMs = 1;
    Observer observer(false); // heard at the start, it takes longer than the limit
    const CrosswordFiller::Result result = CrosswordFiller::fill(grid, words, options, &observer);
    QCOMPARE(result.outcome, CrosswordFiller::Outcome::TimedOut);
    // The observer agrees to go on, so the outcome comes from the clock. One call means that the
    // limit was noticed before the observer was asked again.
    QCOMPARE(observer.calls, 1);
    QVERIFY(result.grid == grid);
}

void TestCrosswordFiller::slotSearchAgainstEnumeration()
{
    QRandomGenerator random(99);
    const QString letters = u"aeiorst"_s;
    int nonEmpty = 0;
    for (int round = 0; round < 300; ++round) {
        const int width = 3 + random.bounded(3);
        const int height = 3 + random.bounded(3);
        CrosswordGrid grid(width, height);
        for (int cell = 0; cell < grid.cellCount(); ++cell) {
            const int draw = random.bounded(100);
            // Letters are much more frequent here than in the fill test, 25 draws in 100, so that
            // complete slots and partly filled patterns both turn up. Grids with unchecked cells
            // are kept, since only one slot is examined.
            if (draw < 20)
                grid.setBlack(cell, true);
            else if (draw < 45)
                grid.setLetter(cell, letters[random.bounded(letters.size())]);
        }
        const CrosswordSlots layout(grid);
        if (layout.count() == 0)
            continue;
        QStringList vocabulary;
        std::vector<std::uint32_t> ranks;
        for (int w = 0; w < 60; ++w) {
            QString word;
            for (int i = 0, n = 2 + random.bounded(4); i < n; ++i)
                word += letters[random.bounded(letters.size())];
            vocabulary.append(word);
            ranks.push_back(std::uint32_t(1 + random.bounded(100)));
        }
        const CrosswordWords words = wordsOf(vocabulary, ranks);
        const int slot = random.bounded(layout.count());
        const CrosswordSlots::Slot &target = layout.at(slot);

        // The words of the complete slots, each as often as it stands.
        QList<QByteArray> placed;
        for (int s = 0; s < layout.count(); ++s) {
            if (CrosswordSlots::isComplete(grid, layout.at(s)))
                placed.append(CrosswordSlots::pattern(grid, layout.at(s)));
        }
        const auto matches = [](const QByteArray &word, const QByteArray &pattern) {
            if (word.size() != pattern.size())
                return false;
            for (int p = 0; p < word.size(); ++p) {
                if (pattern[p] != '.' && pattern[p] != word[p])
                    return false;
            }
            return true;
        };
        const QByteArray ownPattern = CrosswordSlots::pattern(grid, target);
        const bool ownComplete = !ownPattern.contains('.');
        QList<std::pair<QByteArray, int>> expected;
        for (int i = 0; i < words.count(target.length()); ++i) {
            const QByteArray word = words.text(target.length(), i);
            // A complete target is itself in placed, so its own word is taken off once. If the
            // target reads ARE and no other slot does, 1 - 1 = 0 keeps ARE as a candidate; if
            // another slot reads it too, 2 - 1 = 1 drops it.
            const qsizetype inGrid = placed.count(word) - (ownComplete && word == ownPattern);
            if (!matches(word, ownPattern) || inGrid > 0)
                continue;
            // Stays -1 when no empty cell of the target is crossed, which means no constraint.
            // That differs from 0, where some crossing slot would have no word left.
            int fewest = -1;
            for (int p = 0; p < target.length(); ++p) {
                const int cell = target.cells[std::size_t(p)];
                const int other = target.direction == CrosswordSlots::Direction::Across
                                      ? layout.downAt(cell)
                                      : layout.acrossAt(cell);
                // A cell that already has a letter is skipped, because placing the word changes
                // nothing for the slot that crosses it.
                if (grid.letter(cell) != CrosswordGrid::kNoLetter || other < 0)
                    continue;
                const CrosswordSlots::Slot &cross = layout.at(other);
                QByteArray pattern = CrosswordSlots::pattern(grid, cross);
                // Puts the candidate's letter at the place where the crossing slot meets the
                // target. With R on the third cell of a crossing slot "A...", the pattern becomes
                // "A.R.".
                pattern[int(std::find(cross.cells.begin(), cross.cells.end(), cell) -
                            cross.cells.begin())] = word[p];
                int left = 0;
                for (int j = 0; j < words.count(cross.length()); ++j) {
                    const QByteArray other = words.text(cross.length(), j);
                    // The crossing slot still has an empty cell, so it is not in placed and needs
                    // no correction for its own word. The candidate is excluded as well, since it
                    // would then be in the grid.
                    if (matches(other, pattern) && !placed.contains(other) && other != word)
                        ++left;
                }
                // The tightest crossing decides: slots with 4 and 2 words left give 2.
                fewest = fewest < 0 ? left : std::min(fewest, left);
            }
            // Drops a word that would leave a crossing slot without any choice, and keeps -1 for
            // words that touch no open crossing.
            if (fewest != 0)
                expected.append({word, fewest});
        }
        QList<std::pair<QByteArray, int>> found;
        for (const SlotSearch::Candidate &candidate :
             SlotSearch::candidates(grid, layout, slot, words)) {
            found.append({words.text(target.length(), candidate.index), candidate.fewestCrossing});
            QCOMPARE(candidate.rank, words.rank(target.length(), candidate.index));
        }
        // The lists are compared in order, so the candidates must come in the order of the
        // vocabulary's indices for that length.
        QCOMPARE(found, expected);
        nonEmpty += found.isEmpty() ? 0 : 1;
    }
    // Most of the value lies in rounds with candidates, as two empty lists agree trivially.
    QVERIFY(nonEmpty > 30);
}

void TestCrosswordFiller::counts()
{
    const CrosswordGrid grid = gridOf("ORA\n...\nX..\n");
    const CrosswordWords words =
        wordsOf({u"ora"_s, u"ore"_s, u"ara"_s, u"oro"_s, u"ama"_s, u"are"_s});
    const CrosswordSlots layout(grid);
    // ORA across is complete and a word: 1. Row 2 and 3: 3-letter words less ORA. Columns:
    // O.X has none; R.. none; A.. ama, ara, are.
    QCOMPARE(SlotSearch::counts(grid, layout, words), (std::vector<int>{1, 0, 0, 3, 5, 0}));
}

// This main creates no application object, so a test added here cannot rely on one. The moc
// include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestCrosswordFiller)
#include "tst_crosswordfiller.moc"
