// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "compound/KeyTrie.h"

#include <QTest>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::string)

namespace {

// Keys as strings of codes (one char per code), the trie built over them, and every node found
// by walking each beginning of each key.
struct Fixture
{
    // The index of a key here is its key number in the trie. The constructor turns each text round
    // when the trie reads backwards, so a text always spells the path from the root.
    std::vector<std::string> keys;
    KeyTrie trie;
    std::map<std::string, std::uint32_t> nodes; // every beginning, the empty one included

    // Packs the keys into one code array, builds the trie over it, then walks every key from the
    // root to record the node of each beginning.
    Fixture(std::vector<std::string> list, bool reversed, int alphabet) : keys(std::move(list))
    {
        std::vector<std::uint8_t> codes;
        // One offset more than there are keys: key k fills codes from offsets[k] up to offsets[k +
        // 1]. Keys of 2 and 1 codes give 0, 2, 3.
        std::vector<std::uint32_t> offsets{0};
        for (const std::string &k : keys) {
            codes.insert(codes.end(), k.begin(), k.end());
            offsets.push_back(std::uint32_t(codes.size()));
        }
        // The codes go in unreversed along with the flag, so keys may only be turned round after
        // this call.
        trie.build(codes, offsets, reversed, alphabet);
        trie.makeSuffixLinks();
        for (std::string &k : keys) {
            if (reversed)
                k.assign(k.rbegin(), k.rend()); // as the trie reads it
            std::uint32_t node = KeyTrie::root();
            nodes[std::string()] = node;
            for (std::size_t i = 0; i < k.size(); ++i) {
                node = trie.child(node, std::uint8_t(k[i]));
                // A missing child ends the constructor early, leaving nodes without the remaining
                // beginnings.
                if (node == KeyTrie::kNone)
                    return;
                nodes[k.substr(0, i + 1)] = node;
            }
        }
    }
};

// Returns distinct keys of 1 to longest codes. The set drops repeats and the loop draws again, so
// the alphabet and length must allow at least count different keys, or it never ends.
std::vector<std::string> randomKeys(std::mt19937 &random, int count, int alphabet, int longest)
{
    std::uniform_int_distribution<int> length(1, longest);
    std::uniform_int_distribution<int> code(0, alphabet - 1);
    std::set<std::string> keys;
    while (int(keys.size()) < count) {
        std::string k(std::size_t(length(random)), '\0');
        for (char &c : k)
            c = char(code(random));
        keys.insert(k);
    }
    // Not in code order, as a list in its own order can be.
    std::vector<std::string> list(keys.begin(), keys.end());
    std::shuffle(list.begin(), list.end(), random);
    return list;
}

} // namespace

class TestKeyTrie : public QObject
{
    Q_OBJECT

private slots:
    void nodesKnowTheirKeysEndingsAndDepths_data();
    void nodesKnowTheirKeysEndingsAndDepths();
};

void TestKeyTrie::nodesKnowTheirKeysEndingsAndDepths_data()
{
    QTest::addColumn<int>("alphabet");
    QTest::addColumn<int>("longest");
    QTest::addColumn<bool>("reversed");
    // Three letters make long shared endings; forty put codes past a node's mask.
    QTest::newRow("3 letters") << 3 << 8 << false;
    QTest::newRow("3 letters, read backwards") << 3 << 8 << true;
    QTest::newRow("40 letters") << 40 << 6 << false;
    QTest::newRow("40 letters, read backwards") << 40 << 6 << true;
    // Keys of up to 40 codes reach past the last bit of the 32-bit depth mask, so bit 31 has to
    // stand for 31 and everything deeper.
    QTest::newRow("keys deeper than 31 below a node") << 2 << 40 << false;
}

void TestKeyTrie::nodesKnowTheirKeysEndingsAndDepths()
{
    QFETCH(int, alphabet);
    QFETCH(int, longest);
    QFETCH(bool, reversed);
    // The fixed seed makes a failure repeatable; the generator lives outside the loop so that each
    // round gets other keys.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        const Fixture f(randomKeys(random, 60, alphabet, longest), reversed, alphabet);
        std::map<std::string, std::uint32_t> keyOf;
        for (std::size_t k = 0; k < f.keys.size(); ++k)
            keyOf[f.keys[k]] = std::uint32_t(k);
        // Equal sizes mean the trie holds no node besides the beginnings of its keys, the root
        // counted as the empty one.
        QCOMPARE(f.nodes.size(), std::size_t(f.trie.nodeCount()));
        for (const auto &[text, node] : f.nodes) {
            QCOMPARE(f.trie.depth(node), int(text.size()));
            const auto key = keyOf.find(text);
            QCOMPARE(f.trie.isTerminal(node), key != keyOf.end());
            if (key != keyOf.end()) {
                QCOMPARE(f.trie.keyAt(node), key->second);
                QCOMPARE(f.trie.nodeOfKey(key->second), node);
            }
            // The longest proper ending that is a node too.
            std::uint32_t link = KeyTrie::root();
            // Cutting from the front tries the longest ending first. With keys "ab" and "ba", the
            // node "ab" links to "b"; when no ending is a node, the root remains.
            for (std::size_t cut = 1; cut < text.size(); ++cut) {
                const auto found = f.nodes.find(text.substr(cut));
                if (found != f.nodes.end()) {
                    link = found->second;
                    break;
                }
            }
            QCOMPARE(f.trie.suffixLink(node), text.empty() ? KeyTrie::root() : link);
            // Where keys end below the node.
            std::uint32_t depths = 0;
            // Bit d is set when a key ends d codes below the node: for "ab", the keys "ab" and
            // "abcd" set bits 0 and 2, giving 5.
            for (const auto &[k, unused] : keyOf) {
                if (k.size() >= text.size() && k.compare(0, text.size(), text) == 0)
                    depths |= std::uint32_t(1) << std::min<std::size_t>(k.size() - text.size(), 31);
            }
            QCOMPARE(f.trie.keyDepths(node), depths);
        }
    }
}

QTEST_GUILESS_MAIN(TestKeyTrie)
#include "tst_keytrie.moc"
