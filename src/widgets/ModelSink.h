// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultListModel.h"
#include "search/ResultSink.h"

#include <functional>

/*!
    Wires a search to a result list: rows go quietly into the list up to its
    limit, and each pumping point goes to the run frame's pump, which decides
    when the view hears of them, lets events run and tells whether Stop was
    pressed.
*/
class ModelSink final : public ResultSink
{
public:
    using Pump = std::function<bool(int found)>;

    ModelSink(ResultListModel &model, qsizetype limit, Pump pump)
        : m_model(model), m_limit(limit), m_pump(std::move(pump))
    {
    }

    bool append(const ResultRow &row) override
    {
        if (m_model.rows().count() >= m_limit)
            return false;
        m_model.appendQuietly(row);
        return true;
    }
    bool pump(int found) override { return m_pump(found); }

private:
    ResultListModel &m_model;
    qsizetype m_limit;
    Pump m_pump;
};
