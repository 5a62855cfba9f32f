// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LookupIndex.h"

#include "Collation.h"
#include "WordList.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

struct Letter
{
    unsigned char folded = 0; // 0: not a letter the index folds by itself
    unsigned char base = 0;
};

// The letters of Latin-1 (and so of Windows-1252, which agrees with it on them) that the
// collation treats as a base letter a to z with at most one accent, and their lower case.
// Left out: the ligatures and letters of their own (æ, ð, ø, þ, ß) and every other character.
constexpr std::array<Letter, 256> kLetters = [] {
    std::array<Letter, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c) {
        table[std::size_t(c)] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c)};
        table[std::size_t(c - 0x20)] = {static_cast<unsigned char>(c),
                                        static_cast<unsigned char>(c)};
    }
    struct Range
    {
        int first;
        int last;
        char base;
    };
    constexpr Range accented[] = {{0xE0, 0xE5, 'a'}, {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'},
                                  {0xEC, 0xEF, 'i'}, {0xF1, 0xF1, 'n'}, {0xF2, 0xF6, 'o'},
                                  {0xF9, 0xFC, 'u'}, {0xFD, 0xFD, 'y'}};
    for (const Range &range : accented) {
        for (int c = range.first; c <= range.last; ++c) {
            const auto base = static_cast<unsigned char>(range.base);
            table[std::size_t(c)] = {static_cast<unsigned char>(c), base};
            table[std::size_t(c - 0x20)] = {static_cast<unsigned char>(c), base}; // upper case
        }
    }
    table[0xFF] = {0xFF, 'y'}; // ÿ, whose capital lies outside Latin-1
    return table;
}();

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t hashBytes(const unsigned char *data, std::size_t size)
{
    std::uint64_t h = 0x243F6A8885A308D3ull ^ (size * kMultiplier);
    while (size >= 8) {
        std::uint64_t word;
        std::memcpy(&word, data, 8);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 32;
        data += 8;
        size -= 8;
    }
    if (size > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, data, size);
        h = (h ^ word) * kMultiplier;
    }
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

// Folds bytes (Windows-1252) into out; false when one is not a letter the index folds.
bool foldBytes(QByteArrayView bytes, std::string &out)
{
    out.resize(std::size_t(bytes.size()));
    bool letters = true;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char folded = kLetters[static_cast<unsigned char>(bytes[i])].folded;
        out[std::size_t(i)] = static_cast<char>(folded);
        letters &= folded != 0;
    }
    return letters;
}

// Folds UTF-16 text into out; false when a character is not a letter the index folds.
bool foldText(QStringView text, std::string &out)
{
    out.resize(std::size_t(text.size()));
    bool letters = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const unsigned char folded = c < 256 ? kLetters[c].folded : 0;
        out[std::size_t(i)] = static_cast<char>(folded);
        letters &= folded != 0;
    }
    return letters;
}

// The order of two neighbours made of folding letters, given their folded forms: by their
// letters without accents first, as the collation's first level does; the collator decides
// only between two words that differ in accents alone.
int compareFolded(const std::string &a, const std::string &b, QStringView textA, QStringView textB)
{
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t k = 0;
    while (k < common && a[k] == b[k])
        ++k;
    if (k == common && a.size() == b.size())
        return 0;
    for (; k < common; ++k) {
        const unsigned char baseA = kLetters[static_cast<unsigned char>(a[k])].base;
        const unsigned char baseB = kLetters[static_cast<unsigned char>(b[k])].base;
        if (baseA != baseB)
            return baseA < baseB ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return Collation::compare(textA, textB);
}

// The filter word and its two bits for a hash, taken from bits the table does not use.
struct FilterBits
{
    std::uint64_t word;
    std::uint64_t bits;
};

FilterBits filterBits(std::uint64_t h, std::uint64_t mask)
{
    const std::uint64_t g = (h ^ (h >> 23)) * 0xD6E8FEB86659FD93ull;
    return {(g >> 12) & mask,
            (std::uint64_t(1) << (g >> 58)) | (std::uint64_t(1) << ((g >> 52) & 63))};
}

std::string sortKey(QStringView text)
{
    std::vector<std::uint8_t> key;
    Collation::appendSortKey(text, key);
    return std::string(reinterpret_cast<const char *>(key.data())); // up to its NUL
}

} // namespace

