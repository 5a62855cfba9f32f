// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RowFormat.h"

/*!
    "word (length) [reversal]": the lines of the reversible-word scan. A row
    holds the word and its reversal as built (an entry when the list holds it
    in that very spelling, else its text).
*/
class ReversibleFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
