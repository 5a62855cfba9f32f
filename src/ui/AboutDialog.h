// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WebLinks.h"

#include <QDialog>

class Dialogs;
class QLabel;
class QPushButton;

/*!
    The About box: the program's name and version, the rights notice of this
    release (free software under GPL-3.0-or-later), the sources of the word
    files with their licences, the folder the word files were loaded from, and
    the mail and web links, each shown only when its address is set. It is made
    once and shown modally by "About &VerBix...".
*/
class AboutDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)

public:
    AboutDialog(const WebLinks &links, Dialogs &dialogs, QWidget *parent = nullptr);

    //! The folder the word files were loaded from, shown in the box.
    void setDataFolder(const QString &folder);
    //! The mail and web addresses; an empty one hides its link.
    void setWebLinks(const WebLinks &links);

    //! "Versione " and the version of this build.
    static QString versionText();
    //! The rights notice of this release.
    static QString rightsNotice();
    //! The sources of the word files, with their authors and licences (rich text).
    static QString wordFileCredits();
    //! "Vocabolari caricati da: " and the folder.
    static QString dataFolderText(const QString &folder);

private:
    void openMail();
    void openSite();

    WebLinks m_links;
    Dialogs &m_dialogs;

    QLabel *m_versionLabel = nullptr;
    QLabel *m_rightsLabel = nullptr;
    QLabel *m_sourcesLabel = nullptr;
    QLabel *m_folderLabel = nullptr;
    QLabel *m_mailCaption = nullptr;
    QLabel *m_mailLink = nullptr;
    QLabel *m_siteCaption = nullptr;
    QLabel *m_siteLink = nullptr;
    QPushButton *m_okButton = nullptr;
};
