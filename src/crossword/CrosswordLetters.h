// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QStringView>

/*!
    The letters of a crossword: A to Z only. A character folds to its plain
    capital (à, À and a all give A; ç gives C); one that has no plain letter
    A–Z behind it (a digit, ß, æ, punctuation) folds to nothing. Italian
    grids write CITTA for città, and so does every engine here.
*/
namespace CrosswordLetters {

//! 'A' to 'Z', or 0 when the character folds to no letter.
char fold(QChar character);
//! The same for a Windows-1252 byte (the word files' code page).
char foldByte(unsigned char byte);
//! A whole word folded to capitals A–Z; empty when any character folds to nothing.
QByteArray foldWord(QStringView word);
QByteArray foldBytes(QByteArrayView windows1252);

} // namespace CrosswordLetters
