// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The crosswords: fill a grid, list its slots.
#include "CliCommands.h"

#include "CliContext.h"
#include "CliParser.h"
#include "crossword/CrosswordFiller.h"
#include "crossword/CrosswordPuzzle.h"
#include "crossword/CrosswordWords.h"
#include "crossword/GridText.h"
#include "crossword/IpuzFile.h"
#include "crossword/SlotSearch.h"
#include "io/RegularFile.h"
#include "io/SafeFileWriter.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/Vocabulary.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

//! No fill: none exists, or the time ran out.
constexpr int kNoFill = 3;
//! A grid file is a few kilobytes; anything past this is not one.
constexpr qint64 kMaxGridBytes = qint64(4) << 20;

/*!
    The words of the chosen vocabulary (--vocab, default completo) with those
    of --user-words, folded for the crosswords, with their commonness ranks.
    false, with the message left on the context, when a file cannot be read.
*/
bool crosswordWords(CliContext &context, CrosswordWords &words)
{
    const std::optional<Vocabulary> vocabulary = context.vocabulary(Vocabulary::Choice::Complete);
    if (!vocabulary)
        return false;
    const Lexicon &lexicon = context.lexicon();
    const CommonnessRanks *ranks = lexicon.ranks();
    // Without the file the words go unranked, with a note; a file that is there but cannot be
    // read ends the command as any file that cannot be read.
    if (!ranks) {
        context.fail(lexicon.ranksNote(),
                     lexicon.ranksFailed() ? CliContext::kLoadFailed : CliContext::kOk);
        if (lexicon.ranksFailed())
            return false;
    }
    const WordList &list = vocabulary->list();
    const std::vector<std::uint32_t> listRanks =
        ranks ? ranks->ranksOf(list)
              : std::vector<std::uint32_t>(std::size_t(list.count()), CommonnessRanks::kRare);
    words.add(list, listRanks);
    words.finish();
    return true;
}

//! The puzzle in the file GRID: a grid text or an ipuz file. Nothing, with the status of the
//! message given, when it cannot be read or is refused.
std::optional<CrosswordPuzzle> readGrid(CliContext &context, int &status)
{
    const QString path = context.arguments().constFirst();
    const std::optional<QByteArray> read = RegularFile::readFile(path, kMaxGridBytes);
    if (!read) {
        status = context.fail(QStringLiteral("Impossibile leggere il file %1.").arg(path),
                              CliContext::kLoadFailed);
        return std::nullopt;
    }
    const QByteArray &bytes = *read;
    GridError error;
    std::optional<CrosswordPuzzle> puzzle;
    if (path.endsWith(QStringLiteral(".ipuz"), Qt::CaseInsensitive) ||
        IpuzFile::looksLikeIpuz(bytes)) {
        puzzle = IpuzFile::read(bytes, &error);
    } else if (std::optional<CrosswordGrid> grid = GridText::read(bytes, &error)) {
        puzzle.emplace();
        puzzle->grid = *grid;
    }
    if (puzzle) {
        if (const std::optional<GridError> unchecked = GridText::uncheckedCell(puzzle->grid)) {
            error = *unchecked;
            puzzle.reset();
        }
    }
    if (!puzzle)
        status = context.fail(path + QStringLiteral(": ") + error.text());
    return puzzle;
}

} // namespace

namespace CliCommands {

int fill(CliContext &context)
{
    CrosswordFiller::Options options;
    if (context.has(QStringLiteral("timeout"))) {
        bool number = false;
        const double seconds = context.value(QStringLiteral("timeout")).toDouble(&number);
        if (!number || !(seconds > 0) || !std::isfinite(seconds))
            return context.usage(QStringLiteral("--timeout takes a number of seconds above 0"));
        options.timeoutMs = qint64(std::min(seconds * 1000.0, 1e15));
        options.timeoutMs = std::max<qint64>(options.timeoutMs, 1);
    }
    int status = CliContext::kOk;
    std::optional<CrosswordPuzzle> puzzle = readGrid(context, status);
    if (!puzzle)
        return status;
    CrosswordWords words;
    if (!crosswordWords(context, words))
        return CliContext::kLoadFailed;

    options.freePairs = context.has(QStringLiteral("free-pairs"));
    options.maxRank = std::uint32_t(
        context.clampedNumber(QStringLiteral("common"), 0, 0, std::numeric_limits<int>::max()));
    if (context.has(QStringLiteral("seed")))
        options.seed = std::uint64_t(
            CliParser::wholeNumber(context.value(QStringLiteral("seed"))).value_or(0));
    const CrosswordFiller::Result result = CrosswordFiller::fill(puzzle->grid, words, options);
    if (result.outcome == CrosswordFiller::Outcome::TimedOut)
        return context.fail(QStringLiteral("Tempo scaduto."), kNoFill);
    if (result.outcome != CrosswordFiller::Outcome::Filled)
        return context.fail(QStringLiteral("Nessuno schema possibile."), kNoFill);

    puzzle->grid = result.grid;
    if (context.has(QStringLiteral("ipuz"))) {
        QString error;
        const QString path = context.value(QStringLiteral("ipuz"));
        if (!SafeFileWriter::save(path, IpuzFile::write(*puzzle), error)) {
            return context.fail(
                QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, error),
                CliContext::kLoadFailed);
        }
    }
    QStringList rows;
    for (int row = 0; row < puzzle->grid.height(); ++row)
        rows.append(puzzle->grid.rowText(row));
    context.print(rows);
    return CliContext::kOk;
}

int listSlots(CliContext &context)
{
    int status = CliContext::kOk;
    const std::optional<CrosswordPuzzle> puzzle = readGrid(context, status);
    if (!puzzle)
        return status;
    CrosswordWords words;
    if (!crosswordWords(context, words))
        return CliContext::kLoadFailed;
    const CrosswordSlots layout(puzzle->grid);
    const std::vector<int> counts = SlotSearch::counts(puzzle->grid, layout, words);
    QStringList lines;
    for (int s = 0; s < layout.count(); ++s) {
        const CrosswordSlots::Slot &slot = layout.at(s);
        lines.append(
            QStringLiteral("%1\t%2\t%3\t%4")
                .arg(slot.number)
                .arg(QChar(slot.direction == CrosswordSlots::Direction::Across ? u'O' : u'V'))
                .arg(QString::fromLatin1(CrosswordSlots::pattern(puzzle->grid, slot)))
                .arg(counts[std::size_t(s)]));
    }
    context.print(lines);
    return CliContext::kOk;
}

} // namespace CliCommands
