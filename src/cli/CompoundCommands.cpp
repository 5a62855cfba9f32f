// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The compound games (combina) and the word ladders (catena).
#include "CliCommands.h"

#include "CliContext.h"
#include "CliParser.h"
#include "compound/CompoundFormat.h"
#include "compound/CompoundIndex.h"
#include "compound/CompoundSearch.h"
#include "compound/WordLadder.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/UserWords.h"
#include "search/LineListSink.h"
#include "search/WordQuery.h"

#include <limits>

namespace {

constexpr int kMaxNumber = std::numeric_limits<int>::max();
// Longest word the commands take, as long as the longest key of the finders.
constexpr int kMaxWordLength = CompoundIndex::kMaxKeyLength;

/*!
    The word list --vocab chooses (completo when it is not given), with the
    words of --user-words FILE merged in at their places; a list made here is
    kept in storage. Null when a file cannot be read (the message is left on
    the context).
*/
const WordList *chosenVocabulary(CliContext &context, WordList &storage)
{
    const QString vocab = context.value(QStringLiteral("vocab"));
    const bool alone = vocab == QStringLiteral("personale");
    UserWords user;
    if (!CliCommands::readUserWords(context, alone || vocab == QStringLiteral("completo+personale"),
                                    user))
        return nullptr;
    if (alone) {
        storage = user.toWordList();
        return &storage;
    }
    const WordList &base = context.lexicon().vocabulary(vocab == QStringLiteral("ridotto")
                                                            ? Lexicon::Vocabulary::Reduced
                                                            : Lexicon::Vocabulary::Complete);
    if (user.count() == 0)
        return &base;
    storage = WordQuery::mergedList(base, user.toWordList());
    return &storage;
}

//! The ranks of the list's words when wanted and available (a note on stderr when missing).
std::vector<std::uint32_t> ranksOf(CliContext &context, const WordList &list, bool noteIfMissing)
{
    CommonnessRanks ranks(
        Lexicon::locate(CommonnessRanks::kFileName, {context.lexicon().folder()}));
    if (noteIfMissing ? CliCommands::loadRanks(context, ranks) : ranks.ensureLoaded())
        return ranks.ranksOf(list);
    return {};
}

QString notListed(const QString &word)
{
    return QStringLiteral("«%1» non è nel vocabolario.").arg(word);
}

// Lines as they are found, made from the records, into the command's output.
class LineSink final : public CompoundSink
{
public:
    LineSink(const WordList &list, LineList &lines, bool named)
        : m_list(list), m_lines(lines), m_named(named)
    {
    }
    bool add(const CompoundRecord &record) override
    {
        CompoundFormat::writeLine(m_line, m_list, record, m_named);
        return m_lines.append(m_line);
    }
    bool pump(int found) override { return m_lines.pump(found); }

private:
    const WordList &m_list;
    LineListSink m_lines;
    bool m_named;
    QString m_line;
};

class ChainLines final : public WordLadder::ChainSink
{
public:
    ChainLines(const WordList &list, LineList &lines) : m_list(list), m_lines(lines) {}
    bool add(std::span<const std::uint32_t> chain) override
    {
        return m_lines.append(WordLadder::line(m_list, chain));
    }
    bool pump(int expanded) override { return m_lines.pump(expanded); }

private:
    const WordList &m_list;
    LineListSink m_lines;
};

} // namespace

