// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The commands of the vocabulary page: info, pattern, symbols.
#include "CliCommands.h"

#include "CliContext.h"
#include "search/LineListSink.h"
#include "search/VocabularySearch.h"

namespace CliCommands {

int info(CliContext &context)
{
    context.output().append(context.lexicon().infoLines());
    return CliContext::kOk;
}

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
    range.active = edits.enabled;
    if (range.active) {
        range.min = context.clampedNumber(QStringLiteral("min"), edits.lowerBound, edits.lowerBound,
                                          VocabularySearch::kMaxLength);
        range.max = context.clampedNumber(QStringLiteral("max"), VocabularySearch::kMaxLength,
                                          edits.lowerBound, VocabularySearch::kMaxLength);
    }

    LineListSink sink(context.output());
    const RunResult result = VocabularySearch::run(
        context.vocabulary(Lexicon::Vocabulary::Complete), pattern, range, sink);
    context.finishRun(result);
    RunTexts::closeList(SearchKind::Vocabolario, result.count, context.output());
    return CliContext::kOk;
}

int symbols(CliContext &context)
{
    context.output().append(VocabularySearch::symbolHelpLines());
    return CliContext::kOk;
}

} // namespace CliCommands
