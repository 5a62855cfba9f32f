// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ReversibleFormat.h"

// Word 0 gives both the text and the length, word 1 the bracketed reversal: "roma (4) [amor]".
void ReversibleFormat::appendResult(const ResultRow &row, QString &out) const
{
    const ResultRow::Word word = row.word(0);
    appendWord(word, out);
    appendLength(wordLength(word), out);
    out.append(QStringLiteral(" ["));
    appendWord(row.word(1), out);
    out.append(u']');
}
