// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AnagramSearch.h"

#include "LetterAlphabet.h"

#include "lexicon/Collation.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>
#include <vector>

namespace {

using Counts = LetterAlphabet::Counts;

/*
    The included words grouped by their counts: for each distinct counts, the
    indices that have them, ascending. An open-addressing table over the
    distinct counts points into one array of indices; a bitmap small enough
    for the first-level cache answers most questions for absent counts.
*/
class CountsIndex final
{
public:
    explicit CountsIndex(const std::vector<Counts> &counts) : m_filter(kFilterBits / 64, 0)
    {
        std::vector<int> order(counts.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&counts](int a, int b) {
            return counts[std::size_t(a)] < counts[std::size_t(b)];
        });
        m_indices = order;

        std::size_t distinct = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i == 0 || counts[std::size_t(order[i])] != counts[std::size_t(order[i - 1])])
                ++distinct;
        }
        std::size_t capacity = 16;
        while (capacity < distinct * 2)
            capacity *= 2;
        m_mask = capacity - 1;
        m_slots.assign(capacity, Slot{kEmpty, 0, 0});
        for (std::size_t i = 0; i < order.size();) {
            const Counts key = counts[std::size_t(order[i])];
            std::size_t j = i;
            while (j < order.size() && counts[std::size_t(order[j])] == key)
                ++j;
            std::size_t h = hash(key) & m_mask;
            while (m_slots[h].key != kEmpty)
                h = (h + 1) & m_mask;
            m_slots[h] = Slot{key, std::uint32_t(i), std::uint32_t(j)};
            const std::size_t bit = filterBit(key);
            m_filter[bit / 64] |= std::uint64_t(1) << (bit % 64);
            i = j;
        }
    }

    //! The indices whose counts are key and that are at least from, ascending.
    std::pair<const int *, const int *> find(Counts key, int from) const
    {
        const std::size_t bit = filterBit(key);
        if (!(m_filter[bit / 64] & (std::uint64_t(1) << (bit % 64))))
            return {nullptr, nullptr};
        std::size_t h = hash(key) & m_mask;
        while (m_slots[h].key != key) {
            if (m_slots[h].key == kEmpty)
                return {nullptr, nullptr};
            h = (h + 1) & m_mask;
        }
        const int *begin = m_indices.data() + m_slots[h].begin;
        const int *end = m_indices.data() + m_slots[h].end;
        if (*begin < from)
            begin = std::lower_bound(begin, end, from);
        return {begin, end};
    }

private:
    // Counts use at most 52 bits: all ones is no one's counts.
    static constexpr Counts kEmpty = ~Counts(0);
    static constexpr std::size_t kFilterBits = std::size_t(1) << 16;
    struct Slot
    {
        Counts key;
        std::uint32_t begin;
        std::uint32_t end;
    };
    static std::size_t hash(Counts key) { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 20); }
    static std::size_t filterBit(Counts key)
    {
        return std::size_t((key * 0xC2B2AE3D27D4EB4Full) >> 48);
    }

    std::vector<int> m_indices;
    std::vector<Slot> m_slots;
    std::vector<std::uint64_t> m_filter;
    std::size_t m_mask = 0;
};

} // namespace

/*
    The walk of the sections over the included words, depth first over
    i1 <= i2 <= ... <= ik in lexicographic order.

    The candidates of a level are the included words from the previous
    level's word on that fit in the letters that remain, kept as parallel
    arrays (index, counts) so that the filter building the next level reads
    memory in order; a branch whose candidates together miss a remaining
    letter is dropped. The last word is looked up by its counts.

    The last two words of a tuple are found by the rarest letter of what
    remains: one of them must hold it, so only the candidates that hold it
    are tried, each with the one counts that would complete it; the pairs of
    one prefix are sorted before they are listed, which gives back the order
    of the enumeration. Each level keeps the positions of its candidates that
    hold its rarest letter for that.
*/
class AnagramSearch::Walk final
{
public:
    //! The walk chooses among words, of which lineWords (the included words) are what the rows
    //! refer to.
    Walk(AnagramSearch &search, const LetterAlphabet &alphabet, const WordList &lineWords,
         std::vector<Counts> counts, ResultSink &sink)
        : m_search(search), m_alphabet(alphabet), m_lineWords(&lineWords),
          m_counts(std::move(counts)), m_index(m_counts), m_sink(sink)
    {
        const std::size_t m = m_counts.size();
        for (auto &level : m_levels) {
            level.indices.resize(m);
            level.counts.resize(m);
            level.rare.resize(m);
        }
        // How many words hold each letter: the rarest letters are tried first.
        std::vector<std::size_t> holders(std::size_t(m_alphabet.size()), 0);
        for (const Counts c : m_counts) {
            for (int s = 0; s < m_alphabet.size(); ++s)
                holders[std::size_t(s)] += m_alphabet.holds(c, s);
        }
        m_rarity.resize(std::size_t(m_alphabet.size()));
        std::iota(m_rarity.begin(), m_rarity.end(), 0);
        std::stable_sort(m_rarity.begin(), m_rarity.end(), [&holders](int a, int b) {
            return holders[std::size_t(a)] < holders[std::size_t(b)];
        });

        Level &first = m_levels[0];
        std::iota(first.indices.begin(), first.indices.end(), 0);
        std::copy(m_counts.begin(), m_counts.end(), first.counts.begin());
        first.size = m;
        markRare(first, m_alphabet.full());
    }

