// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordPage.h"

#include "CrosswordGridView.h"
#include "CrosswordPainter.h"
#include "crossword/CrosswordFiller.h"
#include "crossword/CrosswordLetters.h"
#include "crossword/CrosswordWords.h"
#include "crossword/GridText.h"
#include "crossword/IpuzFile.h"
#include "crossword/SlotCandidateFormat.h"
#include "crossword/SlotSearch.h"
#include "io/RegularFile.h"
#include "io/SafeFileWriter.h"
#include "io/SettingsFile.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LoadError.h"
#include "lexicon/UserWords.h"
#include "widgets/Dialogs.h"
#include "widgets/LoadFailure.h"
#include "widgets/ObjectName.h"
#include "widgets/ResultListModel.h"
#include "widgets/UiTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

using ObjectName::named;
using Direction = CrosswordSlots::Direction;

namespace {

//! A grid file is a few kilobytes; anything past this is not one.
constexpr qint64 kMaxPuzzleBytes = qint64(4) << 20;
//! How often a fill's run looks at the Stop button and writes its progress.
constexpr auto kFillPumpInterval = std::chrono::milliseconds(20);

const QString kIpuzFilter = QStringLiteral("Cruciverba ipuz (*.ipuz)");
const QString kOpenFilter = QStringLiteral("Cruciverba (*.ipuz *.txt)");

// Rows and columns are counted from 1 for the user: in a grid 10 wide, cell 23 is "riga 3, colonna
// 4".
QString cellName(const CrosswordGrid &grid, int cell)
{
    return QStringLiteral("riga %1, colonna %2")
        .arg(cell / grid.width() + 1)
        .arg(cell % grid.width() + 1);
}

Direction other(Direction direction)
{
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}

QString directionName(Direction direction)
{
    return direction == Direction::Across ? QStringLiteral("orizzontale")
                                          : QStringLiteral("verticale");
}

//! Tells a fill's thread whether to go on, and keeps its progress for the page's thread.
class FillObserver final : public CrosswordFiller::Observer
{
public:
    // Called from the fill, on the worker thread, while the page's thread reads filled and sets
    // stop; that is why both are atomic. A false return asks the filler to give up.
    bool keepGoing(const CrosswordFiller::Progress &progress) override
    {
        filled.store(progress.filledSlots);
        return !stop.load();
    }
    std::atomic<bool> stop{false};
    std::atomic<int> filled{0};
};

} // namespace

// The order matters: the slots are made from the grid before the view is given both, and
// gridChanged() comes last because it writes to the spin boxes, buttons, label and table that
// buildControls() creates.
CrosswordPage::CrosswordPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs,
                             QWidget *parent)
    : SearchPage(lexicon, frame, dialogs, parent)
{
    m_report = RunTexts::wordsFound(QStringLiteral("Parole esaminate: %1"));
    m_slots = CrosswordSlots(m_puzzle.grid);
    buildControls();
    gridChanged();
}

CrosswordPage::~CrosswordPage() = default;

