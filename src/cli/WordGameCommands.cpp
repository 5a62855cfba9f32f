// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The commands of the anagram and letter pages: anagram, letters.
#include "CliCommands.h"

#include "CliContext.h"
#include "lexicon/CommonnessRanks.h"
#include "search/AnagramLists.h"
#include "search/AnagramSearch.h"
#include "search/LetterSearch.h"
#include "search/LettersFormat.h"
#include "search/WordsFormat.h"

#include <optional>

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

QStringList wordsOption(const CliContext &context, const QString &option)
{
    QStringList words;
    if (!context.has(option))
        return words;
    for (const QString &word : context.value(option).split(u',')) {
        if (!word.trimmed().isEmpty())
            words.append(word.trimmed());
    }
    return words;
}

} // namespace

namespace CliCommands {

/*
    The anagrams of the Anagramma page, with the constraints of the "Ricerca avanzata" window
    when they are given (required and excluded words, word lengths, common words): without
    them the run is the page's, byte for byte.
*/
int anagram(CliContext &context)
{
    const QString phrase = context.arguments().constFirst();
    AnagramSearch::WordCounts counts;
    if (const int status = readAnagramInput(context, counts); status != CliContext::kOk)
        return status;
    if (phrase.isEmpty())
        return context.fail(RunTexts::nothingToAnagram());
    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Reduced);
    if (!vocabulary)
        return context.status();

    // The list printed streams to stdout; the other one is not printed, so it streams nowhere.
    auto included = std::make_shared<WordList>();
    const bool printIncluded = context.has(QStringLiteral("included"));
    ResultSink *printed =
        context.listing(std::make_shared<WordsFormat>(std::vector{WordSource{included, {}}}));
    if (!printed)
        return context.status();
    RowList otherRows;
    otherRows.streamTo([](const ResultRow &) {});
    RowListSink otherSink(otherRows);
    ResultSink &anagramSink = printIncluded ? otherSink : *printed;
    ResultSink &includedSink = printIncluded ? *printed : otherSink;

    AnagramSearch::Constraints constraints;
    constraints.required = wordsOption(context, QStringLiteral("include"));
    constraints.excluded = wordsOption(context, QStringLiteral("exclude"));
    constraints.minLength =
        context.clampedNumber(QStringLiteral("min-len"), 0, 0, AnagramSearch::kMaxInputLength);
    constraints.maxLength =
        context.clampedNumber(QStringLiteral("max-len"), 0, 0, AnagramSearch::kMaxInputLength);
    // The common words filter the walk itself: the lines --common keeps, without walking the
    // others.
    std::vector<std::uint32_t> ranks;
    if (const CommonnessRanks *known = context.listingRanks()) {
        constraints.commonThreshold = std::uint32_t(
            context.clampedNumber(QStringLiteral("common"), 0, 0, std::numeric_limits<int>::max()));
        if (constraints.commonThreshold > 0) {
            ranks = known->ranksOf(vocabulary->list());
            constraints.ranks = ranks;
        }
    }
    AnagramSearch search(vocabulary->list(), phrase, counts);
    search.setConstraints(constraints);
    RunResult result = search.run(*included, includedSink, anagramSink);
    if (!search.requiredFit()) {
        context.fail(QStringLiteral("Le parole richieste non stanno nelle lettere della frase."),
                     CliContext::kOk);
    }
    // The anagram counter keeps its start value, 0 here, when the run ends before the search.
    const bool started = search.searchStarted();
    result = context.finishListing(result);
    const int counter = !started ? 0 : printIncluded ? otherSink.results() : result.count;
    RowList &anagramRows = printIncluded ? otherRows : context.output();
    RowList &includedRows = printIncluded ? context.output() : otherRows;
    if (result.end == RunEnd::Completed) {
        AnagramLists::completeRun(counter, included->count(), AnagramLists::Shown::Anagrams,
                                  anagramRows, includedRows);
    }
    // The run frame's close, as after any run of the page.
    RunTexts::closeList(RunTexts::anagramsFound(), counter, anagramRows);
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

    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Complete);
    if (!vocabulary)
        return context.status();
    ResultSink *sink =
        context.listing(std::make_shared<LettersFormat>(std::vector{vocabulary->source()}));
    if (!sink)
        return context.status();
    const RunResult result =
        context.finishListing(LetterSearch::run(vocabulary->list(), typed, range, *sink));
    RunTexts::closeList(RunTexts::wordsFound(), result.count, context.output());
    return CliContext::kOk;
}

} // namespace CliCommands
