// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "MainWindow.h"

#include "AboutDialog.h"
#include "PrintDialog.h"
#include "board/BoardPage.h"
#include "lexicon/Lexicon.h"
#include "search/AnagramLists.h"
#include "search/AnagramSearch.h"
#include "search/BisensiSearch.h"
#include "search/LetterSearch.h"
#include "search/ResultText.h"
#include "search/VocabularySearch.h"
#include "search/WordAnalysis.h"
#include "search/WordScans.h"
#include "tools/AfaWindow.h"
#include "tools/CernitaWindow.h"
#include "tools/MirrorWindow.h"
#include "tools/PalindromeWindow.h"
#include "tools/PhraseAnagramWindow.h"
#include "widgets/Dialogs.h"
#include "widgets/ModelSink.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultListModel.h"
#include "widgets/UiTexts.h"
#include "widgets/VocabularyGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The pages in tab order, with the search kind a switch to them sets (none for the board and
// the hidden crossword page).
struct PageInfo
{
    const char *name;
    const char *caption;
    int kind; // -1: the switch leaves the kind as it was
};
constexpr PageInfo kPages[] = {
    {"Vocabolario", "Vocabolario", 0}, {"Anagramma", "Anagramma", 1},
    {"Lavagna", "Lavagna", -1},        {"Lettere", "Lettere", 2},
    {"Giochi", "Giochi", 3},           {"Cruciverba", "Cruciverba", -1},
    {"Bisensi", "Bisensi", 4},
};

template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

QListView *resultView(ResultListModel *model, const char *name, QWidget *parent)
{
    auto *view = named(new QListView(parent), name);
    view->setModel(model);
    view->setUniformItemSizes(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

// Enter anywhere on a page presses its default button.
void setDefaultButton(QWidget *page, QPushButton *button)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), page);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

} // namespace

MainWindow::MainWindow(const Lexicon &lexicon, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_lexicon(lexicon), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(UiTexts::mainCaption());
    setFont(boldFont(font()));

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    m_included = std::make_unique<WordList>();
    for (const PageInfo &info : kPages) {
        const QLatin1StringView name(info.name);
        QWidget *page = buildPage(name);
        page->setObjectName(name);
        PageControl1->addTab(page, QLatin1StringView(info.caption));
    }
    PageControl1->setTabVisible(
        PageControl1->indexOf(PageControl1->findChild<QWidget *>(QStringLiteral("Cruciverba"))),
        false);
    setCentralWidget(PageControl1);
    buildStatusBar();
    buildMenus();
    m_stampa =
        new PrintDialog(m_dialogs, this); // made once: its choices last while the program runs
    m_about = new AboutDialog(m_links, m_dialogs, this);
    // The window opens at its first size, which is also its smallest; it may grow or be
    // maximised, and the lists, the type description and the board grow with it.
    const QSize start(600, 498 + statusBar()->sizeHint().height());
    resize(start);
    setMinimumSize(start);

    Timer = named(new QTimer(this), "Timer");
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &MainWindow::TimerTimer);
    connect(Stop, &QPushButton::clicked, this, &MainWindow::StopClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &MainWindow::PageControl1Change);

    // Start-up state: counters at 0, Stop hidden, the first page with the focus in its box,
    // the complete vocabulary chosen, the length range off.
    SetComment(UiTexts::startNotice());
    Stop->hide();
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    TipoVocV->setVocabulary(Lexicon::Vocabulary::Complete);
    TipoVocA->setVocabulary(Lexicon::Vocabulary::Reduced);
    TipoVocL->setVocabulary(Lexicon::Vocabulary::Complete);
    TipoVocG->setVocabulary(Lexicon::Vocabulary::Complete);
    EditMin->setEnabled(false);
    EditMax->setEnabled(false);
    EditRicerca->setFocus();
}

MainWindow::~MainWindow()
{
    // The tab widgets announce their last page changes while the window's children go; by then
    // the handlers' data are gone.
    PageControl1->disconnect(this);
    PageControl2->disconnect(this);
}

QWidget *MainWindow::buildPage(QLatin1StringView name)
{
    if (name == QLatin1StringView("Vocabolario"))
        return buildVocabolario();
    if (name == QLatin1StringView("Anagramma"))
        return buildAnagramma();
    if (name == QLatin1StringView("Lavagna"))
        return m_lavagna = new BoardPage(m_dialogs, PageControl1);
    if (name == QLatin1StringView("Lettere"))
        return buildLettere();
    if (name == QLatin1StringView("Giochi"))
        return buildGiochi();
    if (name == QLatin1StringView("Bisensi"))
        return buildBisensi();
    return new QWidget(PageControl1); // the crossword page, whose tab stays hidden
}

