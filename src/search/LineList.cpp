// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LineList.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// UTF-16 to UTF-8, lone surrogates encoded like any other code unit (three bytes).
std::size_t encodedSize(QStringView line)
{
    // The branches must mirror those of encode() exactly, since append() may reserve precisely
    // this many bytes before writing.
    std::size_t size = 0;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = line[i].unicode();
        if (c < 0x80) {
            size += 1;
        } else if (c < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n &&
                   QChar::isLowSurrogate(line[i + 1].unicode())) {
            size += 4;
            ++i;
        } else {
            size += 3;
        }
    }
    return size;
}

// out must have room for the whole encoding, as nothing here checks it. The returned pointer is
// one past the last byte written, from which append() learns the real length.
char *encode(QStringView line, char *out)
{
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = line[i].unicode();
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n &&
                   QChar::isLowSurrogate(line[i + 1].unicode())) {
            // The pair D83D DE00 joins to U+1F600 and is written as F0 9F 98 80.
            const char32_t u = QChar::surrogateToUcs4(c, line[i + 1].unicode());
            ++i;
            *out++ = char(0xF0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3F));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized); // never more units than bytes
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        // The lead byte alone decides how many bytes are read, so the input must hold whole
        // sequences as encode() writes them.
        const unsigned b = *p;
        if (b < 0x80) {
            *out++ = char16_t(b);
            p += 1;
        } else if (b < 0xE0) {
            *out++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (b < 0xF0) {
            *out++ = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        } else {
            const char32_t u =
                ((b & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            *out++ = QChar::highSurrogate(u);
            *out++ = QChar::lowSurrogate(u);
            p += 4;
        }
    }
    // Multi-byte sequences leave spare units at the end: the two bytes of é fill only one of two.
    text.truncate(qsizetype(out - reinterpret_cast<char16_t *>(text.data())));
    return text;
}

} // namespace

LineList::LineList() = default;
LineList::~LineList() = default;

LineList::LineList(LineList &&other) noexcept
    : m_blocks(std::move(other.m_blocks)), m_chunks(std::move(other.m_chunks)),
      m_count(std::exchange(other.m_count, 0))
{
}

LineList &LineList::operator=(LineList &&other) noexcept
{
    m_blocks = std::move(other.m_blocks);
    m_chunks = std::move(other.m_chunks);
    // The count has to go to zero with the vectors, or other would index blocks it no longer owns.
    m_count = std::exchange(other.m_count, 0);
    other.m_blocks.clear();
    other.m_chunks.clear();
    return *this;
}

// No length is stored: a line ends where the next one starts if both share a block, and otherwise
// at the block's used mark. Address 0x00100005 means block 1, position 5. The view points into the
// block, so it must not outlive it.
QByteArrayView LineList::utf8At(qsizetype index) const
{
    const std::uint32_t address = addressAt(index);
    const std::size_t block = address >> kPositionBits;
    const std::size_t begin = address & (kMaxBlock - 1);
    std::size_t end = m_blocks[block].used;
    if (index + 1 < m_count) {
        const std::uint32_t next = addressAt(index + 1);
        if ((next >> kPositionBits) == block)
            end = next & (kMaxBlock - 1);
    }
    return QByteArrayView(m_blocks[block].bytes.get() + begin, qsizetype(end - begin));
}

QString LineList::at(qsizetype index) const
{
    return decode(utf8At(index));
}

// Reserves size bytes for a new last line, records its address and counts it; the caller then
// fills the bytes. The count changes last, so a failed allocation leaves the existing lines as
// they were.
char *LineList::room(std::size_t size)
{
    // A line never straddles two blocks, and starts before the block's end even when empty.
    const std::size_t needed = std::max<std::size_t>(size, 1);
    if (m_blocks.empty() || m_blocks.back().used + needed > m_blocks.back().capacity) {
        if (m_blocks.size() >= (std::size_t(1) << (32 - kPositionBits)))
            throw std::bad_alloc(); // 4 GiB of lines: far beyond any result list
        // Blocks double from 4 KiB up to 1 MiB; a longer line gets a block of its own size.
        const std::size_t doubling = kFirstBlock << std::min<std::size_t>(m_blocks.size(), 8);
        // The fourth block gets 4 KiB << 3 = 32 KiB, the ninth and later ones 1 MiB, unless the
        // line needs more.
        const std::size_t capacity = std::max(std::min(doubling, kMaxBlock), needed);
        Block block;
        block.bytes.reset(new char[capacity]);
        block.capacity = capacity;
        m_blocks.push_back(std::move(block));
    }
    if (std::size_t(m_count) >> kChunkBits >= m_chunks.size())
        m_chunks.emplace_back(new std::uint32_t[kChunk]);
    Block &block = m_blocks.back();
    const auto address = std::uint32_t(((m_blocks.size() - 1) << kPositionBits) | block.used);
    m_chunks[std::size_t(m_count) >> kChunkBits][std::size_t(m_count) & (kChunk - 1)] = address;
    char *at = block.bytes.get() + block.used;
    block.used += size;
    ++m_count;
    return at;
}

void LineList::append(QStringView line)
{
    // Three bytes per UTF-16 unit is the upper bound: a surrogate pair takes four for its two
    // units.
    const std::size_t worst = std::size_t(line.size()) * 3;
    // Most lines fit where they are at their worst size; only the others are measured first.
    const bool fits =
        !m_blocks.empty() && worst > 0 && m_blocks.back().used + worst <= m_blocks.back().capacity;
    const std::size_t size = fits ? worst : encodedSize(line);
    char *out = room(size);
    char *end = encode(line, out);
    // Hands back the unused reserve: ten ASCII letters reserve 30 bytes, write 10 and lower used
    // by 20. This line's end and the next line's start both rest on used.
    m_blocks.back().used -= size - std::size_t(end - out);
}

void LineList::append(const QStringList &lines)
{
    for (const QString &line : lines)
        append(QStringView(line));
}

void LineList::removeLast()
{
    if (m_count == 0)
        return;
    const std::uint32_t address = addressAt(m_count - 1);
    // Moves the mark back to the line's start, so that a line before it in the block still ends in
    // the right place. A block emptied this way stays allocated.
    m_blocks[address >> kPositionBits].used = address & (kMaxBlock - 1);
    --m_count;
}

void LineList::clear()
{
    m_blocks.clear();
    m_chunks.clear();
    m_count = 0;
}

QStringList LineList::toStringList() const
{
    QStringList lines;
    lines.reserve(m_count);
    for (qsizetype i = 0; i < m_count; ++i)
        lines.append(decode(utf8At(i)));
    return lines;
}

std::size_t LineList::memoryBytes() const
{
    // The tables count by capacity, as clear() empties the vectors without giving that memory
    // back.
    std::size_t bytes = m_blocks.capacity() * sizeof(Block) +
                        m_chunks.capacity() * sizeof(std::unique_ptr<std::uint32_t[]>) +
                        m_chunks.size() * kChunk * sizeof(std::uint32_t);
    for (const Block &block : m_blocks)
        bytes += block.capacity;
    return bytes;
}