char16_t LookupIndex::foldedLetter(char16_t c)
{
    return c < 256 ? kLetters[c].folded : 0;
}

char16_t LookupIndex::baseLetter(char16_t c)
{
    return c < 256 ? kLetters[c].base : 0;
}

LookupIndex::LookupIndex(const WordList &list)
{
    m_inOrder = insertEntries(list);
    if (!m_inOrder) {
        m_slots = {};
        m_filter = {};
        m_otherKeys = {};
    }
}

bool LookupIndex::insertEntries(const WordList &list)
{
    const std::size_t n = std::size_t(list.count());
    // At most two entries in three slots: a missed probe mostly stops in the first cache line.
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, n + n / 2));
    m_slots.assign(capacity, 0);
    m_mask = capacity - 1;
    // About eight bits per entry: one text in twenty or so that is not there gets past it.
    const std::size_t filterWords = std::bit_ceil(std::max<std::size_t>(1, n / 8));
    m_filter.assign(filterWords, 0);
    m_filterMask = filterWords - 1;

    // Entries go in by batches: the hashes of a batch first, with the table's and the filter's
    // cache lines asked for at once, then the insertions, which find those lines at hand.
    constexpr std::size_t kBatch = 32;
    std::uint64_t hashes[kBatch];
    bool hashed[kBatch];
    std::string folded;
    std::string previous;
    bool previousFolds = false;
    for (std::size_t first = 0; first < n; first += kBatch) {
        const std::size_t last = std::min(n, first + kBatch);
        for (std::size_t i = first; i < last; ++i) {
            const auto index = qsizetype(i);
            const bool folds = foldBytes(list.bytesAt(index), folded);
            hashed[i - first] = folds;
            if (folds) {
                const std::uint64_t h = hashBytes(
                    reinterpret_cast<const unsigned char *>(folded.data()), folded.size());
                hashes[i - first] = h;
                __builtin_prefetch(&m_slots[h & m_mask], 1);
                __builtin_prefetch(&m_filter[filterBits(h, m_filterMask).word], 1);
            } else {
                m_otherKeys.insert(sortKey(list.at(index)));
            }
            if (i > 0) {
                const int order =
                    folds && previousFolds
                        ? compareFolded(previous, folded, list.at(index - 1), list.at(index))
                        : Collation::compare(list.at(index - 1), list.at(index));
                if (order > 0)
                    return false;
            }
            std::swap(previous, folded);
            previousFolds = folds;
        }
        for (std::size_t i = first; i < last; ++i) {
            if (!hashed[i - first])
                continue;
            const std::uint64_t h = hashes[i - first];
            std::uint64_t pos = h & m_mask;
            while (m_slots[pos] != 0)
                pos = (pos + 1) & m_mask;
            m_slots[pos] = (h & 0xFFFFFFFF00000000ull) | std::uint64_t(i + 1);
            const FilterBits filter = filterBits(h, m_filterMask);
            m_filter[filter.word] |= filter.bits;
        }
    }
    return true;
}

bool LookupIndex::inTable(const WordList &list, const std::string &folded, std::uint64_t h) const
{
    const std::uint64_t tag = h & 0xFFFFFFFF00000000ull;
    for (std::uint64_t pos = h & m_mask; m_slots[pos] != 0; pos = (pos + 1) & m_mask) {
        const std::uint64_t slot = m_slots[pos];
        if ((slot & 0xFFFFFFFF00000000ull) != tag)
            continue;
        const QByteArrayView entry = list.bytesAt(qsizetype(slot & 0xFFFFFFFFu) - 1);
        if (entry.size() != qsizetype(folded.size()))
            continue;
        bool same = true;
        for (qsizetype k = 0; k < entry.size() && same; ++k)
            same = kLetters[static_cast<unsigned char>(entry[k])].folded ==
                   static_cast<unsigned char>(folded[std::size_t(k)]);
        if (same)
            return true;
    }
    return false;
}