void CrosswordPage::buildControls()
{
    // The view keeps references to these two members. Later changes assign new values to them in
    // place, so the references stay good for the life of the page.
    m_view = named(new CrosswordGridView(m_puzzle.grid, m_slots, this), "GrigliaC");
    m_view->setToolTip(QStringLiteral(
        "Lettere: scrivi; Backspace: cancella; frecce: muovi; Spazio o secondo clic: "
        "orizzontale/verticale; punto: annerisci"));
    connect(m_view, &CrosswordGridView::cellClicked, this, &CrosswordPage::cellClicked);
    connect(m_view, &CrosswordGridView::keyPressed, this, &CrosswordPage::gridKey);

    // "Schema": the size and the symmetry.
    auto *schema = named(new QGroupBox(QStringLiteral("Schema"), this), "SchemaC");
    auto *schemaLayout = new QGridLayout(schema);
    m_widthEdit = named(new QSpinBox(schema), "EditLunghC");
    m_heightEdit = named(new QSpinBox(schema), "EditAltC");
    for (QSpinBox *edit : {m_widthEdit, m_heightEdit}) {
        edit->setRange(CrosswordGrid::kMinSize, CrosswordGrid::kMaxSize);
        // The size changes when the number is complete, not at each digit typed.
        edit->setKeyboardTracking(false);
    }
    // Set before the signals are connected below, so sizeChanged() does not run while the page is
    // half built.
    m_widthEdit->setValue(m_puzzle.grid.width());
    m_heightEdit->setValue(m_puzzle.grid.height());
    schemaLayout->addWidget(new QLabel(QStringLiteral("lungh:"), schema), 0, 0);
    schemaLayout->addWidget(m_widthEdit, 0, 1);
    schemaLayout->addWidget(new QLabel(QStringLiteral("alt:"), schema), 0, 2);
    schemaLayout->addWidget(m_heightEdit, 0, 3);
    m_freeBox = named(new QCheckBox(QStringLiteral(" Schema libero"), schema), "SchemaLiberoC");
    m_freeBox->setChecked(true);
    m_freeBox->setToolTip(QStringLiteral("Senza spunta le caselle nere sono simmetriche rispetto "
                                         "al centro"));
    schemaLayout->addWidget(m_freeBox, 1, 0, 1, 4);
    connect(m_widthEdit, &QSpinBox::valueChanged, this, &CrosswordPage::sizeChanged);
    connect(m_heightEdit, &QSpinBox::valueChanged, this, &CrosswordPage::sizeChanged);

    auto *editRow = new QHBoxLayout;
    m_blackButton = named(new QPushButton(QStringLiteral("Annerisci"), this), "AnnerisciC");
    m_blackButton->setToolTip(QStringLiteral("Annerisce o schiarisce la casella (.)"));
    m_undoButton = named(new QPushButton(QStringLiteral("Annulla"), this), "AnnullaC");
    m_undoButton->setToolTip(QStringLiteral("Annulla l'ultima modifica (Ctrl+Z)"));
    m_redoButton = named(new QPushButton(QStringLiteral("Ripeti"), this), "RipetiC");
    m_redoButton->setToolTip(QStringLiteral("Ripete la modifica annullata (Ctrl+Y)"));
    editRow->addWidget(m_blackButton);
    editRow->addWidget(m_undoButton);
    editRow->addWidget(m_redoButton);
    // The click moves the focus to the button; it goes back to the grid so that the user can type
    // on at once.
    connect(m_blackButton, &QPushButton::clicked, this, [this] {
        toggleBlack();
        m_view->setFocus();
    });
    connect(m_undoButton, &QPushButton::clicked, this, &CrosswordPage::undo);
    connect(m_redoButton, &QPushButton::clicked, this, &CrosswordPage::redo);

    auto *vocabularyRow = new QHBoxLayout;
    m_vocabularyBox = named(new QComboBox(this), "TipoVocC");
    m_vocabularyBox->addItems(Vocabulary::captions());
    // Chosen before the connection below: the change would otherwise call fillTable(), which needs
    // the table of a tab that is not built yet.
    m_vocabularyBox->setCurrentIndex(int(Vocabulary::Choice::Complete));
    vocabularyRow->addWidget(new QLabel(QStringLiteral("Vocabolario:"), this));
    vocabularyRow->addWidget(m_vocabularyBox, 1);
    connect(m_vocabularyBox, &QComboBox::currentIndexChanged, this, [this] { fillTable(); });

    // Must come before the tabs, because buildSearchTab() already reads listControls().
    makeListControls({"OrdinaC", "MostraFrequenzaC", "SoloComuniC", "SogliaComuniC"});
    m_tabs = named(new QTabWidget(this), "SchedeC");
    m_tabs->addTab(buildSearchTab(), QStringLiteral("Ricerca"));
    m_tabs->addTab(buildFillTab(), QStringLiteral("Riempi"));
    m_tabs->addTab(buildDefinitionsTab(), QStringLiteral("Definizioni"));

    auto *files = new QGridLayout;
    auto *openButton = named(new QPushButton(QStringLiteral("Apri"), this), "ApriC");
    auto *saveButton = named(new QPushButton(QStringLiteral("Salva"), this), "SalvaC");
    auto *printButton = named(new QPushButton(QStringLiteral("Stampa"), this), "StampaC");
    auto *helpButton = named(new QPushButton(QStringLiteral("Aiuto"), this), "AiutoC");
    openButton->setToolTip(QStringLiteral("Apre uno schema ipuz o di testo (Ctrl+O)"));
    saveButton->setToolTip(QStringLiteral("Salva lo schema in formato ipuz (Ctrl+S)"));
    printButton->setToolTip(
        QStringLiteral("Stampa lo schema, le definizioni e la soluzione (Ctrl+P)"));
    helpButton->setToolTip(QStringLiteral("Apri la guida (F1)"));
    files->addWidget(openButton, 0, 0);
    files->addWidget(saveButton, 0, 1);
    files->addWidget(printButton, 1, 0);
    files->addWidget(helpButton, 1, 1);
    connect(openButton, &QPushButton::clicked, this, &CrosswordPage::openPuzzle);
    connect(saveButton, &QPushButton::clicked, this, &CrosswordPage::savePuzzle);
    connect(printButton, &QPushButton::clicked, this, &CrosswordPage::printPuzzle);
    connect(helpButton, &QPushButton::clicked, this, [this] { emit helpRequested(helpSection()); });

    // The keys work wherever the focus is on the page, while it is shown and not running.
    const auto addKeys = [this](const QKeySequence &keys, const std::function<void()> &command) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    // Undo and redo are called directly, since both check the history and a running search
    // themselves.
    addKeys(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); });
    addKeys(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { redo(); });
    addKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { redo(); });
    // Goes through the button and not the method: click() does nothing on a disabled button, so
    // the key is off whenever the button is.
    addKeys(QKeySequence(Qt::CTRL | Qt::Key_O), [openButton] { openButton->click(); });
    addKeys(QKeySequence(Qt::CTRL | Qt::Key_S), [saveButton] { saveButton->click(); });
    addKeys(QKeySequence(Qt::CTRL | Qt::Key_P), [printButton] { printButton->click(); });
    addKeys(QKeySequence(Qt::Key_F1), [this] { emit helpRequested(helpSection()); });

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(schema);
    sideLayout->addLayout(editRow);
    sideLayout->addLayout(vocabularyRow);
    sideLayout->addWidget(m_tabs, 1);
    sideLayout->addLayout(files);

    auto *splitter = named(new QSplitter(Qt::Horizontal, this), "DivisoreC");
    splitter->addWidget(m_view);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    // A fill's run lists nothing the user sees; its outcome is the grid and the status bar.
    m_fillLog = new ResultListModel(this);
    // The run needs a label for its total. This one is in no layout and would appear in the corner
    // of the page if it were not hidden.
    m_fillTotal = new QLabel(this);
    m_fillTotal->hide();
}

QWidget *CrosswordPage::buildSearchTab()
{
    auto *tab = named(new QWidget(this), "PaginaRicercaC");
    auto *layout = new QVBoxLayout(tab);
    auto *buttons = new QHBoxLayout;
    m_searchButton = named(new QPushButton(QStringLiteral("Ricerca"), tab), "RicercaC");
    m_searchButton->setToolTip(QStringLiteral("Le parole che entrano nella definizione corrente"));
    m_insertButton = named(new QPushButton(QStringLiteral("Inserisci"), tab), "BitBtn4");
    m_insertButton->setToolTip(QStringLiteral("Scrive nello schema la parola scelta"));
    buttons->addWidget(m_searchButton);
    buttons->addWidget(m_insertButton);
    layout->addLayout(buttons);
    m_slotLabel = named(new QLabel(tab), "DefinizioneC");
    layout->addWidget(m_slotLabel);
    QLabel *total = nullptr;
    // The list of this tab is built on the page, as every result list, then moved here.
    QLayout *column =
        resultColumn("TotaleC", "ListBoxC", total, m_candidateView, m_candidates, false);
    layout->addLayout(column, 1);
    connect(m_searchButton, &QPushButton::clicked, this, &CrosswordPage::search);
    connect(m_insertButton, &QPushButton::clicked, this, &CrosswordPage::insertChosen);
    connect(m_candidateView, &QListView::doubleClicked, this, &CrosswordPage::insertChosen);
    // The ranks are what the list is about: shown unless the user turns them off.
    if (!listControls()->ranksDisabled())
        listControls()->rankColumnBox()->setChecked(true);
    return tab;
}

