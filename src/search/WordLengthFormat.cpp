// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordLengthFormat.h"

void WordLengthFormat::appendResult(const ResultRow &row, QString &out) const
{
    const ResultRow::Word word = row.word(0);
    appendWord(word, out);
    appendLength(wordLength(word), out);
}
