// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "lexicon/QueryPattern.h"
#include "lexicon/Vocabulary.h"
#include "search/WordQuery.h"

#include <array>

class AdvancedSearchData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

/*!
    The first page of the "Ricerca avanzata" window: the word query with
    letter sets, "Contiene", "Esclude", "Solo lettere", the length range, the
    vocabulary and the categories of the words (" Categorie ": the words with
    at least one of the categories ticked "sì" and none of those ticked "no";
    "dati non disponibili" without verbix2.cat), see WordQuery; the order and
    the common words are the list's.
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

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

private:
    void followQuery();
    //! The categories ticked, read into options; false when the file cannot give them (the
    //! box goes off and says so).
    bool readCategories(WordQuery::Options &options);
    void disableCategories();
    void search(const QueryPattern &pattern, const WordQuery::Options &options,
                Vocabulary::Choice choice);

    AdvancedSearchData &m_data;
    QLineEdit *m_queryEdit;
    QLineEdit *m_containsEdit;
    QLineEdit *m_excludesEdit;
    QLineEdit *m_onlyEdit;
    QCheckBox *m_reuseBox;
    QSpinBox *m_minEdit;
    QSpinBox *m_maxEdit;
    QComboBox *m_vocabularyBox;
    QGroupBox *m_categoriesBox = nullptr;
    QLabel *m_categoriesNote = nullptr;
    std::array<std::array<QCheckBox *, 2>, 6> m_categoryRows{}; // sì, no per category
    QPushButton *m_searchButton;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
};
