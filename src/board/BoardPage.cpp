// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "BoardPage.h"

#include "board/LetterBoardModel.h"
#include "tools/PhraseChecks.h"
#include "widgets/Dialogs.h"
#include "widgets/RadioGroup.h"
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

namespace {

// The page's texts.
const auto kCaption = QStringLiteral("Parola / frase da visualizzare:");
const auto kShow = QStringLiteral("Visualizza");
const auto kHelp = QStringLiteral("Aiuto");
const auto kHelpMessage = QStringLiteral("Tasto sinistro: selezione di più caselle\r\r"
                                         "Tasto destro: sposta le lettere selezionate");
const auto kOptions = QStringLiteral(" Opzioni ");
const auto kInsert = QStringLiteral("Inserisci");
const auto kOverwrite = QStringLiteral("Sovrascrivi");

constexpr int kMaxTextLength = 100;
constexpr int kCellSize = 24;
constexpr int kLetterHeight = 15; // pixels

const QPoint kOffBoard(-1, -1);

template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

BoardPage::BoardPage(Dialogs &dialogs, QWidget *parent) : QWidget(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Lavagna"));

    Label10 = named(new QLabel(kCaption, this), "Label10");
    txtParolaL = named(new QLineEdit(this), "txtParolaL");
    txtParolaL->setMaxLength(kMaxTextLength);
    txtParolaL->setValidator(new UpperCaseValidator(&PhraseChecks::upperCase, txtParolaL));
    txtParolaL->setFont(boldFont(txtParolaL->font()));
    Label10->setBuddy(txtParolaL);
    btnVisualizza = named(new QPushButton(kShow, this), "btnVisualizza");
    btnVisualizza->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    btnClearLav = named(new QPushButton(this), "btnClearLav");
    btnClearLav->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnAiutoLav = named(new QPushButton(kHelp, this), "btnAiutoLav");
    // Kept, hidden, for a writing mode the board does not offer.
    grpModalita = named(new RadioGroup(kOptions, {kInsert, kOverwrite}, 2, this), "grpModalita");
    grpModalita->setItemIndex(0);
    grpModalita->hide();

    m_model = new LetterBoardModel(this);
    grdLavagna = named(new QTableView(this), "grdLavagna");
    grdLavagna->setModel(m_model);
    grdLavagna->horizontalHeader()->hide();
    grdLavagna->verticalHeader()->hide();
    grdLavagna->horizontalHeader()->setMinimumSectionSize(kCellSize);
    grdLavagna->verticalHeader()->setMinimumSectionSize(kCellSize);
    grdLavagna->horizontalHeader()->setDefaultSectionSize(kCellSize);
    grdLavagna->verticalHeader()->setDefaultSectionSize(kCellSize);
    grdLavagna->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdLavagna->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdLavagna->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdLavagna->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdLavagna->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLavagna->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdLavagna->setTabKeyNavigation(false);
    grdLavagna->setFocusPolicy(Qt::ClickFocus); // out of the Tab chain
    grdLavagna->setAutoScroll(false);
    QFont letters = boldFont(grdLavagna->font());
    letters.setFamilies({QStringLiteral("Arial")});
    letters.setPixelSize(kLetterHeight);
    grdLavagna->setFont(letters);
    QPalette colours = grdLavagna->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    grdLavagna->setPalette(colours);
    // The whole board is always visible.
    const int frame = 2 * grdLavagna->frameWidth();
    grdLavagna->setFixedSize(LetterBoard::kColumns * kCellSize + frame,
                             LetterBoard::kRows * kCellSize + frame);
    // The mouse and keys go to the page's handlers, not to the view's own selection.
    grdLavagna->viewport()->installEventFilter(this);
    grdLavagna->installEventFilter(this);

    auto *input = new QHBoxLayout;
    input->addWidget(txtParolaL, 1);
    input->addWidget(btnVisualizza);
    input->addSpacing(12);
    input->addWidget(btnClearLav);
    input->addWidget(btnAiutoLav);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label10);
    layout->addLayout(input);
    layout->addWidget(grdLavagna, 0, Qt::AlignHCenter);
    layout->addWidget(grpModalita);
    layout->addStretch(1);

    // Enter anywhere on the page presses "Visualizza", the page's default button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, btnVisualizza, &QPushButton::click);
    }
    connect(btnVisualizza, &QPushButton::clicked, this, &BoardPage::btnVisualizzaClick);
    connect(btnClearLav, &QPushButton::clicked, this, &BoardPage::btnClearLavClick);
    connect(btnAiutoLav, &QPushButton::clicked, this, &BoardPage::btnAiutoLavClick);

    showSelection();
}

