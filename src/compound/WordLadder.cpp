// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordLadder.h"

#include "CompoundIndex.h"
#include "KeyHash.h"
#include "lexicon/CodePage.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "lexicon/WordSource.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <vector>

namespace {

// Finds all the shortest chains between two words and hands over the first of them by rarest word.
// A run turns the two typed ends into nodes of a Graph, which builds the Layer of a word length
// when it is first asked for, then goes out from both ends through a Search, which holds the
// distances of that one run. From the words where the sides meet it follows the distances back to
// each end and fills a Chains, which Ranking counts and lists. Runs on the same Index share the
// graph and add to it, so each holds the mutex until it returns.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;
// Chain counts multiply from step to step and can pass 64 bits, so the sums and products below
// stop at this value instead of wrapping round to a small one.
constexpr std::uint64_t kMany = std::numeric_limits<std::uint64_t>::max();

// Tests against kMany - b, which cannot underflow, because a + b would already have wrapped by the
// time it could be compared.
std::uint64_t add(std::uint64_t a, std::uint64_t b)
{
    return a > kMany - b ? kMany : a + b;
}

// The zero test comes first because it also guards the division; 0 times a saturated count stays
// 0.
std::uint64_t times(std::uint64_t a, std::uint64_t b)
{
    return a != 0 && b > kMany / a ? kMany : a * b;
}

// A word of the graph: its length and its number among the words of that length.
struct Node
{
    std::uint32_t length = 0;
    std::uint32_t local = 0;
    friend bool operator==(Node, Node) = default;
    friend bool operator<(Node a, Node b)
    {
        return a.length != b.length ? a.length < b.length : a.local < b.local;
    }
};

/*
    The words of one length, accents folded, each with its spellings; and, made when first
    asked, the words grouped by their letters with one taken out: with its place (the cambi),
    or without (the zeppe from the words one letter shorter).
*/
class Layer
{
public:
    // Numbers the distinct folded keys in the order they are met, then files every spelling under
    // its key. Words that differ only in accents thus share one node.
    Layer(const WordList &list, int length, const std::vector<std::uint32_t> &words)
        : m_length(std::size_t(length))
    {
        // The table's size is a power of two, so that slotOf can wrap with a mask, and at least
        // twice the number of words, so that an empty slot remains to end each probe. For 9 words,
        // 16 is below 18 and the capacity becomes 32.
        std::size_t capacity = 16;
        while (capacity < words.size() * 2)
            capacity *= 2;
        m_slots.assign(capacity, kNone);
        std::vector<std::uint32_t> keyOfWord(words.size());
        std::vector<std::uint8_t> key(m_length);
        for (std::size_t w = 0; w < words.size(); ++w) {
            const QByteArrayView bytes = list.bytesAt(words[w]);
            for (std::size_t i = 0; i < m_length; ++i)
                key[i] = CompoundIndex::foldByte(std::uint8_t(bytes[qsizetype(i)]));
            const std::size_t slot = slotOf(key.data());
            if (m_slots[slot] == kNone) {
                // count() is read before the key is appended, so it gives the number the new key
                // is about to get; swapping these two statements would shift each number by one.
                m_slots[slot] = count();
                m_keys.insert(m_keys.end(), key.begin(), key.end());
            }
            keyOfWord[w] = m_slots[slot];
        }
        // A counting sort: the sizes go one place to the right, and the running sum turns them
        // into start offsets. Sizes 2, 1, 3 give 0, 2, 3, 6, so node 1 owns the entry at 2 and the
        // last offset closes the last node.
        m_spellingStart.assign(std::size_t(count()) + 1, 0);
        for (const std::uint32_t k : keyOfWord)
            ++m_spellingStart[k + 1];
        std::partial_sum(m_spellingStart.begin(), m_spellingStart.end(), m_spellingStart.begin());
        m_spellings.resize(words.size());
        std::vector<std::uint32_t> next(m_spellingStart.begin(), m_spellingStart.end() - 1);
        // Words are placed in the order given, so the spellings of a node keep their list order
        // and the first is the lowest index. The ordering of the layers in run relies on this.
        for (std::size_t w = 0; w < words.size(); ++w)
            m_spellings[next[keyOfWord[w]]++] = words[w];
    }

