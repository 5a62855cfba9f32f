// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "KeyTrie.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace {

/*!
    The keys in the order of their symbols (as the trie reads them), and for each
    place in that order how many leading symbols the key shares with the one
    before. Keys are sorted on their first symbols packed into 64 bits (a radix
    sort, skipped when they are in order already), then on the rest where those
    are equal.
*/
class KeySorter
{
public:
    struct Entry
    {
        std::uint64_t packed;
        std::uint32_t key;
        std::uint32_t length;
    };

    KeySorter(std::span<const std::uint8_t> codes, std::span<const std::uint32_t> offsets,
              bool reversed, int alphabet)
        : m_codes(codes), m_offsets(offsets), m_reversed(reversed), m_bits(alphabet < 32 ? 5 : 9),
          m_packed(64 / m_bits)
    {
    }

    std::uint8_t symbol(std::uint32_t k, std::uint32_t i) const
    {
        return m_reversed ? m_codes[m_offsets[k + 1] - 1 - i] : m_codes[m_offsets[k] + i];
    }
    //! Symbol i of an entry's key, from its packed symbols while they hold it.
    std::uint8_t symbol(const Entry &e, std::uint32_t i) const
    {
        if (i < m_packed)
            return std::uint8_t(
                ((e.packed >> (m_bits * (m_packed - 1 - i))) & ((std::uint64_t(1) << m_bits) - 1)) -
                1);
        return symbol(e.key, i);
    }

    auto restLess() const
    {
        return [this](const Entry &a, const Entry &b) {
            for (std::uint32_t i = m_packed; i < a.length && i < b.length; ++i) {
                if (symbol(a.key, i) != symbol(b.key, i))
                    return symbol(a.key, i) < symbol(b.key, i);
            }
            return a.length < b.length;
        };
    }

    //! The keys in order, with what each shares with the one before.
    std::vector<Entry> sort(std::vector<std::uint8_t> &shared) const
    {
        const auto keys = std::uint32_t(m_offsets.size() - 1);
        std::vector<Entry> entries(keys);
        bool ordered = true;
        for (std::uint32_t k = 0; k < keys; ++k) {
            entries[k] = {pack(k), k, m_offsets[k + 1] - m_offsets[k]};
            ordered = ordered && (k == 0 || entries[k - 1].packed <= entries[k].packed);
        }
        if (!ordered)
            radixSort(entries);
        for (std::uint32_t i = 0; i < keys;) {
            std::uint32_t j = i + 1;
            while (j < keys && entries[j].packed == entries[i].packed)
                ++j;
            if (j - i > 1 && !std::is_sorted(entries.begin() + i, entries.begin() + j, restLess()))
                std::sort(entries.begin() + i, entries.begin() + j, restLess());
            i = j;
        }
        shared.assign(keys, 0);
        for (std::uint32_t i = 1; i < keys; ++i) {
            const std::uint64_t differ = entries[i].packed ^ entries[i - 1].packed;
            if (differ != 0) {
                shared[i] =
                    std::uint8_t((std::countl_zero(differ) - (64 - m_bits * m_packed)) / m_bits);
            } else {
                std::uint32_t s = m_packed;
                const Entry &a = entries[i - 1];
                const Entry &b = entries[i];
                while (s < a.length && s < b.length && symbol(a.key, s) == symbol(b.key, s))
                    ++s;
                shared[i] = std::uint8_t(s);
            }
        }
        return entries;
    }

private:
    std::uint64_t pack(std::uint32_t k) const
    {
        std::uint64_t value = 0;
        const std::uint32_t n = std::min<std::uint32_t>(m_offsets[k + 1] - m_offsets[k], m_packed);
        for (std::uint32_t i = 0; i < n; ++i)
            value |= std::uint64_t(symbol(k, i) + 1) << (m_bits * (m_packed - 1 - i));
        return value;
    }

    // Least significant digit first, 11 bits at a time; stable, so ties keep key order.
    static void radixSort(std::vector<Entry> &entries)
    {
        constexpr int kDigit = 11;
        std::vector<Entry> other(entries.size());
        std::vector<std::uint32_t> counts(std::size_t(1) << kDigit);
        for (int shift = 0; shift < 64; shift += kDigit) {
            std::fill(counts.begin(), counts.end(), 0u);
            for (const Entry &e : entries)
                ++counts[(e.packed >> shift) & ((1u << kDigit) - 1)];
            if (*std::max_element(counts.begin(), counts.end()) == entries.size())
                continue; // one digit for all: nothing moves
            std::uint32_t sum = 0;
            for (std::uint32_t &c : counts)
                sum += std::exchange(c, sum);
            for (const Entry &e : entries)
                other[counts[(e.packed >> shift) & ((1u << kDigit) - 1)]++] = e;
            entries.swap(other);
        }
    }

