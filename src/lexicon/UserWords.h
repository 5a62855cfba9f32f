// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "io/SafeFileWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class WordList;

/*!
    The user's own words (names, brands, neologisms), kept apart from the
    shipped word files, which are never written: a UTF-8 text file, one word a
    line, in the program's application data folder.

    A word is one run of letters (after trimming white space) that the word
    files' code page can hold; it is stored in lower case, as the shipped lists
    are, so a name matches as any word does. The words are kept unique and in
    the program's collation order, so they merge into a vocabulary's order.

    Import reads a text file in UTF-8 (a byte-order mark allowed) or, when its
    bytes are not UTF-8, Windows-1252; blank lines and words already listed are
    passed over, and every other line that is not one word is reported with its
    number and skipped.
*/
class UserWords final
{
public:
    //! The file name in the application data folder.
    static constexpr auto kFileName = QLatin1StringView("parole-personali.txt");
    //! A longer file is not a word list: it is refused rather than read whole.
    static constexpr qint64 kMaxFileSize = qint64(16) << 20;
    //! Longest word, as long as the longest input box of the pages.
    static constexpr int kMaxWordLength = 26;

    //! A line of an imported text that was skipped: its number (from 1), its text, why.
    struct Problem
    {
        int line = 0;
        QString text;
        QString reason;
    };

    //! What an import did.
    struct ImportReport
    {
        int added = 0;
        int duplicates = 0;
        int blank = 0;
        QList<Problem> problems;
        //! One line for each problem: "Riga 3: «...» non è una parola (...).".
        QStringList problemLines() const;
    };

    //! Sets the organisation and application names once, at start-up, so that the data folder
    //! is the same for the program and its command-line front end.
    static void setApplicationIdentity();
    //! The file in the application data folder (QStandardPaths::AppDataLocation).
    static QString defaultPath();

    UserWords() = default;

    //! The words, in collation order.
    const QStringList &words() const { return m_words; }
    qsizetype count() const { return m_words.size(); }
    bool contains(QStringView word) const;

    /*!
        The word as it would be stored (trimmed, lower case), or a null string
        with the reason in reason when text is not one word of letters.
    */
    static QString normalize(QStringView text, QString *reason = nullptr);

    //! Adds one word; false with the reason when it is not a word or already listed.
    bool add(QStringView text, QString *reason = nullptr);
    //! Removes a word (given as stored or as typed); false when it was not listed.
    bool remove(QStringView text);
    void clear() { m_words.clear(); }

    //! Adds the words of a text file's bytes (UTF-8 or Windows-1252), one a line.
    ImportReport importText(QByteArrayView bytes);
    //! The text of a file's bytes: UTF-8 when they are valid UTF-8, else Windows-1252.
    static QString decodeText(QByteArrayView bytes);

    /*!
        The bytes of a word list to read or import: a regular file of at most
        kMaxFileSize bytes, read whole without blocking; nothing, with a message
        that names the file and the reason, when it cannot be read.
    */
    static std::optional<QByteArray> readFile(const QString &path, QString *message = nullptr);
    //! Reads the words of the file at path (a missing file is an empty list); false with a
    //! message when it exists and cannot be read.
    bool load(const QString &path, QString *message = nullptr);
    /*!
        Writes the words to path, UTF-8, one a line, through the checked writer
        (io are its system calls): the file is replaced whole or stays as it
        was. False with a message that names the file and the reason when it
        cannot be written.
    */
    bool save(const QString &path, QString *message = nullptr,
              const SafeFileWriter::Io &io = SafeFileWriter::systemIo()) const;

    //! The words as a word list, in their order.
    WordList toWordList() const;

private:
    qsizetype insertionPoint(QStringView word) const;

    QStringList m_words;
};
