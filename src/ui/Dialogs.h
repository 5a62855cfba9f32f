// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QUrl>

/*!
    Everything the windows ask of the desktop that a test must be able to
    answer instead: message boxes, the file dialogs, the clipboard and the
    shell that opens documents and addresses. The program passes QtDialogs,
    tests a recording fake.
*/
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    //! A plain message box with an OK button, titled with the application title.
    virtual void message(const QString &text) = 0;
    //! The save dialog for text files ("File di testo", then "Tutti i files"); a name without
    //! an extension gets ".txt". The chosen path, or an empty string when the user cancelled.
    virtual QString saveFileName() = 0;
    //! The open dialog for text files; the chosen path, or an empty string when cancelled.
    virtual QString openFileName() = 0;
    //! Puts plain text on the clipboard.
    virtual void setClipboardText(const QString &text) = 0;
    //! Hands a document or an address to the program the desktop associates with it.
    virtual void openUrl(const QUrl &url) = 0;
};
