// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "KeyedLines.h"

#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

/*!
    The meanings of the double-meaning words: the file bisensi.sig beside
    bisensi.txt holds one line per word (Windows-1252, lines ending in CR LF
    or LF):

        word TAB meaning TAB meaning...

    each meaning a short gloss ("frutto del rovo", "località (Prato)"), in
    the order to show them. Empty fields are skipped.

    The file is optional: without it, available() is false and no word has
    meanings.
*/
class BisensiMeanings final
{
public:
    static constexpr auto kFileName = QLatin1StringView("bisensi.sig");
    static constexpr qint64 kMaxFileSize = qint64(16) << 20;

    //! Reads the file at path; false, with error(), when it cannot be read.
    bool load(const QString &path);
    //! The meanings of the file's bytes, as the file would give them (tests, tools).
    void setData(QByteArray bytes);
    bool available() const { return m_available; }
    KeyedLines::Error error() const { return m_lines.error(); }
    //! Why load() failed, for the user.
    QString errorString() const { return m_lines.errorString(); }
    qsizetype count() const { return m_lines.count(); }
    std::size_t memoryBytes() const { return m_lines.memoryBytes(); }

    //! The note shown when the file is missing or cannot be read.
    static QString missingNote();

    //! The meanings of word as stored in the bisensi list; empty when it has none.
    QStringList meanings(QStringView word) const;

private:
    KeyedLines m_lines;
    bool m_available = false;
};
