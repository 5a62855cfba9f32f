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

bool lengthFits(int length, const Bounds &bounds)
{
    return length >= bounds.totalMin && length <= bounds.totalMax;
}

/*
    Runs unit(key) for every key in turn, pumping every so many steps (cost each), and hands on
    the lines each unit adds to batch after it.
*/
template <typename Lines, typename Unit>
Outcome overKeys(const CompoundIndex &index, KeyMatchVisitor &visitor, Lines &batch, Unit unit,
                 int cost = 1)
{
    Progress progress(visitor);
    for (std::uint32_t key = 0; key < index.keyCount(); ++key) {
        if (progress.step(cost))
            return Outcome::Stopped;
        unit(key);
        if (!batch.flush(visitor))
            return Outcome::Refused;
    }
    return Outcome::Completed;
}

/*
    Sciarade and incatenate: from the masks of the total's beginnings and endings that are keys,
    which the index keeps with the keys themselves. Each cut gives a different line, so
    nothing is gathered.
*/
Outcome scanByMasks(const CompoundIndex &index, CompoundScheme scheme, const Bounds &bounds,
                    KeyMatchVisitor &visitor)
{
    const bool sciarada = scheme == CompoundScheme::Sciarada;
    Progress progress(visitor);
    for (std::uint32_t total = 0; total < index.keyCount(); ++total) {
        if (progress.step())
            return Outcome::Stopped;
        const std::uint64_t beginnings = index.prefixMask(total);
        const std::uint64_t endings = index.suffixMask(total);
        const std::uint64_t cuts = sciarada ? beginnings & endings : beginnings;
        if (cuts == 0 || endings == 0)
            continue;
        const Codes t = index.key(total);
        if (!lengthFits(int(t.size()), bounds))
            continue;
        KeyMatch m;
        m.total = total;
        m.scheme = scheme;
        if (sciarada) {
            for (std::uint64_t c = cuts; c; c &= c - 1) {
                const auto j = std::size_t(std::countr_zero(c));
                m.part1 = index.prefixKey(total, int(j));
                m.part2 = index.suffixKey(total, int(j));
                if (!visitor.match(m))
                    return Outcome::Refused;
            }
            continue;
        }
        // Part1 = t[:a], part2 = t[s:], Z = t[s:a].
        for (std::uint64_t as = beginnings; as; as &= as - 1) {
            const int a = std::countr_zero(as);
            const std::uint64_t starts = endings & ((std::uint64_t(1) << a) - 1);
            if (starts == 0)
                continue;
            m.part1 = index.prefixKey(total, a);
            for (std::uint64_t ss = starts; ss; ss &= ss - 1) {
                const int s = std::countr_zero(ss);
                if (a - s < bounds.keyMin || a - s > bounds.keyMax)
                    continue;
                m.part2 = index.suffixKey(total, s);
                m.keyStart = std::uint8_t(s);
                m.keyLength = std::uint8_t(a - s);
                if (!visitor.match(m))
                    return Outcome::Refused;
            }
        }
    }
    return Outcome::Completed;
}

