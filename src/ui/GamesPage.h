// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "lexicon/Vocabulary.h"
#include "search/ResultSink.h"
#include "search/WordAnalysis.h"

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

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

private:
    void analyse();
    void runAnalysis(const QString &text, WordAnalysis::Sections sections,
                     Vocabulary::Choice choice);
    using Scan = RunResult (*)(const WordList &, ResultSink &);
    //! One of the two whole-vocabulary scans, whose rows the formatter of Format shows.
    template <typename Format> void scanVocabulary(Scan scan, Vocabulary::Choice choice);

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
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
};
