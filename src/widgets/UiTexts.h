// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>

//! Texts of the program's windows that are not a page's own.
namespace UiTexts {

inline QString applicationTitle()
{
    return QStringLiteral("VerBix");
}

inline QString mainCaption()
{
    return QStringLiteral("Verbix 2.9.5");
}

inline QString startNotice()
{
    return mainCaption() + QStringLiteral(" - banco di lavoro per enigmisti");
}

//! A file that could not be read; reason is the system's own words.
inline QString fileNotOpened(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossibile aprire il file ") + path + QStringLiteral(".\r") + reason;
}

//! A file that could not be written; reason is the system's own words.
inline QString fileNotSaved(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossibile salvare il file ") + path + QStringLiteral(".\r") + reason;
}

//! A print job that could not be started (no printer, or none that answers).
inline QString printFailed()
{
    return QStringLiteral("Impossibile stampare: nessuna stampante disponibile.");
}

} // namespace UiTexts
