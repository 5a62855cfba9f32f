// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CrosswordGrid.h"
#include "CrosswordSlots.h"

#include <cstdint>
#include <functional>
#include <vector>

class CrosswordWords;

/*!
    The words that fit one slot of a grid, as "Ricerca" lists them, and the
    candidate count of every slot.

    A candidate fits the letters already in the slot, is not the word of
    another complete slot, and leaves every crossing slot that gets a new
    letter from it at least one candidate of its own (a crossing slot's
    candidates fit its letters plus the new one and are neither a word of a
    complete slot nor the candidate itself). Candidates come in the order of
    the words: most common first.
*/
namespace SlotSearch {

struct Candidate
{
    int index = 0;          //!< the word, in the words of the slot's length
    std::uint32_t rank = 0; //!< its rank (CrosswordWords::kUnranked when it has none)
    //! The fewest candidates it leaves to a crossing slot that it gives a letter, or -1 when it
    //! gives no crossing slot a letter.
    int fewestCrossing = -1;
};

//! Called every so many words with the words looked at and their total; false stops the search
//! (the candidates found so far are kept).
using KeepGoing = std::function<bool(qsizetype done, qsizetype total)>;

struct Options
{
    //! Only words whose rank is at most this (0: every word).
    std::uint32_t maxRank = 0;
};

std::vector<Candidate> candidates(const CrosswordGrid &grid, const CrosswordSlots &layout, int slot,
                                  const CrosswordWords &words, const Options &options = {},
                                  const KeepGoing &keepGoing = {});

/*!
    The candidate count of every slot, in the order of slots: the words that
    fit its letters, less the words of the other complete slots. A complete
    slot counts 1 when its word is a word of the list, else 0.
*/
std::vector<int> counts(const CrosswordGrid &grid, const CrosswordSlots &layout,
                        const CrosswordWords &words, const Options &options = {});

} // namespace SlotSearch
