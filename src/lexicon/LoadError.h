// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>

#include <stdexcept>

/*!
    A word list that could not be read when it was first needed (missing,
    unreadable, changed, too big, memory that ran out): which file, when one is
    known, and why, in words for the user.
*/
class LoadError final : public std::runtime_error
{
public:
    LoadError(const QString &path, const QString &reason)
        : std::runtime_error(details(path, reason).toStdString()), m_path(path), m_reason(reason)
    {
    }

    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }
    //! The file and the reason on one line, as the details of the load error's message.
    QString details() const { return details(m_path, m_reason); }

    static QString details(const QString &path, const QString &reason)
    {
        return path.isEmpty() ? reason : path + QStringLiteral(": ") + reason;
    }

private:
    QString m_path;
    QString m_reason;
};
