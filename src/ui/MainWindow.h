// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WebLinks.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

class AboutDialog;
class AnagramPage;
class BisensiPage;
class BoardPage;
class CrosswordPage;
class Dialogs;
class GamesPage;
class LettersPage;
class Lexicon;
class PrintDialog;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class RunFrame;
class SearchPage;
class VocabularyPage;
class WindowSettings;

/*!
    The main window: it hosts the pages of the searches in its tabbed area,
    the status bar with the run frame that every search shares, the menus with
    the tool-window commands, and the start-up state.
*/
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    MainWindow(const Lexicon &lexicon, Dialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    //! The search page shown last: the board leaves it as it was.
    const SearchPage *searchPage() const { return m_searchPage; }
    //! Lines a result list takes before a search is ended; tests lower it.
    void setResultLimit(qsizetype limit);
    //! The help page that the "Aiuto" commands open.
    void setHelpPage(const QString &path) { m_helpPage = path; }
    //! The folder the word files were loaded from, which the About box shows.
    void setDataFolder(const QString &folder);
    //! The web site and mail addresses of the "?" menu and the About box.
    void setWebLinks(const WebLinks &links);
    //! Where the user's own words are kept ("Ricerca avanzata").
    void setUserWordsFile(const QString &userWordsFile);
    //! The settings the advanced window's pages restore when it opens and save when it closes.
    void setSettings(WindowSettings *settings) { m_settings = settings; }
    //! The run frame of the searches (tests give it a clock of their own).
    RunFrame &runFrame() { return *m_frame; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPages();
    void buildStatusBar();
    void buildMenus();
    //! A command of the menu "&Strumenti": create makes the tool window it opens.
    QAction *addToolCommand(QMenu *menu, const char *name, const QString &caption,
                            std::function<QDialog *()> create);
    void openToolWindow(const std::function<QDialog *()> &create);
    //! The page switch steps over a hidden page and remembers the search page shown.
    void pageChanged();
    void showVocabularyInfo();
    //! The help page at section (empty: its top), with the desktop's browser or, when that
    //! fails, in the program's own help window.
    void openHelp(const QString &section = QString());
    //! The help page in the program's own help window.
    void openHelpInProgram();
    //! The input box of the page shown, where the focus goes back when nothing else had it.
    QWidget *pageInputBox() const;
    //! "Stampa" of a page: the print dialog, which prints its name, input and list lines.
    void printList(const QString &pageName, const QString &input, const QStringList &lines,
                   bool interrupted);
    void useBoard(const QString &text);

    const Lexicon &m_lexicon;
    Dialogs &m_dialogs;
    QString m_helpPage;
    QString m_userWordsFile;
    QStringList m_keptAnagrams; // the guided anagrams kept, for the whole session
    WindowSettings *m_settings = nullptr;

    QTabWidget *m_pages = nullptr;
    QLabel *m_commentLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QPushButton *m_stopButton = nullptr;
    RunFrame *m_frame = nullptr;
    PrintDialog *m_printDialog = nullptr;
    AboutDialog *m_aboutDialog = nullptr;
    WebLinks m_links = WebLinks::configured();
    QAction *m_siteAction = nullptr; // SitoWeb1
    int m_shownPage = 0;             // the page shown before the last switch
    const SearchPage *m_searchPage = nullptr;

    VocabularyPage *m_vocabularyPage = nullptr;
    AnagramPage *m_anagramPage = nullptr;
    BoardPage *m_boardPage = nullptr;
    LettersPage *m_lettersPage = nullptr;
    GamesPage *m_gamesPage = nullptr;
    CrosswordPage *m_crosswordPage = nullptr;
    BisensiPage *m_bisensiPage = nullptr;
};
