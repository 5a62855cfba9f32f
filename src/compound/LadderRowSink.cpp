// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LadderRowSink.h"

#include "LadderRowFormat.h"

// Turns each chain into a result row, refilling the same member row, and returns the sink's own
// answer.
bool LadderRowSink::add(std::span<const std::uint32_t> chain)
{
    LadderRowFormat::fill(m_row, m_list, chain);
    return m_sink.append(m_row);
}

bool LadderRowSink::pump(int expanded)
{
    return m_sink.pump(expanded);
}
