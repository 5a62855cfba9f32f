// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LetterBoardModel.h"

// Cells have no children, so a valid parent has no rows; the same holds for the columns.
int LetterBoardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : LetterBoard::kRows;
}

int LetterBoardModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : LetterBoard::kColumns;
}

QVariant LetterBoardModel::data(const QModelIndex &index, int role) const
{
    // Also refuses rows and columns out of range, so cell() is asked only for points on the board.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_board.cell(QPoint(index.column(), index.row()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

Qt::ItemFlags LetterBoardModel::flags(const QModelIndex &index) const
{
    // Selectable for the view's highlight, never editable: letters arrive only by laying out.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Joins all changed cells into one enclosing rectangle and sends a single signal. Changes at
// column 2, row 1 and column 5, row 3 announce columns 2 to 5 of rows 1 to 3, twelve cells, some
// of them unchanged. If no letter differs, nothing is sent.
void LetterBoardModel::announceChanges(const LetterBoard &before)
{
    QRect changed;
    for (int row = 0; row < LetterBoard::kRows; ++row)
        for (int column = 0; column < LetterBoard::kColumns; ++column)
            if (const QPoint at(column, row); before.cell(at) != m_board.cell(at))
                changed |= QRect(at, QSize(1, 1));
    if (!changed.isEmpty())
        emit dataChanged(index(changed.top(), changed.left()),
                         index(changed.bottom(), changed.right()), {Qt::DisplayRole});
}