QWidget *MainWindow::buildVocabolario()
{
    auto *page = new QWidget(PageControl1);
    auto *left = new QVBoxLayout;

    left->addWidget(named(new QLabel(QStringLiteral("Ricerca:"), page), "Label15"));
    auto *patternRow = new QHBoxLayout;
    EditRicerca = named(new QLineEdit(page), "EditRicerca");
    EditRicerca->setMaxLength(VocabularySearch::kMaxPatternLength);
    EditRicerca->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SpeedButton1 = named(new QToolButton(page), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("?"));
    SpeedButton1->setToolTip(QStringLiteral("Simboli per la ricerca"));
    patternRow->addWidget(EditRicerca);
    patternRow->addWidget(SpeedButton1);
    left->addLayout(patternRow);

    auto *range = named(new QGroupBox(QStringLiteral(" Lunghezza "), page), "Lunghezza");
    auto *rangeLayout = new QHBoxLayout(range);
    EditMin = named(new QSpinBox(range), "EditMin");
    EditMax = named(new QSpinBox(range), "EditMax");
    EditMin->setRange(0, VocabularySearch::kMaxLength);
    EditMax->setRange(0, VocabularySearch::kMaxLength);
    EditMin->setValue(0);
    EditMax->setValue(VocabularySearch::kMaxLength);
    rangeLayout->addWidget(new QLabel(QStringLiteral("min:"), range));
    rangeLayout->addWidget(EditMin);
    rangeLayout->addWidget(new QLabel(QStringLiteral("max:"), range));
    rangeLayout->addWidget(EditMax);
    left->addWidget(range);

    TipoVocV = named(new VocabularyGroup(page), "TipoVocV");
    left->addWidget(TipoVocV);
    RicercaV = named(new QPushButton(QStringLiteral("Inizia ricerca"), page), "RicercaV");
    left->addWidget(RicercaV);
    left->addLayout(outputButtons(
        page, EditRicerca, "SalvaV", "CopiaV", "StampaV", "AiutoV", [this] { return m_listV; },
        [this] { return m_listV; }));
    left->addStretch(1);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn(page, TotaleV, "TotaleV", ListBoxV, m_listV, "ListBoxV"), 1);

    setDefaultButton(page, RicercaV);
    connect(EditRicerca, &QLineEdit::textChanged, this, &MainWindow::EditRicercaChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &MainWindow::SpeedButton1Click);
    connect(RicercaV, &QPushButton::clicked, this, &MainWindow::RicercaVClick);
    return page;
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
    connect(exit, &QAction::triggered, this, &MainWindow::Exit1Click);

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

    QMenu *show = menuBar()->addMenu(QStringLiteral("&Mostra"));
    QAction *info = show->addAction(QStringLiteral("&Info vocabolari"));
    info->setObjectName(QStringLiteral("Infovocabolari1"));
    connect(info, &QAction::triggered, this, &MainWindow::Infovocabolari1Click);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&?"));
    QAction *aiuto = help->addAction(QStringLiteral("&Aiuto"));
    aiuto->setObjectName(QStringLiteral("Aiuto1"));
    connect(aiuto, &QAction::triggered, this, &MainWindow::Aiuto1Click);
    // The community site, by its host name; hidden while no address is set.
    SitoWeb1 = help->addAction(m_links.site.host());
    SitoWeb1->setObjectName(QStringLiteral("SitoWeb1"));
    SitoWeb1->setVisible(!m_links.site.isEmpty());
    connect(SitoWeb1, &QAction::triggered, this, [this] { m_dialogs.openUrl(m_links.site); });
    help->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *about = help->addAction(QStringLiteral("About &VerBix..."));
    about->setObjectName(QStringLiteral("Informazioni1"));
    connect(about, &QAction::triggered, this, [this] { m_about->exec(); });

    // A double-click on a result list shows its selected line.
    for (QListView *view : {ListBoxV, ListBoxA, ListBoxPI, ListBoxL, ListBoxG})
        connect(view, &QListView::doubleClicked, this, [this, view] { showSelectedLine(view); });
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
    setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    const std::unique_ptr<QDialog> window(create());
    window->exec();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    showNormal();
}

void MainWindow::Exit1Click()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closed while a search lets events run: the search ends at its next step instead of
    // running on behind a window that is gone.
    m_stopRequested = true;
    QMainWindow::closeEvent(event);
}

void MainWindow::Infovocabolari1Click()
{
    m_dialogs.message(m_lexicon.infoLines().join(u'\r'), Dialogs::Icon::Information);
}

void MainWindow::Aiuto1Click()
{
    m_dialogs.openUrl(QUrl::fromLocalFile(m_helpPage));
}

