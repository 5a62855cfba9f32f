// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/UserWords.h"
#include "lexicon/WordList.h"

#include <QString>

#include <vector>

/*!
    What the two pages of the "Ricerca avanzata" window share: the word lists,
    the user's own words with their file, and the commonness ranks, read on
    first use. Lists and ranks of the user's words are made again whenever the
    words change.
*/
class AdvancedSearchData final
{
public:
    //! The vocabulary choices of the window, in the order of their combo boxes.
    enum class Choice { Reduced = 0, Complete = 1, Personal = 2, CompleteAndPersonal = 3 };

    AdvancedSearchData(const Lexicon &lexicon, const QString &frequencyFile,
                       const QString &userWordsFile)
        : m_lexicon(lexicon), m_ranks(frequencyFile), m_userWordsFile(userWordsFile)
    {
    }
    Q_DISABLE_COPY_MOVE(AdvancedSearchData)

    const Lexicon &lexicon() const { return m_lexicon; }
    UserWords &userWords() { return m_userWords; }
    const QString &userWordsFile() const { return m_userWordsFile; }
    //! The user's words as a word list, made again after a change.
    const WordList &userList()
    {
        if (m_userListStale) {
            m_userList = m_userWords.toWordList();
            m_userListStale = false;
        }
        return m_userList;
    }
    void userWordsChanged() { m_userListStale = true; }

    //! The ranks, read on first use; null with note() set when they are not available.
    const CommonnessRanks *ranks() { return m_ranks.ensureLoaded() ? &m_ranks : nullptr; }
    QString rankNote()
    {
        return m_ranks.ensureLoaded() ? QString() : m_ranks.note().replace(u'\r', u'\n');
    }

private:
    const Lexicon &m_lexicon;
    CommonnessRanks m_ranks;
    UserWords m_userWords;
    QString m_userWordsFile;
    WordList m_userList;
    bool m_userListStale = true;
};
