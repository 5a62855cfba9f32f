// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RowFormat.h"

/*!
    The lines of the word analysis: a candidate as built, followed by the tag
    of the palindrome section (" (palindromo)", " (antipodo)", " (antipodo
    inverso)") when the row has one (WordAnalysis::Tag). The length line is a
    heading.
*/
class AnalysisFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
