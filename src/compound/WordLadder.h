// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/ResultSink.h"
#include "search/RunTexts.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Lexicon;
class WordList;
struct WordSource;

/*!
    Word ladders (catene): the shortest chains of words of a list from one word
    to another, each step a cambio (one letter changed) and, when asked, a
    zeppa (one letter put in) or a scarto (one letter taken out). Letters are
    compared with their accents folded, so words equal but for accents are one
    link; each spelling of a link gives its own chain, and the two ends are
    spelled as typed when the list has that spelling.

    The search goes out from both ends at once, a whole level at a time from
    the side with fewer words to expand, and stops at the first level where the
    two meet; the neighbours of a word are found in the words of its length
    (cambi) or of the next length (zeppe, scarti), grouped by the word with one
    letter taken out, made for a length only when the search reaches it.

    The chains are handed shortest first by their rarest word (a word without a
    rank being rarest; chains with equal rarest words in the order of their
    words in the list), at most limit of them, together with the number of all
    shortest chains.
*/
namespace WordLadder {

struct Steps
{
    bool cambio = true;
    bool zeppa = false;
    bool scarto = false;
};

struct Query
{
    QString from;
    QString to;
    Steps steps;
    int limit = 20;
};

//! Where the chains go: each a list of words as indices into the list, from the first.
class ChainSink
{
public:
    virtual ~ChainSink() = default;
    //! Takes a chain; false when no more can be taken.
    virtual bool add(std::span<const std::uint32_t> chain) = 0;
    //! Called every kPumpInterval words the search expands; true when a stop was requested.
    virtual bool pump(int expanded) = 0;
};

struct Outcome
{
    RunResult run;              //!< the count is the number of chains handed
    bool fromListed = true;     //!< whether the first word is in the list
    bool toListed = true;       //!< whether the last word is in the list
    int steps = -1;             //!< the steps of the shortest chains, -1 when there is none
    std::uint64_t shortest = 0; //!< all shortest chains (saturating at the largest value)
};

/*!
    What the ladders keep of a list from one search to the next: its words by length and,
    made when a search first reaches a length, that length's words grouped by their letters
    with one taken out. The list must outlive it; one search runs over it at a time.
*/
class Index
{
public:
    explicit Index(const WordList &list);
    ~Index();
    Index(const Index &) = delete;
    Index &operator=(const Index &) = delete;

    const WordList &list() const;

private:
    struct Kept;
    std::unique_ptr<Kept> m_kept;
    friend Outcome run(Index &index, const Query &query, std::span<const std::uint32_t> ranks,
                       ChainSink &sink);
};

//! Runs query over list; ranks: the commonness rank of each word by index, or nothing.
Outcome run(const WordList &list, const Query &query, std::span<const std::uint32_t> ranks,
            ChainSink &sink);

//! Runs query over the list of index, using and adding to what it keeps.
Outcome run(Index &index, const Query &query, std::span<const std::uint32_t> ranks,
            ChainSink &sink);

//! The ranks of source's words the ladder ranks its chains by: the source's own, or looked
//! up in the lexicon's ranks; null when there are none.
std::shared_ptr<const std::vector<std::uint32_t>> ranksOf(const Lexicon &lexicon,
                                                          const WordSource &source);

//! What the ladder runs report: "Nessuna catena.", "1 catena più breve.", "n catene più
//! brevi.", progress "Parole esaminate: n", and the no-result line " Nessuna catena.".
RunReport report();

} // namespace WordLadder
