// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CompoundFormat.h"

#include "CompoundIndex.h"
#include "lexicon/CodePage.h"
#include "lexicon/WordList.h"

#include <array>

namespace CompoundFormat {

// Turns a record of word indices into one line of text: the scheme's name if asked for, the two
// parts, the total and, where the scheme has one, the shared piece. It all goes on the end of the
// caller's string; line() runs the same code on an empty one.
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
    out.append(QStringView(u" / "));
    list.appendEntryTo(record.part2, out);
    out.append(QStringView(u" = "));
    list.appendEntryTo(record.total, out);
    if (CompoundSchemes::hasKey(record.scheme) && record.keyLength > 0) {
        // The piece as the index holds it, accents folded, appended in one piece.
        std::array<char16_t, CompoundIndex::kMaxKeyLength + 8> piece;
        // Seven characters of opening text, at most 63 letters and the closing bracket make 71,
        // which just fills the array.
        std::size_t size = 0;
        // The loop also meets the literal's terminating zero, which must not get into the text.
        for (const char16_t c : u"  [Z = ")
            if (c != 0)
                piece[size++] = c;
        // With one byte per letter, start 3 and length 1 cut s out of mais.
        const QByteArrayView bytes =
            list.bytesAt(record.part1).sliced(record.keyStart, record.keyLength);
        for (const char byte : bytes)
            piece[size++] = CodePage::toUnicode(CompoundIndex::foldByte(std::uint8_t(byte)));
        piece[size++] = u']';
        out.append(QStringView(piece.data(), qsizetype(size)));
    }
}

QString line(const WordList &list, const CompoundRecord &record, bool named)
{
    QString out;
    appendLine(out, list, record, named);
    return out;
}

} // namespace CompoundFormat
