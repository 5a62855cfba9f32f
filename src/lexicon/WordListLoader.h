// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArrayView>
#include <QString>

class WordList;

/*!
    Reads a word file into a word list, one entry per line.

    A line ends at LF or CR LF; a CR that no LF follows is dropped and the line
    goes on. The first Ctrl-Z byte ends the data. A line break at the very end
    adds no empty entry, while an empty line inside the file is an empty entry.
    Nothing is trimmed, there is no length limit, and every byte is a
    Windows-1252 character, so any file gives a list.
*/
namespace WordListLoader {

//! Appends the entries held in data to list.
void parse(QByteArrayView data, WordList &list);

//! Reads the whole file at path into list; false when it cannot be opened or read.
bool loadFile(const QString &path, WordList &list);

} // namespace WordListLoader
