// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QStringView>

/*!
    The checks of the three phrase windows, recomputed in full on every change
    of a phrase: is it a palindrome, is it a total selection (cernita totale:
    every letter paired with an equal one), are two phrases anagrams of each
    other. They work on texts of any length; only the phrase boxes stop at
    kMaxPhraseLength characters.

    All three read the phrase letters (StringUtils::FoldAccents, then
    StringUtils::KeepLetters): blanks, apostrophes, punctuation and digits do
    not count, and an accented vowel counts as its plain one.
*/
namespace PhraseChecks {

//! Characters a phrase box takes.
inline constexpr int kMaxPhraseLength = 500;

//! FoldAccents, then KeepLetters.
QString phraseLetters(QStringView text);

//! Whether the phrase letters of phrase read the same backwards.
bool isPalindrome(QStringView phrase);
//! "E' una frase palindroma." or "Non è una frase palindroma.".
QString palindromeVerdict(QStringView phrase);

//! The total-selection check: the letters left without a partner and the verdict.
struct Cernita
{
    bool total = true;
    QString excess;
    QString verdict;
};
/*!
    Pairs each phrase letter with its next free equal letter (the first
    occurrence with the second, the third with the fourth, and so on); the
    excess is, for each letter that occurs an odd number of times, its last
    occurrence, in phrase order.
*/
Cernita checkCernita(QStringView phrase);

//! The anagram check of two phrases: each one's unpaired phrase letters and the verdict.
struct AnagramCheck
{
    bool match = true;
    QString firstExcess;
    QString secondExcess;
    QString verdict;
};
AnagramCheck checkAnagram(QStringView first, QStringView second);

} // namespace PhraseChecks
