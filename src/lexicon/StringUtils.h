// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

/*!
    Plain string functions shared by the searches and the phrase tools.
*/
namespace StringUtils {

/*!
    True when word matches pattern. In the pattern "+" is one vowel (a e i o u),
    "-" one consonant (the other 21 lower-case letters a to z), "." and "?" any
    one character, "*" a group of zero or more characters, and any other
    character itself. Both texts are compared as Windows-1252 bytes, so a
    pattern character outside the code page becomes "?" and matches anything.
    A pattern character equal to the word's character is always taken as that
    character first, even when it is a symbol. When the word runs out, what is
    left of the pattern must be empty or a single "*": a final run of two or
    more "*" takes at least one character.

    Each (word position, pattern position) pair is decided once, so a pattern
    with many "*" costs at most length(word) x length(pattern) steps.
*/
bool MatchPattern(QStringView word, QStringView pattern);

//! The text with the letters A to Z lowered; every other character, accented capitals
//! included, stays as typed. This is how every search box is read.
QString toLowerAscii(QStringView text);

//! The text as an upper-case box holds it: every character upper-cased on its own, a
//! surrogate pair as the one character it is.
QString upperCase(QStringView text);

//! UTF-8 decoded character for character: a leading byte-order mark is kept as the character
//! it is, and every byte that is not part of a valid sequence becomes U+FFFD.
QString decodeUtf8(QByteArrayView bytes);

/*!
    The accented vowels folded to their plain vowels: À to A, È and É to E, Ì to
    I, Ò to O, Ù to U, and their lower-case forms to the lower-case vowels, so
    the case of a letter never changes. Other accented letters are left alone
    (KeepLetters drops them).
*/
QString FoldAccents(QStringView text);

//! The ASCII letters A to Z and a to z of text, in their order, case kept.
QString KeepLetters(QStringView text);

//! The outcome of DiffLetters: what each of two texts holds that the other lacks.
struct LetterDiff
{
    bool differ = false; //!< true when either excess is non-empty
    QString firstExcess;
    QString secondExcess;
};

/*!
    Pairs the characters of first with those of second one to one, by exact
    code: each character of first, in order, takes the earliest equal
    character of second not taken yet. The characters left without a partner
    are each text's excess, in their order. For every character value the
    earliest occurrences in both texts are therefore the paired ones, which is
    what lets this run in linear time on texts of any length.
*/
LetterDiff DiffLetters(QStringView first, QStringView second);
/*!
    True when every character of word can be matched to a distinct character
    of letters, each taking the first free equal one: the word's characters
    are a sub-multiset of the letters (anna fits in nana, not in nano).
    Characters are compared by code. An empty word fits. The anagram page
    calls it with its letter string of at most 26 characters.
*/
bool FitsInLetters(QStringView letters, QStringView word);

/*!
    True when each of the first count characters of letters can be matched
    to a distinct character of text, each taking the first equal character
    still unmatched; true for a count of 0 or less. With count equal to the
    length of both texts it says that text is a rearrangement of letters.
*/
bool CoversLetters(QStringView letters, QStringView text, qsizetype count);

} // namespace StringUtils
