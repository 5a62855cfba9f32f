// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "MainWindow.h"

#include "AboutDialog.h"
#include "AdvancedSearchWindow.h"
#include "GuidedAnagramPage.h"
#include "AnagramPage.h"
#include "BisensiPage.h"
#include "CrosswordGridView.h"
#include "CrosswordPage.h"
#include "GamesPage.h"
#include "LettersPage.h"
#include "PrintDialog.h"
#include "RunFrame.h"
#include "VocabularyPage.h"
#include "board/BoardPage.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LoadError.h"
#include "tools/AfaWindow.h"
#include "tools/CernitaWindow.h"
#include "tools/MirrorWindow.h"
#include "tools/PalindromeWindow.h"
#include "tools/PhraseAnagramWindow.h"
#include "widgets/Dialogs.h"
#include "widgets/LoadFailure.h"
#include "widgets/FocusKeeper.h"
#include "widgets/HelpWindow.h"
#include "widgets/ObjectName.h"
#include "widgets/UiTexts.h"
#include "widgets/WindowSettings.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

using ObjectName::named;

namespace {

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

MainWindow::MainWindow(const Lexicon &lexicon, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_lexicon(lexicon), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(UiTexts::mainCaption());
    setFont(boldFont(font()));

    m_pages = named(new QTabWidget(this), "PageControl1");
    // The tab captions in the plain weight: so the seven pages' tabs fit the window's first width.
    QFont tabFont = m_pages->tabBar()->font();
    tabFont.setBold(false);
    m_pages->tabBar()->setFont(tabFont);
    setCentralWidget(m_pages);
    buildStatusBar();
    m_frame = new RunFrame(m_commentLabel, m_timeLabel, m_stopButton, m_pages, m_dialogs, this);
    buildPages();
    buildMenus();
    // Made once: the layout chosen in it lasts while the program runs.
    m_printDialog = new PrintDialog(m_dialogs, this);
    m_aboutDialog = new AboutDialog(m_links, m_dialogs, this);
    // The window opens at its first size, which is also its smallest; it may grow or be
    // maximised, and the lists, the type description and the board grow with it.
    const QSize start(600, 498 + statusBar()->sizeHint().height());
    resize(start);
    setMinimumSize(start);

    // Start-up: the first page with the focus in its box.
    m_frame->setComment(UiTexts::startNotice());
    m_stopButton->hide();
    m_pages->setCurrentIndex(0);
    m_searchPage = m_vocabularyPage;
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);
    m_vocabularyPage->focusPattern();
}

MainWindow::~MainWindow()
{
    // The tab widget announces its last page changes while the window's children go.
    m_pages->disconnect(this);
}

void MainWindow::setResultLimit(qsizetype limit)
{
    m_frame->setResultLimit(limit);
}

void MainWindow::buildPages()
{
    m_vocabularyPage = new VocabularyPage(m_lexicon, *m_frame, m_dialogs, m_pages);
    m_anagramPage = new AnagramPage(m_lexicon, *m_frame, m_dialogs, m_pages);
    m_boardPage = new BoardPage(m_dialogs, m_pages);
    m_lettersPage = new LettersPage(m_lexicon, *m_frame, m_dialogs, m_pages);
    m_gamesPage = new GamesPage(m_lexicon, *m_frame, m_dialogs, m_pages);
    m_crosswordPage = new CrosswordPage(m_lexicon, *m_frame, m_dialogs, m_pages);
    m_bisensiPage = new BisensiPage(m_lexicon, *m_frame, m_dialogs, m_pages);

    const struct
    {
        QWidget *page;
        const char *name;
    } pages[] = {
        {m_vocabularyPage, "Vocabolario"}, {m_anagramPage, "Anagramma"},
        {m_boardPage, "Lavagna"},          {m_lettersPage, "Lettere"},
        {m_gamesPage, "Giochi"},           {m_crosswordPage, "Cruciverba"},
        {m_bisensiPage, "Bisensi"},
    };
    for (const auto &entry : pages) {
        entry.page->setObjectName(QLatin1StringView(entry.name));
        m_pages->addTab(entry.page, QLatin1StringView(entry.name));
    }
    // F1 on the board opens its section of the help, as on the search pages.
    auto *boardHelp = new QShortcut(QKeySequence(Qt::Key_F1), m_boardPage);
    boardHelp->setContext(Qt::WindowShortcut);
    connect(boardHelp, &QShortcut::activated, this,
            [this] { openHelp(QStringLiteral("lavagna")); });

    for (SearchPage *page : std::initializer_list<SearchPage *>{
             m_vocabularyPage, m_anagramPage, m_lettersPage, m_gamesPage, m_bisensiPage}) {
        connect(page, &SearchPage::printRequested, this, &MainWindow::printList);
        connect(page, &SearchPage::helpRequested, this, &MainWindow::openHelp);
    }
    connect(m_crosswordPage, &SearchPage::helpRequested, this, &MainWindow::openHelp);
    connect(m_anagramPage, &AnagramPage::boardRequested, this, &MainWindow::useBoard);
}