    //! Lists the results of the section of k words; false when the run ended inside it.
    bool section(int k)
    {
        m_k = k;
        if (k == 0) {
            // Every word of the line is required: a line when they use up the letters.
            if (m_alphabet.full() != 0)
                return true;
            return step() && listTuple();
        }
        return descend(0, m_alphabet.full());
    }

    /*!
        The constrained run's additions to each line: the keys of the walk words (keys[i] for
        walk word i: twice its included index, plus one) and the required words with theirs
        (a word the list lacks: twice the place the collation gives it), sorted by key. Each
        required word stands in the line where its key puts it, as its included word or, when
        the list lacks it, as its text.
    */
    struct Required
    {
        qint64 key = 0;
        QString word;
    };
    struct Extras
    {
        const std::vector<qint64> *keys = nullptr;
        std::vector<Required> required;
    };
    //! The required words must come sorted by key.
    void setExtras(Extras extras) { m_extras = std::move(extras); }

    //! How the last section ended when section() returned false: stopped or overflowed.
    RunEnd ending() const { return m_end; }

private:
    struct Level
    {
        std::vector<int> indices;
        std::vector<Counts> counts;
        std::size_t size = 0;
        int rareLetter = -1;             // the rarest letter of what remains at this level
        std::vector<std::uint32_t> rare; // positions of the candidates that hold it
        std::size_t rareSize = 0;
    };

    // The rarest letter of rest, or -1 when nothing remains.
    int rarestLetter(Counts rest) const
    {
        for (const int s : m_rarity) {
            if (m_alphabet.holds(rest, s))
                return s;
        }
        return -1;
    }

    void markRare(Level &level, Counts rest) const
    {
        level.rareLetter = rarestLetter(rest);
        level.rareSize = 0;
        if (level.rareLetter < 0)
            return;
        for (std::size_t p = 0; p < level.size; ++p) {
            if (m_alphabet.holds(level.counts[p], level.rareLetter))
                level.rare[level.rareSize++] = std::uint32_t(p);
        }
    }

    // A candidate tried: every kPumpInterval of them the sink lets events run.
    bool step()
    {
        ++m_search.m_steps;
        if (--m_untilPump > 0)
            return true;
        m_untilPump = kPumpInterval;
        if (m_sink.pump(m_search.m_count)) {
            m_end = RunEnd::Stopped;
            return false;
        }
        return true;
    }

    // Lists the tuple m_tuple[0..k) unless it is the typed text of a 1- or 2-word section.
    bool listTuple()
    {
        m_row.reset();
        if (!m_extras.keys) {
            for (int i = 0; i < m_k; ++i)
                m_row.addEntry(0, m_tuple[i]);
            if (m_k <= 2 && isTypedText())
                return true;
        } else if (!constrainedRow()) {
            return true;
        }
        if (!m_sink.append(m_row)) {
            m_end = RunEnd::Overflowed;
            return false;
        }
        ++m_search.m_count;
        return true;
    }

    // Whether the row, of one or two words, reads as the typed text.
    bool isTypedText()
    {
        m_line.resize(0);
        for (int i = 0; i < m_row.wordCount(); ++i) {
            if (i > 0)
                m_line.append(u' ');
            const ResultRow::Word word = m_row.word(i);
            m_line.append(word.isText() ? word.text : m_lineWords->at(word.index));
        }
        return m_line == m_search.m_typed;
    }

