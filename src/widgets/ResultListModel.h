// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/LineList.h"

#include <QAbstractListModel>

/*!
    The lines of a result list, shown by a QListView with uniform item sizes.
    The lines live in one compact LineList, so a list of millions of lines
    stays cheap.

    A search appends lines quietly; the view hears of them only at flush(),
    in one insertion of every line appended since the last flush. A QListView
    lays all its rows out again at each insertion, so the run frame flushes
    seldom (see RunFrame), never row by row.
*/
class ResultListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListModel)

public:
    explicit ResultListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    //! Cheaper than the base class's, which the view calls for every row it lays out.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex &parent = QModelIndex()) const override;

    //! The lines as they stand, rows not yet announced included.
    const LineList &lines() const { return m_lines; }
    //! Lines appended since the last flush, which the view does not show yet.
    qsizetype pendingCount() const { return m_lines.count() - m_shown; }

    //! Appends a line without telling the view; flush() does.
    void appendQuietly(QStringView line) { m_lines.append(line); }
    //! Tells the view of the lines appended since the last flush, in one insertion.
    void flush();

    //! Empties the list; it is no longer marked interrupted.
    void clear();
    //! Replaces every line; the list is no longer marked interrupted.
    void setLines(const QStringList &lines);

    //! Whether Stop cut the run that filled the list short, so that what is printed says so.
    bool isInterrupted() const { return m_interrupted; }
    void setInterrupted(bool interrupted) { m_interrupted = interrupted; }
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
    bool m_interrupted = false;
};
