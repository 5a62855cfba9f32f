// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "BoardPage.h"

#include "board/LetterBoardModel.h"
#include "lexicon/StringUtils.h"
#include "widgets/Dialogs.h"
#include "widgets/RadioGroup.h"
#include "widgets/ObjectName.h"
#include "widgets/UpperCaseValidator.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using ObjectName::named;

namespace {

// The page's texts.
const auto kCaption = QStringLiteral("Parola / frase da visualizzare:");
const auto kShow = QStringLiteral("Visualizza");
const auto kHelp = QStringLiteral("Aiuto");
// Lines are broken with lone carriage returns, as message boxes expect; the pair leaves a blank
// line between the two hints.
const auto kHelpMessage = QStringLiteral("Tasto sinistro: selezione di più caselle\r\r"
                                         "Tasto destro: sposta le lettere selezionate");
const auto kOptions = QStringLiteral(" Opzioni ");
const auto kInsert = QStringLiteral("Inserisci");
const auto kOverwrite = QStringLiteral("Sovrascrivi");

constexpr int kMaxTextLength = 100;
// The smallest side of a square cell, in pixels. It sets both the header sections and the grid's
// minimum size, which must agree for the whole board to fit.
constexpr int kCellSize = 24;
constexpr int kLetterHeight = 15; // pixels

// What cellAt() answers when no cell lies under the pointer. It must stay a point that
// LetterBoard::contains() refuses, because boardMousePress() and canDropAt() tell the two cases
// apart that way.
const QPoint kOffBoard(-1, -1);

// Takes the font by value, so the widget's own font is untouched until the caller sets the result.
QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// The page keeps a reference to dialogs, which must therefore outlive it. The child widgets and
// the model have the page as parent, so Qt deletes them with it.
BoardPage::BoardPage(Dialogs &dialogs, QWidget *parent) : QWidget(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Lavagna"));

    m_textLabel = named(new QLabel(kCaption, this), "Label10");
    m_textEdit = named(new QLineEdit(this), "txtParolaL");
    m_textEdit->setMaxLength(kMaxTextLength);
    // A line edit does not own its validator, so the edit is made its parent and the two are
    // deleted together.
    m_textEdit->setValidator(new UpperCaseValidator(&StringUtils::upperCase, m_textEdit));
    m_textEdit->setFont(boldFont(m_textEdit->font()));
    m_textLabel->setBuddy(m_textEdit);
    m_showButton = named(new QPushButton(kShow, this), "btnVisualizza");
    m_showButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_clearButton = named(new QPushButton(this), "btnClearLav");
    m_clearButton->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_clearButton->setToolTip(QStringLiteral("Svuota la lavagna"));
    m_helpButton = named(new QPushButton(kHelp, this), "btnAiutoLav");
    // Kept, hidden, for a writing mode the board does not offer.
    m_modeGroup = named(new RadioGroup(kOptions, {kInsert, kOverwrite}, 2, this), "grpModalita");
    m_modeGroup->setItemIndex(0);
    m_modeGroup->hide();

    m_model = new LetterBoardModel(this);
    m_grid = named(new QTableView(this), "grdLavagna");
    // Setting the model also gives the view the selection model that showSelection() uses, so this
    // must come before the call at the end of the constructor.
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // The minimum is set explicitly because the one taken from the style or font could exceed the
    // cell size, and the columns would then not fit the grid's minimum width.
    m_grid->horizontalHeader()->setMinimumSectionSize(kCellSize);
    m_grid->verticalHeader()->setMinimumSectionSize(kCellSize);
    m_grid->horizontalHeader()->setDefaultSectionSize(kCellSize);
    m_grid->verticalHeader()->setDefaultSectionSize(kCellSize);
    // The cells share the board's whole size, which grows with the window.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Goes with the Tab case in eventFilter(): the key is let through to the view, which then
    // passes the focus on instead of stepping from cell to cell.
    m_grid->setTabKeyNavigation(false);
    m_grid->setFocusPolicy(Qt::ClickFocus); // out of the Tab chain
    m_grid->setAutoScroll(false);
    QFont letters = boldFont(m_grid->font());
    letters.setFamilies({QStringLiteral("Arial")});
    letters.setPixelSize(kLetterHeight);
    m_grid->setFont(letters);
    QPalette colours = m_grid->palette();
    // Background and letters are fixed together, so that a dark desktop palette cannot leave light
    // letters on white or black ones on a dark ground.
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    m_grid->setPalette(colours);
    // The whole board is always visible: at least its cells of the first size, more when the
    // window grows.
    const int frame = 2 * m_grid->frameWidth();
    // With 22 columns and 12 rows of 24 pixels this is 528 by 288, plus the frame on both sides.
    m_grid->setMinimumSize(LetterBoard::kColumns * kCellSize + frame,
                           LetterBoard::kRows * kCellSize + frame);
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The mouse and keys go to the page's handlers, not to the view's own selection.
    m_grid->viewport()->installEventFilter(this);
    // Two filters are needed: mouse events are delivered to the viewport, while keys and focus
    // changes reach the grid itself.
    m_grid->installEventFilter(this);

    auto *input = new QHBoxLayout;
    input->addWidget(m_textEdit, 1);
    input->addWidget(m_showButton);
    input->addSpacing(12);
    input->addWidget(m_clearButton);
    input->addWidget(m_helpButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_textLabel);
    layout->addLayout(input);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_modeGroup);

