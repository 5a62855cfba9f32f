// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "FinderSupport.h"

#include <algorithm>

namespace FinderSupport {

// Gathers the instances of one total or first part and hands them on without repeats, and holds
// two searches that take a total apart. interleave() cuts the total into alternating blocks,
// following both parts through the forward trie at once. biscartoSplit() cuts it in two and looks
// for a piece Z that makes each half a key. Both add to a Batch, possibly the same line more than
// once; flush() then sorts, removes repeats and calls the visitor until it refuses one. The batch
// is emptied in either case, so it can serve the next unit.
bool Batch::flush(KeyMatchVisitor &visitor)
{
    if (m_matches.empty())
        return true;
    const auto piece = [this](const KeyMatch &m) {
        return m_index.key(m.part1).subspan(m.keyStart, m.keyLength);
    };
    // Must compare the same fields as same below, since std::unique removes neighbours alone.
    // keyStart is left out: Z = "a" at place 0 or 1 of "aab" is the same line.
    const auto less = [&](const KeyMatch &a, const KeyMatch &b) {
        if (a.total != b.total)
            return a.total < b.total;
        if (a.part1 != b.part1)
            return a.part1 < b.part1;
        if (a.part2 != b.part2)
            return a.part2 < b.part2;
        if (a.keyLength != b.keyLength)
            return a.keyLength < b.keyLength;
        const Codes pa = piece(a);
        const Codes pb = piece(b);
        return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
    };
    const auto same = [&](const KeyMatch &a, const KeyMatch &b) {
        return a.total == b.total && a.part1 == b.part1 && a.part2 == b.part2 &&
               a.keyLength == b.keyLength && std::ranges::equal(piece(a), piece(b));
    };
    if (m_matches.size() > 1) {
        // A stable sort keeps the order of adding among repeats, so the instance that survives is
        // the one added first.
        std::stable_sort(m_matches.begin(), m_matches.end(), less);
        m_matches.erase(std::unique(m_matches.begin(), m_matches.end(), same), m_matches.end());
    }
    bool accepted = true;
    for (const KeyMatch &m : m_matches) {
        if (!visitor.match(m)) {
            accepted = false;
            break;
        }
    }
    m_matches.clear();
    return accepted;
}

int blocksOf(CompoundScheme scheme, int pieces)
{
    switch (scheme) {
    case CompoundScheme::Alterna:
        return 4;
    case CompoundScheme::Incastro:
        return 3;
    case CompoundScheme::Intarsio:
        // The first part's k pieces enclose k − 1 pieces of the second: k = 3 gives 5 blocks.
        return 2 * pieces - 1;
    default:
        return 0;
    }
}

namespace {

// The walk of interleave(): block b of the total starts at pos; blocks of even number belong
// to the first part, whose walk stands at n1, the others to the second (n2).
struct Interleave
{
    const KeyTrie &trie;
    Codes t;
    int blocks;
    Batch &batch;
    std::uint32_t total;

