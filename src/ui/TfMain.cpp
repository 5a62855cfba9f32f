// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "TfMain.h"

#include "Dialogs.h"
#include "ModelSink.h"
#include "RadioGroup.h"
#include "ResultListModel.h"
#include "UiTexts.h"
#include "lexicon/Lexicon.h"
#include "search/VocabularySearch.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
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
// The position in this table is the tab index: the constructor adds the tabs in this order and
// PageControl1Change() looks up the kind by the current index, so a row moved here moves its tab
// too. A kind of 0 or more is cast to SearchKind and then indexes m_counters, which has five
// entries, so it must stay within 0 to 4.
constexpr PageInfo kPages[] = {
    {"Vocabolario", "Vocabolario", 0}, {"Anagramma", "Anagramma", 1},
    {"Lavagna", "Lavagna", -1},        {"Lettere", "Lettere", 2},
    {"Giochi", "Giochi", 3},           {"Cruciverba", "Cruciverba", -1},
    {"Bisensi", "Bisensi", 4},
};

// Returns the widget with its own type, so that a control can be created, named and stored in one
// expression.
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

// The view does not own the model, so the caller must keep the model alive for as long as the view
// shows it.
QListView *resultView(ResultListModel *model, const char *name, QWidget *parent)
{
    auto *view = named(new QListView(parent), name);
    view->setModel(model);
    // Lets the view measure one row and use that size for the rest, which keeps a long list quick;
    // it holds only while the rows are equally high.
    view->setUniformItemSizes(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

// Enter anywhere on a page presses its default button.
void setDefaultButton(QWidget *page, QPushButton *button)
{
    // Qt reports the main Return key and the keypad's Enter as two different keys, so each needs a
    // shortcut.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), page);
        // The shortcut answers only while the focus is on the page or a widget inside it, so pages
        // with their own default buttons would not compete for the key.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

} // namespace

// The window keeps references to lexicon and dialogs, so both must outlive it. The pages and the
// status bar are built before the connections and the start-up state, because those use the
// widgets the two build methods create.
TfMain::TfMain(const Lexicon &lexicon, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_lexicon(lexicon), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(UiTexts::mainCaption());
    setFont(boldFont(font()));

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    for (const PageInfo &info : kPages) {
        QWidget *page = QLatin1StringView(info.name) == QLatin1StringView("Vocabolario")
                            ? buildVocabolario()
                            : new QWidget(PageControl1);
        page->setObjectName(QLatin1StringView(info.name));
        PageControl1->addTab(page, QLatin1StringView(info.caption));
    }
    // Hiding the tab rather than leaving it out keeps the indexes of the tabs after it: "Bisensi"
    // stays at index 6, as in kPages.
    PageControl1->setTabVisible(
        PageControl1->indexOf(PageControl1->findChild<QWidget *>(QStringLiteral("Cruciverba"))),
        false);
    setCentralWidget(PageControl1);
    buildStatusBar();
    // The status bar's height is added on top of the 498 pixels, so the bar must have its widgets
    // by now for its size hint to count them.
    setFixedSize(600, 498 + statusBar()->sizeHint().height());

    Timer = named(new QTimer(this), "Timer");
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TfMain::TimerTimer);
    connect(Stop, &QPushButton::clicked, this, &TfMain::StopClick);
    // Connected after the tabs are added, since adding the first one already changes the current
    // page; until the user switches, m_searchKind keeps its initial value.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfMain::PageControl1Change);

    // Start-up state: counters at 0, Stop hidden, the first page with the focus in its box,
    // the complete vocabulary chosen, the length range off.
    SetComment(UiTexts::startNotice());
    Stop->hide();
    PageControl1->setCurrentIndex(0);
    // Item 1 is "Completo"; RicercaVClick() takes any index other than 0 as the complete
    // vocabulary.
    TipoVocV->setItemIndex(1);
    EditMin->setEnabled(false);
    EditMax->setEnabled(false);
    EditRicerca->setFocus();
}

TfMain::~TfMain() = default;

// Creates the widgets of the first page and stores them in the members that the handlers use. The
// signals are connected last, so no handler can run while one of those pointers is still null.
QWidget *TfMain::buildVocabolario()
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
    patternRow->addWidget(EditRicerca);
    patternRow->addWidget(SpeedButton1);
    left->addLayout(patternRow);

    auto *range = named(new QGroupBox(QStringLiteral(" Lunghezza "), page), "Lunghezza");
    auto *rangeLayout = new QHBoxLayout(range);
    EditMin = named(new QSpinBox(range), "EditMin");
    EditMax = named(new QSpinBox(range), "EditMax");
    // The range is set before the value because a spin box clamps a new value to the range it has
    // at that moment.
    EditMin->setRange(0, VocabularySearch::kMaxLength);
    EditMax->setRange(0, VocabularySearch::kMaxLength);
    EditMin->setValue(0);
    EditMax->setValue(VocabularySearch::kMaxLength);
    rangeLayout->addWidget(new QLabel(QStringLiteral("min:"), range));
    rangeLayout->addWidget(EditMin);
    rangeLayout->addWidget(new QLabel(QStringLiteral("max:"), range));
    rangeLayout->addWidget(EditMax);
    left->addWidget(range);

    TipoVocV =
        named(new RadioGroup(QStringLiteral(" Vocabolario "),
                             {QStringLiteral("Ridotto"), QStringLiteral("Completo")}, 2, page),
              "TipoVocV");
    left->addWidget(TipoVocV);
    RicercaV = named(new QPushButton(QStringLiteral("Inizia ricerca"), page), "RicercaV");
    left->addWidget(RicercaV);
    left->addStretch(1);

    auto *right = new QVBoxLayout;
    auto *heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Risultato ricerca"), page));
    TotaleV = named(new QLabel(RunTexts::total(0), page), "TotaleV");
    TotaleV->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(TotaleV, 1);
    right->addLayout(heading);
    // The window is the model's parent, so the model does not depend on the lifetime of the page
    // or its view.
    m_listV = new ResultListModel(this);
    ListBoxV = resultView(m_listV, "ListBoxV", page);
    right->addWidget(ListBoxV);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);

    setDefaultButton(page, RicercaV);
    connect(EditRicerca, &QLineEdit::textChanged, this, &TfMain::EditRicercaChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfMain::SpeedButton1Click);
    connect(RicercaV, &QPushButton::clicked, this, &TfMain::RicercaVClick);
    return page;
}