    std::span<const std::uint8_t> m_codes;
    std::span<const std::uint32_t> m_offsets;
    bool m_reversed;
    int m_bits;
    std::uint32_t m_packed;
};

} // namespace

void KeyTrie::build(std::span<const std::uint8_t> codes, std::span<const std::uint32_t> offsets,
                    bool reversed, int alphabet, Beginnings *beginnings)
{
    const KeySorter sorter(codes, offsets, reversed, alphabet);
    const std::uint32_t keyCount = offsets.empty() ? 0 : std::uint32_t(offsets.size() - 1);
    std::vector<std::uint8_t> shared;
    const std::vector<KeySorter::Entry> sorted = sorter.sort(shared);
    m_order.resize(keyCount);
    for (std::uint32_t p = 0; p < keyCount; ++p)
        m_order[p] = sorted[p].key;

    // The nodes come in the order the keys reach them (a walk down the trie, each node before
    // its children, siblings in symbol order): a key at place p brings the nodes of its depths
    // beyond shared[p]. They are numbered so that the children of a node are consecutive and
    // each node's children come right after those of the node before it in that order: a
    // subtrie takes one stretch of memory, and a walk through it reads its nodes nearly in
    // order. A first pass counts each node's children, the second places the nodes.
    std::uint32_t nodeCount = 1;
    std::uint32_t longest = 0;
    for (std::uint32_t p = 0; p < keyCount; ++p) {
        nodeCount += sorted[p].length - shared[p];
        longest = std::max(longest, sorted[p].length);
    }
    std::vector<std::uint16_t> children(nodeCount, 0); // by the order the nodes come in
    std::vector<std::uint32_t> current(std::size_t(longest) + 1, 0);
    {
        std::uint32_t made = 1;
        for (std::uint32_t p = 0; p < keyCount; ++p) {
            for (std::uint32_t d = std::uint32_t(shared[p]) + 1; d <= sorted[p].length; ++d) {
                ++children[current[d - 1]];
                current[d] = made++;
            }
        }
    }

    m_nodes.assign(nodeCount, Node{});
    m_ranges.assign(nodeCount, Range{0, keyCount});
    m_code.assign(nodeCount, 0);
    m_height.assign(nodeCount, 0);
    m_link.clear();
    m_depth.clear();
    m_wide.clear();
    m_keyNode.assign(keyCount, kNone);
    std::vector<std::uint32_t> found; // beginnings' keys in the order met, from place[k]
    std::vector<std::uint32_t> place;
    if (beginnings) {
        beginnings->masks.assign(keyCount, 0);
        place.assign(keyCount, 0);
    }
    // The nodes of the current path are made up there and written once, when the path leaves
    // them: their number, where their children go and how many are placed, their mask, and so
    // on.
    struct Open
    {
        std::uint32_t node = 0;
        std::uint32_t base = 0;
        std::uint32_t placed = 0;
        std::uint32_t mask = 0;
        std::uint32_t begin = 0;
        std::uint32_t key = kNone;
        std::uint8_t code = 0;
        std::uint8_t height = 0;
        std::uint8_t wide = 0;
        bool parentOf = false; // has children
    };
    std::vector<Open> path(std::size_t(longest) + 1);
    const auto close = [&](const Open &open, std::uint32_t end) {
        const std::uint32_t n = open.node;
        m_nodes[n] = {open.parentOf ? open.base : 0, open.mask, open.key, 0};
        m_ranges[n] = {open.begin, end};
        m_code[n] = open.code;
        m_height[n] = open.height;
        if (open.wide > 0) {
            if (m_wide.empty())
                m_wide.assign(nodeCount, 0);
            m_wide[n] = open.wide;
        }
    };
    path[0] = Open{};
    path[0].base = 1;
    path[0].parentOf = children[0] > 0;
    std::uint32_t next = 1 + children[0];
    std::uint32_t made = 1;
    std::uint32_t previousLength = 0;
    std::uint64_t keysAbove = 0; // bit d: a key ends at depth d on the current path
    for (std::uint32_t p = 0; p < keyCount; ++p) {
        const std::uint32_t k = sorted[p].key;
        const std::uint32_t length = sorted[p].length;
        const std::uint32_t common = shared[p];
        for (std::uint32_t d = previousLength; d > common; --d)
            close(path[d], p);
        for (std::uint32_t d = 0; d <= common; ++d)
            path[d].height = std::max(path[d].height, std::uint8_t(length - d));
        for (std::uint32_t d = common + 1; d <= length; ++d) {
            Open &parent = path[d - 1];
            const std::uint8_t code = sorter.symbol(sorted[p], d - 1);
            if (code < kMaskCodes)
                parent.mask |= std::uint32_t(1) << code;
            else
                ++parent.wide;
            const std::uint32_t count = children[made++];
            Open &open = path[d];
            open = Open{};
            open.node = parent.base + parent.placed++;
            open.base = next;
            open.begin = p;
            open.code = code;
            open.height = std::uint8_t(length - d);
            open.parentOf = count > 0;
            next += count;
        }
        path[length].mask |= kTerminalBit;
        path[length].key = k;
        m_keyNode[k] = path[length].node;
        if (beginnings) {
            keysAbove &= common >= 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << common) - 1;
            beginnings->masks[k] = keysAbove;
            place[k] = std::uint32_t(found.size());
            for (std::uint64_t bits = keysAbove; bits; bits &= bits - 1)
                found.push_back(path[std::size_t(std::countr_zero(bits))].key);
            if (length < 64)
                keysAbove |= std::uint64_t(1) << length;
        }
        previousLength = length;
    }
    for (std::uint32_t d = previousLength; d > 0; --d)
        close(path[d], keyCount);
    close(path[0], keyCount);
    // Children are numbered after their parent: one pass from the last node up.
    for (std::uint32_t n = nodeCount; n-- > 0;) {
        Node &node = m_nodes[n];
        std::uint32_t depths = node.isTerminal() ? 1u : 0u;
        const std::uint32_t children =
            std::uint32_t(bitCount(node.childMask())) + (m_wide.empty() ? 0u : m_wide[n]);
        for (std::uint32_t c = node.base; c < node.base + children; ++c) {
            const std::uint32_t below = m_nodes[c].keyDepths;
            depths |= (below << 1) | (below & (std::uint32_t(1) << 31));
        }
        node.keyDepths = depths;
    }
    if (beginnings) {
        // Laid out by key, so that a walk over the keys in their order reads them in order.
        beginnings->offsets.assign(keyCount, 0);
        beginnings->keys.resize(found.size());
        std::uint32_t at = 0;
        for (std::uint32_t k = 0; k < keyCount; ++k) {
            beginnings->offsets[k] = at;
            const std::uint64_t mask = beginnings->masks[k];
            const auto n =
                std::uint32_t(bitCount(std::uint32_t(mask)) + bitCount(std::uint32_t(mask >> 32)));
            std::copy_n(found.begin() + place[k], n, beginnings->keys.begin() + at);
            at += n;
        }
    }
}