QWidget *CrosswordPage::buildFillTab()
{
    auto *tab = named(new QWidget(this), "PaginaRiempiC");
    auto *layout = new QVBoxLayout(tab);
    m_fillButton = named(new QPushButton(QStringLiteral("Riempi"), tab), "RiempiC");
    m_fillButton->setToolTip(
        QStringLiteral("Riempie lo schema con parole del vocabolario, le più comuni per prime"));
    m_otherButton =
        named(new QPushButton(QStringLiteral("Un'altra soluzione"), tab), "AltraSoluzioneC");
    m_otherButton->setToolTip(QStringLiteral("Un riempimento diverso dall'ultimo"));
    m_clearFillButton =
        named(new QPushButton(QStringLiteral("Svuota riempimento"), tab), "SvuotaC");
    m_clearFillButton->setToolTip(
        QStringLiteral("Toglie le lettere del riempimento; restano quelle scritte a mano"));
    m_freePairsBox = named(new QCheckBox(QStringLiteral("Sigle libere"), tab), "SigleLibereC");
    m_freePairsBox->setToolTip(
        QStringLiteral("Le parole di due lettere prendono due lettere qualsiasi"));
    auto *note = new QLabel(
        QStringLiteral("Con \"solo parole comuni\" spuntato il riempimento usa solo le parole "
                       "entro la soglia."),
        tab);
    note->setWordWrap(true);
    layout->addWidget(m_fillButton);
    layout->addWidget(m_otherButton);
    layout->addWidget(m_clearFillButton);
    layout->addWidget(m_freePairsBox);
    layout->addWidget(note);
    layout->addStretch(1);
    connect(m_fillButton, &QPushButton::clicked, this, [this] { fill(false); });
    connect(m_otherButton, &QPushButton::clicked, this, [this] { fill(true); });
    connect(m_clearFillButton, &QPushButton::clicked, this, &CrosswordPage::clearFill);
    // The grid does not change here, only which two-letter words are checked, so rebuilding the
    // table is enough.
    connect(m_freePairsBox, &QCheckBox::toggled, this, [this] { fillTable(); });
    return tab;
}

QWidget *CrosswordPage::buildDefinitionsTab()
{
    auto *tab = named(new QWidget(this), "PaginaDefinizioniC");
    auto *layout = new QVBoxLayout(tab);
    auto *form = new QFormLayout;
    m_titleEdit = named(new QLineEdit(tab), "TitoloC");
    m_authorEdit = named(new QLineEdit(tab), "AutoreC");
    form->addRow(QStringLiteral("Titolo:"), m_titleEdit);
    form->addRow(QStringLiteral("Autore:"), m_authorEdit);
    layout->addLayout(form);
    m_table = named(new QTableWidget(0, 4, tab), "DefinizioniC");
    m_table->setHorizontalHeaderLabels({QStringLiteral("N."), QStringLiteral("Parola"),
                                        QStringLiteral("Definizione"), QStringLiteral("Nota")});
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call above, which sets the mode of every column and would undo this one.
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The triggers work only on items that are editable, and fillTable() leaves that flag to the
    // definitions column alone.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    layout->addWidget(m_table, 1);
    // The title and the author go straight into the puzzle at each keystroke. They do not pass
    // through edit(), so they are not part of the undo history.
    connect(m_titleEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_puzzle.title = text; });
    connect(m_authorEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_puzzle.author = text; });
    // cellChanged is also emitted when code sets an item, so fillTable() blocks the table's
    // signals while it fills it.
    connect(m_table, &QTableWidget::cellChanged, this, &CrosswordPage::definitionEdited);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row) { tableClicked(row); });
    return tab;
}

// ---- Editing ----

int CrosswordPage::currentSlot() const
{
    // The cell may lie outside the grid for a moment, for example after the grid has shrunk.
    if (m_cell < 0 || m_cell >= m_puzzle.grid.cellCount())
        return CrosswordSlots::kNone;
    const int slot = m_slots.slotAt(m_cell, m_direction);
    // A cell may belong to a word in one direction only. If the current direction is across and
    // only a down word passes here, that word is the current slot; the result is kNone when
    // neither direction has one.
    return slot != CrosswordSlots::kNone ? slot : m_slots.slotAt(m_cell, other(m_direction));
}

// The way in for changes that the user can undo. The change is made on a copy and compared with
// the grid, so an edit with no effect, such as clearing an empty cell, adds no undo step and keeps
// the redo list. A real change rebuilds m_slots through gridChanged(), so no reference to a slot
// may be used across this call.
void CrosswordPage::edit(const std::function<void(CrosswordGrid &)> &change)
{
    CrosswordGrid changed = m_puzzle.grid;
    change(changed);
    if (changed == m_puzzle.grid)
        return;
    // The history holds whole grids, one for each edit() that changed something, so everything
    // done within a single change function is undone in one step.
    m_undo.push_back(m_puzzle.grid);
    // The grids to redo followed from the state before this change; restoring one now would
    // silently drop the new edit.
    m_redo.clear();
    m_puzzle.grid = std::move(changed);
    gridChanged();
}

// Brings all that depends on the grid up to date, and has to run after each assignment to
// m_puzzle.grid. The slots come first, because showMarks() and fillTable() read them, and the
// current cell is put back in range before the marks are drawn.
void CrosswordPage::gridChanged()
{
    const CrosswordGrid &grid = m_puzzle.grid;
    m_slots = CrosswordSlots(grid);
    if (m_cell < 0 || m_cell >= grid.cellCount())
        m_cell = 0;
    for (QSpinBox *edit : {m_widthEdit, m_heightEdit}) {
        // Without the blocker the first box would call sizeChanged() while the second still shows
        // the old size. Undoing from 10 by 10 to 12 by 12 would then read 12 by 10 and resize the
        // grid just restored.
        const QSignalBlocker quiet(edit);
        edit->setValue(edit == m_widthEdit ? grid.width() : grid.height());
    }
    m_undoButton->setEnabled(!m_undo.empty());
    m_redoButton->setEnabled(!m_redo.empty());
    // The view's size hints are computed from the number of rows and columns, so the layout must
    // ask for them again.
    m_view->updateGeometry();
    showMarks();
    fillTable();
}

// Shows the current cell and slot in the view and in the label of the search tab. With no slot the
// label is emptied and only the cell is marked. Since setMarks() repaints each time, this is also
// how a changed letter gets to the screen, even if the marks are the same.
void CrosswordPage::showMarks()
{
    const int slot = currentSlot();
    std::vector<int> cells;
    QString text;
    if (slot != CrosswordSlots::kNone) {
        const CrosswordSlots::Slot &current = m_slots.at(slot);
        cells = current.cells;
        text = QStringLiteral("%1 %2: %3")
                   .arg(current.number)
                   .arg(directionName(current.direction),
                        QString::fromLatin1(CrosswordSlots::pattern(m_puzzle.grid, current)));
    }
    m_slotLabel->setText(text);
    m_view->setMarks(m_cell, std::move(cells));
}

