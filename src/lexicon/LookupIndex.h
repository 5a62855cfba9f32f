// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "UninitializedAllocator.h"

#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class WordList;

/*!
    A hash index that answers, for a word list in collation order, what its
    binary search answers: whether an entry compares equal to a text. A scan
    that looks up every word of a vocabulary then costs one probe per word
    instead of a binary search of sort keys.

    Most words are made only of the letters a to z, A to Z and the Latin-1
    accented letters. Under the collation (case ignored, accents kept) two such
    words are equal exactly when they are equal once lower-cased, and, when
    their letters without accents differ, they sort as those letters do; the
    tests hold both facts against the collator. So such entries are hashed by
    their lower-cased bytes, and two neighbours are put in order without the
    collator, which sees only the rest: neighbours that differ in accents alone,
    and entries with any other character, whose sort keys go in a second set.

    The index is built in one pass, which also checks that the list is in
    order. On a list out of order, where a binary search can miss a word that
    is there, find() gives no answer and the caller must run the binary search.
*/
class LookupIndex final
{
public:
    explicit LookupIndex(const WordList &list);
    LookupIndex(const LookupIndex &) = delete;
    LookupIndex &operator=(const LookupIndex &) = delete;

    //! Whether the list was found in order when the index was built.
    bool inOrder() const { return m_inOrder; }

    //! Whether list (the one the index was built on) holds an entry equal to text; no answer
    //! when the list is out of order or text is empty or holds a character the index leaves to
    //! the collator.
    std::optional<bool> find(const WordList &list, QStringView text) const;

    //! For every entry of list, whether find() holds the entry's reversal: kYes, kNo, or
    //! kUnknown where the caller must look it up itself. Made in one pass that fetches the
    //! index's memory for many entries at once, for the scans that look up every reversal.
    std::vector<std::uint8_t> reversalsHeld(const WordList &list) const;
    static constexpr std::uint8_t kNo = 0;
    static constexpr std::uint8_t kYes = 1;
    static constexpr std::uint8_t kUnknown = 2;

    std::size_t memoryBytes() const;

    //! The lower-case form of a letter the index folds by itself, or 0 for any other character.
    static char16_t foldedLetter(char16_t c);
    //! That letter without its accent (a to z), or 0.
    static char16_t baseLetter(char16_t c);

private:
    bool insertEntries(const WordList &list);
    bool passesFilter(std::uint64_t h) const;
    bool inTable(const WordList &list, const std::string &folded, std::uint64_t h) const;
    bool inOtherKeys(QStringView text) const;

    std::vector<std::uint64_t, UninitializedAllocator<std::uint64_t>>
        m_slots; // tag << 32 | entry index + 1; 0 is free
    std::uint64_t m_mask = 0;
    // A filter small enough to stay in the processor's cache, two bits per entry in one word:
    // most texts a scan looks up are not there, and the filter turns them away without
    // touching the table.
    std::vector<std::uint64_t, UninitializedAllocator<std::uint64_t>> m_filter;
    std::uint64_t m_filterMask = 0;
    std::unordered_set<std::string> m_otherKeys; // sort keys of the entries not hashed by letters
    bool m_inOrder = false;
};
