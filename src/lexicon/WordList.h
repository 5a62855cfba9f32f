// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

/*!
    An ordered list of words, indexed from 0 in the order they were appended;
    duplicates stay and nothing is ever sorted. Entries are held compactly, all
    in one UTF-16 buffer, together with their Windows-1252 bytes, which the
    pattern matcher compares, so a list of several hundred thousand words costs
    a few allocations rather than one per word. The set of plain letters a to z
    of each entry is kept too, for scans that can pass over most words at once.

    lookup() is a binary search over the list as stored under the Italian,
    case-insensitive collation. The sort keys it compares are made on demand,
    once per entry, and kept until the list changes; a list out of order makes
    lookups miss, exactly as a binary search does.

    A list is used from one thread at a time (lookup() fills its key cache).
*/
class WordList final
{
public:
    WordList();
    WordList(WordList &&) noexcept;
    WordList &operator=(WordList &&) noexcept;
    WordList(const WordList &) = delete;
    WordList &operator=(const WordList &) = delete;
    ~WordList();

    //! A list of the given entries, in their order.
    static WordList fromStrings(const QStringList &entries);

    qsizetype count() const { return qsizetype(m_offsets.size()) - 1; }
    bool isEmpty() const { return count() == 0; }

    //! The entry as stored; valid until the list changes.
    QStringView at(qsizetype index) const
    {
        const auto begin = m_offsets[std::size_t(index)];
        return QStringView(m_text.data() + begin, m_offsets[std::size_t(index) + 1] - begin);
    }
    //! The entry's Windows-1252 bytes, one per character.
    QByteArrayView bytesAt(qsizetype index) const
    {
        const auto begin = m_offsets[std::size_t(index)];
        return QByteArrayView(m_bytes.data() + begin, m_offsets[std::size_t(index) + 1] - begin);
    }
    //! The letters a to z the entry holds, as bits 0 to 25.
    std::uint32_t lettersAt(qsizetype index) const { return m_letters[std::size_t(index)]; }
    qsizetype lengthAt(qsizetype index) const
    {
        return m_offsets[std::size_t(index) + 1] - m_offsets[std::size_t(index)];
    }

    void append(QStringView entry);
    //! Appends an entry given as Windows-1252 bytes (the loader's path).
    void appendBytes(QByteArrayView entry);
    void clear();
    //! Room for further entries and characters, to spare reallocations while loading.
    void reserve(qsizetype entries, qsizetype characters);

    bool lookup(QStringView text) const;

    //! Bytes the list holds on the heap, sort keys included.
    std::size_t memoryBytes() const;

private:
    void dropKeys();
    const std::uint8_t *keyAt(qsizetype index) const;

    std::vector<char16_t> m_text;
    std::vector<char> m_bytes;
    std::vector<qsizetype> m_offsets;
    std::vector<std::uint32_t> m_letters;

    // Lazily made sort keys: start of each entry's key in m_keys, or kNoKey.
    static constexpr std::size_t kNoKey = ~std::size_t(0);
    mutable std::vector<std::size_t> m_keyStart;
    mutable std::vector<std::uint8_t> m_keys;
};
