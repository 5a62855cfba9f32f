// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The compound games (combina) and the word ladders (catena).
#include "CliCommands.h"

#include "CliContext.h"
#include "CliParser.h"
#include "compound/CompoundIndex.h"
#include "compound/CompoundRowFormat.h"
#include "compound/CompoundSearch.h"
#include "compound/LadderRowFormat.h"
#include "compound/LadderRowSink.h"
#include "compound/WordLadder.h"
#include "lexicon/Lexicon.h"

#include <limits>

namespace {

// Ceiling for --limit in catena: any count an int can hold passes through unclamped.
constexpr int kMaxNumber = std::numeric_limits<int>::max();
// Longest word the commands take, as long as the longest key of the finders.
constexpr int kMaxWordLength = CompoundIndex::kMaxKeyLength;

// One text for two outcomes: combina prints it as a note and goes on, catena ends with it.
QString notListed(const QString &word)
{
    return QStringLiteral("«%1» non è nel vocabolario.").arg(word);
}

} // namespace

namespace CliCommands {

// Settles the whole query before it loads the vocabulary, so a usage error costs no load. The
// order after that matters: the index needs the word list, the sink must exist before the search
// writes rows to it, and the closing lines need the count that finishListing returns.
int combina(CliContext &context)
{
    const QStringList &arguments = context.arguments();
    const bool split = context.has(QStringLiteral("split"));
    const bool join = context.has(QStringLiteral("join"));
    const bool all = context.has(QStringLiteral("all"));
    // Each flag counts as 0 or 1, so the sum is 1 only when exactly one mode is given. No mode
    // makes 0 and --split with --all makes 2; both are refused.
    if (int(split) + int(join) + int(all) != 1)
        return context.usage(QStringLiteral("combina takes one of --split WORD, --join W1 W2, "
                                            "--all"));
    CompoundSearch::Query query;
    if (arguments.isEmpty()) {
        if (!join)
            return context.usage(QStringLiteral("combina needs a scheme, except with --join"));
        // An unset scheme gets past this point only with --join. The row format is told about it
        // below through has_value().
        query.scheme.reset();
    } else {
        // An unknown name leaves the scheme unset, which here means an error and not "no scheme".
        // The message takes its names from CompoundSchemes::all(), so it follows that list without
        // a second copy.
        query.scheme = CompoundSchemes::fromName(arguments.constFirst());
        if (!query.scheme) {
            QStringList names;
            for (const CompoundScheme scheme : CompoundSchemes::all())
                names << CompoundSchemes::name(scheme);
            return context.usage(
                QStringLiteral("schema sconosciuto «%1» (argomento 1); gli "
                               "schemi sono: %2")
                    .arg(arguments.constFirst(), names.join(QStringLiteral(", "))));
        }
    }
    if (split) {
        query.mode = CompoundSearch::Mode::Split;
        query.word1 = context.value(QStringLiteral("split"));
    } else if (join) {
        query.mode = CompoundSearch::Mode::Join;
        // Both words of --join arrive as one value with kValueSeparator between them. value(i)
        // gives an empty string for a piece that is not there, where at(i) would go out of range.
        const QStringList words =
            context.value(QStringLiteral("join")).split(CliParser::kValueSeparator);
        query.word1 = words.value(0);
        query.word2 = words.value(1);
    } else {
        query.mode = CompoundSearch::Mode::All;
    }
    if (context.has(QStringLiteral("parts"))) {
        PartsDiagram::Error error;
        const std::optional<PartsDiagram> diagram =
            PartsDiagram::parse(context.value(QStringLiteral("parts")), &error);
        if (!diagram)
            return context.usage(error.message);
        query.diagram = *diagram;
    }
    // The arguments after the name are the default, the lowest and the highest value. Without
    // --key-min and --key-max the range is 1 to kMaxWordLength, the whole span the index can hold.
    query.keyMin = context.clampedNumber(QStringLiteral("key-min"), 1, 1, kMaxWordLength);
    query.keyMax =
        context.clampedNumber(QStringLiteral("key-max"), kMaxWordLength, 1, kMaxWordLength);
    query.pieces = context.clampedNumber(QStringLiteral("pieces"), CompoundSchemes::kMinPieces,
                                         CompoundSchemes::kMinPieces, CompoundSchemes::kMaxPieces);
    query.contains = context.value(QStringLiteral("contains"));
    if (context.has(QStringLiteral("part"))) {
        const QString part = context.value(QStringLiteral("part"));
        // Only the first "=" divides number from word: "1=casa" gives "1" and "casa". Without one,
        // indexOf returns -1 and left(-1) returns the whole text, so a bare "1" would look like a
        // good number; the equals < 0 test is what refuses it.
        const qsizetype equals = part.indexOf(u'=');
        const QString number = part.left(equals);
        // The number is compared as text because toInt would also take forms such as "01" or "+1".
        if (equals < 0 || (number != QStringLiteral("0") && number != QStringLiteral("1") &&
                           number != QStringLiteral("2")))
            return context.usage(QStringLiteral("--part takes N=WORD, N being 0 (the total), 1 "
                                                "or 2"));
        // Cannot fail: only "0", "1" or "2" get here.
        query.fixedPart = number.toInt();
        query.fixedWord = part.mid(equals + 1);
    }
    // One length check covers all four words. Those the chosen mode or options leave empty pass
    // it.
    for (const QString &word : {query.word1, query.word2, query.fixedWord, query.contains}) {
        if (word.size() > kMaxWordLength)
            return context.usage(
                QStringLiteral("a word takes at most %1 characters").arg(kMaxWordLength));
    }

    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Complete);
    // The context already holds the status of the failed load, so it is handed on as it is.
    if (!vocabulary)
        return context.status();
    const CompoundIndex index(vocabulary->list());
    // A word outside the vocabulary is only noted, with kOk, and the search still runs. catena, by
    // contrast, stops when either end is not listed.
    for (const QString &word : CompoundSearch::missingWords(index, query))
        context.fail(notListed(word), CliContext::kOk);
    // The second argument is true when no scheme was named, which happens only for --join without
    // an argument.
    ResultSink *sink = context.listing(
        std::make_shared<CompoundRowFormat>(vocabulary->source(), !query.scheme.has_value()));
    if (!sink)
        return context.status();
    // The rows are written while run works. The count used below is the one finishListing returns,
    // so both closing texts agree.
    const RunResult result = context.finishListing(CompoundSearch::run(index, query, *sink));
    RunTexts::closeList(CompoundSearch::report(), result.count, context.output());
    // fail with kOk serves to give a message without making the command fail.
    context.fail(RunTexts::total(result.count), CliContext::kOk);
    return CliContext::kOk;
}

