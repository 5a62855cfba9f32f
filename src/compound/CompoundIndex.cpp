// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CompoundIndex.h"

#include "KeyHash.h"

#include "lexicon/CodePage.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace {

// Accents folded byte by byte, as FoldAccents folds their characters.
const std::array<std::uint8_t, 256> &foldTable()
{
    // Made on the first call. Only the first character of each folded text is kept, so a byte
    // folds to one byte and a letter has the same position in a key as in its word.
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QChar c(CodePage::toUnicode(std::uint8_t(b)));
            const QString folded = StringUtils::FoldAccents(QStringView(&c, 1));
            t[std::size_t(b)] = CodePage::fromUnicode(folded.at(0).unicode());
        }
        return t;
    }();
    return table;
}

} // namespace

std::uint8_t CompoundIndex::foldByte(std::uint8_t byte)
{
    return foldTable()[byte];
}

// Works in stages that need each other's results: letter counts give the codes, codes give the
// keys, keys group the spellings, and the finished keys go into the forward trie.
CompoundIndex::CompoundIndex(const WordList &list) : m_list(list)
{
    const auto &fold = foldTable();
    const qsizetype words = list.count();

    // Codes by frequency, so the common letters are the ones a trie node's mask holds.
    std::array<std::uint64_t, 256> frequency{};
    // Words too long for a key are counted too, so a letter found only in them still gets a code.
    for (qsizetype w = 0; w < words; ++w) {
        for (const char c : list.bytesAt(w))
            ++frequency[fold[std::uint8_t(c)]];
    }
    // When every letter fits a node's mask, codes follow the bytes, so a list in order has its
    // keys in the order of their codes and the tries need no sort.
    std::array<int, 256> bytes;
    std::iota(bytes.begin(), bytes.end(), 0);
    const auto present =
        std::count_if(frequency.begin(), frequency.end(), [](std::uint64_t f) { return f > 0; });
    if (present > KeyTrie::kMaskCodes) {
        // The sort is stable, so equally frequent letters stay in byte order.
        std::stable_sort(bytes.begin(), bytes.end(),
                         [&](int a, int b) { return frequency[a] > frequency[b]; });
    }
    for (const int b : bytes) {
        if (frequency[b] == 0)
            continue;
        m_codeOfByte[b] = std::uint8_t(m_alphabet);
        // Needed beside the code itself, since 0 is both a real code and the value left for bytes
        // without one.
        m_hasCode[b] = true;
        m_byteOfCode[m_alphabet] = std::uint8_t(b);
        ++m_alphabet;
    }

    // Keys in the order of their first spelling. In a list in order an equal key is the one
    // just before (però after pero); from the first word out of order on, keys are hashed.
    m_wordKey.assign(std::size_t(words), kNone);
    // The leading 0 lets key k run from start k to start k + 1, and makes keyCount() 0 before the
    // first key.
    m_keyStart.push_back(0);
    std::vector<std::uint8_t> codes;
    std::uint32_t previous = kNone;
    bool ordered = true;
    for (qsizetype w = 0; w < words; ++w) {
        const QByteArrayView entry = list.bytesAt(w);
        if (entry.isEmpty() || entry.size() > kMaxKeyLength)
            continue;
        codes.resize(std::size_t(entry.size()));
        for (qsizetype i = 0; i < entry.size(); ++i)
            codes[std::size_t(i)] = m_codeOfByte[fold[std::uint8_t(entry[i])]];
        std::uint32_t k = kNone;
        if (previous != kNone && std::ranges::equal(key(previous), codes)) {
            k = previous;
        } else {
            // Equal keys were caught above, so a failed comparison means the new key sorts before
            // the last one. While the order holds, a differing key is greater than all earlier
            // ones and needs no lookup.
            if (ordered && previous != kNone &&
                !std::ranges::lexicographical_compare(key(previous), codes)) {
                ordered = false;
                makeHash();
            }
            const std::size_t slot = ordered ? 0 : slotOf(codes);
            if (ordered || m_slots[slot] == kNone) {
                // The number is taken before the key is stored, and the key is stored before
                // insert(), which may rebuild the table and then reads every key back.
                k = keyCount();
                m_codes.insert(m_codes.end(), codes.begin(), codes.end());
                m_keyStart.push_back(std::uint32_t(m_codes.size()));
                if (!ordered)
                    insert(slot, k);
            } else {
                k = m_slots[slot];
            }
        }
        m_wordKey[std::size_t(w)] = k;
        previous = k;
    }

    // Spellings grouped by key, each group in list order.
    const std::uint32_t keys = keyCount();
    // Counts are kept one place up, so the running sum turns them into starts: keys with 2, 1 and
    // 3 spellings give 0, 2, 3, 6.
    m_spellingStart.assign(std::size_t(keys) + 1, 0);
    for (const std::uint32_t k : m_wordKey) {
        if (k != kNone)
            ++m_spellingStart[k + 1];
    }
    std::partial_sum(m_spellingStart.begin(), m_spellingStart.end(), m_spellingStart.begin());
    m_spellings.resize(m_spellingStart.back());
    // A copy to advance while filling, as the starts themselves must stay.
    std::vector<std::uint32_t> next(m_spellingStart.begin(), m_spellingStart.end() - 1);
    for (qsizetype w = 0; w < words; ++w) {
        if (const std::uint32_t k = m_wordKey[std::size_t(w)]; k != kNone)
            m_spellings[next[k]++] = std::uint32_t(w);
    }

    m_firstSpelling.resize(keys);
    for (std::uint32_t k = 0; k < keys; ++k) {
        // The top bit marks a key with several spellings, so forEachSpelling() can skip the group
        // lookup for the others. Word indices must therefore stay below 2^31.
        m_firstSpelling[k] = m_spellings[m_spellingStart[k]] |
                             (m_spellingStart[k + 1] - m_spellingStart[k] > 1 ? kMoreSpellings : 0);
    }

    m_forward.build(m_codes, m_keyStart, false, m_alphabet, &m_prefixes);
}

