// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordFormat.h"

void WordFormat::appendResult(const ResultRow &row, QString &out) const
{
    if (row.wordCount() > 0)
        appendWord(row.word(0), out);
}
