// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AdvancedSearchWindow.h"

#include "CompoundGamesPage.h"
#include "ConstrainedAnagramPage.h"
#include "GuidedAnagramPage.h"
#include "PrintDialog.h"
#include "RunFrame.h"
#include "WordQueryPage.h"
#include "widgets/Dialogs.h"
#include "widgets/FocusKeeper.h"
#include "widgets/HelpWindow.h"
#include "widgets/WindowSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

// Puts four search pages and the personal vocabulary into one dialog. The pages share one data
// object and one run frame, so a single time label and Stop button at the foot serve them all, and
// their print requests meet in print(). An edit of the personal words copies the list, changes it
// and hands the copy to saveUserWords(), which writes the file or puts the copy back, then drops
// the shared word list and refills the widget. The settings arrive after construction through
// setSettings() and are written back by the destructor.
AdvancedSearchWindow::AdvancedSearchWindow(const Lexicon &lexicon, Dialogs &dialogs,
                                           const QString &userWordsFile, const QString &helpPage,
                                           QWidget *parent)
    : QDialog(parent), m_data(lexicon, userWordsFile), m_dialogs(dialogs), m_helpPage(helpPage)
{
    setObjectName(QStringLiteral("AdvancedSearchWindow"));
    setWindowTitle(QStringLiteral("Ricerca avanzata"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabsRA"));
    auto *comment = new QLabel(this);
    comment->setObjectName(QStringLiteral("BarCommentRA"));
    auto *time = new QLabel(this);
    time->setObjectName(QStringLiteral("BarTimeRA"));
    auto *stop = new QPushButton(QStringLiteral("Stop"), this);
    stop->setObjectName(QStringLiteral("StopRA"));
    // The frame is given the labels, the button and the tabs, and each page is given the frame, so
    // the order here is fixed: foot widgets and tabs first, then the frame, then the pages.
    m_frame = new RunFrame(comment, time, stop, m_tabs, m_dialogs, this);

    // The data object cannot be copied, so the pages work on this window's own one, and a change
    // made on the personal tab reaches them through it.
    m_queryPage = new WordQueryPage(m_data, *m_frame, m_dialogs, m_tabs);
    // print() compares the page name it receives with these object names to choose the title, so a
    // name given here is more than a label.
    m_queryPage->setObjectName(QStringLiteral("PaginaParole"));
    m_anagramPage = new ConstrainedAnagramPage(m_data, *m_frame, m_dialogs, m_tabs);
    m_anagramPage->setObjectName(QStringLiteral("PaginaAnagrammi"));
    m_tabs->addTab(m_queryPage, QStringLiteral("Parole"));
    m_tabs->addTab(m_anagramPage, QStringLiteral("Anagrammi"));
    m_gamesPage = new CompoundGamesPage(m_data, *m_frame, m_dialogs, m_tabs);
    m_gamesPage->setObjectName(QStringLiteral("PaginaGiochiEnigmistici"));
    m_tabs->addTab(m_gamesPage, QStringLiteral("Giochi enigmistici"));
    // This call also sets the list, the note and the editors that the loading at the end of the
    // constructor uses, so it has to come before that.
    m_tabs->addTab(buildUserWordsTab(), QStringLiteral("Vocabolario personale"));
    // The guided anagram: its own page, its help section, its prints and the letter board.
    m_guidedPage = new GuidedAnagramPage(m_data, *m_frame, m_dialogs, m_tabs);
    m_guidedPage->setObjectName(QStringLiteral("PaginaGuidato"));
    m_tabs->addTab(m_guidedPage, QStringLiteral("Anagramma guidato"));
    m_guidedPage->setHelpSection(QStringLiteral("anagramma-guidato"));
    connect(m_guidedPage, &SearchPage::printRequested, this, &AdvancedSearchWindow::print);
    connect(m_guidedPage, &SearchPage::helpRequested, this, [this] {
        HelpWindow::open(m_dialogs, this, m_helpPage, QStringLiteral("anagramma-guidato"));
    });
    // One signal is connected straight to another: the request leaves this window unchanged, for
    // whoever opened it to act on.
    connect(m_guidedPage, &GuidedAnagramPage::boardRequested, this,
            &AdvancedSearchWindow::boardRequested);

    connect(m_queryPage, &SearchPage::printRequested, this, &AdvancedSearchWindow::print);
    connect(m_anagramPage, &SearchPage::printRequested, this, &AdvancedSearchWindow::print);
    connect(m_gamesPage, &SearchPage::printRequested, this, &AdvancedSearchWindow::print);
    // The casts give both elements the same type, without which the braced list of two different
    // page classes would not compile.
    for (SearchPage *page :
         {static_cast<SearchPage *>(m_queryPage), static_cast<SearchPage *>(m_anagramPage)}) {
        page->setHelpSection(QStringLiteral("ricerca-avanzata"));
        connect(page, &SearchPage::helpRequested, this, [this] {
            HelpWindow::open(m_dialogs, this, m_helpPage, QStringLiteral("ricerca-avanzata"));
        });
    }
    m_gamesPage->setHelpSection(QStringLiteral("giochi-enigmistici"));
    connect(m_gamesPage, &SearchPage::helpRequested, this, [this] {
        HelpWindow::open(m_dialogs, this, m_helpPage, QStringLiteral("giochi-enigmistici"));
    });

    auto *foot = new QHBoxLayout;
    foot->addWidget(comment, 1);
    foot->addWidget(time);
    foot->addWidget(stop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(foot);
    resize(900, 560);
    // The status line as the main window's at start: no run, so no Stop to take the focus; the
    // typing goes to the first box.
    time->setText(QStringLiteral("Tempo: 0.000"));
    stop->hide();
    m_queryPage->inputBox()->setFocus();

    // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs wherever the focus is: a list of
    // choices would otherwise take them for its type-ahead and keep the user on its tab.
    for (const int step : {1, -1}) {
        // With Shift held, Qt reports the Tab key as Backtab, so the backward shortcut has to name
        // that key.
        const QKeySequence keys = step > 0 ? QKeySequence(Qt::CTRL | Qt::Key_Tab)
                                           : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
        auto *shortcut = new QShortcut(keys, m_tabs);
        // The shortcut acts while the focus is on the tab widget or on something inside it.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int count = m_tabs->count();
            // Adding the count keeps the left side of the remainder from going negative. With five
            // tabs, a step back from the first gives (0 - 1 + 5) % 5 = 4, the last, and a step on
            // from the last gives (4 + 1 + 5) % 5 = 0.
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
            // Hiding the old page can leave no widget with the focus. The new page then takes it,
            // since the shortcut needs the focus inside the tabs to work a second time.
            if (!QApplication::focusWidget())
                m_tabs->currentWidget()->setFocus();
        });
    }

    QString message;
    // Loading waits until the tab exists, because a failure is told in its note and switches off
    // its editors.
    if (!m_data.userWords().load(m_data.userWordsFile(), &message)) {
        // A list that is there but cannot be read is not written over with what the user adds
        // now: it is left alone, and so is the tab.
        m_userNote->setText(message.replace(u'\r', u'\n'));
        // These are the word box and the three buttons. With them disabled none of the handlers
        // that save can be started, the box's Return key included.
        for (QWidget *editor : m_userEditors)
            editor->setEnabled(false);
    }
    // The shared list is made at the first request and then kept. One asked for before the loading
    // would lack the loaded words, so it is dropped here.
    m_data.userWordsChanged();
    refreshUserWords();
}

// This body runs before the base class deletes the child widgets, so the pages can still be read.
// Without a call to setSettings() nothing is saved.
AdvancedSearchWindow::~AdvancedSearchWindow()
{
    // The pages' choices go back into the settings, written when the program ends.
    if (m_settings)
        m_settings->saveParts(this);
}

// The pointer is kept but not owned: the settings must live until this window has been destroyed,
// because the destructor uses them again. A null pointer turns off both restoring and saving.
void AdvancedSearchWindow::setSettings(WindowSettings *settings)
{
    m_settings = settings;
    if (m_settings)
        m_settings->restoreParts(this);
}

// Makes the tab and, on the way, the members that the add, remove and import handlers work with.
// The caller puts the returned widget into the tabs.
QWidget *AdvancedSearchWindow::buildUserWordsTab()
{
    auto *tab = new QWidget(m_tabs);
    tab->setObjectName(QStringLiteral("PaginaPersonale"));
    m_userList = new QListWidget(tab);
    m_userList->setObjectName(QStringLiteral("ListaPersonale"));
    // Several words can be selected together, and removeUserWord() takes them all out with one
    // save.
    m_userList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_userWordEdit = new QLineEdit(tab);
    m_userWordEdit->setObjectName(QStringLiteral("EditParola"));
    auto *add = new QPushButton(QStringLiteral("Aggiungi"), tab);
    add->setObjectName(QStringLiteral("AggiungiParola"));
    auto *remove = new QPushButton(QStringLiteral("Rimuovi"), tab);
    remove->setObjectName(QStringLiteral("RimuoviParola"));
    auto *import = new QPushButton(QStringLiteral("Importa..."), tab);
    import->setObjectName(QStringLiteral("ImportaParole"));
    m_userNote = new QLabel(tab);
    m_userNote->setObjectName(QStringLiteral("NotePersonale"));
    m_userNote->setWordWrap(true);
    // The note may hold a refused word or a file path, which the user can then select and copy.
    m_userNote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *row = new QHBoxLayout;
    row->addWidget(m_userWordEdit, 1);
    row->addWidget(add);
    row->addWidget(remove);
    row->addWidget(import);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(QStringLiteral("Le tue parole (nomi, marchi, neologismi):"), tab));
    layout->addWidget(m_userList, 1);
    layout->addLayout(row);
    layout->addWidget(m_userNote);

    // The widgets to disable when the file cannot be loaded. A new control that changes the words
    // belongs in this list too.
    m_userEditors = {m_userWordEdit, add, remove, import};
    connect(add, &QPushButton::clicked, this, &AdvancedSearchWindow::addUserWord);
    connect(m_userWordEdit, &QLineEdit::returnPressed, this, &AdvancedSearchWindow::addUserWord);
    connect(remove, &QPushButton::clicked, this, &AdvancedSearchWindow::removeUserWord);
    connect(import, &QPushButton::clicked, this, &AdvancedSearchWindow::importUserWords);
    return tab;
}

