// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QWidget>

class Dialogs;
class LetterBoard;
class LetterBoardModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RadioGroup;

/*!
    The page "Lavagna" of the main window: a text box whose text is laid out
    one letter per cell on the 22 by 12 board, and the board itself, on which
    the left button selects a rectangle of cells and the right button carries
    the selected block to the cell where it is released. Delete empties the
    selection; the clear button empties the board.

    The board's contents, current cell and selection live as long as the page;
    only laying out, clearing, moving and Delete change them.
*/
class BoardPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoardPage)

public:
    explicit BoardPage(Dialogs &dialogs, QWidget *parent = nullptr);
    ~BoardPage() override;

    /*!
        "Usa la lavagna" of the anagram page: puts text in the box and lays it
        out. The caller shows the page first.
    */
    void useText(const QString &text);

    const LetterBoard &board() const;
    //! The text box, where the focus goes back when nothing else had it.
    QWidget *inputBox() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showText();
    void clearBoard();
    void showHelp();
    void boardMousePress(Qt::MouseButton button, QPoint pos);
    void boardMouseMove(QPoint pos);
    void boardMouseRelease(Qt::MouseButton button, QPoint pos);
    //! Whether a move may end on the cell under pos.
    bool canDropAt(QPoint pos);
    void dropAt(QPoint pos);
    void boardKeyPress(int key);
    void boardKeyRelease(int key);

    //! The cell under pos, or a point off the board when pos is over no cell.
    QPoint cellAt(QPoint pos) const;
    //! The nearest cell to pos, for a selection dragged past the board's edge.
    QPoint nearestCellAt(QPoint pos) const;
    void beginMove();
    void endMove();
    //! Shows the board's current cell and selection in the grid.
    void showSelection();

    Dialogs &m_dialogs;
    LetterBoardModel *m_model = nullptr;
    bool m_selecting = false; // the left button is held over the board
    bool m_moving = false;    // the right button carries a block

    QLabel *m_textLabel = nullptr;
    QLineEdit *m_textEdit = nullptr;
    QPushButton *m_showButton = nullptr;
    QTableView *m_grid = nullptr;
    RadioGroup *m_modeGroup = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_helpButton = nullptr;
};