// Stop sits in the status bar, outside PageControl1, and so stays usable while a search has the
// tabbed area disabled.
void TfMain::buildStatusBar()
{
    BarComment = named(new QLabel(this), "BarComment");
    BarTime = named(new QLabel(QStringLiteral("Tempo: 0.000"), this), "BarTime");
    Stop = named(new QPushButton(QStringLiteral("Stop"), this), "Stop");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(BarComment, 1);
    statusBar()->addPermanentWidget(BarTime);
    statusBar()->addPermanentWidget(Stop);
}

// Null for a kind without a result list here; callers must check before using the result.
ResultListModel *TfMain::resultListOf(SearchKind kind) const
{
    return kind == SearchKind::Vocabolario ? m_listV : nullptr;
}

QLabel *TfMain::totalLabelOf(SearchKind kind) const
{
    return kind == SearchKind::Vocabolario ? TotaleV : nullptr;
}

void TfMain::SetComment(const QString &text)
{
    BarComment->setText(text);
}

void TfMain::SetTime(const QString &text)
{
    BarTime->setText(text);
}

// Opens the run frame but leaves m_stopRequested alone; the search that calls it has to clear that
// flag itself.
void TfMain::StartTime()
{
    // A monotonic clock: a run across midnight or a change of the clock still times right.
    m_startTime.start();
    SetTime(QString());
    SetComment(RunTexts::running());
    Stop->show();
    Timer->start();
}

// Closes the run frame from the counter of m_searchKind, so both must hold their final values
// before the call. It is reached either from StopClick() or from the end of a search that was not
// stopped. With a count of 0 the list shows the kind's "no result" lines instead of staying empty.
void TfMain::StopTime()
{
    SetTime(RunTexts::timeLabel(m_startTime.elapsed(), RunTexts::timeSeparator()));
    Stop->hide();
    Timer->stop();
    const int n = counter(m_searchKind);
    SetComment(RunTexts::summary(m_searchKind, n));
    if (QLabel *total = totalLabelOf(m_searchKind))
        total->setText(RunTexts::total(n));
    if (n == 0) {
        if (ResultListModel *list = resultListOf(m_searchKind))
            list->setLines(RunTexts::noResultLines(m_searchKind));
    }
}

