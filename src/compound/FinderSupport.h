// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

// What the three kinds of compound-game finder share; used by the finders only.

#include "CompoundFinder.h"
#include "CompoundIndex.h"
#include "KeyTrie.h"
#include "search/ResultSink.h"

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace FinderSupport {

using Codes = std::span<const std::uint8_t>;

//! The node reached from node along codes, or kNone.
inline std::uint32_t walk(const KeyTrie &trie, std::uint32_t node, Codes codes)
{
    for (const std::uint8_t c : codes) {
        node = trie.child(node, c);
        if (node == KeyTrie::kNone)
            break;
    }
    return node;
}

//! The node reached from node along codes read from last to first, or kNone.
inline std::uint32_t walkBackwards(const KeyTrie &trie, std::uint32_t node, Codes codes)
{
    for (auto it = codes.rbegin(); it != codes.rend() && node != KeyTrie::kNone; ++it)
        node = trie.child(node, *it);
    return node;
}

//! Number of children of a node.
inline std::uint32_t childCount(const KeyTrie &trie, std::uint32_t node)
{
    return std::uint32_t(KeyTrie::bitCount(trie.childMask(node))) +
           std::uint32_t(trie.wideChildCount(node));
}

/*!
    Walks the subtries below a and b in step, along the strings both hold, at
    most maxDepth symbols down, and calls visit(x, y, depth) at every pair of
    nodes so reached (a and b themselves excluded). allow(y) may keep the walk
    off nodes of the second trie.
*/
template <typename Allow, typename Visit>
void inStep(const KeyTrie &trie, std::uint32_t a, std::uint32_t b, Allow allow, Visit visit,
            std::vector<std::array<std::uint32_t, 3>> &stack, int maxDepth)
{
    stack.clear();
    stack.push_back({a, b, 0});
    const bool wide = trie.hasWideCodes();
    while (!stack.empty()) {
        const auto [x, y, depth] = stack.back();
        stack.pop_back();
        if (int(depth) >= maxDepth)
            continue;
        const std::uint32_t maskX = trie.childMask(x);
        const std::uint32_t maskY = trie.childMask(y);
        // Both children lists in code order, side by side; the numbers counted on the way.
        std::uint32_t cx = trie.firstChild(x);
        std::uint32_t cy = trie.firstChild(y);
        for (std::uint32_t mx = maskX, my = maskY; mx && my;) {
            const std::uint32_t bx = mx & (0u - mx);
            const std::uint32_t by = my & (0u - my);
            if (bx == by) {
                if (allow(cy)) {
                    visit(cx, cy, int(depth) + 1);
                    stack.push_back({cx, cy, depth + 1});
                }
                mx ^= bx;
                my ^= by;
                ++cx;
                ++cy;
            } else if (bx < by) {
                mx ^= bx;
                ++cx;
            } else {
                my ^= by;
                ++cy;
            }
        }
        if (wide && trie.wideChildCount(x) > 0 && trie.wideChildCount(y) > 0) {
            const std::uint32_t first =
                trie.firstChild(x) + std::uint32_t(KeyTrie::bitCount(maskX));
            for (std::uint32_t cx = first; cx < first + std::uint32_t(trie.wideChildCount(x));
                 ++cx) {
                const std::uint32_t cy = trie.child(y, trie.codeOf(cx));
                if (cy == KeyTrie::kNone || !allow(cy))
                    continue;
                visit(cx, cy, int(depth) + 1);
                stack.push_back({cx, cy, depth + 1});
            }
        }
    }
}

//! The key made of the pieces one after the other, or kNone.
inline std::uint32_t findJoined(const CompoundIndex &index, std::initializer_list<Codes> pieces)
{
    std::array<std::uint8_t, 2 * CompoundIndex::kMaxKeyLength + 2> buffer;
    std::size_t size = 0;
    for (const Codes piece : pieces) {
        if (size + piece.size() > std::size_t(CompoundIndex::kMaxKeyLength))
            return CompoundIndex::kNone;
        std::copy(piece.begin(), piece.end(), buffer.begin() + std::ptrdiff_t(size));
        size += piece.size();
    }
    return index.find(Codes(buffer.data(), size));
}

//! Counts steps of a search and pumps every kPumpInterval of them.
class Progress
{
public:
    explicit Progress(KeyMatchVisitor &visitor) : m_visitor(visitor) {}
    //! Adds cost steps; true when the pump asked for a stop.
    bool step(int cost = 1)
    {
        m_steps += cost;
        if (m_steps < kPumpInterval)
            return false;
        m_steps = 0;
        return m_visitor.pump();
    }

private:
    KeyMatchVisitor &m_visitor;
    int m_steps = kPumpInterval; // the first step pumps
};

/*!
    The instances of one unit of a search (one total, one first part), handed
    on without repeats: two instances are the same line when they have the
    same words and the same piece Z.
*/
class Batch
{
public:
    Batch(const CompoundIndex &index, CompoundScheme scheme) : m_index(index), m_scheme(scheme) {}
    void setScheme(CompoundScheme scheme) { m_scheme = scheme; }
    void add(std::uint32_t part1, std::uint32_t part2, std::uint32_t total, int keyStart = 0,
             int keyLength = 0)
    {
        m_matches.push_back(
            {part1, part2, total, std::uint8_t(keyStart), std::uint8_t(keyLength), m_scheme});
    }
    bool isEmpty() const { return m_matches.empty(); }
    //! Hands the unit's instances to visitor; false when it refused one.
    bool flush(KeyMatchVisitor &visitor);

private:
    const CompoundIndex &m_index;
    CompoundScheme m_scheme;
    std::vector<KeyMatch> m_matches;
};

/*!
    The instances of a search that meets each line once, handed on as they
    come, with the same calls as a Batch.
*/
class Direct
{
public:
    Direct(KeyMatchVisitor &visitor, CompoundScheme scheme) : m_visitor(visitor), m_scheme(scheme)
    {
    }
    void add(std::uint32_t part1, std::uint32_t part2, std::uint32_t total, int keyStart = 0,
             int keyLength = 0)
    {
        if (!m_refused)
            m_refused = !m_visitor.match(
                {part1, part2, total, std::uint8_t(keyStart), std::uint8_t(keyLength), m_scheme});
    }
    //! False once the visitor refused an instance.
    bool flush(KeyMatchVisitor &) const { return !m_refused; }

private:
    KeyMatchVisitor &m_visitor;
    CompoundScheme m_scheme;
    bool m_refused = false;
};

//! The alterne, incastri and intarsi (parts in blocks blocks, alternately) of total t.
void interleave(const CompoundIndex &index, std::uint32_t total, int blocks, Batch &batch);

//! The general biscarti of total, Z within bounds.
void biscartoSplit(const CompoundIndex &index, std::uint32_t total,
                   const CompoundFinder::Bounds &bounds, Batch &batch);

//! How many blocks a scheme cuts its total into (alterna, incastro, intarsio), else 0.
int blocksOf(CompoundScheme scheme, int pieces);

} // namespace FinderSupport
