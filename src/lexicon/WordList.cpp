// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordList.h"

#include "CodePage.h"
#include "Collation.h"

namespace {

std::uint32_t letterBit(unsigned char byte)
{
    const unsigned offset = byte - unsigned('a');
    return offset < 26 ? std::uint32_t(1) << offset : 0;
}

} // namespace

WordList::WordList() : m_offsets{0} {}
WordList::WordList(WordList &&) noexcept = default;
WordList &WordList::operator=(WordList &&) noexcept = default;
WordList::~WordList() = default;

WordList WordList::fromStrings(const QStringList &entries)
{
    WordList list;
    for (const QString &entry : entries)
        list.append(entry);
    return list;
}

void WordList::append(QStringView entry)
{
    dropKeys();
    std::uint32_t letters = 0;
    for (QChar c : entry) {
        m_text.push_back(c.unicode());
        m_bytes.push_back(static_cast<char>(CodePage::fromUnicode(c.unicode())));
        letters |= letterBit(static_cast<unsigned char>(m_bytes.back()));
    }
    m_offsets.push_back(qsizetype(m_text.size()));
    m_letters.push_back(letters);
}

void WordList::appendBytes(QByteArrayView entry)
{
    dropKeys();
    const std::size_t start = m_text.size();
    m_text.resize(start + std::size_t(entry.size()));
    char16_t *out = m_text.data() + start;
    std::uint32_t letters = 0;
    for (char b : entry) {
        const auto byte = static_cast<unsigned char>(b);
        *out++ = CodePage::toUnicode(byte);
        letters |= letterBit(byte);
    }
    m_bytes.insert(m_bytes.end(), entry.begin(), entry.end());
    m_offsets.push_back(qsizetype(m_text.size()));
    m_letters.push_back(letters);
}

void WordList::clear()
{
    dropKeys();
    m_text.clear();
    m_bytes.clear();
    m_offsets.assign(1, 0);
    m_letters.clear();
}

void WordList::reserve(qsizetype entries, qsizetype characters)
{
    m_offsets.reserve(m_offsets.size() + std::size_t(entries));
    m_letters.reserve(m_letters.size() + std::size_t(entries));
    m_text.reserve(m_text.size() + std::size_t(characters));
    m_bytes.reserve(m_bytes.size() + std::size_t(characters));
}

void WordList::dropKeys()
{
    if (!m_keyStart.empty()) {
        m_keyStart.clear();
        m_keys.clear();
    }
}

const std::uint8_t *WordList::keyAt(qsizetype index) const
{
    std::size_t &start = m_keyStart[std::size_t(index)];
    if (start == kNoKey)
        start = Collation::appendSortKey(at(index), m_keys);
    return m_keys.data() + start;
}

bool WordList::lookup(QStringView text) const
{
    if (isEmpty())
        return false;
    if (m_keyStart.empty())
        m_keyStart.assign(std::size_t(count()), kNoKey);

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
            high = mid - 1;
            if (order == 0)
                found = true;
        }
    }
    return found;
}

std::size_t WordList::memoryBytes() const
{
    return m_text.capacity() * sizeof(char16_t) + m_bytes.capacity() +
           m_offsets.capacity() * sizeof(qsizetype) + m_letters.capacity() * sizeof(std::uint32_t) +
           m_keyStart.capacity() * sizeof(std::size_t) + m_keys.capacity();
}
