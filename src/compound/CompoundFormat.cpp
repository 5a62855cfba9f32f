// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CompoundFormat.h"

#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

namespace CompoundFormat {

void writeLine(QString &out, const WordList &list, const CompoundRecord &record, bool named)
{
    out.clear();
    if (named)
        out += CompoundSchemes::name(record.scheme) + QStringLiteral(": ");
    list.appendEntryTo(record.part1, out);
    out += QStringLiteral(" / ");
    list.appendEntryTo(record.part2, out);
    out += QStringLiteral(" = ");
    list.appendEntryTo(record.total, out);
    if (CompoundSchemes::hasKey(record.scheme) && record.keyLength > 0) {
        QString first;
        list.appendEntryTo(record.part1, first);
        out += QStringLiteral("  [Z = ") +
               StringUtils::FoldAccents(QStringView(first).mid(record.keyStart, record.keyLength)) +
               u']';
    }
}

QString line(const WordList &list, const CompoundRecord &record, bool named)
{
    QString out;
    writeLine(out, list, record, named);
    return out;
}

} // namespace CompoundFormat
