// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordList.h"

#include "CodePage.h"
#include "Collation.h"
#include "LoadError.h"
#include "LookupIndex.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// Runs make(), reporting memory that runs out as a list that could not be loaded.
template <typename Make> void makeOrFail(Make make)
{
    try {
        // Only std::bad_alloc is translated; any other exception passes through unchanged.
        make();
    } catch (const std::bad_alloc &) {
        throw LoadError(QString(),
                        QStringLiteral("Memoria insufficiente per preparare un elenco di parole."));
    }
}

} // namespace

// The offsets hold one more element than there are entries, so an empty list still needs the
// single 0 for count() to give 0.
WordList::WordList() : m_offsets(1, 0) {}
WordList::WordList(WordList &&) noexcept = default;
WordList &WordList::operator=(WordList &&) noexcept = default;
// The destructor and moves are defined here, where LookupIndex.h is included, because destroying
// the unique_ptr needs the complete type.
WordList::~WordList() = default;

WordList WordList::fromStrings(const QStringList &entries)
{
    WordList list;
    for (const QString &entry : entries)
        list.append(entry);
    return list;
}

WordList WordList::fromEntryBytes(Bytes bytes, Offsets offsets)
{
    // The emptiness test must come first, since front() and back() need an element. Bytes
    // "casarosa" with offsets 0, 4, 8 make two entries; the last offset may fall short of the
    // buffer's size but never exceed it.
    if (offsets.empty() || offsets.front() != 0 || offsets.back() > bytes.size() ||
        !std::is_sorted(offsets.begin(), offsets.end()))
        throw std::invalid_argument("WordList::fromEntryBytes: offsets do not fit the bytes");
    WordList list;
    list.m_bytes = std::move(bytes);
    list.m_offsets = std::move(offsets);
    // Puts off decoding until at() or a similar call needs the text.
    list.m_textMade = false;
    return list;
}

WordList WordList::fromEntryBytes(Bytes bytes, Offsets offsets, Offsets letters)
{
    WordList list = fromEntryBytes(std::move(bytes), std::move(offsets));
    // Compared only after the other overload has accepted the offsets, so count() can be relied on
    // here.
    if (letters.size() != std::size_t(list.count()))
        throw std::invalid_argument("WordList::fromEntryBytes: one letter set per entry");
    list.m_letters = std::move(letters);
    list.m_lettersMade = true;
    return list;
}

void WordList::makeText() const
{
    makeOrFail([this] {
        m_text.clear();
        m_text.resize(m_offsets.back()); // no zero-filling: every unit is written below
    });
    const std::size_t size = m_offsets.back();
    const auto *in = reinterpret_cast<const unsigned char *>(m_bytes.data());
    char16_t *out = m_text.data();
    // Windows-1252 differs from Latin-1 only in 0x80-0x9F; a text without those bytes (every
    // real word file) widens byte for byte, a loop the compiler vectorises.
    bool plain = true;
    // The mask keeps the top three bits, which are 100 exactly for 0x80 to 0x9F: 0x92 gives 0x80
    // and clears plain, while 0xE8 gives 0xE0 and can be widened as it is.
    for (std::size_t i = 0; i < size; ++i)
        plain &= (in[i] & 0xE0) != 0x80;
    if (plain) {
        for (std::size_t i = 0; i < size; ++i)
            out[i] = in[i];
    } else {
        for (std::size_t i = 0; i < size; ++i)
            out[i] = CodePage::toUnicode(in[i]);
    }
    m_textMade = true;
}

// Counts the entries decoded singly and switches to the whole text past the larger of 1024 and a
// sixteenth of the list: with 320,000 entries, on call 20,001.
void WordList::appendEntryTo(qsizetype index, QString &out) const
{
    // A scan that lists many entries is better served by decoding the whole text at once.
    if (!m_textMade && ++m_entriesDecoded > std::max<qsizetype>(1024, count() / 16))
        makeText();
    if (m_textMade) {
        out.append(at(index));
        return;
    }
    const QByteArrayView bytes = bytesAt(index);
    const qsizetype start = out.size();
    out.resize(start + bytes.size());
    // Taken after the resize, which may move the string's buffer.
    QChar *to = out.data() + start;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *to++ = QChar((b & 0xE0) == 0x80 ? CodePage::toUnicode(b) : char16_t(b));
    }
}