bool LookupIndex::passesFilter(std::uint64_t h) const
{
    const FilterBits filter = filterBits(h, m_filterMask);
    return (m_filter[filter.word] & filter.bits) == filter.bits;
}

bool LookupIndex::inOtherKeys(QStringView text) const
{
    return !m_otherKeys.empty() && m_otherKeys.contains(sortKey(text));
}

std::optional<bool> LookupIndex::find(const WordList &list, QStringView text) const
{
    if (!m_inOrder || text.isEmpty())
        return std::nullopt;
    thread_local std::string folded;
    if (!foldText(text, folded))
        return std::nullopt;
    const std::uint64_t h =
        hashBytes(reinterpret_cast<const unsigned char *>(folded.data()), folded.size());
    return (passesFilter(h) && inTable(list, folded, h)) || inOtherKeys(text);
}

std::vector<std::uint8_t> LookupIndex::reversalsHeld(const WordList &list) const
{
    const std::size_t n = std::size_t(list.count());
    std::vector<std::uint8_t> held(n, kUnknown);
    if (!m_inOrder)
        return held;
    // By batches, in three steps, so that the cache lines of a whole batch are on their way
    // together: hash every reversal and ask for its filter word; test the filters and ask for
    // the table's lines of those that pass; probe those.
    constexpr std::size_t kBatch = 32;
    std::string folded[kBatch];
    std::uint64_t hashes[kBatch];
    bool probe[kBatch];
    for (std::size_t first = 0; first < n; first += kBatch) {
        const std::size_t last = std::min(n, first + kBatch);
        for (std::size_t i = first; i < last; ++i) {
            const std::size_t k = i - first;
            probe[k] = false;
            const QByteArrayView bytes = list.bytesAt(qsizetype(i));
            std::string &out = folded[k];
            out.resize(std::size_t(bytes.size()));
            bool letters = !bytes.isEmpty();
            for (qsizetype b = 0; b < bytes.size(); ++b) {
                const unsigned char f = kLetters[static_cast<unsigned char>(bytes[b])].folded;
                out[std::size_t(bytes.size() - 1 - b)] = static_cast<char>(f);
                letters &= f != 0;
            }
            if (!letters)
                continue; // left to lookup()
            hashes[k] = hashBytes(reinterpret_cast<const unsigned char *>(out.data()), out.size());
            __builtin_prefetch(&m_filter[filterBits(hashes[k], m_filterMask).word]);
            probe[k] = true;
        }
        for (std::size_t k = 0; k < last - first; ++k) {
            if (!probe[k])
                continue;
            if (passesFilter(hashes[k])) {
                __builtin_prefetch(&m_slots[hashes[k] & m_mask]);
            } else {
                probe[k] = false;
                held[first + k] = m_otherKeys.empty() ? kNo : kUnknown;
            }
        }
        for (std::size_t k = 0; k < last - first; ++k) {
            if (!probe[k])
                continue;
            if (inTable(list, folded[k], hashes[k]))
                held[first + k] = kYes;
            else
                held[first + k] = m_otherKeys.empty() ? kNo : kUnknown;
        }
    }
    return held;
}

std::size_t LookupIndex::memoryBytes() const
{
    std::size_t bytes = (m_slots.capacity() + m_filter.capacity()) * sizeof(std::uint64_t);
    for (const std::string &key : m_otherKeys)
        bytes += key.capacity() + sizeof(std::string) + 2 * sizeof(void *);
    return bytes;
}
