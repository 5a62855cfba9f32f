// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "AdvancedSearchData.h"
#include "search/RunTexts.h"

#include <QDialog>

class ConstrainedAnagramPage;
class Dialogs;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class RunFrame;
class WordQueryPage;

/*!
    "Ricerca avanzata": the word query and the constrained anagrams on two
    tabs, each with its result list and its Salva, Copia and Stampa, the run
    frame's time, progress and Stop at the foot of the window, and a third tab
    where the user keeps the personal vocabulary (add, remove, import a text
    file). The user's words are written to their file at every change; the
    shipped word files are never written.
*/
class AdvancedSearchWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdvancedSearchWindow)

public:
    AdvancedSearchWindow(const Lexicon &lexicon, Dialogs &dialogs, const QString &frequencyFile,
                         const QString &userWordsFile, const QString &helpPage = QString(),
                         QWidget *parent = nullptr);
    ~AdvancedSearchWindow() override;

private:
    QWidget *buildUserWordsTab();
    void refreshUserWords();
    bool saveUserWords();
    void addUserWord();
    void removeUserWord();
    void importUserWords();
    void print(const QString &pageName, const QString &input, const QStringList &lines,
               bool interrupted);
    void closeEvent(QCloseEvent *event) override;

    AdvancedSearchData m_data;
    Dialogs &m_dialogs;
    QString m_helpPage;
    QTabWidget *m_tabs;
    RunFrame *m_frame;
    WordQueryPage *m_queryPage;
    ConstrainedAnagramPage *m_anagramPage;
    QListWidget *m_userList = nullptr;
    QLineEdit *m_userWordEdit = nullptr;
    QLabel *m_userNote = nullptr;
};
