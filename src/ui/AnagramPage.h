// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "lexicon/Vocabulary.h"
#include "lexicon/WordList.h"
#include "search/AnagramSearch.h"

#include <array>
#include <memory>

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

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

signals:
    //! "Usa la lavagna": the text to lay out on the letter board.
    void boardRequested(const QString &text);

private:
    void startSearch();
    void search(const QString &typed, AnagramSearch::WordCounts counts,
                Vocabulary::Choice choice);
    //! The total of the list shown.
    void showTotal() override;
    //! The list of the sub-page shown.
    const ResultListModel *shownList() const;

    std::shared_ptr<WordList> m_included = std::make_shared<WordList>();

    QLineEdit *m_phraseEdit = nullptr;
    std::array<QCheckBox *, 5> m_wordCountBoxes{};
    VocabularyGroup *m_vocabularyGroup = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_boardButton = nullptr;
    QTabWidget *m_listTabs = nullptr;
    QListView *m_anagramView = nullptr;
    QListView *m_includedView = nullptr;
    ResultListModel *m_anagrams = nullptr;
    ResultListModel *m_includedLines = nullptr;
};
