// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The ways one total is made, and the totals two parts make.
#include "FinderSupport.h"

#include <algorithm>

using namespace FinderSupport;
using CompoundFinder::Bounds;
using CompoundFinder::Outcome;

namespace {

// Answers questions about one total or one pair of keys: split finds the part pairs that make a
// given total, join the totals that two parts make in the order given. Both switch on the scheme,
// gather instances in a local Batch, pump the visitor once and then flush the batch to it. split
// cuts the total and looks its pieces up, using splitWithKey where Z sits at an end of both parts
// and is missing from the total. join cuts the parts instead, compares their Z pieces and looks up
// what remains joined together, with InterleaveJoin reading the trie for the intarsio.
constexpr std::uint32_t kNone = KeyTrie::kNone;
// Two different absences: kNone is a trie node that does not exist, kNoKey a lookup that found no
// key. Test each value against its own constant.
constexpr std::uint32_t kNoKey = CompoundIndex::kNone;

// The keys with a known beginning (a node of the forward trie) or ending (of the reversed one).
struct Side
{
    const KeyTrie *trie = nullptr;
    std::uint32_t node = kNone;
    std::size_t known = 0; // letters of the known piece
    bool beginning = true;

    std::uint32_t count() const
    {
        // The keys below a node are one contiguous range of the trie's order, so the size is known
        // without visiting them.
        return node == kNone ? 0 : trie->rangeEnd(node) - trie->rangeBegin(node);
    }
    //! Calls visit(key, rest) for each key, rest being the key less its known piece.
    template <typename Visit> void keys(const CompoundIndex &index, Visit visit) const
    {
        if (node == kNone)
            return;
        for (std::uint32_t i = trie->rangeBegin(node); i < trie->rangeEnd(node); ++i) {
            const std::uint32_t k = trie->order()[i];
            // The key is in reading order even when it came from the reversed trie. With known = 3
            // and a 7-letter key, the rest is letters 3 to 6 for a beginning and letters 0 to 3
            // for an ending. It is empty when the key is just the known piece.
            const Codes key = index.key(k);
            visit(k, beginning ? key.subspan(known) : key.first(key.size() - known));
        }
    }
};

/*
    The lucchetti, riflessi, cerniere and biscarti iniziali and finali of total t, cut as X = t[:k]
    and Y = t[k:]. Each part is a key with a known beginning or ending (a subtrie of one of the
    tries); the side with fewer keys gives the candidates, each of which names Z, and the other
    part is looked up.
*/
void splitWithKey(const CompoundIndex &index, CompoundScheme scheme, std::uint32_t total,
                  const Bounds &bounds, Batch &batch)
{
    const KeyTrie &forward = index.forward();
    const KeyTrie &reversed = index.reversed();
    const Codes t = index.key(total);
    const int length = int(t.size());
    // One buffer serves every reversal, so the view returned holds only until the next call; each
    // use below passes it straight to a lookup. Z is shorter than its key, so it fits.
    std::array<std::uint8_t, CompoundIndex::kMaxKeyLength> turned;
    const auto reversal = [&turned](Codes codes) {
        std::reverse_copy(codes.begin(), codes.end(), turned.begin());
        return Codes(turned.data(), codes.size());
    };
    // The keys of a side whose rest (Z) fits the bounds.
    const auto fitting = [&](const Side &side, auto visit) {
        side.keys(index, [&](std::uint32_t key, Codes z) {
            if (int(z.size()) >= bounds.keyMin && int(z.size()) <= bounds.keyMax)
                visit(key, z);
        });
    };
    // X and Y both keep at least one letter, so a one-letter total gives nothing.
    for (int k = 1; k < length; ++k) {
        const Codes x = t.first(std::size_t(k));
        const Codes y = t.subspan(std::size_t(k));
        const auto lx = std::size_t(k);
        const auto ly = std::size_t(length - k);
        // A line when both parts are keys, Z at keyStart in the first.
        const auto line = [&](std::uint32_t part1, std::uint32_t part2, int keyStart, Codes z) {
            // The candidate part is a real key; only the part looked up can be missing.
            if (part1 != kNoKey && part2 != kNoKey)
                batch.add(part1, part2, total, keyStart, int(z.size()));
        };
        // The words beginning with X or Y, and ending with X or Y.
        const Side beginX{&forward, walk(forward, KeyTrie::root(), x), lx, true};
        const Side beginY{&forward, walk(forward, KeyTrie::root(), y), ly, true};
        const Side endX{&reversed, walkBackwards(reversed, KeyTrie::root(), x), lx, false};
        const Side endY{&reversed, walkBackwards(reversed, KeyTrie::root(), y), ly, false};
        switch (scheme) {
        case CompoundScheme::Lucchetto: // XZ / ZY
        case CompoundScheme::Riflesso:  // XZ / Z'Y
        {
            // In the riflesso the candidate's own Z is turned to build the other part, whichever
            // side it came from. The line uses only Z's length, so the direction in which it was
            // read does not matter there.
            const bool turn = scheme == CompoundScheme::Riflesso;
            if (beginX.count() <= endY.count()) {
                fitting(beginX, [&](std::uint32_t part1, Codes z) {
                    // With a 5-letter total and k = 2, a 6-letter part1 gives a Z of 4 letters at
                    // keyStart 2, and the part looked up has 4 + 3 = 7 letters.
                    line(part1, findJoined(index, {turn ? reversal(z) : z, y}), k, z);
                });
            } else {
                fitting(endY, [&](std::uint32_t part2, Codes z) {
                    line(findJoined(index, {x, turn ? reversal(z) : z}), part2, k, z);
                });
            }
            break;
        }
        case CompoundScheme::Cerniera: // ZX / YZ
            if (endX.count() <= beginY.count()) {
                fitting(endX, [&](std::uint32_t part1, Codes z) {
                    // Z opens the first part here, hence keyStart 0 whatever k is.
                    line(part1, findJoined(index, {y, z}), 0, z);
                });
            } else {
                fitting(beginY, [&](std::uint32_t part2, Codes z) {
                    line(findJoined(index, {z, x}), part2, 0, z);
                });
            }
            break;
        case CompoundScheme::BiscartoIniziale: // ZX / ZY
            if (endX.count() <= endY.count()) {
                fitting(endX, [&](std::uint32_t part1, Codes z) {
                    line(part1, findJoined(index, {z, y}), 0, z);
                });
            } else {
                fitting(endY, [&](std::uint32_t part2, Codes z) {
                    line(findJoined(index, {z, x}), part2, 0, z);
                });
            }
            break;
        case CompoundScheme::BiscartoFinale: // XZ / YZ
            if (beginX.count() <= beginY.count()) {
                fitting(beginX, [&](std::uint32_t part1, Codes z) {
                    line(part1, findJoined(index, {y, z}), k, z);
                });
            } else {
                fitting(beginY, [&](std::uint32_t part2, Codes z) {
                    line(findJoined(index, {x, z}), part2, k, z);
                });
            }
            break;
        default:
            break;
        }
    }
}

// The intarsi of two parts: the total is read down the forward trie, taking each block from
// the part it belongs to.
struct InterleaveJoin
{
    const KeyTrie &trie;
    Codes a;
    Codes b;
    int blocks;
    Batch &batch;
    std::uint32_t part1;
    std::uint32_t part2;

