// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "KeyTrie.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class WordList;

/*!
    A word list as the compound-game finders see it: each word with its
    accents folded (StringUtils::FoldAccents) is a key, and the words that fold
    to one key are its spellings, in list order. Keys are numbered in the order
    their first spelling has in the list and held as strings of small codes,
    one per letter (the list's folded letters in byte order, or the most
    frequent first when there are more than a trie node's mask holds).

    Lookups of a string of codes go through a hash table, made on the first
    lookup (or on the first word out of order while the index is made). The
    forward trie of the keys, and for every key which of its beginnings are
    keys themselves, are made with the index; the reversed trie (keys read from
    their end), with the keys' endings that are keys, is made on first use and
    kept, like the list's own first-use data, and so are the tries' suffix
    links. A word longer than kMaxKeyLength letters, or empty, has no key and
    takes part in no result.

    The index refers to the list, which must outlive it and stay unchanged. It
    is used from one thread at a time.
*/
class CompoundIndex final
{
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    //! Longest key: a key's beginnings and endings fit in 64-bit masks.
    static constexpr int kMaxKeyLength = 63;

    explicit CompoundIndex(const WordList &list);
    Q_DISABLE_COPY_MOVE(CompoundIndex)

    const WordList &list() const { return m_list; }

    std::uint32_t keyCount() const { return std::uint32_t(m_keyStart.size() - 1); }
    std::span<const std::uint8_t> key(std::uint32_t k) const
    {
        return {m_codes.data() + m_keyStart[k], m_keyStart[k + 1] - m_keyStart[k]};
    }
    int keyLength(std::uint32_t k) const { return int(m_keyStart[k + 1] - m_keyStart[k]); }
    //! The words that fold to key k, as list indices in list order.
    std::span<const std::uint32_t> spellings(std::uint32_t k) const
    {
        return {m_spellings.data() + m_spellingStart[k],
                m_spellingStart[k + 1] - m_spellingStart[k]};
    }
    //! Calls visit(word) for each spelling of key k, in list order.
    template <typename Visit> void forEachSpelling(std::uint32_t k, Visit visit) const
    {
        const std::uint32_t first = m_firstSpelling[k];
        if (!(first & kMoreSpellings)) {
            visit(first);
            return;
        }
        for (const std::uint32_t word : spellings(k))
            visit(word);
    }
    //! The key of a word of the list, or kNone.
    std::uint32_t keyOfWord(qsizetype word) const { return m_wordKey[std::size_t(word)]; }

    //! The key whose codes are codes, or kNone.
    std::uint32_t find(std::span<const std::uint8_t> codes) const;
    //! The codes of text with its accents folded; false when a letter is in no key.
    bool encode(QStringView text, std::vector<std::uint8_t> &codes) const;
    //! The key of text with its accents folded, or kNone.
    std::uint32_t findText(QStringView text) const;
    //! The folded text of codes.
    QString decode(std::span<const std::uint8_t> codes) const;
    //! How many codes there are.
    int alphabet() const { return m_alphabet; }

    const KeyTrie &forward() const { return m_forward; }
    //! The trie of the keys read backwards; made on first use.
    const KeyTrie &reversed() const;
    //! The two tries with their suffix links, made on first use.
    const KeyTrie &forwardWithLinks() const;
    const KeyTrie &reversedWithLinks() const;
    //! Bit j (0 < j < length) set when the key's first j letters are a key.
    std::uint64_t prefixMask(std::uint32_t k) const { return m_prefixes.masks[k]; }
    //! The key of key k's first j letters, where bit j of prefixMask(k) is set.
    std::uint32_t prefixKey(std::uint32_t k, int j) const { return m_prefixes.key(k, j); }
    //! Bit j (0 < j < length) set when the key from letter j on is a key; made with the
    //! reversed trie.
    std::uint64_t suffixMask(std::uint32_t k) const
    {
        if (!m_reversedMade)
            reversed();
        // Endings by length d become the letters j = length - d where they start.
        const std::uint64_t lengths = m_suffixes.masks[k];
        return lengths == 0 ? 0 : reverseBits(lengths) >> (63 - keyLength(k));
    }
    //! The key of key k from letter j on, where bit j of suffixMask(k) is set.
    std::uint32_t suffixKey(std::uint32_t k, int j) const
    {
        return m_suffixes.key(k, keyLength(k) - j);
    }

    //! Bytes held on the heap, first-use data included.
    std::size_t memoryBytes() const;

    //! The Windows-1252 byte of a byte with its accents folded.
    static std::uint8_t foldByte(std::uint8_t byte);

private:
    static std::uint64_t reverseBits(std::uint64_t x)
    {
        x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
        x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
        x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
        x = ((x >> 8) & 0x00FF00FF00FF00FFull) | ((x & 0x00FF00FF00FF00FFull) << 8);
        x = ((x >> 16) & 0x0000FFFF0000FFFFull) | ((x & 0x0000FFFF0000FFFFull) << 16);
        return (x >> 32) | (x << 32);
    }

private:
    std::size_t slotOf(std::span<const std::uint8_t> codes) const;
    void makeHash() const;
    void insert(std::size_t slot, std::uint32_t k) const;

    // The first spelling of each key, with this bit when it has more.
    static constexpr std::uint32_t kMoreSpellings = std::uint32_t(1) << 31;

    const WordList &m_list;
    std::array<std::uint8_t, 256> m_codeOfByte{};
    std::array<bool, 256> m_hasCode{};
    std::array<std::uint8_t, 256> m_byteOfCode{};
    int m_alphabet = 0;
    std::vector<std::uint8_t> m_codes;
    std::vector<std::uint32_t> m_keyStart;
    std::vector<std::uint32_t> m_spellingStart;
    std::vector<std::uint32_t> m_spellings;
    std::vector<std::uint32_t> m_firstSpelling;
    std::vector<std::uint32_t> m_wordKey;
    mutable std::vector<std::uint32_t> m_slots; // hash table of keys, kNone for a free slot
    mutable std::size_t m_slotMask = 0;
    mutable std::size_t m_hashed = 0;
    mutable KeyTrie m_forward; // changed after it is made only by its suffix links
    mutable KeyTrie m_reversed;
    mutable bool m_reversedMade = false;
    KeyTrie::Beginnings m_prefixes;
    mutable KeyTrie::Beginnings m_suffixes; // of the keys read backwards: endings by length
};