void CompoundIndex::makeHash() const
{
    std::size_t capacity = 16;
    // The size stays a power of two, so the mask can stand in for a remainder. Nine keys need 18
    // slots and get 32.
    while (capacity < std::size_t(keyCount()) * 2)
        capacity *= 2;
    m_slots.assign(capacity, kNone);
    m_slotMask = capacity - 1;
    // Reset because insert() counts the keys again; with this capacity it can't call back here.
    m_hashed = 0;
    for (std::uint32_t k = 0; k < keyCount(); ++k)
        insert(slotOf(key(k)), k);
}

// The slot must be a free one that slotOf() found in the present table. It may be out of date
// afterwards: in a table of 16 the ninth key causes a rebuild.
void CompoundIndex::insert(std::size_t slot, std::uint32_t k) const
{
    m_slots[slot] = k;
    // Kept at most half full: grown when a list out of order brings more keys.
    if (++m_hashed * 2 > m_slots.size())
        makeHash();
}

// Probes one slot at a time, wrapping at the end, and returns the slot of the equal key or the
// first free one, where that key would go. The loop ends because at least half the slots are free.
// The table must already be made.
std::size_t CompoundIndex::slotOf(std::span<const std::uint8_t> codes) const
{
    std::size_t slot = keyHash(codes.data(), codes.size()) & m_slotMask;
    for (;;) {
        const std::uint32_t k = m_slots[slot];
        if (k == kNone || std::ranges::equal(key(k), codes))
            return slot;
        slot = (slot + 1) & m_slotMask;
    }
}

std::uint32_t CompoundIndex::find(std::span<const std::uint8_t> codes) const
{
    // No key has such a length, so the answer needs no table.
    if (codes.empty() || codes.size() > std::size_t(kMaxKeyLength))
        return kNone;
    if (m_slots.empty())
        makeHash();
    return m_slots[slotOf(codes)];
}

// On failure codes keeps the letters before the one that failed. Empty text succeeds with no
// codes, and find() then returns kNone.
bool CompoundIndex::encode(QStringView text, std::vector<std::uint8_t> &codes) const
{
    codes.clear();
    const auto &fold = foldTable();
    for (const QChar c : text) {
        const std::uint8_t byte = fold[CodePage::fromUnicode(c.unicode())];
        // A character the code page lacks encodes as "?", which must not match a real "?".
        if (!m_hasCode[byte] || (byte == '?' && c != u'?'))
            return false;
        codes.push_back(m_codeOfByte[byte]);
    }
    return true;
}

std::uint32_t CompoundIndex::findText(QStringView text) const
{
    std::vector<std::uint8_t> codes;
    return encode(text, codes) ? find(codes) : kNone;
}

// Each code must be below alphabet(). Accents don't come back: the key of però reads pero.
QString CompoundIndex::decode(std::span<const std::uint8_t> codes) const
{
    QString text;
    text.reserve(qsizetype(codes.size()));
    for (const std::uint8_t c : codes)
        text.append(QChar(CodePage::toUnicode(m_byteOfCode[c])));
    return text;
}

// Fills m_suffixes in the same pass, which is why suffixMask() calls this before reading its
// masks.
const KeyTrie &CompoundIndex::reversed() const
{
    if (!m_reversedMade) {
        m_reversed.build(m_codes, m_keyStart, true, m_alphabet, &m_suffixes);
        m_reversedMade = true;
    }
    return m_reversed;
}

const KeyTrie &CompoundIndex::forwardWithLinks() const
{
    m_forward.makeSuffixLinks();
    return m_forward;
}

const KeyTrie &CompoundIndex::reversedWithLinks() const
{
    // Called for its effect: the trie must be built before its links can be.
    reversed();
    m_reversed.makeSuffixLinks();
    return m_reversed;
}

// Counts capacity, not size, so room reserved but unused is included.
std::size_t CompoundIndex::memoryBytes() const
{
    return m_codes.capacity() +
           (m_keyStart.capacity() + m_spellingStart.capacity() + m_spellings.capacity() +
            m_wordKey.capacity() + m_slots.capacity() + m_firstSpelling.capacity()) *
               sizeof(std::uint32_t) +
           (m_prefixes.masks.capacity() + m_suffixes.masks.capacity()) * sizeof(std::uint64_t) +
           (m_prefixes.offsets.capacity() + m_prefixes.keys.capacity() +
            m_suffixes.offsets.capacity() + m_suffixes.keys.capacity()) *
               sizeof(std::uint32_t) +
           m_forward.memoryBytes() + (m_reversedMade ? m_reversed.memoryBytes() : 0);
}
