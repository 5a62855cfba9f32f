// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

// What the three kinds of compound-game finder share; used by the finders only.

#include "CompoundFinder.h"
#include "CompoundIndex.h"
#include "KeyTrie.h"
#include "search/ResultSink.h"

#include <algorithm>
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

using Stack = std::vector<std::array<std::uint32_t, 3>>;

/*!
    Walks the subtries below a and b in step, along the strings both hold, at
    most maxDepth symbols down, children in code order. With KeysOnly unset it
    calls visit(x, y, depth) at every pair of nodes so reached (a and b
    themselves excluded); with KeysOnly set, visit(keyX, keyY, depth) at the
    pairs where both nodes end keys, depth from minDepth on, and it keeps off
    the pairs below which no key ends at the same depth on both sides.
    keep(x, y) may keep the walk off pairs, and what lies below them.
*/
struct KeepAll
{
    constexpr bool operator()(std::uint32_t, std::uint32_t) const { return true; }
};
template <bool KeysOnly, typename Visit, typename Keep = KeepAll>
void walkInStep(const KeyTrie &trie, std::uint32_t a, std::uint32_t b, Visit visit, Stack &stack,
                int minDepth, int maxDepth, Keep keep = {})
{
    const auto reach = [&](std::uint32_t cx, std::uint32_t cy, std::uint32_t depth) {
        if (!keep(cx, cy))
            return;
        if constexpr (KeysOnly) {
            const KeyTrie::Node &nx = trie.node(cx);
            const KeyTrie::Node &ny = trie.node(cy);
            if (nx.isTerminal() && ny.isTerminal() && int(depth) >= minDepth)
                visit(nx.key, ny.key, int(depth));
            if ((nx.keyDepths & ny.keyDepths) & ~1u) {
                // The pair's children are read when it comes off the stack: ask for them now.
                __builtin_prefetch(&trie.node(nx.base));
                __builtin_prefetch(&trie.node(ny.base));
                stack.push_back({cx, cy, depth});
            }
        } else {
            visit(cx, cy, int(depth));
            stack.push_back({cx, cy, depth});
        }
    };
    stack.clear();
    stack.push_back({a, b, 0});
    const bool wide = trie.hasWideCodes();
    while (!stack.empty()) {
        const auto [x, y, depth] = stack.back();
        stack.pop_back();
        if (int(depth) >= maxDepth)
            continue;
        const KeyTrie::Node &nx = trie.node(x);
        const KeyTrie::Node &ny = trie.node(y);
        const std::uint32_t maskX = nx.childMask();
        const std::uint32_t maskY = ny.childMask();
        // A child's number is its parent's first child plus the codes below its own.
        for (std::uint32_t common = maskX & maskY; common; common &= common - 1) {
            const std::uint32_t below = (common & (0u - common)) - 1;
            reach(nx.base + std::uint32_t(KeyTrie::bitCount(maskX & below)),
                  ny.base + std::uint32_t(KeyTrie::bitCount(maskY & below)), depth + 1);
        }
        if (wide && trie.wideChildCount(x) > 0 && trie.wideChildCount(y) > 0) {
            const std::uint32_t first = nx.base + std::uint32_t(KeyTrie::bitCount(maskX));
            for (std::uint32_t cx = first; cx < first + std::uint32_t(trie.wideChildCount(x));
                 ++cx) {
                const std::uint32_t cy = trie.child(y, trie.codeOf(cx));
                if (cy != KeyTrie::kNone)
                    reach(cx, cy, depth + 1);
            }
        }
    }
}

/*!
    Key depths (KeyTrie::keyDepths) taken by steps up: bit d set where bit
    d + by was. Bit 31 (31 or more below) stands for every depth it may be.
*/
inline std::uint32_t depthsLess(std::uint32_t depths, int by)
{
    if (by >= 31)
        return (depths >> 31) ? ~0u : 0u;
    std::uint32_t less = depths >> by;
    if (depths >> 31)
        less |= ~0u << (31 - by);
    return less;
}

//! The pairs of keys below a and b along the same string (see walkInStep).
template <typename Visit>
void keysInStep(const KeyTrie &trie, std::uint32_t a, std::uint32_t b, Visit visit, Stack &stack,
                int minDepth, int maxDepth)
{
    walkInStep<true>(trie, a, b, visit, stack, minDepth, maxDepth);
}

//! How many keys ahead a walk over the keys asks for their endings.
constexpr std::uint32_t kEndingsAhead = 8;

/*!
    Calls visit(node, length) for each proper ending of node's string that is
    a node too, longest first; the trie must have its suffix links.
*/
template <typename Visit> void forEachEnding(const KeyTrie &trie, std::uint32_t node, Visit visit)
{
    // Gathered first, each node asked for on the way, so that their reads overlap.
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength> endings;
    std::size_t count = 0;
    for (std::uint32_t n = trie.suffixLink(node); n != KeyTrie::root(); n = trie.suffixLink(n)) {
        __builtin_prefetch(&trie.node(n));
        endings[count++] = n;
    }
    for (std::size_t i = 0; i < count; ++i)
        visit(endings[i], trie.depth(endings[i]));
}

/*!
    The nodes along a key's codes, path[i] the node of its first i codes,
    worked out again only past the beginning it shares with the key before.
*/
class KeyPath
{
public:
    explicit KeyPath(const KeyTrie &trie) : m_trie(trie) { m_nodes[0] = KeyTrie::root(); }
    void follow(Codes key)
    {
        const auto shared = std::size_t(
            std::ranges::mismatch(key, Codes(m_codes.data(), m_length)).in1 - key.begin());
        for (std::size_t i = shared; i < key.size(); ++i) {
            m_nodes[i + 1] = m_trie.child(m_nodes[i], key[i]);
            m_codes[i] = key[i];
        }
        m_length = key.size();
    }
    std::uint32_t operator[](std::size_t i) const { return m_nodes[i]; }

private:
    const KeyTrie &m_trie;
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> m_nodes{};
    std::array<std::uint8_t, CompoundIndex::kMaxKeyLength> m_codes{};
    std::size_t m_length = 0;
};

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