void KeyTrie::makeSuffixLinks()
{
    if (hasSuffixLinks())
        return;
    // Breadth first, so a node's link is known before its children's: a child along code c
    // links to the child along c of the first node on its parent's chain of links that has
    // one.
    const auto count = std::uint32_t(m_nodes.size());
    m_link.assign(count, root());
    m_depth.assign(count, 0);
    std::vector<std::uint32_t> queue;
    queue.reserve(count);
    queue.push_back(root());
    for (std::size_t at = 0; at < queue.size(); ++at) {
        const std::uint32_t parent = queue[at];
        const Node &p = m_nodes[parent];
        const std::uint32_t children =
            std::uint32_t(bitCount(p.childMask())) + (m_wide.empty() ? 0u : m_wide[parent]);
        for (std::uint32_t c = p.base; c < p.base + children; ++c) {
            queue.push_back(c);
            m_depth[c] = std::uint8_t(m_depth[parent] + 1);
            if (parent == root())
                continue;
            const std::uint8_t code = m_code[c];
            std::uint32_t from = m_link[parent];
            std::uint32_t to = child(from, code);
            while (to == kNone && from != root()) {
                from = m_link[from];
                to = child(from, code);
            }
            m_link[c] = to == kNone ? root() : to;
        }
    }
}

std::uint32_t KeyTrie::wideChild(std::uint32_t node, std::uint8_t code) const
{
    if (m_wide.empty() || m_wide[node] == 0)
        return kNone;
    const std::uint32_t first =
        m_nodes[node].base + std::uint32_t(bitCount(m_nodes[node].mask & ~kTerminalBit));
    for (std::uint32_t c = first; c < first + m_wide[node]; ++c) {
        if (m_code[c] == code)
            return c;
    }
    return kNone;
}

std::size_t KeyTrie::memoryBytes() const
{
    return m_nodes.capacity() * sizeof(Node) + m_ranges.capacity() * sizeof(Range) +
           (m_order.capacity() + m_keyNode.capacity() + m_link.capacity()) * sizeof(std::uint32_t) +
           m_code.capacity() + m_height.capacity() + m_depth.capacity() + m_wide.capacity();
}
