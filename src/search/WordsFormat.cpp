// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordsFormat.h"

void WordsFormat::appendResult(const ResultRow &row, QString &out) const
{
    for (int i = 0; i < row.wordCount(); ++i) {
        // The space goes before each word but the first, so none trails and a row without words
        // adds nothing.
        if (i > 0)
            out.append(u' ');
        appendWord(row.word(i), out);
    }
}