QLayout *MainWindow::outputButtons(QWidget *page, QLineEdit *input, const char *save,
                                   const char *copy, const char *print, const char *help,
                                   std::function<ResultListModel *()> saveList,
                                   std::function<ResultListModel *()> copyList)
{
    auto *grid = new QGridLayout;
    auto *saveButton = named(new QPushButton(QStringLiteral("Salva"), page), save);
    auto *copyButton = named(new QPushButton(QStringLiteral("Copia"), page), copy);
    // Made in the order they stand, which the Tab key follows.
    auto *printButton = named(new QPushButton(QStringLiteral("Stampa"), page), print);
    auto *helpButton = named(new QPushButton(QStringLiteral("Aiuto"), page), help);
    grid->addWidget(saveButton, 0, 0);
    grid->addWidget(copyButton, 0, 1);
    grid->addWidget(printButton, 1, 0);
    grid->addWidget(helpButton, 1, 1);
    // Printing takes the list that copying takes: on the anagram page, the sub-page shown.
    connect(printButton, &QPushButton::clicked, this,
            [this, page, input, copyList] { StampaVClick(page, input, copyList()); });
    connect(saveButton, &QPushButton::clicked, this,
            [this, saveList] { this->saveList(saveList()); });
    connect(copyButton, &QPushButton::clicked, this,
            [this, copyList] { this->copyList(copyList()); });
    connect(helpButton, &QPushButton::clicked, this, &MainWindow::Aiuto1Click);
    return grid;
}

void MainWindow::saveList(const ResultListModel *list)
{
    const QString path = m_dialogs.saveFileName();
    if (path.isEmpty())
        return;
    // Written aside and renamed into place: a failed save leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ResultText::savedFile(list->lines())) < 0 ||
        !file.commit()) {
        m_dialogs.saveFinished(path, false);
        m_dialogs.message(UiTexts::fileNotSaved(path, file.errorString()), Dialogs::Icon::Error);
        return;
    }
    m_dialogs.saveFinished(path, true);
}

void MainWindow::StampaVClick(QWidget *page, const QLineEdit *input, const ResultListModel *list)
{
    m_stampa->prepare(PageControl1->tabText(PageControl1->indexOf(page)), input->text(),
                      list->lines().toStringList());
    m_stampa->exec();
}

void MainWindow::copyList(const ResultListModel *list)
{
    m_dialogs.setClipboardText(ResultText::clipboardText(list->lines()));
    m_dialogs.message(ResultText::copiedMessage(list->lines().count()), Dialogs::Icon::Information);
}

void MainWindow::showSelectedLine(const QListView *view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        m_dialogs.message(index.data().toString());
}

QLayout *MainWindow::resultColumn(QWidget *page, QLabel *&total, const char *totalName,
                                  QListView *&view, ResultListModel *&model, const char *viewName)
{
    auto *column = new QVBoxLayout;
    auto *heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Risultato ricerca"), page));
    total = named(new QLabel(RunTexts::total(0), page), totalName);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(total, 1);
    column->addLayout(heading);
    model = new ResultListModel(this);
    view = resultView(model, viewName, page);
    column->addWidget(view);
    return column;
}

QWidget *MainWindow::buildAnagramma()
{
    auto *page = new QWidget(PageControl1);
    auto *left = new QVBoxLayout;
    left->addWidget(
        named(new QLabel(QStringLiteral("Parola / frase da anagrammare:"), page), "Label6"));
    EditAnagramma = named(new QLineEdit(page), "EditAnagramma");
    EditAnagramma->setMaxLength(AnagramSearch::kMaxInputLength);
    left->addWidget(EditAnagramma);
    auto *counts = named(new QGroupBox(QStringLiteral(" Numero parole "), page), "GroupBox1");
    auto *countsLayout = new QHBoxLayout(counts);
    for (int k = 0; k < 5; ++k) {
        auto *box = new QCheckBox(QString::number(k + 1), counts);
        box->setObjectName(QStringLiteral("np%1").arg(k + 1));
        box->setChecked(k < 2);
        countsLayout->addWidget(box);
        m_wordCounts[std::size_t(k)] = box;
    }
    left->addWidget(counts);
    TipoVocA = named(new VocabularyGroup(page), "TipoVocA");
    left->addWidget(TipoVocA);
    RicercaA = named(new QPushButton(QStringLiteral("Inizia ricerca"), page), "RicercaA");
    left->addWidget(RicercaA);
    BitBtn2 = named(new QPushButton(QStringLiteral("Usa la lavagna"), page), "BitBtn2");
    left->addWidget(BitBtn2);
    connect(BitBtn2, &QPushButton::clicked, this, &MainWindow::BitBtn2Click);
    // Saving always writes the anagrams; copying takes the list of the sub-page shown.
    left->addLayout(outputButtons(
        page, EditAnagramma, "SalvaA", "CopiaA", "StampaA", "AiutoA", [this] { return m_listA; },
        [this] { return PageControl2->currentIndex() == 0 ? m_listA : m_listPI; }));
    left->addStretch(1);

    auto *right = new QVBoxLayout;
    auto *heading = new QHBoxLayout;
    heading->addWidget(named(new QLabel(QStringLiteral("Risultato ricerca"), page), "Label13"));
    TotaleA = named(new QLabel(RunTexts::total(0), page), "TotaleA");
    TotaleA->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(TotaleA, 1);
    right->addLayout(heading);
    PageControl2 = named(new QTabWidget(page), "PageControl2");
    m_listA = new ResultListModel(this);
    m_listPI = new ResultListModel(this);
    ListBoxA = resultView(m_listA, "ListBoxA", PageControl2);
    ListBoxPI = resultView(m_listPI, "ListBoxPI", PageControl2);
    PageControl2->addTab(named(ListBoxA, "ListBoxA"), QStringLiteral("Anagrammi"));
    PageControl2->addTab(named(ListBoxPI, "ListBoxPI"), QStringLiteral("Parole incluse"));
    right->addWidget(PageControl2);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
    setDefaultButton(page, RicercaA);
    connect(RicercaA, &QPushButton::clicked, this, &MainWindow::RicercaAClick);
    connect(PageControl2, &QTabWidget::currentChanged, this, &MainWindow::PageControl2Change);
    return page;
}

