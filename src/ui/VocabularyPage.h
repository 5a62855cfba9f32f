// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "lexicon/Vocabulary.h"
#include "search/VocabularySearch.h"

class Lexicon;
class QLineEdit;
class QSpinBox;
class QToolButton;
class VocabularyGroup;

/*!
    The page "Vocabolario": the words of a vocabulary that match a pattern,
    within a range of lengths that is active while the pattern holds a "*",
    and the help on the pattern symbols.
*/
class VocabularyPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VocabularyPage)

public:
    VocabularyPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs,
                   QWidget *parent = nullptr);

    //! The pattern as typed, which the printed header reports.
    QString pattern() const;
    //! Gives the focus to the pattern box.
    void focusPattern();

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

private:
    void startSearch();
    void search(const QString &pattern, VocabularySearch::LengthRange range,
                Vocabulary::Choice choice);
    //! Switches the length range on while the pattern holds a "*" and moves the minimum.
    void followPattern();
    void showSymbols();

    QLineEdit *m_patternEdit = nullptr;
    QToolButton *m_symbolsButton = nullptr;
    QSpinBox *m_minEdit = nullptr;
    QSpinBox *m_maxEdit = nullptr;
    VocabularyGroup *m_vocabularyGroup = nullptr;
    QPushButton *m_searchButton = nullptr;
    QListView *m_resultView = nullptr;
    ResultListModel *m_results = nullptr;
};