// Checks the words and options, then loads the vocabulary, opens the listing and searches. Whether
// the two words are listed is known only from the outcome of the search, so those messages come
// after it.
int catena(CliContext &context)
{
    WordLadder::Query query;
    query.from = context.arguments().value(0);
    query.to = context.arguments().value(1);
    for (const QString &word : {query.from, query.to}) {
        if (word.size() > kMaxWordLength)
            return context.usage(
                QStringLiteral("a word takes at most %1 characters").arg(kMaxWordLength));
    }
    if (context.has(QStringLiteral("steps"))) {
        // Naming steps replaces the default set, so all three start off: "cambio,scarto" leaves
        // zeppa off.
        query.steps = {false, false, false};
        // Empty pieces are kept, so "cambio,," or an empty value reaches the last branch and is
        // refused.
        for (const QString &step : context.value(QStringLiteral("steps")).split(u',')) {
            if (step == QStringLiteral("cambio"))
                query.steps.cambio = true;
            else if (step == QStringLiteral("zeppa"))
                query.steps.zeppa = true;
            else if (step == QStringLiteral("scarto"))
                query.steps.scarto = true;
            else
                return context.usage(QStringLiteral("--steps takes cambio, zeppa and scarto, "
                                                    "separated by commas, not \"%1\"")
                                         .arg(step));
        }
    }
    // 20 chains when --limit is not given; 0 is accepted and handed on as it is.
    query.limit = context.clampedNumber(QStringLiteral("limit"), 20, 0, kMaxNumber);

    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Complete);
    if (!vocabulary)
        return context.status();
    const WordList &list = vocabulary->list();
    // Ranks are optional: without them the search gets an empty span. The span owns nothing, so
    // ranks has to stay alive until run returns.
    const auto ranks = WordLadder::ranksOf(context.lexicon(), vocabulary->source());
    const std::span<const std::uint32_t> rankSpan =
        ranks ? std::span<const std::uint32_t>(*ranks) : std::span<const std::uint32_t>();
    // The ladder ranks and cuts its chains itself: the listing only writes them.
    ResultSink *sink = context.listing(std::make_shared<LadderRowFormat>(vocabulary->source()));
    if (!sink)
        return context.status();
    LadderRowSink chains(list, *sink);
    // One search a run: the groups it makes are not kept after it.
    WordLadder::Index index(list);
    // If neither word is listed, only the first is reported, because its test returns first. Both
    // returns leave before finishListing and the closing lines.
    const WordLadder::Outcome outcome = WordLadder::run(index, query, rankSpan, chains);
    if (!outcome.fromListed)
        return context.fail(notListed(query.from));
    if (!outcome.toListed)
        return context.fail(notListed(query.to));
    const RunResult result = context.finishListing(outcome.run);
    RunTexts::closeList(WordLadder::report(), result.count, context.output());
    // A negative step count means there is no shortest length to report, so the last line is left
    // out.
    if (outcome.steps < 0)
        return CliContext::kOk;
    // The largest 64-bit value is read as a counter that reached its ceiling, so it is printed
    // after "più di". Any lower count, such as 3, is printed as it stands.
    const QString count = outcome.shortest == std::numeric_limits<std::uint64_t>::max()
                              ? QStringLiteral("più di %1").arg(outcome.shortest)
                              : QString::number(outcome.shortest);
    context.fail(QStringLiteral("Catene più brevi: %1, di %2 passi.").arg(count).arg(outcome.steps),
                 CliContext::kOk);
    return CliContext::kOk;
}

} // namespace CliCommands