// Swaps the grid with the last one of the history. After one edit from A to B the undo list holds
// A; undoing puts B on the redo list and shows A, and redo() does the reverse.
void CrosswordPage::undo()
{
    // The keys call this directly, so an empty history has to be caught here and not only by the
    // disabled button. During a run the grid stays as it is.
    if (m_undo.empty() || m_frame.isRunning())
        return;
    m_redo.push_back(m_puzzle.grid);
    CrosswordGrid grid = std::move(m_undo.back());
    m_undo.pop_back();
    restoreGrid(grid);
}

void CrosswordPage::redo()
{
    if (m_redo.empty() || m_frame.isRunning())
        return;
    m_undo.push_back(m_puzzle.grid);
    CrosswordGrid grid = std::move(m_redo.back());
    m_redo.pop_back();
    restoreGrid(grid);
}

// Does not use edit(), which would record the step as a new change and empty the redo list that
// undo() and redo() are keeping.
void CrosswordPage::restoreGrid(const CrosswordGrid &grid)
{
    m_puzzle.grid = grid;
    gridChanged();
}

void CrosswordPage::cellClicked(int cell)
{
    // A second click on the current cell turns the direction.
    if (cell == m_cell)
        m_direction = other(m_direction);
    // Black cells can be current too, which lets the user open them again. Only the marks move
    // here, never the grid.
    m_cell = cell;
    showMarks();
}

void CrosswordPage::switchDirection()
{
    m_direction = other(m_direction);
    showMarks();
}

// Unlike typing, this also steps onto black cells. Row and column are moved separately, so the
// edge stops the move: in a grid 10 wide, going left from cell 20 gives row 2, column -1, which is
// refused, and does not wrap round to cell 19.
void CrosswordPage::moveBy(int rows, int columns)
{
    const CrosswordGrid &grid = m_puzzle.grid;
    const int row = m_cell / grid.width() + rows;
    const int column = m_cell % grid.width() + columns;
    if (grid.contains(row, column))
        m_cell = grid.indexOf(row, column);
    showMarks();
}

// The view sends the event with its accepted flag cleared. The early returns leave it so, and the
// view then hands the key to QWidget; only a key used here reaches the accept() at the end.
void CrosswordPage::gridKey(QKeyEvent *event)
{
    if (m_frame.isRunning())
        return;
    // Shift is ignored because capital letters come with it, and the keypad flag because the
    // arrows and the point of the numeric keypad carry it. Ctrl, Alt and Meta remain and mean that
    // the key is not for the grid.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::NoModifier)
        return; // the page's and the window's shortcuts
    switch (event->key()) {
    case Qt::Key_Left:
        moveBy(0, -1);
        break;
    case Qt::Key_Right:
        moveBy(0, 1);
        break;
    case Qt::Key_Up:
        moveBy(-1, 0);
        break;
    case Qt::Key_Down:
        moveBy(1, 0);
        break;
    case Qt::Key_Space:
        switchDirection();
        break;
    case Qt::Key_Backspace:
        backspace();
        break;
    case Qt::Key_Delete:
        // Delete clears the cell and stays there, whereas backspace() also steps back. On a black
        // cell nothing changes, so edit() records nothing.
        edit([this](CrosswordGrid &grid) {
            if (!grid.isBlack(m_cell))
                grid.clearCell(m_cell);
        });
        break;
    case Qt::Key_Period:
        toggleBlack();
        break;
    default: {
        const QString text = event->text();
        // The text, not the key code, gives the letter, so the keyboard layout is respected. Keys
        // with no text or with more than one character give 0, as do characters that fold() does
        // not turn into a letter, and all of them are left unaccepted.
        const char letter = text.size() == 1 ? CrosswordLetters::fold(text.front()) : 0;
        if (letter == 0)
            return;
        typeLetter(letter);
        break;
    }
    }
    event->accept();
}

void CrosswordPage::typeLetter(char letter)
{
    // Kept apart from m_cell, which moves at the end: the edit and the step forward both start
    // from the cell where the letter was typed.
    const int cell = m_cell;
    const bool symmetric = !m_freeBox->isChecked();
    edit([&](CrosswordGrid &grid) {
        // A letter typed on a black cell opens it, and its mirror with it in a symmetric grid.
        if (grid.isBlack(cell) && symmetric && grid.isBlack(grid.mirrorOf(cell)))
            grid.setBlack(grid.mirrorOf(cell), false);
        grid.setLetter(cell, QChar::fromLatin1(letter), true);
    });
    // On along the current direction, up to a black cell or the edge.
    const CrosswordGrid &grid = m_puzzle.grid;
    // Down adds one to the row, across adds one to the column. At the last column of a grid 10
    // wide, cell 19 leads to row 1, column 10, which is outside, so the marker stays on the letter
    // just typed.
    const int row = cell / grid.width() + (m_direction == Direction::Down ? 1 : 0);
    const int column = cell % grid.width() + (m_direction == Direction::Across ? 1 : 0);
    if (grid.contains(row, column) && !grid.isBlack(row, column))
        m_cell = grid.indexOf(row, column);
    // gridChanged() has drawn the marks for the old cell, and only if the letter changed anything;
    // the step needs them drawn again.
    showMarks();
}

// Clears the current cell first and then steps back along the direction, so repeated presses empty
// a word from its end. The step is taken even if the cell was already empty: after typing at
// column 3 the marker is on 4, the first press returns to 3 and the second removes the letter.
void CrosswordPage::backspace()
{
    const int cell = m_cell;
    edit([cell](CrosswordGrid &grid) {
        if (!grid.isBlack(cell))
            grid.clearCell(cell);
    });
    const CrosswordGrid &grid = m_puzzle.grid;
    const int row = cell / grid.width() - (m_direction == Direction::Down ? 1 : 0);
    const int column = cell % grid.width() - (m_direction == Direction::Across ? 1 : 0);
    // A black cell or the edge ends the word, and the marker does not go past it.
    if (grid.contains(row, column) && !grid.isBlack(row, column))
        m_cell = grid.indexOf(row, column);
    showMarks();
}