// Runs inside pumpEvents(), while the search is still on the call stack. It closes the frame at
// once and only sets a flag; the search itself ends when pumpEvents() hands that flag back.
void TfMain::StopClick()
{
    PageControl1->setEnabled(true);
    m_stopRequested = true;
    StopTime();
}

void TfMain::TimerTimer()
{
    // A null text leaves the present comment standing.
    const QString progress = RunTexts::progress(m_searchKind, counter(m_searchKind));
    if (!progress.isNull())
        SetComment(progress);
}

void TfMain::PageControl1Change()
{
    // A page with kind -1 keeps the previous kind: going from "Anagramma" (1) to "Lavagna" leaves
    // SearchKind(1) in force.
    const int index = PageControl1->currentIndex();
    if (index >= 0 && index < int(std::size(kPages)) && kPages[index].kind >= 0)
        m_searchKind = SearchKind(kPages[index].kind);
}

// The flag is read after the events have run, so a press of Stop handled in this very call is
// reported straight away.
bool TfMain::pumpEvents()
{
    QCoreApplication::processEvents();
    return m_stopRequested;
}

void TfMain::EditRicercaChange()
{
    // Both boxes are given the same minimum below, so EditMin's alone stands for the previous
    // bound.
    VocabularySearch::RangeEdits edits{EditMin->isEnabled(), EditMin->minimum(), EditMin->value(),
                                       EditMax->value()};
    edits = VocabularySearch::followPattern(EditRicerca->text(), edits);
    EditMin->setEnabled(edits.enabled);
    EditMax->setEnabled(edits.enabled);
    if (!edits.enabled)
        return;
    // Minimums go before values. If the bound falls from 4 to 2 and the new value is 2, setting
    // the value first would leave the box at 4.
    EditMin->setMinimum(edits.lowerBound);
    EditMax->setMinimum(edits.lowerBound);
    EditMin->setValue(edits.min);
    EditMax->setValue(edits.max);
}

void TfMain::SpeedButton1Click()
{
    m_listV->setLines(VocabularySearch::symbolHelpLines());
}

// Runs the whole search before returning, with events let in through the sink's callback. The
// empty pattern is turned away first, before the frame, the list or the counter is touched.
void TfMain::RicercaVClick()
{
    if (EditRicerca->text().isEmpty()) {
        m_dialogs.message(RunTexts::nothingToSearch());
        return;
    }
    m_searchKind = SearchKind::Vocabolario;
    StartTime();
    // An earlier Stop leaves the flag true, which would end this search at its first pumpEvents().
    m_stopRequested = false;
    // Must be read before PageControl1 is disabled: a widget inside a disabled parent also reports
    // itself disabled, and the length range would be lost.
    const VocabularySearch::LengthRange range{EditMin->isEnabled(), EditMin->value(),
                                              EditMax->value()};
    TotaleV->setText(QString());
    PageControl1->setEnabled(false);
    m_listV->clear();

    // The sink gets the address of the same counter that TimerTimer() and StopTime() read, so
    // progress and summary draw on one number.
    int &count = m_counters[std::size_t(SearchKind::Vocabolario)];
    count = 0;
    const bool complete = TipoVocV->itemIndex() != 0;
    ModelSink sink(
        *m_listV, m_resultLimit, [this] { return pumpEvents(); }, &count);
    const RunResult result = VocabularySearch::run(
        m_lexicon.vocabularyForItem(TipoVocV->itemIndex()), EditRicerca->text(), range, sink);
    m_listV->flush();
    count = result.count;
    if (result.end == RunEnd::Stopped) {
        // Stop has already closed the run and enabled the pages.
        if (complete)
            EditRicerca->setFocus();
        return;
    }
    // An overflow is announced but otherwise closes like a finished run: the lines already found
    // stay in the list and are counted.
    if (result.end == RunEnd::Overflowed)
        m_dialogs.message(RunTexts::outOfResources());
    PageControl1->setEnabled(true);
    StopTime();
    // Works only after the pages are enabled again, since a disabled widget cannot take the focus.
    EditRicerca->setFocus();
}
