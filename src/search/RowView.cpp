// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RowView.h"

#include "RowFormat.h"
#include "RowList.h"
#include "RowRanks.h"
#include "lexicon/Collation.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/WordList.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>

namespace {

// The primary part of an ICU sort key: the bytes before the first level separator.
std::size_t primaryLength(const std::uint8_t *key)
{
    std::size_t n = 0;
    while (key[n] > 1)
        ++n;
    return n;
}

// Whether word is made of a to z only: two such words compare as their letters do, and
// differ with accents set aside whenever they differ.
bool isPlain(QStringView word)
{
    for (const QChar c : word) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return true;
}

/*
    The places of the entries of a word list given in collation order, for comparing lines
    made of its words: entries that are equal with accents set aside share a group, and the
    groups go up with the entries. Two lines whose first differing words are in different
    groups then compare as those groups do, since spaces sort before every letter; only words
    of one group (pero, però) send the comparison to the texts. A list out of order has every
    entry in group 0: every comparison goes to the texts.
*/
class Places final
{
public:
    explicit Places(const WordList &list) : m_groups(std::size_t(list.count()), 0)
    {
        std::vector<std::uint8_t> keys;
        std::uint32_t group = 0;
        for (qsizetype i = 1; i < list.count(); ++i) {
            const QStringView a = list.at(i - 1);
            const QStringView b = list.at(i);
            if (isPlain(a) && isPlain(b)) {
                const int order = a.compare(b);
                if (order > 0) {
                    outOfOrder();
                    return;
                }
                m_shared |= order == 0;
                group += order < 0;
                m_groups[std::size_t(i)] = group;
                continue;
            }
            keys.clear();
            const std::size_t atA = Collation::appendSortKey(a, keys);
            const std::size_t atB = Collation::appendSortKey(b, keys);
            const std::uint8_t *keyA = keys.data() + atA;
            const std::uint8_t *keyB = keys.data() + atB;
            if (Collation::compareKeys(keyA, a.isEmpty(), keyB, b.isEmpty()) > 0) {
                outOfOrder();
                return;
            }
            const std::size_t n = primaryLength(keyA);
            if (n != primaryLength(keyB) || std::memcmp(keyA, keyB, n) != 0)
                ++group;
            else
                m_shared = true;
            m_groups[std::size_t(i)] = group;
        }
        m_top = group;
    }

    std::uint32_t group(qsizetype index) const { return m_groups[std::size_t(index)]; }
    //! Whether two entries share a group: then lines that differ may have equal places.
    bool shared() const { return m_shared; }
    //! The highest group.
    std::uint32_t top() const { return m_top; }

private:
    void outOfOrder()
    {
        std::fill(m_groups.begin(), m_groups.end(), 0);
        m_shared = true;
        m_top = 0;
    }

    std::vector<std::uint32_t> m_groups;
    bool m_shared = false;
    std::uint32_t m_top = 0;
};

/*
    The place of a line among lines made of the entries of one list, as one number: the groups
    of its words (each plus one, 0 where the line has no more words), so many bits each, the
    first word highest. Lines whose numbers differ compare as the numbers do; equal numbers
    leave it to the words themselves. A line with a text, an entry of another list, or more
    words than the number holds has none (0).
*/
class PlaceKeys final
{
public:
    PlaceKeys(const Places &places, int list, int maxWords) : m_places(places), m_list(list)
    {
        m_bits = int(std::bit_width(places.top() + 1));
        m_words = std::min(maxWords, 64 / std::max(m_bits, 1));
    }

    //! Whether equal numbers mean lines that compare equal.
    bool exact() const { return !m_places.shared(); }

