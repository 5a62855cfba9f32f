// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "lexicon/Lexicon.h"
#include "lexicon/UserWords.h"
#include "lexicon/Vocabulary.h"
#include "lexicon/WordList.h"

#include <QString>

#include <memory>

/*!
    What the two pages of the "Ricerca avanzata" window share: the lexicon,
    and the user's own words with their file. The list of the user's words is
    made again whenever the words change; a list of results made of the old one
    keeps it for as long as it shows them.
*/
class AdvancedSearchData final
{
public:
    AdvancedSearchData(const Lexicon &lexicon, const QString &userWordsFile)
        : m_lexicon(lexicon), m_userWordsFile(userWordsFile)
    {
    }
    Q_DISABLE_COPY_MOVE(AdvancedSearchData)

    const Lexicon &lexicon() const { return m_lexicon; }
    UserWords &userWords() { return m_userWords; }
    const QString &userWordsFile() const { return m_userWordsFile; }
    //! The user's words as a word list, made again after a change.
    std::shared_ptr<const WordList> userList()
    {
        if (!m_userList)
            m_userList = std::make_shared<const WordList>(m_userWords.toWordList());
        return m_userList;
    }
    void userWordsChanged() { m_userList.reset(); }

    //! The vocabulary of a choice of the window's boxes, the user's words in the personal ones.
    Vocabulary vocabulary(Vocabulary::Choice choice)
    {
        return Vocabulary(m_lexicon, choice,
                          Vocabulary::isPersonal(choice) ? userList() : nullptr);
    }

private:
    const Lexicon &m_lexicon;
    UserWords m_userWords;
    QString m_userWordsFile;
    std::shared_ptr<const WordList> m_userList;
};