/*
    Alterne, incastri and intarsi: the total is cut in blocks that belong to the first and the
    second part in turn, each part's blocks read down the forward trie as the total's letters
    come. What the walks have reached after a beginning of the total depends on that beginning
    alone, so all totals are taken together in one walk down the trie: each node carries the
    states (block, first part's node, second part's node) its beginning leads to, and a key's
    node lists the states whose last block is done with both parts ending on keys.
*/
Outcome scanInterleaved(const CompoundIndex &index, CompoundScheme scheme, const Bounds &bounds,
                        KeyMatchVisitor &visitor)
{
    const KeyTrie &trie = index.forward();
    const int blocks = blocksOf(scheme, bounds.pieces);
    Progress progress(visitor);
    Batch batch(index, scheme);
    struct State
    {
        std::uint32_t first;
        std::uint32_t second;
        std::uint32_t block;
    };
    struct Frame
    {
        std::uint32_t node;
        std::uint32_t depth;
        std::uint32_t statesBegin;
        std::uint32_t statesEnd;
        std::uint32_t nextChild;
        std::uint32_t childEnd;
    };
    std::vector<State> states;
    std::vector<Frame> frames;
    const std::uint32_t rootFirst = trie.firstChild(KeyTrie::root());
    frames.push_back(
        {KeyTrie::root(), 0, 0, 0, rootFirst, rootFirst + childCount(trie, KeyTrie::root())});
    while (!frames.empty()) {
        Frame &frame = frames.back();
        if (frame.nextChild == frame.childEnd) {
            states.resize(frame.statesBegin);
            frames.pop_back();
            continue;
        }
        const std::uint32_t node = frame.nextChild++;
        const std::uint32_t depth = frame.depth + 1;
        const std::uint8_t code = trie.codeOf(node);
        const auto begin = std::uint32_t(states.size());
        // A state still needs a letter for each block after its own.
        const int height = trie.height(node);
        if (depth == 1) {
            states.push_back({node, KeyTrie::root(), 0});
        } else {
            for (std::uint32_t i = frame.statesBegin; i < frame.statesEnd; ++i) {
                const State s = states[i];
                const bool firstOwns = s.block % 2 == 0;
                // The letter goes on with the block, or starts the next one.
                const std::uint32_t same = int(s.block) + 1 + height >= blocks
                                               ? trie.child(firstOwns ? s.first : s.second, code)
                                               : kNone;
                if (same != kNone)
                    states.push_back(firstOwns ? State{same, s.second, s.block}
                                               : State{s.first, same, s.block});
                // A part whose last block ends here must end on a key.
                if (int(s.block) + 2 + height >= blocks && int(s.block) + 1 < blocks &&
                    (int(s.block) + 2 < blocks ||
                     trie.isTerminal(firstOwns ? s.first : s.second))) {
                    const std::uint32_t other = trie.child(firstOwns ? s.second : s.first, code);
                    if (other != kNone)
                        states.push_back(firstOwns ? State{s.first, other, s.block + 1}
                                                   : State{other, s.second, s.block + 1});
                }
            }
        }
        const auto end = std::uint32_t(states.size());
        if (trie.isTerminal(node)) {
            if (progress.step())
                return Outcome::Stopped;
            if (int(depth) >= bounds.totalMin && int(depth) <= bounds.totalMax) {
                const std::uint32_t total = trie.keyAt(node);
                for (std::uint32_t i = begin; i < end; ++i) {
                    const State &s = states[i];
                    if (int(s.block) == blocks - 1 && trie.isTerminal(s.first) &&
                        trie.isTerminal(s.second))
                        batch.add(trie.keyAt(s.first), trie.keyAt(s.second), total);
                }
                if (!batch.flush(visitor))
                    return Outcome::Refused;
            }
        }
        const std::uint32_t children = childCount(trie, node);
        if (children > 0 && int(depth) < bounds.totalMax) {
            const std::uint32_t first = trie.firstChild(node);
            frames.push_back({node, depth, begin, end, first, first + children});
        } else {
            states.resize(begin);
        }
    }
    return Outcome::Completed;
}

