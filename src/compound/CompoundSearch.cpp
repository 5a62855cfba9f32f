// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CompoundSearch.h"

#include "CompoundFinder.h"
#include "CompoundIndex.h"
#include "CompoundRowFormat.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Answers a compound-game query by driving the finders and filtering what they hand back. run()
// looks up the typed words, sets the bounds and calls split, join or scan for each chosen scheme,
// with a Lister as the visitor. The Lister drops the instances the query excludes, expands each
// remaining one into the spellings of its three words and appends a row for each to the sink. A
// stop from the sink's pump or a refused row travels back through the Lister's return values, and
// finish() turns its flags into the result.
constexpr std::uint32_t kNoKey = CompoundIndex::kNone;

// Gives kNoKey when the index has no key for the text. missingWords() and run() both look words up
// here, so they agree on which ones are missing.
std::uint32_t keyOfTyped(const CompoundIndex &index, const QString &text)
{
    return index.findText(StringUtils::toLowerAscii(text));
}

bool contains(std::span<const std::uint8_t> key, const std::vector<std::uint8_t> &piece)
{
    // An unsuccessful search gives an empty range at the end. An empty piece in an empty key gives
    // the same, hence the second test.
    return std::ranges::search(key, piece).begin() != key.end() || piece.empty();
}

// Checks each instance the finders hand, turns it into the rows of its spellings and hands
// them on.
class Lister final : public KeyMatchVisitor
{
public:
    Lister(const CompoundIndex &index, const CompoundSearch::Query &query, ResultSink &sink)
        : m_index(index), m_query(query), m_sink(sink)
    {
        // Text that cannot be encoded in the index's codes can be in no key, so the whole query is
        // then unusable.
        m_usable = index.encode(StringUtils::toLowerAscii(query.contains), m_contains);
        m_diagram = query.diagram != PartsDiagram{};
        if (query.fixedPart >= 0 && query.fixedPart <= 2) {
            m_fixed = keyOfTyped(index, query.fixedWord);
            m_usable = m_usable && m_fixed != kNoKey;
        }
    }

    //! Whether the query can have a line at all (its words are in the list).
    bool usable() const { return m_usable; }
    //! Lists every spelling of all three parts, even those of the biscarto general that are
    //! iniziali or finali (off when composing under every scheme).
    void setEveryScheme(bool every) { m_everyScheme = every; }

    // Returning true means go on, also for an instance that is filtered out; false ends the
    // search.
    bool match(const KeyMatch &m) override
    {
        // These are key numbers, not spellings, so words that differ in accents alone count as
        // equal.
        if (m.total == m.part1 || m.total == m.part2 || m.part1 == m.part2)
            return true;
        if (m_diagram &&
            !m_query.diagram.fits(m_index.keyLength(m.part1), m_index.keyLength(m.part2),
                                  m_index.keyLength(m.total)))
            return true;
        // Schemes without a Z report a key length of 0, which the default minimum of 1 would
        // reject, so they skip this filter.
        if (CompoundSchemes::hasKey(m.scheme) &&
            (m.keyLength < m_query.keyMin || m.keyLength > m_query.keyMax))
            return true;
        if (!m_contains.empty() && !contains(m_index.key(m.part1), m_contains) &&
            !contains(m_index.key(m.part2), m_contains) &&
            !contains(m_index.key(m.total), m_contains))
            return true;
        if (m_fixed != kNoKey) {
            const std::uint32_t part = m_query.fixedPart == 0   ? m.total
                                       : m_query.fixedPart == 1 ? m.part1
                                                                : m.part2;
            if (part != m_fixed)
                return true;
        }
        // With every scheme searched, the two special biscarti list these instances under their
        // own names, so the general one leaves them out to avoid double lines.
        if (m_everyScheme && m.scheme == CompoundScheme::Biscarto && isInizialeOrFinale(m))
            return true;
        // The callbacks cannot break off forEachSpelling, so once a row is refused this flag turns
        // the remaining calls into no-ops. Two spellings of the first part, one of the second and
        // three of the total give 2 × 1 × 3 = 6 rows.
        bool more = true;
        m_index.forEachSpelling(m.part1, [&](std::uint32_t s1) {
            if (!more)
                return;
            m_index.forEachSpelling(m.part2, [&](std::uint32_t s2) {
                if (!more)
                    return;
                m_index.forEachSpelling(m.total, [&](std::uint32_t t) {
                    if (more)
                        more = list({s1, s2, t, m.scheme, m.keyStart, m.keyLength});
                });
            });
        });
        if (!more)
            return false;
        return true;
    }

