// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The page "Lavagna" driven as a user drives it: typing, the buttons, the mouse on the board.
#include "RecordingDialogs.h"
#include "board/BoardPage.h"
#include "phrase/LetterBoard.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Types text key by key; characters with no key of their own arrive as the keyboard's text.
void typeText(QWidget *widget, const QString &text)
{
    // QTest::keyClick takes a char for ASCII keys only, so the loop splits at 0x80. In "città è
    // là" the plain letters and the spaces go as ordinary keys, while à and è travel as
    // Key_unknown events that carry their own text, which a line edit inserts like typed text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// Each test drives a fresh, visible page through real key and mouse events and then reads the
// result back from the grid's model and selection. QtTest calls init() and cleanup() around each
// test and each data row, so no board content passes from one to the next. Cells are given as
// (column, row) throughout, the reverse of the model's own order, and the helpers at the end do
// the conversion.
class TestBoardPage : public QObject
{
    Q_OBJECT

private slots:
    // The dialogs must exist before the page, which is built on a reference to them. Waiting for
    // exposure matters because the tests compute mouse positions from the laid-out grid. The two
    // child pointers are checked here since the tests use them without a further check; a failure
    // in init() makes QtTest skip the test.
    void init()
    {
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_page = std::make_unique<BoardPage>(*m_dialogs);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        m_grid = m_page->findChild<QTableView *>(u"grdLavagna"_s);
        m_edit = m_page->findChild<QLineEdit *>(u"txtParolaL"_s);
        QVERIFY(m_grid);
        QVERIFY(m_edit);
    }
    // The page goes first because it was constructed with a reference to the dialogs. From here
    // until the next init() m_grid and m_edit point to destroyed widgets.
    void cleanup()
    {
        m_page.reset();
        m_dialogs.reset();
    }

    void showsTheControls()
    {
        QCOMPARE(m_page->findChild<QLabel *>(u"Label10"_s)->text(),
                 u"Parola / frase da visualizzare:"_s);
        QCOMPARE(button(u"btnVisualizza"_s)->text(), u"Visualizza"_s);
        QCOMPARE(button(u"btnAiutoLav"_s)->text(), u"Aiuto"_s);
        // The clear button shows only a picture: its text must be empty and its icon present.
        QVERIFY(button(u"btnClearLav"_s)->text().isEmpty());
        QVERIFY(!button(u"btnClearLav"_s)->icon().isNull());
        QVERIFY(m_edit->text().isEmpty());
        QCOMPARE(m_edit->maxLength(), 100);
    }

    void theGridShowsTheWholeBoard()
    {
        // The tester runs its consistency checks on construction and keeps listening to the model
        // until the test returns; an inconsistency is reported as an ordinary test failure.
        QAbstractItemModelTester tester(m_grid->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m_grid->model()->columnCount(), 22);
        QCOMPARE(m_grid->model()->rowCount(), 12);
        QVERIFY(m_grid->horizontalHeader()->isHidden());
        QVERIFY(m_grid->verticalHeader()->isHidden());
        // With both scroll bars off the user has no bar to reach a hidden cell, so the check
        // further down that the last cell (21, 11) lies wholly inside the viewport belongs to the
        // same rule.
        QCOMPARE(m_grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(m_grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(m_grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Tab must pass the grid by; a click still gives it the focus, as
        // deleteEmptiesTheSelection() checks.
        QVERIFY(!(m_grid->focusPolicy() & Qt::TabFocus));
        QVERIFY(m_grid->font().bold());
        // Square cells of 24 pixels make the board 22 × 24 = 528 pixels wide and 12 × 24 = 288
        // high.
        for (int column = 0; column < 22; ++column)
            QCOMPARE(m_grid->columnWidth(column), 24);
        for (int row = 0; row < 12; ++row)
            QCOMPARE(m_grid->rowHeight(row), 24);
        QVERIFY(m_grid->viewport()->rect().contains(m_grid->visualRect(index(21, 11))));
        QCOMPARE(index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));
        QVERIFY(!(index(3, 3).flags() & Qt::ItemIsEditable));
        // The view's own editing and selection never start: a double-click types nothing.
        QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, centre(3, 3));
        // An item view creates its cell editor as a child of the viewport, so finding no QLineEdit
        // there shows that no editor was opened. The double-click still makes the cell current.
        QVERIFY(!m_grid->viewport()->findChild<QLineEdit *>());
        QCOMPARE(m_grid->currentIndex(), index(3, 3));
    }

    void typingAndVisualizza()
    {
        QTest::keyClicks(m_edit, u"romanzo"_s);
        QCOMPARE(m_edit->text(), u"ROMANZO"_s);
        QTest::mouseClick(button(u"btnVisualizza"_s), Qt::LeftButton);
        QCOMPARE(row(0), u"ROMANZO"_s);

        // Enter in the box presses "Visualizza"; the tail of the earlier text stays.
        m_edit->clear();
        // The new text overwrites only as many cells as it has letters: CASA replaces ROMA in
        // columns 0 to 3 and NZO stays in columns 4 to 6, which gives CASANZO.
        QTest::keyClicks(m_edit, u"casa"_s);
        QTest::keyClick(m_edit, Qt::Key_Return);
        QCOMPARE(row(0), u"CASANZO"_s);
        QCOMPARE(row(1), QString());
    }

    void theBoxHoldsCapitals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        QTest::newRow("accented") << u"città è là"_s << u"CITTÀ È LÀ"_s;
        QTest::newRow("mixed") << u"Ab1'c"_s << u"AB1'C"_s;
        // The box stops at 100 characters, so the last 20 of the 120 typed are dropped.
        QTest::newRow("at most 100") << QString(120, u'z') << QString(100, u'Z');
    }
    void theBoxHoldsCapitals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);

        // QTest::keyClicks handles ASCII only, hence typeText() for the accented row.
        typeText(m_edit, typed);
        QCOMPARE(m_edit->text(), shown);
        QTest::keyClick(m_edit, Qt::Key_Return);
        // A hundred characters fill four rows of 22 (88 cells) and 12 cells of the fifth, so five
        // rows are joined and the sixth must be empty. Joining works because row() drops trailing
        // spaces: the short texts leave rows 1 to 4 as empty strings.
        QCOMPARE(row(0) + row(1) + row(2) + row(3) + row(4), shown);
        QCOMPARE(row(5), QString());
    }

    void twentyThreeCharactersWrap()
    {
        // useText() fills both the box and the board with no button pressed. The 23rd letter, W,
        // has no column left in row 0 and goes to column 0 of row 1.
        m_page->useText(u"abcdefghijklmnopqrstuvw"_s);
        QCOMPARE(m_edit->text(), u"ABCDEFGHIJKLMNOPQRSTUVW"_s);
        QCOMPARE(row(0), u"ABCDEFGHIJKLMNOPQRSTUV"_s);
        QCOMPARE(row(1), u"W"_s);
    }

    void useTextWithNothingChangesNoCell()
    {
        // An empty text empties the box but writes no cell, so ROMA from the first call stays on
        // the board.
        m_page->useText(u"roma"_s);
        m_page->useText(QString());
        QVERIFY(m_edit->text().isEmpty());
        QCOMPARE(row(0), u"ROMA"_s);
    }

    void leftDragSelects_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("selection");

        QTest::newRow("rightwards") << QPoint(0, 0) << QPoint(2, 0) << QRect(0, 0, 3, 1);
        // QRect built from two points includes both corners, so (1, 2) to (3, 4) is a block of 3 ×
        // 3 cells.
        QTest::newRow("right and down")
            << QPoint(1, 2) << QPoint(3, 4) << QRect(QPoint(1, 2), QPoint(3, 4));
        // A drag that ends left of or above its start leaves only the pressed cell selected: from
        // (2, 0) back to (0, 0) the result is (2, 0) alone.
        QTest::newRow("leftwards shrinks") << QPoint(2, 0) << QPoint(0, 0) << QRect(2, 0, 1, 1);
        QTest::newRow("upwards shrinks") << QPoint(4, 4) << QPoint(4, 1) << QRect(4, 4, 1, 1);
    }
    void leftDragSelects()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, selection);

        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, centre(from));
        // The release has not happened yet, so the expected rectangle is normalised with the
        // smaller and larger coordinates. For the leftward row it is columns 0 to 2 here, and
        // shrinks to column 2 after the release.
        QTest::mouseMove(m_grid->viewport(), centre(to));
        // While the button is held the selection follows the pointer, whatever the direction.
        QCOMPARE(selectedRect(), QRect(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                                       QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y()))));
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, centre(to));
        QCOMPARE(selectedRect(), selection);
        // The current cell stays where the drag began, and the page's board must hold the same
        // selection as the view.
        QCOMPARE(m_grid->currentIndex(), index(from));
        QCOMPARE(m_page->board().selection(), selection);
    }

    void aSelectionDraggedPastTheEdgeStopsAtTheLastCell()
    {
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, centre(19, 10));
        // The pointer ends 30 pixels beyond the corner, more than one cell of 24, where no cell
        // lies. The selection must then end at the last column and row, 21 and 11.
        const QPoint beyond = m_grid->viewport()->rect().bottomRight() + QPoint(30, 30);
        QTest::mouseMove(m_grid->viewport(), beyond);
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, beyond);
        QCOMPARE(selectedRect(), QRect(QPoint(19, 10), QPoint(21, 11)));
    }

    void rightDragMoves_data()
    {
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("drop");
        QTest::addColumn<QString>("row0");

        QTest::newRow("three cells right by one") << QPoint(0, 0) << QPoint(1, 0) << u" ABC"_s;
        // Grabbing B at column 1 moves B alone to column 5: A and C keep columns 0 and 2, and
        // column 1 becomes empty.
        QTest::newRow("a cell inside the selection moves alone")
            << QPoint(1, 0) << QPoint(5, 0) << u"A C  B"_s;
        // Dropped at column 20, A and B take columns 20 and 21; C would need column 22, which does
        // not exist. The check that row 1 is empty proves that it does not wrap.
        QTest::newRow("to column 20 the third letter is lost")
            << QPoint(0, 0) << QPoint(20, 0) << QString(20, u' ') + u"AB"_s;
        QTest::newRow("dropped where it started") << QPoint(0, 0) << QPoint(0, 0) << u"ABC"_s;
    }
    void rightDragMoves()
    {
        QFETCH(QPoint, grab);
        QFETCH(QPoint, drop);
        QFETCH(QString, row0);

        QTest::keyClicks(m_edit, u"abc"_s);
        QTest::keyClick(m_edit, Qt::Key_Return);
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, centre(0, 0));
        QTest::mouseMove(m_grid->viewport(), centre(2, 0));
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, centre(2, 0));
        QCOMPARE(selectedRect(), QRect(0, 0, 3, 1));

        QTest::mousePress(m_grid->viewport(), Qt::RightButton, {}, centre(grab));
        // The right press may change the selection, as when one cell inside it is grabbed. The
        // rectangle is therefore recorded after the press and compared again after the drop.
        const QRect carried = selectedRect();
        QTest::mouseMove(m_grid->viewport(), centre(drop));
        QTest::mouseRelease(m_grid->viewport(), Qt::RightButton, {}, centre(drop));
        QCOMPARE(row(0), row0);
        QCOMPARE(row(1), QString());
        // The current cell and the selection stay on the block's old place.
        QCOMPARE(m_grid->currentIndex(), index(grab));
        QCOMPARE(selectedRect(), carried);
    }

    void aMoveReleasedOffTheBoardDoesNothing()
    {
        m_page->useText(u"abc"_s);
        // The block is the single letter B. Released outside the grid it has no target cell, so
        // ABC must stay whole.
        QTest::mousePress(m_grid->viewport(), Qt::RightButton, {}, centre(1, 0));
        const QPoint outside = m_grid->viewport()->rect().bottomRight() + QPoint(10, 10);
        QTest::mouseMove(m_grid->viewport(), outside);
        QTest::mouseRelease(m_grid->viewport(), Qt::RightButton, {}, outside);
        QCOMPARE(row(0), u"ABC"_s);
        // The move has ended: a left press selects again.
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, centre(2, 0));
        QCOMPARE(selectedRect(), QRect(2, 0, 1, 1));
    }

    void deleteEmptiesTheSelection()
    {
        // The 26 letters put A to V in row 0 and W to Z in row 1. The dragged block covers columns
        // 1 and 2 of both rows, that is B, C, X and Y.
        m_page->useText(u"abcdefghijklmnopqrstuvwxyz"_s);
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, centre(1, 0));
        QTest::mouseMove(m_grid->viewport(), centre(2, 1));
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, centre(2, 1));
        QVERIFY(m_grid->hasFocus());

        // Other keys change no cell; the arrows move the current cell and the selection.
        QTest::keyClick(m_grid, Qt::Key_X);
        QTest::keyClick(m_grid, Qt::Key_Backspace);
        QCOMPARE(row(0), u"ABCDEFGHIJKLMNOPQRSTUV"_s);
        QCOMPARE(selectedRect(), QRect(QPoint(1, 0), QPoint(2, 1)));

        QTest::keyClick(m_grid, Qt::Key_Delete);
        QCOMPARE(row(0), u"A  DEFGHIJKLMNOPQRSTUV"_s);
        QCOMPARE(row(1), u"W  Z"_s);
        QCOMPARE(selectedRect(), QRect(QPoint(1, 0), QPoint(2, 1)));

        // The arrows start from the current cell (1, 0), where the drag began, and reduce the
        // selection to one cell. Right leads to column 2, then two Lefts to column 0, where Delete
        // removes A.
        QTest::keyClick(m_grid, Qt::Key_Right);
        QCOMPARE(m_grid->currentIndex(), index(2, 0));
        QCOMPARE(selectedRect(), QRect(2, 0, 1, 1));
        QTest::keyClick(m_grid, Qt::Key_Left);
        QTest::keyClick(m_grid, Qt::Key_Left);
        QTest::keyClick(m_grid, Qt::Key_Delete);
        QCOMPARE(row(0), u"   DEFGHIJKLMNOPQRSTUV"_s);
    }

    void clearEmptiesTheBoard()
    {
        m_page->useText(QString(100, u'q'));
        // No move event is sent between press and release, so the release position alone must
        // extend the selection.
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, centre(4, 3));
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, centre(6, 5));
        QCOMPARE(selectedRect(), QRect(QPoint(4, 3), QPoint(6, 5)));

        QTest::mouseClick(button(u"btnClearLav"_s), Qt::LeftButton);
        for (int r = 0; r < 12; ++r)
            QCOMPARE(row(r), QString());
        QCOMPARE(m_grid->currentIndex(), index(0, 0));
        QCOMPARE(selectedRect(), QRect(0, 0, 1, 1));
        QCOMPARE(m_edit->text(), QString(100, u'Q')); // the box keeps its text
    }

    void helpMessage()
    {
        // The dialog object records the text in its list. Comparing the whole list also fails if a
        // second message appears.
        QTest::mouseClick(button(u"btnAiutoLav"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"Tasto sinistro: selezione di più caselle\r\r"
                             u"Tasto destro: sposta le lettere selezionate"_s});
    }

