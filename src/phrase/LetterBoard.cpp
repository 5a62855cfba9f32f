// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LetterBoard.h"

#include "lexicon/StringUtils.h"

#include <algorithm>
#include <vector>

QString LetterBoard::cell(QPoint at) const
{
    return contains(at) ? m_cells[std::size_t(at.y() * kColumns + at.x())] : QString();
}

void LetterBoard::setCell(QPoint at, const QString &text)
{
    if (contains(at))
        cellRef(at) = text;
}

QRect LetterBoard::selection() const
{
    // Not QRect::normalized(): a rectangle given by corners one column apart the wrong way
    // round reads as empty, not as two columns wide.
    return QRect(
        QPoint(std::min(m_current.x(), m_anchor.x()), std::min(m_current.y(), m_anchor.y())),
        QPoint(std::max(m_current.x(), m_anchor.x()), std::max(m_current.y(), m_anchor.y())));
}

void LetterBoard::setCurrentCell(QPoint at)
{
    if (!contains(at) || at == m_current)
        return;
    m_current = at;
    m_anchor = at;
}

void LetterBoard::setAnchorCell(QPoint at)
{
    if (contains(at))
        m_anchor = at;
}

void LetterBoard::restoreTopLeft()
{
    const QRect range = selection();
    if (range.left() < m_current.x() || range.top() < m_current.y())
        m_anchor = m_current;
}

void LetterBoard::layOut(QStringView text)
{
    // Upper-cased as a whole so that a surrogate pair finds its capital; still one code unit
    // per cell, as every length in the program counts them.
    const QString upper = StringUtils::upperCase(text);
    const qsizetype count = std::min<qsizetype>(upper.size(), qsizetype(m_cells.size()));
    for (qsizetype i = 0; i < count; ++i)
        m_cells[std::size_t(i)] = QString(upper[i]);
}

void LetterBoard::clear()
{
    for (QString &text : m_cells)
        text.clear();
    setCurrentCell(QPoint(0, 0));
}

void LetterBoard::clearSelection()
{
    const QRect range = selection();
    for (int row = range.top(); row <= range.bottom(); ++row)
        for (int column = range.left(); column <= range.right(); ++column)
            cellRef(QPoint(column, row)).clear();
}

bool LetterBoard::moveBlock(QPoint drop)
{
    if (!contains(drop) || drop == m_current)
        return false;
    const QRect range = selection();
    const QRect block(m_current, range.size());

    // Read everything before writing anything, so that a block overlapping its old place
    // moves whole whatever the direction.
    std::vector<QString> carried;
    carried.reserve(std::size_t(block.width() * block.height()));
    for (int dy = 0; dy < block.height(); ++dy)
        for (int dx = 0; dx < block.width(); ++dx)
            carried.push_back(cell(m_current + QPoint(dx, dy)));
    for (int dy = 0; dy < block.height(); ++dy)
        for (int dx = 0; dx < block.width(); ++dx)
            if (const QPoint source = m_current + QPoint(dx, dy); contains(source))
                cellRef(source).clear();
    auto next = carried.cbegin();
    for (int dy = 0; dy < block.height(); ++dy)
        for (int dx = 0; dx < block.width(); ++dx, ++next)
            if (const QPoint target = drop + QPoint(dx, dy); contains(target))
                cellRef(target) = *next;
    return true;
}