// Refills the list from the words in memory. Clearing it deletes its items and the selection with
// them, so a caller that needs the selected texts must copy them first, as removeUserWord() does.
void AdvancedSearchWindow::refreshUserWords()
{
    m_userList->clear();
    m_userList->addItems(m_data.userWords().words());
}

// Expects the words already changed and a copy taken before the change. The return value tells the
// caller whether the change stands.
bool AdvancedSearchWindow::saveUserWords(const UserWords &before)
{
    QString message;
    const bool saved = m_data.userWords().save(m_data.userWordsFile(), &message, m_userWordsIo);
    if (!saved) {
        // The file stayed as it was, and so does the list: what the window shows is what a
        // later start will read.
        m_data.userWords() = before;
        m_dialogs.message(message, Dialogs::Icon::Error);
    }
    // This is done after a failure as well, so that the shared list and the widget are both made
    // from the words as they now stand, changed or put back.
    m_data.userWordsChanged();
    refreshUserWords();
    return saved;
}

void AdvancedSearchWindow::addUserWord()
{
    QString reason;
    const QString text = m_userWordEdit->text();
    // The copy has to be taken before add() alters the words, or there would be nothing to go back
    // to if the save fails.
    const UserWords before = m_data.userWords();
    // A refused word is neither saved nor cleared: the note quotes it with the reason, and the
    // text stays in the box to be corrected.
    if (!m_data.userWords().add(text, &reason)) {
        m_userNote->setText(QStringLiteral("\u00AB%1\u00BB non aggiunta: %2.").arg(text, reason));
        return;
    }
    // A word that could not be saved stays in the box, to be added again.
    if (!saveUserWords(before))
        return;
    // Reached after a successful save, so the note of an earlier refusal goes together with the
    // accepted text.
    m_userNote->setText(QString());
    m_userWordEdit->clear();
}

