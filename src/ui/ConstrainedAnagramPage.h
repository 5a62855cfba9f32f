// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "lexicon/Vocabulary.h"
#include "search/AnagramSearch.h"

#include <array>

class AdvancedSearchData;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

/*!
    The second page of the "Ricerca avanzata" window: the multi-word anagrams
    with required and excluded words, word lengths, word counts and a limit
    (see AnagramSearch::Constraints); the order and the common words are the
    list's, and the limit keeps the first lines of the order chosen.
*/
class ConstrainedAnagramPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConstrainedAnagramPage)

public:
    ConstrainedAnagramPage(AdvancedSearchData &data, RunFrame &frame, Dialogs &dialogs,
                           QWidget *parent = nullptr);

    QString phrase() const;
    void startSearch();

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

private:
    void search(const QString &typed, AnagramSearch::WordCounts counts,
                const AnagramSearch::Constraints &constraints, Vocabulary::Choice choice,
                qsizetype limit);

    AdvancedSearchData &m_data;
    QLineEdit *m_phraseEdit;
    QLineEdit *m_requiredEdit;
    QLineEdit *m_excludedEdit;
    QSpinBox *m_minEdit;
    QSpinBox *m_maxEdit;
    std::array<QCheckBox *, 5> m_countBoxes{};
    QComboBox *m_vocabularyBox;
    QSpinBox *m_limitEdit;
    QPushButton *m_searchButton;
    QLabel *m_noteLabel;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
};