    std::uint32_t count() const
    {
        return std::uint32_t(m_keys.size() / std::max<std::size_t>(m_length, 1));
    }
    const std::uint8_t *key(std::uint32_t node) const { return m_keys.data() + node * m_length; }
    std::span<const std::uint32_t> spellings(std::uint32_t node) const
    {
        return {m_spellings.data() + m_spellingStart[node],
                m_spellingStart[node + 1] - m_spellingStart[node]};
    }
    // Gives kNone when no word has this key, since the probe then ends at an empty slot. The key
    // must be folded and hold m_length bytes.
    std::uint32_t find(const std::uint8_t *key) const { return m_slots[slotOf(key)]; }

    //! The words that differ from node in one letter.
    template <typename Visit> void cambi(std::uint32_t node, Visit visit)
    {
        if (!m_cambi.made)
            m_cambi = group(true);
        // The fixed buffers here and in group hold 256 bytes; Graph::layer builds no layer over
        // 250 letters, which keeps the copies within them.
        std::uint8_t masked[256];
        std::copy_n(key(node), m_length, masked);
        for (std::size_t i = 0; i < m_length; ++i) {
            // A zero stands for the letter taken out and the place goes into the hash, as in
            // group(true). So "cane" and "pane" meet under the same form at the first place. The
            // letter is put back before the next place is tried.
            masked[i] = 0;
            const std::uint64_t h = keyHash(masked, m_length, i + 1);
            masked[i] = key(node)[i];
            m_cambi.visit(h, [&](std::uint32_t other) {
                // Equal hashes do not prove equal forms, so the letters themselves are compared.
                // The node also finds itself in each of its groups and has to be left out.
                if (other != node && sameBut(key(other), key(node), i))
                    visit(other);
            });
        }
    }

    //! The words of this length with one letter taken out equal to shorter (one letter less).
    template <typename Visit> void widening(const std::uint8_t *shorter, Visit visit)
    {
        if (!m_deletions.made)
            m_deletions = group(false);
        // Entries of one longer word lie next to each other within a bucket, because group adds
        // them word by word and keeps that order. Remembering only the last word is therefore
        // enough to drop repeats.
        std::uint32_t last = kNone;
        m_deletions.visit(keyHash(shorter, m_length - 1, 0), [&](std::uint32_t longer) {
            // A word holding a double letter is met once for each of the two.
            if (longer != last && holds(key(longer), shorter))
                visit(longer);
            last = longer;
        });
    }

    std::size_t length() const { return m_length; }

private:
    // Linear probing: returns the slot that holds the key, or the empty slot where it would go.
    // The constructor uses it to insert, find to look up.
    std::size_t slotOf(const std::uint8_t *key) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = keyHash(key, m_length) & mask;
        while (m_slots[slot] != kNone && !std::equal(key, key + m_length, this->key(m_slots[slot])))
            slot = (slot + 1) & mask;
        return slot;
    }

    // Words filed by the hashes of their cut forms, in buckets by the hash's top bits.
    struct Groups
    {
        bool made = false;
        int shift = 63;
        std::vector<std::uint32_t> start; // per bucket, into entries
        std::vector<std::pair<std::uint64_t, std::uint32_t>> entries;

        template <typename Visit> void visit(std::uint64_t h, Visit v) const
        {
            // A bucket can hold several different hashes, so the full hash is compared before the
            // entry is passed on. The caller must have made the groups first, as start is empty
            // until then.
            const std::size_t bucket = std::size_t(h >> shift);
            for (std::uint32_t e = start[bucket]; e < start[bucket + 1]; ++e) {
                if (entries[e].first == h)
                    v(entries[e].second);
            }
        }
    };

