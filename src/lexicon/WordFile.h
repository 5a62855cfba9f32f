// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WordList.h"
#include "io/RegularFile.h"

#include <QString>

#include <optional>

/*!
    One word file of the lexicon and the list it holds. check() opens the file
    at start-up and remembers which file it was; the list is decoded from it
    when it is first asked for, and kept. Until a file has been checked its
    list is empty, as the lists are before start-up loads them.

    list() and count() throw LoadError when the file, read at that moment, is
    missing, no longer the file that was checked, unreadable or too big, or
    when memory runs out; a later call tries again.
*/
class WordFile final
{
public:
    WordFile() = default;
    Q_DISABLE_COPY_MOVE(WordFile)

    //! Opens path and closes it again; false when it cannot be opened as a word file.
    bool check(const QString &path);
    //! Why check() failed: the file and the reason (LoadError::details()); empty after success.
    const QString &checkFailure() const { return m_checkFailure; }

    //! The list, decoded on first use.
    const WordList &list() const;
    //! The number of entries; counted from the file, without decoding, until the list exists.
    qsizetype count() const;
    //! Whether the list has been decoded.
    bool isDecoded() const { return m_decoded; }

private:
    QString m_path;
    QString m_checkFailure;
    std::optional<RegularFile::Identity> m_identity;
    mutable WordList m_list;
    mutable bool m_decoded = false;
};
