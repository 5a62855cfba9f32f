// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ResultListModel.h"

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown || role != Qt::DisplayRole)
        return QVariant();
    return m_lines.at(index.row());
}

QModelIndex ResultListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= m_shown)
        return QModelIndex();
    return createIndex(row, 0);
}

void ResultListModel::flush()
{
    const int total = int(m_lines.count());
    if (total == m_shown)
        return;
    beginInsertRows(QModelIndex(), m_shown, total - 1);
    m_shown = total;
    endInsertRows();
}

void ResultListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_shown = 0;
    m_interrupted = false;
    endResetModel();
}

void ResultListModel::setLines(const QStringList &lines)
{
    beginResetModel();
    m_lines.clear();
    m_lines.append(lines);
    m_shown = int(m_lines.count());
    m_interrupted = false;
    endResetModel();
}
