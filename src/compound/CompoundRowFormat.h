// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CompoundRecord.h"
#include "search/RowFormat.h"

/*!
    The text of the compound-game lists: "bara / onda = baraonda", and for a
    scheme with a shared piece two spaces and "[Z = piece]" ("mais / sale =
    maiale  [Z = s]"). A list that mixes the schemes (Componi under every
    scheme) starts each line with the scheme's name and ": ". The rows' words
    are entries of list 0 (the vocabulary searched).
*/
class CompoundRowFormat final : public RowFormat
{
public:
    CompoundRowFormat(WordSource source, bool named);

    //! Makes row the result row of record.
    static void fill(ResultRow &row, const CompoundRecord &record);
    //! The record of a result row made by fill().
    static CompoundRecord record(const ResultRow &row);

    bool named() const { return m_named; }

protected:
    void appendResult(const ResultRow &row, QString &out) const override;

private:
    bool m_named;
};