// Text and bytes grow in step, one byte per UTF-16 unit, because both are addressed through the
// same offsets. The entry must not be a view into this list, whose text buffer may move as it
// grows.
void WordList::append(QStringView entry)
{
    if (!m_textMade)
        makeText();
    dropDerived();
    const std::size_t start = m_offsets.back();
    const std::size_t end = start + std::size_t(entry.size());
    // Checked before either buffer changes, since offsets are stored in 32 bits and the cast below
    // would wrap.
    if (end > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("WordList: more than 4 G characters");
    m_bytes.resize(start); // a list read from a file may keep spare room after its last entry
    m_text.resize(start);
    for (QChar c : entry) {
        m_text.push_back(c.unicode());
        m_bytes.push_back(static_cast<char>(CodePage::fromUnicode(c.unicode())));
    }
    m_offsets.push_back(std::uint32_t(end));
}

void WordList::clear()
{
    dropDerived();
    m_text.clear();
    // With no entries there is nothing left to decode, so the empty text counts as made.
    m_textMade = true;
    m_bytes.clear();
    m_offsets.assign(1, 0);
}

// Must run on each change of the entries: letters, sort keys, hash index and reversal answers are
// all tied to entry positions. The tests keep a run of append() calls cheap when nothing was
// derived.
void WordList::dropDerived()
{
    if (m_lettersMade) {
        m_letters = {};
        m_lettersMade = false;
    }
    if (!m_keyStart.empty()) {
        m_keyStart.clear();
        m_keys.clear();
    }
    m_index.reset();
    m_reversalsHeld = {};
    m_nextEntry = 0;
}

void WordList::makeLetters() const
{
    makeOrFail([this] {
        const qsizetype n = count();
        m_letters.resize(std::size_t(n));
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_bytes.data());
        for (qsizetype i = 0; i < n; ++i) {
            std::uint32_t letters = 0;
            // Repeated letters collapse into one bit: "abba" gives binary 11, that is 3.
            for (std::uint32_t k = m_offsets[std::size_t(i)]; k < m_offsets[std::size_t(i) + 1];
                 ++k)
                letters |= letterBit(bytes[k]);
            m_letters[std::size_t(i)] = letters;
        }
    });
    m_lettersMade = true;
}

// Makes the key on first request and appends it to m_keys, so keys lie in order of use, not of
// entries. Starts are kept as offsets because m_keys may move as it grows; the returned pointer
// holds only until the next call.
const std::uint8_t *WordList::keyAt(qsizetype index) const
{
    std::size_t &start = m_keyStart[std::size_t(index)];
    if (start == kNoKey)
        makeOrFail([&] { start = Collation::appendSortKey(at(index), m_keys); });
    return m_keys.data() + start;
}

bool WordList::lookup(QStringView text) const
{
    if (isEmpty())
        return false;
    // Only the table of starts is made for the whole list. Keys follow for the entries a search
    // visits, at most 19 of them for 300,000 entries.
    if (m_keyStart.empty())
        makeOrFail([this] { m_keyStart.assign(std::size_t(count()), kNoKey); });

    std::vector<std::uint8_t> textKey;
    Collation::appendSortKey(text, textKey);
    const bool textEmpty = text.isEmpty();

    qsizetype low = 0;
    qsizetype high = count() - 1;
    bool found = false;
    while (low <= high) {
        const qsizetype mid = (low + high) / 2;
        // keyAt() may grow m_keys, so take the entry's key only after that.
        const std::uint8_t *entryKey = keyAt(mid);
        const int order =
            Collation::compareKeys(entryKey, lengthAt(mid) == 0, textKey.data(), textEmpty);
        if (order < 0) {
            low = mid + 1;
        } else {
            // An equal entry sets found and the search goes on to its left; later steps never
            // clear the flag.
            high = mid - 1;
            if (order == 0)
                found = true;
        }
    }
    return found;
}

