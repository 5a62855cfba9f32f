// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "lexicon/Vocabulary.h"
#include "search/GuidedAnagram.h"
#include "search/GuidedCandidates.h"

#include <QStringList>

#include <optional>

class AdvancedSearchData;
class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;

/*!
    "Anagramma guidato", a tab of the "Ricerca avanzata" window: an anagram
    built word by word. The phrase box (at most 26 letters) gives the letters;
    "Lettere rimanenti:" shows those the working phrase leaves; the list beside
    it holds the words of the chosen vocabulary that fit in them, filtered by a
    query of the "Parole" tab, a length range and "solo parole comuni", ordered
    by commonness, length or alphabet, with their ranks. Enter or a double-click
    on a word adds it; the words of the working phrase move left and right
    (Alt+Left, Alt+Right) and go back (Delete); every step can be undone
    (Ctrl+Z) or shown again from the history. "Completa" lists the anagrams of
    the remaining letters through the run frame; a line of it is taken whole.
    A finished anagram goes into the kept list with "Conserva"; the kept list
    is saved, copied and printed, sent to the AFA window or laid out on the
    letter board.
*/
class GuidedAnagramPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GuidedAnagramPage)

public:
    GuidedAnagramPage(AdvancedSearchData &data, RunFrame &frame, Dialogs &dialogs,
                      QWidget *parent = nullptr);

    //! The list the kept anagrams go to; the page's own when none is given. The main window
    //! gives one of its own, so that they stay for the whole session.
    void setKeptAnagrams(QStringList *kept);
    const GuidedAnagram &guide() const { return m_guide; }

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

signals:
    //! "Usa la lavagna": the text to lay out on the letter board.
    void boardRequested(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLayout *buildWorkColumn();
    QLayout *buildCandidateColumn();
    QLayout *buildKeptColumn();

    void phraseChanged(const QString &text);
    void vocabularyChanged();
    //! The step shown changed: every view follows it.
    void showStep(int selectWord = -1);
    void updateCandidates();
    void addCandidate(const QModelIndex &index);
    void takeCompletion(const QModelIndex &index);
    void moveSelected(int offset);
    void removeSelected();
    void undo();
    void complete();
    void keep();
    void sendToAfa();
    void useBoard();
    //! The kept anagrams whose letters are the phrase's.
    QStringList keptOfPhrase() const;
    int selectedWord() const;

    AdvancedSearchData &m_data;
    GuidedAnagram m_guide;
    GuidedCandidates m_candidates;
    std::optional<Vocabulary> m_vocabulary;
    QString m_acceptedPhrase;
    QStringList m_ownKept;
    QStringList *m_kept = &m_ownKept;

    QLineEdit *m_phraseEdit;
    QLabel *m_noteLabel;
    QLabel *m_remainingLabel;
    QListWidget *m_workList;
    QListWidget *m_historyList;
    QComboBox *m_vocabularyBox;
    QLineEdit *m_filterEdit;
    QLabel *m_filterNote;
    QSpinBox *m_minEdit;
    QSpinBox *m_maxEdit;
    QCheckBox *m_commonBox;
    QSpinBox *m_thresholdBox;
    QComboBox *m_orderBox;
    QLabel *m_candidateTotal;
    QListView *m_candidateView;
    ResultListModel *m_candidateModel;
    QSpinBox *m_wordsEdit;
    QPushButton *m_completeButton;
    QLabel *m_completionTotal;
    QListView *m_completionView;
    ResultListModel *m_completionModel;
    QPushButton *m_keepButton;
    QListView *m_keptView;
    ResultListModel *m_keptModel;
    QList<QPushButton *> m_stepButtons; // left, right, back, undo
};