void CrosswordPage::toggleBlack()
{
    // Checked here as well as in gridKey(), because the button comes straight to this method.
    if (m_frame.isRunning())
        return;
    const CrosswordGrid &grid = m_puzzle.grid;
    const int cell = m_cell;
    const int mirror = grid.mirrorOf(cell);
    // The current cell alone decides the new state, and the mirror follows it. If the two differ
    // beforehand, they are equal afterwards.
    const bool black = !grid.isBlack(cell);
    // In a grid with odd sides the centre cell is its own mirror, so there is no second cell to
    // ask about or to change.
    const bool symmetric = !m_freeBox->isChecked() && mirror != cell;
    // The mirror's letter goes only when the user says so; the cell's own is the user's act.
    if (symmetric && black && grid.letter(mirror) != CrosswordGrid::kNoLetter &&
        !m_dialogs.question(QStringLiteral("La casella simmetrica (%1) contiene la lettera %2.\r"
                                           "Annerirla?")
                                .arg(cellName(grid, mirror))
                                .arg(QChar::fromLatin1(grid.letter(mirror))))) {
        return;
    }
    // Both cells change within one edit(), so a single undo brings back the pair. A mirror that is
    // already in the wanted state is not touched.
    edit([&](CrosswordGrid &changed) {
        changed.setBlack(cell, black);
        if (symmetric && changed.isBlack(mirror) != black)
            changed.setBlack(mirror, black);
    });
}

// Called by either box, so both values are read each time. Equal sizes return at once, which
// covers a box set back to the size the grid already has.
void CrosswordPage::sizeChanged()
{
    const int width = m_widthEdit->value();
    const int height = m_heightEdit->value();
    const CrosswordGrid &grid = m_puzzle.grid;
    if (width == grid.width() && height == grid.height())
        return;
    // The user is asked only if letters would be lost. Black cells and empty cells outside the new
    // size go without a question.
    if (const int dropped = grid.lettersOutside(width, height); dropped > 0) {
        const QString text =
            dropped == 1 ? QStringLiteral("Con la nuova misura esce dallo schema una lettera.\r"
                                          "Cambiare la misura?")
                         : QStringLiteral("Con la nuova misura escono dallo schema %1 lettere.\r"
                                          "Cambiare la misura?")
                               .arg(dropped);
        if (!m_dialogs.question(text)) {
            // The boxes are reset with their signals blocked, so refusing does not bring the
            // question up a second time.
            gridChanged(); // the boxes show the size the grid kept
            return;
        }
    }
    // Row and column are taken before the resize, because the same index means another cell under
    // another width. Going from 10 to 12 columns, cell 23 is row 2, column 3 and must become 27;
    // left at 23 it would be row 1, column 11. If the position is cut off, the first cell becomes
    // current.
    const int row = m_cell / grid.width();
    const int column = m_cell % grid.width();
    edit([width, height](CrosswordGrid &changed) { changed.resize(width, height); });
    m_cell = m_puzzle.grid.contains(row, column) ? m_puzzle.grid.indexOf(row, column) : 0;
    showMarks();
}

// ---- Words and searches ----

std::shared_ptr<const CrosswordWords> CrosswordPage::crosswordWords(bool quiet)
{
    // With quiet set, as in fillTable(), nothing is loaded for the first time and no error is
    // shown; otherwise a failing file would raise a message at each letter typed. The caller gets
    // an empty pointer and leaves the check out.
    if (quiet && !m_words)
        return {}; // the words are made when the user first asks for them
    const auto choice = Vocabulary::Choice(m_vocabularyBox->currentIndex());
    std::shared_ptr<const WordList> userList;
    QStringList userWords;
    if (Vocabulary::isPersonal(choice)) {
        // The user's words are read again each time: the advanced search may have changed them.
        UserWords words;
        QString message;
        if (!words.load(m_userWordsFile, &message)) {
            if (!quiet)
                m_dialogs.message(message, Dialogs::Icon::Error);
            return {};
        }
        userWords = words.words();
        // For the user's own words the choice alone does not prove that the cache is current, so
        // the words just read are compared with those it was made from.
        if (m_words && m_wordsChoice == choice && m_wordsUserList == userWords)
            return m_words;
        userList = std::make_shared<const WordList>(words.toWordList());
    } else if (m_words && m_wordsChoice == choice) {
        return m_words;
    }
    // Built aside and stored only when complete. If loading fails, m_words and its choice stay as
    // they were, and the next call tries again.
    auto words = std::make_shared<CrosswordWords>();
    try {
        const Vocabulary vocabulary(m_lexicon, choice, userList);
        const WordList &list = vocabulary.list();
        std::vector<std::uint32_t> ranks;
        // Ranks that come with the vocabulary are preferred, then those the lexicon knows for
        // these words. With neither, each word is given kRare, so that there is one rank for each
        // word in every case.
        if (vocabulary.source().ranks)
            ranks = *vocabulary.source().ranks;
        else if (const CommonnessRanks *known = m_lexicon.ranks())
            ranks = known->ranksOf(list);
        else
            ranks.assign(std::size_t(list.count()), CommonnessRanks::kRare);
        words->add(list, ranks);
        words->finish();
    } catch (const LoadError &error) {
        if (!quiet)
            LoadFailure::report(m_dialogs, error.details());
        return {};
    }
    m_words = std::move(words);
    m_wordsChoice = choice;
    m_wordsUserList = userWords;
    // These lists were built from the former words, and their line numbers would point at other
    // words in the new set.
    m_lengthSources.clear();
    return m_words;
}

// Makes, once for each length, the list that the result lines refer to. Needs m_words, so
// crosswordWords() must have succeeded first. Texts and ranks are added in the order of the word's
// index within its length, because a candidate of the search is stored as that index alone.
WordSource CrosswordPage::lengthSource(int length)
{
    if (const auto found = m_lengthSources.find(length); found != m_lengthSources.end())
        return found->second;
    QStringList texts;
    auto ranks = std::make_shared<std::vector<std::uint32_t>>();
    const int count = m_words->count(length);
    texts.reserve(count);
    ranks->reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        texts.append(QString::fromLatin1(m_words->text(length, i)));
        ranks->push_back(m_words->rank(length, i));
    }
    WordSource source{std::make_shared<const WordList>(WordList::fromStrings(texts)),
                      std::move(ranks)};
    m_lengthSources.emplace(length, source);
    return source;
}

