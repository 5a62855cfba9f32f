// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

class RowFormat;
class RowList;
class RowRanks;

/*!
    Which rows of a result list show, and in which order: the list's rows stay
    as the search found them, and the view is one 32-bit row number per row
    shown, or nothing at all for the order as found.

    The order works section by section, a section being a run of result rows:
    headings, blank lines and no-result lines keep their places, and each
    section's rows are ordered among the places its rows had.
    - Found ("come trovati"): the search's own order.
    - Commonness ("per frequenza"): most common first; a line counts as its
      rarest word (required words included, a word without a rank rarest of
      all). Lines that rank alike keep the order found, except on the lists
      whose lines read in the collation order of their text (RowFormat::
      tiesByCollation(), the anagram lines): there they go in that order.
    - Length ("per lunghezza"): shortest first, a line counting as its longest
      word; ties keep the order found.

    The filter "solo parole comuni" hides the result rows with a word ranked
    beyond the threshold (required words excepted); headings stay. Without
    ranks, the order by commonness and the filter change nothing.
*/
class RowView final
{
public:
    enum class Order { Found, Commonness, Length };
    //! The threshold of "solo parole comuni" until the user sets another.
    static constexpr std::uint32_t kDefaultThreshold = 10000;

    struct Shape
    {
        Order order = Order::Found;
        bool commonOnly = false;
        std::uint32_t threshold = kDefaultThreshold;
        bool operator==(const Shape &) const = default;
    };

    //! Shows every row of rows as found, however many it comes to hold.
    void showAll(const RowList &rows);
    //! Shows rows, whose text format makes, in shape; ranks (of format's words) may be null:
    //! no ranks known.
    void shape(const RowList &rows, const RowFormat &format, const RowRanks *ranks,
               const Shape &shape);

    //! Rows shown.
    qsizetype count() const;
    //! The row (of the list) shown at place shown.
    qsizetype rowAt(qsizetype shown) const
    {
        return m_identity ? m_first + shown : qsizetype(m_shown[std::size_t(shown)]);
    }
    //! Whether the rows show as found, all of them.
    bool isIdentity() const { return m_identity; }
    //! Whether the filter was applied; then results() and kept() count the result rows that
    //! count toward a total, all of them and those shown.
    bool filtered() const { return m_filtered; }
    int results() const { return m_results; }
    int kept() const { return m_kept; }

private:
    const RowList *m_rows = nullptr;
    bool m_identity = true;
    bool m_filtered = false;
    qsizetype m_first = 0;
    int m_results = 0;
    int m_kept = 0;
    std::vector<std::int32_t> m_shown;
};
