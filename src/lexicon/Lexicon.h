// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WordList.h"

#include <QString>
#include <QStringList>

/*!
    The three word lists read at start-up: the complete vocabulary
    (verbix2.voc), the reduced vocabulary (verbix2.ana) and the bisensi list
    (bisensi.txt). They are loaded once, strictly in that order, and never
    change afterwards.

    Each file is looked for in a list of folders, first folder first; the
    program passes the current working directory and then its data folders,
    the command-line front end only the folder it was given.
*/
class Lexicon final
{
public:
    static constexpr auto kCompleteFile = QLatin1StringView("verbix2.voc");
    static constexpr auto kReducedFile = QLatin1StringView("verbix2.ana");
    static constexpr auto kBisensiFile = QLatin1StringView("bisensi.txt");

    //! The two vocabularies a search can scan: the reduced list or the complete one.
    enum class Vocabulary { Reduced, Complete };

    Lexicon() = default;
    Q_DISABLE_COPY_MOVE(Lexicon)

    //! Loads the three files; false at the first one that cannot be opened (the rest are not).
    bool load(const QStringList &folders);

    const WordList &complete() const { return m_complete; }
    const WordList &reduced() const { return m_reduced; }
    const WordList &bisensi() const { return m_bisensi; }
    const WordList &vocabulary(Vocabulary choice) const
    {
        return choice == Vocabulary::Reduced ? m_reduced : m_complete;
    }

    //! The three lines of "Info vocabolari".
    QStringList infoLines() const;

    //! Where name is found: the first folder that holds it, else the first folder.
    static QString locate(const QString &name, const QStringList &folders);
    //! The current directory, then the installed data folder beside the program, then the
    //! data folder of the source tree it was built from.
    static QStringList defaultFolders(const QString &applicationDir);

private:
    WordList m_complete;
    WordList m_reduced;
    WordList m_bisensi;
};
