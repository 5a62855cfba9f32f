// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "OptionalFile.h"
#include "WordFile.h"
#include "WordList.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class BisensiMeanings;
class CommonnessRanks;
class WordCategories;

/*!
    The three word lists read at start-up: the complete vocabulary
    (verbix2.voc), the reduced vocabulary (verbix2.ana) and the bisensi list
    (bisensi.txt). load() checks the three files at start-up, strictly in that
    order; each list is decoded from its file when a search first needs it and
    never changes afterwards. The accessors decode on first use and throw
    LoadError when the file can no longer be read as it was checked (see
    WordFile); infoLines() counts the entries without decoding them.

    The three files are read from one folder, the first of a list that holds
    all three (see dataFolder()), so one run never mixes files of two folders;
    the program and the command-line front end pass defaultFolders(), the
    front end's --data only the folder it was given.

    The lexicon also owns the commonness ranks (CommonnessRanks, verbix2.frq
    beside the word files unless another file is set), read when a search
    first needs them, and the ranks of the entries of its two vocabularies,
    made once; and, the same way, the categories of the forms (WordCategories,
    verbix2.cat) and the meanings of the double-meaning words
    (BisensiMeanings, bisensi.sig), each read from beside the word files the
    first time a tooltip, a filter or a description needs it.
*/
class Lexicon final
{
public:
    static constexpr auto kCompleteFile = QLatin1StringView("verbix2.voc");
    static constexpr auto kReducedFile = QLatin1StringView("verbix2.ana");
    static constexpr auto kBisensiFile = QLatin1StringView("bisensi.txt");

    Lexicon();
    ~Lexicon();
    Q_DISABLE_COPY_MOVE(Lexicon)

    //! Checks the three files; false at the first one that cannot be opened (the rest are not).
    bool load(const QStringList &folders);
    //! After a failed load(): the file that failed and why (LoadError::details()).
    const QString &loadFailure() const { return m_failure; }
    //! The folder load() took the word files from; files kept beside them are read there too.
    const QString &folder() const { return m_folder; }

    const WordList &complete() const { return m_complete.list(); }
    const WordList &reduced() const { return m_reduced.list(); }
    const WordList &bisensi() const { return m_bisensi.list(); }

    //! Reads the ranks from path instead of verbix2.frq beside the word files, from their next
    //! use on.
    void setRanksFile(const QString &path);
    QString ranksFile() const;
    //! Whether there is no ranks file at all, told without reading it: then ranks() is null.
    bool ranksMissing() const;
    //! The ranks, read on the first call; null when they are not available (ranksNote()).
    const CommonnessRanks *ranks() const;
    //! Why the ranks are not available, for the user (after ranks()); empty when they are.
    QString ranksNote() const;
    //! Whether the ranks file is there but could not be read (after ranks()).
    bool ranksFailed() const;
    //! The rank of every entry of list when it is one of the two vocabularies and the ranks
    //! have been read (made on the first call); null otherwise.
    std::shared_ptr<const std::vector<std::uint32_t>> listRanks(const WordList &list) const;

    //! The categories of the forms, read on the first call; null when not available
    //! (categoriesFile().note()).
    const WordCategories *categories() const;
    const OptionalFile<WordCategories> &categoriesFile() const { return m_categories; }
    //! The meanings of the double-meaning words, read on the first call; null when not
    //! available (meaningsFile().note()).
    const BisensiMeanings *meanings() const;
    const OptionalFile<BisensiMeanings> &meaningsFile() const { return m_meanings; }

    //! The three lines of "Info vocabolari".
    QStringList infoLines() const;

    /*!
        The folder the word files are read from: the first of folders that holds all three as
        files (a link to a file counts), else the first folder, so that a failed load stops at
        the first file missing there. The current directory when folders is empty.
    */
    static QString dataFolder(const QStringList &folders);
    /*!
        Where name is read from. One of the three word files: in dataFolder(). Any other file
        (the help page): in the first folder that holds it, else in the first folder.
    */
    static QString locate(const QString &name, const QStringList &folders);
    /*!
        Where the program looks for its files, in order: the current directory, the installed
        data folder beside the program's binary folder (none when applicationDir is empty),
        then "verbix" in each folder of $XDG_DATA_DIRS ("/usr/local/share:/usr/share" when
        unset or empty). Relative entries of $XDG_DATA_DIRS are skipped, as the XDG base
        directory rules ask; repeated folders are kept once.
    */
    static QStringList defaultFolders(const QString &applicationDir);

private:
    QString m_folder;
    QString m_failure;
    WordFile m_complete;
    WordFile m_reduced;
    WordFile m_bisensi;
    QString m_ranksFile;
    mutable std::unique_ptr<CommonnessRanks> m_ranks;
    mutable std::shared_ptr<const std::vector<std::uint32_t>> m_completeRanks;
    mutable std::shared_ptr<const std::vector<std::uint32_t>> m_reducedRanks;
    OptionalFile<WordCategories> m_categories;
    OptionalFile<BisensiMeanings> m_meanings;
};
