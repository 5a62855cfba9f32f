// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "SlotSearch.h"

#include "CrosswordWords.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

using WordKey = std::pair<int, int>; // length, index

//! Whether a word's letter codes fit a pattern ('.' or a capital per cell).
bool fits(const std::uint8_t *codes, const QByteArray &pattern)
{
    // Codes count from 0 for A, so a C in the pattern asks for code 2. Lengths are not compared:
    // codes must hold at least pattern.size() entries, which callers ensure by taking words of the
    // slot's own length.
    for (qsizetype p = 0; p < pattern.size(); ++p) {
        if (pattern[p] != '.' && codes[p] != std::uint8_t(pattern[p] - 'A'))
            return false;
    }
    return true;
}

//! The words of the complete slots, each with the slots that hold it.
std::multiset<WordKey> wordsInGrid(const CrosswordGrid &grid, const CrosswordSlots &layout,
                                   const CrosswordWords &words, std::vector<int> *indexOfSlot)
{
    // A multiset, since a word standing in two slots must count twice for placedElsewhere() to
    // tell the slot's own copy from another.
    std::multiset<WordKey> placed;
    if (indexOfSlot)
        indexOfSlot->assign(std::size_t(layout.count()), -1);
    for (int s = 0; s < layout.count(); ++s) {
        const CrosswordSlots::Slot &slot = layout.at(s);
        if (!CrosswordSlots::isComplete(grid, slot))
            continue;
        const int index = words.find(CrosswordSlots::pattern(grid, slot));
        // A full slot whose word is not in the list adds nothing and keeps -1 in indexOfSlot, like
        // an incomplete one.
        if (index < 0)
            continue;
        placed.insert({slot.length(), index});
        if (indexOfSlot)
            (*indexOfSlot)[std::size_t(s)] = index;
    }
    return placed;
}

//! Whether a word is placed in a complete slot other than slot.
bool placedElsewhere(const std::multiset<WordKey> &placed, const std::vector<int> &indexOfSlot,
                     int slot, int length, int index)
{
    // A word held only by slot 3 gives 1 > 1, false, when asked for slot 3, but 1 > 0, true, for
    // slot 5. Held by both, it gives 2 > 1, true, for either.
    const std::size_t held = placed.count({length, index});
    const bool own = indexOfSlot[std::size_t(slot)] == index;
    return held > (own ? 1u : 0u);
}

} // namespace

