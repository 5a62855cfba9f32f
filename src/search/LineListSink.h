// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "LineList.h"
#include "ResultSink.h"

#include <functional>

/*!
    A result sink that fills a LineList up to a limit of lines. The limit
    stands for what a result list can hold; tests lower it to reach the
    out-of-resources path with a few lines. The pump callback, when set, is
    called at every pumping point and decides whether the run stops.
*/
class LineListSink final : public ResultSink
{
public:
    //! Lines a result list holds at most before a search is ended.
    static constexpr qsizetype kDefaultLimit = 4'000'000;

    explicit LineListSink(LineList &lines, qsizetype limit = kDefaultLimit)
        : m_lines(lines), m_limit(limit)
    {
    }

    void setPump(std::function<bool()> pump) { m_pump = std::move(pump); }

    bool append(QStringView line) override
    {
        if (m_lines.count() >= m_limit)
            return false;
        m_lines.append(line);
        return true;
    }
    bool pump(int found) override
    {
        ++m_pumps;
        m_found = found;
        return m_pump && m_pump();
    }

    //! How many times the search reached a pumping point.
    int pumpCount() const { return m_pumps; }
    //! The count of results the search reported at its last pumping point.
    int foundAtLastPump() const { return m_found; }

private:
    LineList &m_lines;
    qsizetype m_limit;
    std::function<bool()> m_pump;
    int m_pumps = 0;
    int m_found = 0;
};
