// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The crossword grid: its slots and their numbers on hand-made grids, and the grid text reader.
#include "crossword/CrosswordGrid.h"
#include "crossword/CrosswordSlots.h"
#include "crossword/GridText.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The reader's optional is unwrapped here, so a test can write its grid as plain text. qFatal
// aborts the whole run on text the reader refuses, which means the dereference below is reached
// only with a grid present.
CrosswordGrid gridOf(const QByteArray &text)
{
    GridError error;
    const std::optional<CrosswordGrid> grid = GridText::read(text, &error);
    if (!grid)
        qFatal("bad fixture: %s", qPrintable(error.text()));
    return *grid;
}

//! The slots as "1O(0,0)3" (number, direction, start, length), in their order.
QStringList describe(const CrosswordSlots &layout)
{
    // Turning slots into strings lets one QCOMPARE check number, direction, start, length and list
    // order together, and a failure shows the slot in readable form.
    QStringList lines;
    for (const CrosswordSlots::Slot &slot : layout.list()) {
        lines.append(
            u"%1%2(%3,%4)%5"_s.arg(slot.number)
                .arg(QChar(slot.direction == CrosswordSlots::Direction::Across ? u'O' : u'V'))
                .arg(slot.row)
                .arg(slot.column)
                .arg(slot.length()));
    }
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test. One whose name ends in _data runs first and supplies
// the rows that its partner fetches by column name, so the names and column types in the two must
// agree.
class TestCrosswordGrid final : public QObject
{
    Q_OBJECT

private slots:
    void slotsAndNumbers_data();
    void slotsAndNumbers();
    void cellsKnowTheirSlots();
    void readsGridText_data();
    void readsGridText();
    void refusesGridText_data();
    void refusesGridText();
    void uncheckedCellIsNamed();
    void fillLettersAreNotTheUsers();
    void resizeKeepsWhatFits();
};

// The unchecked column holds cell indexes counted row by row. In the "single unchecked cell" grid,
// 3 wide, the lone white cell at row 3, column 0 is 3 * 3 + 0 = 9. A cell counts as unchecked only
// when it is in no slot either way: in "two-letter slots", (1,2) has no down slot but belongs to
// 3O, so the list stays empty.
void TestCrosswordGrid::slotsAndNumbers_data()
{
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("unchecked");

    QTest::newRow("open 3x3") << QByteArray("...\n...\n...\n")
                              << QStringList{u"1O(0,0)3"_s, u"1V(0,0)3"_s, u"2V(0,1)3"_s,
                                             u"3V(0,2)3"_s, u"4O(1,0)3"_s, u"5O(2,0)3"_s}
                              << QList<int>{};
    // 180° symmetric blacks: numbers in reading order, one per starting cell.
    QTest::newRow("symmetric 5x5")
        << QByteArray("#....\n.....\n..#..\n.....\n....#\n")
        << QStringList{u"1O(0,1)4"_s, u"1V(0,1)5"_s, u"2V(0,2)2"_s, u"3V(0,3)5"_s,
                       u"4V(0,4)4"_s, u"5O(1,0)5"_s, u"5V(1,0)4"_s, u"6O(2,0)2"_s,
                       u"7O(2,3)2"_s, u"8O(3,0)5"_s, u"9V(3,2)2"_s, u"10O(4,0)4"_s}
        << QList<int>{};
    // Slots of two letters, and cells that are in one slot only.
    QTest::newRow("two-letter slots")
        << QByteArray("..#\n#..\n..#\n")
        << QStringList{u"1O(0,0)2"_s, u"2V(0,1)3"_s, u"3O(1,1)2"_s, u"4O(2,0)2"_s} << QList<int>{};
    // A white cell alone between blacks is in no slot.
    QTest::newRow("single unchecked cell")
        << QByteArray("...\n#.#\n#.#\n.##\n") << QStringList{u"1O(0,0)3"_s, u"2V(0,1)3"_s}
        << QList<int>{9};
    QTest::newRow("all black") << QByteArray("###\n###\n###\n") << QStringList{} << QList<int>{};
}

void TestCrosswordGrid::slotsAndNumbers()
{
    QFETCH(QByteArray, grid);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, unchecked);
    const CrosswordGrid g = gridOf(grid);
    const CrosswordSlots layout(g);
    QCOMPARE(describe(layout), expected);
    QCOMPARE(layout.uncheckedCells(), unchecked);
    // Every slot's number is in its first cell's corner, and numbers rise in reading order.
    int last = 0;
    // A number of 0 means that no slot starts in the cell. Comparing with last + 1 demands numbers
    // without gaps or repeats, not merely rising ones.
    for (int cell = 0; cell < g.cellCount(); ++cell) {
        if (layout.numberAt(cell) == 0)
            continue;
        QCOMPARE(layout.numberAt(cell), last + 1);
        last = layout.numberAt(cell);
    }
    for (const CrosswordSlots::Slot &slot : layout.list())
        QCOMPARE(layout.numberAt(slot.cells.front()), slot.number);
}