    // Every word under each of its letters taken out: with the place kept (a blank in its
    // stead) or not.
    Groups group(bool keepPlace) const
    {
        Groups groups;
        groups.made = true;
        // Each word is entered once per letter. Without the place, "carta" is filed under "arta",
        // "crta", "cata", "cara" and "cart", all hashed with 0 as the place; widening must hash
        // the shorter word the same way to find it.
        std::vector<std::pair<std::uint64_t, std::uint32_t>> all;
        all.reserve(std::size_t(count()) * m_length);
        std::uint8_t cut[256];
        for (std::uint32_t node = 0; node < count(); ++node) {
            for (std::size_t i = 0; i < m_length; ++i) {
                if (keepPlace) {
                    std::copy_n(key(node), m_length, cut);
                    cut[i] = 0;
                    all.emplace_back(keyHash(cut, m_length, i + 1), node);
                } else {
                    std::copy_n(key(node), i, cut);
                    std::copy(key(node) + i + 1, key(node) + m_length, cut + i);
                    all.emplace_back(keyHash(cut, m_length - 1, 0), node);
                }
            }
        }
        // Takes the smallest power of two that holds the entries, about one bucket for each. 30000
        // entries give 15 bits, 32768 buckets and a shift of 49. Starting at 1 keeps the shift at
        // 63 or less, since shifting a 64-bit value by 64 is undefined.
        int bits = 1;
        while ((std::size_t(1) << bits) < all.size())
            ++bits;
        groups.shift = 64 - bits;
        groups.start.assign((std::size_t(1) << bits) + 1, 0);
        for (const auto &e : all)
            ++groups.start[std::size_t(e.first >> groups.shift) + 1];
        std::partial_sum(groups.start.begin(), groups.start.end(), groups.start.begin());
        groups.entries.resize(all.size());
        std::vector<std::uint32_t> next(groups.start.begin(), groups.start.end() - 1);
        // The same counting sort as for the spellings; it keeps the entries of a bucket in node
        // order.
        for (const auto &e : all)
            groups.entries[next[std::size_t(e.first >> groups.shift)]++] = e;
        return groups;
    }

    bool sameBut(const std::uint8_t *a, const std::uint8_t *b, std::size_t at) const
    {
        return std::equal(a, a + at, b) && std::equal(a + at + 1, a + m_length, b + at + 1);
    }

    // Whether the longer word holds shorter with one letter taken out.
    bool holds(const std::uint8_t *longer, const std::uint8_t *shorter) const
    {
        // Skips the common beginning, drops one letter of longer and compares the rest. For
        // "carta" and "cara" the first difference is at 3, and the "a" after the "t" equals the
        // last "a" of the shorter word. If all of shorter matches, the letter dropped is the last
        // one and the remaining ranges are empty.
        std::size_t i = 0;
        while (i + 1 < m_length && longer[i] == shorter[i])
            ++i;
        return std::equal(longer + i + 1, longer + m_length, shorter + i);
    }

    std::size_t m_length;
    std::vector<std::uint8_t> m_keys;
    std::vector<std::uint32_t> m_slots;
    std::vector<std::uint32_t> m_spellingStart;
    std::vector<std::uint32_t> m_spellings;
    Groups m_cambi;
    Groups m_deletions;
};

/*
    The words of the list by length, each length's layer (and its groups) made when a search
    first needs it and kept for the searches after it.
*/
class Graph
{
public:
    // Only sorts the word indices by length, in list order; no letters are read until a layer is
    // asked for. Empty words are left out, which leaves length 0 free to mean "no node".
    explicit Graph(const WordList &list) : m_list(list)
    {
        for (qsizetype w = 0; w < list.count(); ++w) {
            const auto length = std::size_t(list.lengthAt(w));
            if (length == 0)
                continue;
            if (length >= m_words.size())
                m_words.resize(length + 1);
            m_words[length].push_back(std::uint32_t(w));
        }
        m_layers.resize(m_words.size());
    }

    // Null when the list has no words of this length, so callers stepping to a longer or shorter
    // length must test it. The graph owns the layer, and its address stays the same for the
    // graph's life.
    Layer *layer(std::size_t length)
    {
        // (Words of over 250 letters, which no list has, take no part.)
        if (length == 0 || length >= m_layers.size() || length > 250 || m_words[length].empty())
            return nullptr;
        if (!m_layers[length])
            m_layers[length] = std::make_unique<Layer>(m_list, int(length), m_words[length]);
        return m_layers[length].get();
    }

