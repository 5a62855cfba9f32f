// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "Lexicon.h"

#include <QDir>
#include <QFileInfo>

bool Lexicon::load(const QStringList &folders)
{
    return m_complete.check(locate(kCompleteFile, folders)) &&
           m_reduced.check(locate(kReducedFile, folders)) &&
           m_bisensi.check(locate(kBisensiFile, folders));
}

QStringList Lexicon::infoLines() const
{
    return {
        QStringLiteral("Vocabolario completo: %1 parole.").arg(m_complete.count()),
        QStringLiteral("Vocabolario ridotto: %1 parole.").arg(m_reduced.count()),
        QStringLiteral("Vocabolario bisensi: %1 parole.").arg(m_bisensi.count()),
    };
}

QString Lexicon::locate(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QDir(folders.isEmpty() ? QDir::currentPath() : folders.first()).filePath(name);
}

QStringList Lexicon::defaultFolders(const QString &applicationDir)
{
    QStringList folders{QDir::currentPath()};
    if (!applicationDir.isEmpty())
        folders << QDir(applicationDir).filePath(QStringLiteral("../" VERBIX_INSTALL_DATADIR));
#ifdef VERBIX_SOURCE_DATADIR
    folders << QStringLiteral(VERBIX_SOURCE_DATADIR);
#endif
    return folders;
}