    // The row of a constrained run: the tuple's words and the required ones, each where the
    // included-words order puts it; false when it is the typed text of a 1- or 2-word line.
    bool constrainedRow()
    {
        // The tuple's words are in included order already, and so are the required ones
        // (sorted by key): one merge puts each where the order wants it.
        const auto &required = m_extras.required;
        std::size_t r = 0;
        const auto put = [this](const Required &word) {
            if (word.key % 2 == 1)
                m_row.addEntry(0, word.key / 2, ResultRow::Role::Required);
            else
                m_row.addText(word.word, ResultRow::Role::Required);
        };
        for (int i = 0; i < m_k; ++i) {
            const qint64 key = (*m_extras.keys)[std::size_t(m_tuple[i])];
            for (; r < required.size() && required[r].key <= key; ++r)
                put(required[r]);
            m_row.addEntry(0, key / 2);
        }
        for (; r < required.size(); ++r)
            put(required[r]);
        return !(m_row.wordCount() <= 2 && isTypedText());
    }

    // Chooses words level..k-1 among the candidates of level, which all fit in rest and are
    // not before the word of the previous level.
    bool descend(int level, Counts rest)
    {
        const int left = m_k - level;
        if (left == 1) {
            // The last word has exactly the remaining counts.
            const auto [begin, end] = m_index.find(rest, level == 0 ? 0 : m_tuple[level - 1]);
            for (const int *p = begin; p != end; ++p) {
                if (!step())
                    return false;
                m_tuple[level] = *p;
                if (!listTuple())
                    return false;
            }
            return true;
        }
        if (left == 2)
            return lastTwo(level, rest);
        if (left == 3)
            return lastThree(level, rest);

        const Level &here = m_levels[std::size_t(level)];
        Level &next = m_levels[std::size_t(level) + 1];
        const std::size_t n = here.size;
        const int *indices = here.indices.data();
        const Counts *counts = here.counts.data();
        int *nextIndices = next.indices.data();
        Counts *nextCounts = next.counts.data();
        for (std::size_t i = 0; i < n; ++i) {
            if (!step())
                return false;
            const Counts remaining = rest - counts[i];
            // The next words come from here on and must fit in what remains; a branch whose
            // candidates together miss a remaining letter cannot be completed.
            std::size_t kept = 0;
            Counts present = 0;
            for (std::size_t j = i; j < n; ++j) {
                const Counts c = counts[j];
                const bool fits = m_alphabet.fits(remaining, c);
                nextIndices[kept] = indices[j];
                nextCounts[kept] = c;
                present |= c & (Counts(0) - Counts(fits));
                kept += fits;
            }
            if (kept == 0 || (m_alphabet.present(remaining) & ~m_alphabet.present(present)) != 0)
                continue;
            next.size = kept;
            if (left == 4)
                markRare(next, remaining);
            m_tuple[level] = indices[i];
            if (!descend(level + 1, remaining))
                return false;
        }
        return true;
    }

    // The last two words: each candidate with the one counts that completes it.
    bool lastTwo(int level, Counts rest)
    {
        const Level &here = m_levels[std::size_t(level)];
        for (std::size_t i = 0; i < here.size; ++i) {
            if (!step())
                return false;
            const int word = here.indices[i];
            m_tuple[level] = word;
            const auto [begin, end] = m_index.find(rest - here.counts[i], word);
            for (const int *p = begin; p != end; ++p) {
                if (!step())
                    return false;
                m_tuple[level + 1] = *p;
                if (!listTuple())
                    return false;
            }
        }
        return true;
    }

