// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordGridView.h"

#include "crossword/CrosswordGrid.h"
#include "crossword/CrosswordSlots.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Draws a crossword grid and turns mouse presses and keys into signals, without changing the grid
// or the slots itself. Painting, cellRect() and cellAt() take their geometry from the same area(),
// so a click finds the cell drawn under it. The grid and the slots are held by reference: both
// must outlive the widget, and a change in them shows only at the next repaint, which setMarks()
// asks for.
CrosswordGridView::CrosswordGridView(const CrosswordGrid &grid, const CrosswordSlots &gridSlots,
                                     QWidget *parent)
    : QWidget(parent), m_grid(grid), m_slots(gridSlots)
{
    m_marks.screen = true;
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CrosswordGridView::setMarks(int cell, std::vector<int> slotCells)
{
    m_marks.currentCell = cell;
    m_marks.currentSlot = std::move(slotCells);
    update();
}

QRectF CrosswordGridView::area() const
{
    return QRectF(rect()).adjusted(2, 2, -2, -2);
}

QRect CrosswordGridView::cellRect(int index) const
{
    const CrosswordPainter::Geometry shape = CrosswordPainter::geometry(m_grid, area());
    return shape.cellRect(index / m_grid.width(), index % m_grid.width()).toRect();
}

int CrosswordGridView::cellAt(QPoint pos) const
{
    const CrosswordPainter::Geometry shape = CrosswordPainter::geometry(m_grid, area());
    const QPointF inGrid = QPointF(pos) - shape.origin;
    // Tested before the division, because int() rounds toward zero: with cells of 20, an x of -5
    // gives -0.25 and would count as column 0.
    if (inGrid.x() < 0 || inGrid.y() < 0)
        return -1;
    const int column = int(inGrid.x() / shape.cell);
    const int row = int(inGrid.y() / shape.cell);
    return m_grid.contains(row, column) ? m_grid.indexOf(row, column) : -1;
}

QSize CrosswordGridView::sizeHint() const
{
    return {m_grid.width() * 24 + 4, m_grid.height() * 24 + 4};
}

QSize CrosswordGridView::minimumSizeHint() const
{
    return {m_grid.width() * 10 + 4, m_grid.height() * 10 + 4};
}

void CrosswordGridView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    CrosswordPainter::paint(painter, area(), m_grid, m_slots, m_marks);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CrosswordGridView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const int cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell >= 0)
        emit cellClicked(cell);
}

void CrosswordGridView::keyPressEvent(QKeyEvent *event)
{
    // Cleared first, so that an accepted event means a receiver took the key. The flag is read
    // right after the emit, so the receiver has to be connected directly, not queued.
    event->ignore();
    emit keyPressed(event);
    if (!event->isAccepted())
        QWidget::keyPressEvent(event);
}