void MainWindow::buildStatusBar()
{
    m_commentLabel = named(new QLabel(this), "BarComment");
    m_timeLabel = named(new QLabel(QStringLiteral("Tempo: 0.000"), this), "BarTime");
    m_stopButton = named(new QPushButton(QStringLiteral("Stop"), this), "Stop");
    // A margin after "Tempo:", which otherwise touches the window's right edge.
    statusBar()->setContentsMargins(0, 0, 10, 0);
    statusBar()->addWidget(m_commentLabel, 1);
    statusBar()->addPermanentWidget(m_timeLabel);
    statusBar()->addPermanentWidget(m_stopButton);
}

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction *printer = file->addAction(QStringLiteral("&Stampante..."));
    printer->setObjectName(QStringLiteral("Stampante1"));
    connect(printer, &QAction::triggered, this, [this] { m_dialogs.printerSetup(); });
    file->addSeparator();
    QAction *exit = file->addAction(QStringLiteral("&Esci"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, &MainWindow::close);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Strumenti"));
    addToolCommand(tools, "Controllofrasepalindroma1",
                   QStringLiteral("Controllo frase &palindroma"),
                   [this] { return new PalindromeWindow(m_dialogs, this); });
    addToolCommand(tools, "Controllocernitatotale1", QStringLiteral("Controllo &cernita totale"),
                   [this] { return new CernitaWindow(m_dialogs, this); });
    addToolCommand(tools, "Frasianagrammate1", QStringLiteral("Controllo &frase anagrammata"),
                   [this] { return new PhraseAnagramWindow(m_dialogs, this); });
    // The mirror window stays out of reach: its menu item is built hidden and never shown.
    addToolCommand(tools, "Specchio1", QStringLiteral("&Specchio"), [this] {
        return new MirrorWindow(m_dialogs, this);
    })->setVisible(false);
    tools->addSeparator();
    addToolCommand(tools, "Analisifrasianagrammate1",
                   QStringLiteral("&AFA - Analisi frasi anagrammate"),
                   [this] { return new AfaWindow(m_dialogs, this); });
    tools->addSeparator();
    addToolCommand(tools, "RicercaAvanzata1", QStringLiteral("&Ricerca avanzata"), [this] {
        auto *window =
            new AdvancedSearchWindow(m_lexicon, m_dialogs, m_userWordsFile, m_helpPage, this);
        window->setSettings(m_settings);
        window->guidedAnagramPage()->setKeptAnagrams(&m_keptAnagrams);
        connect(window, &AdvancedSearchWindow::boardRequested, this,
                [this, window](const QString &text) {
                    window->close();
                    useBoard(text);
                });
        return window;
    });

    QMenu *show = menuBar()->addMenu(QStringLiteral("&Mostra"));
    QAction *info = show->addAction(QStringLiteral("&Info vocabolari"));
    info->setObjectName(QStringLiteral("Infovocabolari1"));
    connect(info, &QAction::triggered, this, &MainWindow::showVocabularyInfo);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&?"));
    QAction *aiuto = help->addAction(QStringLiteral("&Aiuto"));
    aiuto->setObjectName(QStringLiteral("Aiuto1"));
    connect(aiuto, &QAction::triggered, this, [this] { openHelp(); });
    // The help in the program's own window, whatever the desktop offers.
    QAction *aiutoProgramma = help->addAction(QStringLiteral("Aiuto (nel &programma)"));
    aiutoProgramma->setObjectName(QStringLiteral("AiutoProgramma1"));
    connect(aiutoProgramma, &QAction::triggered, this, &MainWindow::openHelpInProgram);
    // The community site, by its host name; hidden while no address is set.
    m_siteAction = help->addAction(m_links.site.host());
    m_siteAction->setObjectName(QStringLiteral("SitoWeb1"));
    m_siteAction->setVisible(!m_links.site.isEmpty());
    connect(m_siteAction, &QAction::triggered, this, [this] { m_dialogs.openUrl(m_links.site); });
    help->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *about = help->addAction(QStringLiteral("About &VerBix..."));
    about->setObjectName(QStringLiteral("Informazioni1"));
    connect(about, &QAction::triggered, this, [this] {
        const FocusKeeper focus(pageInputBox());
        m_aboutDialog->exec();
    });
}

