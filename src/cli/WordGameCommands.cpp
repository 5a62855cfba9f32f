// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The commands of the anagram and letter pages: anagram, letters.
#include "CliCommands.h"

#include "CliContext.h"
#include "search/AnagramLists.h"
#include "search/AnagramSearch.h"
#include "search/LetterSearch.h"
#include "search/LineListSink.h"

#include <optional>

namespace CliCommands {

namespace {

// "1,2", "none", ...: the ticked word-count boxes, or nothing when the list is not one.
std::optional<AnagramSearch::WordCounts> parseWordCounts(const QString &text)
{
    AnagramSearch::WordCounts counts{};
    if (text == QStringLiteral("none"))
        return counts;
    const QStringList items = text.split(u',');
    for (const QString &item : items) {
        if (item.size() != 1 || item[0] < u'1' || item[0] > u'5')
            return std::nullopt;
        counts[std::size_t(item[0].unicode() - u'1')] = true;
    }
    return counts;
}

} // namespace

int readAnagramInput(CliContext &context, AnagramSearch::WordCounts &counts)
{
    if (context.arguments().constFirst().size() > AnagramSearch::kMaxInputLength)
        return context.usage(QStringLiteral("a phrase takes at most %1 characters")
                                 .arg(AnagramSearch::kMaxInputLength));
    counts = {true, true, false, false, false};
    if (context.has(QStringLiteral("words"))) {
        const auto given = parseWordCounts(context.value(QStringLiteral("words")));
        if (!given)
            return context.usage(
                QStringLiteral("--words takes word counts 1 to 5 separated by commas, or none"));
        counts = *given;
    }
    return CliContext::kOk;
}

} // namespace CliCommands

namespace CliCommands {

int anagram(CliContext &context)
{
    if (wantsConstrainedAnagram(context))
        return constrainedAnagram(context);
    const QString phrase = context.arguments().constFirst();
    AnagramSearch::WordCounts counts;
    if (const int status = readAnagramInput(context, counts); status != CliContext::kOk)
        return status;
    if (phrase.isEmpty())
        return context.fail(RunTexts::nothingToAnagram());

    // The list printed streams to stdout; the other one is not printed, so it streams nowhere.
    const bool printIncluded = context.has(QStringLiteral("included"));
    LineList otherLines;
    otherLines.streamTo([](QStringView) {});
    LineList &anagramLines = printIncluded ? otherLines : context.output();
    LineList &includedLines = printIncluded ? context.output() : otherLines;
    WordList included;
    LineListSink anagramSink(anagramLines);
    LineListSink includedSink(includedLines);
    AnagramSearch search(context.vocabulary(Lexicon::Vocabulary::Reduced), phrase, counts);
    const RunResult result = search.run(included, includedSink, anagramSink);
    // The anagram counter keeps its start value, 0 here, when the run ends before the search.
    const int counter = search.searchStarted() ? result.count : 0;
    if (result.end == RunEnd::Completed) {
        AnagramLists::completeRun(counter, included.count(), AnagramLists::Shown::Anagrams,
                                  anagramLines, includedLines);
    }
    context.finishRun(result);
    // The run frame's close, as after any run of the page.
    RunTexts::closeList(SearchKind::Anagramma, counter, anagramLines);
    return CliContext::kOk;
}

int letters(CliContext &context)
{
    const QString typed = context.arguments().constFirst();
    if (typed.size() > LetterSearch::kMaxLetters)
        return context.usage(
            QStringLiteral("letters take at most %1 characters").arg(LetterSearch::kMaxLetters));

    // Typing the letters moves the spin edits; values given by hand then replace theirs.
    LetterSearch::RangeEdits range = LetterSearch::followLetters(typed, LetterSearch::RangeEdits{});
    range.min =
        context.clampedNumber(QStringLiteral("min"), range.min, 0, LetterSearch::kMaxLength);
    range.max =
        context.clampedNumber(QStringLiteral("max"), range.max, 0, LetterSearch::kMaxLength);
    if (!LetterSearch::acceptsInput(typed, range))
        return context.fail(RunTexts::inputError());

    LineListSink sink(context.output());
    const RunResult result =
        LetterSearch::run(context.vocabulary(Lexicon::Vocabulary::Complete), typed, range, sink);
    context.finishRun(result);
    RunTexts::closeList(SearchKind::Lettere, result.count, context.output());
    return CliContext::kOk;
}

} // namespace CliCommands