/*
    Lucchetti (XZ / ZY = XY) and biscarti iniziali (ZX / ZY = XY), driven by the first part cut
    in two, p = part1[:j] and s = part1[j:]. The strings y with p + y and s + y both keys are
    found by walking the subtries of p and s in step: for the lucchetto p + y is the total and
    s + y the second part, for the biscarto iniziale the other way round. The cuts where s
    begins a key are the part's endings that are nodes of the trie, which its suffix links
    give in turn.
*/
Outcome scanCutInStep(const CompoundIndex &index, CompoundScheme scheme, const Bounds &bounds,
                      KeyMatchVisitor &visitor)
{
    const KeyTrie &trie = index.forwardWithLinks();
    const bool lucchetto = scheme == CompoundScheme::Lucchetto;
    Direct batch(visitor, scheme);
    Stack stack;
    KeyPath path(trie);
    return overKeys(index, visitor, batch, [&](std::uint32_t part1) {
        const Codes w = index.key(part1);
        const int length = int(w.size());
        if (part1 + kEndingsAhead < index.keyCount())
            trie.prefetchEndings(part1 + kEndingsAhead);
        path.follow(w);
        forEachEnding(trie, trie.nodeOfKey(part1), [&](std::uint32_t rest, int restLength) {
            const int j = length - restLength;
            const int z = lucchetto ? restLength : j;
            if (z < bounds.keyMin || z > bounds.keyMax)
                return;
            keysInStep(
                trie, path[std::size_t(j)], rest,
                [&](std::uint32_t x, std::uint32_t y, int) {
                    if (lucchetto)
                        batch.add(part1, y, x, j, length - j);
                    else
                        batch.add(part1, x, y, 0, j);
                },
                stack, 1, CompoundIndex::kMaxKeyLength);
        });
    });
}

// Lucchetti riflessi (XZ / Z'Y = XY): for each ending Z of the first part whose reversal begins
// a key, the subtries of X and Z' walked in step give Y.
Outcome scanRiflesso(const CompoundIndex &index, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    const KeyTrie &trie = index.forward();
    Direct batch(visitor, CompoundScheme::Riflesso);
    Stack stack;
    KeyPath path(trie);
    return overKeys(index, visitor, batch, [&](std::uint32_t part1) {
        const Codes w = index.key(part1);
        const int length = int(w.size());
        path.follow(w);
        std::uint32_t reversal = KeyTrie::root();
        for (int m = 1; m < length && m <= bounds.keyMax; ++m) {
            reversal = trie.child(reversal, w[std::size_t(length - m)]);
            if (reversal == kNone)
                break;
            if (m < bounds.keyMin)
                continue;
            keysInStep(
                trie, path[std::size_t(length - m)], reversal,
                [&](std::uint32_t x, std::uint32_t y, int) {
                    batch.add(part1, y, x, length - m, m);
                },
                stack, 1, CompoundIndex::kMaxKeyLength);
        }
    });
}

/*
    Biscarti finali (XZ / YZ = XY), driven by the total cut as X = total[:k] and Y = total[k:]:
    the subtries of X and Y walked in step give the Z with XZ and YZ both keys. The cuts where
    Y begins a key come from the total's suffix links.
*/
Outcome scanFinale(const CompoundIndex &index, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    const KeyTrie &trie = index.forwardWithLinks();
    Direct batch(visitor, CompoundScheme::BiscartoFinale);
    Stack stack;
    KeyPath path(trie);
    return overKeys(index, visitor, batch, [&](std::uint32_t total) {
        const Codes t = index.key(total);
        const int length = int(t.size());
        if (total + kEndingsAhead < index.keyCount())
            trie.prefetchEndings(total + kEndingsAhead);
        if (!lengthFits(length, bounds))
            return;
        path.follow(t);
        forEachEnding(trie, trie.nodeOfKey(total), [&](std::uint32_t y, int yLength) {
            const int k = length - yLength;
            keysInStep(
                trie, path[std::size_t(k)], y,
                [&](std::uint32_t a, std::uint32_t b, int depth) {
                    batch.add(a, b, total, k, depth);
                },
                stack, bounds.keyMin, bounds.keyMax);
        });
    });
}

