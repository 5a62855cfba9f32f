// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordFiller.h"

#include "CrosswordSlots.h"
#include "CrosswordWords.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kAllLetters = (1u << 26) - 1;
constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();
// How often the observer hears from a fill, and how long a restart lasts at first.
constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr std::int64_t kRestartBase = 1000;
// The tries from common words only: the highest rank each takes (kAllRanked: every ranked
// word) and the failures it may take before the next one. The last try takes every word.
constexpr std::uint32_t kAllRanked = CrosswordWords::kUnranked - 1;
struct Stage
{
    std::uint32_t maxRank;
    std::int64_t budget;
};
constexpr Stage kStages[] = {{8000, 500}, {25000, 1000}, {kAllRanked, 3000}, {0, 0}};
// How much a word gains, in the order of commonness, for each doubling of the words it leaves
// a crossing slot.
constexpr double kLookahead = 0.5;
// How far the seeded jitter may move a word in the order of commonness (in powers of 2).
constexpr double kJitter = 0.6;
// How much further an unranked word may move among the unranked ones.
constexpr double kUnrankedJitter = 4.0;

std::uint64_t mix(std::uint64_t x)
{
    // splitmix64's finaliser: a good cheap hash of one word.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

double unit(std::uint64_t hash)
{
    return double(hash >> 11) * (1.0 / double(std::uint64_t(1) << 53));
}

//! The i-th term of the Luby sequence (1, 1, 2, 1, 1, 2, 4, ...), i from 1.
std::int64_t luby(std::int64_t i)
{
    while (true) {
        std::int64_t power = 2; // 2^k, the first with 2^k - 1 >= i
        while (power - 1 < i)
            power *= 2;
        if (power - 1 == i)
            return power / 2;
        i -= power / 2 - 1;
    }
}

//! The words one length of slot can take.
struct WordTable
{
    int length = 0;
    int count = 0;
    const std::uint8_t *codes = nullptr;
    bool unique = true;
    std::vector<float> order; // the word's place in the order of commonness, in powers of 2
    std::vector<std::uint8_t> ownCodes; // the pairs of a free 2-letter slot
    std::vector<bool> ranked;
};

class Solver
{
public:
    //! A fill from the words up to maxRank (0: all) that gives up after budget failures (0:
    //! never), on a clock started at start.
    Solver(const CrosswordGrid &grid, const CrosswordWords &words,
           const CrosswordFiller::Options &options, CrosswordFiller::Observer *observer,
           std::uint32_t maxRank, std::int64_t budget, Clock::time_point start)
        : m_grid(grid), m_words(words), m_options(options), m_observer(observer),
          m_maxRank(maxRank), m_budget(budget), m_start(start), m_nextPoll(Clock::now())
    {
        if (options.timeoutMs > 0)
            m_deadline = m_start + std::chrono::milliseconds(options.timeoutMs);
    }

    //! Filled, NoFill (the search was exhausted), Stopped or TimedOut; nothing when the
    //! budget ran out first.
    std::optional<CrosswordFiller::Outcome> run(CrosswordGrid &filled);
    CrosswordFiller::Progress progress() const;

private:
    enum class Status { Solved, Failed, Aborted, Restart };

    struct SlotData
    {
        int length = 0;
        WordTable *table = nullptr;
        std::vector<int> cells;
        std::vector<int> crossing; // by position: the other slot through the cell, or -1
        std::vector<int> place;    // by position: the cell's position in that slot
        std::vector<std::uint32_t> dense;
        std::vector<std::uint32_t> where; // by word: its place in dense, or kAbsent
        std::uint32_t size = 0;
        int assigned = -1;
        std::uint64_t savedStamp = 0;
        double weight = 1; // failures of its own (a word used elsewhere, its only word refused)
        int cause = -1;    // the cell whose narrowing last queued it
        bool queued = false;
        std::uint64_t revised = 0;  // m_clock when the words were last checked against the cells
        std::vector<int> sameWords; // other slots whose words could repeat this slot's
    };

    struct TrailEntry
    {
        enum Kind { Size, Mask, Assign } kind;
        int id;
        std::uint32_t old;
        std::uint64_t oldStamp;
    };

    WordTable *tableFor(int length);
    bool setUp();
    bool revise(int s);
    bool propagate();
    bool assign(int s, std::uint32_t word);
    bool removeWord(int s, std::uint32_t word);
    void saveSize(int s);
    void setMask(int cell, std::uint32_t mask);
    //! Queues slot s for a check; cause is the cell whose narrowing asks for it (-1: none).
    void enqueue(int s, int cause = -1);
    void clearQueue();
    void pushLevel();
    void popLevel();
    int selectSlot() const;
    std::uint32_t chooseWord(int s) const;
    bool differs() const;
    Status search();
    bool poll();

    CrosswordGrid m_grid;
    const CrosswordWords &m_words;
    const CrosswordFiller::Options &m_options;
    CrosswordFiller::Observer *m_observer;
    std::uint32_t m_maxRank;
    std::int64_t m_budget;
    std::int64_t m_totalFailures = 0;
    Clock::time_point m_start;
    Clock::time_point m_nextPoll;
    std::optional<Clock::time_point> m_deadline;

    CrosswordSlots m_slots;
    std::vector<std::unique_ptr<WordTable>> m_tables;
    std::vector<SlotData> m_data;
    std::vector<std::uint32_t> m_masks;
    std::vector<double> m_cellWeights; // dom/wdeg: the failures each crossing caused, from 1
    // When each cell's letters last narrowed, on a clock that never goes back: a slot checks
    // its words again only at the cells that narrowed since it last looked.
    std::vector<std::uint64_t> m_maskTimes;
    std::uint64_t m_clock = 0;
    std::vector<TrailEntry> m_trail;
    std::vector<std::size_t> m_levels;
    std::vector<int> m_queue;
    std::uint64_t m_stamp = 1;
    int m_assignedCount = 0;
    int m_bestFilled = 0;
    std::int64_t m_failures = 0;
    std::int64_t m_failureLimit = 0;
    std::int64_t m_restart = 0;
    int m_revisions = 0;

    CrosswordFiller::Outcome m_abort = CrosswordFiller::Outcome::Filled; // Filled: no abort
};

WordTable *Solver::tableFor(int length)
{
    for (const auto &table : m_tables) {
        if (table->length == length)
            return table.get();
    }
    auto table = std::make_unique<WordTable>();
    table->length = length;
    const bool pairs = length == 2 && m_options.freePairs;
    int ranked = 0;
    if (pairs) {
        // The words first, in their order, then every other pair of letters.
        const int words = m_words.count(2);
        std::vector<bool> taken(26 * 26, false);
        for (int i = 0; i < words; ++i) {
            const std::uint8_t *codes = m_words.codes(2, i);
            table->ownCodes.insert(table->ownCodes.end(), codes, codes + 2);
            taken[std::size_t(codes[0] * 26 + codes[1])] = true;
        }
        for (int pair = 0; pair < 26 * 26; ++pair) {
            if (taken[std::size_t(pair)])
                continue;
            table->ownCodes.push_back(std::uint8_t(pair / 26));
            table->ownCodes.push_back(std::uint8_t(pair % 26));
        }
        table->count = 26 * 26;
        table->codes = table->ownCodes.data();
        table->unique = false;
        ranked = words;
    } else {
        table->count = m_words.countUpTo(length, m_maxRank);
        table->codes = table->count > 0 ? m_words.codes(length, 0) : nullptr;
        while (ranked < table->count && m_words.rank(length, ranked) != CrosswordWords::kUnranked)
            ++ranked;
    }
    table->order.resize(std::size_t(table->count));
    table->ranked.resize(std::size_t(table->count));
    for (int i = 0; i < table->count; ++i) {
        table->order[std::size_t(i)] = float(std::log2(double(std::min(i, ranked)) + 2.0));
        table->ranked[std::size_t(i)] = i < ranked;
    }
    m_tables.push_back(std::move(table));
    return m_tables.back().get();
}

bool Solver::setUp()
{
    m_grid.clearFill();
    m_slots = CrosswordSlots(m_grid);
    m_masks.assign(std::size_t(m_grid.cellCount()), 0);
    m_maskTimes.assign(std::size_t(m_grid.cellCount()), 0);
    m_cellWeights.assign(std::size_t(m_grid.cellCount()), 1.0);
    for (int cell = 0; cell < m_grid.cellCount(); ++cell) {
        const char letter = m_grid.letter(cell);
        m_masks[std::size_t(cell)] =
            letter == CrosswordGrid::kNoLetter ? kAllLetters : 1u << (letter - 'A');
    }
    if (!m_slots.uncheckedCells().isEmpty())
        return false;
    m_data.resize(std::size_t(m_slots.count()));
    for (int s = 0; s < m_slots.count(); ++s) {
        const CrosswordSlots::Slot &slot = m_slots.at(s);
        SlotData &data = m_data[std::size_t(s)];
        data.length = slot.length();
        data.cells = slot.cells;
        data.table = tableFor(data.length);
        for (const int cell : slot.cells) {
            const int across = m_slots.acrossAt(cell);
            const int down = m_slots.downAt(cell);
            const int other = across == s ? down : across;
            data.crossing.push_back(other);
            data.place.push_back(0);
            if (other >= 0) {
                const std::vector<int> &cells = m_slots.at(other).cells;
                data.place.back() =
                    int(std::find(cells.begin(), cells.end(), cell) - cells.begin());
            }
        }
        const WordTable &table = *data.table;
        data.where.assign(std::size_t(table.count), kAbsent);
        data.dense.reserve(std::size_t(table.count));
        for (int w = 0; w < table.count; ++w) {
            const std::uint8_t *codes = table.codes + std::size_t(w) * std::size_t(data.length);
            bool fits = true;
            for (int p = 0; p < data.length && fits; ++p)
                fits = (m_masks[std::size_t(data.cells[std::size_t(p)])] >> codes[p]) & 1u;
            if (fits) {
                data.where[std::size_t(w)] = std::uint32_t(data.dense.size());
                data.dense.push_back(std::uint32_t(w));
            }
        }
        data.size = std::uint32_t(data.dense.size());
        // A slot is a few milliseconds' work at most: the observer is heard between slots.
        if (data.size == 0 || !poll())
            return false;
    }
    for (int s = 0; s < m_slots.count(); ++s) {
        SlotData &data = m_data[std::size_t(s)];
        if (!data.table->unique)
            continue;
        for (int t = 0; t < m_slots.count(); ++t) {
            if (t != s && m_data[std::size_t(t)].table == data.table)
                data.sameWords.push_back(t);
        }
    }
    for (int s = 0; s < m_slots.count(); ++s)
        enqueue(s);
    return propagate();
}

void Solver::saveSize(int s)
{
    SlotData &data = m_data[std::size_t(s)];
    if (data.savedStamp == m_stamp)
        return;
    m_trail.push_back({TrailEntry::Size, s, data.size, data.savedStamp});
    data.savedStamp = m_stamp;
}

void Solver::setMask(int cell, std::uint32_t mask)
{
    m_trail.push_back(
        {TrailEntry::Mask, cell, m_masks[std::size_t(cell)], m_maskTimes[std::size_t(cell)]});
    m_masks[std::size_t(cell)] = mask;
    m_maskTimes[std::size_t(cell)] = ++m_clock;
}

void Solver::enqueue(int s, int cause)
{
    if (s < 0)
        return;
    m_data[std::size_t(s)].cause = cause;
    if (m_data[std::size_t(s)].queued)
        return;
    m_data[std::size_t(s)].queued = true;
    m_queue.push_back(s);
}

void Solver::clearQueue()
{
    for (const int s : m_queue)
        m_data[std::size_t(s)].queued = false;
    m_queue.clear();
}

void Solver::pushLevel()
{
    m_levels.push_back(m_trail.size());
    ++m_stamp;
}

void Solver::popLevel()
{
    const std::size_t mark = m_levels.back();
    m_levels.pop_back();
    while (m_trail.size() > mark) {
        const TrailEntry &entry = m_trail.back();
        switch (entry.kind) {
        case TrailEntry::Size:
            m_data[std::size_t(entry.id)].size = entry.old;
            m_data[std::size_t(entry.id)].savedStamp = entry.oldStamp;
            break;
        case TrailEntry::Mask:
            m_masks[std::size_t(entry.id)] = entry.old;
            m_maskTimes[std::size_t(entry.id)] = entry.oldStamp;
            break;
        case TrailEntry::Assign:
            m_data[std::size_t(entry.id)].assigned = -1;
            --m_assignedCount;
            break;
        }
        m_trail.pop_back();
    }
    ++m_stamp;
}

bool Solver::revise(int s)
{
    // Simple tabular reduction (STR2): the words are checked only at the cells whose letters
    // narrowed since the last check, and a cell's support is sought only until every letter it
    // still allows has a word.
    SlotData &data = m_data[std::size_t(s)];
    const int length = data.length;
    std::uint32_t masks[CrosswordWords::kMaxLength];
    std::uint32_t support[CrosswordWords::kMaxLength];
    int check[CrosswordWords::kMaxLength];
    int seek[CrosswordWords::kMaxLength];
    int checks = 0;
    int seeks = 0;
    for (int p = 0; p < length; ++p) {
        const int cell = data.cells[std::size_t(p)];
        masks[p] = m_masks[std::size_t(cell)];
        support[p] = 0;
        if (m_maskTimes[std::size_t(cell)] > data.revised)
            check[checks++] = p;
        if (std::popcount(masks[p]) > 1 || data.crossing[std::size_t(p)] >= 0)
            seek[seeks++] = p;
    }
    const std::uint8_t *codes = data.table->codes;
    std::uint32_t *dense = data.dense.data();
    std::uint32_t *where = data.where.data();
    std::uint32_t size = data.size;
    std::uint32_t i = 0;
    while (i < size) {
        const std::uint32_t word = dense[i];
        const std::uint8_t *letters = codes + std::size_t(word) * std::size_t(length);
        int c = 0;
        while (c < checks && ((masks[check[c]] >> letters[check[c]]) & 1u))
            ++c;
        if (c == checks) {
            for (int k = 0; k < seeks;) {
                const int p = seek[k];
                support[p] |= 1u << letters[p];
                if (support[p] == masks[p])
                    seek[k] = seek[--seeks];
                else
                    ++k;
            }
            ++i;
            continue;
        }
        --size;
        const std::uint32_t last = dense[size];
        dense[i] = last;
        where[last] = i;
        dense[size] = word;
        where[word] = size;
    }
    if (size != data.size) {
        saveSize(s);
        data.size = size;
    }
    if (size == 0)
        return false;
    for (int k = 0; k < seeks; ++k) {
        const int p = seek[k];
        const std::uint32_t narrowed = masks[p] & support[p];
        if (narrowed != masks[p]) {
            setMask(data.cells[std::size_t(p)], narrowed);
            enqueue(data.crossing[std::size_t(p)], data.cells[std::size_t(p)]);
        }
    }
    data.revised = m_clock;
    return true;
}

bool Solver::propagate()
{
    std::size_t head = 0;
    while (head < m_queue.size()) {
        const int s = m_queue[head++];
        m_data[std::size_t(s)].queued = false;
        if ((++m_revisions & 31) == 0 && !poll()) {
            m_queue.erase(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(head));
            clearQueue();
            return false;
        }
        if (!revise(s)) {
            // dom/wdeg: the crossing that emptied the slot weighs more from now on.
            const int cause = m_data[std::size_t(s)].cause;
            if (cause >= 0)
                m_cellWeights[std::size_t(cause)] += 1;
            else
                m_data[std::size_t(s)].weight += 1;
            m_queue.erase(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(head));
            clearQueue();
            return false;
        }
        // Keep the queue short: drop what was handled once it grows.
        if (head > 1024) {
            m_queue.erase(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(head));
            head = 0;
        }
    }
    m_queue.clear();
    return true;
}

bool Solver::removeWord(int s, std::uint32_t word)
{
    SlotData &data = m_data[std::size_t(s)];
    const std::uint32_t at = data.where[std::size_t(word)];
    if (at == kAbsent || at >= data.size)
        return true;
    saveSize(s);
    const std::uint32_t last = data.dense[data.size - 1];
    data.dense[at] = last;
    data.where[last] = at;
    data.dense[data.size - 1] = word;
    data.where[word] = data.size - 1;
    --data.size;
    if (data.size == 0) {
        data.weight += 1;
        return false;
    }
    enqueue(s);
    return true;
}

bool Solver::assign(int s, std::uint32_t word)
{
    SlotData &data = m_data[std::size_t(s)];
    // The word first, the others out of the set.
    saveSize(s);
    const std::uint32_t at = data.where[word];
    const std::uint32_t first = data.dense[0];
    data.dense[at] = first;
    data.where[first] = at;
    data.dense[0] = word;
    data.where[word] = 0;
    data.size = 1;
    data.assigned = int(word);
    m_trail.push_back({TrailEntry::Assign, s, 0, 0});
    ++m_assignedCount;
    m_bestFilled = std::max(m_bestFilled, m_assignedCount);

    const std::uint8_t *letters = data.table->codes + std::size_t(word) * std::size_t(data.length);
    for (int p = 0; p < data.length; ++p) {
        const int cell = data.cells[std::size_t(p)];
        const std::uint32_t bit = 1u << letters[p];
        if (m_masks[std::size_t(cell)] != bit) {
            setMask(cell, bit);
            enqueue(data.crossing[std::size_t(p)], cell);
        }
    }
    for (const int t : data.sameWords) {
        if (!removeWord(t, word)) {
            clearQueue();
            return false;
        }
    }
    return true;
}

int Solver::selectSlot() const
{
    int best = -1;
    double bestScore = 0;
    for (int s = 0; s < int(m_data.size()); ++s) {
        const SlotData &data = m_data[std::size_t(s)];
        if (data.assigned >= 0)
            continue;
        if (data.size == 1)
            return s;
        double degree = data.weight;
        for (std::size_t p = 0; p < data.cells.size(); ++p) {
            const int t = data.crossing[p];
            if (t >= 0 && m_data[std::size_t(t)].assigned < 0)
                degree += m_cellWeights[std::size_t(data.cells[p])];
        }
        const double score = double(data.size) / degree;
        if (best < 0 || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best;
}

std::uint32_t Solver::chooseWord(int s) const
{
    const SlotData &data = m_data[std::size_t(s)];
    const WordTable &table = *data.table;
    const int length = data.length;
    // How many words each open crossing slot keeps for each letter at the crossing: a word
    // that leaves its crossings more words is easier to build on.
    float weight[CrosswordWords::kMaxLength][26];
    bool open[CrosswordWords::kMaxLength];
    for (int p = 0; p < length; ++p) {
        const int t = data.crossing[std::size_t(p)];
        open[p] = t >= 0 && m_data[std::size_t(t)].assigned < 0 &&
                  std::popcount(m_masks[std::size_t(data.cells[std::size_t(p)])]) > 1;
        if (!open[p])
            continue;
        const SlotData &cross = m_data[std::size_t(t)];
        std::uint32_t tally[26] = {};
        const int place = data.place[std::size_t(p)];
        const std::uint8_t *codes = cross.table->codes;
        for (std::uint32_t i = 0; i < cross.size; ++i)
            ++tally[codes[std::size_t(cross.dense[i]) * std::size_t(cross.length) +
                          std::size_t(place)]];
        for (int x = 0; x < 26; ++x)
            weight[p][x] = tally[x] ? float(-kLookahead * std::log2(double(tally[x]))) : 0.0f;
    }
    const std::uint64_t base =
        mix(m_options.seed ^ mix(std::uint64_t(m_restart) * 0x100000001B3ull + std::uint64_t(s)));
    std::uint32_t best = data.dense[0];
    double bestKey = std::numeric_limits<double>::infinity();
    for (std::uint32_t i = 0; i < data.size; ++i) {
        const std::uint32_t word = data.dense[i];
        const std::uint64_t hash = mix(base ^ word);
        double key = table.order[word] + kJitter * unit(hash);
        if (!table.ranked[word])
            key += kUnrankedJitter * unit(mix(hash));
        const std::uint8_t *letters = table.codes + std::size_t(word) * std::size_t(length);
        for (int p = 0; p < length; ++p) {
            if (open[p])
                key += weight[p][letters[p]];
        }
        if (key < bestKey) {
            bestKey = key;
            best = word;
        }
    }
    return best;
}

bool Solver::differs() const
{
    if (!m_options.differFrom || m_options.differFrom->width() != m_grid.width() ||
        m_options.differFrom->height() != m_grid.height())
        return true;
    for (int cell = 0; cell < m_grid.cellCount(); ++cell) {
        if (m_grid.isBlack(cell))
            continue;
        const std::uint32_t mask = m_masks[std::size_t(cell)];
        const char letter = m_options.differFrom->letter(cell);
        if (letter == CrosswordGrid::kNoLetter || mask != 1u << (letter - 'A'))
            return true;
    }
    return false;
}

bool Solver::poll()
{
    const Clock::time_point now = Clock::now();
    if (m_deadline && now >= *m_deadline) {
        m_abort = CrosswordFiller::Outcome::TimedOut;
        return false;
    }
    if (now < m_nextPoll)
        return true;
    m_nextPoll = now + kPollInterval;
    if (m_observer && !m_observer->keepGoing(progress())) {
        m_abort = CrosswordFiller::Outcome::Stopped;
        return false;
    }
    return true;
}

CrosswordFiller::Progress Solver::progress() const
{
    CrosswordFiller::Progress progress;
    progress.filledSlots = m_assignedCount;
    progress.bestFilled = m_bestFilled;
    progress.slotCount = m_slots.count();
    progress.elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_start).count();
    progress.failures = m_failures;
    return progress;
}

Solver::Status Solver::search()
{
    while (true) {
        const int s = selectSlot();
        if (s < 0)
            return differs() ? Status::Solved : Status::Failed;
        const std::uint32_t word = chooseWord(s);
        pushLevel();
        Status status = Status::Failed;
        if (assign(s, word) && propagate())
            status = search();
        if (status == Status::Solved)
            return status;
        popLevel();
        ++m_totalFailures;
        if (m_abort != CrosswordFiller::Outcome::Filled)
            return Status::Aborted;
        if (status == Status::Aborted || status == Status::Restart)
            return status;
        ++m_failures;
        if (m_failures >= m_failureLimit || (m_budget > 0 && m_totalFailures >= m_budget))
            return Status::Restart;
        // The other branch: this slot takes another word.
        if (!removeWord(s, word) || !propagate())
            return m_abort != CrosswordFiller::Outcome::Filled ? Status::Aborted : Status::Failed;
    }
}

std::optional<CrosswordFiller::Outcome> Solver::run(CrosswordGrid &filled)
{
    if (!setUp())
        return m_abort != CrosswordFiller::Outcome::Filled ? m_abort
                                                           : CrosswordFiller::Outcome::NoFill;
    while (true) {
        m_failures = 0;
        m_failureLimit = kRestartBase * luby(m_restart + 1);
        pushLevel();
        const Status status = search();
        if (status == Status::Solved) {
            filled = m_grid;
            for (int cell = 0; cell < filled.cellCount(); ++cell) {
                if (filled.isBlack(cell) || filled.letter(cell) != CrosswordGrid::kNoLetter)
                    continue;
                const std::uint32_t mask = m_masks[std::size_t(cell)];
                filled.setLetter(cell, QLatin1Char(char('A' + std::countr_zero(mask))), false);
            }
            return CrosswordFiller::Outcome::Filled;
        }
        while (!m_levels.empty())
            popLevel();
        if (status == Status::Failed)
            return CrosswordFiller::Outcome::NoFill;
        if (status == Status::Aborted)
            return m_abort;
        if (m_budget > 0 && m_totalFailures >= m_budget)
            return std::nullopt;
        ++m_restart;
    }
}

} // namespace

CrosswordFiller::Result CrosswordFiller::fill(const CrosswordGrid &grid,
                                              const CrosswordWords &words, const Options &options,
                                              Observer *observer)
{
    // Common words first: the fill is tried from the most common words only, then from more,
    // each try with a budget of failures; the last try takes every word allowed and has no
    // budget, so that a fill that exists is found and "none" means none.
    const Clock::time_point start = Clock::now();
    Result result;
    result.grid = grid;
    for (const Stage &stage : kStages) {
        const bool last =
            stage.maxRank == 0 || (options.maxRank > 0 && stage.maxRank >= options.maxRank);
        const std::uint32_t maxRank = last ? options.maxRank : stage.maxRank;
        const std::int64_t budget = last ? 0 : stage.budget;
        Solver solver(grid, words, options, observer, maxRank, budget, start);
        CrosswordGrid filled;
        const std::optional<Outcome> outcome = solver.run(filled);
        result.progress = solver.progress();
        if (!outcome)
            continue;
        if (*outcome == Outcome::NoFill && !last)
            continue;
        result.outcome = *outcome;
        if (*outcome == Outcome::Filled)
            result.grid = filled;
        break;
    }
    return result;
}