namespace SlotSearch {

std::vector<Candidate> candidates(const CrosswordGrid &grid, const CrosswordSlots &layout, int slot,
                                  const CrosswordWords &words, const Options &options,
                                  const KeepGoing &keepGoing)
{
    std::vector<Candidate> found;
    if (slot < 0 || slot >= layout.count())
        return found;
    std::vector<int> indexOfSlot;
    const std::multiset<WordKey> placed = wordsInGrid(grid, layout, words, &indexOfSlot);
    const CrosswordSlots::Slot &target = layout.at(slot);
    const int length = target.length();
    const QByteArray pattern = CrosswordSlots::pattern(grid, target);

    // For each empty cell of the slot: the crossing slot, the cell's place in it, and how many
    // of its candidates take each letter there.
    struct Crossing
    {
        int position = 0; // in the target
        int slot = -1;
        int place = 0; // in the crossing slot
        QByteArray pattern;
        std::array<int, 26> byLetter{};
    };
    std::vector<Crossing> crossings;
    for (int p = 0; p < length; ++p) {
        const int cell = target.cells[std::size_t(p)];
        // A filled cell gives its crossing slot no new letter, so it cannot narrow that slot and
        // is left out.
        if (grid.letter(cell) != CrosswordGrid::kNoLetter)
            continue;
        const int other = target.direction == CrosswordSlots::Direction::Across
                              ? layout.downAt(cell)
                              : layout.acrossAt(cell);
        if (other == CrosswordSlots::kNone)
            continue;
        Crossing crossing;
        crossing.position = p;
        crossing.slot = other;
        const CrosswordSlots::Slot &cross = layout.at(other);
        crossing.place =
            int(std::find(cross.cells.begin(), cross.cells.end(), cell) - cross.cells.begin());
        crossing.pattern = CrosswordSlots::pattern(grid, cross);
        const int crossLength = cross.length();
        const int count = words.countUpTo(crossLength, options.maxRank);
        // The list is tallied once per crossing slot, so that each candidate below needs one
        // lookup per crossing instead of another pass over the words. With pattern "C.SA" and
        // place 1, CASA adds one under A and COSA one under O.
        for (int w = 0; w < count; ++w) {
            const std::uint8_t *codes = words.codes(crossLength, w);
            if (fits(codes, crossing.pattern) &&
                !placedElsewhere(placed, indexOfSlot, other, crossLength, w))
                ++crossing.byLetter[codes[crossing.place]];
        }
        crossings.push_back(std::move(crossing));
    }

    const int count = words.countUpTo(length, options.maxRank);
    for (int w = 0; w < count; ++w) {
        // Asked at word 0 and then every 4096 words, so a false answer to the first call returns
        // an empty list. The tallies above are made before the first call.
        if (keepGoing && (w & 4095) == 0 && !keepGoing(w, count))
            break;
        const std::uint8_t *codes = words.codes(length, w);
        if (!fits(codes, pattern) || placedElsewhere(placed, indexOfSlot, slot, length, w))
            continue;
        int fewest = -1;
        for (const Crossing &crossing : crossings) {
            const std::uint8_t letter = codes[crossing.position];
            int left = crossing.byLetter[letter];
            // The candidate itself cannot be used twice.
            const CrosswordSlots::Slot &cross = layout.at(crossing.slot);
            // Only a crossing slot of the same length can take the same word. A crossing exists
            // only if the target has an empty cell, so a candidate that got here stands in no
            // complete slot. If it fits the crossing pattern with the new letter, it was tallied
            // there exactly once, and taking one off cannot go below 0.
            if (cross.length() == length) {
                QByteArray withLetter = crossing.pattern;
                withLetter[crossing.place] = char('A' + letter);
                if (fits(codes, withLetter))
                    --left;
            }
            if (fewest < 0 || left < fewest)
                fewest = left;
            // No later crossing can lower a count of 0, and the candidate is dropped below anyway.
            if (left == 0)
                break;
        }
        // Only 0 rejects. A candidate without crossings still has -1 here and is kept. If the
        // tally was 1 and that one word was the candidate itself, the count is now 0 and it goes.
        if (fewest == 0)
            continue;
        found.push_back({w, words.rank(length, w), fewest});
    }
    return found;
}

std::vector<int> counts(const CrosswordGrid &grid, const CrosswordSlots &layout,
                        const CrosswordWords &words, const Options &options)
{
    std::vector<int> indexOfSlot;
    const std::multiset<WordKey> placed = wordsInGrid(grid, layout, words, &indexOfSlot);
    std::vector<int> result;
    for (int s = 0; s < layout.count(); ++s) {
        const CrosswordSlots::Slot &slot = layout.at(s);
        if (CrosswordSlots::isComplete(grid, slot)) {
            const int index = indexOfSlot[std::size_t(s)];
            // Placement is not consulted here, so a word that stands in two complete slots still
            // counts 1 in each. The rank limit does apply: a listed word ranked above maxRank
            // counts 0.
            result.push_back(index >= 0 && (options.maxRank == 0 ||
                                            words.rank(slot.length(), index) <= options.maxRank)
                                 ? 1
                                 : 0);
            continue;
        }
        const QByteArray pattern = CrosswordSlots::pattern(grid, slot);
        const int count = words.countUpTo(slot.length(), options.maxRank);
        int n = 0;
        for (int w = 0; w < count; ++w) {
            // An incomplete slot has -1 in indexOfSlot, so a word of any complete slot is left
            // out. Unlike candidates(), this does not look at what the crossing slots would have
            // left.
            if (fits(words.codes(slot.length(), w), pattern) &&
                !placedElsewhere(placed, indexOfSlot, s, slot.length(), w))
                ++n;
        }
        result.push_back(n);
    }
    return result;
}

} // namespace SlotSearch
