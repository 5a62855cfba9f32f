// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LadderRowFormat.h"

#include "lexicon/WordList.h"

namespace {

// Turns a chain of word indices into a row, and a row back into text: fill() stores entries of
// list 0, and appendResult() writes the row's words in order with kArrow between them.
const QString kArrow = QStringLiteral(" → ");

} // namespace

LadderRowFormat::LadderRowFormat(WordSource source) : RowFormat({std::move(source)}) {}

void LadderRowFormat::fill(ResultRow &row, const WordList &list,
                           std::span<const std::uint32_t> chain)
{
    row.reset();
    // A chain that is too long gives up the last slot to its joined tail: kMaxWords + 2 words make
    // kMaxWords - 1 entries and one text of three words.
    const std::size_t entries = chain.size() <= std::size_t(ResultRow::kMaxWords)
                                    ? chain.size()
                                    : std::size_t(ResultRow::kMaxWords - 1);
    for (std::size_t i = 0; i < entries; ++i)
        row.addEntry(0, qsizetype(chain[i]));
    if (entries == chain.size())
        return;
    QString rest;
    for (std::size_t i = entries; i < chain.size(); ++i) {
        if (i > entries)
            rest += kArrow;
        list.appendEntryTo(chain[i], rest);
    }
    row.addText(rest);
}

void LadderRowFormat::appendResult(const ResultRow &row, QString &out) const
{
    for (int i = 0; i < row.wordCount(); ++i) {
        if (i > 0)
            out += kArrow;
        appendWord(row.word(i), out);
    }
}