namespace CliCommands {

int combina(CliContext &context)
{
    const QStringList &arguments = context.arguments();
    const bool split = context.has(QStringLiteral("split"));
    const bool join = context.has(QStringLiteral("join"));
    const bool all = context.has(QStringLiteral("all"));
    if (int(split) + int(join) + int(all) != 1)
        return context.usage(QStringLiteral("combina takes one of --split WORD, --join W1 W2, "
                                            "--all"));
    CompoundSearch::Query query;
    if (arguments.isEmpty()) {
        if (!join)
            return context.usage(QStringLiteral("combina needs a scheme, except with --join"));
        query.scheme.reset();
    } else {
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
    query.keyMin = context.clampedNumber(QStringLiteral("key-min"), 1, 1, kMaxWordLength);
    query.keyMax =
        context.clampedNumber(QStringLiteral("key-max"), kMaxWordLength, 1, kMaxWordLength);
    query.pieces = context.clampedNumber(QStringLiteral("pieces"), CompoundSchemes::kMinPieces,
                                         CompoundSchemes::kMinPieces, CompoundSchemes::kMaxPieces);
    query.contains = context.value(QStringLiteral("contains"));
    if (context.has(QStringLiteral("part"))) {
        const QString part = context.value(QStringLiteral("part"));
        const qsizetype equals = part.indexOf(u'=');
        const QString number = part.left(equals);
        if (equals < 0 || (number != QStringLiteral("0") && number != QStringLiteral("1") &&
                           number != QStringLiteral("2")))
            return context.usage(QStringLiteral("--part takes N=WORD, N being 0 (the total), 1 "
                                                "or 2"));
        query.fixedPart = number.toInt();
        query.fixedWord = part.mid(equals + 1);
    }
    const QString sort = context.value(QStringLiteral("sort"));
    if (context.has(QStringLiteral("sort")) && sort != QStringLiteral("found") &&
        sort != QStringLiteral("freq") && sort != QStringLiteral("length"))
        return context.usage(QStringLiteral("--sort takes found, freq or length"));
    if (sort == QStringLiteral("length"))
        query.order = CompoundSearch::Order::Length;
    query.limit = context.clampedNumber(QStringLiteral("limit"), 0, 0, kMaxNumber);
    for (const QString &word : {query.word1, query.word2, query.fixedWord, query.contains}) {
        if (word.size() > kMaxWordLength)
            return context.usage(
                QStringLiteral("a word takes at most %1 characters").arg(kMaxWordLength));
    }

    WordList storage;
    const WordList *list = chosenVocabulary(context, storage);
    if (!list)
        return CliContext::kLoadFailed;
    const int common = context.clampedNumber(QStringLiteral("common"), 0, 0, kMaxNumber);
    std::vector<std::uint32_t> ranks;
    if (common > 0 || sort == QStringLiteral("freq"))
        ranks = ranksOf(context, *list, true);
    if (!ranks.empty()) {
        query.commonThreshold = std::uint32_t(common);
        if (sort == QStringLiteral("freq"))
            query.order = CompoundSearch::Order::Commonness;
    }

    const CompoundIndex index(*list);
    for (const QString &word : CompoundSearch::missingWords(index, query))
        context.fail(notListed(word), CliContext::kOk);
    LineSink sink(*list, context.output(), !query.scheme.has_value());
    const RunResult result = CompoundSearch::run(index, query, ranks, sink);
    context.finishRun(result);
    if (result.count == 0 && result.end == RunEnd::Completed)
        context.output().append({QString(), CompoundSearch::noResultLine()});
    context.fail(QStringLiteral("Totale: %1").arg(result.count), CliContext::kOk);
    return CliContext::kOk;
}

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
        query.steps = {false, false, false};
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
    query.limit = context.clampedNumber(QStringLiteral("limit"), 20, 0, kMaxNumber);

    WordList storage;
    const WordList *list = chosenVocabulary(context, storage);
    if (!list)
        return CliContext::kLoadFailed;
    const std::vector<std::uint32_t> ranks = ranksOf(context, *list, false);
    ChainLines sink(*list, context.output());
    const WordLadder::Outcome outcome = WordLadder::run(*list, query, ranks, sink);
    if (!outcome.fromListed)
        return context.fail(notListed(query.from));
    if (!outcome.toListed)
        return context.fail(notListed(query.to));
    context.finishRun(outcome.run);
    if (outcome.steps < 0) {
        context.output().append({QString(), WordLadder::noChainLine()});
        return CliContext::kOk;
    }
    const QString count = outcome.shortest == std::numeric_limits<std::uint64_t>::max()
                              ? QStringLiteral("più di %1").arg(outcome.shortest)
                              : QString::number(outcome.shortest);
    context.fail(QStringLiteral("Catene più brevi: %1, di %2 passi.").arg(count).arg(outcome.steps),
                 CliContext::kOk);
    return CliContext::kOk;
}

} // namespace CliCommands
