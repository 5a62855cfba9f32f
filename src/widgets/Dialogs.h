// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

//! A text printed at a place of the page, in printer dots from the top-left corner of the
//! printable area (the top of the text's line at y).
struct PrintedText
{
    int x = 0;
    int y = 0;
    QString family;
    int pointSize = 0;
    QString text;
};

/*!
    Everything the windows ask of the desktop that a test must be able to
    answer instead: message boxes, the file dialogs, the clipboard, the
    printer and the shell that opens documents and addresses. The program passes QtDialogs,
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
    //! Prints one page on the program's printer; false when no print job could be started.
    virtual bool printPage(const QList<PrintedText> &page) = 0;
    //! The printer setup (printer, paper, orientation), kept for every later print job.
    virtual void printerSetup() = 0;
};
