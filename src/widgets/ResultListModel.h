// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/RowFormat.h"
#include "search/RowList.h"
#include "search/RowRanks.h"
#include "search/RowView.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>

class CommonnessRanks;
class WordCategories;

/*!
    The rows of a result list, shown by a QListView with uniform item sizes.
    The rows live in one compact RowList, in the order the search found them;
    the text of a line is made when it is shown, by the formatter of the run
    that made the rows (setFormat()), so a list of millions of lines stays
    cheap.

    What the list shows is a view of the rows (RowView): an order ("come
    trovati", "per frequenza", "per lunghezza") and the filter "solo parole
    comuni", changed without running the search again and without copying a
    line (setShape()). A list whose filter hides every result shows its
    no-result lines (setEmptyLines()). Each line's tooltip gives, for each of
    its words, what the word is (its categories and lemmas, WordCategories)
    and its commonness rank, or "dati non disponibili" where the file is
    missing; RankRole gives the rank of the line, for the rank column.

    A search appends rows quietly; the view hears of them only at flush(),
    in one insertion of every row appended since the last flush. A QListView
    lays all its rows out again at each insertion, so the run frame flushes
    seldom (see RunFrame), never row by row. While rows come in they show as
    found; reshape() at the end of the run shows them in the list's shape.
*/
class ResultListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListModel)

public:
    //! The rank of the line (its rarest word) as a number; none for a line that is no result,
    //! or without ranks.
    static constexpr int RankRole = Qt::UserRole + 1;
    //! Where the ranks come from: called when the list first needs them (the file is read
    //! then); null when there are none.
    using RanksSource = std::function<const CommonnessRanks *()>;
    //! Where the categories come from, the same way.
    using CategoriesSource = std::function<const WordCategories *()>;

    explicit ResultListModel(QObject *parent = nullptr);
    ~ResultListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    //! Cheaper than the base class's, which the view calls for every row it lays out.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex &parent = QModelIndex()) const override;

    //! The rows as found, rows not yet announced included.
    const RowList &rows() const { return m_rows; }
    const RowFormat &format() const { return *m_format; }
    //! The formatter of the rows to come, which knows the lists they refer to; a run sets it
    //! before its first row.
    void setFormat(std::shared_ptr<const RowFormat> format);
    std::shared_ptr<const RowFormat> sharedFormat() const { return m_format; }

    //! Rows appended since the last flush, which the view does not show yet.
    qsizetype pendingCount() const { return m_rows.count() - m_shown; }
    //! Appends a row without telling the view; flush() does.
    void appendQuietly(const ResultRow &row) { m_rows.append(row); }
    //! Tells the view of the rows appended since the last flush, in one insertion.
    void flush();

    //! What a run replaces: the rows with their formatter, put back if the run fails.
    struct Saved
    {
        RowList rows;
        std::shared_ptr<const RowFormat> format;
        bool interrupted = false;
    };
    //! Starts a run whose rows format makes: the list is emptied and shows its rows as found
    //! until reshape(); returns what it held.
    Saved startRun(std::shared_ptr<const RowFormat> format);
    //! Puts back what startRun() took (a run that did not happen).
    void restore(Saved saved);

    //! Empties the list; it is no longer marked interrupted, and shows rows as found.
    void clear();
    //! Replaces every row by lines (an empty one a blank line, any other a heading); the list
    //! is no longer marked interrupted.
    void setLines(const QStringList &lines);
    //! Lets change rework the rows as a whole (the end-of-run displays), then shows them anew.
    template <typename Change> void edit(Change &&change)
    {
        beginResetModel();
        change(m_rows);
        updateView();
        endResetModel();
    }

    //! Whether Stop cut the run that filled the list short, so that what is printed says so.
    bool isInterrupted() const { return m_interrupted; }
    void setInterrupted(bool interrupted) { m_interrupted = interrupted; }

    void setRanksSource(RanksSource source) { m_ranksSource = std::move(source); }
    //! The ranks, asked of the source on first need; null when there are none.
    const CommonnessRanks *ranks() const;
    void setCategoriesSource(CategoriesSource source) { m_categoriesSource = std::move(source); }
    //! The order and filter shown; the rows show anew in them.
    void setShape(const RowView::Shape &shape);
    const RowView::Shape &shape() const { return m_shape; }
    //! Shows the rows in the list's shape (at the end of a run).
    void reshape();
    //! The lines shown instead of the rows when the filter hides every result.
    void setEmptyLines(const QStringList &lines) { m_emptyLines = lines; }

    //! Whether the filter is applied; then results() and kept() count the result rows that
    //! count toward a total, all of them and those shown.
    bool filtered() const { return m_view.filtered(); }
    int results() const { return m_view.results(); }
    int kept() const { return m_view.kept(); }

    //! The lines shown, as many as the view shows, and the text of each.
    qsizetype lineCount() const { return m_shown; }
    QString lineAt(qsizetype shown) const;
    QStringList shownLines() const;
    //! The words of shown line i, one a line, each with its categories and rank (the
    //! tooltip); empty for a line that is no result.
    QString wordTip(qsizetype shown) const;

private:
    void updateView();
    const RowRanks *rowRanks() const;
    //! The row of shown line i, or -1 for a line of the no-result lines shown instead.
    qsizetype rowOf(qsizetype shown) const
    {
        return m_showsEmptyLines ? -1 : m_view.rowAt(shown);
    }

    RowList m_rows;
    std::shared_ptr<const RowFormat> m_format;
    RanksSource m_ranksSource;
    CategoriesSource m_categoriesSource;
    mutable const CommonnessRanks *m_ranks = nullptr;
    mutable std::unique_ptr<RowRanks> m_rowRanks; // lookups kept while the format lasts
    RowView m_view;
    RowView::Shape m_shape;
    QStringList m_emptyLines;
    bool m_showsEmptyLines = false;
    int m_shown = 0; // lines the view knows of
    bool m_interrupted = false;
    mutable ResultRow m_row;
    mutable QString m_text;
};