QWidget *MainWindow::buildLettere()
{
    auto *page = new QWidget(PageControl1);
    auto *left = new QVBoxLayout;
    left->addWidget(named(new QLabel(QStringLiteral("Lettere da cercare:"), page), "Label9"));
    EditLettere = named(new QLineEdit(page), "EditLettere");
    EditLettere->setMaxLength(LetterSearch::kMaxLetters);
    left->addWidget(EditLettere);
    auto *range = named(new QGroupBox(QStringLiteral(" Lunghezza "), page), "GroupBox2");
    auto *rangeLayout = new QHBoxLayout(range);
    EditMinL = named(new QSpinBox(range), "EditMinL");
    EditMaxL = named(new QSpinBox(range), "EditMaxL");
    EditMinL->setRange(0, LetterSearch::kMaxLength);
    EditMaxL->setRange(0, LetterSearch::kMaxLength);
    EditMaxL->setValue(LetterSearch::kMaxLength);
    rangeLayout->addWidget(new QLabel(QStringLiteral("min:"), range));
    rangeLayout->addWidget(EditMinL);
    rangeLayout->addWidget(new QLabel(QStringLiteral("max:"), range));
    rangeLayout->addWidget(EditMaxL);
    left->addWidget(range);
    TipoVocL = named(new VocabularyGroup(page), "TipoVocL");
    left->addWidget(TipoVocL);
    RicercaL = named(new QPushButton(QStringLiteral("Inizia ricerca"), page), "RicercaL");
    left->addWidget(RicercaL);
    left->addLayout(outputButtons(
        page, EditLettere, "SalvaL", "CopiaL", "StampaL", "AiutoL", [this] { return m_listL; },
        [this] { return m_listL; }));
    left->addStretch(1);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn(page, TotaleL, "TotaleL", ListBoxL, m_listL, "ListBoxL"), 1);
    setDefaultButton(page, RicercaL);
    connect(EditLettere, &QLineEdit::textChanged, this, &MainWindow::EditLettereChange);
    connect(RicercaL, &QPushButton::clicked, this, &MainWindow::RicercaLClick);
    return page;
}

QWidget *MainWindow::buildGiochi()
{
    auto *page = new QWidget(PageControl1);
    auto *left = new QVBoxLayout;
    left->addWidget(
        named(new QLabel(QStringLiteral("Parola / frase da analizzare:"), page), "Label3"));
    EditGiochi = named(new QLineEdit(page), "EditGiochi");
    EditGiochi->setMaxLength(WordAnalysis::kMaxTextLength);
    left->addWidget(EditGiochi);
    auto *sections = named(new QGroupBox(QStringLiteral(" Includi "), page), "GroupBox4");
    auto *sectionsLayout = new QGridLayout(sections);
    const struct
    {
        QCheckBox *&box;
        const char *name;
        const char *caption;
    } boxes[] = {
        {chkCambi, "chkCambi", "Cambi"},
        {chkZeppe, "chkZeppe", "Zeppe"},
        {chkScarti, "chkScarti", "Scarti"},
        {chkScambi, "chkScambi", "Scambi"},
        {chkSpostamenti, "chkSpostamenti", "Spostamenti"},
        {chkPalindromi, "chkPalindromi", "Palindromi e antipodi"},
    };
    int row = 0;
    for (const auto &b : boxes) {
        b.box = named(new QCheckBox(QString::fromUtf8(b.caption), sections), b.name);
        b.box->setChecked(true);
        sectionsLayout->addWidget(b.box, row / 2, row % 2);
        ++row;
    }
    left->addWidget(sections);
    TipoVocG = named(new VocabularyGroup(page), "TipoVocG");
    left->addWidget(TipoVocG);
    Analizza = named(new QPushButton(QStringLiteral("Analizza parola"), page), "Analizza");
    TuttiPalindromi =
        named(new QPushButton(QStringLiteral("Tutti i Palindromi"), page), "TuttiPalindromi");
    TuttiBifronti =
        named(new QPushButton(QStringLiteral("Tutti i Bifronti"), page), "TuttiBifronti");
    left->addWidget(Analizza);
    left->addWidget(TuttiPalindromi);
    left->addWidget(TuttiBifronti);
    left->addLayout(outputButtons(
        page, EditGiochi, "SalvaG", "CopiaG", "StampaG", "AiutoG", [this] { return m_listG; },
        [this] { return m_listG; }));
    left->addStretch(1);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn(page, TotaleG, "TotaleG", ListBoxG, m_listG, "ListBoxG"), 1);
    setDefaultButton(page, Analizza);
    // The pattern box's change handler is shared: it drives the Vocabolario page's range.
    connect(EditGiochi, &QLineEdit::textChanged, this, &MainWindow::EditRicercaChange);
    connect(Analizza, &QPushButton::clicked, this, &MainWindow::AnalizzaClick);
    connect(TuttiPalindromi, &QPushButton::clicked, this, &MainWindow::TuttiPalindromiClick);
    connect(TuttiBifronti, &QPushButton::clicked, this, &MainWindow::TuttiBifrontiClick);
    return page;
}

