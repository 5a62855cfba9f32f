// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QDialog>

class Dialogs;
class QTextBrowser;
class QUrl;

/*!
    The help page in a window of the program's own: a text browser showing the
    shipped HTML page, whose links to its sections (and to other local pages)
    are followed inside it, while web and mail addresses go to the desktop.
    The "Aiuto" commands open the page with the desktop's browser; this window
    shows it when the desktop cannot, so that help never comes to nothing.
    One window is made for each owner, on first use, and kept.
*/
class HelpWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    explicit HelpWindow(Dialogs &dialogs, QWidget *parent = nullptr);

    //! Shows the page at path from section (an anchor of the page; empty: from its top) and
    //! brings the window up.
    void showPage(const QString &path, const QString &section = QString());

    //! The help page at section with the desktop's browser; when the desktop reports that it
    //! could not open it, in owner's help window.
    static void open(Dialogs &dialogs, QWidget *owner, const QString &path,
                     const QString &section = QString());
    //! owner's help window (made on first use) showing the page at section.
    static HelpWindow *showInProgram(Dialogs &dialogs, QWidget *owner, const QString &path,
                                     const QString &section = QString());

private:
    void followLink(const QUrl &url);

    Dialogs &m_dialogs;
    QTextBrowser *m_browser;
};