void CrosswordPage::search()
{
    const int slot = currentSlot();
    if (slot == CrosswordSlots::kNone) {
        m_dialogs.message(QStringLiteral("Scegli nello schema una casella di una parola."));
        m_view->setFocus();
        return;
    }
    const std::shared_ptr<const CrosswordWords> words = crosswordWords();
    if (!words)
        return;
    // The grid and the slots are copied, because the page goes on handling events while the search
    // runs and the search needs both to stay as they were at the start.
    const CrosswordGrid grid = m_puzzle.grid;
    const CrosswordSlots layout = m_slots;
    const WordSource source = lengthSource(layout.at(slot).length());
    // Remembered for insertChosen(). The cells are kept and not the slot's index, which can mean
    // another word as soon as a black cell is added or removed.
    m_searchedCells = layout.at(slot).cells;
    m_frame.run(
        m_report, m_counter,
        {m_candidates,
         [source] { return std::make_shared<SlotCandidateFormat>(std::vector{source}); }},
        *m_totalLabel,
        [&](ResultSink &sink) {
            bool stopped = false;
            const std::vector<SlotSearch::Candidate> found = SlotSearch::candidates(
                grid, layout, slot, *words, {}, [&](qsizetype done, qsizetype) {
                    // Once a stop has been seen it stays set and pump() is not called again. The
                    // count is capped because pump() takes an int.
                    stopped = stopped || sink.pump(int(std::min<qsizetype>(done, INT_MAX)));
                    return !stopped;
                });
            // A stop during the search itself lists nothing; a stop in the loop below keeps the
            // lines added so far and reports their number.
            if (stopped)
                return RunResult{RunEnd::Stopped, 0};
            ResultRow row;
            int listed = 0;
            for (const SlotSearch::Candidate &candidate : found) {
                row.reset();
                // The line holds the word's index in the list made by lengthSource(), not its
                // text.
                row.addEntry(0, candidate.index);
                row.addValue(SlotCandidateFormat::encode(candidate.fewestCrossing));
                // A failed append() ends the run as overflowed, with the number of lines that did
                // get in.
                if (!sink.append(row))
                    return RunResult{RunEnd::Overflowed, listed};
                ++listed;
                // The Stop button is looked at once every kPumpInterval lines, as doing it for
                // each line would slow the listing down.
                if (listed % kPumpInterval == 0 && sink.pump(listed))
                    return RunResult{RunEnd::Stopped, listed};
            }
            return RunResult{RunEnd::Completed, listed};
        },
        runOptions());
    ranOnce([this] { search(); });
}

void CrosswordPage::insertChosen()
{
    const QModelIndexList chosen = m_candidateView->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) {
        m_dialogs.message(QStringLiteral("Scegli una parola dell'elenco."));
        return;
    }
    // The line shows more than the word, so the word is taken out of it and folded to the letters
    // that the grid uses.
    const QByteArray word = CrosswordLetters::foldWord(
        SlotCandidateFormat::wordOfLine(chosen.constFirst().data().toString()));
    const CrosswordGrid &grid = m_puzzle.grid;
    // The list is for the slot it was searched for; the grid may have changed since.
    const std::vector<int> &cells = m_searchedCells;
    // The lengths are compared first and the loop runs only if they agree, so word is never read
    // past its end. No remembered cells means that nothing fits.
    bool fits = !cells.empty() && qsizetype(cells.size()) == word.size();
    for (std::size_t i = 0; fits && i < cells.size(); ++i) {
        const int cell = cells[i];
        // The range is tested before the cell is read, since the grid may have become smaller.
        // Then the cell must be open and either empty or hold the word's own letter: C, empty, S,
        // E takes CASE, while CUBE fails at the third cell.
        fits = cell < grid.cellCount() && !grid.isBlack(cell) &&
               (grid.letter(cell) == CrosswordGrid::kNoLetter ||
                grid.letter(cell) == word[qsizetype(i)]);
    }
    if (!fits) {
        m_dialogs.message(QStringLiteral("La parola non entra più nella definizione: lo schema è "
                                         "cambiato. Ripeti la ricerca."));
        return;
    }
    // The whole word is one undo step. The list of cells belongs to the page and not to a slot, so
    // it outlives the rebuilding of the slots at the end of edit().
    edit([&](CrosswordGrid &changed) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Letters that are already the user's equal those of the word, as checked above, and
            // are left alone. Empty cells and letters from a fill are written as the user's own.
            if (changed.letter(cells[i]) == CrosswordGrid::kNoLetter ||
                !changed.isUserLetter(cells[i]))
                changed.setLetter(cells[i], QChar::fromLatin1(word[qsizetype(i)]), true);
        }
    });
    m_view->setFocus();
}

