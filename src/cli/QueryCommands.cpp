// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The commands of the "Ricerca avanzata" window: query, and anagram with its constraints.
#include "CliCommands.h"

#include "CliContext.h"
#include "CliParser.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/QueryPattern.h"
#include "lexicon/UserWords.h"
#include "search/AnagramLists.h"
#include "search/LineListSink.h"
#include "search/WordQuery.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>

namespace {

const QString kVocab = QStringLiteral("vocab");
const QString kUserWords = QStringLiteral("user-words");
const QString kCommon = QStringLiteral("common");
const QString kSort = QStringLiteral("sort");
const QString kLimit = QStringLiteral("limit");

constexpr int kMaxNumber = std::numeric_limits<int>::max();

//! The folder of the word files, where verbix2.frq is looked for.
// The commonness list is read beside the word files, wherever they were found.
QString dataFolder(const CliContext &context)
{
    return context.lexicon().folder();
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

/*!
    The words of the user's list (--vocab personale) and of --user-words FILE
    together; false when a file cannot be read (the message is left on the
    context). Lines of FILE that are not words are reported and skipped.
*/
bool readUserWords(CliContext &context, bool personal, UserWords &words)
{
    if (personal) {
        UserWords::setApplicationIdentity();
        QString message;
        if (!words.load(UserWords::defaultPath(), &message)) {
            context.fail(message, CliContext::kLoadFailed);
            return false;
        }
    }
    if (!context.has(kUserWords))
        return true;
    const QString path = context.value(kUserWords);
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > UserWords::kMaxFileSize ||
        !file.open(QIODevice::ReadOnly)) {
        context.fail(QStringLiteral("Impossibile leggere il file %1.").arg(path),
                     CliContext::kLoadFailed);
        return false;
    }
    const UserWords::ImportReport report = words.importText(file.readAll());
    for (const QString &line : report.problemLines())
        context.fail(path + QStringLiteral(": ") + line, CliContext::kOk);
    return true;
}

//! The rank data, read when an option needs it; a note on stderr when it is missing.
bool loadRanks(CliContext &context, CommonnessRanks &ranks)
{
    if (ranks.ensureLoaded())
        return true;
    context.fail(ranks.note(), CliContext::kOk);
    return false;
}

int query(CliContext &context)
{
    const QString text = context.arguments().constFirst();
    if (text.size() > QueryPattern::kMaxLength)
        return context.usage(
            QStringLiteral("a query takes at most %1 characters").arg(QueryPattern::kMaxLength));
    const QString sort = context.value(kSort);
    if (context.has(kSort) && sort != QStringLiteral("alpha") && sort != QStringLiteral("freq") &&
        sort != QStringLiteral("length"))
        return context.usage(QStringLiteral("--sort takes alpha, freq or length"));
    if (context.has(QStringLiteral("reuse")) && !context.has(QStringLiteral("only")))
        return context.usage(QStringLiteral("--reuse goes with --only"));
    if (text.isEmpty())
        return context.fail(RunTexts::nothingToSearch());
    QueryPattern::Error error;
    const std::optional<QueryPattern> pattern = QueryPattern::parse(text, &error);
    if (!pattern)
        return context.usage(error.message);

    WordQuery::Options options;
    options.contains = context.value(QStringLiteral("contains"));
    options.excludes = context.value(QStringLiteral("excludes"));
    options.only = context.value(QStringLiteral("only"));
    options.reuse = context.has(QStringLiteral("reuse"));
    const VocabularySearch::RangeEdits edits = WordQuery::followQuery(text, {});
    options.range.active = edits.enabled;
    if (edits.enabled) {
        options.range.min = context.clampedNumber(QStringLiteral("min"), edits.lowerBound,
                                                  edits.lowerBound, VocabularySearch::kMaxLength);
        options.range.max =
            context.clampedNumber(QStringLiteral("max"), VocabularySearch::kMaxLength,
                                  edits.lowerBound, VocabularySearch::kMaxLength);
    }
    options.limit = context.clampedNumber(kLimit, 0, 0, kMaxNumber);

    const bool personal = context.value(kVocab) == QStringLiteral("personale");
    UserWords user;
    if (!readUserWords(context, personal, user))
        return CliContext::kLoadFailed;
    const WordList *base = personal ? nullptr : &context.vocabulary(Lexicon::Vocabulary::Complete);
    const WordList userList = user.toWordList();

    CommonnessRanks ranks(Lexicon::locate(CommonnessRanks::kFileName, {dataFolder(context)}));
    const int common = context.clampedNumber(kCommon, 0, 0, kMaxNumber);
    const bool wantsRanks = common > 0 || sort == QStringLiteral("freq");
    std::vector<std::uint32_t> baseRanks;
    std::vector<std::uint32_t> userRanks;
    if (wantsRanks && loadRanks(context, ranks)) {
        options.commonThreshold = std::uint32_t(common);
        if (sort == QStringLiteral("freq"))
            options.order = WordQuery::Order::Commonness;
        if (base)
            baseRanks = ranks.ranksOf(*base);
        userRanks = ranks.ranksOf(userList);
    }
    if (sort == QStringLiteral("length"))
        options.order = WordQuery::Order::Length;

    const std::vector<qsizetype> positions =
        base ? WordQuery::mergePositions(*base, userList) : std::vector<qsizetype>();
    WordQuery::Source vocabulary;
    if (base)
        vocabulary = {base, baseRanks};
    const WordQuery::Source userSource{&userList, userRanks};
    LineListSink sink(context.output());
    const RunResult result =
        WordQuery::run(*pattern, options, vocabulary, userSource, positions, sink);
    context.finishRun(result);
    RunTexts::closeList(SearchKind::Vocabolario, result.count, context.output());
    return CliContext::kOk;
}

bool wantsConstrainedAnagram(const CliContext &context)
{
    for (const char *option :
         {"include", "exclude", "min-len", "max-len", "common", "sort", "limit", "user-words"}) {
        if (context.has(QLatin1StringView(option)))
            return true;
    }
    return context.value(kVocab) == QStringLiteral("personale");
}

int constrainedAnagram(CliContext &context)
{
    const QString phrase = context.arguments().constFirst();
    AnagramSearch::WordCounts counts;
    if (const int status = readAnagramInput(context, counts); status != CliContext::kOk)
        return status;
    const QString sort = context.value(kSort);
    if (context.has(kSort) && sort != QStringLiteral("alpha") && sort != QStringLiteral("freq"))
        return context.usage(QStringLiteral("--sort takes alpha or freq"));
    if (phrase.isEmpty())
        return context.fail(RunTexts::nothingToAnagram());

    const bool personal = context.value(kVocab) == QStringLiteral("personale");
    UserWords user;
    if (!readUserWords(context, personal, user))
        return CliContext::kLoadFailed;
    // The chosen list with the user's words merged in at their places.
    const WordList *base = personal ? nullptr : &context.vocabulary(Lexicon::Vocabulary::Reduced);
    const WordList userList = user.toWordList();
    WordList merged;
    const WordList *vocabulary = base;
    if (!base) {
        vocabulary = &userList;
    } else if (userList.count() > 0) {
        merged = WordQuery::mergedList(*base, userList);
        vocabulary = &merged;
    }

    AnagramSearch::Constraints constraints;
    constraints.required = wordsOption(context, QStringLiteral("include"));
    constraints.excluded = wordsOption(context, QStringLiteral("exclude"));
    constraints.minLength =
        context.clampedNumber(QStringLiteral("min-len"), 0, 0, AnagramSearch::kMaxInputLength);
    constraints.maxLength =
        context.clampedNumber(QStringLiteral("max-len"), 0, 0, AnagramSearch::kMaxInputLength);
    constraints.limit = context.clampedNumber(kLimit, 0, 0, kMaxNumber);
    const int common = context.clampedNumber(kCommon, 0, 0, kMaxNumber);
    CommonnessRanks ranks(Lexicon::locate(CommonnessRanks::kFileName, {dataFolder(context)}));
    std::vector<std::uint32_t> vocabularyRanks;
    if ((common > 0 || sort == QStringLiteral("freq")) && loadRanks(context, ranks)) {
        vocabularyRanks = ranks.ranksOf(*vocabulary);
        constraints.ranks = vocabularyRanks;
        constraints.commonThreshold = std::uint32_t(common);
        constraints.byCommonness = sort == QStringLiteral("freq");
    }

    // The list printed streams to stdout as the run goes (ranked lines as each section ends);
    // the other one is not printed, so it streams nowhere.
    const bool printIncluded = context.has(QStringLiteral("included"));
    LineList otherLines;
    otherLines.streamTo([](QStringView) {});
    LineList &anagramLines = printIncluded ? otherLines : context.output();
    LineList &includedLines = printIncluded ? context.output() : otherLines;
    WordList included;
    LineListSink anagramSink(anagramLines);
    LineListSink includedSink(includedLines);
    AnagramSearch search(*vocabulary, phrase, counts);
    search.setConstraints(constraints);
    const RunResult result = search.run(included, includedSink, anagramSink);
    if (!search.requiredFit()) {
        context.fail(QStringLiteral("Le parole richieste non stanno nelle lettere della frase."),
                     CliContext::kOk);
    }
    const int counter = search.searchStarted() ? result.count : 0;
    if (result.end == RunEnd::Completed) {
        AnagramLists::completeRun(counter, included.count(), AnagramLists::Shown::Anagrams,
                                  anagramLines, includedLines);
    }
    context.finishRun(result);
    RunTexts::closeList(SearchKind::Anagramma, counter, anagramLines);
    return CliContext::kOk;
}

} // namespace CliCommands
