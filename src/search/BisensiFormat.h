// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RowFormat.h"

/*!
    "word (types)": the lines of the bisensi search. A row holds its line of
    the bisensi list ("word,types"); the word it shows, ranks and measures is
    the part before the comma.
*/
class BisensiFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

    QStringView wordText(const ResultRow::Word &word) const override;
    void appendWord(const ResultRow::Word &word, QString &out) const override;
    qsizetype wordLength(const ResultRow::Word &word) const override;

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
