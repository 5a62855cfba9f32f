// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "lexicon/WordList.h"

#include <array>

class Lexicon;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class VocabularyGroup;

/*!
    The page "Anagramma": the anagrams of a word or phrase in one to five
    vocabulary words, and the vocabulary words its letters contain, on two
    sub-pages whose total follows the one shown.
*/
class AnagramPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnagramPage)

public:
    AnagramPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs,
                QWidget *parent = nullptr);
    ~AnagramPage() override;

signals:
    //! "Usa la lavagna": the text to lay out on the letter board.
    void boardRequested(const QString &text);

private:
    void startSearch();
    void showTotalOfList();
    //! The list of the sub-page shown.
    const ResultListModel *shownList() const;

    const Lexicon &m_lexicon;
    WordList m_included;

    QLineEdit *m_phraseEdit = nullptr;
    std::array<QCheckBox *, 5> m_wordCountBoxes{};
    VocabularyGroup *m_vocabularyGroup = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_boardButton = nullptr;
    QLabel *m_totalLabel = nullptr;
    QTabWidget *m_listTabs = nullptr;
    QListView *m_anagramView = nullptr;
    QListView *m_includedView = nullptr;
    ResultListModel *m_anagrams = nullptr;
    ResultListModel *m_includedLines = nullptr;
};
