// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class WordList;

/*!
    A word list as a run's rows refer to it, with the commonness rank of each
    entry when it is known (CommonnessRanks::kRare for a form without one).
    Both are shared: a list of results keeps what its rows need for as long as
    it shows them, although the search that made them has moved on (a new
    run's included words, the user's words changed).
*/
struct WordSource
{
    std::shared_ptr<const WordList> list;
    //! By entry index; null when not known.
    std::shared_ptr<const std::vector<std::uint32_t>> ranks;

    //! A list that outlives every row made of it (the lexicon's own lists).
    static WordSource borrowed(const WordList &list,
                               std::shared_ptr<const std::vector<std::uint32_t>> ranks = {})
    {
        return {std::shared_ptr<const WordList>(std::shared_ptr<const WordList>(), &list),
                std::move(ranks)};
    }
};