void TestCrosswordGrid::cellsKnowTheirSlots()
{
    const CrosswordGrid g = gridOf("#....\n.....\n..#..\n.....\n....#\n");
    const CrosswordSlots layout(g);
    for (int s = 0; s < layout.count(); ++s) {
        // The reverse lookup needs the direction, because a crossing cell belongs to two slots and
        // has a different index for each.
        for (const int cell : layout.at(s).cells)
            QCOMPARE(layout.slotAt(cell, layout.at(s).direction), s);
    }
    // Cell 0 is black, so it has no across slot.
    QCOMPARE(layout.acrossAt(0), CrosswordSlots::kNone);
    // find takes a slot's number and returns its index in the list. The list runs 1O, 1V, 2V, 3V,
    // 4V, 5O, 5V, which puts 5V at index 6. Number 6 starts only an across slot, so asking for it
    // downwards gives kNone.
    QCOMPARE(layout.find(5, CrosswordSlots::Direction::Down), 6);
    QCOMPARE(layout.find(6, CrosswordSlots::Direction::Down), CrosswordSlots::kNone);
}

void TestCrosswordGrid::readsGridText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("plain") << QByteArray("#..\n.a.\n..Z\n") << QByteArray("#..\n.A.\n..Z\n");
    QTest::newRow("CR LF, BOM, trailing spaces and empty lines")
        << QByteArray("\xEF\xBB\xBF#..  \r\n...\r\n..c \r\n\r\n\n")
        << QByteArray("#..\n...\n..C\n");
    QTest::newRow("accents folded, UTF-8")
        << QByteArray("citt\xC3\xA0\n#\xC3\xA8###\n.....\n") << QByteArray("CITTA\n#E###\n.....\n");
    // A lone E0 byte before a line end is not valid UTF-8, so this row passes only if the bytes
    // are read as Windows-1252.
    QTest::newRow("accents folded, Windows-1252")
        << QByteArray("citt\xE0\n.....\n.....\n") << QByteArray("CITTA\n.....\n.....\n");
    QTest::newRow("largest") << QByteArray(QByteArray(30, '.') + '\n').repeated(30)
                             << QByteArray(QByteArray(30, '.') + '\n').repeated(30);
}

void TestCrosswordGrid::readsGridText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    GridError error;
    const std::optional<CrosswordGrid> grid = GridText::read(text, &error);
    QVERIFY2(grid, qPrintable(error.text()));
    QCOMPARE(GridText::write(*grid), written);
    // Letters that come from a text count as the user's own, and empty or black cells never do.
    for (int cell = 0; cell < grid->cellCount(); ++cell)
        QCOMPARE(grid->isUserLetter(cell), grid->letter(cell) != CrosswordGrid::kNoLetter);
}

