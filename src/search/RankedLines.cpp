// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RankedLines.h"

#include "lexicon/Collation.h"

#include <algorithm>
#include <cstring>

namespace {

// The primary part of an ICU sort key: the bytes before the first level separator.
std::size_t primaryLength(const std::uint8_t *key)
{
    std::size_t n = 0;
    while (key[n] > 1)
        ++n;
    return n;
}

// Whether word is made of a to z only: two such words compare as their letters do, and
// differ with accents set aside whenever they differ.
bool isPlain(QStringView word)
{
    for (const QChar c : word) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return true;
}

// Ranked runs follow one another: the buffers of the last one are kept for the next, so that
// a run does not pay for fresh memory again. Up to 16 MiB each is kept.
constexpr std::size_t kKeptEntries = std::size_t(4) << 20;
thread_local RankedLines::Buffer t_spareData;
thread_local RankedLines::Buffer t_spareOrder;

RankedLines::Buffer takeSpare(RankedLines::Buffer &spare)
{
    RankedLines::Buffer buffer;
    buffer.swap(spare);
    buffer.clear();
    return buffer;
}

void keepSpare(RankedLines::Buffer &buffer, RankedLines::Buffer &spare)
{
    if (buffer.capacity() <= kKeptEntries && buffer.capacity() > spare.capacity())
        spare.swap(buffer);
}

} // namespace

RankedLines::~RankedLines()
{
    keepSpare(m_data, t_spareData);
    keepSpare(m_order, t_spareOrder);
}

RankedLines::RankedLines(std::vector<QStringView> words)
    : m_words(std::move(words)), m_groups(m_words.size(), 0), m_data(takeSpare(t_spareData)),
      m_order(takeSpare(t_spareOrder))
{
    // Neighbours of a to z only are told apart by their letters; the others by their ICU sort
    // keys, whose primary part is what is left when accents are set aside.
    std::vector<std::uint8_t> keys;
    std::uint32_t group = 0;
    for (std::size_t i = 1; i < m_words.size(); ++i) {
        const QStringView a = m_words[i - 1];
        const QStringView b = m_words[i];
        if (isPlain(a) && isPlain(b)) {
            const int order = a.compare(b);
            if (order > 0) {
                std::fill(m_groups.begin(), m_groups.end(), 0);
                m_shared = true;
                return; // out of order: every comparison goes to the texts
            }
            m_shared |= order == 0;
            group += order < 0;
            m_groups[i] = group;
            continue;
        }
        keys.clear();
        const std::size_t atA = Collation::appendSortKey(a, keys);
        const std::size_t atB = Collation::appendSortKey(b, keys);
        const std::uint8_t *keyA = keys.data() + atA;
        const std::uint8_t *keyB = keys.data() + atB;
        if (Collation::compareKeys(keyA, a.isEmpty(), keyB, b.isEmpty()) > 0) {
            std::fill(m_groups.begin(), m_groups.end(), 0);
            m_shared = true;
            return;
        }
        const std::size_t n = primaryLength(keyA);
        if (n != primaryLength(keyB) || std::memcmp(keyA, keyB, n) != 0)
            ++group;
        else
            m_shared = true;
        m_groups[i] = group;
    }
}

void RankedLines::startSection(int width)
{
    m_width = width;
    m_data.clear();
    m_count = 0;
}

QStringView RankedLines::text(std::uint32_t i, std::vector<char16_t> &buffer) const
{
    const std::uint32_t *places = m_data.data() + std::size_t(i) * std::size_t(m_width + 1) + 1;
    std::size_t length = std::size_t(m_width > 0 ? m_width - 1 : 0);
    for (int w = 0; w < m_width; ++w)
        length += std::size_t(m_words[places[w]].size());
    if (buffer.size() < length)
        buffer.resize(std::max(length, 2 * buffer.size()));
    char16_t *out = buffer.data();
    for (int w = 0; w < m_width; ++w) {
        if (w > 0)
            *out++ = u' ';
        const QStringView word = m_words[places[w]];
        std::memcpy(out, word.utf16(), std::size_t(word.size()) * sizeof(char16_t));
        out += word.size();
    }
    return QStringView(buffer.data(), qsizetype(length));
}

int RankedLines::compareTexts(std::uint32_t a, std::uint32_t b) const
{
    return Collation::compare(text(a, m_left), text(b, m_right));
}
bool RankedLines::less(std::uint32_t a, std::uint32_t b) const
{
    const std::size_t stride = std::size_t(m_width + 1);
    const std::uint32_t *pa = m_data.data() + std::size_t(a) * stride + 1;
    const std::uint32_t *pb = m_data.data() + std::size_t(b) * stride + 1;
    for (int w = 0; w < m_width; ++w) {
        if (pa[w] == pb[w])
            continue;
        const std::uint32_t ga = m_groups[pa[w]];
        const std::uint32_t gb = m_groups[pb[w]];
        if (ga != gb)
            return ga < gb;
        return compareTexts(a, b) < 0;
    }
    return false;
}

void RankedLines::mergeRuns(std::uint32_t *begin, std::vector<std::uint32_t> &runEnds) const
{
    const auto lessThan = [this](std::uint32_t a, std::uint32_t b) { return less(a, b); };
    // runEnds: the end of each run, relative to begin; runs are merged pairwise until one is left.
    std::vector<std::uint32_t> merged;
    while (runEnds.size() > 1) {
        merged.clear();
        std::uint32_t start = 0;
        std::size_t r = 0;
        for (; r + 1 < runEnds.size(); r += 2) {
            std::uint32_t *first = begin + start;
            std::uint32_t *middle = begin + runEnds[r];
            std::uint32_t *last = begin + runEnds[r + 1];
            // Only the lines of each run that belong among the other run's move.
            first = std::upper_bound(first, middle, *middle, lessThan);
            last = std::lower_bound(middle, last, *(middle - 1), lessThan);
            std::inplace_merge(first, middle, last, lessThan);
            merged.push_back(runEnds[r + 1]);
            start = runEnds[r + 1];
        }
        if (r < runEnds.size())
            merged.push_back(runEnds[r]);
        runEnds.swap(merged);
    }
}

const RankedLines::Buffer &RankedLines::order(std::uint32_t rankCount)
{
    const std::size_t stride = std::size_t(m_width + 1);
    const auto n = std::uint32_t(count());
    // By rank, keeping the order found within each rank.
    std::vector<std::uint32_t> starts(std::size_t(rankCount) + 1, 0);
    for (std::uint32_t i = 0; i < n; ++i)
        ++starts[m_data[i * stride] + 1];
    for (std::size_t r = 1; r < starts.size(); ++r)
        starts[r] += starts[r - 1];
    Buffer &order = m_order;
    order.resize(n);
    {
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (std::uint32_t i = 0; i < n; ++i)
            order[next[m_data[i * stride]]++] = i;
    }
    // Within a rank the lines are in the order of their places, which is the order of their
    // texts unless two places share a group; then the runs in order are found and merged.
    if (!m_shared)
        return order;
    std::vector<std::uint32_t> runEnds;
    for (std::size_t r = 0; r < rankCount; ++r) {
        const std::uint32_t from = starts[r];
        const std::uint32_t to = starts[r + 1];
        if (to - from < 2)
            continue;
        runEnds.clear();
        for (std::uint32_t i = from + 1; i < to; ++i) {
            if (less(order[i], order[i - 1]))
                runEnds.push_back(i - from);
        }
        if (runEnds.empty())
            continue;
        runEnds.push_back(to - from);
        mergeRuns(order.data() + from, runEnds);
    }
    return order;
}