QAction *MainWindow::addToolCommand(QMenu *menu, const char *name, const QString &caption,
                                    std::function<QDialog *()> create)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(name));
    connect(action, &QAction::triggered, this, [this, create] { openToolWindow(create); });
    return action;
}

void MainWindow::openToolWindow(const std::function<QDialog *()> &create)
{
    // A fresh window each time, shown modally while the main window is minimised; the main
    // window comes back to its normal state however the tool window ends.
    const FocusKeeper focus(pageInputBox());
    setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    const std::unique_ptr<QDialog> window(create());
    window->exec();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    showNormal();
}

QWidget *MainWindow::pageInputBox() const
{
    if (m_pages->currentWidget() == m_crosswordPage)
        return m_crosswordPage->gridView();
    if (const auto *page = qobject_cast<const SearchPage *>(m_pages->currentWidget()))
        return page->inputBox();
    if (m_pages->currentWidget() == m_boardPage)
        return m_boardPage->inputBox();
    return nullptr;
}

void MainWindow::pageChanged()
{
    // A hidden page is never shown: a page switch by keys (Ctrl+Tab) steps over it the way
    // it was going.
    int index = m_pages->currentIndex();
    if (index >= 0 && !m_pages->isTabVisible(index)) {
        const int count = m_pages->count();
        const int step = index == (m_shownPage + 1) % count ? 1 : -1;
        while (!m_pages->isTabVisible(index))
            index = (index + step + count) % count;
        m_pages->setCurrentIndex(index); // runs this handler again for the new page
        return;
    }
    m_shownPage = index;

    // The board leaves the search page as it was.
    if (const auto *page = qobject_cast<const SearchPage *>(m_pages->currentWidget()))
        m_searchPage = page;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closed while a search lets events run: the search ends at its next step instead of
    // running on behind a window that is gone.
    m_frame->requestStop();
    QMainWindow::closeEvent(event);
}

void MainWindow::showVocabularyInfo()
{
    const FocusKeeper focus(pageInputBox());
    QString info;
    try {
        info = m_lexicon.infoLines().join(u'\r');
    } catch (const LoadError &error) {
        // A word file that vanished or changed since start-up: said, and the program goes on.
        LoadFailure::report(m_dialogs, error.details());
        return;
    }
    m_dialogs.message(info, Dialogs::Icon::Information);
}

void MainWindow::openHelp(const QString &section)
{
    HelpWindow::open(m_dialogs, this, m_helpPage, section);
}

void MainWindow::openHelpInProgram()
{
    HelpWindow::showInProgram(m_dialogs, this, m_helpPage);
}

void MainWindow::printList(const QString &pageName, const QString &input, const QStringList &lines,
                           bool interrupted)
{
    const FocusKeeper focus(pageInputBox());
    m_printDialog->prepare(pageName, input, lines, interrupted);
    m_printDialog->exec();
}

void MainWindow::setDataFolder(const QString &folder)
{
    m_aboutDialog->setDataFolder(folder);
}

void MainWindow::setWebLinks(const WebLinks &links)
{
    m_links = links;
    m_siteAction->setText(links.site.host());
    m_siteAction->setVisible(!links.site.isEmpty());
    m_aboutDialog->setWebLinks(links);
}

void MainWindow::setUserWordsFile(const QString &userWordsFile)
{
    m_userWordsFile = userWordsFile;
    m_crosswordPage->setUserWordsFile(userWordsFile);
}

void MainWindow::useBoard(const QString &text)
{
    m_pages->setCurrentWidget(m_boardPage);
    m_boardPage->useText(text);
}
