// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "SearchPage.h"

#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "search/ResultText.h"
#include "search/RunTexts.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
#include "widgets/RankColumnDelegate.h"
#include "widgets/ResultFile.h"
#include "widgets/ResultListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

using ObjectName::named;

namespace {

// The keys of the output commands, on every page; the tooltips and the help page name them.
const QKeySequence kSaveKeys(Qt::CTRL | Qt::Key_S);
const QKeySequence kCopyKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kPrintKeys(Qt::CTRL | Qt::Key_P);
const QKeySequence kHelpKeys(Qt::Key_F1);

// Gives for instance "Stampa l'elenco (Ctrl+P)". PortableText keeps the key names the same on
// every platform and in every language.
QString withKeys(const QString &tip, const QKeySequence &keys)
{
    return tip + QStringLiteral(" (") + keys.toString(QKeySequence::PortableText) + u')';
}

} // namespace

QString SearchPage::userText(QString note)
{
    // The note is taken by value, so the replacement changes this copy and not the caller's text.
    return note.replace(u'\r', u'\n');
}

SearchPage::SearchPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_lexicon(lexicon), m_frame(frame), m_dialogs(dialogs)
{
}

SearchPage::~SearchPage() = default;

// A page that sets no section of its own is found in the help by its object name in lower case.
// The name is read at each call, so it may be set after the buttons are made.
QString SearchPage::helpSection() const
{
    return m_helpSection.isEmpty() ? objectName().toLower() : m_helpSection;
}

// Builds the four buttons and their keys. The lists come as functions called at each click, so a
// page can create its models later or switch between lists. They must not return null, since the
// list is used unchecked.
QLayout *SearchPage::outputButtons(QLineEdit *input, const char *save, const char *copy,
                                   const char *print, const char *help, ListChoice saveList,
                                   ListChoice copyList)
{
    m_input = input;
    auto *grid = new QGridLayout;
    auto *saveButton = named(new QPushButton(QStringLiteral("Salva"), this), save);
    auto *copyButton = named(new QPushButton(QStringLiteral("Copia"), this), copy);
    auto *printButton = named(new QPushButton(QStringLiteral("Stampa"), this), print);
    auto *helpButton = named(new QPushButton(QStringLiteral("Aiuto"), this), help);
    saveButton->setToolTip(
        withKeys(QStringLiteral("Salva l'elenco in un file di testo"), kSaveKeys));
    copyButton->setToolTip(withKeys(QStringLiteral("Copia l'elenco negli Appunti"), kCopyKeys));
    printButton->setToolTip(withKeys(QStringLiteral("Stampa l'elenco"), kPrintKeys));
    helpButton->setToolTip(withKeys(QStringLiteral("Apri la guida"), kHelpKeys));
    // The keys work wherever the focus is on the page's window, but only for the page shown: a
    // hidden page's shortcuts are idle, and so are a disabled page's while a search runs.
    const auto addKeys = [this](const QKeySequence &keys, const std::function<void()> &command) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    // Going through click() keeps key and mouse on one path, and a disabled button ignores its key
    // too.
    addKeys(kSaveKeys, [saveButton] { saveButton->click(); });
    addKeys(kCopyKeys, [copyButton] { copyButton->click(); });
    addKeys(kPrintKeys, [printButton] { printButton->click(); });
    // Unlike the other keys, F1 does not click its button: it asks for this page's section, which
    // the button does not name.
    addKeys(kHelpKeys, [this] { emit helpRequested(helpSection()); });
    grid->addWidget(saveButton, 0, 0);
    grid->addWidget(copyButton, 0, 1);
    grid->addWidget(printButton, 1, 0);
    grid->addWidget(helpButton, 1, 1);
    // The parameter saveList hides the method of the same name, so this-> is needed to reach the
    // method. The copy button below does the same.
    connect(saveButton, &QPushButton::clicked, this,
            [this, saveList] { this->saveList(saveList()); });
    connect(copyButton, &QPushButton::clicked, this,
            [this, copyList] { this->copyList(copyList()); });
    // Printing has no list choice of its own: it takes the one that Copy uses, with the lines it
    // shows and whether a stop cut it short.
    connect(printButton, &QPushButton::clicked, this, [this, input, copyList] {
        const ResultListModel *list = copyList();
        emit printRequested(objectName(), input->text(), list->shownLines(), list->isInterrupted());
    });
    connect(helpButton, &QPushButton::clicked, this, [this] { emit helpRequested(QString()); });
    return grid;
}

