// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The letter board: laying text out, the selection rules, moving blocks, Delete and Clear.
#include "phrase/LetterBoard.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A row as the tests write it: one character per cell, "." for an empty cell.
QString rowText(const LetterBoard &board, int row)
{
    // A cell holding a space comes out as a space and not as ".", so a comparison tells a blank
    // that was written from a cell that was never filled.
    QString text;
    for (int column = 0; column < LetterBoard::kColumns; ++column) {
        const QString cell = board.cell(QPoint(column, row));
        text += cell.isEmpty() ? u"."_s : cell;
    }
    return text;
}

// Fills the board from rows written as rowText gives them; cells not named stay empty.
void fill(LetterBoard &board, const QStringList &rows)
{
    // Goes through setCell and not layOut, so a test of layOut does not depend on layOut for its
    // starting position. A "." is skipped, not written, which leaves an empty cell only on a board
    // that was empty there.
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            if (rows[row][column] != u'.')
                board.setCell(QPoint(column, row), QString(rows[row][column]));
}

// The rows given padded with empty cells to the board's width, the others empty.
QStringList padded(const QStringList &rows)
{
    // QStringList::value gives an empty string past the end, so missing rows become all dots and
    // padded({}) is the empty board. Rows longer than the board are not cut and would fail the
    // comparison.
    QStringList all;
    for (int row = 0; row < LetterBoard::kRows; ++row)
        all.append(rows.value(row).leftJustified(LetterBoard::kColumns, u'.'));
    return all;
}

QStringList allRows(const LetterBoard &board)
{
    QStringList rows;
    for (int row = 0; row < LetterBoard::kRows; ++row)
        rows.append(rowText(board, row));
    return rows;
}

// A left-button selection: press on from, drag to to, release.
void selectWithLeft(LetterBoard &board, QPoint from, QPoint to)
{
    // The anchor is set separately because making the current cell current again leaves the
    // selection alone; without that step an older selection starting at the same cell would
    // survive the press.
    board.setCurrentCell(from);
    board.setAnchorCell(from);
    board.setAnchorCell(to);
    // The release is where a drag that went left or up is reduced to the pressed cell, so leaving
    // this out would keep the raw rectangle between the two cells.
    board.restoreTopLeft();
}

} // namespace