BoardPage::~BoardPage() = default;

void BoardPage::useText(const QString &text)
{
    txtParolaL->setText(text);
    btnVisualizzaClick();
}

const LetterBoard &BoardPage::board() const
{
    return m_model->board();
}

void BoardPage::btnVisualizzaClick()
{
    const QString text = txtParolaL->text();
    m_model->edit([&text](LetterBoard &board) { board.layOut(text); });
}

void BoardPage::btnClearLavClick()
{
    m_model->edit([](LetterBoard &board) { board.clear(); });
    showSelection();
}

void BoardPage::btnAiutoLavClick()
{
    m_dialogs.message(kHelpMessage);
}

bool BoardPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdLavagna->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            grdLavagnaMouseDown(mouse->button(), mouse->position().toPoint());
            return true;
        }
        case QEvent::MouseMove:
            grdLavagnaMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            grdLavagnaMouseUp(mouse->button(), mouse->position().toPoint());
            return true;
        }
        default:
            break;
        }
    } else if (watched == grdLavagna) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return false; // on to the next control
            grdLavagnaKeyDown(key->key());
            return true;
        }
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat())
                grdLavagnaKeyUp(key->key());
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

void BoardPage::grdLavagnaMouseDown(Qt::MouseButton button, QPoint pos)
{
    if (m_moving)
        endMove(); // another button ends a move that lost its release
    const QPoint cell = cellAt(pos);
    if (!LetterBoard::contains(cell))
        return;
    grdLavagna->setFocus(Qt::MouseFocusReason);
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

void BoardPage::grdLavagnaMouseMove(QPoint pos)
{
    if (m_moving) {
        grdLavagna->viewport()->setCursor(grdLavagnaDragOver(pos) ? Qt::DragMoveCursor
                                                                  : Qt::ForbiddenCursor);
    } else if (m_selecting) {
        const QPoint cell = nearestCellAt(pos);
        m_model->edit([cell](LetterBoard &board) { board.setAnchorCell(cell); });
        showSelection();
    }
}

void BoardPage::grdLavagnaMouseUp(Qt::MouseButton button, QPoint pos)
{
    if (button == Qt::RightButton && m_moving) {
        endMove();
        grdLavagnaDragDrop(pos);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    const bool selecting = std::exchange(m_selecting, false);
    m_model->edit([&](LetterBoard &board) {
        if (selecting)
            board.setAnchorCell(nearestCellAt(pos));
        board.restoreTopLeft();
    });
    showSelection();
}

bool BoardPage::grdLavagnaDragOver(QPoint pos)
{
    return LetterBoard::contains(cellAt(pos));
}

void BoardPage::grdLavagnaDragDrop(QPoint pos)
{
    const QPoint cell = cellAt(pos);
    m_model->edit([cell](LetterBoard &board) { board.moveBlock(cell); });
}

void BoardPage::grdLavagnaKeyDown(int key)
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

void BoardPage::grdLavagnaKeyUp(int key)
{
    if (key != Qt::Key_Delete)
        return;
    m_model->edit([](LetterBoard &board) { board.clearSelection(); });
}

QPoint BoardPage::cellAt(QPoint pos) const
{
    const QModelIndex index = grdLavagna->indexAt(pos);
    return index.isValid() ? QPoint(index.column(), index.row()) : kOffBoard;
}

QPoint BoardPage::nearestCellAt(QPoint pos) const
{
    const int column =
        grdLavagna->columnAt(std::clamp(pos.x(), 0, grdLavagna->horizontalHeader()->length() - 1));
    const int row =
        grdLavagna->rowAt(std::clamp(pos.y(), 0, grdLavagna->verticalHeader()->length() - 1));
    return QPoint(column, row);
}

void BoardPage::beginMove()
{
    m_moving = true;
    grdLavagna->viewport()->setCursor(Qt::DragMoveCursor);
}

void BoardPage::endMove()
{
    m_moving = false;
    grdLavagna->viewport()->unsetCursor();
}

void BoardPage::showSelection()
{
    const LetterBoard &current = board();
    const QRect range = current.selection();
    QItemSelectionModel *selection = grdLavagna->selectionModel();
    selection->setCurrentIndex(m_model->index(current.currentCell().y(), current.currentCell().x()),
                               QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(m_model->index(range.top(), range.left()),
                                     m_model->index(range.bottom(), range.right())),
                      QItemSelectionModel::ClearAndSelect);
}