// Removes the selected words or, with no selection, the one typed in the box. The words are
// gathered as plain text first, because the refresh after saving deletes the list items.
void AdvancedSearchWindow::removeUserWord()
{
    QStringList words;
    for (const QListWidgetItem *item : m_userList->selectedItems())
        words.append(item->text());
    if (words.isEmpty())
        words.append(m_userWordEdit->text());
    const UserWords before = m_data.userWords();
    bool removed = false;
    // The call stands on the left of the "or" so that it is made for each word. The other way
    // round, the first success would short-circuit the rest: of three selected words just one
    // would go.
    for (const QString &word : words)
        removed = m_data.userWords().remove(word) || removed;
    // If no word was found in the list there is nothing to write, and the file is left untouched.
    if (removed)
        saveUserWords(before);
}

// Reads a text file, adds its words in one go and saves once for all of them, so a failed save
// undoes the whole import and not part of it.
void AdvancedSearchWindow::importUserWords()
{
    const QString path = m_dialogs.openFileName();
    // An empty path means there is no file to import; the words and the note stay as they are.
    if (path.isEmpty())
        return;
    QString message;
    const std::optional<QByteArray> bytes = UserWords::readFile(path, &message);
    // The words have not been touched yet at this point, so a file that cannot be read needs no
    // undoing.
    if (!bytes) {
        m_dialogs.message(message, Dialogs::Icon::Error);
        return;
    }
    const UserWords before = m_data.userWords();
    const UserWords::ImportReport report = m_data.userWords().importText(*bytes);
    // The save is tried when at least one word was added. A file of nothing but known words skips
    // it and goes on to the report. On failure saveUserWords() has already shown the error and put
    // the old words back.
    if (report.added > 0 && !saveUserWords(before)) {
        m_userNote->setText(QStringLiteral("Parole non importate: il file %1 non si pu\u00F2 "
                                           "scrivere.")
                                .arg(m_data.userWordsFile()));
        return;
    }
    // Two new words and one already present give "Parole aggiunte: 2; già presenti: 1.", followed
    // by the report's problem lines, each on its own line of the note.
    QStringList lines{QStringLiteral("Parole aggiunte: %1; gi\u00E0 presenti: %2.")
                          .arg(report.added)
                          .arg(report.duplicates)};
    lines += report.problemLines();
    m_userNote->setText(lines.join(u'\n'));
}

