// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AfaWindow.h"

#include "PhraseBox.h"
#include "lexicon/StringUtils.h"
#include "widgets/Dialogs.h"
#include "widgets/ToolWidgets.h"
#include "widgets/UpperCaseDelegate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <exception>

using ToolWidgets::named;

namespace {

// Hundredths of (window width - 80) that each column takes.
constexpr std::array<int, AnagramAnalysis::kColumns> kColumnShares = {63, 21, 8, 8};

// width x share / 100 to the nearest whole pixel, a half going to the even neighbour; in whole
// numbers, so that a half is a half.
int columnWidth(int width, int share)
{
    const int scaled = width * share;
    int whole = scaled / 100;
    const int rest = scaled % 100;
    if (rest > 50 || (rest == 50 && whole % 2 != 0))
        ++whole;
    return whole;
}

} // namespace

AfaWindow::AfaWindow(Dialogs &dialogs, QWidget *parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("fAfa"));
    m_baseLabel = named(new QLabel(QStringLiteral("Frase da anagrammare"), this), "Label2");
    m_baseEdit = PhraseBox::create(this, "editFraseBase");
    m_lengthLabel =
        named(new QLabel(AnagramAnalysis::lengthLabel(QString()), this), "txtLunghezza");
    m_lengthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_grid = named(new QTableWidget(kRows, AnagramAnalysis::kColumns, this), "grdFrasiAnagrammate");
    m_grid->setHorizontalHeaderLabels(AnagramAnalysis::headings());
    m_grid->verticalHeader()->hide();
    m_grid->setShowGrid(true);
    m_grid->setWordWrap(false); // a long verdict ends in "…", not cramped lines
    m_grid->setSortingEnabled(false);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(false); // a heading sorts on release; it selects nothing
    // The arrow shows the direction of the last sort on its column; none before the first.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->viewport()->installEventFilter(this);
    // Every cell has its item, so that the result columns are never edited, not even when empty.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < AnagramAnalysis::kColumns; ++c) {
            auto *item = new QTableWidgetItem;
            if (c != AnagramAnalysis::Candidate)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(r, c, item);
        }
    }
    m_candidateEditor = new UpperCaseDelegate(&StringUtils::upperCase, m_grid);
    m_grid->setItemDelegateForColumn(AnagramAnalysis::Candidate, m_candidateEditor);

    m_clearButton = named(new QPushButton(QStringLiteral("Vuota"), this), "btnVuota");
    m_analyseButton = named(new QPushButton(QStringLiteral("Elabora"), this), "btnElaboraAFA");
    m_analyseButton->setAutoDefault(false);
    m_clearButton->setAutoDefault(false);

    auto *base = new QHBoxLayout;
    base->addWidget(m_baseEdit, 1);
    base->addWidget(m_lengthLabel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_clearButton);
    buttons->addStretch(1);
    buttons->addWidget(m_analyseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_baseLabel);
    layout->addLayout(base);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    setMinimumSize(320, 240);
    ToolWidgets::setUpWindow(this, QStringLiteral("Analisi frasi anagrammate"), {680, 460});
    setSizeGripEnabled(true);

    connect(m_baseEdit, &QLineEdit::textChanged, this, &AfaWindow::baseChanged);
    connect(m_clearButton, &QPushButton::clicked, this, &AfaWindow::clearTable);
    connect(m_analyseButton, &QPushButton::clicked, this, &AfaWindow::analyse);
}

int AfaWindow::setPhrases(const QString &base, const QStringList &candidates)
{
    m_baseEdit->setText(StringUtils::upperCase(base));
    const int count = int(qMin<qsizetype>(candidates.size(), kRows));
    for (int r = 0; r < kRows; ++r) {
        AnagramAnalysis::Row cells;
        if (r < count)
            cells[AnagramAnalysis::Candidate] = StringUtils::upperCase(candidates[r]);
        setRow(r, cells);
    }
    analyse();
    return count;
}

void AfaWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitColumns();
}

bool AfaWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Any release in the heading row sorts, the end of a column-border drag included.
    if (watched == m_grid->horizontalHeader()->viewport() &&
        event->type() == QEvent::MouseButtonRelease)
        headerReleased(static_cast<QMouseEvent *>(event)->position().toPoint());
    return QDialog::eventFilter(watched, event);
}

