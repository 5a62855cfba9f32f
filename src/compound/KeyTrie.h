// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QtGlobal>

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

/*!
    A trie over a set of distinct keys, each a string of small symbol codes,
    read forwards or backwards (a reversed trie holds the keys read from their
    last symbol). The root is node 0 and the children of a node are
    consecutive, the children of each node placed in the order of a walk down
    the trie, so a subtrie lies in one stretch of memory. A node keeps the
    number of its first child and a bit mask of its children's codes, so a
    step down is a bit test and a population count. Codes from 31 up (only lists with unusual
   letters have them) are kept after the masked children and found by a short scan.

    Every node also keeps the range of its keys in the trie's key order, in
    which the keys below a node are consecutive and a key comes before the
    longer keys it begins; a step to the keys with a given beginning is then a
    walk down and a range.

    A node's key and the depths below it where keys end are kept with its
    children's mask, so that a walk down two subtries at once reads one record
    per node. Suffix links, made on request, lead from a node to the node of
    the longest proper ending of its string, so the endings of a key that are
    nodes too come one after another without a walk from the root.
*/
class KeyTrie final
{
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    //! Codes below this go in the node's mask.
    static constexpr int kMaskCodes = 31;

    KeyTrie() = default;

    //! Set bits of a 32-bit mask, without the instruction that not every x86-64 processor has
    //! (the library call the compiler makes for it costs more than this).
    static constexpr int bitCount(std::uint32_t v)
    {
        v = v - ((v >> 1) & 0x55555555u);
        v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
        return int((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    }

    /*!
        For every key, its beginnings (as the trie reads it) that are keys too:
        masks[k] has bit j set when the key's first j symbols are a key (j
        below the key's length), and those keys are keys[offsets[k] + i] for
        the i-th set bit, from the lowest.
    */
    struct Beginnings
    {
        std::vector<std::uint64_t> masks;
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> keys;
        //! The key of key k's first j symbols, when bit j of masks[k] is set.
        std::uint32_t key(std::uint32_t k, int j) const
        {
            const std::uint64_t below = masks[k] & ((std::uint64_t(1) << j) - 1);
            return keys[offsets[k] + std::uint32_t(bitCount(std::uint32_t(below)) +
                                                   bitCount(std::uint32_t(below >> 32)))];
        }
    };

    /*!
        Builds the trie of the keys codes[offsets[k], offsets[k + 1]), read
        backwards when reversed is set. Keys must be distinct and not empty,
        codes below alphabet. beginnings, when given, receives the keys'
        beginnings that are keys.
    */
    void build(std::span<const std::uint8_t> codes, std::span<const std::uint32_t> offsets,
               bool reversed, int alphabet, Beginnings *beginnings = nullptr);

    std::uint32_t nodeCount() const { return std::uint32_t(m_nodes.size()); }
    static constexpr std::uint32_t root() { return 0; }

    //! The child of node along code, or kNone.
    std::uint32_t child(std::uint32_t node, std::uint8_t code) const
    {
        if (code < kMaskCodes) {
            const Node &n = m_nodes[node];
            const std::uint32_t bit = std::uint32_t(1) << code;
            if (!(n.mask & bit))
                return kNone;
            return n.base + std::uint32_t(KeyTrie::bitCount(n.mask & (bit - 1)));
        }
        return wideChild(node, code);
    }

    //! Whether a key ends at node.
    bool isTerminal(std::uint32_t node) const { return m_nodes[node].mask & kTerminalBit; }
    //! The key that ends at node (which must be terminal).
    std::uint32_t keyAt(std::uint32_t node) const { return m_nodes[node].key; }
    /*!
        Bit d (d below 31) set when a key ends d symbols below node, node's
        own key at bit 0; bit 31 when one ends 31 or more below.
    */
    std::uint32_t keyDepths(std::uint32_t node) const { return m_nodes[node].keyDepths; }
    //! The most symbols below node on the way to a key's end (0 at a leaf).
    int height(std::uint32_t node) const { return m_height[node]; }
    //! The node where key k ends.
    std::uint32_t nodeOfKey(std::uint32_t k) const { return m_keyNode[k]; }

    //! The keys below node (node's own included), as positions in order().
    std::uint32_t rangeBegin(std::uint32_t node) const { return m_ranges[node].begin; }
    std::uint32_t rangeEnd(std::uint32_t node) const { return m_ranges[node].end; }
    //! The keys in the trie's order.
    std::span<const std::uint32_t> order() const { return m_order; }

    //! The masked children's codes (bit 31 clear) and the first child's number.
    std::uint32_t childMask(std::uint32_t node) const { return m_nodes[node].mask & ~kTerminalBit; }
    std::uint32_t firstChild(std::uint32_t node) const { return m_nodes[node].base; }
    //! Whether some node has children with codes from kMaskCodes up.
    bool hasWideCodes() const { return !m_wide.empty(); }
    //! How many such children node has (after its masked ones), and their codes.
    int wideChildCount(std::uint32_t node) const { return m_wide.empty() ? 0 : m_wide[node]; }
    std::uint8_t codeOf(std::uint32_t node) const { return m_code[node]; }

    //! Makes the suffix links and depths, once; kept until the next build.
    void makeSuffixLinks();
    bool hasSuffixLinks() const { return !m_link.empty() || m_nodes.empty(); }
    //! The node of the longest proper ending of node's string that is a node too, or the root.
    std::uint32_t suffixLink(std::uint32_t node) const { return m_link[node]; }
    //! The number of symbols from the root down to node.
    int depth(std::uint32_t node) const { return m_depth[node]; }
    //! Asks the memory for what a walk of key k's endings reads first, ahead of the walk.
    void prefetchEndings(std::uint32_t k) const
    {
        const std::uint32_t node = m_keyNode[k];
        __builtin_prefetch(&m_link[node]);
        __builtin_prefetch(&m_depth[node]);
    }

    //! One node as a walk reads it.
    struct Node
    {
        std::uint32_t base = 0; // first child
        std::uint32_t mask = 0; // codes of the masked children, kTerminalBit
        std::uint32_t key = kNone;
        std::uint32_t keyDepths = 0;

        bool isTerminal() const { return mask & kTerminalBit; }
        std::uint32_t childMask() const { return mask & ~kTerminalBit; }
    };
    const Node &node(std::uint32_t n) const { return m_nodes[n]; }

    //! Bytes held on the heap.
    std::size_t memoryBytes() const;

private:
    static constexpr std::uint32_t kTerminalBit = std::uint32_t(1) << 31;

    struct Range
    {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    std::uint32_t wideChild(std::uint32_t node, std::uint8_t code) const;

    std::vector<Node> m_nodes;
    std::vector<Range> m_ranges;
    std::vector<std::uint32_t> m_order;
    std::vector<std::uint32_t> m_keyNode;
    std::vector<std::uint8_t> m_code; // the code that leads to each node
    std::vector<std::uint8_t> m_height;
    std::vector<std::uint32_t> m_link; // suffix links, when made
    std::vector<std::uint8_t> m_depth; // with the links
    std::vector<std::uint8_t> m_wide;  // per node, when any: children with wide codes
};
