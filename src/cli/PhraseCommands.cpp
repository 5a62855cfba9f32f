// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The commands of the phrase tools: palindrome, cernita, cfa, afa, mirror.
#include "CliCommands.h"

#include "CliContext.h"
#include "lexicon/StringUtils.h"
#include "tools/AnagramAnalysis.h"
#include "tools/Mirror.h"
#include "tools/PhraseChecks.h"

namespace {

// The arguments as the phrase boxes hold them, or nothing when one is longer than a box takes.
std::optional<QStringList> phrases(CliContext &context)
{
    QStringList upper;
    for (const QString &phrase : context.arguments()) {
        if (phrase.size() > PhraseChecks::kMaxPhraseLength) {
            context.usage(QStringLiteral("a phrase takes at most %1 characters")
                              .arg(PhraseChecks::kMaxPhraseLength));
            return std::nullopt;
        }
        upper.append(PhraseChecks::upperCase(phrase));
    }
    return upper;
}

// The candidate rows of stdin: one per line, a line ending at LF or CR LF, no row after a
// final line break.
QStringList inputLines(const QByteArray &input)
{
    QString text = StringUtils::decodeUtf8(input);
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty() && input.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

namespace CliCommands {

int palindrome(CliContext &context)
{
    const auto phrase = phrases(context);
    if (!phrase)
        return CliContext::kRefused;
    context.output().append(PhraseChecks::palindromeVerdict(phrase->constFirst()));
    return CliContext::kOk;
}

int cernita(CliContext &context)
{
    const auto phrase = phrases(context);
    if (!phrase)
        return CliContext::kRefused;
    const PhraseChecks::Cernita check = PhraseChecks::checkCernita(phrase->constFirst());
    context.output().append(check.excess);
    context.output().append(check.verdict);
    return CliContext::kOk;
}

int cfa(CliContext &context)
{
    const auto pair = phrases(context);
    if (!pair)
        return CliContext::kRefused;
    const PhraseChecks::AnagramCheck check = PhraseChecks::checkAnagram(pair->at(0), pair->at(1));
    context.output().append(check.firstExcess);
    context.output().append(check.secondExcess);
    context.output().append(check.verdict);
    return CliContext::kOk;
}

int afa(CliContext &context)
{
    // Only the base has a box with a limit; the grid's cells take candidates of any length.
    const QString base = context.arguments().constFirst();
    if (base.size() > PhraseChecks::kMaxPhraseLength)
        return context.usage(QStringLiteral("a phrase takes at most %1 characters")
                                 .arg(PhraseChecks::kMaxPhraseLength));
    QStringList candidates = context.arguments().mid(1);
    if (candidates.isEmpty())
        candidates = inputLines(context.readInput());

    QList<AnagramAnalysis::Row> rows;
    rows.reserve(candidates.size());
    for (const QString &candidate : std::as_const(candidates)) {
        AnagramAnalysis::Row row;
        row[AnagramAnalysis::Candidate] = PhraseChecks::upperCase(candidate);
        rows.append(row);
    }
    rows = AnagramAnalysis::analyse(PhraseChecks::upperCase(base), std::move(rows));
    for (const AnagramAnalysis::Row &row : std::as_const(rows)) {
        context.output().append(row[0] + u'\t' + row[1] + u'\t' + row[2] + u'\t' + row[3]);
    }
    return CliContext::kOk;
}

int mirror(CliContext &context)
{
    context.setRawOutput(Mirror::mirrored(Mirror::loadText(context.readInput())));
    return CliContext::kOk;
}

} // namespace CliCommands
