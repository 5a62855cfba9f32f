// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "phrase/LetterBoard.h"

#include <QAbstractTableModel>

/*!
    The letter board as a table model: one row per board row, one column per
    board column, each cell's letter centred. The board itself, with its
    current cell and selection, is changed only through edit(), which tells
    the view of the cells that changed.
*/
class LetterBoardModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LetterBoardModel)

public:
    explicit LetterBoardModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const LetterBoard &board() const { return m_board; }

    //! Lets change work on the board, then announces the cells whose text changed.
    template <typename Change> void edit(Change &&change)
    {
        const LetterBoard before = m_board;
        change(m_board);
        announceChanges(before);
    }

private:
    void announceChanges(const LetterBoard &before);

    LetterBoard m_board;
};
