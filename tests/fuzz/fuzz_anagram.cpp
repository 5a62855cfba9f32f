// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The anagram search against the brute-force enumeration of every word tuple, with a result
// list that may fill up at any line.
#include "FuzzCheck.h"

#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "search/AnagramLists.h"
#include "search/AnagramSearch.h"
#include "search/RowListSink.h"
#include "search/WordsFormat.h"

#include <map>
#include <vector>

namespace {

struct Lines
{
    QStringList included;
    QStringList anagrams;
    int count = 0;
};

// Every vocabulary word whose letters the letter string holds, then, for each ticked count k,
// every tuple i1 <= ... <= ik of those words, in lexicographic order, that spells exactly the
// letter string, less the 1- and 2-word lines equal to the typed text. The lines as the run
// writes them, before the page's end-of-run edits.
Lines bruteForce(const QStringList &vocabulary, QString typed, AnagramSearch::WordCounts ticked)
{
    typed.truncate(AnagramSearch::kMaxInputLength);
    // Only the letters count, every capital lowered.
    QString letters;
    for (const QChar c : std::as_const(typed)) {
        if (c.isLetter())
            letters += c.toLower();
    }
    const QString shortWords[] = {QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("i"),
                                  QStringLiteral("o"), QStringLiteral("l"), QStringLiteral("d")};
    // Multiset containment by counting, independent of the engine's own letter functions.
    auto fits = [&](const QString &word) {
        QString left = letters;
        for (const QChar c : word) {
            const qsizetype at = left.indexOf(c);
            if (at < 0)
                return false;
            left.remove(at, 1);
        }
        return true;
    };

    Lines out;
    QStringList included;
    for (const QString &w : vocabulary) {
        if (w.size() > letters.size())
            continue;
        if (w.size() <= 1 &&
            std::find(std::begin(shortWords), std::end(shortWords), w) == std::end(shortWords))
            continue;
        if (fits(w))
            included << w;
    }
    out.included = included;
    // Each word as its length and letter counts: a tuple is tested by sums, and only a match
    // builds its line.
    auto counts = [](const QString &text) {
        std::map<char16_t, int> c;
        for (const QChar ch : text)
            ++c[ch.unicode()];
        return c;
    };
    const auto target = counts(letters);
    std::vector<std::map<char16_t, int>> wordCounts;
    for (const QString &w : std::as_const(included))
        wordCounts.push_back(counts(w));
    const int m = int(included.size());
    for (int k = 1; k <= AnagramSearch::kMaxWords; ++k) {
        if (!ticked[std::size_t(k - 1)])
            continue;
        out.anagrams << AnagramSearch::heading(k) << QString();
        std::vector<int> t(std::size_t(k), 0);
        while (m > 0) {
            qsizetype length = 0;
            for (const int i : t)
                length += included[i].size();
            bool spells = length == letters.size();
            if (spells) {
                std::map<char16_t, int> sum;
                for (const int i : t) {
                    for (const auto &[ch, n] : wordCounts[std::size_t(i)])
                        sum[ch] += n;
                }
                spells = sum == target;
            }
            if (spells) {
                QStringList words;
                for (const int i : t)
                    words << included[i];
                const QString line = words.join(u' ');
                if (!(k <= 2 && line == typed)) {
                    out.anagrams << line;
                    ++out.count;
                }
            }
            int j = k - 1;
            while (j >= 0 && t[std::size_t(j)] == m - 1)
                --j;
            if (j < 0)
                break;
            ++t[std::size_t(j)];
            for (int l = j + 1; l < k; ++l)
                t[std::size_t(l)] = t[std::size_t(j)];
        }
        out.anagrams << QString();
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    AnagramSearch::WordCounts ticked{};
    const unsigned boxes = input.byte();
    for (std::size_t k = 0; k < ticked.size(); ++k)
        ticked[k] = boxes & (1u << k);
    // Beyond 200 lines nothing fills; below, the list fills at that line.
    const unsigned limit = input.number(256);
    // A small alphabet gives many anagrams; the typed text first, then the words. An apostrophe,
    // a full stop and capitals, accented too, as phrases are written.
    const char alphabet[] = {'a', 'b', 'c',    'd',    'e', 'i',  'l', 'o',
                             'A', ' ', '\xe8', '\xc8', 'x', '\'', '.'};
    auto text = [&](const QByteArray &raw, int longest) {
        QString t;
        for (const char b : raw.left(longest))
            t += QChar(char16_t(static_cast<unsigned char>(
                alphabet[static_cast<unsigned char>(b) % sizeof alphabet])));
        return t;
    };
    const QString typed = text(input.until(0), 14);
    QStringList vocabulary;
    while (!input.atEnd() && vocabulary.size() < 16)
        vocabulary << text(input.until(0), 6).remove(u' ');
    // Five-word tuples of 16 words are 15,504: enough for a single input.
    const Lines expected = bruteForce(vocabulary, typed, ticked);

    const WordList words = WordList::fromStrings(vocabulary);
    WordList included;
    RowList anagramLines;
    RowList includedLines;
    const qsizetype sinkLimit = limit < 200 ? qsizetype(limit) : RowListSink::kDefaultLimit;
    RowListSink anagramSink(anagramLines, sinkLimit);
    RowListSink includedSink(includedLines, sinkLimit);
    AnagramSearch search(words, typed, ticked);
    const RunResult result = search.run(included, includedSink, anagramSink);
    // The rows as the lists show them.
    const WordsFormat format({WordSource::borrowed(included)});
    const auto textOf = [&format](const RowList &rows) {
        QStringList lines;
        for (qsizetype i = 0; i < rows.count(); ++i)
            lines << format.text(rows.at(i));
        return lines;
    };

    const QString what = QStringLiteral("typed \"%1\" vocabulary %2 limit %3")
                             .arg(typed, vocabulary.join(u','))
                             .arg(limit);
    if (expected.included.size() > sinkLimit) {
        // The included list fills: the run ends before the search.
        FUZZ_CHECK(result.end == RunEnd::Overflowed, what);
        FUZZ_CHECK(textOf(includedLines) == expected.included.mid(0, sinkLimit), what);
        FUZZ_CHECK(anagramLines.isEmpty(), what);
        return 0;
    }
    FUZZ_CHECK(textOf(includedLines) == expected.included, what);
    FUZZ_CHECK(included.count() == expected.included.size(), what);
    if (expected.anagrams.size() > sinkLimit) {
        FUZZ_CHECK(result.end == RunEnd::Overflowed, what);
        FUZZ_CHECK(textOf(anagramLines) == expected.anagrams.mid(0, sinkLimit), what);
        return 0;
    }
    FUZZ_CHECK(result.end == RunEnd::Completed, what);
    FUZZ_CHECK(result.count == expected.count, what);
    FUZZ_CHECK(textOf(anagramLines) == expected.anagrams, what);
    // The page's end of the run: the last empty line goes, an empty list gets its notice.
    AnagramLists::completeRun(result.count, included.count(), AnagramLists::Shown::Anagrams,
                              anagramLines, includedLines);
    if (expected.count == 0)
        FUZZ_CHECK(anagramLines.count() == 2 && textOf(anagramLines).at(0).isEmpty(), what);
    else
        FUZZ_CHECK(anagramLines.count() == expected.anagrams.size() - 1, what);
    return 0;
}
