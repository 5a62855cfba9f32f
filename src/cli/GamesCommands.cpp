// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The commands of the Giochi and Bisensi pages: analyze, palindromes, bifronti, bisensi, describe.
#include "CliCommands.h"

#include "CliContext.h"
#include "lexicon/BisensiMeanings.h"
#include "search/AnalysisFormat.h"
#include "search/BisensiFormat.h"
#include "search/BisensiSearch.h"
#include "search/ReversibleFormat.h"
#include "search/WordAnalysis.h"
#include "search/WordLengthFormat.h"
#include "search/WordScans.h"

namespace {

// The --skip names, each the section check box it unticks.
bool untick(const QString &name, WordAnalysis::Sections &sections)
{
    // Ties an option name to the member it switches off, so one loop serves every section.
    struct Box
    {
        const char16_t *name;
        bool WordAnalysis::Sections::*ticked;
    };
    // A new section needs a row here and also its name in the usage text of analyze, which is
    // written out by hand.
    static constexpr Box kBoxes[] = {
        {u"cambi", &WordAnalysis::Sections::cambi},
        {u"zeppe", &WordAnalysis::Sections::zeppe},
        {u"scarti", &WordAnalysis::Sections::scarti},
        {u"scambi", &WordAnalysis::Sections::scambi},
        {u"spostamenti", &WordAnalysis::Sections::spostamenti},
        {u"palindromi", &WordAnalysis::Sections::palindromi},
    };
    for (const Box &box : kBoxes) {
        // The match is exact, case included: "Cambi" finds no box.
        if (name == QStringView(box.name)) {
            sections.*box.ticked = false;
            return true;
        }
    }
    // An unknown name leaves sections untouched; analyze turns the false into a usage error.
    return false;
}

// The shared body of palindromes and bifronti: the caller picks the scan function and the row
// format. Format must be constructible from a vector of word sources. Loading and listing failures
// both return the status already on the context.
template <typename Format>
int scanCommand(CliContext &context, RunResult (*scan)(const WordList &, ResultSink &))
{
    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Complete);
    if (!vocabulary)
        return context.status();
    ResultSink *sink = context.listing(std::make_shared<Format>(std::vector{vocabulary->source()}));
    if (!sink)
        return context.status();
    const RunResult result = context.finishListing(scan(vocabulary->list(), *sink));
    RunTexts::closeList(RunTexts::wordsFound(), result.count, context.output());
    return CliContext::kOk;
}

// Puts the rows of the letters given to --yes or --no on state; false for a letter that
// names no row or already stands on the other side.
bool setRows(const QString &letters, BisensiSearch::FilterState state,
             BisensiSearch::TypeFilter &filter, QString &error)
{
    // Called once for --yes and once for --no on the same filter, which is how a letter given to
    // both sides is noticed. Rows set before a bad letter stay set, so the filter is not to be
    // used after a false.
    for (QChar c : letters) {
        const int row = BisensiSearch::rowOf(c);
        // This test must come before the cast below: a negative row turned into size_t would index
        // far outside the filter.
        if (row < 0) {
            error = QStringLiteral("\"%1\" is not a type letter (s v g b x * l)").arg(c);
            return false;
        }
        auto &cell = filter[std::size_t(row)];
        // Only a cell held by the other side is a clash. "ss" sets the same cell twice and passes,
        // while s in --yes and again in --no finds Si where No is wanted and is refused.
        if (cell != BisensiSearch::FilterState::Indiff && cell != state) {
            error = QStringLiteral("type letter \"%1\" given to both --yes and --no").arg(c);
            return false;
        }
        cell = state;
    }
    return true;
}

} // namespace

namespace CliCommands {

// Checks the length, then the --skip names, then the text itself, and loads the vocabulary only
// when all three pass.
int analyze(CliContext &context)
{
    const QString text = context.arguments().constFirst();
    if (text.size() > WordAnalysis::kMaxTextLength)
        return context.usage(QStringLiteral("a text to analyse takes at most %1 characters")
                                 .arg(WordAnalysis::kMaxTextLength));

    WordAnalysis::Sections sections;
    // Skipping empty parts lets an absent or empty --skip untick nothing, and makes "cambi,,zeppe"
    // the same as "cambi,zeppe".
    const QStringList skipped =
        context.value(QStringLiteral("skip")).split(u',', Qt::SkipEmptyParts);
    for (const QString &name : skipped) {
        if (!untick(name, sections))
            return context.usage(QStringLiteral("--skip takes cambi, zeppe, scarti, scambi, "
                                                "spostamenti and palindromi, not \"%1\"")
                                     .arg(name));
    }
    // A text of the right length can still be refused for its content. That is reported as an
    // input error, not as wrong usage.
    if (!WordAnalysis::acceptsText(text))
        return context.fail(RunTexts::inputError());

    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Complete);
    if (!vocabulary)
        return context.status();
    ResultSink *sink =
        context.listing(std::make_shared<AnalysisFormat>(std::vector{vocabulary->source()}));
    if (!sink)
        return context.status();
    context.finishListing(WordAnalysis::run(vocabulary->list(), text, sections, *sink));
    // An analysis keeps its sections whatever it found: no no-result lines here.
    return CliContext::kOk;
}