    bool pump() override
    {
        // The count is 64-bit and is capped at INT_MAX for the sink's int. The answer is kept so
        // that finish() can tell a stop from a completed run.
        m_stopped = m_sink.pump(int(std::min<qint64>(m_found, INT_MAX)));
        return m_stopped;
    }

    //! The count and end of the run.
    RunResult finish(CompoundFinder::Outcome outcome) const
    {
        RunResult result;
        if (outcome == CompoundFinder::Outcome::Stopped || m_stopped)
            result.end = RunEnd::Stopped;
        // Tested last so that it overrides Stopped: a refused row also ends the finder early, but
        // must be reported as an overflow.
        if (m_overflowed)
            result.end = RunEnd::Overflowed;
        result.count = int(std::min<qint64>(m_found, INT_MAX));
        return result;
    }

private:
    // Compares letters instead of trusting keyStart, because the same Z may be readable at several
    // places of a part. For cane / cara = nera, z is 2: both parts begin with "ca", and the rests
    // "ne" and "ra" make the total. The size test comes before the slices of t, which keeps them
    // within its length.
    bool isInizialeOrFinale(const KeyMatch &m) const
    {
        const auto a = m_index.key(m.part1);
        const auto b = m_index.key(m.part2);
        const auto t = m_index.key(m.total);
        const std::size_t z = m.keyLength;
        const auto z1 = a.subspan(m.keyStart, z);
        if (std::ranges::equal(a.first(z), z1) && std::ranges::equal(b.first(z), z1) &&
            t.size() == a.size() + b.size() - 2 * z &&
            std::ranges::equal(a.subspan(z), t.first(a.size() - z)) &&
            std::ranges::equal(b.subspan(z), t.subspan(a.size() - z)))
            return true;
        // The same test with Z at the end: minio / golfo = minigolf has z = 1, with "mini" and
        // "golf" left over.
        return std::ranges::equal(a.last(z), z1) && std::ranges::equal(b.last(z), z1) &&
               t.size() == a.size() + b.size() - 2 * z &&
               std::ranges::equal(a.first(a.size() - z), t.first(a.size() - z)) &&
               std::ranges::equal(b.first(b.size() - z), t.subspan(a.size() - z));
    }

    // Hands one line on; false ends the search.
    bool list(const CompoundRecord &record)
    {
        CompoundRowFormat::fill(m_row, record);
        if (!m_sink.append(m_row)) {
            m_overflowed = true;
            return false;
        }
        // Counts accepted rows, so a refused one is not in the result.
        ++m_found;
        return true;
    }

    const CompoundIndex &m_index;
    // Held by reference, like the index and the sink, so all three must outlive the Lister.
    const CompoundSearch::Query &m_query;
    ResultSink &m_sink;
    ResultRow m_row;
    std::vector<std::uint8_t> m_contains;
    // kNoKey here means that no part is fixed; a fixed word that is not found makes the query
    // unusable instead.
    std::uint32_t m_fixed = kNoKey;
    bool m_usable = true;
    bool m_diagram = false; // the diagram limits some length
    bool m_everyScheme = false;
    bool m_stopped = false;
    bool m_overflowed = false;
    qint64 m_found = 0;
};

} // namespace

