// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The commands of the phrase tools: palindrome, cernita, cfa, afa, mirror.
#include "CliCommands.h"

#include "CliContext.h"
#include "lexicon/StringUtils.h"
#include "phrase/AnagramAnalysis.h"
#include "phrase/Mirror.h"
#include "phrase/PhraseChecks.h"

#include <algorithm>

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
        upper.append(StringUtils::upperCase(phrase));
    }
    return upper;
}

// The message of an input beyond CliContext::kMaxInputBytes.
int inputTooLong(CliContext &context)
{
    return context.usage(
        QStringLiteral("the input takes at most %1 MiB").arg(CliContext::kMaxInputBytes >> 20));
}

} // namespace

namespace CliCommands {

int palindrome(CliContext &context)
{
    const auto phrase = phrases(context);
    if (!phrase)
        return CliContext::kRefused;
    context.print({PhraseChecks::palindromeVerdict(phrase->constFirst())});
    return CliContext::kOk;
}

int cernita(CliContext &context)
{
    const auto phrase = phrases(context);
    if (!phrase)
        return CliContext::kRefused;
    const PhraseChecks::Cernita check = PhraseChecks::checkCernita(phrase->constFirst());
    context.print({check.excess});
    context.print({check.verdict});
    return CliContext::kOk;
}

int cfa(CliContext &context)
{
    const auto pair = phrases(context);
    if (!pair)
        return CliContext::kRefused;
    const PhraseChecks::AnagramCheck check = PhraseChecks::checkAnagram(pair->at(0), pair->at(1));
    context.print({check.firstExcess});
    context.print({check.secondExcess});
    context.print({check.verdict});
    return CliContext::kOk;
}

int afa(CliContext &context)
{
    // Only the base has a box with a limit; the grid's cells take candidates of any length.
    const QString base = context.arguments().constFirst();
    if (base.size() > PhraseChecks::kMaxPhraseLength)
        return context.usage(QStringLiteral("a phrase takes at most %1 characters")
                                 .arg(PhraseChecks::kMaxPhraseLength));
    const QString upperBase = StringUtils::upperCase(base);
    auto analyse = [&](QStringView candidate) {
        AnagramAnalysis::Row row;
        row[AnagramAnalysis::Candidate] = StringUtils::upperCase(candidate);
        row = AnagramAnalysis::analyseRow(upperBase, std::move(row));
        context.print({row[0] + u'\t' + row[1] + u'\t' + row[2] + u'\t' + row[3]});
    };
    if (context.arguments().size() > 1) {
        for (const QString &candidate : context.arguments().mid(1))
            analyse(candidate);
        return CliContext::kOk;
    }

    // One row per line of stdin: a line ends at LF or CR LF, a final line break adds no row.
    // Rows are analysed one at a time straight from the bytes (a line break is never inside a
    // UTF-8 sequence), so a row costs nothing once its line is printed.
    const std::optional<QByteArray> input = context.readInput();
    if (!input)
        return inputTooLong(context);
    const QByteArrayView bytes(*input);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        analyse(StringUtils::decodeUtf8(line));
        start = next;
    }
    return CliContext::kOk;
}

int mirror(CliContext &context)
{
    std::optional<QByteArray> input = context.readInput();
    if (!input)
        return inputTooLong(context);
    const QString text = Mirror::loadText(*input);
    input.reset();
    // The text, then its reversal a piece at a time: no second copy of the text.
    CliOutput &out = context.rawOutput();
    out.write(text);
    constexpr qsizetype kPiece = 1 << 15;
    QString piece;
    for (qsizetype end = text.size(); end > 0;) {
        const qsizetype begin = std::max<qsizetype>(0, end - kPiece);
        piece.resize(end - begin);
        std::reverse_copy(text.begin() + begin, text.begin() + end, piece.begin());
        out.write(piece);
        end = begin;
    }
    return CliContext::kOk;
}

} // namespace CliCommands