QWidget *MainWindow::buildBisensi()
{
    auto *page = new QWidget(PageControl1);
    auto *left = new QVBoxLayout;
    left->addWidget(named(new QLabel(QStringLiteral("Ricerca:"), page), "Label16"));
    auto *patternRow = new QHBoxLayout;
    EditBisensi = named(new QLineEdit(page), "EditBisensi");
    EditBisensi->setMaxLength(BisensiSearch::kMaxPatternLength);
    EditBisensi->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SpeedButton2 = named(new QToolButton(page), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("?"));
    SpeedButton2->setToolTip(QStringLiteral("Simboli per la ricerca"));
    patternRow->addWidget(EditBisensi);
    patternRow->addWidget(SpeedButton2);
    left->addLayout(patternRow);
    auto *range = named(new QGroupBox(QStringLiteral(" Lunghezza "), page), "GroupBox5");
    auto *rangeLayout = new QHBoxLayout(range);
    EditMinB = named(new QSpinBox(range), "EditMinB");
    EditMaxB = named(new QSpinBox(range), "EditMaxB");
    EditMinB->setRange(0, BisensiSearch::kMaxLength);
    EditMaxB->setRange(0, BisensiSearch::kMaxLength);
    EditMaxB->setValue(BisensiSearch::kMaxLength);
    rangeLayout->addWidget(new QLabel(QStringLiteral("min:"), range));
    rangeLayout->addWidget(EditMinB);
    rangeLayout->addWidget(new QLabel(QStringLiteral("max:"), range));
    rangeLayout->addWidget(EditMaxB);
    left->addWidget(range);

    auto *filter = named(new QGroupBox(QStringLiteral(" Filtro per tipo "), page), "GroupBox6");
    auto *filterLayout = new QGridLayout(filter);
    filterLayout->setVerticalSpacing(0);
    static const char *const kRows[] = {
        "Sostantivi",       "Verbi",   "Aggettivi", "Avverbi e altri", "Verbi bis. completi",
        "Spostam. accento", "Località"};
    static const char *const kRowNames[] = {"S", "V", "G", "B", "X", "Acc", "L"};
    static const char *const kCaptions[] = {"Sì", "No", "Indiff."};
    static const char *const kSuffixes[] = {"_si", "_no", "_ind"};
    for (int r = 0; r < BisensiSearch::kTypeRows; ++r) {
        auto *panel = new QWidget(filter);
        panel->setObjectName(QStringLiteral("Panel%1").arg(r + 1));
        auto *group = new QButtonGroup(panel);
        filterLayout->addWidget(new QLabel(QString::fromUtf8(kRows[r]), filter), r, 0);
        for (int c = 0; c < 3; ++c) {
            auto *button = new QRadioButton(QString::fromUtf8(kCaptions[c]), filter);
            button->setObjectName(QStringLiteral("rad%1%2").arg(QLatin1StringView(kRowNames[r]),
                                                                QLatin1StringView(kSuffixes[c])));
            group->addButton(button);
            filterLayout->addWidget(button, r, c + 1);
            m_typeRows[std::size_t(r)][std::size_t(c)] = button;
        }
        m_typeRows[std::size_t(r)][2]->setChecked(true);
    }
    left->addWidget(filter);
    RicercaB = named(new QPushButton(QStringLiteral("Inizia ricerca"), page), "RicercaB");
    TuttiB = named(new QPushButton(QStringLiteral("Mostra tutti"), page), "TuttiB");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(RicercaB);
    buttons->addWidget(TuttiB);
    left->addLayout(buttons);
    left->addLayout(outputButtons(
        page, EditBisensi, "BitBtn9", "BitBtn8", "BitBtn7", "AiutoB", [this] { return m_listB; },
        [this] { return m_listB; }));
    left->addStretch(1);

    auto *right = new QVBoxLayout;
    right->addLayout(resultColumn(page, TotaleB, "TotaleB", ListBoxB, m_listB, "ListBoxB"), 3);
    TipoB = named(new QPlainTextEdit(page), "TipoB");
    TipoB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    right->addWidget(TipoB, 1);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
    setDefaultButton(page, RicercaB);
    connect(EditBisensi, &QLineEdit::textChanged, this, &MainWindow::EditRicercaChange);
    connect(SpeedButton2, &QToolButton::clicked, this, &MainWindow::SpeedButton2Click);
    connect(RicercaB, &QPushButton::clicked, this, [this] { RicercaBClick(false); });
    connect(TuttiB, &QPushButton::clicked, this, [this] { RicercaBClick(true); });
    // The description follows the current line however it moves: click, arrows, Page Down.
    connect(ListBoxB->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::ListBoxBClick);
    return page;
}

