// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "LineList.h"
#include "ResultRow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/*!
    The rows of a result list, held compactly: each row packed as 32-bit
    numbers (its header, one code per word, its values) in blocks that are
    filled one after the other and never moved, one 32-bit start address per
    row in fixed chunks, and the few texts that rows hold (headings, words as
    typed) in a LineList. A five-word anagram line costs 28 bytes.

    Rows are added at the end; only the last one can be taken away. read()
    unpacks a row into a ResultRow the caller reuses; the packed accessors
    (headerAt(), codeAt()) let an order or a filter look at the words of many
    rows without unpacking them.

    A list can also stream its rows out (streamTo()): once it holds a batch,
    every row but the last few goes to the drain and is forgotten, so a list of
    any length costs one batch of memory. count() still counts every row, so a
    limit of rows means the same, and the edits of a run's end (the last blank
    line taken away, the no-result lines of an empty run) only ever touch the
    rows held back: an empty run never fills a batch. finish() sends what is
    left.
*/
class RowList final
{
public:
    RowList();
    ~RowList();
    RowList(RowList &&other) noexcept;
    RowList &operator=(RowList &&other) noexcept;
    RowList(const RowList &) = delete;
    RowList &operator=(const RowList &) = delete;

    //! Receives each streamed row, in order.
    using Drain = std::function<void(const ResultRow &row)>;
    //! Rows a streaming list gathers before it sends all but the last kHoldBack of them.
    static constexpr qsizetype kStreamBatch = 1024;
    static constexpr qsizetype kHoldBack = 16;

    //! Every row appended and not taken away, the streamed ones included.
    qsizetype count() const { return m_streamed + m_count; }
    bool isEmpty() const { return count() == 0; }
    //! The first row still held; rows before it were streamed.
    qsizetype firstHeld() const { return m_streamed; }

    void append(const ResultRow &row);
    //! Appends each of lines as a row: an empty one as a blank line, any other as a heading.
    void appendLines(const QStringList &lines);
    void removeLast();
    //! Forgets every row held; rows already streamed stay where they went.
    void clear();

    //! Unpacks the row at index (from firstHeld() to count() - 1) into row.
    void read(qsizetype index, ResultRow &row) const;
    ResultRow at(qsizetype index) const;

    //! The packed row at index: its header, then its codes and values.
    std::uint32_t headerAt(qsizetype index) const { return *packedAt(index); }
    const std::uint32_t *packedAt(qsizetype index) const
    {
        const std::size_t local = std::size_t(index - m_streamed);
        const std::uint32_t address = m_chunks[local >> kChunkBits][local & (kChunk - 1)];
        return m_blocks[address >> kPositionBits].data.get() + (address & (kMaxBlock - 1));
    }
    ResultRow::Kind kindAt(qsizetype index) const { return ResultRow::kindOf(headerAt(index)); }
    //! The text of a text code of a row of this list.
    QString textOf(std::uint32_t code) const { return m_texts.at(ResultRow::textNumberOf(code)); }

    //! From now on, rows beyond a batch go to drain (see the class comment).
    void streamTo(Drain drain) { m_drain = std::move(drain); }
    //! Sends every row still held to the drain.
    void finish();

    //! Bytes held on the heap: blocks, chunks, their tables and the texts, allocated size.
    std::size_t memoryBytes() const;

private:
    static constexpr int kPositionBits = 20; // a block holds at most 1 Mi numbers...
    static constexpr std::size_t kMaxBlock = std::size_t(1) << kPositionBits;
    static constexpr std::size_t kFirstBlock = 1024;
    static constexpr int kChunkBits = 14; // ...and a chunk the addresses of 16,384 rows
    static constexpr std::size_t kChunk = std::size_t(1) << kChunkBits;

    struct Block
    {
        std::unique_ptr<std::uint32_t[]> data;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    std::uint32_t *room(std::size_t size);
    void stream(qsizetype rows);

    std::vector<Block> m_blocks;
    std::vector<std::unique_ptr<std::uint32_t[]>> m_chunks;
    LineList m_texts;
    qsizetype m_count = 0; // rows held
    qsizetype m_streamed = 0;
    Drain m_drain;
};