    std::uint64_t keyOf(const std::uint32_t *codes, int words) const
    {
        if (words > m_words)
            return 0;
        std::uint64_t key = 0;
        for (int w = 0; w < m_words; ++w) {
            key <<= m_bits;
            if (w >= words)
                continue;
            const std::uint32_t code = codes[w];
            if (ResultRow::isText(code) || ResultRow::listOf(code) != m_list)
                return 0;
            key |= m_places.group(ResultRow::indexOf(code)) + 1;
        }
        return key;
    }

private:
    const Places &m_places;
    int m_list;
    int m_bits = 1;
    int m_words = 0;
};

/*
    Puts the rows of one section in order. Rows come in as found, each with its key; they
    are sorted by key keeping the order found (one counting pass when the keys are few), and,
    where lines tie by collation, each key's runs of lines in that order are found and merged,
    touching only the lines that overlap: lines found in the order of their words' places are
    mostly in order already.
*/
class SectionSorter final
{
public:
    SectionSorter(const RowList &rows, const RowFormat &format) : m_rows(rows), m_format(format)
    {
    }

    //! placeKeys: where the lines tie by collation, the numbers that tell most of them apart.
    void sort(std::int32_t *shown, const std::uint32_t *keys, const PlaceKeys *placeKeys,
              std::size_t n)
    {
        if (n < 2)
            return;
        sortByKey(shown, keys, placeKeys, n);
        if (!placeKeys)
            return;
        m_exactPlaces = placeKeys->exact();
        std::size_t from = 0;
        for (const std::uint32_t end : m_groupEnds) {
            orderByCollation(shown + from, m_sortedPlaces.data() + from, end - from);
            from = end;
        }
    }

private:
    // Sorts by key keeping the order found, and leaves where each key's lines end in
    // m_groupEnds and, for lines that tie by collation, their place keys in m_sortedPlaces. The
    // place keys are made as each row is read in the order found, which reads memory in order.
    void sortByKey(std::int32_t *shown, const std::uint32_t *keys, const PlaceKeys *placeKeys,
                   std::size_t n)
    {
        std::uint32_t top = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (keys[i] != CommonnessRanks::kRare)
                top = std::max(top, keys[i]);
        }
        const auto slot = [top](std::uint32_t key) {
            return key == CommonnessRanks::kRare ? top + 1 : key;
        };
        const auto placeOf = [&](std::int32_t row) -> std::uint64_t {
            const std::uint32_t *packed = m_rows.packedAt(row);
            return placeKeys->keyOf(packed + 1, ResultRow::wordsOf(*packed));
        };
        m_sortedPlaces.resize(placeKeys ? n : 0);
        m_scratch.assign(shown, shown + n);
        m_groupEnds.clear();
        if (std::size_t(top) <= 4 * n + 1024) {
            std::vector<std::uint32_t> starts(std::size_t(top) + 3, 0);
            for (std::size_t i = 0; i < n; ++i)
                ++starts[std::size_t(slot(keys[i])) + 1];
            std::partial_sum(starts.begin(), starts.end(), starts.begin());
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t at = starts[slot(keys[i])]++;
                shown[at] = m_scratch[i];
                if (placeKeys)
                    m_sortedPlaces[at] = placeOf(m_scratch[i]);
            }
            // Each slot's start has moved to its end.
            for (std::size_t s = 0; s + 1 < starts.size(); ++s) {
                if (starts[s] > (m_groupEnds.empty() ? 0 : m_groupEnds.back()))
                    m_groupEnds.push_back(starts[s]);
            }
        } else {
            std::vector<std::uint32_t> order(n);
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
            for (std::size_t i = 0; i < n; ++i) {
                shown[i] = m_scratch[order[i]];
                if (i > 0 && keys[order[i]] != keys[order[i - 1]])
                    m_groupEnds.push_back(std::uint32_t(i));
            }
            m_groupEnds.push_back(std::uint32_t(n));
            if (placeKeys) {
                for (std::size_t i = 0; i < n; ++i)
                    m_sortedPlaces[i] = placeOf(shown[i]);
            }
        }
    }

