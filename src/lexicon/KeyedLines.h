// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

/*!
    The lines of a small data file, each found by its key, the bytes before
    its first TAB (the whole line when it has none). Lines end at LF; a CR
    before the LF is dropped. Empty lines are skipped; of two lines with the
    same key the first one counts.

    The file's bytes are kept as read, with one offset per line and an
    open-addressing table of line numbers by key: some sixteen bytes a line
    beside the file itself, and no allocation per line.

    read() takes the file through RegularFile: a regular file only, opened
    without blocking, of at most the given size, read whole or not at all.
*/
class KeyedLines final
{
public:
    enum class Error {
        None,
        Missing,    //!< cannot be opened: missing, not accessible
        NotRegular, //!< a folder, FIFO, device
        TooBig,     //!< over the size limit
        ReadFailed, //!< a read error, or the file changed while read
        NoMemory,   //!< too big for the memory left
    };

    KeyedLines() = default;

    //! Reads the file at path, of at most sizeLimit bytes; false, with error(), when it cannot.
    bool read(const QString &path, qint64 sizeLimit);
    //! Takes the lines of bytes, as the file would give them.
    void setData(QByteArray bytes);

    Error error() const { return m_error; }
    //! Why read() failed, for the user (the reader's reason); empty when it did not.
    const QString &errorString() const { return m_errorString; }
    //! The number of lines kept (non-empty ones).
    qsizetype count() const { return qsizetype(m_starts.size()); }
    //! Bytes held on the heap.
    std::size_t memoryBytes() const;

    //! The line whose key is key, or -1.
    qsizetype find(QByteArrayView key) const;
    //! Line number index (0 to count() - 1), without its line end.
    QByteArrayView line(qsizetype index) const;
    //! The fields of a line, split at TAB (the key first).
    static std::vector<QByteArrayView> fields(QByteArrayView line);

private:
    static QByteArrayView keyOf(QByteArrayView line);
    std::size_t slotOf(QByteArrayView key) const;

    QByteArray m_bytes;
    std::vector<std::uint32_t> m_starts; // where each line starts
    std::vector<std::uint32_t> m_ends;   // where it ends (before CR LF)
    std::vector<std::uint32_t> m_slots;  // by hash: line number + 1, or 0
    std::size_t m_mask = 0;
    Error m_error = Error::None;
    QString m_errorString;
};
