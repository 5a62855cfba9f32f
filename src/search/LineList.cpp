// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LineList.h"

QStringList LineList::toStringList() const
{
    QStringList lines;
    lines.reserve(held());
    for (qsizetype i = firstHeld(); i < count(); ++i)
        lines.append(at(i).toString());
    return lines;
}

void LineList::stream(qsizetype lines)
{
    if (lines <= 0)
        return;
    for (qsizetype i = 0; i < lines; ++i) {
        const auto begin = m_offsets[std::size_t(i)];
        m_drain(QStringView(m_text.data() + begin, m_offsets[std::size_t(i) + 1] - begin));
    }
    // The lines kept move to the front of the buffer.
    const auto cut = m_offsets[std::size_t(lines)];
    m_text.erase(m_text.begin(), m_text.begin() + cut);
    m_offsets.erase(m_offsets.begin(), m_offsets.begin() + lines);
    for (qsizetype &offset : m_offsets)
        offset -= cut;
    m_streamed += lines;
}
