// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AnagramPage.h"

#include "LineList.h"
#include "RunTexts.h"

namespace AnagramPage {

QString total(SubPage active, int anagramCount, qsizetype includedCount)
{
    // The count is narrowed to int, so it must fit in one.
    return active == SubPage::Anagrammi ? RunTexts::total(anagramCount)
                                        : RunTexts::total(int(includedCount));
}

QString ShowAna(int anagramCount, qsizetype includedCount, SubPage active, LineList &anagrams,
                LineList &includedLines)
{
    // Step 1 writes the anagram total; step 4 overwrites it by the active sub-page.
    RunTexts::closeList(SearchKind::Anagramma, anagramCount, anagrams);
    // The list itself decides, not includedCount; once the two lines are in, a second call adds
    // nothing here.
    if (includedLines.isEmpty()) {
        includedLines.append(QStringView());
        includedLines.append(RunTexts::noIncludedWordLine());
    }
    // Uses the counts passed in, not the list sizes, so the message lines just added are not
    // counted.
    return total(active, anagramCount, includedCount);
}

QString completeRun(int anagramCount, qsizetype includedCount, SubPage active, LineList &anagrams,
                    LineList &includedLines)
{
    // The emptiness test comes first because an empty list would ask for index -1. At most one
    // line goes, and before ShowAna can append its own.
    if (!anagrams.isEmpty() && anagrams.at(anagrams.count() - 1).isEmpty())
        anagrams.removeLast();
    return ShowAna(anagramCount, includedCount, active, anagrams, includedLines);
}

QString stopPath(qint64 elapsedMilliseconds, QChar timeSeparator)
{
    // Neither list is passed in, so the rows found so far stay untouched.
    return RunTexts::timeLabel(elapsedMilliseconds, timeSeparator);
}

} // namespace AnagramPage