    // On entry node is what the first i1 letters of a and i2 letters of b spell in the blocks
    // already taken; the walk starts from 0, 0, the root and block 0. Even blocks read from a, odd
    // ones from b.
    void run(int i1, int i2, std::uint32_t node, int block)
    {
        const bool first = block % 2 == 0;
        const Codes s = first ? a : b;
        const int pos = first ? i1 : i2;
        // Blocks of the same part still to come after this one, one letter each at least.
        const int later = first ? (blocks - 1 - block) / 2 : (blocks - 2 - block) / 2;
        // With 5 blocks and a 6-letter a, block 0 may take 6 - 0 - 2 = 4 letters, leaving one each
        // for blocks 2 and 4.
        const int most = int(s.size()) - pos - later;
        for (int size = 1; size <= most; ++size) {
            // node advances one letter per turn, so each size extends the previous one, and a
            // missing child rules out all longer sizes too.
            node = trie.child(node, s[std::size_t(pos + size - 1)]);
            if (node == kNone)
                return;
            const int n1 = first ? i1 + size : i1;
            const int n2 = first ? i2 : i2 + size;
            if (block + 1 < blocks) {
                // node is passed by value, so the deeper blocks leave this block's position
                // untouched for the next size.
                run(n1, n2, node, block + 1);
            } else if (n1 == int(a.size()) && n2 == int(b.size()) && trie.isTerminal(node)) {
                batch.add(part1, part2, trie.keyAt(node));
            }
        }
    }
};

} // namespace