    // The last three words: the first in order, the other two by the rarest letter.
    bool lastThree(int level, Counts rest)
    {
        const Level &here = m_levels[std::size_t(level)];
        const std::size_t n = here.size;
        const int *indices = here.indices.data();
        const Counts *counts = here.counts.data();
        const int rare = here.rareLetter;
        std::size_t rareFrom = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!step())
                return false;
            const int word = indices[i];
            const Counts remaining = rest - counts[i];
            m_tuple[level] = word;
            while (rareFrom < here.rareSize && here.rare[rareFrom] < i)
                ++rareFrom;
            if (rare < 0 || !m_alphabet.holds(remaining, rare)) {
                // This word took every copy of the rarest letter: try every later candidate.
                for (std::size_t j = i; j < n; ++j) {
                    if (!step())
                        return false;
                    if (!m_alphabet.fits(remaining, counts[j]))
                        continue;
                    const int second = indices[j];
                    const auto [begin, end] = m_index.find(remaining - counts[j], second);
                    for (const int *p = begin; p != end; ++p) {
                        m_tuple[level + 1] = second;
                        m_tuple[level + 2] = *p;
                        if (!listTuple())
                            return false;
                    }
                }
                continue;
            }
            // One of the two holds the rarest letter; a pair whose two words both hold it is
            // taken from its first word only.
            m_pairs.clear();
            for (std::size_t r = rareFrom; r < here.rareSize; ++r) {
                if (!step())
                    return false;
                const std::size_t j = here.rare[r];
                if (!m_alphabet.fits(remaining, counts[j]))
                    continue;
                const int holder = indices[j];
                const Counts other = remaining - counts[j];
                const bool otherHolds = m_alphabet.holds(other, rare);
                const auto [begin, end] = m_index.find(other, otherHolds ? holder : word);
                for (const int *p = begin; p != end; ++p)
                    m_pairs.push_back(holder < *p ? Pair{holder, *p} : Pair{*p, holder});
            }
            std::sort(m_pairs.begin(), m_pairs.end());
            for (const Pair &pair : m_pairs) {
                m_tuple[level + 1] = pair.first;
                m_tuple[level + 2] = pair.second;
                if (!listTuple())
                    return false;
            }
        }
        return true;
    }

    using Pair = std::pair<int, int>;

    AnagramSearch &m_search;
    const LetterAlphabet &m_alphabet;
    const WordList *m_lineWords;
    std::vector<Counts> m_counts;
    CountsIndex m_index;
    ResultSink &m_sink;
    std::vector<int> m_rarity; // the letters, fewest holders first
    std::array<Level, kMaxWords - 2> m_levels;
    std::array<int, kMaxWords> m_tuple = {};
    std::vector<Pair> m_pairs;
    int m_k = 0;
    int m_untilPump = kPumpInterval;
    RunEnd m_end = RunEnd::Completed;
    ResultRow m_row;
    QString m_line;
    Extras m_extras;
};

AnagramSearch::AnagramSearch(const WordList &vocabulary, QString typed, WordCounts counts)
    : m_vocabulary(vocabulary), m_typed(std::move(typed)), m_counts(counts)
{
    // The input box holds at most 26 characters, and the packed counts rely on it.
    m_typed.truncate(kMaxInputLength);
}

AnagramSearch::~AnagramSearch() = default;

QString AnagramSearch::letterString(QStringView typed)
{
    // Phrases are written with apostrophes and punctuation that no vocabulary word holds: only
    // the letters count, every capital in lower case (an accented one too: È is è).
    QString letters;
    letters.reserve(typed.size());
    for (const QChar c : typed) {
        if (c.isLetter())
            letters.append(c.toLower());
    }
    return letters;
}

bool AnagramSearch::isShortWord(QStringView word)
{
    static constexpr char16_t kShortWords[] = {u'a', u'e', u'i', u'o', u'l', u'd'};
    if (word.size() != 1)
        return false;
    return std::find(std::begin(kShortWords), std::end(kShortWords), word[0].unicode()) !=
           std::end(kShortWords);
}

QString AnagramSearch::heading(int k)
{
    return k == 1 ? QStringLiteral("--- 1 parola:") : QStringLiteral("--- %1 parole:").arg(k);
}

RunResult AnagramSearch::run(WordList &included, ResultSink &includedLines,
                             ResultSink &anagramLines)
{
    m_count = 0;
    m_searchStarted = false;
    m_steps = 0;
    RunResult result;

    // The letter string and the words it contains, tested length first, then the
    // short-word table, then the letters. Counts are the packed form of FitsInLetters.
    const QString letters = letterString(m_typed);
    const qsizetype n = letters.size();
    const LetterAlphabet alphabet(letters);
    included.clear();
    std::vector<Counts> counts;
    std::vector<qsizetype> origins; // the vocabulary index of each included word
    for (qsizetype i = 0; i < m_vocabulary.count(); ++i) {
        const qsizetype length = m_vocabulary.lengthAt(i);
        if (length > n)
            continue;
        const QStringView word = m_vocabulary.at(i);
        if (length <= 1 && !isShortWord(word))
            continue;
        Counts c = 0;
        if (!alphabet.countsOf(word, c))
            continue;
        included.append(word);
        counts.push_back(c);
        origins.push_back(i);
    }
    // A fixed table of 10000 lengths would overflow on a long list: every included word has its
    // counts, however many there are, and a length is the sum of its counts.
    ResultRow row;
    for (qsizetype i = 0; i < included.count(); ++i) {
        row.reset();
        row.addEntry(0, i);
        if (!includedLines.append(row)) {
            result.end = RunEnd::Overflowed;
            return result;
        }
    }

    m_searchStarted = true;
    if (m_constraints.active())
        return runConstrained(included, origins, anagramLines);

    // The sections, one per ticked word count.
    Walk walk(*this, alphabet, included, std::move(counts), anagramLines);
    for (int k = 1; k <= kMaxWords; ++k) {
        if (!m_counts[std::size_t(k - 1)])
            continue;
        if (!anagramLines.append(ResultRow::heading(heading(k))) ||
            !anagramLines.append(ResultRow::blank())) {
            result.end = RunEnd::Overflowed;
            break;
        }
        if (!walk.section(k)) {
            result.end = walk.ending();
            break;
        }
        if (!anagramLines.append(ResultRow::blank())) {
            result.end = RunEnd::Overflowed;
            break;
        }
    }
    result.count = m_count;
    return result;
}

