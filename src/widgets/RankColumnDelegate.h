// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QStyledItemDelegate>

/*!
    Draws a result line with, when the rank column is shown, the rank of the
    line (ResultListModel::RankRole) right-aligned in a narrow column before
    it: "—" for a line without a rank, nothing for a heading.
*/
class RankColumnDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RankColumnDelegate)

public:
    explicit RankColumnDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}

    void setColumnShown(bool shown) { m_shown = shown; }
    bool columnShown() const { return m_shown; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    //! The text of the column for a rank.
    static QString rankText(const QVariant &rank);

private:
    int columnWidth(const QStyleOptionViewItem &option) const;

    bool m_shown = false;
};
