// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RowFormat.h"

/*!
    "word (length)": the lines of the pattern search, the word query and the
    palindrome scan. A row holds its one word.
*/
class WordLengthFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
