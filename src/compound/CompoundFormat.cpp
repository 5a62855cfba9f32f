// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CompoundFormat.h"

#include "CompoundIndex.h"
#include "lexicon/CodePage.h"
#include "lexicon/WordList.h"

#include <array>

namespace CompoundFormat {

void appendLine(QString &out, const WordList &list, const CompoundRecord &record, bool named)
{
    static const std::array<QString, CompoundSchemes::kCount> prefixes = [] {
        std::array<QString, CompoundSchemes::kCount> p;
        for (const CompoundScheme scheme : CompoundSchemes::all())
            p[std::size_t(scheme)] = CompoundSchemes::name(scheme) + QStringLiteral(": ");
        return p;
    }();
    if (named)
        out += prefixes[std::size_t(record.scheme)];
    list.appendEntryTo(record.part1, out);
    out += QLatin1StringView(" / ");
    list.appendEntryTo(record.part2, out);
    out += QLatin1StringView(" = ");
    list.appendEntryTo(record.total, out);
    if (CompoundSchemes::hasKey(record.scheme) && record.keyLength > 0) {
        out += QLatin1StringView("  [Z = ");
        const QByteArrayView bytes =
            list.bytesAt(record.part1).sliced(record.keyStart, record.keyLength);
        for (const char byte : bytes)
            out += QChar(CodePage::toUnicode(CompoundIndex::foldByte(std::uint8_t(byte))));
        out += u']';
    }
}

QString line(const WordList &list, const CompoundRecord &record, bool named)
{
    QString out;
    appendLine(out, list, record, named);
    return out;
}

} // namespace CompoundFormat