    //! The node of a folded text, or a node of length 0.
    Node find(const std::vector<std::uint8_t> &key)
    {
        Layer *l = layer(key.size());
        if (!l)
            return {};
        const std::uint32_t local = l->find(key.data());
        return local == kNone ? Node{} : Node{std::uint32_t(key.size()), local};
    }

    /*
        The words one step from node: forwards, the steps asked for; backwards, the steps that
        lead to node (a zeppa read backwards is a scarto, and the other way round).
    */
    template <typename Visit>
    void neighbours(WordLadder::Steps steps, Node node, bool forwards, Visit visit)
    {
        // The layer is dereferenced without a test: node must come from find with a length other
        // than 0, or from an earlier call of this method.
        Layer &own = *layer(node.length);
        const bool widen = forwards ? steps.zeppa : steps.scarto;
        const bool narrow = forwards ? steps.scarto : steps.zeppa;
        if (steps.cambio)
            own.cambi(node.local, [&](std::uint32_t n) { visit(Node{node.length, n}); });
        if (widen) {
            if (Layer *longer = layer(node.length + 1))
                longer->widening(own.key(node.local), [&](std::uint32_t n) {
                    visit(Node{node.length + 1, n});
                });
        }
        if (narrow && node.length > 1) {
            if (Layer *shorter = layer(node.length - 1)) {
                std::vector<std::uint8_t> cut(node.length - 1);
                std::uint32_t last = kNone;
                const std::uint8_t *key = own.key(node.local);
                // Removals are looked up directly in the shorter layer, so this direction needs no
                // groups. In "palla", taking out either "l" gives "pala"; equal results come only
                // from a run of the same letter, hence one after the other, and last catches them.
                for (std::size_t i = 0; i < node.length; ++i) {
                    std::copy_n(key, i, cut.begin());
                    std::copy(key + i + 1, key + node.length, cut.begin() + std::ptrdiff_t(i));
                    const std::uint32_t n = shorter->find(cut.data());
                    if (n != kNone && n != last) // a double letter gives the same word twice
                        visit(Node{node.length - 1, n});
                    last = n == kNone ? last : n;
                }
            }
        }
    }

    std::span<const std::uint32_t> spellings(Node node)
    {
        return layer(node.length)->spellings(node.local);
    }

    const WordList &list() const { return m_list; }

private:
    const WordList &m_list;
    std::vector<std::vector<std::uint32_t>> m_words;
    std::vector<std::unique_ptr<Layer>> m_layers;
};

// One search over the kept graph: its steps and the distances of the words it reached.
class Search
{
public:
    Search(Graph &graph, WordLadder::Steps steps) : m_graph(graph), m_steps(steps) {}

    Node find(const std::vector<std::uint8_t> &key) { return m_graph.find(key); }
    std::span<const std::uint32_t> spellings(Node node) { return m_graph.spellings(node); }
    template <typename Visit> void neighbours(Node node, bool forwards, Visit visit)
    {
        m_graph.neighbours(m_steps, node, forwards, visit);
    }
    // The steps from the start (side 0) or to the end (side 1), with -1 for a word that side has
    // not reached. The array for a length is made at the first question about it, so the cost
    // follows the lengths touched and not the whole list.
    std::int32_t &distance(int side, Node node)
    {
        auto &byLength = m_distance[side];
        if (node.length >= byLength.size())
            byLength.resize(node.length + 1);
        auto &distances = byLength[node.length];
        if (distances.empty())
            distances.assign(m_graph.layer(node.length)->count(), -1);
        return distances[node.local];
    }

private:
    Graph &m_graph;
    WordLadder::Steps m_steps;
    std::vector<std::vector<std::int32_t>> m_distance[2]; // per side, per length
};