void AdvancedSearchWindow::print(const QString &pageName, const QString &input,
                                 const QStringList &lines, bool interrupted)
{
    // The header names the tab the list comes from.
    const QString name = pageName == m_queryPage->objectName()
                             ? QStringLiteral("Ricerca avanzata - Parole")
                         : pageName == m_gamesPage->objectName()
                             ? QStringLiteral("Ricerca avanzata - Giochi enigmistici")
                             : QStringLiteral("Ricerca avanzata - Anagrammi");
    // The choice above ends in "Anagrammi" for every page it does not test, the guided one
    // included, so that page is told apart here and its title replaces the other.
    const QString title = pageName == m_guidedPage->objectName()
                              ? QStringLiteral("Ricerca avanzata - Anagramma guidato")
                              : name;
    // Declared before the dialog and therefore destroyed after it, when the print dialog is
    // already gone.
    const FocusKeeper focus(m_queryPage->inputBox());
    PrintDialog dialog(m_dialogs, this);
    dialog.prepare(title, input, lines, interrupted);
    dialog.exec();
}

void AdvancedSearchWindow::closeEvent(QCloseEvent *event)
{
    // A search letting events run ends at its next step before the window goes.
    if (m_frame->isRunning())
        m_frame->requestStop();
    QDialog::closeEvent(event);
}