private:
    // A helper that returns a value cannot use QVERIFY, which returns nothing from the calling
    // function. A missing button therefore ends the run with its name instead of handing a null
    // pointer to the caller.
    QPushButton *button(const QString &name) const
    {
        auto *found = m_page->findChild<QPushButton *>(name);
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    }
    // Takes column first, like the x and y of a QPoint, and swaps the two for the model, which
    // wants row first.
    QModelIndex index(int column, int row) const { return m_grid->model()->index(row, column); }
    QModelIndex index(QPoint cell) const { return index(cell.x(), cell.y()); }
    // The point is in viewport coordinates, so mouse events that use it must be sent to the
    // viewport and not to the grid itself.
    QPoint centre(int column, int row) const
    {
        return m_grid->visualRect(index(column, row)).center();
    }
    QPoint centre(QPoint cell) const { return centre(cell.x(), cell.y()); }

    // A row as the grid shows it, empty cells as spaces, trailing ones dropped.
    QString row(int r) const
    {
        QString text;
        for (int column = 0; column < 22; ++column) {
            const QString cell = index(column, r).data().toString();
            text += cell.isEmpty() ? u" "_s : cell;
        }
        // An empty cell and a cell holding a space look the same here, and a row without letters
        // comes back empty, which QCOMPARE treats as equal to QString().
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    }

    // The rectangle the grid shows selected; empty when the selection is not one rectangle.
    QRect selectedRect() const
    {
        const QModelIndexList selected = m_grid->selectionModel()->selectedIndexes();
        QRect bounds;
        for (const QModelIndex &i : selected)
            bounds |= QRect(i.column(), i.row(), 1, 1);
        // The cells fill their bounding box only if their number equals its area. Cells (0, 0) and
        // (2, 0) alone have bounds of 3 × 1 but a count of 2, so the result is an empty rectangle.
        // With nothing selected both sides are 0.
        return bounds.width() * bounds.height() == selected.size() ? bounds : QRect();
    }

    // Declared before the page so that default destruction, in reverse order, also removes the
    // page first.
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<BoardPage> m_page;
    // Both point to children owned by the page and must not be deleted here.
    QTableView *m_grid = nullptr;
    QLineEdit *m_edit = nullptr;
};

QTEST_MAIN(TestBoardPage)
#include "tst_boardpage.moc"
