// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "search/BisensiSearch.h"

#include <array>

class Lexicon;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

/*!
    The page "Bisensi": the double-meaning words that match a pattern, a
    range of lengths and a filter by grammatical type, or all of them, and the
    types of a listed word spelled out; under them, in a box of their own, the
    meanings of the word (BisensiMeanings), or "dati non disponibili" without
    the meanings file.
*/
class BisensiPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BisensiPage)

public:
    BisensiPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs,
                QWidget *parent = nullptr);

private:
    //! "Inizia ricerca" (all false) and "Mostra tutti" (all true).
    void startSearch(bool all);
    void search(bool all, const BisensiSearch::Query &query);
    void showSymbols();
    void describeSelectedLine();
    //! The meanings of the word of line, or what stands in for them.
    void showMeanings(const QString &line);

    QLineEdit *m_patternEdit = nullptr;
    QToolButton *m_symbolsButton = nullptr;
    QSpinBox *m_minEdit = nullptr;
    QSpinBox *m_maxEdit = nullptr;
    std::array<std::array<QRadioButton *, 3>, 7> m_typeRows{}; // Sì, No, Indiff. per row
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_showAllButton = nullptr;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
    QPlainTextEdit *m_typesText = nullptr;
    QPlainTextEdit *m_meaningsText = nullptr;
};
