// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "UninitializedAllocator.h"

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

class LookupIndex;

/*!
    An ordered list of words, indexed from 0 in the order they were appended;
    duplicates stay and nothing is ever sorted. Entries are held compactly, all
    in one UTF-16 buffer, together with their Windows-1252 bytes, which the
    pattern matcher compares, so a list of several hundred thousand words costs
    a few allocations rather than one per word. A list read from a file takes
    its buffers sized once from the file (fromEntryBytes()); nothing is copied
    or grown afterwards.

    What only some searches need is made on first use and kept until the list
    changes: the set of plain letters a to z of each entry (lettersAt()), the
    sort keys of the binary search (lookup()) and the hash index of
    indexedLookup(). Memory that runs out while they are made is reported as a
    LoadError, like a list that could not be read.

    lookup() is a binary search over the list as stored under the Italian,
    case-insensitive collation; a list out of order makes lookups miss, exactly
    as a binary search does. indexedLookup() gives the same answers at the cost
    of a hash probe, for scans that look up every word.

    A list is used from one thread at a time (its first-use data are filled in
    by const methods).
*/
class WordList final
{
public:
    //! Windows-1252 bytes of the entries, back to back.
    using Bytes = std::vector<char, UninitializedAllocator<char>>;
    //! Where each entry starts in the bytes, and where the last one ends.
    using Offsets = std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>>;

    WordList();
    WordList(WordList &&) noexcept;
    WordList &operator=(WordList &&) noexcept;
    WordList(const WordList &) = delete;
    WordList &operator=(const WordList &) = delete;
    ~WordList();

    //! A list of the given entries, in their order.
    static WordList fromStrings(const QStringList &entries);
    //! A list over entries already split: entry i is bytes [offsets[i], offsets[i + 1]).
    //! Takes both buffers as they are (bytes may hold spare room after the last entry).
    static WordList fromEntryBytes(Bytes bytes, Offsets offsets);
    //! The same with the letters of every entry already made (see lettersAt()), one per entry.
    static WordList fromEntryBytes(Bytes bytes, Offsets offsets, Offsets letters);

    qsizetype count() const { return qsizetype(m_offsets.size()) - 1; }
    bool isEmpty() const { return count() == 0; }

    //! The entry as stored; valid until the list changes. A list read from a file decodes all
    //! its entries on the first call.
    QStringView at(qsizetype index) const
    {
        if (!m_textMade)
            makeText();
        const auto begin = m_offsets[std::size_t(index)];
        return QStringView(m_text.data() + begin,
                           qsizetype(m_offsets[std::size_t(index) + 1]) - begin);
    }
    //! The entry's Windows-1252 bytes, one per character.
    QByteArrayView bytesAt(qsizetype index) const
    {
        const auto begin = m_offsets[std::size_t(index)];
        return QByteArrayView(m_bytes.data() + begin,
                              qsizetype(m_offsets[std::size_t(index) + 1]) - begin);
    }
    //! The bit of a Windows-1252 byte among the letters a to z (0 to 25), or 0 for any other.
    static std::uint32_t letterBit(unsigned char byte)
    {
        const unsigned offset = byte - unsigned('a');
        return offset < 26 ? std::uint32_t(1) << offset : 0;
    }
    //! The letters a to z the entry holds, as bits 0 to 25 (made for every entry on first use).
    std::uint32_t lettersAt(qsizetype index) const
    {
        if (!m_lettersMade)
            makeLetters();
        return m_letters[std::size_t(index)];
    }
    //! Appends the entry to out; decodes only this entry when the list has not decoded all.
    void appendEntryTo(qsizetype index, QString &out) const;
    qsizetype lengthAt(qsizetype index) const
    {
        return qsizetype(m_offsets[std::size_t(index) + 1]) -
               qsizetype(m_offsets[std::size_t(index)]);
    }

    void append(QStringView entry);
    void clear();

    //! Binary search under the collation: true when it meets an entry equal to text.
    bool lookup(QStringView text) const;
    //! The index of an entry that is text character for character, found by the same binary
    //! search among the entries equal to text under the collation; -1 when there is none.
    qsizetype find(QStringView text) const;
    //! The answer of lookup(text) through a hash of the entries' collation keys when the list
    //! has been found in order (checked once, on first use); lookup() itself otherwise.
    bool indexedLookup(QStringView text) const;
    //! lookup() of the reversal of entry (its characters from last to first), where entry is a
    //! word of this list as at() gives it: on a list found in order the answers for every entry
    //! are made together on first use, so a scan of all the words pays one pass. Any other
    //! text is reversed and looked up.
    bool reversalLookup(QStringView entry) const;

    //! Bytes the list holds on the heap, first-use data included.
    std::size_t memoryBytes() const;

private:
    void dropDerived();
    void makeLetters() const;
    void makeText() const;
    const std::uint8_t *keyAt(qsizetype index) const;
    qsizetype indexOfEntry(QStringView entry) const;

    mutable std::vector<char16_t, UninitializedAllocator<char16_t>> m_text;
    mutable bool m_textMade = true; // false for a list read from a file, until at() needs it
    mutable qsizetype m_entriesDecoded = 0; // by appendEntryTo() while the text is not made
    Bytes m_bytes;
    Offsets m_offsets;

    mutable std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>> m_letters;
    mutable bool m_lettersMade = false;

    // Lazily made sort keys: start of each entry's key in m_keys, or kNoKey.
    static constexpr std::size_t kNoKey = ~std::size_t(0);
    mutable std::vector<std::size_t> m_keyStart;
    mutable std::vector<std::uint8_t> m_keys;

    mutable std::unique_ptr<LookupIndex> m_index;
    mutable std::vector<std::uint8_t> m_reversalsHeld; // LookupIndex::reversalsHeld()
    mutable qsizetype m_nextEntry = 0;                 // where indexOfEntry() looks first
};
