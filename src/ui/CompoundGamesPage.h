// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "compound/CompoundSearch.h"
#include "compound/WordLadder.h"
#include "lexicon/Vocabulary.h"
#include "lexicon/WordSource.h"

#include <memory>

class AdvancedSearchData;
class CompoundIndex;
class QCheckBox;
class QComboBox;
class QSpinBox;

/*!
    The "Giochi enigmistici" page of the "Ricerca avanzata" window: the
    compound games (sciarade, incastri, intarsi, lucchetti, cerniere,
    biscarti) and the word ladders. A scheme is chosen with its formula and an
    example beside it; "Scomponi" lists the ways the first word splits under
    it, "Componi" what the two words make (in both orders, under the scheme or
    under every scheme), "Cerca tutti" every instance in the vocabulary, with
    the part lengths, the length of the shared piece, the intarsio's pieces, a
    word some line must contain, a part that must be a given word and a limit.
    "Cerca catene" lists the shortest chains between two words, and says how
    many there are. The order and "solo parole comuni" are the list's. The
    index of a vocabulary's words is made by the first search that needs it
    and kept for the next ones.
*/
class CompoundGamesPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompoundGamesPage)

public:
    CompoundGamesPage(AdvancedSearchData &data, RunFrame &frame, Dialogs &dialogs,
                      QWidget *parent = nullptr);
    ~CompoundGamesPage() override;

    void split();
    void join();
    void findAll();
    void findChains();

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

private:
    //! The query of the boxes in mode; nothing when a box holds what cannot be asked (the user
    //! is told where).
    std::optional<CompoundSearch::Query> queryOf(CompoundSearch::Mode mode);
    void search(const CompoundSearch::Query &query, Vocabulary::Choice choice, qsizetype limit);
    void searchChains(const WordLadder::Query &query, Vocabulary::Choice choice);
    //! The index of vocabulary's list, made when it is not the one kept.
    const CompoundIndex &indexOf(const Vocabulary &vocabulary);
    //! What the ladders keep of vocabulary's list, made anew with the index.
    WordLadder::Index &laddersOf(const Vocabulary &vocabulary);
    void schemeChanged();

    AdvancedSearchData &m_data;
    QComboBox *m_schemeBox;
    QLabel *m_formulaLabel;
    QLabel *m_exampleLabel;
    QLineEdit *m_word1Edit;
    QLineEdit *m_word2Edit;
    QCheckBox *m_everySchemeBox;
    QLineEdit *m_diagramEdit;
    QSpinBox *m_keyMinEdit;
    QSpinBox *m_keyMaxEdit;
    QSpinBox *m_piecesEdit;
    QLineEdit *m_containsEdit;
    QComboBox *m_partBox;
    QLineEdit *m_partWordEdit;
    QSpinBox *m_limitEdit;
    QComboBox *m_vocabularyBox;
    QLineEdit *m_fromEdit;
    QLineEdit *m_toEdit;
    QCheckBox *m_cambioBox;
    QCheckBox *m_zeppaBox;
    QCheckBox *m_scartoBox;
    QSpinBox *m_chainLimitEdit;
    QLabel *m_chainCountLabel;
    QLabel *m_noteLabel;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
    WordSource m_indexed; // the list m_index was made of, kept while the index is
    std::unique_ptr<CompoundIndex> m_index;
    std::unique_ptr<WordLadder::Index> m_ladders; // of m_indexed too, made by the first ladder
};
