// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "SlotCandidateFormat.h"

// Writes a candidate row as its word, then two spaces and the crossing count, so cutting a line at
// its first space gives the word back.
QString SlotCandidateFormat::wordOfLine(const QString &line)
{
    return line.section(u' ', 0, 0);
}

void SlotCandidateFormat::appendResult(const ResultRow &row, QString &out) const
{
    appendWord(row.word(0), out);
    const std::uint32_t crossing = row.valueCount() > 0 ? row.value(0) : 0;
    if (crossing > 0) {
        out.append(QStringLiteral("  incroci: "));
        out.append(QString::number(crossing - 1));
    }
}
