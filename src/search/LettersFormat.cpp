// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LettersFormat.h"

// Appends the word, its length and, in brackets, the characters whose bit in value 0 is clear: for
// "abc" with value 5 (bits 0 and 2) the leftover is "[+b]".
void LettersFormat::appendResult(const ResultRow &row, QString &out) const
{
    const ResultRow::Word word = row.word(0);
    const qsizetype start = out.size();
    appendWord(word, out);
    const qsizetype length = out.size() - start;
    appendLength(length, out);
    out.append(QStringLiteral(" [+"));
    const std::uint32_t taken = row.value(0);
    for (qsizetype p = 0; p < length; ++p) {
        if (!(taken >> p & 1))
            out.append(out.at(start + p));
    }
    out.append(u']');
}
