// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AnalysisFormat.h"

#include "WordAnalysis.h"

void AnalysisFormat::appendResult(const ResultRow &row, QString &out) const
{
    appendWord(row.word(0), out);
    out.append(WordAnalysis::tagText(row.tag()));
}