// Positions in the messages count from 1 and point at the first cell missing or in excess: a row
// of 2 under a first row of 4 gives column 3, and a row of 4 under a first row of 3 gives column
// 4. Empty lines at the end are dropped, but one between rows is a row of length 0.
void TestCrosswordGrid::refusesGridText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("short row") << QByteArray("....\n..\n....\n")
                               << u"Riga 2, colonna 3: la riga è lunga 2 caselle, la prima 4."_s;
    QTest::newRow("long row") << QByteArray("...\n...\n....\n")
                              << u"Riga 3, colonna 4: la riga è lunga 4 caselle, la prima 3."_s;
    QTest::newRow("empty row inside")
        << QByteArray("...\n\n...\n")
        << u"Riga 2, colonna 1: la riga è lunga 0 caselle, la prima 3."_s;
    QTest::newRow("other character")
        << QByteArray("...\n.?.\n...\n")
        << u"Riga 2, colonna 2: il carattere «?» non è ammesso (lettere, # e .)."_s;
    QTest::newRow("digit")
        << QByteArray("...\n...\n..1\n")
        << u"Riga 3, colonna 3: il carattere «1» non è ammesso (lettere, # e .)."_s;
    QTest::newRow("space inside")
        << QByteArray(". .\n...\n...\n")
        << u"Riga 1, colonna 2: il carattere « » non è ammesso (lettere, # e .)."_s;
    QTest::newRow("too narrow")
        << QByteArray("..\n..\n..\n")
        << u"Riga 1, colonna 3: lo schema è largo 2 caselle, ne servono da 3 a 30."_s;
    // The single row is also too few, so this expects the width to be reported ahead of the
    // height.
    QTest::newRow("too wide")
        << QByteArray(QByteArray(31, '.') + "\n")
        << u"Riga 1, colonna 31: lo schema è largo 31 caselle, ne servono da 3 a 30."_s;
    QTest::newRow("too short")
        << QByteArray("...\n...\n")
        << u"Riga 3, colonna 1: lo schema è alto 2 righe, ne servono da 3 a 30."_s;
    QTest::newRow("too tall")
        << QByteArray("...\n").repeated(31)
        << u"Riga 31, colonna 1: lo schema è alto 31 righe, ne servono da 3 a 30."_s;
    QTest::newRow("empty") << QByteArray("\r\n\n") << u"Riga 1, colonna 1: lo schema è vuoto."_s;
}

void TestCrosswordGrid::refusesGridText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    GridError error;
    QVERIFY(!GridText::read(text, &error));
    QCOMPARE(error.text(), message);
}

void TestCrosswordGrid::uncheckedCellIsNamed()
{
    QVERIFY(!GridText::uncheckedCell(gridOf("...\n.#.\n...\n")));
    // gridOf accepts this grid, which shows that reading does not refuse a lone white cell;
    // uncheckedCell is a separate check. An empty result means that none was found.
    const std::optional<GridError> error = GridText::uncheckedCell(gridOf("...\n###\n#.#\n"));
    QVERIFY(error);
    QCOMPARE(error->text(), u"Riga 3, colonna 2: la casella bianca non sta in nessuna parola."_s);
}

void TestCrosswordGrid::fillLettersAreNotTheUsers()
{
    CrosswordGrid grid(3, 3);
    grid.setLetter(0, u'à');
    // The false marks a letter as fill, so clearFill removes it and leaves the A set above, whose
    // flag defaults to the user's.
    grid.setLetter(1, u'b', false);
    grid.setBlack(4, true);
    QCOMPARE(grid.letter(0), 'A');
    QVERIFY(grid.isUserLetter(0));
    QVERIFY(!grid.isUserLetter(1));
    grid.clearFill();
    QCOMPARE(grid.rowText(0), u"A.."_s);
    QCOMPARE(grid.rowText(1), u".#."_s);
    // Writing a letter on a black cell opens it.
    grid.setLetter(4, u'c');
    QVERIFY(!grid.isBlack(4));
    grid.setLetter(2, u'?');
    QVERIFY(grid.isEmpty(2));
    // The mirror goes through the centre: of 9 cells, the first pairs with the last.
    QCOMPARE(grid.mirrorOf(0), 8);
}

void TestCrosswordGrid::resizeKeepsWhatFits()
{
    CrosswordGrid grid = gridOf("ab#\ncde\nfgh\n");
    // The arguments are width, then height. Cutting to 2 columns drops #, E and H, and the black
    // cell is not counted, which leaves 2.
    QCOMPARE(grid.lettersOutside(2, 3), 2);
    QCOMPARE(grid.lettersOutside(3, 4), 0);
    grid.resize(4, 2); // 3 rows at least
    QCOMPARE(GridText::write(grid), QByteArray("AB#.\nCDE.\nFGH.\n"));
    // Narrowing drops the empty fourth column, while the added row comes in empty.
    grid.resize(3, 4);
    QCOMPARE(GridText::write(grid), QByteArray("AB#\nCDE\nFGH\n...\n"));
}

QTEST_APPLESS_MAIN(TestCrosswordGrid)
#include "tst_crosswordgrid.moc"
