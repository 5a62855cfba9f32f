// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "AdvancedSearchData.h"
#include "io/SafeFileWriter.h"

#include <QDialog>

class CompoundGamesPage;
class ConstrainedAnagramPage;
class Dialogs;
class GuidedAnagramPage;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class RunFrame;
class WindowSettings;
class WordQueryPage;

/*!
    "Ricerca avanzata": the word query, the constrained anagrams and the
    compound games with the word ladders on three tabs, each with its result
    list and its Salva, Copia and Stampa, the run
    frame's time, progress and Stop at the foot of the window, and a third tab
    where the user keeps the personal vocabulary (add, remove, import a text
    file). The user's words are written to their file at every change, and a
    change that cannot be written is reported and undone, so the list shown is
    the one on disk; the shipped word files are never written.
*/
class AdvancedSearchWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdvancedSearchWindow)

public:
    AdvancedSearchWindow(const Lexicon &lexicon, Dialogs &dialogs, const QString &userWordsFile,
                         const QString &helpPage = QString(), QWidget *parent = nullptr);
    ~AdvancedSearchWindow() override;

    //! The settings its pages are restored from now and saved to when the window goes.
    void setSettings(WindowSettings *settings);

    //! For tests: the system calls the personal list is saved with.
    void setUserWordsIo(const SafeFileWriter::Io &io) { m_userWordsIo = io; }

    //! The "Anagramma guidato" tab.
    GuidedAnagramPage *guidedAnagramPage() const { return m_guidedPage; }

signals:
    //! "Usa la lavagna" of a tab: the text to lay out on the letter board.
    void boardRequested(const QString &text);

private:
    QWidget *buildUserWordsTab();
    void refreshUserWords();
    //! Saves the changed personal list; on failure says why and puts back the list before.
    bool saveUserWords(const UserWords &before);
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
    CompoundGamesPage *m_gamesPage;
    GuidedAnagramPage *m_guidedPage;
    QListWidget *m_userList = nullptr;
    QLineEdit *m_userWordEdit = nullptr;
    QLabel *m_userNote = nullptr;
    QList<QWidget *> m_userEditors; // the word box and its buttons
    SafeFileWriter::Io m_userWordsIo = SafeFileWriter::systemIo();
    WindowSettings *m_settings = nullptr;
};
