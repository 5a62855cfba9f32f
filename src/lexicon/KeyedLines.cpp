// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "KeyedLines.h"

#include "io/RegularFile.h"

#include <QHashFunctions>

#include <cstring>
#include <new>

// Loads a text of TAB-separated records and finds a record by its first field. read() fetches the
// bytes and passes them to setData(), which notes where each non-empty line starts and ends and
// then builds a hash table over the keys. find() probes that table through slotOf(), the same
// probe that filled it, and returns an index for line(), whose result fields() can split. The
// views handed out point into the stored bytes, so they hold only until the next read() or
// setData().
bool KeyedLines::read(const QString &path, qint64 sizeLimit)
{
    // Drops the old lines and error first, so a read that fails below leaves an empty table and
    // not the previous file's lines.
    setData(QByteArray());
    RegularFile file;
    if (!file.open(path, sizeLimit)) {
        switch (file.error()) {
        case RegularFile::Error::NotRegular:
            m_error = Error::NotRegular;
            break;
        case RegularFile::Error::TooBig:
            m_error = Error::TooBig;
            break;
        default:
            m_error = Error::Missing;
            break;
        }
        m_errorString = file.errorString();
        return false;
    }
    QByteArray bytes;
    try {
        // Exactly the file's size: resize() would leave room to grow that is never used.
        bytes = QByteArray(file.size(), Qt::Uninitialized);
        if (!file.readAll(bytes.data())) {
            m_error = Error::ReadFailed;
            m_errorString = file.errorString();
            return false;
        }
        setData(std::move(bytes));
    } catch (const std::bad_alloc &) {
        // Memory may run out inside setData(), with the offsets or slots half built, so all is
        // reset. This comes before m_error is set because setData() clears the error.
        setData(QByteArray());
        m_error = Error::NoMemory;
        m_errorString = QStringLiteral("Memoria insufficiente.");
        return false;
    }
    return true;
}

void KeyedLines::setData(QByteArray bytes)
{
    m_error = Error::None;
    m_errorString.clear();
    m_bytes = std::move(bytes);
    m_starts.clear();
    m_ends.clear();
    // Offsets are 32-bit: a longer text keeps only what they reach (files are far smaller).
    const qsizetype size = qMin<qsizetype>(m_bytes.size(), qsizetype(UINT32_MAX));
    const char *data = m_bytes.constData();
    qsizetype start = 0;
    while (start < size) {
        const char *newline =
            static_cast<const char *>(std::memchr(data + start, '\n', std::size_t(size - start)));
        const qsizetype next = newline ? newline - data : size;
        // One CR is taken off, also from a last line without LF. A line holding only that CR
        // becomes empty and is skipped below.
        qsizetype end = next;
        if (end > start && data[end - 1] == '\r')
            --end;
        if (end > start) {
            m_starts.push_back(std::uint32_t(start));
            m_ends.push_back(std::uint32_t(end));
        }
        start = next + 1;
    }
    m_starts.shrink_to_fit();
    m_ends.shrink_to_fit();
    std::size_t tableSize = 16;
    // At least two slots a line, in a power of two for the mask: 100 lines take 256 slots. At
    // least half the table stays free, so probes are short and end.
    while (tableSize < 2 * m_starts.size())
        tableSize *= 2;
    m_mask = tableSize - 1;
    m_slots.assign(tableSize, 0);
    for (std::size_t i = 0; i < m_starts.size(); ++i) {
        std::uint32_t &slot = m_slots[slotOf(keyOf(line(qsizetype(i))))];
        // Lines go in by ascending number, so a slot already taken belongs to an earlier line with
        // the same key. The later line cannot be found by key but still counts in count() and
        // line().
        if (slot == 0)
            slot = std::uint32_t(i + 1);
    }
}

std::size_t KeyedLines::memoryBytes() const
{
    return std::size_t(m_bytes.capacity()) + m_starts.capacity() * sizeof(std::uint32_t) +
           m_ends.capacity() * sizeof(std::uint32_t) + m_slots.capacity() * sizeof(std::uint32_t);
}

QByteArrayView KeyedLines::line(qsizetype index) const
{
    const auto i = std::size_t(index);
    return QByteArrayView(m_bytes.constData() + m_starts[i], qsizetype(m_ends[i] - m_starts[i]));
}

QByteArrayView KeyedLines::keyOf(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    return tab < 0 ? line : line.first(tab);
}

// Empty fields are kept, so positions stay fixed: "a\t\tb" gives "a", "" and "b", and "a\t" gives
// "a" and "". Even an empty line yields one field.
std::vector<QByteArrayView> KeyedLines::fields(QByteArrayView line)
{
    std::vector<QByteArrayView> out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype tab = line.sliced(start).indexOf('\t');
        if (tab < 0) {
            out.push_back(line.sliced(start));
            return out;
        }
        out.push_back(line.sliced(start, tab));
        start += tab + 1;
    }
}

std::size_t KeyedLines::slotOf(QByteArrayView key) const
{
    std::size_t slot = qHash(key) & m_mask;
    for (; m_slots[slot] != 0; slot = (slot + 1) & m_mask) {
        if (keyOf(line(qsizetype(m_slots[slot]) - 1)) == key)
            break;
    }
    return slot;
}

qsizetype KeyedLines::find(QByteArrayView key) const
{
    // An object that was never given data has no slots, and slotOf() would read outside the table.
    if (m_slots.empty())
        return -1;
    const std::uint32_t held = m_slots[slotOf(key)];
    return held == 0 ? -1 : qsizetype(held) - 1;
}