void MainWindow::buildStatusBar()
{
    BarComment = named(new QLabel(this), "BarComment");
    BarTime = named(new QLabel(QStringLiteral("Tempo: 0.000"), this), "BarTime");
    Stop = named(new QPushButton(QStringLiteral("Stop"), this), "Stop");
    // A margin after "Tempo:", which otherwise touches the window's right edge.
    statusBar()->setContentsMargins(0, 0, 10, 0);
    statusBar()->addWidget(BarComment, 1);
    statusBar()->addPermanentWidget(BarTime);
    statusBar()->addPermanentWidget(Stop);
}

ResultListModel *MainWindow::resultListOf(SearchKind kind) const
{
    switch (kind) {
    case SearchKind::Vocabolario:
        return m_listV;
    case SearchKind::Anagramma:
        return m_listA;
    case SearchKind::Lettere:
        return m_listL;
    case SearchKind::Giochi:
        return m_listG;
    case SearchKind::Bisensi:
        return m_listB;
    }
    return nullptr;
}

QLabel *MainWindow::totalLabelOf(SearchKind kind) const
{
    switch (kind) {
    case SearchKind::Vocabolario:
        return TotaleV;
    case SearchKind::Anagramma:
        return TotaleA;
    case SearchKind::Lettere:
        return TotaleL;
    case SearchKind::Giochi:
        return TotaleG;
    case SearchKind::Bisensi:
        return TotaleB;
    }
    return nullptr;
}

void MainWindow::SetComment(const QString &text)
{
    BarComment->setText(text);
}

void MainWindow::SetTime(const QString &text)
{
    BarTime->setText(text);
}

void MainWindow::StartTime()
{
    // A monotonic clock: a run across midnight or a change of the clock still times right.
    m_startTime.start();
    SetTime(QString());
    SetComment(RunTexts::running());
    Stop->show();
    Timer->start();
}

void MainWindow::StopTime()
{
    SetTime(RunTexts::timeLabel(m_startTime.elapsed(), RunTexts::timeSeparator()));
    Stop->hide();
    Timer->stop();
    const int n = counter(m_searchKind);
    SetComment(RunTexts::summary(m_searchKind, n));
    if (QLabel *total = totalLabelOf(m_searchKind))
        total->setText(RunTexts::total(n));
    if (n == 0 && !m_keepSections) {
        if (ResultListModel *list = resultListOf(m_searchKind))
            list->setLines(RunTexts::noResultLines(m_searchKind));
    }
}

void MainWindow::StopClick()
{
    PageControl1->setEnabled(true);
    m_stopRequested = true;
    StopTime();
}

void MainWindow::TimerTimer()
{
    const QString progress = RunTexts::progress(m_searchKind, counter(m_searchKind));
    if (!progress.isNull())
        SetComment(progress);
}

void MainWindow::PageControl1Change()
{
    int index = PageControl1->currentIndex();
    // A hidden page is never shown: a page switch by keys (Ctrl+Tab) steps over it the way
    // it was going.
    if (index >= 0 && !PageControl1->isTabVisible(index)) {
        const int count = PageControl1->count();
        const int step = (index == (m_shownPage + 1) % count) ? 1 : -1;
        while (!PageControl1->isTabVisible(index))
            index = (index + step + count) % count;
        PageControl1->setCurrentIndex(index); // runs this handler again for the new page
        return;
    }
    m_shownPage = index;
    if (index >= 0 && index < int(std::size(kPages)) && kPages[index].kind >= 0)
        m_searchKind = SearchKind(kPages[index].kind);
}

bool MainWindow::pumpEvents()
{
    QCoreApplication::processEvents();
    return m_stopRequested;
}

void MainWindow::EditRicercaChange()
{
    VocabularySearch::RangeEdits edits{EditMin->isEnabled(), EditMin->minimum(), EditMin->value(),
                                       EditMax->value()};
    edits = VocabularySearch::followPattern(EditRicerca->text(), edits);
    EditMin->setEnabled(edits.enabled);
    EditMax->setEnabled(edits.enabled);
    if (!edits.enabled)
        return;
    EditMin->setMinimum(edits.lowerBound);
    EditMax->setMinimum(edits.lowerBound);
    EditMin->setValue(edits.min);
    EditMax->setValue(edits.max);
}

