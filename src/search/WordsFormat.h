// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RowFormat.h"

/*!
    The words of a row separated by single spaces: the anagram lines, and the
    included words one a line. Lines that rank alike go in the collation order
    of their text.
*/
class WordsFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

    bool tiesByCollation() const override { return true; }

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
