// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

class WordList;

/*!
    The comparison under which the vocabularies are sorted and looked up: the
    Italian collation with case ignored, as QCollator gives it on ICU.

    compare() is QCollator itself. Sort keys come from an ICU collator opened
    with the very settings QCollator uses (locale "it", normalisation on,
    secondary strength, no numeric mode, punctuation not ignored), so that
    comparing two keys bytewise orders two texts exactly as compare() does;
    the tests hold the two against each other. Like QCollator, an empty text
    sorts before every other text.
*/
namespace Collation {

//! Negative, zero or positive as a sorts before, equal to or after b.
int compare(QStringView a, QStringView b);

//! Appends the NUL-terminated sort key of text to key and returns where it starts.
std::size_t appendSortKey(QStringView text, std::vector<std::uint8_t> &keys);

//! Compares two NUL-terminated keys made by appendSortKey for texts a and b.
int compareKeys(const std::uint8_t *a, bool aEmpty, const std::uint8_t *b, bool bEmpty);

//! The first index whose entry sorts before the entry above it, or -1 when the list is in order.
qsizetype firstOutOfOrder(const WordList &list);

} // namespace Collation
