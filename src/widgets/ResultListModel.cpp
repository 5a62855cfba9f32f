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
    return m_lines.at(index.row()).toString();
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

void ResultListModel::append(QStringView line)
{
    m_lines.append(line);
    flush();
}

void ResultListModel::append(const QStringList &lines)
{
    m_lines.append(lines);
    flush();
}

void ResultListModel::removeLast()
{
    flush();
    if (m_shown == 0)
        return;
    beginRemoveRows(QModelIndex(), m_shown - 1, m_shown - 1);
    m_lines.removeLast();
    --m_shown;
    endRemoveRows();
}

void ResultListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_shown = 0;
    endResetModel();
}

void ResultListModel::setLines(const QStringList &lines)
{
    beginResetModel();
    m_lines.clear();
    m_lines.append(lines);
    m_shown = int(m_lines.count());
    endResetModel();
}