    // Enter anywhere on the page presses "Visualizza", the page's default button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        // The shortcut works only while the focus is on the page or one of its children, so Enter
        // keeps its meaning elsewhere in the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, m_showButton, &QPushButton::click);
    }
    connect(m_showButton, &QPushButton::clicked, this, &BoardPage::showText);
    connect(m_clearButton, &QPushButton::clicked, this, &BoardPage::clearBoard);
    connect(m_helpButton, &QPushButton::clicked, this, &BoardPage::showHelp);

    showSelection();
}

BoardPage::~BoardPage() = default;

// The text goes through the box and the same path as the button, so it is cut at kMaxTextLength
// like typed text.
void BoardPage::useText(const QString &text)
{
    m_textEdit->setText(text);
    showText();
}

QWidget *BoardPage::inputBox() const
{
    return m_textEdit;
}

const LetterBoard &BoardPage::board() const
{
    return m_model->board();
}

void BoardPage::showText()
{
    const QString text = m_textEdit->text();
    m_model->edit([&text](LetterBoard &board) { board.layOut(text); });
}

// edit() announces changed letters only. The current cell and selection, as clear() leaves them,
// reach the grid through showSelection().
void BoardPage::clearBoard()
{
    m_model->edit([](LetterBoard &board) { board.clear(); });
    showSelection();
}

void BoardPage::showHelp()
{
    m_dialogs.message(kHelpMessage, Dialogs::Icon::Information);
}

// Returning true ends an event here, so the view never acts on it; what falls through to the base
// class is handled by the view as usual.
bool BoardPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, so without this case a quick
        // second click would start no selection or move.
        case QEvent::MouseButtonDblClick: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            boardMousePress(mouse->button(), mouse->position().toPoint());
            return true;
        }
        case QEvent::MouseMove:
            boardMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            boardMouseRelease(mouse->button(), mouse->position().toPoint());
            return true;
        }
        default:
            break;
        }
    } else if (watched == m_grid) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return false; // on to the next control
            // Keys that boardKeyPress() ignores are swallowed too. Otherwise the view's own
            // navigation or keyboard search could move its current index away from the board's
            // current cell.
            boardKeyPress(key->key());
            return true;
        }
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            // A held key produces repeated releases; only the real one counts, so holding Delete
            // clears the selection once.
            if (!key->isAutoRepeat())
                boardKeyRelease(key->key());
            return true;
        }
        case QEvent::FocusOut:
            // A move cannot outlive the board's hold on the mouse.
            if (m_moving)
                endMove();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BoardPage::boardMousePress(Qt::MouseButton button, QPoint pos)
{
    if (m_moving)
        endMove(); // another button ends a move that lost its release
    const QPoint cell = cellAt(pos);
    if (!LetterBoard::contains(cell))
        return;
    // The grid's key events, on which the arrows, Delete and Escape depend, arrive only while it
    // has the focus.
    m_grid->setFocus(Qt::MouseFocusReason);
    m_model->edit([&](LetterBoard &board) {
        board.setCurrentCell(cell);
        // The grid's range selection starts on the pressed cell, the current one included.
        if (button == Qt::LeftButton)
            board.setAnchorCell(cell);
    });
    showSelection();
    if (button == Qt::LeftButton)
        m_selecting = true;
    else if (button == Qt::RightButton)
        beginMove(); // at once, without waiting for the pointer to move
}

