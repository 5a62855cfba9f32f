// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CompoundScheme.h"

#include <cstdint>

class CompoundIndex;

//! One instance of a scheme among keys: the two parts, the total and where Z is in part1.
struct KeyMatch
{
    std::uint32_t part1 = 0;
    std::uint32_t part2 = 0;
    std::uint32_t total = 0;
    std::uint8_t keyStart = 0;
    std::uint8_t keyLength = 0; // 0 for a scheme without Z
    CompoundScheme scheme = CompoundScheme::Sciarada;

    friend bool operator==(const KeyMatch &, const KeyMatch &) = default;
};

//! Where the finders hand their instances.
class KeyMatchVisitor
{
public:
    virtual ~KeyMatchVisitor() = default;
    //! Takes an instance; false ends the search (the list is full or the limit reached).
    virtual bool match(const KeyMatch &match) = 0;
    //! Called every kPumpInterval steps of a search; true when a stop was requested.
    virtual bool pump() = 0;
};

/*!
    The finders of the compound games over the keys of a CompoundIndex (words
    with their accents folded). Each scheme answers three questions: split (the
    ways a total is made), join (the totals two parts make, in the order given)
    and scan (every instance among the keys).

    An instance is handed once even where several cuts of the words give it; a
    total equal to a part, or two equal parts, are handed too (the caller drops
    them). The key piece Z of the schemes that have one is kept between
    Bounds::keyMin and keyMax letters; the intarsio's first part has
    Bounds::pieces pieces.

    Methods (see the README of bench/ for the figures): sciarade and
    incatenate come from, for every key, the masks of its beginnings and
    endings that are keys; alterne, incastri and intarsi walk the total's
    letters down the forward trie twice at once, one walk per part; lucchetti,
    riflessi and biscarti iniziali walk, for every cut of a part, the two
    subtries it names in step (lucchetti and biscarti take the cuts that can
    serve from the trie's suffix links), and the biscarto finale the same
    driven by the total; the
    cerniera walks the subtrie of the side with fewer keys in step with the trie
    from its root, leaving the pairs below which no key ends where one must.
    The general biscarto tries every cut of a total, taking the candidates of
    whichever side has fewer.
*/
namespace CompoundFinder {

struct Bounds
{
    int keyMin = 1;
    int keyMax = 63;
    int pieces = CompoundSchemes::kMinPieces;
    //! Totals outside these lengths are passed over by scan() (the caller checks the rest).
    int totalMin = 1;
    int totalMax = 63;
};

enum class Outcome { Completed, Stopped, Refused };

Outcome scan(const CompoundIndex &index, CompoundScheme scheme, const Bounds &bounds,
             KeyMatchVisitor &visitor);
Outcome split(const CompoundIndex &index, CompoundScheme scheme, std::uint32_t total,
              const Bounds &bounds, KeyMatchVisitor &visitor);
Outcome join(const CompoundIndex &index, CompoundScheme scheme, std::uint32_t part1,
             std::uint32_t part2, const Bounds &bounds, KeyMatchVisitor &visitor);

} // namespace CompoundFinder
