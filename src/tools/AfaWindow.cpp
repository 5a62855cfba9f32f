// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AfaWindow.h"

#include "PhraseBox.h"
#include "PhraseChecks.h"
#include "widgets/Dialogs.h"
#include "widgets/ToolWidgets.h"
#include "widgets/UpperCaseDelegate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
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
    Label2 = named(new QLabel(QStringLiteral("Frase da anagrammare"), this), "Label2");
    editFraseBase = PhraseBox::create(this, "editFraseBase");
    txtLunghezza = named(new QLabel(AnagramAnalysis::lengthLabel(QString()), this), "txtLunghezza");
    txtLunghezza->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    grdFrasiAnagrammate =
        named(new QTableWidget(kRows, AnagramAnalysis::kColumns, this), "grdFrasiAnagrammate");
    grdFrasiAnagrammate->setHorizontalHeaderLabels(AnagramAnalysis::headings());
    grdFrasiAnagrammate->verticalHeader()->hide();
    grdFrasiAnagrammate->setShowGrid(true);
    grdFrasiAnagrammate->setSortingEnabled(false);
    grdFrasiAnagrammate->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFrasiAnagrammate->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QHeaderView *header = grdFrasiAnagrammate->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(false); // a heading sorts on release; it selects nothing
    header->viewport()->installEventFilter(this);
    // Every cell has its item, so that the result columns are never edited, not even when empty.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < AnagramAnalysis::kColumns; ++c) {
            auto *item = new QTableWidgetItem;
            if (c != AnagramAnalysis::Candidate)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grdFrasiAnagrammate->setItem(r, c, item);
        }
    }
    m_candidateEditor = new UpperCaseDelegate(&PhraseChecks::upperCase, grdFrasiAnagrammate);
    grdFrasiAnagrammate->setItemDelegateForColumn(AnagramAnalysis::Candidate, m_candidateEditor);

    btnVuota = named(new QPushButton(QStringLiteral("Vuota"), this), "btnVuota");
    btnElaboraAFA = named(new QPushButton(QStringLiteral("Elabora"), this), "btnElaboraAFA");
    btnElaboraAFA->setAutoDefault(false);
    btnVuota->setAutoDefault(false);

    auto *base = new QHBoxLayout;
    base->addWidget(editFraseBase, 1);
    base->addWidget(txtLunghezza);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnVuota);
    buttons->addStretch(1);
    buttons->addWidget(btnElaboraAFA);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(base);
    layout->addWidget(grdFrasiAnagrammate, 1);
    layout->addLayout(buttons);

    setMinimumSize(320, 240);
    ToolWidgets::setUpWindow(this, QStringLiteral("Analisi frasi anagrammate"), {680, 460});
    setSizeGripEnabled(true);

    connect(editFraseBase, &QLineEdit::textChanged, this, &AfaWindow::editFraseBaseChange);
    connect(btnVuota, &QPushButton::clicked, this, &AfaWindow::btnVuotaClick);
    connect(btnElaboraAFA, &QPushButton::clicked, this, &AfaWindow::btnElaboraAFAClick);
}

void AfaWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

bool AfaWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Any release in the heading row sorts, the end of a column-border drag included.
    if (watched == grdFrasiAnagrammate->horizontalHeader()->viewport() &&
        event->type() == QEvent::MouseButtonRelease)
        grdFrasiAnagrammateMouseUp(static_cast<QMouseEvent *>(event)->position().toPoint());
    return QDialog::eventFilter(watched, event);
}

void AfaWindow::FormResize()
{
    const int width = qMax(0, frameGeometry().width() - 80);
    for (int c = 0; c < AnagramAnalysis::kColumns; ++c)
        grdFrasiAnagrammate->setColumnWidth(c, columnWidth(width, kColumnShares[std::size_t(c)]));
    grdFrasiAnagrammate->setHorizontalHeaderLabels(AnagramAnalysis::headings());
}

void AfaWindow::editFraseBaseChange()
{
    txtLunghezza->setText(AnagramAnalysis::lengthLabel(editFraseBase->text()));
}

void AfaWindow::grdFrasiAnagrammateMouseUp(QPoint pos)
{
    const QHeaderView *header = grdFrasiAnagrammate->horizontalHeader();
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
        AnagramAnalysis::sortRows(std::move(rows), column, bDirectOrder);
    for (int r = 0; r < kRows; ++r)
        setRow(r, sorted.rows[r]);
    bDirectOrder = sorted.directOrder;
}

void AfaWindow::btnElaboraAFAClick()
{
    m_candidateEditor->finishEditing();
    const QString base = editFraseBase->text();
    try {
        for (int r = 0; r < kRows; ++r)
            setRow(r, AnagramAnalysis::analyseRow(base, row(r)));
    } catch (const std::exception &) {
        // The rows already analysed keep their results.
        m_dialogs.message(QStringLiteral("Errore di elaborazione."));
    }
}

void AfaWindow::btnVuotaClick()
{
    m_candidateEditor->finishEditing();
    for (int r = 0; r < kRows; ++r)
        setRow(r, {});
    FormResize();
}

AnagramAnalysis::Row AfaWindow::row(int r) const
{
    AnagramAnalysis::Row cells;
    for (int c = 0; c < AnagramAnalysis::kColumns; ++c)
        cells[std::size_t(c)] = grdFrasiAnagrammate->item(r, c)->text();
    return cells;
}

void AfaWindow::setRow(int r, const AnagramAnalysis::Row &cells)
{
    for (int c = 0; c < AnagramAnalysis::kColumns; ++c)
        grdFrasiAnagrammate->item(r, c)->setText(cells[std::size_t(c)]);
}