    // Tries each end for block b and recurses for the next one, carrying both parts' nodes along.
    // In bilancia with 4 blocks the cut bi|lan|ci|a leads the first part to "bici" and the second
    // to "lana".
    void run(int pos, int b, std::uint32_t n1, std::uint32_t n2)
    {
        const bool first = b % 2 == 0;
        std::uint32_t node = first ? n1 : n2;
        const int length = int(t.size());
        // Leaves at least one letter for each later block. With 8 letters and 4 blocks, the first
        // block ends at 5 at the latest.
        const int last = length - (blocks - 1 - b);
        for (int end = pos + 1; end <= last; ++end) {
            node = trie.child(node, t[std::size_t(end - 1)]);
            // No key continues this way, so a longer block would fail too.
            if (node == KeyTrie::kNone)
                return;
            const std::uint32_t a = first ? node : n1;
            // The last two blocks finish one part each. For the block before last the terminal
            // test is made here, which spares a useless recursion; the last block must also reach
            // the end of the total.
            const std::uint32_t c = first ? n2 : node;
            // A part whose last block ends here must end on a key.
            if (b + 1 < blocks && (b + 2 < blocks || trie.isTerminal(node)))
                run(end, b + 1, a, c);
            else if (end == length && trie.isTerminal(a) && trie.isTerminal(c))
                batch.add(trie.keyAt(a), trie.keyAt(c), total);
        }
    }
};

} // namespace

void interleave(const CompoundIndex &index, std::uint32_t total, int blocks, Batch &batch)
{
    const Codes t = index.key(total);
    // Blocks are non-empty, so a total with fewer letters than blocks has no cut.
    if (int(t.size()) < blocks)
        return;
    Interleave walker{index.forward(), t, blocks, batch, total};
    walker.run(0, 0, KeyTrie::root(), KeyTrie::root());
}

namespace {

// The keys with the given beginning and ending, longer than both together, with the piece
// between them: keys below prefixNode of the forward trie ending in suffix, or keys below
// suffixNode of the reversed trie beginning with prefix, whichever are fewer.
template <typename Visit>
void keysBetween(const CompoundIndex &index, std::uint32_t prefixNode, Codes prefix,
                 std::uint32_t suffixNode, Codes suffix, Visit visit)
{
    const KeyTrie &forward = index.forward();
    const KeyTrie &reversed = index.reversed();
    // The extra letter keeps Z non-empty and stops the prefix and suffix from overlapping in a
    // short key.
    const std::uint32_t fewest = std::uint32_t(prefix.size() + suffix.size()) + 1;
    const std::uint32_t forwardCount =
        forward.rangeEnd(prefixNode) - forward.rangeBegin(prefixNode);
    const std::uint32_t reversedCount =
        reversed.rangeEnd(suffixNode) - reversed.rangeBegin(suffixNode);
    // Each range already guarantees one end of the key, so the loop compares the other end alone.
    // Walking the shorter range gives the same keys, though perhaps in another order.
    if (forwardCount <= reversedCount) {
        for (std::uint32_t i = forward.rangeBegin(prefixNode); i < forward.rangeEnd(prefixNode);
             ++i) {
            const std::uint32_t k = forward.order()[i];
            const Codes key = index.key(k);
            // The size test must come first, because last() needs a key at least as long as the
            // suffix.
            if (key.size() >= fewest && std::ranges::equal(key.last(suffix.size()), suffix))
                visit(k, key);
        }
    } else {
        for (std::uint32_t i = reversed.rangeBegin(suffixNode); i < reversed.rangeEnd(suffixNode);
             ++i) {
            const std::uint32_t k = reversed.order()[i];
            const Codes key = index.key(k);
            if (key.size() >= fewest && std::ranges::equal(key.first(prefix.size()), prefix))
                visit(k, key);
        }
    }
}

// The number of keys keysBetween() would go through for these nodes, an upper limit on those it
// visits.
std::uint32_t candidateCount(const CompoundIndex &index, std::uint32_t prefixNode,
                             std::uint32_t suffixNode)
{
    const KeyTrie &forward = index.forward();
    const KeyTrie &reversed = index.reversed();
    return std::min(forward.rangeEnd(prefixNode) - forward.rangeBegin(prefixNode),
                    reversed.rangeEnd(suffixNode) - reversed.rangeBegin(suffixNode));
}

} // namespace

// For each cut of the total into a and b, finds keys that are a with Z put in, reads Z from them
// and looks up b with the same Z at each place, or does the reverse. For panico cut as pani|co,
// "pavoni" has Z = "vo" at i = 2, and "vo" after "co" gives "covo".
void biscartoSplit(const CompoundIndex &index, std::uint32_t total,
                   const CompoundFinder::Bounds &bounds, Batch &batch)
{
    const KeyTrie &forward = index.forward();
    const KeyTrie &reversed = index.reversed();
    const Codes t = index.key(total);
    const int length = int(t.size());
    // forwardPath[i]: the node of t's first i letters; reversedPath[i]: of t from letter i on.
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> forwardPath;
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> reversedPath;
    forwardPath[0] = KeyTrie::root();
    // There is no kNone test here: the code relies on the total being a key itself, so that both
    // tries hold its path.
    for (int i = 0; i < length; ++i)
        forwardPath[std::size_t(i + 1)] =
            forward.child(forwardPath[std::size_t(i)], t[std::size_t(i)]);
    reversedPath[std::size_t(length)] = KeyTrie::root();
    for (int i = length - 1; i >= 0; --i)
        reversedPath[std::size_t(i)] =
            reversed.child(reversedPath[std::size_t(i + 1)], t[std::size_t(i)]);

    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> sideNodes;
    for (int k = 1; k < length; ++k) {
        const Codes a = t.first(std::size_t(k));
        const Codes b = t.subspan(std::size_t(k));
        // Side A (the first part holds a with Z put in at i): endings a[i:] on the reversed trie.
        std::uint64_t countA = 0;
        {
            std::uint32_t node = KeyTrie::root();
            // Going from i = k down adds one letter at the front of the ending each time, which is
            // a step down the reversed trie. Once the node is kNone it stays so, as no longer
            // ending can exist either.
            for (int i = k; i >= 0; --i) {
                if (i < k && node != KeyTrie::kNone)
                    node = reversed.child(node, t[std::size_t(i)]);
                sideNodes[std::size_t(i)] = node;
                if (node != KeyTrie::kNone)
                    countA += candidateCount(index, forwardPath[std::size_t(i)], node);
            }
        }
        // Side B (the second part holds b with Z put in at j): beginnings b[:j] on the forward
        // trie.
        std::uint64_t countB = 0;
        std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> nodesB;
        {
            std::uint32_t node = KeyTrie::root();
            for (int j = 0; j <= length - k; ++j) {
                // Letter j − 1 of b is letter k + j − 1 of the total.
                if (j > 0 && node != KeyTrie::kNone)
                    node = forward.child(node, t[std::size_t(k + j - 1)]);
                nodesB[std::size_t(j)] = node;
                if (node != KeyTrie::kNone)
                    countB += candidateCount(index, node, reversedPath[std::size_t(k + j)]);
            }
        }
        // Weighs candidates times lookups for each: a first part is tried with length − k + 1
        // places in b, a second part with k + 1 places in a. For panico at k = 4 that is 3 against
        // 5, so 10 candidates on side A (30) lose to 5 on side B (25).
        const bool fromA = countA * std::uint64_t(length - k + 1) <= countB * std::uint64_t(k + 1);
        if (fromA) {
            // Both ends are included, so Z may stand at the very start or end of a part.
            for (int i = 0; i <= k; ++i) {
                if (sideNodes[std::size_t(i)] == KeyTrie::kNone)
                    continue;
                keysBetween(index, forwardPath[std::size_t(i)], a.first(std::size_t(i)),
                            sideNodes[std::size_t(i)], a.subspan(std::size_t(i)),
                            [&](std::uint32_t part1, Codes key) {
                                // What the key has beyond a is Z, which keysBetween() guarantees
                                // to be at least one letter.
                                const int m = int(key.size()) - k;
                                if (m < bounds.keyMin || m > bounds.keyMax)
                                    return;
                                const Codes z = key.subspan(std::size_t(i), std::size_t(m));
                                for (int j = 0; j <= length - k; ++j) {
                                    const std::uint32_t part2 =
                                        findJoined(index, {b.first(std::size_t(j)), z,
                                                           b.subspan(std::size_t(j))});
                                    if (part2 != CompoundIndex::kNone)
                                        batch.add(part1, part2, total, i, m);
                                }
                            });
            }
        } else {
            for (int j = 0; j <= length - k; ++j) {
                if (nodesB[std::size_t(j)] == KeyTrie::kNone)
                    continue;
                keysBetween(index, nodesB[std::size_t(j)], b.first(std::size_t(j)),
                            reversedPath[std::size_t(k + j)], b.subspan(std::size_t(j)),
                            [&](std::uint32_t part2, Codes key) {
                                const int m = int(key.size()) - (length - k);
                                if (m < bounds.keyMin || m > bounds.keyMax)
                                    return;
                                const Codes z = key.subspan(std::size_t(j), std::size_t(m));
                                for (int i = 0; i <= k; ++i) {
                                    const std::uint32_t part1 =
                                        findJoined(index, {a.first(std::size_t(i)), z,
                                                           a.subspan(std::size_t(i))});
                                    // Even when the search starts from the second part, i is Z's
                                    // place in the first part, because flush() reads the piece
                                    // from there.
                                    if (part1 != CompoundIndex::kNone)
                                        batch.add(part1, part2, total, i, m);
                                }
                            });
            }
        }
    }
}

} // namespace FinderSupport