std::vector<std::uint8_t> foldedBytes(QStringView text)
{
    std::vector<std::uint8_t> key;
    // Goes through the same code page and the same fold as the list's bytes in Layer; otherwise
    // the keys could not match.
    for (const QChar c : text)
        key.push_back(CompoundIndex::foldByte(CodePage::fromUnicode(c.unicode())));
    return key;
}

/*
    The shortest chains as layers of words, layer i holding the words i steps from the first
    word on some shortest chain, with the steps between consecutive layers.
*/
struct Chains
{
    std::vector<std::vector<Node>> layers;
    // The numbers are positions within the next layer, not graph nodes, so they are valid only
    // once the layers are in their final order.
    std::vector<std::vector<std::vector<std::uint32_t>>> next; // per layer, per word: next layer
    std::vector<std::vector<std::vector<std::uint32_t>>> spellings; // per layer, per word
};

// Counts and lists the chains under a bound on the rank of their words. It keeps only a reference
// and a span, so the chains and the ranks must outlive it.
class Ranking
{
public:
    Ranking(const Chains &chains, std::span<const std::uint32_t> ranks)
        : m_chains(chains), m_ranks(ranks)
    {
    }

    // A word beyond the end of the ranks counts as kRare. With no ranks at all every word is
    // equal, and the chains come in the order of their words alone.
    std::uint32_t rank(std::uint32_t word) const
    {
        return std::size_t(word) < m_ranks.size() ? m_ranks[word] : CommonnessRanks::kRare;
    }

    //! The chains whose every word ranks at most highest, for each word onwards.
    std::vector<std::vector<std::uint64_t>> counts(std::uint32_t highest) const
    {
        const std::size_t depth = m_chains.layers.size();
        std::vector<std::vector<std::uint64_t>> out(depth);
        // Works from the last layer to the first, because each word needs the counts of the words
        // after it. A link with two allowed spellings, leading to words with 3 and 4 chains
        // onwards, gets 2 * (3 + 4) = 14.
        for (std::size_t i = depth; i-- > 0;) {
            out[i].assign(m_chains.layers[i].size(), 0);
            for (std::size_t n = 0; n < m_chains.layers[i].size(); ++n) {
                std::uint64_t spelled = 0;
                for (const std::uint32_t word : m_chains.spellings[i][n])
                    spelled += rank(word) <= highest ? 1 : 0;
                // A word in the last layer ends one chain; elsewhere the sum starts at 0, so a
                // word with no allowed continuation counts 0.
                std::uint64_t onwards = i + 1 == depth ? 1 : 0;
                if (i + 1 < depth) {
                    for (const std::uint32_t m : m_chains.next[i][n])
                        onwards = add(onwards, out[i + 1][m]);
                }
                out[i][n] = times(spelled, onwards);
            }
        }
        return out;
    }

    // The first layer holds just the starting word, so its count covers every chain.
    std::uint64_t total(std::uint32_t highest) const { return counts(highest)[0][0]; }

    /*
        The chains whose words all rank at most highest, in the order of their words, handed to
        take(chain, rarest) until it returns false.
    */
    template <typename Take> void list(std::uint32_t highest, Take take) const
    {
        // The counts serve as a guide: the walk enters only words from which an allowed chain can
        // be completed, so it runs into no dead ends and its work follows the chains it hands
        // over.
        const auto reach = counts(highest);
        std::vector<std::uint32_t> chain;
        // A stack beside chain, holding the highest rank up to each word. The 0 at the bottom lets
        // back() be read for the first word too.
        std::vector<std::uint32_t> rarest{0};
        bool more = true;
        const auto walk = [&](auto &self, std::size_t i, std::uint32_t n) -> void {
            for (const std::uint32_t word : m_chains.spellings[i][n]) {
                if (!more)
                    return;
                if (rank(word) > highest)
                    continue;
                chain.push_back(word);
                rarest.push_back(std::max(rarest.back(), rank(word)));
                if (i + 1 == m_chains.layers.size()) {
                    // The chain is one vector reused throughout the walk, so take must copy what
                    // it wants to keep.
                    more = take(chain, rarest.back());
                } else {
                    for (const std::uint32_t m : m_chains.next[i][n]) {
                        if (reach[i + 1][m] > 0)
                            self(self, i + 1, m);
                        if (!more)
                            break;
                    }
                }
                chain.pop_back();
                rarest.pop_back();
            }
        };
        if (reach[0][0] > 0)
            walk(walk, 0, 0);
    }

private:
    const Chains &m_chains;
    std::span<const std::uint32_t> m_ranks;
};

} // namespace

