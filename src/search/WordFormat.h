// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RowFormat.h"

/*!
    The one word of a row, alone: the words on offer of the guided anagram.
    They come in the order of their list, which is the collation order, so
    words that rank alike keep the order found without comparing texts.
*/
class WordFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
