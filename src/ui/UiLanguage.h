// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

class QCoreApplication;

/*!
    The language of what Qt itself shows: the program speaks Italian, so Qt's
    own texts (the file and print dialogs, the standard buttons, the reasons
    of a failed file operation) must too, whatever the desktop's language.
*/
namespace UiLanguage {

/*!
    Installs Qt's Italian translations on app and asks for Qt's own dialogs
    rather than the desktop's native ones, which would speak the desktop's
    language. Returns false when the translations could not be found (the
    texts then stay in English).
*/
bool useItalian(QCoreApplication &app);

} // namespace UiLanguage
