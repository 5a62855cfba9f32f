// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The mirror window's text reading (UTF-8, every line break as CR LF) and its mirror, against a
// strict UTF-8 decoder written from the encoding's definition.
#include "FuzzCheck.h"

#include "phrase/Mirror.h"

namespace {

// The code point of the valid sequence at i, and its length; length 0 when none starts there.
std::pair<char32_t, int> sequenceAt(const QByteArray &bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return {lead, 1};
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        value = lead & 0x1f;
        least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        value = lead & 0x0f;
        least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return {0, 0};
    }
    if (i + length > bytes.size())
        return {0, 0};
    for (int k = 1; k < length; ++k) {
        if ((at(i + k) & 0xc0) != 0x80)
            return {0, 0};
        value = value << 6 | (at(i + k) & 0x3f);
    }
    if (value < least || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return {0, 0};
    return {value, length};
}

QString decode(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto [value, length] = sequenceAt(bytes, i);
        if (length == 0) {
            text += QChar(u'\xfffd');
            ++i;
            continue;
        }
        if (value >= 0x10000) {
            text += QChar(char16_t(0xd800 + ((value - 0x10000) >> 10)));
            text += QChar(char16_t(0xdc00 + ((value - 0x10000) & 0x3ff)));
        } else {
            text += QChar(char16_t(value));
        }
        i += length;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString decoded = decode(bytes);
    QString expected;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        if (decoded[i] == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n')
            continue; // the LF that follows writes the break
        expected += decoded[i] == u'\r' || decoded[i] == u'\n' ? QStringLiteral("\r\n")
                                                               : QString(decoded[i]);
    }
    const QString loaded = Mirror::loadText(bytes);
    FUZZ_CHECK(loaded == expected, QStringLiteral("%1 bytes").arg(bytes.size()));

    const QString mirror = Mirror::mirrored(loaded);
    FUZZ_CHECK(mirror.size() == 2 * loaded.size(), QStringLiteral("mirror length"));
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        FUZZ_CHECK(mirror[i] == loaded[i] && mirror[mirror.size() - 1 - i] == loaded[i],
                   QStringLiteral("mirror at %1").arg(i));
    }
    return 0;
}