void AfaWindow::fitColumns()
{
    // Each column takes its share of the width, but never less than its heading, and the
    // verdicts' column takes the verdicts too, up to nearly half the width (a longer one shows
    // whole in its tooltip); the phrases' column gives up what the others need.
    const int width = qMax(0, frameGeometry().width() - 80);
    const QStringList headings = AnagramAnalysis::headings();
    const QHeaderView *header = m_grid->horizontalHeader();
    // Room for the margins and for the sort arrow that any heading may show.
    const int headerMargin =
        3 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
        header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 4;
    const QFontMetrics cells = m_grid->fontMetrics();
    const int cellMargin =
        2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1) + 4;
    std::array<int, AnagramAnalysis::kColumns> shares{};
    std::array<int, AnagramAnalysis::kColumns> least{};
    for (int c = 0; c < AnagramAnalysis::kColumns; ++c) {
        shares[std::size_t(c)] = columnWidth(width, kColumnShares[std::size_t(c)]);
        least[std::size_t(c)] =
            header->fontMetrics().horizontalAdvance(headings.at(c)) + headerMargin;
    }
    // The widest moved-letter texts, "500/500" and "100 %", and the verdicts written.
    least[2] = qMax(least[2], cells.horizontalAdvance(QStringLiteral("500/500")) + cellMargin);
    least[3] = qMax(least[3], cells.horizontalAdvance(QStringLiteral("100 %")) + cellMargin);
    int verdicts = 0;
    for (int r = 0; r < kRows; ++r) {
        const QString verdict = m_grid->item(r, AnagramAnalysis::Verdict)->text();
        verdicts = qMax(verdicts, cells.horizontalAdvance(verdict));
    }
    least[1] = qMax(least[1], qMin(verdicts + cellMargin, width * 45 / 100));

    std::array<int, AnagramAnalysis::kColumns> widths{};
    int taken = 0; // what the last three columns take beyond their shares
    for (std::size_t c = 1; c < widths.size(); ++c) {
        widths[c] = qMax(shares[c], least[c]);
        taken += widths[c] - shares[c];
    }
    widths[0] = qMax(least[0], shares[0] - taken);
    for (int c = 0; c < AnagramAnalysis::kColumns; ++c)
        m_grid->setColumnWidth(c, widths[std::size_t(c)]);
    m_grid->setHorizontalHeaderLabels(headings);
}

void AfaWindow::baseChanged()
{
    m_lengthLabel->setText(AnagramAnalysis::lengthLabel(m_baseEdit->text()));
}

void AfaWindow::headerReleased(QPoint pos)
{
    const QHeaderView *header = m_grid->horizontalHeader();
    if (pos.y() < 0 || pos.y() >= header->height())
        return;
    // The column whose heading holds the pointer strictly inside its edges; on a border or past
    // the last column nothing is sorted.
    int column = -1;
    for (int c = 0; c < AnagramAnalysis::kColumns && column < 0; ++c) {
        const int left = header->sectionViewportPosition(c);
        const int right = left + header->sectionSize(c) - 1;
        if (pos.x() > left && pos.x() < right)
            column = c;
    }
    if (column < 0)
        return;

    // A cell still being typed in goes into its row before the rows move.
    m_candidateEditor->finishEditing();
    QList<AnagramAnalysis::Row> rows;
    for (int r = 0; r < kRows; ++r)
        rows.append(row(r));
    const AnagramAnalysis::Sorted sorted =
        AnagramAnalysis::sortRows(std::move(rows), column, m_ascending);
    for (int r = 0; r < kRows; ++r)
        setRow(r, sorted.rows[r]);
    m_grid->horizontalHeader()->setSortIndicator(column, m_ascending ? Qt::AscendingOrder
                                                                     : Qt::DescendingOrder);
    m_ascending = sorted.directOrder;
    // The current row goes with its phrase.
    const int current = m_grid->currentRow();
    if (current >= 0) {
        m_grid->setCurrentCell(int(sorted.from.indexOf(current)), m_grid->currentColumn());
    }
}

void AfaWindow::analyse()
{
    m_candidateEditor->finishEditing();
    const QString base = m_baseEdit->text();
    try {
        for (int r = 0; r < kRows; ++r)
            setRow(r, AnagramAnalysis::analyseRow(base, row(r)));
        fitColumns(); // the verdicts' column takes the new verdicts
    } catch (const std::exception &) {
        // The rows already analysed keep their results.
        m_dialogs.message(QStringLiteral("Errore di elaborazione."), Dialogs::Icon::Error);
    }
}

void AfaWindow::reject()
{
    // The typed candidates exist nowhere else: they go only when the user says so.
    m_candidateEditor->finishEditing();
    if (hasCandidates() && !m_dialogs.question(QStringLiteral("Chiudere e perdere la tabella?")))
        return;
    QDialog::reject();
}

bool AfaWindow::hasCandidates() const
{
    for (int r = 0; r < kRows; ++r) {
        if (!m_grid->item(r, AnagramAnalysis::Candidate)->text().isEmpty())
            return true;
    }
    return false;
}

void AfaWindow::clearTable()
{
    m_candidateEditor->finishEditing();
    for (int r = 0; r < kRows; ++r)
        setRow(r, {});
    fitColumns();
}

AnagramAnalysis::Row AfaWindow::row(int r) const
{
    AnagramAnalysis::Row cells;
    for (int c = 0; c < AnagramAnalysis::kColumns; ++c)
        cells[std::size_t(c)] = m_grid->item(r, c)->text();
    return cells;
}

void AfaWindow::setRow(int r, const AnagramAnalysis::Row &cells)
{
    for (int c = 0; c < AnagramAnalysis::kColumns; ++c)
        m_grid->item(r, c)->setText(cells[std::size_t(c)]);
    // A verdict too long for its cell is read whole in its tooltip.
    QTableWidgetItem *verdict = m_grid->item(r, AnagramAnalysis::Verdict);
    verdict->setToolTip(verdict->text());
}
