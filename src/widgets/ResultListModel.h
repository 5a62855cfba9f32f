// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/LineList.h"

#include <QAbstractListModel>

/*!
    The lines of a result list, shown by a QListView with uniform item sizes.
    The lines live in one compact LineList, so a list of millions of lines
    stays cheap. A search appends through lines() and calls flush() when it
    lets events run, so the view hears of new rows in a few large batches.
*/
class ResultListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListModel)

public:
    explicit ResultListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    //! The lines as they stand, rows not yet announced included.
    const LineList &lines() const { return m_lines; }

    //! Appends a line without telling the view; flush() does.
    void appendQuietly(QStringView line) { m_lines.append(line); }
    //! Tells the view of the lines appended since the last flush.
    void flush();

    void append(QStringView line);
    void append(const QStringList &lines);
    void removeLast();
    void clear();
    //! Replaces every line.
    void setLines(const QStringList &lines);
    //! Lets change rework the lines as a whole (the end-of-run displays), then shows them anew.
    template <typename Change> void edit(Change &&change)
    {
        beginResetModel();
        change(m_lines);
        m_shown = int(m_lines.count());
        endResetModel();
    }

private:
    LineList m_lines;
    int m_shown = 0; // rows the view knows of
};