// Call this before resultView() and resultColumn(): they look at m_controls while they build, and
// a view made earlier would get no shape, context menu or filter rows.
ListControls *SearchPage::makeListControls(const ListControls::Names &names)
{
    m_controls = new ListControls(names, this);
    // Without a ranks file the choices that need it are off from the start.
    if (m_lexicon.ranksMissing())
        m_controls->disableRanks(userText(CommonnessRanks::missingNote()));
    // Connected after the ranks are turned off above, so that change does not call back into a
    // page still being built.
    connect(m_controls, &ListControls::shapeChanged, this, &SearchPage::shapeChanged);
    connect(m_controls, &ListControls::rankColumnChanged, this, &SearchPage::rankColumnChanged);
    return m_controls;
}

QListView *SearchPage::resultView(ResultListModel *model, const char *name, QWidget *parent,
                                  bool showLines)
{
    auto *view = named(new QListView(parent), name);
    view->setModel(model);
    // The view measures one row and takes its height for all of them, which keeps long lists quick
    // to lay out but requires rows of equal height.
    view->setUniformItemSizes(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (showLines) {
        connect(view, &QListView::doubleClicked, this, [this, view] { showSelectedLines(view); });
    }
    // Ctrl+C copies the selected line (Qt's own copy of the current row would bypass the
    // program's clipboard and copy a row that is not selected).
    view->installEventFilter(this);
    // A new search shows its list from the top, wherever the last one was scrolled to.
    connect(model, &QAbstractItemModel::modelReset, view, &QListView::scrollToTop);

    // The list's order, filter and rank column come from the page's controls.
    const Lexicon &lexicon = m_lexicon;
    // The lambdas refer to the Lexicon itself, not to the local name, so it has to outlive the
    // model. Nothing is fetched here: the model calls them when it needs the data.
    model->setRanksSource([&lexicon] { return lexicon.ranks(); });
    model->setCategoriesSource([&lexicon] { return lexicon.categories(); });
    auto *delegate = new RankColumnDelegate(view);
    view->setItemDelegate(delegate);
    if (m_controls) {
        model->setShape(m_controls->shape());
        delegate->setColumnShown(m_controls->showsRankColumn());
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QListView::customContextMenuRequested, this,
                [this, view](const QPoint &at) { showContextMenu(view, at); });
    }
    // The order of creation counts: showTotal() reads the first model, so the list whose results
    // are counted must be made first.
    m_models.push_back(model);
    m_views.push_back(view);
    m_delegates.push_back(delegate);
    return view;
}

QLayout *SearchPage::totalRow(const char *totalName, QLabel *&total)
{
    auto *heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Risultato ricerca"), this));
    total = named(new QLabel(RunTexts::total(0), this), totalName);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(total, 1);
    // Kept for showTotal(), which rewrites the label when the filter changes between runs. With
    // two total rows the later one would be the one updated.
    m_totalLabel = total;
    return heading;
}

// Uses m_controls unchecked, so it needs makeListControls() first; resultColumn() tests for that.
QLayout *SearchPage::filterRow()
{
    // Short rows under the list rather than one long one: the page keeps its first size.
    auto *rows = new QVBoxLayout;
    rows->setSpacing(0);
    const auto row = [this, rows](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch(1);
        rows->addLayout(line);
    };
    row({new QLabel(QStringLiteral("Ordina:"), this), m_controls->orderBox()});
    row({m_controls->commonBox(), m_controls->thresholdBox()});
    row({m_controls->rankColumnBox()});
    return rows;
}

// Puts the total, the list and the filter rows in one column. The total, view and model come back
// through the reference parameters, and the page owns the model.
QLayout *SearchPage::resultColumn(const char *totalName, const char *viewName, QLabel *&total,
                                  QListView *&view, ResultListModel *&model, bool showLines)
{
    auto *column = new QVBoxLayout;
    column->addLayout(totalRow(totalName, total));
    model = new ResultListModel(this);
    view = resultView(model, viewName, this, showLines);
    column->addWidget(view);
    if (m_controls)
        column->addLayout(filterRow());
    return column;
}

