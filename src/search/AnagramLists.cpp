// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AnagramLists.h"

#include "RowList.h"
#include "RunTexts.h"

namespace AnagramLists {

// Closes the anagram and included-word lists when a run ends and gives the total of whichever list
// is shown. completeRun drops a trailing blank row, then hands over to showEnd, which completes
// both lists whatever is shown; interrupted affects the anagram total alone.
QString total(Shown shown, int anagramCount, qsizetype includedCount, bool interrupted)
{
    return shown == Shown::Anagrams ? RunTexts::total(anagramCount, interrupted)
                                    : RunTexts::total(int(includedCount));
}

QString showEnd(int anagramCount, qsizetype includedCount, Shown shown, RowList &anagrams,
                RowList &includedLines)
{
    // The anagram total is written first and then replaced by the total of the list shown.
    RunTexts::closeList(RunTexts::anagramsFound(), anagramCount, anagrams);
    // Tests the rows, not includedCount; once these two rows are in, another call adds none here.
    if (includedLines.isEmpty()) {
        includedLines.append(ResultRow::blank());
        includedLines.append(ResultRow::noResult(RunTexts::noIncludedWordLine()));
    }
    return total(shown, anagramCount, includedCount);
}

QString completeRun(int anagramCount, qsizetype includedCount, Shown shown, RowList &anagrams,
                    RowList &includedLines)
{
    // The empty test must come first: count() - 1 would be -1 on an empty list.
    if (!anagrams.isEmpty() && anagrams.kindAt(anagrams.count() - 1) == ResultRow::Kind::Blank)
        anagrams.removeLast();
    return showEnd(anagramCount, includedCount, shown, anagrams, includedLines);
}

QString stopPath(qint64 elapsedMilliseconds, QChar timeSeparator)
{
    return RunTexts::timeLabel(elapsedMilliseconds, timeSeparator);
}

} // namespace AnagramLists
