// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RankColumnDelegate.h"

#include "ResultListModel.h"
#include "lexicon/CommonnessRanks.h"

#include <QPainter>

// Paints a line in two parts when the column is shown: the base class draws the line in a
// rectangle moved right by the column's width, then the rank is drawn in the space left free.
// sizeHint() adds the same columnWidth(), so the two must change together.
QString RankColumnDelegate::rankText(const QVariant &rank)
{
    if (!rank.isValid())
        return QString();
    const auto value = rank.value<std::uint32_t>();
    return value == CommonnessRanks::kRare ? QStringLiteral("\u2014") : QString::number(value);
}

int RankColumnDelegate::columnWidth(const QStyleOptionViewItem &option) const
{
    // Seven digits wide whatever the rank, so that the lines start at the same place.
    return option.fontMetrics.horizontalAdvance(QStringLiteral("0000000"));
}

void RankColumnDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (!m_shown) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int width = columnWidth(option);
    QStyleOptionViewItem rest = option;
    rest.rect.setLeft(option.rect.left() + width);
    QStyledItemDelegate::paint(painter, rest, index);
    QRect column = option.rect;
    // One space's width stays free between the rank and the line.
    column.setWidth(width - option.fontMetrics.horizontalAdvance(u' '));
    // The painter is shared with the other rows, so the pen is put back afterwards.
    painter->save();
    painter->setPen(option.palette.color(QPalette::PlaceholderText));
    painter->drawText(column, Qt::AlignRight | Qt::AlignVCenter,
                      rankText(index.data(ResultListModel::RankRole)));
    painter->restore();
}

QSize RankColumnDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_shown)
        size.rwidth() += columnWidth(option);
    return size;
}
