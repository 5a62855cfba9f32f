// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CrosswordPainter.h"

#include <QWidget>

class CrosswordGrid;
class CrosswordSlots;

/*!
    The grid of the crossword page, drawn as large as the widget allows with
    square cells (CrosswordPainter). It shows what the page gives it and
    hands clicks and keys back to the page, which does the editing.
*/
class CrosswordGridView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CrosswordGridView)

public:
    CrosswordGridView(const CrosswordGrid &grid, const CrosswordSlots &gridSlots,
                      QWidget *parent = nullptr);

    //! The current cell and the cells of the current slot, drawn highlighted.
    void setMarks(int cell, std::vector<int> slotCells);
    //! The rectangle of a cell in the widget, for the mouse.
    QRect cellRect(int index) const;
    //! The cell under pos, or -1.
    int cellAt(QPoint pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cellClicked(int index);
    //! A key pressed on the grid; the page sets accepted when it used it.
    void keyPressed(QKeyEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRectF area() const;

    const CrosswordGrid &m_grid;
    const CrosswordSlots &m_slots;
    CrosswordPainter::Marks m_marks;
};
