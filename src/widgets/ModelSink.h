// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultListModel.h"
#include "search/ResultSink.h"

#include <functional>

/*!
    Wires a search to a page: lines go into the page's result list up to the
    list's limit, and at every pumping point the view is told of the new rows
    before the pump lets events run and reports whether Stop was pressed.
    Each accepted line also counts in the run's live counter, which the
    progress text shows once a second.
*/
class ModelSink final : public ResultSink
{
public:
    ModelSink(ResultListModel &model, qsizetype limit, std::function<bool()> pump,
              int *liveCounter = nullptr)
        : m_model(model), m_limit(limit), m_pump(std::move(pump)), m_liveCounter(liveCounter)
    {
    }

    bool append(QStringView line) override
    {
        if (m_model.lines().count() >= m_limit)
            return false;
        m_model.appendQuietly(line);
        if (m_liveCounter)
            ++*m_liveCounter;
        return true;
    }
    bool pump() override
    {
        m_model.flush();
        return m_pump();
    }

private:
    ResultListModel &m_model;
    qsizetype m_limit;
    std::function<bool()> m_pump;
    int *m_liveCounter;
};
