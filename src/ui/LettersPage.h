// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "lexicon/Vocabulary.h"
#include "search/LetterSearch.h"

class Lexicon;
class QLineEdit;
class QSpinBox;
class VocabularyGroup;

/*!
    The page "Lettere": the vocabulary words that contain a set of letters,
    each with its length and the letters left over, within a range of lengths
    that follows the number of letters typed.
*/
class LettersPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LettersPage)

public:
    LettersPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs,
                QWidget *parent = nullptr);

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

private:
    void startSearch();
    void search(const QString &typed, LetterSearch::RangeEdits range, Vocabulary::Choice choice);
    //! Keeps the length range in step with the number of letters typed.
    void followLetters();

    QLineEdit *m_lettersEdit = nullptr;
    QSpinBox *m_minEdit = nullptr;
    QSpinBox *m_maxEdit = nullptr;
    VocabularyGroup *m_vocabularyGroup = nullptr;
    QPushButton *m_searchButton = nullptr;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
};