public:
    const Places *places(int list)
    {
        if (m_places.empty())
            m_places.resize(std::size_t(m_format.sourceCount()));
        std::unique_ptr<Places> &p = m_places[std::size_t(list)];
        if (!p)
            p = std::make_unique<Places>(m_format.list(list));
        return p.get();
    }

private:
    const QString &textOf(std::int32_t row, QString &buffer)
    {
        m_rows.read(row, m_row);
        buffer.resize(0);
        m_format.appendText(m_row, buffer);
        return buffer;
    }

    bool less(std::int32_t a, std::int32_t b)
    {
        const std::uint32_t *pa = m_rows.packedAt(a);
        const std::uint32_t *pb = m_rows.packedAt(b);
        const int wa = ResultRow::wordsOf(*pa);
        const int wb = ResultRow::wordsOf(*pb);
        for (int w = 1; w <= std::min(wa, wb); ++w) {
            const std::uint32_t ca = pa[w] & ~(std::uint32_t(3) << 29); // roles aside
            const std::uint32_t cb = pb[w] & ~(std::uint32_t(3) << 29);
            if (ca == cb && !ResultRow::isText(ca))
                continue;
            if (!ResultRow::isText(ca) && !ResultRow::isText(cb) &&
                ResultRow::listOf(ca) == ResultRow::listOf(cb)) {
                const Places *p = places(ResultRow::listOf(ca));
                const std::uint32_t ga = p->group(ResultRow::indexOf(ca));
                const std::uint32_t gb = p->group(ResultRow::indexOf(cb));
                if (ga != gb)
                    return ga < gb;
            }
            break;
        }
        if (wa == wb && std::equal(pa + 1, pa + 1 + wa, pb + 1) &&
            !std::any_of(pa + 1, pa + 1 + wa, [](std::uint32_t c) { return ResultRow::isText(c); }))
            return false;
        return Collation::compare(textOf(a, m_left), textOf(b, m_right)) < 0;
    }

    // Whether the line shown at i goes before the one at i - 1: by their place keys when they
    // tell, which reads the keys in order rather than the rows wherever they lie.
    bool descends(const std::int32_t *begin, const std::uint64_t *places, std::size_t i)
    {
        if (places && places[i] != 0 && places[i - 1] != 0) {
            if (places[i] != places[i - 1])
                return places[i] < places[i - 1];
            if (m_exactPlaces)
                return false;
        }
        return less(begin[i], begin[i - 1]);
    }

    void orderByCollation(std::int32_t *begin, const std::uint64_t *places, std::size_t n)
    {
        if (n < 2)
            return;
        std::vector<std::uint32_t> runEnds;
        for (std::size_t i = 1; i < n; ++i) {
            if (descends(begin, places, i))
                runEnds.push_back(std::uint32_t(i));
        }
        if (runEnds.empty())
            return;
        runEnds.push_back(std::uint32_t(n));
        const auto lessThan = [this](std::int32_t a, std::int32_t b) { return less(a, b); };
        // Runs are merged pairwise until one is left; only the lines of each run that belong
        // among the other run's move.
        std::vector<std::uint32_t> merged;
        while (runEnds.size() > 1) {
            merged.clear();
            std::uint32_t start = 0;
            std::size_t r = 0;
            for (; r + 1 < runEnds.size(); r += 2) {
                std::int32_t *first = begin + start;
                std::int32_t *middle = begin + runEnds[r];
                std::int32_t *last = begin + runEnds[r + 1];
                first = std::upper_bound(first, middle, *middle, lessThan);
                last = std::lower_bound(middle, last, *(middle - 1), lessThan);
                std::inplace_merge(first, middle, last, lessThan);
                merged.push_back(runEnds[r + 1]);
                start = runEnds[r + 1];
            }
            if (r < runEnds.size())
                merged.push_back(runEnds[r]);
            runEnds.swap(merged);
        }
    }

    const RowList &m_rows;
    const RowFormat &m_format;
    std::vector<std::unique_ptr<Places>> m_places;
    std::vector<std::uint32_t> m_groupEnds;
    std::vector<std::uint64_t> m_sortedPlaces;
    std::vector<std::int32_t> m_scratch;
    bool m_exactPlaces = false;
    ResultRow m_row;
    QString m_left;
    QString m_right;
};

} // namespace