void MainWindow::SpeedButton1Click()
{
    m_listV->setLines(VocabularySearch::symbolHelpLines());
}

RunEnd MainWindow::runOnPage(SearchKind kind, ResultListModel *list, QWidget *focus,
                             const std::function<RunResult(ResultSink &)> &engine, int headingLines)
{
    StartTime();
    m_stopRequested = false;
    totalLabelOf(kind)->setText(QString());
    PageControl1->setEnabled(false);
    list->clear();

    int &count = m_counters[std::size_t(kind)];
    count = -headingLines;
    ModelSink sink(
        *list, m_resultLimit, [this] { return pumpEvents(); }, &count);
    const RunResult result = engine(sink);
    list->flush();
    count = result.count;
    if (result.end == RunEnd::Stopped)
        return result.end; // Stop has already closed the run and enabled the pages
    if (result.end == RunEnd::Overflowed)
        m_dialogs.message(RunTexts::outOfResources(), Dialogs::Icon::Information);
    PageControl1->setEnabled(true);
    StopTime();
    focus->setFocus();
    return result.end;
}

void MainWindow::RicercaVClick()
{
    if (EditRicerca->text().isEmpty()) {
        m_dialogs.message(RunTexts::nothingToSearch(), Dialogs::Icon::Error);
        return;
    }
    m_searchKind = SearchKind::Vocabolario;
    const VocabularySearch::LengthRange range{EditMin->isEnabled(), EditMin->value(),
                                              EditMax->value()};
    const Lexicon::Vocabulary choice = TipoVocV->vocabulary();
    const RunEnd end =
        runOnPage(SearchKind::Vocabolario, m_listV, EditRicerca, [&](ResultSink &sink) {
            return VocabularySearch::run(m_lexicon.vocabulary(choice), EditRicerca->text(), range,
                                         sink);
        });
    if (end == RunEnd::Stopped && choice == Lexicon::Vocabulary::Complete)
        EditRicerca->setFocus();
}

void MainWindow::RicercaAClick()
{
    const QString typed = EditAnagramma->text();
    if (typed.isEmpty()) {
        m_dialogs.message(RunTexts::nothingToAnagram(), Dialogs::Icon::Error);
        return;
    }
    StartTime();
    m_searchKind = SearchKind::Anagramma;
    QCoreApplication::processEvents();
    TotaleA->setText(QString());
    PageControl1->setEnabled(false);
    m_listA->clear();
    m_listPI->clear();
    m_included->clear();

    AnagramSearch::WordCounts counts{};
    for (int k = 0; k < 5; ++k)
        counts[std::size_t(k)] = m_wordCounts[std::size_t(k)]->isChecked();
    AnagramSearch search(m_lexicon.vocabulary(TipoVocA->vocabulary()), typed, counts);
    int &count = m_counters[std::size_t(SearchKind::Anagramma)];
    count = 0;
    m_stopRequested = false;
    ModelSink included(*m_listPI, m_resultLimit, [] { return false; });
    ModelSink anagrams(*m_listA, m_resultLimit, [this, &search, &count] {
        count = search.count();
        return pumpEvents();
    });
    const RunResult result = search.run(*m_included, included, anagrams);
    m_listPI->flush();
    m_listA->flush();
    count = search.searchStarted() ? result.count : 0;
    if (result.end == RunEnd::Stopped) {
        SetTime(AnagramLists::stopPath(m_startTime.elapsed(), RunTexts::timeSeparator()));
        return;
    }
    if (result.end == RunEnd::Overflowed) {
        m_dialogs.message(RunTexts::outOfResources(), Dialogs::Icon::Information);
    } else {
        const auto shown = PageControl2->currentIndex() == 0 ? AnagramLists::Shown::Anagrams
                                                             : AnagramLists::Shown::IncludedWords;
        QString total;
        m_listPI->edit([&](LineList &includedLines) {
            m_listA->edit([&](LineList &anagramLines) {
                total = AnagramLists::completeRun(count, m_included->count(), shown, anagramLines,
                                                  includedLines);
            });
        });
        TotaleA->setText(total);
    }
    PageControl1->setEnabled(true);
    SetComment(RunTexts::summary(SearchKind::Anagramma, count));
    StopTime();
    EditAnagramma->setFocus();
}

void MainWindow::BitBtn2Click()
{
    PageControl1->setCurrentWidget(m_lavagna);
    m_lavagna->useText(EditAnagramma->text());
}

void MainWindow::PageControl2Change()
{
    const auto shown = PageControl2->currentIndex() == 0 ? AnagramLists::Shown::Anagrams
                                                         : AnagramLists::Shown::IncludedWords;
    TotaleA->setText(
        AnagramLists::total(shown, counter(SearchKind::Anagramma), m_included->count()));
}

