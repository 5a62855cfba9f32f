// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ResultListModel.h"

#include "lexicon/CommonnessRanks.h"
#include "lexicon/OptionalFile.h"
#include "lexicon/WordCategories.h"
#include "search/WordsFormat.h"

// Keeps the rows as found apart from what the view has been told of: m_shown counts the announced
// lines, and rowCount(), index() and data() go by it. A run calls startRun(), appends rows quietly
// with a flush() from time to time, and ends with reshape(), or with restore() to bring the
// earlier rows back. A shown line reaches its row through rowOf(), and the format makes its text
// only then.
ResultListModel::ResultListModel(QObject *parent)
    : QAbstractListModel(parent), m_format(std::make_shared<WordsFormat>())
{
    m_view.showAll(m_rows);
}

ResultListModel::~ResultListModel() = default;

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return lineAt(index.row());
    case Qt::ToolTipRole: {
        const QString tip = wordTip(index.row());
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case RankRole: {
        const qsizetype row = rowOf(index.row());
        const RowRanks *ranks = rowRanks();
        // The row is -1 while the no-result lines are shown, so it is tested before kindAt() gets
        // it.
        if (row < 0 || !ranks || m_rows.kindAt(row) != ResultRow::Kind::Result)
            return QVariant();
        // m_row is one buffer shared with lineAt() and wordTip(); each read overwrites the last.
        m_rows.read(row, m_row);
        return QVariant(ranks->rowRank(m_row));
    }
    default:
        return QVariant();
    }
}

QModelIndex ResultListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= m_shown)
        return QModelIndex();
    return createIndex(row, 0);
}

void ResultListModel::setFormat(std::shared_ptr<const RowFormat> format)
{
    // A null format falls back to WordsFormat, so that m_format can be dereferenced without a
    // test.
    m_format = format ? std::move(format) : std::make_shared<WordsFormat>();
    // The lookups were built from the earlier format; rowRanks() makes new ones when next asked.
    m_rowRanks.reset();
}

void ResultListModel::flush()
{
    // Rows come in as found; the list's shape is shown when the run ends.
    const int total = int(m_view.count());
    // With nothing new the range below would end before it starts, which Qt does not allow.
    if (total == m_shown)
        return;
    // With 100 lines shown and 250 in the view, rows 100 to 249 are announced.
    beginInsertRows(QModelIndex(), m_shown, total - 1);
    m_shown = total;
    endInsertRows();
}

ResultListModel::Saved ResultListModel::startRun(std::shared_ptr<const RowFormat> format)
{
    beginResetModel();
    Saved saved{std::move(m_rows), std::move(m_format), m_interrupted};
    // The old rows have been moved out, so a fresh list takes their place before showAll() uses
    // it.
    m_rows = RowList();
    setFormat(std::move(format));
    m_view.showAll(m_rows);
    m_showsEmptyLines = false;
    m_shown = 0;
    m_interrupted = false;
    endResetModel();
    return saved;
}

void ResultListModel::restore(Saved saved)
{
    beginResetModel();
    m_rows = std::move(saved.rows);
    // Set before updateView(), which hands the format to the view and may build the rank lookups
    // from it.
    setFormat(std::move(saved.format));
    m_interrupted = saved.interrupted;
    updateView();
    endResetModel();
}

void ResultListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_view.showAll(m_rows);
    m_showsEmptyLines = false;
    m_shown = 0;
    m_interrupted = false;
    endResetModel();
}

void ResultListModel::setLines(const QStringList &lines)
{
    beginResetModel();
    m_rows.clear();
    m_rows.appendLines(lines);
    updateView();
    m_interrupted = false;
    endResetModel();
}

const CommonnessRanks *ResultListModel::ranks() const
{
    // Only a non-null answer is kept: while the source returns null, it is asked again at each
    // call.
    if (!m_ranks && m_ranksSource)
        m_ranks = m_ranksSource();
    return m_ranks;
}

const RowRanks *ResultListModel::rowRanks() const
{
    if (!ranks())
        return nullptr;
    if (!m_rowRanks)
        m_rowRanks = std::make_unique<RowRanks>(*m_format, m_ranks);
    return m_rowRanks.get();
}

void ResultListModel::setShape(const RowView::Shape &shape)
{
    // An unchanged shape is left alone, since a model reset makes the view drop its selection and
    // current line.
    if (shape == m_shape)
        return;
    m_shape = shape;
    reshape();
}

void ResultListModel::reshape()
{
    beginResetModel();
    updateView();
    endResetModel();
}

void ResultListModel::updateView()
{
    // Other shapes pass null, so choosing them does not make the ranks load.
    const bool needsRanks = m_shape.commonOnly || m_shape.order == RowView::Order::Commonness;
    m_view.shape(m_rows, *m_format, needsRanks ? rowRanks() : nullptr, m_shape);
    // With 12 results, none kept and two lines set, those two lines are shown. With no results at
    // all the rows themselves stay, as the filter is not what emptied the list.
    m_showsEmptyLines = m_view.filtered() && m_view.kept() == 0 && m_view.results() > 0 &&
                        !m_emptyLines.isEmpty();
    m_shown = int(m_showsEmptyLines ? m_emptyLines.size() : m_view.count());
}

QString ResultListModel::lineAt(qsizetype shown) const
{
    const qsizetype row = rowOf(shown);
    if (row < 0)
        return m_emptyLines.value(shown);
    m_rows.read(row, m_row);
    // appendText() adds to the string it is given, so the text of the previous line goes first.
    m_text.resize(0);
    m_format->appendText(m_row, m_text);
    return m_text;
}

QStringList ResultListModel::shownLines() const
{
    QStringList lines;
    lines.reserve(m_shown);
    for (qsizetype i = 0; i < m_shown; ++i)
        lines.append(lineAt(i));
    return lines;
}

QString ResultListModel::wordTip(qsizetype shown) const
{
    const qsizetype row = rowOf(shown);
    if (row < 0 || m_rows.kindAt(row) != ResultRow::Kind::Result)
        return QString();
    // The categories are read when a tooltip first asks for them.
    const WordCategories *categories = m_categoriesSource ? m_categoriesSource() : nullptr;
    const RowRanks *ranks = rowRanks();
    const QString unavailable = OptionalFile<WordCategories>::unavailableText();
    // Nothing in the loop may call lineAt() or data() on this model, as they would refill m_row
    // under it.
    m_rows.read(row, m_row);
    QStringList lines;
    for (int i = 0; i < m_row.wordCount(); ++i) {
        const ResultRow::Word word = m_row.word(i);
        // A note gets no line of its own, so a result made of notes alone has an empty tip, which
        // data() turns into no tooltip.
        if (word.role == ResultRow::Role::Note)
            continue;
        const QStringView text = m_format->wordText(word);
        QString line = text.toString() + QStringLiteral(": ");
        line +=
            categories ? categories->describe(text) : QStringLiteral("categorie: ") + unavailable;
        line += QStringLiteral("; ");
        if (!ranks) {
            line += QStringLiteral("frequenza: ") + unavailable;
        } else {
            const std::uint32_t rank = ranks->wordRank(word);
            line += rank == CommonnessRanks::kRare
                        ? QStringLiteral("non tra le parole comuni")
                        : QStringLiteral("frequenza n. ") + QString::number(rank);
        }
        lines.append(line);
    }
    return lines.join(u'\n');
}