qsizetype WordList::find(QStringView text) const
{
    if (isEmpty())
        return -1;
    if (m_keyStart.empty())
        makeOrFail([this] { m_keyStart.assign(std::size_t(count()), kNoKey); });
    std::vector<std::uint8_t> textKey;
    Collation::appendSortKey(text, textKey);
    const bool textEmpty = text.isEmpty();
    const auto order = [&](qsizetype i) {
        const std::uint8_t *entryKey = keyAt(i);
        return Collation::compareKeys(entryKey, lengthAt(i) == 0, textKey.data(), textEmpty);
    };
    qsizetype low = 0;
    qsizetype high = count();
    // Stops at the first entry not below text, so any entries equal under the collation start at
    // low.
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (order(mid) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    // Walks the equal entries for the exact spelling: if "Roma" and "roma" compare equal and stand
    // in that order, looking for "roma" passes index 0 and returns 1.
    for (qsizetype i = low; i < count() && order(i) == 0; ++i) {
        if (at(i) == text)
            return i;
    }
    return -1;
}

bool WordList::indexedLookup(QStringView text) const
{
    if (!m_index)
        makeOrFail([this] { m_index = std::make_unique<LookupIndex>(*this); });
    // An empty optional means the index cannot decide, and the binary search below answers
    // instead.
    if (const std::optional<bool> found = m_index->find(*this, text))
        return *found;
    return lookup(text);
}

// Recognises an entry by its address in m_text, not by its spelling, so the same word held in
// another buffer gives -1. With "casa" and "rosa" stored at 0 and 4, a view starting at 4 with
// length 4 is entry 1.
qsizetype WordList::indexOfEntry(QStringView entry) const
{
    const char16_t *base = m_text.data();
    const auto *text = reinterpret_cast<const char16_t *>(entry.utf16());
    if (entry.isEmpty() || text < base || text >= base + m_offsets.back())
        return -1;
    const auto start = std::uint32_t(text - base);
    // In a scan in list order the entry after the last one found is the right guess, which spares
    // the binary search.
    qsizetype index = m_nextEntry;
    if (index >= count() || m_offsets[std::size_t(index)] != start) {
        // The final offset is left out because it marks the end of the last entry, not a start.
        index = qsizetype(std::lower_bound(m_offsets.begin(), m_offsets.end() - 1, start) -
                          m_offsets.begin());
    }
    // Empty entries share their start with the entry after them.
    while (index < count() && m_offsets[std::size_t(index)] == start && lengthAt(index) == 0)
        ++index;
    // Rejects views that begin inside an entry or cover only part of one, such as "ros" in "rosa".
    if (index >= count() || m_offsets[std::size_t(index)] != start ||
        lengthAt(index) != entry.size())
        return -1;
    m_nextEntry = index + 1;
    return index;
}

bool WordList::reversalLookup(QStringView entry) const
{
    const qsizetype index = indexOfEntry(entry);
    if (index >= 0) {
        if (!m_index)
            makeOrFail([this] { m_index = std::make_unique<LookupIndex>(*this); });
        // The table of answers is made only for a list found in order; otherwise it stays empty
        // and the reversal is looked up below.
        if (m_index->inOrder() && m_reversalsHeld.empty())
            makeOrFail([this] { m_reversalsHeld = m_index->reversalsHeld(*this); });
        if (!m_reversalsHeld.empty()) {
            const std::uint8_t held = m_reversalsHeld[std::size_t(index)];
            // An entry marked unknown falls through to a real lookup of its reversal.
            if (held != LookupIndex::kUnknown)
                return held == LookupIndex::kYes;
        }
    }
    // Reverses UTF-16 units, so "roma" becomes "amor".
    QString reversal(entry.size(), Qt::Uninitialized);
    std::reverse_copy(entry.begin(), entry.end(), reversal.begin());
    // An entry of this list gets here only when the table gave no answer, so it goes straight to
    // the binary search; other text still tries the hash index first.
    return index >= 0 ? lookup(reversal) : indexedLookup(reversal);
}

std::size_t WordList::memoryBytes() const
{
    // Uses capacities, not sizes, so spare room in the buffers is counted too.
    return m_text.capacity() * sizeof(char16_t) + m_bytes.capacity() +
           m_offsets.capacity() * sizeof(std::uint32_t) +
           m_letters.capacity() * sizeof(std::uint32_t) +
           m_keyStart.capacity() * sizeof(std::size_t) + m_keys.capacity() +
           m_reversalsHeld.capacity() + (m_index ? m_index->memoryBytes() : 0);
}