namespace CompoundSearch {

QStringList missingWords(const CompoundIndex &index, const Query &query)
{
    QStringList missing;
    const auto check = [&](const QString &word) {
        // Appends the word as typed, not in its lowered form. A missing word given twice is listed
        // twice.
        if (keyOfTyped(index, word) == kNoKey)
            missing.append(word);
    };
    if (query.mode != Mode::All)
        check(query.word1);
    if (query.mode == Mode::Join)
        check(query.word2);
    if (query.fixedPart >= 0 && query.fixedPart <= 2)
        check(query.fixedWord);
    return missing;
}

RunResult run(const CompoundIndex &index, const Query &query, ResultSink &sink)
{
    Lister lister(index, query, sink);
    std::vector<CompoundScheme> schemes;
    if (query.scheme) {
        schemes.push_back(*query.scheme);
    } else {
        const auto all = CompoundSchemes::all();
        schemes.assign(all.begin(), all.end());
        lister.setEveryScheme(true);
    }
    CompoundFinder::Bounds bounds;
    bounds.keyMin = std::clamp(query.keyMin, 1, CompoundIndex::kMaxKeyLength);
    bounds.keyMax = std::clamp(query.keyMax, 1, CompoundIndex::kMaxKeyLength);
    bounds.pieces =
        std::clamp(query.pieces, CompoundSchemes::kMinPieces, CompoundSchemes::kMaxPieces);
    bounds.totalMin = query.diagram.total.min;
    bounds.totalMax = query.diagram.total.max;

    const std::uint32_t word1 = keyOfTyped(index, query.word1);
    const std::uint32_t word2 = keyOfTyped(index, query.word2);
    // A Cerca tutti whose total is fixed asks the same as a Scomponi of that total.
    const bool splitFixed = query.mode == Mode::All && query.fixedPart == 0;
    const std::uint32_t fixedTotal = splitFixed ? keyOfTyped(index, query.fixedWord) : kNoKey;

    CompoundFinder::Outcome outcome = CompoundFinder::Outcome::Completed;
    // Pumping before the first scheme lets a stop already asked for end the run with no search.
    // The usable() test also guarantees that fixedTotal is a real key when the split below needs
    // it.
    if (!lister.usable() || lister.pump())
        return lister.finish(outcome);
    for (const CompoundScheme scheme : schemes) {
        switch (query.mode) {
        case Mode::Split:
            if (word1 != kNoKey)
                outcome = CompoundFinder::split(index, scheme, word1, bounds, lister);
            break;
        case Mode::Join:
            // Equal parts are no result, as match() would drop them all, so the search is skipped.
            if (word1 == kNoKey || word2 == kNoKey || word1 == word2)
                break;
            outcome = CompoundFinder::join(index, scheme, word1, word2, bounds, lister);
            // The parts' order matters to the formulas, so the swapped pair is searched too,
            // unless the first order was cut short.
            if (outcome == CompoundFinder::Outcome::Completed)
                outcome = CompoundFinder::join(index, scheme, word2, word1, bounds, lister);
            break;
        case Mode::All:
            if (splitFixed)
                outcome = CompoundFinder::split(index, scheme, fixedTotal, bounds, lister);
            else
                outcome = CompoundFinder::scan(index, scheme, bounds, lister);
            break;
        }
        // A stop or a refused row ends the remaining schemes as well, not just the current one.
        if (outcome != CompoundFinder::Outcome::Completed)
            break;
    }
    return lister.finish(outcome);
}

RunReport report()
{
    return {QStringLiteral("Nessuna combinazione trovata."),
            QStringLiteral("1 combinazione trovata."), QStringLiteral(" combinazioni trovate."),
            QStringLiteral("Combinazioni trovate: %1"),
            QStringLiteral(" Nessuna combinazione trovata.")};
}

} // namespace CompoundSearch