namespace CompoundFinder {

Outcome split(const CompoundIndex &index, CompoundScheme scheme, std::uint32_t total,
              const Bounds &bounds, KeyMatchVisitor &visitor)
{
    Batch batch(index, scheme);
    const Codes t = index.key(total);
    const int length = int(t.size());
    switch (scheme) {
    case CompoundScheme::Sciarada:
        for (int j = 1; j < length; ++j) {
            const std::uint32_t x = index.find(t.first(std::size_t(j)));
            // The ending is looked up only when the beginning is a key.
            const std::uint32_t y = x == kNoKey ? kNoKey : index.find(t.subspan(std::size_t(j)));
            if (y != kNoKey)
                batch.add(x, y, total);
        }
        break;
    case CompoundScheme::Incatenata: {
        // Endings are looked up once and reused for every a. Slots 1 to length - 1 are filled, and
        // the loop below reads no others.
        std::array<std::uint32_t, CompoundIndex::kMaxKeyLength> endings{};
        for (int s = 1; s < length; ++s)
            endings[std::size_t(s)] = index.find(t.subspan(std::size_t(s)));
        for (int a = 2; a < length; ++a) {
            const std::uint32_t part1 = index.find(t.first(std::size_t(a)));
            if (part1 == kNoKey)
                continue;
            // Part1 is t[:a], part2 is t[s:] and Z their overlap t[s:a]. In a 7-letter total, a =
            // 5 and s = 3 give parts of 5 and 4 letters with a 2-letter Z at keyStart 3.
            for (int s = 1; s < a; ++s) {
                if (endings[std::size_t(s)] != kNoKey && a - s >= bounds.keyMin &&
                    a - s <= bounds.keyMax)
                    batch.add(part1, endings[std::size_t(s)], total, s, a - s);
            }
        }
        break;
    }
    case CompoundScheme::Alterna:
    case CompoundScheme::Incastro:
    case CompoundScheme::Intarsio:
        interleave(index, total, blocksOf(scheme, bounds.pieces), batch);
        break;
    case CompoundScheme::Biscarto:
        // Each part must leave at least one letter in the total once Z is gone.
        if (length >= 2)
            biscartoSplit(index, total, bounds, batch);
        break;
    default:
        splitWithKey(index, scheme, total, bounds, batch);
        break;
    }
    // The batch meets the visitor only in flush, so a stop requested here hands over nothing of
    // what was gathered.
    if (visitor.pump())
        return Outcome::Stopped;
    return batch.flush(visitor) ? Outcome::Completed : Outcome::Refused;
}

Outcome join(const CompoundIndex &index, CompoundScheme scheme, std::uint32_t part1,
             std::uint32_t part2, const Bounds &bounds, KeyMatchVisitor &visitor)
{
    Batch batch(index, scheme);
    const Codes a = index.key(part1);
    const Codes b = index.key(part2);
    const int la = int(a.size());
    const int lb = int(b.size());
    const auto add = [&](std::uint32_t total, int keyStart = 0, int keyLength = 0) {
        if (total != kNoKey)
            batch.add(part1, part2, total, keyStart, keyLength);
    };
    const auto equal = [](Codes x, Codes y) { return std::ranges::equal(x, y); };
    // first and last take n letters from an end; from and head are what remains without them, so
    // first + from, or head + last, is the whole key.
    const auto first = [](Codes c, int n) { return c.first(std::size_t(n)); };
    const auto from = [](Codes c, int n) { return c.subspan(std::size_t(n)); };
    const auto last = [](Codes c, int n) { return c.last(std::size_t(n)); };
    const auto head = [](Codes c, int n) { return c.first(c.size() - std::size_t(n)); };
    // Z must leave a letter in each part: parts of 5 and 4 letters allow at most 3. A one-letter
    // part gives 0, so the loops over m do not run when keyMin is 1 or more.
    const int mostKey = std::min({la - 1, lb - 1, bounds.keyMax});
    switch (scheme) {
    case CompoundScheme::Sciarada:
        add(findJoined(index, {a, b}));
        break;
    case CompoundScheme::Incatenata:
        for (int m = bounds.keyMin; m <= mostKey; ++m) {
            if (equal(last(a, m), first(b, m)))
                add(findJoined(index, {a, from(b, m)}), la - m, m);
        }
        break;
    case CompoundScheme::Alterna:
        // Both parts are cut into two non-empty pieces, so parts of 5 and 4 letters take 4 * 3 =
        // 12 lookups.
        for (int p = 1; p < la; ++p) {
            for (int q = 1; q < lb; ++q)
                add(findJoined(index, {first(a, p), first(b, q), from(a, p), from(b, q)}));
        }
        break;
    case CompoundScheme::Incastro:
        // Different cuts can spell the same total: "aaa" around "a" gives "aaaa" for both i = 1
        // and i = 2. Nothing is filtered here, both go to the batch.
        for (int i = 1; i < la; ++i)
            add(findJoined(index, {first(a, i), b, from(a, i)}));
        break;
    case CompoundScheme::Intarsio: {
        InterleaveJoin walker{index.forward(), a,     b,    blocksOf(scheme, bounds.pieces),
                              batch,           part1, part2};
        walker.run(0, 0, KeyTrie::root(), 0);
        break;
    }
    case CompoundScheme::Lucchetto:
        for (int m = bounds.keyMin; m <= mostKey; ++m) {
            if (equal(last(a, m), first(b, m)))
                add(findJoined(index, {head(a, m), from(b, m)}), la - m, m);
        }
        break;
    case CompoundScheme::Riflesso:
        for (int m = bounds.keyMin; m <= mostKey; ++m) {
            const Codes z = last(a, m);
            // A first part ending in "abc" needs a second part beginning with "cba". This form of
            // std::equal does not check the length of b; mostKey keeps m below it.
            if (std::equal(z.rbegin(), z.rend(), b.begin()))
                add(findJoined(index, {head(a, m), from(b, m)}), la - m, m);
        }
        break;
    case CompoundScheme::Cerniera:
        for (int m = bounds.keyMin; m <= mostKey; ++m) {
            if (equal(first(a, m), last(b, m)))
                add(findJoined(index, {from(a, m), head(b, m)}), 0, m);
        }
        break;
    case CompoundScheme::BiscartoIniziale:
        for (int m = bounds.keyMin; m <= mostKey; ++m) {
            if (equal(first(a, m), first(b, m)))
                add(findJoined(index, {from(a, m), from(b, m)}), 0, m);
        }
        break;
    case CompoundScheme::BiscartoFinale:
        for (int m = bounds.keyMin; m <= mostKey; ++m) {
            if (equal(last(a, m), last(b, m)))
                add(findJoined(index, {head(a, m), head(b, m)}), la - m, m);
        }
        break;
    case CompoundScheme::Biscarto:
        for (int m = bounds.keyMin; m <= mostKey; ++m) {
            // Z may lie anywhere in either part, ends included, so some of the four pieces joined
            // may be empty. With m = 2 and i = 1, a 5-letter a keeps letters 0, 3 and 4. Only i is
            // recorded as keyStart; the place j in b is not.
            for (int i = 0; i + m <= la; ++i) {
                const Codes z = a.subspan(std::size_t(i), std::size_t(m));
                for (int j = 0; j + m <= lb; ++j) {
                    if (equal(z, b.subspan(std::size_t(j), std::size_t(m))))
                        add(findJoined(index,
                                       {first(a, i), from(a, i + m), first(b, j), from(b, j + m)}),
                            i, m);
                }
            }
        }
        break;
    }
    if (visitor.pump())
        return Outcome::Stopped;
    return batch.flush(visitor) ? Outcome::Completed : Outcome::Refused;
}

} // namespace CompoundFinder