// The move is tested first: if the right button goes down while the left is still held, both flags
// are set, and the selection stays as it is until the move ends.
void BoardPage::boardMouseMove(QPoint pos)
{
    if (m_moving) {
        m_grid->viewport()->setCursor(canDropAt(pos) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    } else if (m_selecting) {
        const QPoint cell = nearestCellAt(pos);
        m_model->edit([cell](LetterBoard &board) { board.setAnchorCell(cell); });
        showSelection();
    }
}

void BoardPage::boardMouseRelease(Qt::MouseButton button, QPoint pos)
{
    if (button == Qt::RightButton && m_moving) {
        // endMove() only resets the flag and the cursor, so the drop can still follow it.
        endMove();
        dropAt(pos);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // Reads and clears the flag in one step. A left release whose press hit no cell leaves the
    // anchor alone, but restoreTopLeft() still runs.
    const bool selecting = std::exchange(m_selecting, false);
    m_model->edit([&](LetterBoard &board) {
        if (selecting)
            board.setAnchorCell(nearestCellAt(pos));
        board.restoreTopLeft();
    });
    showSelection();
}

// Only the cell under the pointer is tested, not whether the whole block would fit from there.
bool BoardPage::canDropAt(QPoint pos)
{
    return LetterBoard::contains(cellAt(pos));
}

void BoardPage::dropAt(QPoint pos)
{
    const QPoint cell = cellAt(pos);
    m_model->edit([cell](LetterBoard &board) { board.moveBlock(cell); });
}

// Escape abandons a move without touching the board. Otherwise the new cell is only a request:
// Left from column 0 hands -1 to setCurrentCell(), and showSelection() reads back the cell the
// board then holds.
void BoardPage::boardKeyPress(int key)
{
    if (key == Qt::Key_Escape && m_moving) {
        endMove();
        return;
    }
    // The grid's own navigation: the current cell moves and the selection comes with it.
    QPoint cell = board().currentCell();
    switch (key) {
    case Qt::Key_Left:
        cell.rx() -= 1;
        break;
    case Qt::Key_Right:
        cell.rx() += 1;
        break;
    case Qt::Key_Up:
        cell.ry() -= 1;
        break;
    case Qt::Key_Down:
        cell.ry() += 1;
        break;
    // Home and End stay in the row, PageUp and PageDown in the column: from column 5, row 3, End
    // gives column 21, row 3, and PageDown gives column 5, row 11.
    case Qt::Key_Home:
        cell.setX(0);
        break;
    case Qt::Key_End:
        cell.setX(LetterBoard::kColumns - 1);
        break;
    case Qt::Key_PageUp:
        cell.setY(0);
        break;
    case Qt::Key_PageDown:
        cell.setY(LetterBoard::kRows - 1);
        break;
    default:
        return;
    }
    m_model->edit([cell](LetterBoard &board) { board.setCurrentCell(cell); });
    showSelection();
}

void BoardPage::boardKeyRelease(int key)
{
    if (key != Qt::Key_Delete)
        return;
    m_model->edit([](LetterBoard &board) { board.clearSelection(); });
}

// Board points hold the column in x and the row in y, while model indexes take the row first;
// showSelection() makes the opposite exchange.
QPoint BoardPage::cellAt(QPoint pos) const
{
    const QModelIndex index = m_grid->indexAt(pos);
    return index.isValid() ? QPoint(index.column(), index.row()) : kOffBoard;
}

// Each coordinate is limited to the pixels the sections cover before the lookup, so the answer is
// always a cell. With columns 528 pixels wide in all, x = 600 becomes 527, the last column, and x
// = -10 becomes 0, the first.
QPoint BoardPage::nearestCellAt(QPoint pos) const
{
    const int column =
        m_grid->columnAt(std::clamp(pos.x(), 0, m_grid->horizontalHeader()->length() - 1));
    const int row = m_grid->rowAt(std::clamp(pos.y(), 0, m_grid->verticalHeader()->length() - 1));
    return QPoint(column, row);
}

void BoardPage::beginMove()
{
    m_moving = true;
    m_grid->viewport()->setCursor(Qt::DragMoveCursor);
}

// Leaves the board unchanged, so it serves both a cancelled move and the moment before a drop.
void BoardPage::endMove()
{
    m_moving = false;
    m_grid->viewport()->unsetCursor();
}

// Copies one way, from the board to the view; call it after any change to the current cell or
// selection, which edit() does not announce.
void BoardPage::showSelection()
{
    const LetterBoard &current = board();
    const QRect range = current.selection();
    QItemSelectionModel *selection = m_grid->selectionModel();
    // NoUpdate moves the current index alone; the select() call below then replaces the whole
    // highlight with the board's rectangle.
    selection->setCurrentIndex(m_model->index(current.currentCell().y(), current.currentCell().x()),
                               QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(m_model->index(range.top(), range.left()),
                                     m_model->index(range.bottom(), range.right())),
                      QItemSelectionModel::ClearAndSelect);
}