class TestLetterBoard : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyAtTheOrigin()
    {
        const LetterBoard board;
        QCOMPARE(allRows(board), padded({}));
        QCOMPARE(board.currentCell(), QPoint(0, 0));
        QCOMPARE(board.selection(), QRect(0, 0, 1, 1));
    }

    void layOut_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");

        // Laying out starts at the first cell and writes only as many cells as there are
        // characters: CASA covers ROMA and leaves NZO.
        QTest::newRow("tail of the earlier text stays")
            << QStringList{u"ROMANZO"_s} << u"CASA"_s << QStringList{u"CASANZO"_s};
        QTest::newRow("23 characters wrap to the next row")
            << QStringList{} << u"abcdefghijklmnopqrstuvw"_s
            << QStringList{u"ABCDEFGHIJKLMNOPQRSTUV"_s, u"W"_s};
        QTest::newRow("accented letters upper-cased")
            << QStringList{} << u"àèéìòù"_s << QStringList{u"ÀÈÉÌÒÙ"_s};
        QTest::newRow("a space overwrites like a letter")
            << QStringList{u"XXXXX"_s} << u"a b"_s << QStringList{u"A B"_s + u"XX"_s};
        QTest::newRow("empty text changes nothing")
            << QStringList{u"ROMA"_s, u".Z"_s} << QString() << QStringList{u"ROMA"_s, u".Z"_s};
        // 100 is 4 full rows of 22 and 12 more, which fill columns 0 to 11 of the fifth row.
        QTest::newRow("100 characters end at column 11 of row 4")
            << QStringList{} << QString(100, u'x')
            << QStringList{QString(22, u'X'), QString(22, u'X'), QString(22, u'X'),
                           QString(22, u'X'), QString(12, u'X')};
    }
    void layOut()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, text);
        QFETCH(QStringList, after);

        LetterBoard board;
        fill(board, before);
        board.layOut(text);
        QCOMPARE(allRows(board), padded(after));
    }

    void layOutKeepsSpacesAsCellsAndTheSelection()
    {
        LetterBoard board;
        // The selection lies away from the origin to show that the text still starts at (0, 0) and
        // not at the current cell.
        selectWithLeft(board, QPoint(3, 2), QPoint(5, 4));
        board.layOut(u"a b"_s);
        QCOMPARE(board.cell(QPoint(1, 0)), u" "_s);
        QCOMPARE(board.currentCell(), QPoint(3, 2));
        // A QRect made from two points includes both corners, so this one is 3 by 3 cells.
        QCOMPARE(board.selection(), QRect(QPoint(3, 2), QPoint(5, 4)));
    }

    void layOutStopsAtTheLastCell()
    {
        // The board has 22 by 12 cells, 264 in all, so the last one gets character 263; 263 % 26
        // is 3, a "D". Had the text gone round to the start, character 264 would have put an "E"
        // in (0, 0), which must still hold "A".
        LetterBoard board;
        QString text;
        for (int i = 0; i < 300; ++i)
            text += QChar(u'a' + i % 26);
        board.layOut(text);
        QCOMPARE(board.cell(QPoint(21, 11)), QString(QChar(u'A' + 263 % 26)));
        QCOMPARE(board.cell(QPoint(0, 0)), u"A"_s);
    }

    void leftSelection_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("selection");

        QTest::newRow("rightwards stays") << QPoint(0, 0) << QPoint(2, 0) << QRect(0, 0, 3, 1);
        QTest::newRow("right and down stays")
            << QPoint(1, 1) << QPoint(4, 3) << QRect(QPoint(1, 1), QPoint(4, 3));
        QTest::newRow("leftwards shrinks") << QPoint(2, 0) << QPoint(0, 0) << QRect(2, 0, 1, 1);
        QTest::newRow("one column leftwards shrinks")
            << QPoint(3, 0) << QPoint(2, 0) << QRect(3, 0, 1, 1);
        QTest::newRow("upwards shrinks") << QPoint(3, 5) << QPoint(3, 2) << QRect(3, 5, 1, 1);
        // One wrong direction is enough: the drag goes down 5 rows, but as it also goes left the
        // whole selection falls back to the pressed cell.
        QTest::newRow("down and left shrinks") << QPoint(5, 1) << QPoint(2, 6) << QRect(5, 1, 1, 1);
        QTest::newRow("one cell") << QPoint(7, 7) << QPoint(7, 7) << QRect(7, 7, 1, 1);
    }
    void leftSelection()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, selection);

        LetterBoard board;
        selectWithLeft(board, from, to);
        QCOMPARE(board.currentCell(), from);
        QCOMPARE(board.selection(), selection);
    }

    void makingACellCurrent()
    {
        LetterBoard board;
        selectWithLeft(board, QPoint(1, 1), QPoint(3, 2));
        // The current cell again: the selection stays.
        board.setCurrentCell(QPoint(1, 1));
        QCOMPARE(board.selection(), QRect(QPoint(1, 1), QPoint(3, 2)));
        // Off the board: nothing at all.
        board.setCurrentCell(QPoint(22, 1));
        board.setCurrentCell(QPoint(1, -1));
        QCOMPARE(board.currentCell(), QPoint(1, 1));
        QCOMPARE(board.selection(), QRect(QPoint(1, 1), QPoint(3, 2)));
        // Another cell, even one inside the selection: the selection becomes that cell.
        board.setCurrentCell(QPoint(2, 1));
        QCOMPARE(board.currentCell(), QPoint(2, 1));
        QCOMPARE(board.selection(), QRect(2, 1, 1, 1));
        // Only the row changes: the anchor still comes along.
        selectWithLeft(board, QPoint(2, 1), QPoint(4, 1));
        board.setCurrentCell(QPoint(2, 5));
        QCOMPARE(board.selection(), QRect(2, 5, 1, 1));
    }

    // Each row selects from..to with the left button, presses the right button on grab and lets go
    // on drop. Cells are matched against after over the whole board.
    void moveBlock_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("from"); // the left press and drag that select the block
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("grab"); // the right press
        QTest::addColumn<QPoint>("drop");
        QTest::addColumn<QStringList>("after");

        // Source and target overlap. Copying cell by cell from the left without keeping the old
        // letters would give ".AAA", so the block has to be read before it is written.
        QTest::newRow("three cells right by one")
            << QStringList{u"ABC"_s} << QPoint(0, 0) << QPoint(2, 0) << QPoint(0, 0) << QPoint(1, 0)
            << QStringList{u".ABC"_s};
        // The same overlap the other way, which would break a copy running from the right.
        QTest::newRow("three cells left by one")
            << QStringList{u"..ABC"_s} << QPoint(2, 0) << QPoint(4, 0) << QPoint(2, 0)
            << QPoint(1, 0) << QStringList{u".ABC."_s};
        // The target of A is the old place of D, so the overlap matters across rows as well as
        // columns.
        QTest::newRow("two by two down and right by one")
            << QStringList{u"AB"_s, u"CD"_s} << QPoint(0, 0) << QPoint(1, 1) << QPoint(0, 0)
            << QPoint(1, 1) << QStringList{u"..."_s, u".AB"_s, u".CD"_s};
        QTest::newRow("two by two up and left by one")
            << QStringList{u"..."_s, u".AB"_s, u".CD"_s} << QPoint(1, 1) << QPoint(2, 2)
            << QPoint(1, 1) << QPoint(0, 0) << QStringList{u"AB"_s, u"CD"_s};
        // The right press makes (1, 0) current, which reduces the selection to that cell, so B
        // goes to column 5 while A and C stay.
        QTest::newRow("grabbing a cell inside the selection moves it alone")
            << QStringList{u"ABC"_s} << QPoint(0, 0) << QPoint(2, 0) << QPoint(1, 0) << QPoint(5, 0)
            << QStringList{u"A.C..B"_s};
        // A and B land in columns 20 and 21. C would need column 22 and is dropped; it does not
        // wrap onto the next row, where XYZ is untouched.
        QTest::newRow("to column 20 the third letter is lost")
            << QStringList{u"ABC"_s, u"XYZ"_s} << QPoint(0, 0) << QPoint(2, 0) << QPoint(0, 0)
            << QPoint(20, 0) << QStringList{u"....................AB"_s, u"XYZ"_s};
        // Dropped on row 11, the last one, AB fits and CD would fall on row 12. Both rows are
        // still emptied at the old place.
        QTest::newRow("past the bottom row the letters are lost")
            << QStringList{u"AB"_s, u"CD"_s} << QPoint(0, 0) << QPoint(1, 1) << QPoint(0, 0)
            << QPoint(5, 11)
            << QStringList{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u".....AB"_s};
        // The block is A and an empty cell. Its empty cell replaces R in column 5 just as A
        // replaces Q in column 4.
        QTest::newRow("blanks of the block overwrite the target")
            << QStringList{u"A...QR"_s} << QPoint(0, 0) << QPoint(1, 0) << QPoint(0, 0)
            << QPoint(4, 0) << QStringList{u"....A."_s};
        QTest::newRow("dropped on the grabbed cell nothing moves")
            << QStringList{u"ABC"_s} << QPoint(0, 0) << QPoint(2, 0) << QPoint(0, 0) << QPoint(0, 0)
            << QStringList{u"ABC"_s};
        QTest::newRow("dropped off the board nothing moves")
            << QStringList{u"ABC"_s} << QPoint(0, 0) << QPoint(2, 0) << QPoint(0, 0)
            << QPoint(22, 0) << QStringList{u"ABC"_s};
    }
    void moveBlock()
    {
        QFETCH(QStringList, before);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, grab);
        QFETCH(QPoint, drop);
        QFETCH(QStringList, after);

        LetterBoard board;
        fill(board, before);
        selectWithLeft(board, from, to);
        // The right press. On the current cell it keeps the whole selection; on another cell it
        // selects that cell alone, so the block to move is known only after this call.
        board.setCurrentCell(grab);
        const QRect selection = board.selection();
        // moveBlock tells whether it moved anything. The lists are compared as written, unpadded,
        // so a row where nothing moves must spell before and after alike.
        QCOMPARE(board.moveBlock(drop), before != after);
        QCOMPARE(allRows(board), padded(after));
        // The current cell and the selection stay on the old place.
        QCOMPARE(board.currentCell(), grab);
        QCOMPARE(board.selection(), selection);
    }

    void theBlockStartsAtTheCurrentCell()
    {
        // An anchor left of the current cell, as before the left button is released: the block
        // has the selection's size but starts at the current cell, and reads past the right
        // edge as empty.
        LetterBoard board;
        // P and Q are in columns 18 and 19, A and B in 20 and 21.
        fill(board, {u"..................PQAB"_s});
        board.setCurrentCell(QPoint(20, 0));
        // The selection now covers columns 18 to 20, three cells wide, but the block read is 20 to
        // 22: A, B and an empty cell. P and Q stay although the selection covers P and Q.
        board.setAnchorCell(QPoint(18, 0));
        QVERIFY(board.moveBlock(QPoint(0, 1)));
        QCOMPARE(rowText(board, 0), u"..................PQ.."_s);
        QCOMPARE(rowText(board, 1), u"AB...................."_s);
    }

    void deleteEmptiesTheSelectionOnly()
    {
        LetterBoard board;
        fill(board, {u"ABCD"_s, u"EFGH"_s, u"IJKL"_s});
        // Columns 1 and 2 of rows 0 and 1, so B, C, F and G go and everything around them stays.
        selectWithLeft(board, QPoint(1, 0), QPoint(2, 1));
        board.clearSelection();
        QCOMPARE(allRows(board), padded({u"A..D"_s, u"E..H"_s, u"IJKL"_s}));
        QCOMPARE(board.currentCell(), QPoint(1, 0));
        QCOMPARE(board.selection(), QRect(QPoint(1, 0), QPoint(2, 1)));
    }

    // The cells end up empty in every row; what differs is the selection, which depends on whether
    // going to (0, 0) changes the current cell.
    void clear_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("selection");

        QTest::newRow("elsewhere: the selection becomes (0, 0)")
            << QPoint(4, 3) << QPoint(6, 5) << QRect(0, 0, 1, 1);
        QTest::newRow("same row: the column change brings the anchor")
            << QPoint(4, 0) << QPoint(6, 2) << QRect(0, 0, 1, 1);
        QTest::newRow("same column: the row change brings the anchor")
            << QPoint(0, 3) << QPoint(2, 5) << QRect(0, 0, 1, 1);
        // The current cell does not change here, so as with any repeated setCurrentCell the
        // selection is left as it was.
        QTest::newRow("already at (0, 0): the selection stays")
            << QPoint(0, 0) << QPoint(3, 2) << QRect(QPoint(0, 0), QPoint(3, 2));
    }
    void clear()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, selection);

        LetterBoard board;
        QStringList full;
        for (int row = 0; row < LetterBoard::kRows; ++row)
            full.append(QString(LetterBoard::kColumns, u'X'));
        // Every cell is filled first, so one that clear passes over shows up as an X.
        fill(board, full);
        selectWithLeft(board, from, to);
        board.clear();
        QCOMPARE(allRows(board), padded({}));
        QCOMPARE(board.currentCell(), QPoint(0, 0));
        QCOMPARE(board.selection(), selection);
    }
};

QTEST_APPLESS_MAIN(TestLetterBoard)
#include "tst_letterboard.moc"