// Checks the grid, runs the filler on a thread of its own and puts the result into the grid only
// if it is complete. With another set, the filler is given the last fill to differ from and a new
// seed.
void CrosswordPage::fill(bool another)
{
    if (m_frame.isRunning())
        return;
    const CrosswordGrid &grid = m_puzzle.grid;
    // A cell that no word passes through could never be filled, so the run is not started. The
    // first such cell becomes the current one, to show the user where it is.
    if (!m_slots.uncheckedCells().isEmpty()) {
        const int cell = m_slots.uncheckedCells().constFirst();
        m_dialogs.message(QStringLiteral("La casella in %1 non fa parte di nessuna parola.\r"
                                         "Annerirla o aprire una casella vicina, poi riempire.")
                              .arg(cellName(grid, cell)));
        m_cell = cell;
        showMarks();
        return;
    }
    if (m_slots.count() == 0) {
        m_dialogs.message(QStringLiteral("Lo schema non ha parole da riempire."));
        return;
    }
    const std::shared_ptr<const CrosswordWords> words = crosswordWords();
    if (!words)
        return;
    CrosswordFiller::Options options;
    options.freePairs = m_freePairsBox->isChecked();
    const RowView::Shape shape = listControls()->shape();
    // The limit on common words is the list's own, shared with the search tab; 0 is passed when
    // that box is not checked.
    options.maxRank = shape.commonOnly ? shape.threshold : 0;
    if (another) {
        options.differFrom = m_lastFill;
        // Each request for another solution advances the seed. A plain fill uses the seed as it
        // stands, so repeating it does not change the starting point by itself.
        options.seed = ++m_seed;
    } else {
        options.seed = m_seed;
    }
    // grid refers to the page's live grid; the worker needs a copy that no event on this thread
    // can change.
    const CrosswordGrid start = grid;
    const int slotCount = m_slots.count();
    m_fillReport = {
        another ? QStringLiteral("Nessun'altra soluzione.")
                : QStringLiteral("Nessuno schema possibile."),
        QStringLiteral("1 parola nello schema."), QStringLiteral(" parole nello schema."),
        QStringLiteral("Riempimento: %1 parole su ") + QString::number(slotCount), QString()};
    CrosswordFiller::Result result;
    RunOptions fillOptions;
    fillOptions.keepEmptyList = true;
    const RunFrame::End end = m_frame.run(
        m_fillReport, m_fillCounter,
        {m_fillLog, [] { return std::make_shared<SlotCandidateFormat>(); }}, *m_fillTotal,
        [&](ResultSink &sink) {
            // The fill runs on a thread of its own; this one keeps the window alive, shows the
            // progress and passes Stop on.
            FillObserver observer;
            std::mutex lock;
            std::condition_variable finished;
            bool done = false;
            std::exception_ptr failure;
            std::thread worker([&] {
                // An exception that leaves a thread's function ends the program. It is caught here
                // and thrown again on the page's thread after the join.
                try {
                    result = CrosswordFiller::fill(start, *words, options, &observer);
                } catch (...) {
                    failure = std::current_exception();
                }
                const std::lock_guard<std::mutex> guard(lock);
                // Set under the lock and tested as the wait's condition, so the end is noticed
                // even if the worker finishes while this thread is busy in pump() and not waiting.
                done = true;
                finished.notify_one();
            });
            const auto began = std::chrono::steady_clock::now();
            qint64 shownSecond = 0;
            for (;;) {
                {
                    // The inner block releases the lock before pump() is called; held any longer,
                    // it would keep the worker from reporting its end.
                    std::unique_lock<std::mutex> guard(lock);
                    if (finished.wait_for(guard, kFillPumpInterval, [&] { return done; }))
                        break;
                }
                // After Stop only the end of the worker counts. The loop keeps waiting for it,
                // since the thread uses variables of this function.
                if (observer.stop.load())
                    continue;
                if (sink.pump(observer.filled.load())) {
                    observer.stop.store(true);
                    continue;
                }
                const qint64 elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - began)
                                           .count();
                // The time label is renewed once a second and not every 20 ms: at 2350 ms the
                // second is 2, and the label changes only if 1 or less was shown last.
                if (elapsed / 1000 > shownSecond) {
                    shownSecond = elapsed / 1000;
                    m_frame.setTime(RunTexts::timeLabel(elapsed, RunTexts::timeSeparator()));
                }
            }
            // Must come before result and failure are read, as the worker writes both without the
            // lock. Destroying a thread that has not been joined would also end the program.
            worker.join();
            if (failure)
                std::rethrow_exception(failure);
            // Stop wins even if the filler has just finished with a solution, so a stopped fill
            // never changes the grid.
            if (observer.stop.load() || result.outcome == CrosswordFiller::Outcome::Stopped)
                return RunResult{RunEnd::Stopped, 0};
            // A fill counts as all of its slots or as none. With 0 the report shows the text for
            // no solution.
            return RunResult{RunEnd::Completed,
                             result.outcome == CrosswordFiller::Outcome::Filled ? slotCount : 0};
        },
        fillOptions);
    if (end == RunFrame::End::Stopped) {
        // What the frame says of a stopped search counts words found; a fill found none.
        m_frame.setComment(QStringLiteral("Riempimento interrotto: lo schema è rimasto com'era."));
        return;
    }
    if (end != RunFrame::End::Completed || result.outcome != CrosswordFiller::Outcome::Filled)
        return; // the grid stays as it was
    // The result replaces the grid in a single edit(), so one undo takes the whole fill away.
    edit([&](CrosswordGrid &changed) { changed = result.grid; });
    // Kept for the next request for another solution, which has to differ from it. openPuzzle()
    // drops it, since it belongs to the grid that was open before.
    m_lastFill = result.grid;
}

void CrosswordPage::clearFill()
{
    // Done through edit(), so the letters can be brought back with undo, and a grid without any
    // letters to remove gains no undo step.
    edit([](CrosswordGrid &grid) { grid.clearFill(); });
}

// ---- The slots table and the files ----

void CrosswordPage::fillTable()
{
    const CrosswordGrid &grid = m_puzzle.grid;
    const bool freePairs = m_freePairsBox && m_freePairsBox->isChecked();
    // The check of the words needs the words: made when the user first asked for them.
    const std::shared_ptr<const CrosswordWords> words = crosswordWords(true);
    // Counted over both directions before any row is made, because the first of two equal words
    // must be marked too, and its twin may be further down the table. Incomplete words are left
    // out, and so are two-letter ones when pairs are free.
    std::map<QByteArray, int> uses;
    for (const CrosswordSlots::Slot &slot : m_slots.list()) {
        if (CrosswordSlots::isComplete(grid, slot) && !(freePairs && slot.length() == 2))
            ++uses[CrosswordSlots::pattern(grid, slot)];
    }

    // Setting an item emits cellChanged, and definitionEdited() would take each of them for an
    // edit by the user.
    const QSignalBlocker quiet(m_table);
    m_table->setRowCount(0);
    m_tableSlots.clear();
    // m_tableSlots has one entry for each row: the slot's index, or -1 for a heading. Rows are
    // added only here, so that the two stay in step for definitionEdited() and tableClicked().
    const auto addRow = [this](int slot) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_tableSlots.push_back(slot);
        return row;
    };
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const int heading = addRow(-1);
        auto *title =
            new QTableWidgetItem(direction == Direction::Across ? QStringLiteral("Orizzontali")
                                                                : QStringLiteral("Verticali"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        // Enabled only, so a heading can be neither selected nor edited.
        title->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(heading, 0, title);
        m_table->setSpan(heading, 0, 1, 4);
        for (int s = 0; s < m_slots.count(); ++s) {
            const CrosswordSlots::Slot &slot = m_slots.at(s);
            if (slot.direction != direction)
                continue;
            const int row = addRow(s);
            const QByteArray pattern = CrosswordSlots::pattern(grid, slot);
            QString note;
            if (CrosswordSlots::isComplete(grid, slot) && !(freePairs && slot.length() == 2)) {
                // A word gets one note at most, and repetition comes first: a repeated word that
                // is also unknown shows only "ripetuta". If no words are loaded, the second check
                // is skipped and nothing is called unknown.
                if (uses[pattern] > 1)
                    note = QStringLiteral("ripetuta");
                else if (words && words->find(pattern) < 0)
                    note = QStringLiteral("non nel vocabolario");
            }
            const auto fixed = [](const QString &text) {
                auto *item = new QTableWidgetItem(text);
                // Leaves out the editable flag, which a new item has by default; the definition
                // below keeps it.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                return item;
            };
            m_table->setItem(row, 0, fixed(QString::number(slot.number)));
            m_table->setItem(row, 1, fixed(QString::fromLatin1(pattern)));
            m_table->setItem(row, 2,
                             new QTableWidgetItem(m_puzzle.definition(slot.number, direction)));
            auto *noteItem = fixed(note);
            if (!note.isEmpty()) {
                noteItem->setForeground(Qt::red);
                // Works only because the item of column 1 was set above; item() returns null for
                // an empty cell.
                m_table->item(row, 1)->setForeground(Qt::red);
            }
            m_table->setItem(row, 3, noteItem);
        }
    }
}

