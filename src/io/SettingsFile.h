// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SafeFileWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

/*!
    The program's settings file, verbix.conf: text values by key, kept in the
    INI layout the desktop's settings files use ("[group]" lines, then
    "name=value"), so a file written by earlier versions reads as it was.

    The file is read as every outside file is (RegularFile: a regular file
    only, opened without blocking, within kMaxFileSize) and written through the
    checked writer (SafeFileWriter), never in place. What load() finds decides
    what save() may do:
    - no file: the defaults, and save() creates it;
    - a file that reads but does not parse: the defaults, and save() writes it
      afresh;
    - a node that is not a regular file (a FIFO, a device, a folder, a link to
      one of them or to nothing) or a file that cannot be read: the defaults,
      and the node is never written: save() refuses with the same reason.

    A key is "name" or "group/name", each part of letters, digits and "_.-";
    a line of the file with any other key, or whose value is a list (an
    unquoted ","), is passed over. Values are trimmed unless quoted, "\" escapes
    a character inside or outside quotes and ";" outside quotes begins a
    comment.
*/
class SettingsFile final
{
public:
    //! A longer file is not a settings file: it is left alone.
    static constexpr qint64 kMaxFileSize = qint64(1) << 20;

    //! What load() found.
    enum class State { Missing, Read, Malformed, Refused };

    explicit SettingsFile(QString path, SafeFileWriter::Io io = SafeFileWriter::systemIo());
    Q_DISABLE_COPY_MOVE(SettingsFile)

    //! The file of the program's settings: verbix.conf in "VerBix" in the user's configuration
    //! folder ($XDG_CONFIG_HOME, else ~/.config).
    static QString defaultPath();

    const QString &path() const { return m_path; }

    //! Reads the file, forgetting every value held before.
    State load();
    State state() const { return m_state; }
    //! Why the file was not used (Malformed, Refused), for the user; empty otherwise.
    const QString &problem() const { return m_problem; }

    //! The value of key; a null string when there is none.
    QString value(const QString &key) const { return m_values.value(key); }
    void setValue(const QString &key, const QString &value);
    //! The value of key as a whole number; nothing when there is none or it is no number.
    std::optional<int> number(const QString &key) const;
    void setNumber(const QString &key, int value) { setValue(key, QString::number(value)); }
    //! The value of key as "true" or "false", the only words written for a choice; nothing for
    //! anything else.
    std::optional<bool> flag(const QString &key) const;
    void setFlag(const QString &key, bool value);
    void remove(const QString &key) { m_values.remove(key); }
    void clear() { m_values.clear(); }
    QStringList keys() const { return m_values.keys(); }

    //! Writes every value to the file, replacing it whole; false with the reason in error when
    //! it cannot be written or must not be (Refused).
    bool save(QString *error = nullptr);

    //! The values that the bytes of a settings file hold; nothing when they do not parse.
    static std::optional<QMap<QString, QString>> parse(QByteArrayView bytes);
    //! The bytes of a settings file that holds values, as parse() reads them back.
    static QByteArray serialize(const QMap<QString, QString> &values);
    //! Whether key is one the file can hold.
    static bool isValidKey(QStringView key);

private:
    QString m_path;
    SafeFileWriter::Io m_io;
    QMap<QString, QString> m_values;
    State m_state = State::Missing;
    QString m_problem;
};
