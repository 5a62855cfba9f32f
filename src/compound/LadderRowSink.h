// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WordLadder.h"

class ResultSink;
class WordList;

//! Hands the chains of a word-ladder run on as result rows (LadderRowFormat::fill()).
class LadderRowSink final : public WordLadder::ChainSink
{
public:
    LadderRowSink(const WordList &list, ResultSink &sink) : m_list(list), m_sink(sink) {}

    bool add(std::span<const std::uint32_t> chain) override;
    bool pump(int expanded) override;

private:
    const WordList &m_list;
    ResultSink &m_sink;
    ResultRow m_row;
};
