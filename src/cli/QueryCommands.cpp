// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The word query of the "Ricerca avanzata" window.
#include "CliCommands.h"

#include "CliContext.h"
#include "CliParser.h"
#include "lexicon/QueryPattern.h"
#include "lexicon/WordCategories.h"
#include "search/WordLengthFormat.h"
#include "search/WordQuery.h"


namespace CliCommands {

// Checks run from the cheapest to the dearest: length and options, then the query's syntax, then
// the categories file if a filter needs it, and last the vocabulary. The listing opens only after
// all of them.
int query(CliContext &context)
{
    const QString text = context.arguments().constFirst();
    if (text.size() > QueryPattern::kMaxLength)
        return context.usage(
            QStringLiteral("a query takes at most %1 characters").arg(QueryPattern::kMaxLength));
    // reuse is meant to modify --only, so on its own it is refused and not silently dropped.
    if (context.has(QStringLiteral("reuse")) && !context.has(QStringLiteral("only")))
        return context.usage(QStringLiteral("--reuse goes with --only"));
    WordQuery::Options options;
    const QString posOptions[] = {QStringLiteral("pos"), QStringLiteral("no-pos")};
    for (const QString &option : posOptions) {
        // Reset for each option, so the result of --pos cannot carry over to --no-pos.
        bool known = true;
        const WordCategories::Categories categories =
            WordCategories::fromLetters(context.value(option), &known);
        if (!known)
            return context.usage(
                QStringLiteral("--%1 takes category letters (s v g b p f)").arg(option));
        (option == posOptions[0] ? options.anyOf : options.noneOf) = categories;
    }
    // Comes after the option checks, so an empty query with a bad category letter is reported as
    // wrong usage.
    if (text.isEmpty())
        return context.fail(RunTexts::nothingToSearch());
    QueryPattern::Error error;
    const std::optional<QueryPattern> pattern = QueryPattern::parse(text, &error);
    if (!pattern)
        return context.usage(error.message);

    options.contains = context.value(QStringLiteral("contains"));
    options.excludes = context.value(QStringLiteral("excludes"));
    options.only = context.value(QStringLiteral("only"));
    options.reuse = context.has(QStringLiteral("reuse"));
    // The length range follows the query text, as it follows the pattern in the pattern command.
    const VocabularySearch::RangeEdits edits = WordQuery::followQuery(text, {});
    options.range.active = edits.enabled;
    if (edits.enabled) {
        // The query's lower bound is default and floor for --min and floor for --max, so neither
        // end can fall below it: with a bound of 5, --max 3 becomes 5.
        options.range.min = context.clampedNumber(QStringLiteral("min"), edits.lowerBound,
                                                  edits.lowerBound, VocabularySearch::kMaxLength);
        options.range.max =
            context.clampedNumber(QStringLiteral("max"), VocabularySearch::kMaxLength,
                                  edits.lowerBound, VocabularySearch::kMaxLength);
    }

    // The categories are asked for only when --pos or --no-pos named at least one, so other
    // queries never depend on that file.
    if (options.anyOf || options.noneOf) {
        // Without the categories the filter is left out, with a note.
        options.categories = context.lexicon().categories();
        if (!options.categories) {
            const auto &file = context.lexicon().categoriesFile();
            context.fail(file.note(), CliContext::kOk);
            // A file that failed to load ends the command here, before a row is written. Otherwise
            // the search goes on with a null categories pointer.
            if (file.failed())
                return CliContext::kLoadFailed;
        }
    }

    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Complete);
    if (!vocabulary)
        return context.status();
    ResultSink *sink =
        context.listing(std::make_shared<WordLengthFormat>(std::vector{vocabulary->source()}));
    if (!sink)
        return context.status();
    const RunResult result =
        context.finishListing(WordQuery::run(*pattern, options, vocabulary->list(), *sink));
    RunTexts::closeList(RunTexts::wordsFound(), result.count, context.output());
    return CliContext::kOk;
}

} // namespace CliCommands