void MainWindow::EditLettereChange()
{
    const LetterSearch::RangeEdits edits = LetterSearch::followLetters(
        EditLettere->text(), LetterSearch::RangeEdits{EditMinL->value(), EditMaxL->value()});
    EditMinL->setValue(edits.min);
    EditMaxL->setValue(edits.max);
}

void MainWindow::RicercaLClick()
{
    const QString typed = EditLettere->text();
    const LetterSearch::RangeEdits range{EditMinL->value(), EditMaxL->value()};
    if (!LetterSearch::acceptsInput(typed, range)) {
        m_dialogs.message(RunTexts::inputError(), Dialogs::Icon::Error);
        return;
    }
    m_searchKind = SearchKind::Lettere;
    const Lexicon::Vocabulary choice = TipoVocL->vocabulary();
    const RunEnd end = runOnPage(SearchKind::Lettere, m_listL, EditLettere, [&](ResultSink &sink) {
        return LetterSearch::run(m_lexicon.vocabulary(choice), typed, range, sink);
    });
    if (end == RunEnd::Stopped)
        EditLettere->setFocus();
}

void MainWindow::AnalizzaClick()
{
    const QString text = EditGiochi->text();
    if (!WordAnalysis::acceptsText(text)) {
        m_dialogs.message(RunTexts::inputError(), Dialogs::Icon::Error);
        return;
    }
    WordAnalysis::Sections sections;
    sections.cambi = chkCambi->isChecked();
    sections.zeppe = chkZeppe->isChecked();
    sections.scarti = chkScarti->isChecked();
    sections.scambi = chkScambi->isChecked();
    sections.spostamenti = chkSpostamenti->isChecked();
    sections.palindromi = chkPalindromi->isChecked();
    // The analysis is short and never lets events run; it reports on the Giochi page whatever
    // page set the search kind, and keeps its sections even when it found nothing.
    m_searchKind = SearchKind::Giochi;
    m_keepSections = true;
    runOnPage(SearchKind::Giochi, m_listG, EditGiochi, [&](ResultSink &sink) {
        return WordAnalysis::run(m_lexicon.vocabulary(TipoVocG->vocabulary()), text, sections,
                                 sink);
    });
    m_keepSections = false;
}

void MainWindow::scanGiochi(RunResult (*scan)(const WordList &, ResultSink &))
{
    m_searchKind = SearchKind::Giochi;
    const Lexicon::Vocabulary choice = TipoVocG->vocabulary();
    const RunEnd end = runOnPage(
        SearchKind::Giochi, m_listG, EditGiochi,
        [&](ResultSink &sink) { return scan(m_lexicon.vocabulary(choice), sink); },
        2); // the heading and an empty line come first
    // A stopped scan closes the run once more: a later time, the same summary.
    if (end == RunEnd::Stopped)
        StopTime();
}

void MainWindow::TuttiPalindromiClick()
{
    scanGiochi(&WordScans::palindromes);
}

void MainWindow::TuttiBifrontiClick()
{
    scanGiochi(&WordScans::reversibles);
}

void MainWindow::RicercaBClick(bool all)
{
    const QString pattern = EditBisensi->text();
    if (pattern.isEmpty() && !all) {
        m_dialogs.message(RunTexts::nothingToSearch(), Dialogs::Icon::Error);
        return;
    }
    m_searchKind = SearchKind::Bisensi;
    BisensiSearch::Query query;
    query.pattern = pattern;
    query.min = EditMinB->value();
    query.max = EditMaxB->value();
    for (int r = 0; r < BisensiSearch::kTypeRows; ++r) {
        const auto &row = m_typeRows[std::size_t(r)];
        query.filter[std::size_t(r)] = row[0]->isChecked()   ? BisensiSearch::FilterState::Si
                                       : row[1]->isChecked() ? BisensiSearch::FilterState::No
                                                             : BisensiSearch::FilterState::Indiff;
    }
    TipoB->clear();
    const RunEnd end = runOnPage(SearchKind::Bisensi, m_listB, EditBisensi, [&](ResultSink &sink) {
        return all ? BisensiSearch::runAll(m_lexicon.bisensi(), sink)
                   : BisensiSearch::run(m_lexicon.bisensi(), query, sink);
    });
    if (end == RunEnd::Stopped)
        EditBisensi->setFocus();
}

void MainWindow::SpeedButton2Click()
{
    m_listB->setLines(VocabularySearch::symbolHelpLines());
}

void MainWindow::ListBoxBClick()
{
    TipoB->clear();
    const QModelIndex current = ListBoxB->currentIndex();
    if (!current.isValid())
        return;
    TipoB->setPlainText(BisensiSearch::describe(current.data().toString()).join(u'\n'));
}

void MainWindow::setDataFolder(const QString &folder)
{
    m_about->setDataFolder(folder);
}

void MainWindow::setWebLinks(const WebLinks &links)
{
    m_links = links;
    SitoWeb1->setText(links.site.host());
    SitoWeb1->setVisible(!links.site.isEmpty());
    m_about->setWebLinks(links);
}
