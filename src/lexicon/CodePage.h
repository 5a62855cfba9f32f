// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

/*!
    The single-byte code page of the word files and of saved result files:
    Windows-1252 exactly as Windows implements it. Every byte has a character
    (the five bytes Windows leaves undefined, 0x81, 0x8D, 0x8F, 0x90 and 0x9D,
    map to the control characters of the same value), so decoding never fails
    and a decoded byte always encodes back to itself. A character outside the
    code page encodes as "?", one UTF-16 code unit at a time.
*/
namespace CodePage {

//! The character of one byte.
char16_t toUnicode(unsigned char byte);

//! The byte of one UTF-16 code unit, or '?' when the code page lacks it.
unsigned char fromUnicode(char16_t unit);

//! Whole-text conversions built on the two above.
QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

} // namespace CodePage