namespace {

// The letters a constraint box gives: spaces dropped at the ends, A to Z lowered.
QString constraintWord(const QString &text)
{
    return StringUtils::toLowerAscii(text.trimmed());
}

} // namespace

RunResult AnagramSearch::runConstrained(const WordList &included,
                                        const std::vector<qsizetype> &origins,
                                        ResultSink &anagramLines)
{
    const Constraints &c = m_constraints;
    const bool ranked = !c.ranks.empty();
    const auto rankOf = [&](qsizetype includedIndex) {
        return ranked ? c.ranks[std::size_t(origins[std::size_t(includedIndex)])]
                      : std::uint32_t(0);
    };

    // The required words' letters come out first.
    QString rest = letterString(m_typed);
    m_requiredFit = true;
    Walk::Extras extras;
    for (const QString &typedWord : c.required) {
        const QString word = constraintWord(typedWord);
        for (const QChar ch : word) {
            const qsizetype at = rest.indexOf(ch);
            if (at < 0)
                m_requiredFit = false;
            else
                rest.remove(at, 1);
        }
        // Its place: the included word it is, or where the collation puts it among them.
        qsizetype low = 0;
        qsizetype high = included.count();
        while (low < high) {
            const qsizetype mid = (low + high) / 2;
            if (Collation::compare(included.at(mid), word) <= 0)
                low = mid + 1;
            else
                high = mid;
        }
        qint64 key = 2 * qint64(low);
        for (qsizetype i = 0; i < included.count(); ++i) {
            if (included.at(i) == word) {
                key = 2 * qint64(i) + 1;
                break;
            }
        }
        extras.required.push_back({key, word});
    }
    std::stable_sort(extras.required.begin(), extras.required.end(),
                     [](const auto &a, const auto &b) { return a.key < b.key; });
    QStringList excluded;
    for (const QString &word : c.excluded)
        excluded.append(constraintWord(word));

    // The other words: the included ones that pass every filter and fit what remains.
    const LetterAlphabet alphabet(rest);
    std::vector<Counts> counts;
    std::vector<qint64> keys;
    for (qsizetype i = 0; m_requiredFit && i < included.count(); ++i) {
        const QStringView word = included.at(i);
        if ((c.minLength > 0 && word.size() < c.minLength) ||
            (c.maxLength > 0 && word.size() > c.maxLength))
            continue;
        if (c.commonThreshold > 0 && ranked && rankOf(i) > c.commonThreshold)
            continue;
        if (excluded.contains(word))
            continue;
        Counts wordCounts = 0;
        if (!alphabet.countsOf(word, wordCounts))
            continue;
        counts.push_back(wordCounts);
        keys.push_back(2 * qint64(i) + 1);
    }
    extras.keys = &keys;

    RunResult result;
    const int required = int(c.required.size());
    Walk walk(*this, alphabet, included, std::move(counts), anagramLines);
    walk.setExtras(std::move(extras));
    for (int k = 1; k <= kMaxWords; ++k) {
        if (!m_counts[std::size_t(k - 1)])
            continue;
        if (!anagramLines.append(ResultRow::heading(heading(k))) ||
            !anagramLines.append(ResultRow::blank())) {
            result.end = RunEnd::Overflowed;
            break;
        }
        if (m_requiredFit && k >= required && !walk.section(k - required)) {
            result.end = walk.ending();
            break;
        }
        if (!anagramLines.append(ResultRow::blank())) {
            result.end = RunEnd::Overflowed;
            break;
        }
    }
    result.count = m_count;
    return result;
}