void CrosswordPage::definitionEdited(int row, int column)
{
    // Only the definitions column of a slot's row is stored. The test for a negative index comes
    // last, after the row is known to be within m_tableSlots.
    if (column != 2 || row < 0 || row >= int(m_tableSlots.size()) ||
        m_tableSlots[std::size_t(row)] < 0)
        return;
    const CrosswordSlots::Slot &slot = m_slots.at(m_tableSlots[std::size_t(row)]);
    // Goes straight into the puzzle and does not touch the grid, so the table need not be rebuilt
    // while the user is working in it.
    m_puzzle.setDefinition(slot.number, slot.direction, m_table->item(row, column)->text());
}

void CrosswordPage::tableClicked(int row)
{
    // Headings have the index -1 and do not move the marker.
    if (row < 0 || row >= int(m_tableSlots.size()) || m_tableSlots[std::size_t(row)] < 0)
        return;
    const CrosswordSlots::Slot &slot = m_slots.at(m_tableSlots[std::size_t(row)]);
    // The direction is set together with the cell, because the first cell of an across word may
    // also start a down word.
    m_cell = slot.cells.front();
    m_direction = slot.direction;
    showMarks();
}

void CrosswordPage::openPuzzle()
{
    const QString path = m_dialogs.openFileNameFor(kOpenFilter);
    if (path.isEmpty())
        return;
    QString reason;
    // The size limit is applied while reading, so an oversized file is turned down with a reason
    // and never reaches the parsers.
    const std::optional<QByteArray> bytes = RegularFile::readFile(path, kMaxPuzzleBytes, &reason);
    if (!bytes) {
        m_dialogs.message(UiTexts::fileNotOpened(path, reason), Dialogs::Icon::Error);
        return;
    }
    GridError error;
    std::optional<CrosswordPuzzle> puzzle;
    // Either the extension or the content is enough. A file named .ipuz goes to that reader
    // whatever it holds, so the error shown speaks of the format the name promises.
    if (path.endsWith(QStringLiteral(".ipuz"), Qt::CaseInsensitive) ||
        IpuzFile::looksLikeIpuz(*bytes)) {
        puzzle = IpuzFile::read(*bytes, &error);
    } else if (std::optional<CrosswordGrid> grid = GridText::read(*bytes, &error)) {
        // A text file gives the grid alone; the rest of the puzzle starts from its defaults.
        puzzle.emplace();
        puzzle->grid = *grid;
    }
    if (!puzzle) {
        // The grid stays as it was.
        m_dialogs.message(UiTexts::fileNotOpened(path, error.text()), Dialogs::Icon::Error);
        return;
    }
    // Recorded by hand and not through edit(), which replaces only the grid and would rebuild the
    // table before the new definitions are in place.
    m_undo.push_back(m_puzzle.grid);
    m_redo.clear();
    m_puzzle = std::move(*puzzle);
    m_lastFill.reset();
    m_cell = 0;
    {
        // The boxes only repeat what the puzzle already holds, so their handlers need not write it
        // back.
        const QSignalBlocker quietTitle(m_titleEdit);
        const QSignalBlocker quietAuthor(m_authorEdit);
        m_titleEdit->setText(m_puzzle.title);
        m_authorEdit->setText(m_puzzle.author);
    }
    // Comes after the whole puzzle has been replaced, because the table it rebuilds reads the
    // definitions as well as the grid.
    gridChanged();
}

void CrosswordPage::savePuzzle()
{
    const QString path = m_dialogs.saveFileNameFor(kIpuzFilter, QStringLiteral("ipuz"));
    if (path.isEmpty())
        return;
    // Written aside, checked and renamed into place: a failed save leaves the old file whole.
    QString reason;
    const bool saved = SafeFileWriter::save(path, IpuzFile::write(m_puzzle), reason);
    m_dialogs.saveFinished(path, saved);
    if (!saved)
        m_dialogs.message(UiTexts::fileNotSaved(path, reason), Dialogs::Icon::Error);
}

void CrosswordPage::printPuzzle()
{
    // A copy, so that what is printed stays the same while the printing goes on. The default title
    // below is only handed to printPages(); the puzzle's own title stays empty.
    const CrosswordPuzzle puzzle = m_puzzle;
    const QString title = puzzle.title.isEmpty() ? QStringLiteral("Cruciverba") : puzzle.title;
    if (!m_dialogs.printPages(title, [&puzzle](QPagedPaintDevice &device) {
            return CrosswordPainter::printPuzzle(device, puzzle);
        })) {
        m_dialogs.message(UiTexts::printFailed(), Dialogs::Icon::Error);
    }
}

// ---- Settings ----

void CrosswordPage::restoreSettings(const SettingsFile &file)
{
    // Each key is the group followed by the widget's object name, here and in saveSettings().
    // Renaming a widget therefore loses the choice that was saved for it.
    const QString group = QLatin1StringView(RememberedSettings::kChoices);
    const std::optional<int> choice = file.number(group + m_vocabularyBox->objectName());
    // An index that is missing or outside the list leaves the default in place. Setting it calls
    // fillTable(), but that asks for the words quietly, so restoring does not load a vocabulary
    // for the first time.
    if (choice && *choice >= 0 && *choice < m_vocabularyBox->count())
        m_vocabularyBox->setCurrentIndex(*choice);
    if (const std::optional<bool> free = file.flag(group + m_freeBox->objectName()))
        m_freeBox->setChecked(*free);
    if (const std::optional<bool> pairs = file.flag(group + m_freePairsBox->objectName()))
        m_freePairsBox->setChecked(*pairs);
    SearchPage::restoreSettings(file);
}

void CrosswordPage::saveSettings(SettingsFile &file) const
{
    const QString group = QLatin1StringView(RememberedSettings::kChoices);
    file.setNumber(group + m_vocabularyBox->objectName(), m_vocabularyBox->currentIndex());
    file.setFlag(group + m_freeBox->objectName(), m_freeBox->isChecked());
    file.setFlag(group + m_freePairsBox->objectName(), m_freePairsBox->isChecked());
    SearchPage::saveSettings(file);
}