void SearchPage::setDefaultButton(QPushButton *button)
{
    // Return is the main key and Enter the one on the keypad; Qt tells them apart. The context
    // limits both to focus within this page, so each page can have its own default button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

RunOptions SearchPage::runOptions(qsizetype limit) const
{
    RunOptions options;
    options.limit = limit;
    const bool ordered = m_controls && m_controls->shape().order != RowView::Order::Found;
    // A run that must list the first lines of an order is shaped as it goes; any other lists
    // its rows as found and shows them in the list's shape at its end.
    options.shaped = ordered && (m_rerunning || limit > 0);
    // Remembered for ranOnce(), which has to know how the rows of this run were chosen.
    m_shapedRun = options.shaped;
    return options;
}

// Call this right after the run, before the frame starts another, because lastRunCut() speaks of
// the latest one. The function kept must repeat the same search.
void SearchPage::ranOnce(std::function<void()> rerun)
{
    m_rerun = std::move(rerun);
    m_lastRunCut = m_frame.lastRunCut();
    // A run that was not shaped kept the first rows found, even if the list now shows them in
    // another order. A shaped run implies controls, so m_controls needs no test here.
    m_cutOrder = m_shapedRun ? m_controls->shape().order : RowView::Order::Found;
}

void SearchPage::showTotal()
{
    // While a run goes, the frame writes the total itself.
    if (!m_totalLabel || m_models.empty() || m_frame.isRunning())
        return;
    const ResultListModel *list = m_models.front();
    const bool filtered = list->filtered() && list->results() > 0;
    // With 120 results of which the filter keeps 45, this passes 45 and 120; without a filter it
    // passes the page's counter twice.
    m_totalLabel->setText(RunTexts::total(filtered ? list->kept() : m_counter,
                                          filtered ? list->results() : m_counter, filtered,
                                          list->isInterrupted()));
}

// Asks the lexicon for the ranks when a choice first needs them. On failure it tells the user why
// and turns those choices off, so the caller has only to return.
bool SearchPage::ranksReady()
{
    if (m_lexicon.ranks())
        return true;
    m_dialogs.message(userText(m_lexicon.ranksNote()));
    m_controls->disableRanks(userText(m_lexicon.ranksNote()));
    return false;
}

void SearchPage::shapeChanged()
{
    if (m_controls->wantsRanks() && !ranksReady())
        return; // the controls went back off, which comes here again
    const RowView::Shape shape = m_controls->shape();
    // A change of filter alone does not repeat the run. If a cut run held rows in the order found,
    // choosing another order searches again, and so does going back, since m_cutOrder then holds
    // the new order.
    if (m_lastRunCut && m_rerun && !m_frame.isRunning() && shape.order != m_cutOrder) {
        // The list holds the first lines of another order: the run goes again in this one.
        for (ResultListModel *model : m_models)
            model->setShape(shape);
        // Read by runOptions() during the call below, to shape the run even when it has no limit.
        m_rerunning = true;
        m_rerun();
        m_rerunning = false;
        return;
    }
    for (ResultListModel *model : m_models)
        model->setShape(shape);
    // A new filter changes how many rows are kept, so the total is written again. After a repeated
    // run the frame has done this.
    showTotal();
}

void SearchPage::rankColumnChanged(bool shown)
{
    if (shown && !ranksReady())
        return;
    for (RankColumnDelegate *delegate : m_delegates)
        delegate->setColumnShown(shown);
    for (QListView *view : m_views) {
        // The column can change the row size, so the rows are measured again before the repaint.
        view->doItemsLayout();
        view->viewport()->update();
    }
}

void SearchPage::showContextMenu(QListView *view, const QPoint &at)
{
    QMenu menu(view);
    m_controls->addToMenu(&menu);
    // The position is in viewport coordinates; mapping it from the view itself would shift the
    // menu by the frame. exec() returns once the menu closes, so a local menu is enough.
    menu.exec(view->viewport()->mapToGlobal(at));
}

void SearchPage::restoreSettings(const SettingsFile &file)
{
    if (m_controls)
        m_controls->restoreSettings(file);
}

void SearchPage::saveSettings(SettingsFile &file) const
{
    if (m_controls)
        m_controls->saveSettings(file);
}

void SearchPage::saveList(const ResultListModel *list)
{
    ResultFile::save(m_dialogs, ResultText::savedFile(list->lineCount(), [list](qsizetype i) {
                         return list->lineAt(i);
                     }));
}

void SearchPage::copyList(const ResultListModel *list)
{
    // The clipboard is filled before the message, so the text is there when the user reads that it
    // was copied.
    m_dialogs.setClipboardText(
        ResultText::clipboardText(list->lineCount(), [list](qsizetype i) { return list->lineAt(i); }));
    m_dialogs.message(ResultText::copiedMessage(list->lineCount()), Dialogs::Icon::Information);
}

bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (const auto *view = qobject_cast<const QListView *>(watched)) {
            copySelectedLine(view);
            // The key stops here even with no line selected, otherwise the view would go on to its
            // own copy.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchPage::copySelectedLine(const QListView *view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    // With no selection the clipboard keeps what it had. The view allows a single selection, so
    // the first index is the selected line.
    if (!selected.isEmpty())
        m_dialogs.setClipboardText(selected.constFirst().data().toString());
}

void SearchPage::showSelectedLines(const QListView *view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        m_dialogs.message(index.data().toString());
}