// The scan's rows need only the plain word format; bifronti passes a format of its own.
int palindromes(CliContext &context)
{
    return scanCommand<WordLengthFormat>(context, &WordScans::palindromes);
}

int bifronti(CliContext &context)
{
    return scanCommand<ReversibleFormat>(context, &WordScans::reversibles);
}

// Searches the lexicon's own bisensi list, so no vocabulary is chosen or loaded. With --all the
// entire list is run; otherwise a pattern is required and the length range and type filter apply.
int bisensi(CliContext &context)
{
    const bool all = context.has(QStringLiteral("all"));
    const QString pattern = context.arguments().value(0);
    if (pattern.size() > BisensiSearch::kMaxPatternLength)
        return context.usage(QStringLiteral("a pattern takes at most %1 characters")
                                 .arg(BisensiSearch::kMaxPatternLength));

    BisensiSearch::Query query;
    QString error;
    // Runs before the two branches split, so a bad letter is refused with --all too. The || stops
    // at the first failure, so error holds that one's message.
    if (!setRows(context.value(QStringLiteral("yes")), BisensiSearch::FilterState::Si, query.filter,
                 error) ||
        !setRows(context.value(QStringLiteral("no")), BisensiSearch::FilterState::No, query.filter,
                 error))
        return context.usage(error);

    const auto format = std::make_shared<BisensiFormat>(
        std::vector{WordSource::borrowed(context.lexicon().bisensi())});
    RunResult result;
    if (all) {
        ResultSink *sink = context.listing(format);
        if (!sink)
            return context.status();
        result = BisensiSearch::runAll(context.lexicon().bisensi(), *sink);
    } else {
        // value(0) above gives an empty string both for no argument and for an empty one. Asking
        // the list first tells them apart: no argument is a usage error, an empty pattern has
        // nothing to search.
        if (context.arguments().isEmpty())
            return context.usage(QStringLiteral("missing argument: bisensi PATTERN"));
        if (pattern.isEmpty())
            return context.fail(RunTexts::nothingToSearch());
        query.pattern = pattern;
        // Without --min and --max the range runs from 0 to kMaxLength, so no length is left out.
        query.min = context.clampedNumber(QStringLiteral("min"), 0, 0, BisensiSearch::kMaxLength);
        query.max = context.clampedNumber(QStringLiteral("max"), BisensiSearch::kMaxLength, 0,
                                          BisensiSearch::kMaxLength);
        ResultSink *sink = context.listing(format);
        if (!sink)
            return context.status();
        result = BisensiSearch::run(context.lexicon().bisensi(), query, *sink);
    }
    result = context.finishListing(result);
    RunTexts::closeList(RunTexts::wordsFound(), result.count, context.output());
    return CliContext::kOk;
}

// Prints the description of the line and, with --meanings, the meanings of the word that
// describedWord takes from it.
int describe(CliContext &context)
{
    const QString line = context.arguments().constFirst();
    // The meanings file is read first: one that is there but cannot be read prints nothing.
    const BisensiMeanings *meanings = nullptr;
    if (context.has(QStringLiteral("meanings"))) {
        meanings = context.lexicon().meanings();
        const auto &file = context.lexicon().meaningsFile();
        // The note alone does not stop the command: when the file did not fail to load, the
        // description is still printed without meanings.
        if (!meanings)
            context.fail(file.note(), CliContext::kOk);
        if (file.failed())
            return CliContext::kLoadFailed;
    }
    context.print(BisensiSearch::describe(line));
    // Still null when --meanings was not given, so this one test covers both cases.
    if (meanings) {
        const QStringList found = meanings->meanings(BisensiSearch::describedWord(line));
        // The heading is printed only with at least one meaning under it.
        if (!found.isEmpty())
            context.print(QStringList{BisensiSearch::meaningsHeading()} + found);
    }
    return CliContext::kOk;
}

} // namespace CliCommands
