// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CompoundRowFormat.h"

#include "CompoundFormat.h"

// Carries compound-game records through the general result rows and back to text. fill() packs a
// record into a row, record() unpacks it by the same positions, and appendResult() hands the
// unpacked record to CompoundFormat with the vocabulary as list 0.
CompoundRowFormat::CompoundRowFormat(WordSource source, bool named)
    : RowFormat({std::move(source)}), m_named(named)
{
}

void CompoundRowFormat::fill(ResultRow &row, const CompoundRecord &record)
{
    // Clears what the row held, since the entries and values below are found again by position.
    row.reset();
    // The order part, part, total is what record() relies on, as is start before length.
    row.addEntry(0, qsizetype(record.part1));
    row.addEntry(0, qsizetype(record.part2));
    row.addEntry(0, qsizetype(record.total));
    row.setTag(int(record.scheme));
    row.addValue(record.keyStart);
    row.addValue(record.keyLength);
}

CompoundRecord CompoundRowFormat::record(const ResultRow &row)
{
    CompoundRecord record;
    record.part1 = std::uint32_t(ResultRow::indexOf(row.code(0)));
    record.part2 = std::uint32_t(ResultRow::indexOf(row.code(1)));
    record.total = std::uint32_t(ResultRow::indexOf(row.code(2)));
    record.scheme = CompoundScheme(row.tag());
    // Narrowing loses nothing, as fill() stored 8-bit numbers.
    record.keyStart = std::uint8_t(row.value(0));
    record.keyLength = std::uint8_t(row.value(1));
    return record;
}

void CompoundRowFormat::appendResult(const ResultRow &row, QString &out) const
{
    CompoundFormat::appendLine(out, list(0), record(row), m_named);
}
