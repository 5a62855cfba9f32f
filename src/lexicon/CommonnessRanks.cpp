// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CommonnessRanks.h"

#include "CodePage.h"
#include "WordList.h"
#include "io/RegularFile.h"

#include <QFileInfo>
#include <QHash>

#include <cstring>

/*!
    Splits the file's bytes, as they come, into lines by the word files' rules
    (LF or CR LF ends a line, a lone CR is dropped, the first Ctrl-Z ends the
    data) and hands each line that is not blank to the ranks with its number.
    Only the line being read is held.
*/
class CommonnessRanks::Reader final
{
public:
    explicit Reader(CommonnessRanks &ranks) : m_ranks(ranks) {}

    // A line may be split over two pieces: m_line and m_open carry its beginning to the next call,
    // so "ab" followed by "c\n" gives the one form "abc", ranked as if it had come whole.
    void feed(QByteArrayView bytes)
    {
        if (m_ended || bytes.isEmpty())
            return;
        const char *data = bytes.data();
        std::size_t size = std::size_t(bytes.size());
        // The piece is cut at Ctrl-Z before it is split, so nothing behind the mark reaches a
        // line. Text before the mark on the same line stays open, and finish() still hands it on.
        if (const void *stop = std::memchr(data, 0x1A, size)) {
            size = std::size_t(static_cast<const char *>(stop) - data);
            m_ended = true;
        }
        std::size_t i = 0;
        while (i < size) {
            const void *lineFeed = std::memchr(data + i, '\n', size - i);
            const std::size_t end =
                lineFeed ? std::size_t(static_cast<const char *>(lineFeed) - data) : size;
            for (std::size_t j = i; j < end; ++j) {
                if (data[j] != '\r')
                    m_line.push_back(data[j]);
            }
            // Set from the bytes seen, not from what m_line holds. After "a\n" the flag is false,
            // so finish() adds no second line.
            m_open = m_open || end > i;
            if (!lineFeed)
                break;
            endLine();
            i = end + 1;
        }
    }

    //! The last line, which needs no line break.
    void finish()
    {
        if (m_open)
            endLine();
    }

private:
    void endLine()
    {
        ++m_number; // a blank line still takes its rank number
        if (!m_line.empty())
            m_ranks.add(QByteArrayView(m_line.data(), qsizetype(m_line.size())), m_number);
        m_line.clear();
        m_open = false;
    }

    CommonnessRanks &m_ranks;
    std::vector<char> m_line;
    std::uint32_t m_number = 0;
    bool m_open = false; // bytes read since the last line break
    bool m_ended = false;
};

QString CommonnessRanks::missingNote()
{
    return QStringLiteral("Dati di frequenza (verbix2.frq) non disponibili: "
                          "ordine per frequenza e filtro delle parole comuni disattivati.");
}

bool CommonnessRanks::ensureLoaded()
{
    if (m_loaded)
        return m_available;
    // Set before the file is touched: a failed attempt is remembered too, and later calls return
    // its result without opening the file again.
    m_loaded = true;
    m_available = false;
    m_failed = false;
    m_note = missingNote();
    if (m_path.isEmpty())
        return false;
    RegularFile file;
    bool read = file.open(m_path, kMaxFileSize);
    // exists() follows links, so a link whose target is gone looks absent. The isSymLink() test
    // keeps that case out of the plain "missing" answer and lets it count as a failure to read.
    if (!read && !QFileInfo(m_path).exists() && !QFileInfo(m_path).isSymLink())
        return false; // missing: the plain note
    if (read) {
        // Must come before the first add(), as it gives the table its first 16 slots.
        clear();
        Reader reader(*this);
        read = file.readInPieces([&reader](QByteArrayView piece) {
            reader.feed(piece);
            return true;
        });
        reader.finish();
    }
    if (!read) {
        // Pieces taken before a read error have already filled the table. They are dropped, so
        // that rank() answers kRare rather than giving ranks from half a file.
        clear();
        m_failed = true;
        m_note = QStringLiteral("Impossibile leggere il file %1.\r%2\r")
                     .arg(m_path, file.errorString()) +
                 missingNote();
        return false;
    }
    m_records.shrink_to_fit();
    m_available = true;
    m_note.clear();
    return true;
}

void CommonnessRanks::setData(QByteArrayView bytes)
{
    clear();
    Reader reader(*this);
    reader.feed(bytes);
    reader.finish();
    m_loaded = true;
    m_available = true;
    m_failed = false;
    m_note.clear();
}

