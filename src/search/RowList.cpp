// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RowList.h"

#include <algorithm>
#include <new>
#include <utility>

// Packs rows one after another: append() takes space from room(), which also records the row's
// start address, and read() finds the row again through packedAt(). Indexes count from the first
// row ever appended, so a held row keeps its index when earlier ones leave through stream(). The
// blocks, the address chunks, the texts and m_count describe the same rows and have to change
// together.
RowList::RowList() = default;
RowList::~RowList() = default;

// The counts of other go to 0 along with its storage; otherwise its count() would still promise
// rows that packedAt() could not reach.
RowList::RowList(RowList &&other) noexcept
    : m_blocks(std::move(other.m_blocks)), m_chunks(std::move(other.m_chunks)),
      m_texts(std::move(other.m_texts)), m_count(std::exchange(other.m_count, 0)),
      m_streamed(std::exchange(other.m_streamed, 0)), m_drain(std::move(other.m_drain))
{
}

RowList &RowList::operator=(RowList &&other) noexcept
{
    m_blocks = std::move(other.m_blocks);
    m_chunks = std::move(other.m_chunks);
    m_texts = std::move(other.m_texts);
    m_count = std::exchange(other.m_count, 0);
    m_streamed = std::exchange(other.m_streamed, 0);
    m_drain = std::move(other.m_drain);
    other.m_blocks.clear();
    other.m_chunks.clear();
    return *this;
}

std::uint32_t *RowList::room(std::size_t size)
{
    // A row is never split over two blocks, since readers walk it with one pointer. When it does
    // not fit, the rest of the last block stays unused.
    if (m_blocks.empty() || m_blocks.back().used + size > m_blocks.back().capacity) {
        // An address leaves 12 bits for the block number, so there can be at most 4,096 blocks.
        if (m_blocks.size() >= (std::size_t(1) << (32 - kPositionBits)))
            throw std::bad_alloc(); // 16 GiB of rows: far beyond any result list
        // Blocks double from 4 KiB up to 4 MiB.
        const std::size_t capacity =
            std::min(kFirstBlock << std::min<std::size_t>(m_blocks.size(), 10), kMaxBlock);
        Block block;
        block.data.reset(new std::uint32_t[capacity]);
        block.capacity = capacity;
        m_blocks.push_back(std::move(block));
    }
    // The row with local number 16,384 is the first to need a second chunk. After removeLast()
    // that chunk may exist already, hence the test against the table's size.
    if (std::size_t(m_count) >> kChunkBits >= m_chunks.size())
        m_chunks.emplace_back(new std::uint32_t[kChunk]);
    Block &block = m_blocks.back();
    // The block number goes in the high 12 bits and the offset in the low 20: block 3, offset 5
    // gives 3 * 1,048,576 + 5 = 3,145,733.
    const auto address = std::uint32_t(((m_blocks.size() - 1) << kPositionBits) | block.used);
    m_chunks[std::size_t(m_count) >> kChunkBits][std::size_t(m_count) & (kChunk - 1)] = address;
    std::uint32_t *at = block.data.get() + block.used;
    block.used += size;
    ++m_count;
    return at;
}

void RowList::append(const ResultRow &row)
{
    const int words = row.wordCount();
    const int values = row.valueCount();
    std::uint32_t *out = room(std::size_t(1 + words + values));
    *out++ = row.header();
    for (int w = 0; w < words; ++w) {
        std::uint32_t code = row.code(w);
        // A text code of row means something only within row. The text is copied to the end of
        // m_texts and the code rewritten with its number there, keeping the role.
        if (ResultRow::isText(code)) {
            const auto number = std::uint32_t(m_texts.count());
            if (number > ResultRow::kMaxTextNumber)
                throw std::bad_alloc();
            m_texts.append(row.textOf(code));
            code = ResultRow::textCode(number, ResultRow::roleOf(code));
        }
        *out++ = code;
    }
    for (int v = 0; v < values; ++v)
        *out++ = row.value(v);
    // With 1,024 rows held, this sends 1,008 and keeps 16.
    if (m_drain && m_count >= kStreamBatch)
        stream(m_count - kHoldBack);
}

