// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

/*!
    The lines of a result list, held compactly: the text of each line in UTF-8
    (a line may hold any character typed, so not the word files' code page),
    in blocks that are filled one after the other and never moved or copied,
    and one 32-bit start address per line, in fixed chunks of its own. An
    anagram line of some twenty-five letters costs about thirty bytes, and a
    list that fills up holds at most one partly used block (1 MiB) and one
    partly used chunk beyond its lines.

    Lines are added at the end; only the last one can be taken away. at()
    decodes a line into a new QString, so nothing refers into the storage.
    Lone UTF-16 surrogates are kept (encoded as their own three bytes), so at()
    gives back exactly the text appended. A result list keeps the texts of its
    rows in one (RowList).
*/
class LineList final
{
public:
    LineList();
    ~LineList();
    LineList(LineList &&other) noexcept;
    LineList &operator=(LineList &&other) noexcept;
    LineList(const LineList &) = delete;
    LineList &operator=(const LineList &) = delete;

    qsizetype count() const { return m_count; }
    bool isEmpty() const { return count() == 0; }

    //! The line at index, decoded.
    QString at(qsizetype index) const;
    //! The line's stored bytes: UTF-8, lone surrogates as three bytes each.
    QByteArrayView utf8At(qsizetype index) const;

    void append(QStringView line);
    void append(const QStringList &lines);
    void removeLast();
    void clear();

    QStringList toStringList() const;

    //! Bytes held on the heap: blocks, chunks and their tables, allocated size.
    std::size_t memoryBytes() const;

private:
    static constexpr int kPositionBits = 20; // a block holds at most 1 MiB of lines...
    static constexpr std::size_t kMaxBlock = std::size_t(1) << kPositionBits;
    static constexpr std::size_t kFirstBlock = 4096;
    static constexpr int kChunkBits = 14; // ...and a chunk the addresses of 16,384 lines
    static constexpr std::size_t kChunk = std::size_t(1) << kChunkBits;

    struct Block
    {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    std::uint32_t addressAt(qsizetype index) const
    {
        return m_chunks[std::size_t(index) >> kChunkBits][std::size_t(index) & (kChunk - 1)];
    }
    char *room(std::size_t size);

    std::vector<Block> m_blocks;
    std::vector<std::unique_ptr<std::uint32_t[]>> m_chunks;
    qsizetype m_count = 0;
};
