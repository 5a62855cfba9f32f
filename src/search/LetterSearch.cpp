// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LetterSearch.h"

#include "ListWalk.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

#include <algorithm>
#include <array>

namespace LetterSearch {

RangeEdits followLetters(QStringView typed, RangeEdits edits)
{
    edits.min = int(typed.size());
    if (edits.max < edits.min)
        edits.max = edits.min;
    if (edits.max > kMaxLength)
        edits.max = kMaxLength;
    return edits;
}

namespace {

// The search reads both spin edits within their bounds: a larger typed value counts as 26.
RangeEdits bounded(RangeEdits range)
{
    return {std::clamp(range.min, 0, kMaxLength), std::clamp(range.max, 0, kMaxLength)};
}

} // namespace

bool acceptsInput(QStringView typed, RangeEdits range)
{
    range = bounded(range);
    if (range.min > range.max)
        return false;
    return range.max >= typed.size() && !typed.isEmpty();
}

RunResult run(const WordList &list, QStringView typed, RangeEdits range, ResultSink &sink)
{
    range = bounded(range);
    const QString letters = StringUtils::toLowerAscii(typed);
    const qsizetype n = letters.size();
    std::array<bool, kMaxLength> used{};
    return ListWalk::run(list, sink, [&](qsizetype i, ResultRow &row) {
        const qsizetype length = list.lengthAt(i);
        if (length < range.min || length > range.max || length < n)
            return false;
        // The range never passes a word longer than 26, so 26 marks are enough.
        const QStringView word = list.at(i);
        // The marks are shared by all words, so those of the previous word must go first; the
        // loops below read no further than length.
        std::fill_n(used.begin(), length, false);
        bool found = true;
        for (const QChar letter : letters) {
            found = false;
            for (qsizetype p = 0; p < length; ++p) {
                // Skipping taken positions makes a letter typed twice need two copies in the word.
                if (!used[std::size_t(p)] && word[p] == letter) {
                    used[std::size_t(p)] = true;
                    found = true;
                    break;
                }
            }
            if (!found)
                break;
        }
        if (!found)
            return false;
        std::uint32_t taken = 0;
        // Bit p stands for position p: the letters "as" in "casa" take positions 1 and 2, giving 2
        // + 4 = 6. At most 26 positions fit in the 32 bits.
        for (qsizetype p = 0; p < length; ++p)
            taken |= std::uint32_t(used[std::size_t(p)]) << p;
        row.addEntry(0, i);
        row.addValue(taken);
        return true;
    });
}

} // namespace LetterSearch
