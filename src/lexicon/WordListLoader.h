// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "io/RegularFile.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

class WordList;

/*!
    Reads a word file into a word list, one entry per line.

    A line ends at LF or CR LF; a CR that no LF follows is dropped and the line
    goes on. The first Ctrl-Z byte ends the data. A line break at the very end
    adds no empty entry, while an empty line inside the file is an empty entry.
    Nothing is trimmed, there is no length limit on a line, and every byte is a
    Windows-1252 character, so any file gives a list.

    A word file must be a regular file of at most sizeLimit() bytes (256 MiB,
    some sixty times the complete vocabulary): a folder, FIFO or device, or a
    bigger file, is refused like a missing one. The file is read, never mapped,
    into one buffer of its size, and the entries are split and decoded in place
    into buffers sized from it.

    check() is the start-up test of a file; read() and count() open it again
    when a list is first needed and throw LoadError when it is gone, no longer
    the file that was checked, unreadable, or when memory runs out.
*/
namespace WordListLoader {

inline constexpr qint64 kDefaultSizeLimit = qint64(256) * 1024 * 1024;

//! The biggest word file read, in bytes.
qint64 sizeLimit();
//! For tests: a lower limit, so that an over-limit file can stay small.
void setSizeLimit(qint64 bytes);

//! The list that data, the bytes of a word file, holds.
WordList parse(QByteArrayView data);
//! The number of entries parse(data) gives, without decoding them.
qsizetype countEntries(QByteArrayView data);

//! Opens path as a word file and closes it again; the identity of the file, or nothing when it
//! cannot be opened (missing, not a regular file, too big), with the reason in reason.
std::optional<RegularFile::Identity> check(const QString &path, QString *reason = nullptr);
//! The list of the file at path, which must still be the file check() saw.
WordList read(const QString &path, const RegularFile::Identity &checked);
//! The number of entries of that file, read in small pieces and not decoded.
qsizetype count(const QString &path, const RegularFile::Identity &checked);

//! check() and read() at once (tools and benchmarks); false when either fails.
bool loadFile(const QString &path, WordList &list);

} // namespace WordListLoader
