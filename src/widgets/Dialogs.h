// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "widgets/PrintJob.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QPagedPaintDevice;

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

    //! The picture of a message box: none, information, or an error.
    enum class Icon { None, Information, Error };

    //! A message box with an OK button, titled with the application title; plain unless icon
    //! says it informs or reports an error.
    virtual void message(const QString &text, Icon icon = Icon::None) = 0;
    //! The same box, with details (what failed and why) the user can open under the text.
    virtual void detailedMessage(const QString &text, const QString &details, Icon icon) = 0;
    //! A question with the buttons "Sì" and "No"; true when the user answers "Sì".
    virtual bool question(const QString &text) = 0;
    //! The save dialog for text files ("File di testo", then "Tutti i files"); a name without
    //! an extension gets ".txt". The chosen path, or an empty string when the user cancelled.
    virtual QString saveFileName() = 0;
    /*!
        How writing the file that saveFileName() gave ended. After a failure the next save
        dialog opens in the last folder where a save worked, not on the path that failed.
    */
    virtual void saveFinished(const QString &path, bool saved) = 0;
    //! The open dialog for text files; the chosen path, or an empty string when cancelled.
    virtual QString openFileName() = 0;
    //! Puts plain text on the clipboard.
    virtual void setClipboardText(const QString &text) = 0;
    //! Hands a document or an address to the program the desktop associates with it; false when
    //! the desktop says no program took it.
    virtual bool openUrl(const QUrl &url) = 0;
    //! Prints a result list with its header on the program's printer; false when no print job
    //! could be started or finished.
    virtual bool print(const PrintJob &job) = 0;
    //! The choice of the printer (a PDF file included) and its options, kept for every later
    //! print job; nothing is printed from there.
    virtual void printerSetup() = 0;

    // Files of other kinds than text, and printing of pages a window paints itself. A
    // desktop that does not offer them falls back on the text dialogs, and prints nothing.

    //! The save dialog for files described by filter (e.g. "Cruciverba ipuz (*.ipuz)"); a name
    //! without an extension gets suffix. The chosen path, or empty when cancelled.
    virtual QString saveFileNameFor(const QString &filter, const QString &suffix)
    {
        Q_UNUSED(filter);
        Q_UNUSED(suffix);
        return saveFileName();
    }
    //! The open dialog for files described by filter; the chosen path, or empty when cancelled.
    virtual QString openFileNameFor(const QString &filter)
    {
        Q_UNUSED(filter);
        return openFileName();
    }
    /*!
        The print dialog (a printer or a PDF file), then paint on the chosen device, one call
        for the whole document. false when no print job could be started or finished; a
        dialog the user cancelled prints nothing and is no failure.
    */
    virtual bool printPages(const QString &title,
                            const std::function<bool(QPagedPaintDevice &)> &paint)
    {
        Q_UNUSED(title);
        Q_UNUSED(paint);
        return false;
    }
};
