// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"

class AdvancedSearchData;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

/*!
    The first page of the "Ricerca avanzata" window: the word query with
    letter sets, "Contiene", "Esclude", "Solo lettere", the length range,
    the vocabulary, the common words and the order (see WordQuery).
*/
class WordQueryPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordQueryPage)

public:
    WordQueryPage(AdvancedSearchData &data, RunFrame &frame, Dialogs &dialogs,
                  QWidget *parent = nullptr);

    QString query() const;
    void startSearch();

private:
    void followQuery();

    AdvancedSearchData &m_data;
    QLineEdit *m_queryEdit;
    QLineEdit *m_containsEdit;
    QLineEdit *m_excludesEdit;
    QLineEdit *m_onlyEdit;
    QCheckBox *m_reuseBox;
    QSpinBox *m_minEdit;
    QSpinBox *m_maxEdit;
    QComboBox *m_vocabularyBox;
    QCheckBox *m_commonBox;
    QSpinBox *m_commonEdit;
    QComboBox *m_orderBox;
    QPushButton *m_searchButton;
    QLabel *m_totalLabel = nullptr;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
};
