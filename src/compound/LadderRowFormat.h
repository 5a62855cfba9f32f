// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/RowFormat.h"

#include <cstdint>
#include <span>

/*!
    The text of the word-ladder lists: a chain's words joined by " → "
    ("pane → pare → mare"). A chain's words are entries of list 0 (the
    vocabulary searched); a chain longer than a row holds keeps its last words
    as one text word, already joined.
*/
class LadderRowFormat final : public RowFormat
{
public:
    explicit LadderRowFormat(WordSource source);

    //! Makes row the result row of chain (word indices into list).
    static void fill(ResultRow &row, const WordList &list, std::span<const std::uint32_t> chain);

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
