// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "search/ResultSink.h"

class Lexicon;
class QCheckBox;
class QLineEdit;
class VocabularyGroup;
class WordList;

/*!
    The page "Giochi": the analysis of one word for the classic puzzle
    transformations (cambi, zeppe, scarti, scambi, spostamenti, palindromi e
    antipodi), and the lists of all palindromes and all reversible words
    (bifronti) of a vocabulary.
*/
class GamesPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GamesPage)

public:
    GamesPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent = nullptr);

private:
    void analyse();
    //! One of the two whole-vocabulary scans.
    void scanVocabulary(RunResult (*scan)(const WordList &, ResultSink &));

    const Lexicon &m_lexicon;
    QLineEdit *m_textEdit = nullptr;
    QCheckBox *m_cambiBox = nullptr;
    QCheckBox *m_zeppeBox = nullptr;
    QCheckBox *m_scartiBox = nullptr;
    QCheckBox *m_scambiBox = nullptr;
    QCheckBox *m_spostamentiBox = nullptr;
    QCheckBox *m_palindromiBox = nullptr;
    VocabularyGroup *m_vocabularyGroup = nullptr;
    QPushButton *m_analyseButton = nullptr;
    QPushButton *m_palindromesButton = nullptr;
    QPushButton *m_reversiblesButton = nullptr;
    QLabel *m_totalLabel = nullptr;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
};
