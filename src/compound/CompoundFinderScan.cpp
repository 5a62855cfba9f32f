// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// Every instance of a scheme among the keys of an index.
#include "FinderSupport.h"

#include <algorithm>

using namespace FinderSupport;
using CompoundFinder::Bounds;
using CompoundFinder::Outcome;

namespace {

constexpr std::uint32_t kNone = KeyTrie::kNone;
using Stack = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

bool lengthFits(int length, const Bounds &bounds)
{
    return length >= bounds.totalMin && length <= bounds.totalMax;
}

// Sciarade and incatenate: from the masks of the total's beginnings and endings that are keys.
Outcome scanByMasks(const CompoundIndex &index, CompoundScheme scheme, const Bounds &bounds,
                    KeyMatchVisitor &visitor)
{
    Progress progress(visitor);
    Batch batch(index, scheme);
    for (std::uint32_t total = 0; total < index.keyCount(); ++total) {
        if (progress.step())
            return Outcome::Stopped;
        const Codes t = index.key(total);
        const int length = int(t.size());
        if (length < 2 || !lengthFits(length, bounds))
            continue;
        const std::uint64_t beginnings = index.prefixMask(total);
        const std::uint64_t endings = index.suffixMask(total);
        if (scheme == CompoundScheme::Sciarada) {
            for (std::uint64_t cuts = beginnings & endings; cuts; cuts &= cuts - 1) {
                const auto j = std::size_t(std::countr_zero(cuts));
                batch.add(index.find(t.first(j)), index.find(t.subspan(j)), total);
            }
        } else {
            // Part1 = t[:a], part2 = t[s:], Z = t[s:a].
            for (std::uint64_t as = beginnings; as; as &= as - 1) {
                const int a = std::countr_zero(as);
                for (std::uint64_t ss = endings & ((std::uint64_t(1) << a) - 1); ss; ss &= ss - 1) {
                    const int s = std::countr_zero(ss);
                    if (a - s < bounds.keyMin || a - s > bounds.keyMax)
                        continue;
                    batch.add(index.find(t.first(std::size_t(a))),
                              index.find(t.subspan(std::size_t(s))), total, s, a - s);
                }
            }
        }
        if (!batch.flush(visitor))
            return Outcome::Refused;
    }
    return Outcome::Completed;
}

Outcome scanInterleaved(const CompoundIndex &index, CompoundScheme scheme, const Bounds &bounds,
                        KeyMatchVisitor &visitor)
{
    const int blocks = blocksOf(scheme, bounds.pieces);
    Progress progress(visitor);
    Batch batch(index, scheme);
    for (std::uint32_t total = 0; total < index.keyCount(); ++total) {
        if (progress.step())
            return Outcome::Stopped;
        if (!lengthFits(index.keyLength(total), bounds))
            continue;
        interleave(index, total, blocks, batch);
        if (!batch.flush(visitor))
            return Outcome::Refused;
    }
    return Outcome::Completed;
}

/*
    Lucchetti (XZ / ZY = XY) and biscarti iniziali (ZX / ZY = XY), driven by the first part cut
    in two, p = part1[:j] and s = part1[j:]. The strings y with p + y and s + y both keys are
    found by walking the subtries of p and s in step: for the lucchetto p + y is the total and
    s + y the second part, for the biscarto iniziale the other way round.
*/
Outcome scanCutInStep(const CompoundIndex &index, CompoundScheme scheme, const Bounds &bounds,
                      KeyMatchVisitor &visitor)
{
    const KeyTrie &trie = index.forward();
    const bool lucchetto = scheme == CompoundScheme::Lucchetto;
    Progress progress(visitor);
    Batch batch(index, scheme);
    Stack stack;
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> path;
    for (std::uint32_t part1 = 0; part1 < index.keyCount(); ++part1) {
        if (progress.step())
            return Outcome::Stopped;
        const Codes w = index.key(part1);
        const int length = int(w.size());
        path[0] = KeyTrie::root();
        for (int i = 0; i < length; ++i)
            path[std::size_t(i + 1)] = trie.child(path[std::size_t(i)], w[std::size_t(i)]);
        for (int j = 1; j < length; ++j) {
            const int z = lucchetto ? length - j : j;
            if (z < bounds.keyMin || z > bounds.keyMax)
                continue;
            const std::uint32_t rest = walk(trie, KeyTrie::root(), w.subspan(std::size_t(j)));
            if (rest == kNone)
                continue;
            inStep(
                trie, path[std::size_t(j)], rest, [](std::uint32_t) { return true; },
                [&](std::uint32_t x, std::uint32_t y) {
                    if (!trie.isTerminal(x) || !trie.isTerminal(y))
                        return;
                    if (lucchetto)
                        batch.add(part1, trie.keyAt(y), trie.keyAt(x), j, length - j);
                    else
                        batch.add(part1, trie.keyAt(x), trie.keyAt(y), 0, j);
                },
                stack);
        }
        if (!batch.flush(visitor))
            return Outcome::Refused;
    }
    return Outcome::Completed;
}

// Lucchetti riflessi (XZ / Z'Y = XY): for each ending Z of the first part whose reversal begins
// a key, the subtries of X and Z' walked in step give Y.
Outcome scanRiflesso(const CompoundIndex &index, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    const KeyTrie &trie = index.forward();
    Progress progress(visitor);
    Batch batch(index, CompoundScheme::Riflesso);
    Stack stack;
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> path;
    for (std::uint32_t part1 = 0; part1 < index.keyCount(); ++part1) {
        if (progress.step())
            return Outcome::Stopped;
        const Codes w = index.key(part1);
        const int length = int(w.size());
        path[0] = KeyTrie::root();
        for (int i = 0; i < length; ++i)
            path[std::size_t(i + 1)] = trie.child(path[std::size_t(i)], w[std::size_t(i)]);
        std::uint32_t reversal = KeyTrie::root();
        for (int m = 1; m < length && m <= bounds.keyMax; ++m) {
            reversal = trie.child(reversal, w[std::size_t(length - m)]);
            if (reversal == kNone)
                break;
            if (m < bounds.keyMin)
                continue;
            inStep(
                trie, path[std::size_t(length - m)], reversal, [](std::uint32_t) { return true; },
                [&](std::uint32_t x, std::uint32_t y) {
                    if (trie.isTerminal(x) && trie.isTerminal(y))
                        batch.add(part1, trie.keyAt(y), trie.keyAt(x), length - m, m);
                },
                stack);
        }
        if (!batch.flush(visitor))
            return Outcome::Refused;
    }
    return Outcome::Completed;
}

/*
    Biscarti finali (XZ / YZ = XY): the biscarto iniziale on the reversed trie, driven by the
    second part: reversed, part2 = Z'Y', part1 = Z'X' and the total Y'X'.
*/
Outcome scanFinale(const CompoundIndex &index, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    const KeyTrie &trie = index.reversed();
    Progress progress(visitor);
    Batch batch(index, CompoundScheme::BiscartoFinale);
    Stack stack;
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> path;
    for (std::uint32_t part2 = 0; part2 < index.keyCount(); ++part2) {
        if (progress.step())
            return Outcome::Stopped;
        const Codes w = index.key(part2);
        const int length = int(w.size());
        path[0] = KeyTrie::root();
        for (int i = 0; i < length; ++i)
            path[std::size_t(i + 1)] =
                trie.child(path[std::size_t(i)], w[std::size_t(length - 1 - i)]);
        for (int j = 1; j < length; ++j) {
            if (j < bounds.keyMin || j > bounds.keyMax)
                continue;
            // Y = w[:length - j], read backwards.
            const std::uint32_t rest =
                walkBackwards(trie, KeyTrie::root(), w.first(std::size_t(length - j)));
            if (rest == kNone)
                continue;
            inStep(
                trie, path[std::size_t(j)], rest, [](std::uint32_t) { return true; },
                [&](std::uint32_t x, std::uint32_t y) {
                    if (!trie.isTerminal(x) || !trie.isTerminal(y))
                        return;
                    const std::uint32_t part1 = trie.keyAt(x);
                    batch.add(part1, part2, trie.keyAt(y), index.keyLength(part1) - j, j);
                },
                stack);
        }
        if (!batch.flush(visitor))
            return Outcome::Refused;
    }
    return Outcome::Completed;
}

/*
    Cerniere (ZX / YZ = XY), by key piece Z, taken from the reversed trie's nodes (the endings of
    keys). The beginnings Y of the keys YZ are marked on the forward trie; then, for each key
    ZX, the subtrie of X is walked in step with the marked nodes from the root: where X + Y is a
    key and Y a marked beginning, Y + Z is the second part.
*/
Outcome scanCerniera(const CompoundIndex &index, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    const KeyTrie &forward = index.forward();
    const KeyTrie &reversed = index.reversed();
    const std::span<const std::uint32_t> parents = index.forwardParents();
    Progress progress(visitor);
    Batch batch(index, CompoundScheme::Cerniera);
    Stack stack;
    std::vector<std::uint32_t> marked(forward.nodeCount(), 0);
    std::vector<std::uint32_t> ending(forward.nodeCount(), 0); // the second part Y + Z
    std::vector<std::uint32_t> endingEpoch(forward.nodeCount(), 0);
    std::uint32_t epoch = 0;

    struct Frame
    {
        std::uint32_t node;
        int depth;
    };
    std::vector<Frame> frames{{KeyTrie::root(), 0}};
    std::vector<std::uint8_t> z; // the piece of the current node, in reading order reversed
    std::vector<std::uint8_t> piece;
    while (!frames.empty()) {
        const Frame frame = frames.back();
        frames.pop_back();
        z.resize(std::size_t(frame.depth));
        if (frame.depth > 0)
            z[std::size_t(frame.depth - 1)] = reversed.codeOf(frame.node);
        if (frame.depth < bounds.keyMax) {
            const std::uint32_t first = reversed.firstChild(frame.node);
            for (std::uint32_t c = first + childCount(reversed, frame.node); c-- > first;)
                frames.push_back({c, frame.depth + 1});
        }
        if (frame.depth < bounds.keyMin || frame.depth == 0)
            continue;
        if (progress.step())
            return Outcome::Stopped;
        // Z = z read backwards must begin a longer key, and end a longer one.
        piece.assign(z.rbegin(), z.rend());
        const std::uint32_t zNode = walk(forward, KeyTrie::root(), piece);
        if (zNode == kNone || childCount(forward, zNode) == 0)
            continue;
        const std::uint32_t endingsBegin = reversed.rangeBegin(frame.node);
        const std::uint32_t endingsEnd = reversed.rangeEnd(frame.node);
        if (endingsEnd - endingsBegin <= (reversed.isTerminal(frame.node) ? 1u : 0u))
            continue;
        ++epoch;
        const int zLength = frame.depth;
        for (std::uint32_t i = endingsBegin; i < endingsEnd; ++i) {
            const std::uint32_t part2 = reversed.order()[i];
            if (index.keyLength(part2) == zLength)
                continue;
            std::uint32_t node = forward.nodeOfKey(part2);
            for (int up = 0; up < zLength; ++up)
                node = parents[node];
            ending[node] = part2;
            endingEpoch[node] = epoch;
            for (; node != KeyTrie::root() && marked[node] != epoch; node = parents[node])
                marked[node] = epoch;
        }
        progress.step(int((endingsEnd - endingsBegin) / 16));
        for (std::uint32_t i = forward.rangeBegin(zNode); i < forward.rangeEnd(zNode); ++i) {
            const std::uint32_t part1 = forward.order()[i];
            const Codes w = index.key(part1);
            if (int(w.size()) == zLength)
                continue;
            const std::uint32_t x = walk(forward, KeyTrie::root(), w.subspan(std::size_t(zLength)));
            if (x == kNone)
                continue;
            inStep(
                forward, x, KeyTrie::root(), [&](std::uint32_t y) { return marked[y] == epoch; },
                [&](std::uint32_t t, std::uint32_t y) {
                    if (forward.isTerminal(t) && endingEpoch[y] == epoch)
                        batch.add(part1, ending[y], forward.keyAt(t), 0, zLength);
                },
                stack);
        }
        if (!batch.flush(visitor))
            return Outcome::Refused;
    }
    return Outcome::Completed;
}

Outcome scanBiscarto(const CompoundIndex &index, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    Progress progress(visitor);
    Batch batch(index, CompoundScheme::Biscarto);
    for (std::uint32_t total = 0; total < index.keyCount(); ++total) {
        if (progress.step(100))
            return Outcome::Stopped;
        if (index.keyLength(total) < 2 || !lengthFits(index.keyLength(total), bounds))
            continue;
        biscartoSplit(index, total, bounds, batch);
        if (!batch.flush(visitor))
            return Outcome::Refused;
    }
    return Outcome::Completed;
}

} // namespace

namespace CompoundFinder {

Outcome scan(const CompoundIndex &index, CompoundScheme scheme, const Bounds &bounds,
             KeyMatchVisitor &visitor)
{
    switch (scheme) {
    case CompoundScheme::Sciarada:
    case CompoundScheme::Incatenata:
        return scanByMasks(index, scheme, bounds, visitor);
    case CompoundScheme::Alterna:
    case CompoundScheme::Incastro:
    case CompoundScheme::Intarsio:
        return scanInterleaved(index, scheme, bounds, visitor);
    case CompoundScheme::Lucchetto:
    case CompoundScheme::BiscartoIniziale:
        return scanCutInStep(index, scheme, bounds, visitor);
    case CompoundScheme::Riflesso:
        return scanRiflesso(index, bounds, visitor);
    case CompoundScheme::Cerniera:
        return scanCerniera(index, bounds, visitor);
    case CompoundScheme::Biscarto:
        return scanBiscarto(index, bounds, visitor);
    case CompoundScheme::BiscartoFinale:
        return scanFinale(index, bounds, visitor);
    }
    return Outcome::Completed;
}

} // namespace CompoundFinder