/*
    Cerniere (ZX / YZ = XY), driven by the first part cut as Z = part1[:j] and X = part1[j:].
    X must begin a longer key (the total XY) and Z end one (the second part YZ): the part's
    endings on the forward trie and its beginnings on the reversed one, from their suffix
    links. On the side with fewer keys, Y is found by walking the subtrie in step with the trie
    from its root (Y begins a key): below X, where X + Y is a key, Y must go on with Z to a key;
    or the same on the reversed trie below Z, Y read backwards and going on with X.
*/
Outcome scanCerniera(const CompoundIndex &index, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    const KeyTrie &forward = index.forwardWithLinks();
    const KeyTrie &reversed = index.reversedWithLinks();
    Direct batch(visitor, CompoundScheme::Cerniera);
    Stack stack;
    // The node of part1[j:] on the forward trie and of part1[:j] on the reversed one, or kNone.
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> endings;
    std::array<std::uint32_t, CompoundIndex::kMaxKeyLength + 1> beginnings;
    return overKeys(index, visitor, batch, [&](std::uint32_t part1) {
        const Codes w = index.key(part1);
        const int length = int(w.size());
        if (part1 + kEndingsAhead < index.keyCount()) {
            forward.prefetchEndings(part1 + kEndingsAhead);
            reversed.prefetchEndings(part1 + kEndingsAhead);
        }
        if (length <= bounds.keyMin)
            return;
        std::fill_n(endings.begin(), length + 1, kNone);
        std::fill_n(beginnings.begin(), length + 1, kNone);
        forEachEnding(forward, forward.nodeOfKey(part1),
                      [&](std::uint32_t n, int size) { endings[std::size_t(length - size)] = n; });
        forEachEnding(reversed, reversed.nodeOfKey(part1),
                      [&](std::uint32_t n, int size) { beginnings[std::size_t(size)] = n; });
        for (int j = bounds.keyMin; j < length && j <= bounds.keyMax; ++j) {
            const std::uint32_t x = endings[std::size_t(j)];
            if (x == kNone || childCount(forward, x) == 0)
                continue;
            const std::uint32_t z = beginnings[std::size_t(j)];
            if (z == kNone || childCount(reversed, z) == 0)
                continue;
            const Codes xs = w.subspan(std::size_t(j));
            const Codes zs = w.first(std::size_t(j));
            // Y below start, in step with the trie from its root; where a key ends there, Y
            // must go on with the other piece (goOn) to a key. A key must end as far below Y as
            // the letters of that piece and at the same depth as below start: pairs without
            // are left.
            const auto hinge = [&](const KeyTrie &trie, std::uint32_t start, int after, auto goOn,
                                   auto add) {
                const auto keys = [&trie, after](std::uint32_t node, std::uint32_t y) {
                    return trie.keyDepths(node) & depthsLess(trie.keyDepths(y), after);
                };
                walkInStep<false>(
                    trie, start, KeyTrie::root(),
                    [&](std::uint32_t found, std::uint32_t y, int) {
                        if (!(keys(found, y) & 1u))
                            return;
                        const std::uint32_t n = goOn(y);
                        if (n != kNone && trie.isTerminal(n))
                            add(trie.keyAt(found), trie.keyAt(n));
                    },
                    stack, 1, CompoundIndex::kMaxKeyLength, keys);
            };
            if (forward.rangeEnd(x) - forward.rangeBegin(x) <=
                reversed.rangeEnd(z) - reversed.rangeBegin(z)) {
                // Below X the totals X + Y; Y goes on with Z.
                hinge(
                    forward, x, j, [&](std::uint32_t y) { return walk(forward, y, zs); },
                    [&](std::uint32_t total, std::uint32_t part2) {
                        batch.add(part1, part2, total, 0, j);
                    });
            } else {
                // Below Z on the reversed trie the second parts Y + Z, Y read backwards; Y goes
                // on backwards with X.
                hinge(
                    reversed, z, length - j,
                    [&](std::uint32_t y) { return walkBackwards(reversed, y, xs); },
                    [&](std::uint32_t part2, std::uint32_t total) {
                        batch.add(part1, part2, total, 0, j);
                    });
            }
        }
    });
}

Outcome scanBiscarto(const CompoundIndex &index, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    Batch batch(index, CompoundScheme::Biscarto);
    return overKeys(
        index, visitor, batch,
        [&](std::uint32_t total) {
            if (index.keyLength(total) < 2 || !lengthFits(index.keyLength(total), bounds))
                return;
            biscartoSplit(index, total, bounds, batch);
        },
        100);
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