void RowList::appendLines(const QStringList &lines)
{
    for (const QString &line : lines)
        append(line.isEmpty() ? ResultRow::blank() : ResultRow::heading(line));
}

void RowList::read(qsizetype index, ResultRow &row) const
{
    const std::uint32_t *packed = packedAt(index);
    const std::uint32_t header = *packed++;
    row.reset(ResultRow::kindOf(header));
    row.setCounted(ResultRow::countedOf(header));
    row.setTag(ResultRow::tagOf(header));
    const int words = ResultRow::wordsOf(header);
    for (int w = 0; w < words; ++w) {
        const std::uint32_t code = *packed++;
        if (ResultRow::isText(code))
            row.addCode(code, textOf(code));
        else
            row.addCode(code);
    }
    const int values = ResultRow::valuesOf(header);
    for (int v = 0; v < values; ++v)
        row.addValue(*packed++);
}

ResultRow RowList::at(qsizetype index) const
{
    ResultRow row;
    read(index, row);
    return row;
}

void RowList::removeLast()
{
    if (m_count == 0)
        return;
    const std::size_t local = std::size_t(m_count - 1);
    const std::uint32_t address = m_chunks[local >> kChunkBits][local & (kChunk - 1)];
    const std::uint32_t *packed = packedAt(m_streamed + qsizetype(local));
    // Texts are added in row order, so those of the last row are at the end of m_texts: one
    // removal for each text code takes away exactly these.
    const int words = ResultRow::wordsOf(*packed);
    for (int w = 1; w <= words; ++w) {
        if (ResultRow::isText(packed[w]))
            m_texts.removeLast();
    }
    // The next row overwrites the numbers of this one. The block itself stays, even when nothing
    // is left in it.
    m_blocks[address >> kPositionBits].used = address & (kMaxBlock - 1);
    --m_count;
}

void RowList::clear()
{
    m_blocks.clear();
    m_chunks.clear();
    m_texts.clear();
    m_count = 0;
}

void RowList::stream(qsizetype rows)
{
    if (rows <= 0)
        return;
    ResultRow row;
    for (qsizetype i = 0; i < rows; ++i) {
        read(m_streamed + i, row);
        m_drain(row);
    }
    // The rows kept go back into fresh storage; there are only a few of them.
    std::vector<ResultRow> kept;
    // Copied out before clear() frees the blocks and texts they are read from. m_streamed has not
    // moved yet, so the old indexes still hold.
    for (qsizetype i = rows; i < m_count; ++i)
        kept.push_back(at(m_streamed + i));
    const qsizetype streamed = m_streamed + rows;
    Drain drain = std::move(m_drain);
    clear();
    // clear() leaves m_streamed alone, so count() comes out unchanged once the kept rows are back:
    // 1,024 held rows become 1,008 streamed and 16 appended again.
    m_streamed = streamed;
    for (const ResultRow &keptRow : kept)
        append(keptRow);
    m_drain = std::move(drain);
}

// Nothing is held back here, so with a drain set removeLast() has no row left to take afterwards.
// Without a drain the rows stay in the list.
void RowList::finish()
{
    if (m_drain)
        stream(m_count);
}

std::size_t RowList::memoryBytes() const
{
    // Blocks and chunks count in full, however little is used: a single short row already accounts
    // for a 4 KiB block and a 64 KiB chunk.
    std::size_t bytes = m_blocks.capacity() * sizeof(Block) +
                        m_chunks.capacity() * sizeof(std::unique_ptr<std::uint32_t[]>) +
                        m_chunks.size() * kChunk * sizeof(std::uint32_t) + m_texts.memoryBytes();
    for (const Block &block : m_blocks)
        bytes += block.capacity * sizeof(std::uint32_t);
    return bytes;
}