void CommonnessRanks::clear()
{
    m_records.clear();
    // The number of slots must stay a power of two, since m_mask (size - 1) replaces a division
    // when a hash is turned into a slot. 16 slots give the mask 15.
    m_slots.assign(16, 0);
    m_mask = m_slots.size() - 1;
    m_count = 0;
}

std::size_t CommonnessRanks::memoryUsed() const
{
    return m_records.capacity() + sizeof(std::uint32_t) * m_slots.capacity();
}

QByteArrayView CommonnessRanks::recordAt(std::size_t offset, std::uint32_t *rank,
                                         std::size_t *next) const
{
    const char *record = m_records.data() + offset;
    // Records have varying lengths and lie unaligned, so the rank is copied out rather than read
    // through a pointer.
    if (rank)
        std::memcpy(rank, record, sizeof *rank);
    std::size_t at = sizeof(std::uint32_t);
    std::size_t length = 0;
    // The low seven bits come first. A length of 300 is stored as 0xAC 0x02: 0xAC gives 44 and
    // says more follows, 0x02 gives 2 << 7 = 256, and the sum is 300.
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(record[at++]);
        length |= std::size_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            break;
    }
    if (next)
        *next = offset + at + length;
    return QByteArrayView(record + at, qsizetype(length));
}

// Linear probing from the hash, wrapping at the end of the table. The loop ends only at a match or
// a free slot, so the table must never be full; the check in add() sees to that.
std::size_t CommonnessRanks::slotOf(QByteArrayView form, std::size_t hash) const
{
    std::size_t slot = hash & m_mask;
    for (; m_slots[slot] != 0; slot = (slot + 1) & m_mask) {
        if (recordAt(m_slots[slot] - 1) == form)
            break;
    }
    return slot;
}

void CommonnessRanks::grow()
{
    // Twice the slots, the records placed again: at most three in four slots are ever taken.
    m_slots.assign(m_slots.size() * 2, 0);
    m_mask = m_slots.size() - 1;
    for (std::size_t offset = 0; offset < m_records.size();) {
        std::size_t next = 0;
        const QByteArrayView form = recordAt(offset, nullptr, &next);
        // The stored forms are distinct, so each lookup here ends at a free slot.
        m_slots[slotOf(form, qHash(form))] = std::uint32_t(offset + 1);
        offset = next;
    }
}

void CommonnessRanks::add(QByteArrayView form, std::uint32_t rank)
{
    // Growing comes before the slot is looked up, because it replaces the table and would leave
    // the reference below dangling. With 16 slots the 12th form still fits (48 > 48 is false) and
    // the 13th doubles the table (52 > 48).
    if ((m_count + 1) * 4 > m_slots.size() * 3)
        grow();
    std::uint32_t &slot = m_slots[slotOf(form, qHash(form))];
    if (slot != 0)
        return; // listed before: the first rank stays
    slot = std::uint32_t(m_records.size() + 1);
    // Ten bytes are enough for a 64-bit length at seven bits a byte.
    char head[sizeof rank + 10];
    std::memcpy(head, &rank, sizeof rank);
    std::size_t at = sizeof rank;
    for (auto length = std::size_t(form.size());; length >>= 7) {
        head[at++] = char(length < 0x80 ? length : (length & 0x7F) | 0x80);
        if (length < 0x80)
            break;
    }
    m_records.insert(m_records.end(), head, head + at);
    m_records.insert(m_records.end(), form.begin(), form.end());
    ++m_count;
}

std::uint32_t CommonnessRanks::rank(QByteArrayView form) const
{
    // Also covers ranks that were never loaded: their table has no slots at all, and a probe would
    // read outside it.
    if (m_count == 0)
        return kRare;
    const std::uint32_t held = m_slots[slotOf(form, qHash(form))];
    if (held == 0)
        return kRare;
    std::uint32_t rank = kRare;
    recordAt(held - 1, &rank);
    return rank;
}

std::uint32_t CommonnessRanks::rank(QStringView form) const
{
    return rank(QByteArrayView(CodePage::encode(form)));
}

std::vector<std::uint32_t> CommonnessRanks::ranksOf(const WordList &list) const
{
    // Entries start as kRare, so without ranks the result still has one value for each index of
    // list.
    std::vector<std::uint32_t> ranks(std::size_t(list.count()), kRare);
    if (m_count == 0)
        return ranks;
    for (qsizetype i = 0; i < list.count(); ++i)
        ranks[std::size_t(i)] = rank(list.bytesAt(i));
    return ranks;
}
