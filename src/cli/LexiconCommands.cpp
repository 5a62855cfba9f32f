// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The commands of the vocabulary page: info, pattern, symbols.
#include "CliCommands.h"

#include "CliContext.h"
#include "search/VocabularySearch.h"
#include "search/WordLengthFormat.h"

namespace CliCommands {

// The lines come ready from the lexicon and are printed directly, with no listing to open or
// close.
int info(CliContext &context)
{
    context.print(context.lexicon().infoLines());
    return CliContext::kOk;
}

// Refuses a pattern that is too long or empty before loading the vocabulary, then works out the
// length range and lists the matches.
int pattern(CliContext &context)
{
    const QString pattern = context.arguments().constFirst();
    if (pattern.size() > VocabularySearch::kMaxPatternLength)
        return context.usage(QStringLiteral("a pattern takes at most %1 characters")
                                 .arg(VocabularySearch::kMaxPatternLength));
    if (pattern.isEmpty())
        return context.fail(RunTexts::nothingToSearch());

    // The range follows the pattern exactly as the page's spin edits do.
    const VocabularySearch::RangeEdits edits =
        VocabularySearch::followPattern(pattern, VocabularySearch::RangeEdits{});
    VocabularySearch::LengthRange range;
    // While the edits are disabled for this pattern the range stays inactive, and --min and --max
    // are not even read.
    range.active = edits.enabled;
    if (range.active) {
        // The lower bound is both default and floor. With a bound of 4, leaving out --min gives 4
        // and so does --min 2, while --min 6 gives 6.
        range.min = context.clampedNumber(QStringLiteral("min"), edits.lowerBound, edits.lowerBound,
                                          VocabularySearch::kMaxLength);
        // The same bound is the floor here, so a --max of 2 with a bound of 4 becomes 4.
        range.max = context.clampedNumber(QStringLiteral("max"), VocabularySearch::kMaxLength,
                                          edits.lowerBound, VocabularySearch::kMaxLength);
    }

    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Complete);
    if (!vocabulary)
        return context.status();
    ResultSink *sink =
        context.listing(std::make_shared<WordLengthFormat>(std::vector{vocabulary->source()}));
    if (!sink)
        return context.status();
    // The rows go out during the run; the count for the closing text exists only after
    // finishListing.
    const RunResult result = context.finishListing(
        VocabularySearch::run(vocabulary->list(), pattern, range, *sink));
    RunTexts::closeList(RunTexts::wordsFound(), result.count, context.output());
    return CliContext::kOk;
}

int symbols(CliContext &context)
{
    context.print(VocabularySearch::symbolHelpLines());
    return CliContext::kOk;
}

} // namespace CliCommands
