// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordLetters.h"

#include "lexicon/CodePage.h"

#include <QString>

#include <array>

namespace {

// Works by recursion: an accented letter is reduced to its base, which then goes through the same
// tests. For ç the base is c, which the first test turns into C.
char foldUnit(char16_t unit)
{
    if (unit >= u'a' && unit <= u'z')
        return char(unit - u'a' + 'A');
    if (unit >= u'A' && unit <= u'Z')
        return char(unit);
    if (unit < 0xC0)
        return 0;
    // The base letter of a canonical decomposition (è = e + grave), followed down.
    const QString decomposition = QChar(unit).decomposition();
    // Only canonical decompositions count. The ligature ﬁ has a compatibility one, f and i, and
    // taking its first character would turn a two-letter sign into F.
    if (QChar(unit).decompositionTag() != QChar::Canonical || decomposition.isEmpty())
        return 0;
    return foldUnit(decomposition.front().unicode());
}

const std::array<char, 256> &byteTable()
{
    // Built once, at the first call, so foldByte() and foldBytes() cost one lookup per byte.
    static const std::array<char, 256> table = [] {
        std::array<char, 256> folded{};
        for (int byte = 0; byte < 256; ++byte)
            folded[std::size_t(byte)] =
                foldUnit(CodePage::toUnicode(static_cast<unsigned char>(byte)));
        return folded;
    }();
    return table;
}

} // namespace

namespace CrosswordLetters {

char fold(QChar character)
{
    return foldUnit(character.unicode());
}

char foldByte(unsigned char byte)
{
    return byteTable()[byte];
}

QByteArray foldWord(QStringView word)
{
    QByteArray folded(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        folded[i] = fold(word[i]);
        // One character without a letter rejects the whole word, never a shortened form of it. An
        // empty word also gives an empty result, so the caller cannot tell the two apart.
        if (folded[i] == 0)
            return {};
    }
    return folded;
}

QByteArray foldBytes(QByteArrayView windows1252)
{
    const std::array<char, 256> &table = byteTable();
    QByteArray folded(windows1252.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < windows1252.size(); ++i) {
        // The cast matters where char is signed: a byte such as 0xE0 would otherwise be a negative
        // index.
        folded[i] = table[static_cast<unsigned char>(windows1252[i])];
        if (folded[i] == 0)
            return {};
    }
    return folded;
}

} // namespace CrosswordLetters
