// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CrosswordGrid.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>

class CrosswordWords;

/*!
    Fills a grid so that every slot holds a word of a word source, no folded
    text twice, keeping every letter and black cell the grid has; it never
    adds a black cell. A fill starts from the user's letters alone.

    The search keeps, for every slot, the set of words that still fit (a
    sparse set, restored in O(1) on backtracking) and for every cell the
    letters that both its slots still allow, and propagates each choice
    until nothing changes (arc consistency over the crossings by simple
    tabular reduction, plus the rule that a word is used once). It branches
    on the slot with the fewest words per failure its crossings have caused
    (dom/wdeg), tries the most common words first, each nudged towards words
    that leave its crossings more words and by a seeded jitter, and restarts
    on the Luby sequence keeping the failure weights.

    Common words first: the fill is tried from the most common words alone,
    then from more, each try with a budget of failures; the last try takes
    every word allowed and has no budget, so a run that ends without a fill
    has searched everything and no fill exists.

    The observer hears the progress as the fill starts and then about every
    20 ms; answering false stops the search within a few milliseconds. A fill runs on
    whatever thread calls fill() and touches nothing but its arguments.
*/
class CrosswordFiller final
{
public:
    enum class Outcome {
        Filled,   //!< every slot has a word
        NoFill,   //!< the search was exhausted: no fill exists
        Stopped,  //!< the observer asked to stop
        TimedOut, //!< the time limit ran out
    };

    struct Options
    {
        //! A 2-letter slot takes any two letters, is no word and is not checked for repeats.
        bool freePairs = false;
        //! Only words whose rank is at most this (0: every word).
        std::uint32_t maxRank = 0;
        //! Another seed gives another of the fills; the same seed the same fill.
        std::uint64_t seed = 0;
        //! A fill to differ from in at least one slot (the last one shown).
        std::optional<CrosswordGrid> differFrom;
        //! Wall-clock limit in milliseconds (0: none).
        qint64 timeoutMs = 0;
    };

    struct Progress
    {
        int filledSlots = 0; //!< slots holding a word in the current partial fill
        int bestFilled = 0;  //!< the most slots any partial fill has held so far
        int slotCount = 0;
        qint64 elapsedMs = 0;
        qint64 failures = 0;
    };

    //! Told the progress now and then; false asks the fill to stop.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual bool keepGoing(const Progress &progress) = 0;
    };

    struct Result
    {
        Outcome outcome = Outcome::NoFill;
        //! The filled grid (the user's letters as they were, the new ones as a fill's), or the
        //! grid as it was given when there is no fill.
        CrosswordGrid grid;
        Progress progress;
    };

    /*!
        Fills grid from words. A grid with a white cell in no slot has no fill.
        The grid given is never changed: the fill comes back in the result.
    */
    static Result fill(const CrosswordGrid &grid, const CrosswordWords &words,
                       const Options &options, Observer *observer = nullptr);
};
