// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QStringList>
#include <QStringView>

#include <vector>

/*!
    The lines of a result list, held in one buffer so that millions of lines
    cost a few reallocations, not one allocation each. Lines are added at the
    end; only the last one can be taken away.
*/
class LineList final
{
public:
    LineList() : m_offsets{0} {}

    qsizetype count() const { return qsizetype(m_offsets.size()) - 1; }
    bool isEmpty() const { return count() == 0; }
    QStringView at(qsizetype index) const
    {
        const auto begin = m_offsets[std::size_t(index)];
        return QStringView(m_text.data() + begin, m_offsets[std::size_t(index) + 1] - begin);
    }

    void append(QStringView line)
    {
        m_text.insert(m_text.end(), line.utf16(), line.utf16() + line.size());
        m_offsets.push_back(qsizetype(m_text.size()));
    }
    void append(const QStringList &lines)
    {
        for (const QString &line : lines)
            append(QStringView(line));
    }
    void removeLast()
    {
        m_offsets.pop_back();
        m_text.resize(std::size_t(m_offsets.back()));
    }
    void clear()
    {
        m_text.clear();
        m_offsets.assign(1, 0);
    }

    QStringList toStringList() const;

private:
    std::vector<char16_t> m_text;
    std::vector<qsizetype> m_offsets;
};
