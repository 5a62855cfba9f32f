// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

/*!
    The lines of a result list, held in one buffer so that millions of lines
    cost a few reallocations, not one allocation each. Lines are added at the
    end; only the last one can be taken away.

    A list can also stream its lines out (streamTo()): once it holds a batch,
    every line but the last few goes to the drain and is forgotten, so a list
    of any length costs one batch of memory. count() still counts every line,
    so a limit of lines means the same, and the edits of a run's end (the last
    empty line taken away, the no-result lines of an empty run) only ever touch
    the lines held back: an empty run never fills a batch. finish() sends what
    is left.
*/
class LineList final
{
public:
    //! Receives each streamed line, in order.
    using Drain = std::function<void(QStringView line)>;
    //! Lines a streaming list gathers before it sends all but the last kHoldBack of them.
    static constexpr qsizetype kStreamBatch = 4096;
    static constexpr qsizetype kHoldBack = 16;

    LineList() : m_offsets{0} {}

    //! Every line appended and not taken away, the streamed ones included.
    qsizetype count() const { return m_streamed + held(); }
    bool isEmpty() const { return count() == 0; }
    //! A line still held: index from firstHeld() to count() - 1.
    QStringView at(qsizetype index) const
    {
        const auto local = std::size_t(index - m_streamed);
        const auto begin = m_offsets[local];
        return QStringView(m_text.data() + begin, m_offsets[local + 1] - begin);
    }
    //! The index of the first line still held (0 unless the list streams).
    qsizetype firstHeld() const { return m_streamed; }

    void append(QStringView line)
    {
        m_text.insert(m_text.end(), line.utf16(), line.utf16() + line.size());
        m_offsets.push_back(qsizetype(m_text.size()));
        if (m_drain && held() >= kStreamBatch)
            stream(held() - kHoldBack);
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
    //! Forgets every line held; lines already streamed stay where they went.
    void clear()
    {
        m_text.clear();
        m_offsets.assign(1, 0);
    }

    //! From now on, lines beyond a batch go to drain (see the class comment).
    void streamTo(Drain drain) { m_drain = std::move(drain); }
    //! Sends every line still held to the drain.
    void finish()
    {
        if (m_drain)
            stream(held());
    }

    //! The lines held.
    QStringList toStringList() const;

private:
    qsizetype held() const { return qsizetype(m_offsets.size()) - 1; }
    void stream(qsizetype lines);

    std::vector<char16_t> m_text;
    std::vector<qsizetype> m_offsets;
    qsizetype m_streamed = 0;
    Drain m_drain;
};