void RowView::showAll(const RowList &rows)
{
    m_rows = &rows;
    m_identity = true;
    m_filtered = false;
    m_first = rows.firstHeld();
    m_results = 0;
    m_kept = 0;
    m_shown.clear();
}

qsizetype RowView::count() const
{
    if (m_identity)
        return m_rows ? m_rows->count() - m_first : 0;
    return qsizetype(m_shown.size());
}

void RowView::shape(const RowList &rows, const RowFormat &format, const RowRanks *ranks,
                    const Shape &shape)
{
    const bool byRank = shape.order == Order::Commonness && ranks;
    const bool byLength = shape.order == Order::Length;
    const bool filter = shape.commonOnly && ranks;
    showAll(rows);
    if (!byRank && !byLength && !filter)
        return;
    m_identity = false;
    m_filtered = filter;

    SectionSorter sorter(rows, format);
    // The ranks of every list the rows draw on, read straight by the loop below.
    std::vector<const std::uint32_t *> listRanks;
    if (ranks) {
        for (int list = 0; list < format.sourceCount(); ++list)
            listRanks.push_back(ranks->listRanks(list).data());
    }
    // Lines that tie by collation: the place of each line, to tell most of them apart in order.
    const bool byCollation = byRank && format.tiesByCollation();
    std::optional<PlaceKeys> placeKeys;
    if (byCollation && format.sourceCount() > 0)
        placeKeys.emplace(*sorter.places(0), 0, ResultRow::kMaxWords);
    std::vector<std::uint32_t> keys;
    const qsizetype end = rows.count();
    m_shown.reserve(std::size_t(end - m_first));
    for (qsizetype i = m_first; i < end;) {
        if (rows.kindAt(i) != ResultRow::Kind::Result) {
            m_shown.push_back(std::int32_t(i++));
            continue;
        }
        const std::size_t sectionStart = m_shown.size();
        keys.clear();
        for (; i < end; ++i) {
            const std::uint32_t *packed = rows.packedAt(i);
            if (ResultRow::kindOf(*packed) != ResultRow::Kind::Result)
                break;
            const int words = ResultRow::wordsOf(*packed);
            bool kept = true;
            std::uint32_t key = 0;
            for (int w = 1; w <= words; ++w) {
                const std::uint32_t code = packed[w];
                const ResultRow::Role role = ResultRow::roleOf(code);
                if (role == ResultRow::Role::Note)
                    continue;
                const bool text = ResultRow::isText(code);
                if (byRank || filter) {
                    const std::uint32_t rank =
                        text ? ranks->textRank(rows.textOf(code))
                             : listRanks[std::size_t(ResultRow::listOf(code))]
                                        [std::size_t(ResultRow::indexOf(code))];
                    if (filter && role == ResultRow::Role::Word && rank > shape.threshold) {
                        kept = false;
                        break;
                    }
                    if (byRank)
                        key = std::max(key, rank);
                }
                if (byLength) {
                    ResultRow::Word word;
                    if (text) {
                        key = std::max(key, std::uint32_t(rows.textOf(code).size()));
                        continue;
                    }
                    word.list = ResultRow::listOf(code);
                    word.index = ResultRow::indexOf(code);
                    key = std::max(key, std::uint32_t(format.wordLength(word)));
                }
            }
            if (ResultRow::countedOf(*packed)) {
                ++m_results;
                m_kept += kept;
            }
            if (kept) {
                m_shown.push_back(std::int32_t(i));
                keys.push_back(key);
            }
        }
        if (byRank || byLength) {
            sorter.sort(m_shown.data() + sectionStart, keys.data(),
                        placeKeys ? &*placeKeys : nullptr, keys.size());
        }
    }
}
