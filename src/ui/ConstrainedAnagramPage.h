// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"

#include <array>

class AdvancedSearchData;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

/*!
    The second page of the "Ricerca avanzata" window: the multi-word anagrams
    with required and excluded words, word lengths, word counts, common words,
    a limit and the order (see AnagramSearch::Constraints).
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

private:
    AdvancedSearchData &m_data;
    QLineEdit *m_phraseEdit;
    QLineEdit *m_requiredEdit;
    QLineEdit *m_excludedEdit;
    QSpinBox *m_minEdit;
    QSpinBox *m_maxEdit;
    std::array<QCheckBox *, 5> m_countBoxes{};
    QComboBox *m_vocabularyBox;
    QCheckBox *m_commonBox;
    QSpinBox *m_commonEdit;
    QComboBox *m_orderBox;
    QSpinBox *m_limitEdit;
    QPushButton *m_searchButton;
    QLabel *m_noteLabel;
    QLabel *m_totalLabel = nullptr;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
};