namespace WordLadder {

// The mutex lies beside the graph because even a lookup may build a layer or its groups, which
// changes what other searches read.
struct Index::Kept
{
    explicit Kept(const WordList &list) : graph(list) {}
    std::mutex mutex;
    Graph graph;
};

Index::Index(const WordList &list) : m_kept(std::make_unique<Kept>(list)) {}

// Defined here, where Kept is complete, as the unique_ptr needs to delete it.
Index::~Index() = default;

const WordList &Index::list() const
{
    return m_kept->graph.list();
}

Outcome run(const WordList &list, const Query &query, std::span<const std::uint32_t> ranks,
            ChainSink &sink)
{
    // The index lives for this call only, so the layers are built anew each time; callers with
    // several queries on one list gain by keeping an Index.
    Index index(list);
    return run(index, query, ranks, sink);
}

Outcome run(Index &index, const Query &query, std::span<const std::uint32_t> ranks, ChainSink &sink)
{
    Outcome outcome;
    // Held until the return, the calls to the sink included. The mutex is not recursive, so add
    // and pump must not start another run on the same index.
    const std::lock_guard lock(index.m_kept->mutex);
    Search graph(index.m_kept->graph, query.steps);
    const WordList &list = index.list();
    const QString from = StringUtils::toLowerAscii(query.from);
    const QString to = StringUtils::toLowerAscii(query.to);
    const Node start = graph.find(foldedBytes(from));
    const Node end = graph.find(foldedBytes(to));
    outcome.fromListed = start.length != 0;
    outcome.toListed = end.length != 0;
    if (!outcome.fromListed || !outcome.toListed)
        return outcome;
    // The ends as typed, when the list spells them so; else every spelling.
    const auto pinned = [&](Node node, const QString &typed) {
        const QByteArray bytes = CodePage::encode(typed);
        std::vector<std::uint32_t> words;
        for (const std::uint32_t w : graph.spellings(node)) {
            // The bytes must also decode back to the typed text, so a character changed by the
            // encoding does not pass for the spelling in the list.
            if (list.bytesAt(w) == bytes && CodePage::decode(bytes) == typed)
                words.push_back(w);
        }
        if (words.empty()) {
            const auto all = graph.spellings(node);
            words.assign(all.begin(), all.end());
        }
        return words;
    };

    Chains chains;
    if (start == end) {
        // Both ends fold to the same node, which also happens when they differ only in accents.
        // The result is a chain of one word and 0 steps, spelled after from.
        chains.layers = {{start}};
        chains.next = {{{}}};
        chains.spellings = {{pinned(start, from)}};
        outcome.steps = 0;
    } else {
        // Out from both ends, a level at a time from the side with fewer words to expand.
        std::vector<Node> frontier[2] = {{start}, {end}};
        int level[2] = {0, 0};
        graph.distance(0, start) = 0;
        graph.distance(1, end) = 0;
        std::vector<Node> meeting;
        int expanded = 0;
        while (meeting.empty() && !frontier[0].empty() && !frontier[1].empty()) {
            // On equal sizes the starting side goes first, so the first level is always expanded
            // from the start.
            const int side = frontier[1].size() < frontier[0].size() ? 1 : 0;
            std::vector<Node> reached;
            for (const Node node : frontier[side]) {
                // Stopping returns before steps and shortest are set, so a stopped outcome still
                // says -1 steps and 0 chains.
                if (++expanded % kPumpInterval == 0 && sink.pump(expanded)) {
                    outcome.run.end = RunEnd::Stopped;
                    return outcome;
                }
                graph.neighbours(node, side == 0, [&](Node n) {
                    // A word keeps the first distance it gets, which is the shortest as the levels
                    // go outwards in order. The test also absorbs words visited twice in a level.
                    std::int32_t &d = graph.distance(side, n);
                    if (d < 0) {
                        d = level[side] + 1;
                        reached.push_back(n);
                        // The level is finished even after a first meeting. Every shortest chain
                        // passes through one of the words met in this level, so breaking off here
                        // would lose chains.
                        if (graph.distance(1 - side, n) >= 0)
                            meeting.push_back(n);
                    }
                });
            }
            ++level[side];
            frontier[side] = std::move(reached);
        }
        if (meeting.empty())
            return outcome;
        // The words of the shortest chains, out from the meeting words to both ends.
        const int steps = level[0] + level[1];
        const int middle = level[0];
        outcome.steps = steps;
        chains.layers.assign(std::size_t(steps) + 1, {});
        std::sort(meeting.begin(), meeting.end());
        chains.layers[std::size_t(middle)] = meeting;
        std::vector<std::vector<std::pair<Node, Node>>> links(static_cast<std::size_t>(steps));
        for (int i = middle; i > 0; --i) {
            std::vector<Node> before;
            for (const Node node : chains.layers[std::size_t(i)]) {
                graph.neighbours(node, false, [&](Node n) {
                    // Only words one step nearer the start lie on a shortest chain. Words the side
                    // never reached have -1, which cannot equal i - 1 here.
                    if (graph.distance(0, n) == i - 1) {
                        before.push_back(n);
                        links[std::size_t(i - 1)].emplace_back(n, node);
                    }
                });
            }
            std::sort(before.begin(), before.end());
            before.erase(std::unique(before.begin(), before.end()), before.end());
            chains.layers[std::size_t(i - 1)] = std::move(before);
        }
        for (int i = middle; i < steps; ++i) {
            std::vector<Node> after;
            for (const Node node : chains.layers[std::size_t(i)]) {
                // The other half uses the distances to the end: in a chain of 3 steps, the words
                // after layer 2 must have 3 - 2 - 1 = 0, which is the end itself.
                graph.neighbours(node, true, [&](Node n) {
                    if (graph.distance(1, n) == steps - i - 1) {
                        after.push_back(n);
                        links[std::size_t(i)].emplace_back(node, n);
                    }
                });
            }
            std::sort(after.begin(), after.end());
            after.erase(std::unique(after.begin(), after.end()), after.end());
            chains.layers[std::size_t(i + 1)] = std::move(after);
        }
        // Each layer in the order of its words' first spellings in the list.
        std::vector<std::vector<std::uint32_t>> place(chains.layers.size());
        for (std::size_t i = 0; i < chains.layers.size(); ++i) {
            auto &layer = chains.layers[i];
            // This order replaces the sort by node, which served only to bring duplicates
            // together. It must be settled before indexIn turns the links into positions.
            std::sort(layer.begin(), layer.end(), [&](Node a, Node b) {
                return graph.spellings(a)[0] < graph.spellings(b)[0];
            });
            chains.spellings.emplace_back();
            for (const Node node : layer) {
                if (i == 0)
                    chains.spellings[i].push_back(pinned(node, from));
                else if (i + 1 == chains.layers.size())
                    chains.spellings[i].push_back(pinned(node, to));
                else
                    chains.spellings[i].emplace_back(graph.spellings(node).begin(),
                                                     graph.spellings(node).end());
            }
        }
        const auto indexIn = [&](std::size_t i, Node node) {
            const auto &layer = chains.layers[i];
            // A linear search, as the layer is no longer sorted by node. Both ends of a link were
            // added to their layers, so the word is found.
            const auto at = std::find(layer.begin(), layer.end(), node);
            return std::uint32_t(at - layer.begin());
        };
        chains.next.assign(chains.layers.size(), {});
        for (std::size_t i = 0; i < chains.layers.size(); ++i)
            chains.next[i].assign(chains.layers[i].size(), {});
        for (std::size_t i = 0; i < links.size(); ++i) {
            // A repeated link would count and list the same chain twice, so the pairs are made
            // unique first.
            std::sort(links[i].begin(), links[i].end());
            links[i].erase(std::unique(links[i].begin(), links[i].end()), links[i].end());
            for (const auto &[a, b] : links[i])
                chains.next[i][indexIn(i, a)].push_back(indexIn(i + 1, b));
        }
        // With the positions ascending, the walk in Ranking::list takes the next words in the
        // order of their first spellings.
        for (std::size_t i = 0; i + 1 < chains.layers.size(); ++i) {
            for (auto &next : chains.next[i])
                std::sort(next.begin(), next.end());
        }
    }

    // The first chains by their rarest word: the lowest rank that lets limit chains through,
    // the chains below it, then those that reach it, in the order of their words.
    const Ranking ranking(chains, ranks);
    outcome.shortest = ranking.total(CommonnessRanks::kRare);
    // A negative limit becomes 0, with which every count passes the search below and no chain is
    // collected.
    const auto limit = std::uint64_t(std::max(query.limit, 0));
    std::vector<std::uint32_t> levels;
    for (const auto &layer : chains.spellings) {
        for (const auto &words : layer) {
            for (const std::uint32_t w : words)
                levels.push_back(ranking.rank(w));
        }
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // The number of chains never falls as the allowed rank rises, so the ranks can be halved. With
    // limit 20, levels 3, 10 and 50 and totals 0, 8 and 35, the middle 10 gives 8, too few, and
    // low ends at 50. If even the highest rank gives too few, low stops there and all chains are
    // taken.
    std::size_t low = 0;
    // Each layer has a word and each word a spelling, so levels is not empty and the subtraction
    // does not wrap.
    std::size_t high = levels.size() - 1;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (ranking.total(levels[mid]) >= limit)
            high = mid;
        else
            low = mid + 1;
    }
    const std::uint32_t threshold = levels[low];
    struct Found
    {
        std::uint32_t rarest;
        std::vector<std::uint32_t> chain;
    };
    std::vector<Found> found;
    // The level before low was found to let fewer than limit chains through, so this list is short
    // and can be taken whole. In the example it yields the 8 chains up to rank 10.
    if (low > 0) {
        ranking.list(levels[low - 1],
                     [&](const std::vector<std::uint32_t> &chain, std::uint32_t r) {
                         found.push_back({r, chain});
                         return true;
                     });
    }
    // Stable, so chains with the same rarest word keep the word order in which they were listed.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found &a, const Found &b) { return a.rarest < b.rarest; });
    ranking.list(threshold, [&](const std::vector<std::uint32_t> &chain, std::uint32_t r) {
        if (found.size() >= limit)
            return false;
        // This walk meets the chains already taken once more; only those that reach the threshold
        // are new. In the example 12 of them fill the limit, and the walk then stops.
        if (r == threshold)
            found.push_back({r, chain});
        return found.size() < limit;
    });
    for (const Found &f : found) {
        // A chain the sink refuses is not counted, and the rest are not offered.
        if (!sink.add(f.chain)) {
            outcome.run.end = RunEnd::Overflowed;
            break;
        }
        ++outcome.run.count;
    }
    return outcome;
}

std::shared_ptr<const std::vector<std::uint32_t>> ranksOf(const Lexicon &lexicon,
                                                          const WordSource &source)
{
    // Ranks must follow the word indices of source's list, since Ranking looks them up by index;
    // the shared pointer avoids a copy when the source has its own.
    if (source.ranks)
        return source.ranks;
    const CommonnessRanks *ranks = lexicon.ranks();
    if (!ranks)
        return {};
    return std::make_shared<const std::vector<std::uint32_t>>(ranks->ranksOf(*source.list));
}

RunReport report()
{
    // The texts are given by position, so their order must follow the members of RunReport. The
    // third begins with a space because the number goes before it.
    return {QStringLiteral("Nessuna catena."), QStringLiteral("1 catena più breve."),
            QStringLiteral(" catene più brevi."), QStringLiteral("Parole esaminate: %1"),
            QStringLiteral(" Nessuna catena.")};
}

} // namespace WordLadder
