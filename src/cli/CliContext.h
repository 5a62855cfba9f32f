// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CliOutput.h"
#include "lexicon/Lexicon.h"
#include "lexicon/Vocabulary.h"
#include "search/ResultSink.h"
#include "search/RowFormat.h"
#include "search/RowList.h"
#include "search/RowListSink.h"
#include "search/RunTexts.h"
#include "search/ShapingSink.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>

/*!
    What a command of the command-line front end works with: its arguments and
    options as parsed, the loaded word lists, the result rows it leaves for
    stdout and the messages it leaves for stderr.

    The result rows stream to stdout as they come (RowList::streamTo), each
    as the command's formatter writes it, all but the last few, which the
    edits of a run's end may still change; so the front end holds one batch of
    rows whatever a run finds. A command may append rows only once it knows
    it will not refuse its input, since a refused command writes nothing on
    stdout.

    A listing command runs its search into listing(), which applies --sort,
    --common and --limit (ShapingSink: one section held at a time when the
    order is not the one found, nothing held otherwise), then closes it with
    finishListing().
*/
class CliContext final
{
public:
    //! Exit statuses of the front end.
    static constexpr int kOk = 0;
    static constexpr int kLoadFailed = 1; // also: output or input failed, memory ran out
    static constexpr int kRefused = 2;    // bad usage, or input the page refuses

    //! Most bytes a command reads from stdin (afa, mirror): 64 MiB, far beyond what the tool
    //! windows' boxes and grid are made for.
    static constexpr qsizetype kMaxInputBytes = qsizetype(64) << 20;

    CliContext(QStringList arguments, QHash<QString, QString> options, const Lexicon &lexicon,
               std::FILE *in, CliOutput &out);
    Q_DISABLE_COPY_MOVE(CliContext)

    const QStringList &arguments() const { return m_arguments; }
    const Lexicon &lexicon() const { return m_lexicon; }
    bool has(const QString &option) const { return m_options.contains(option); }
    QString value(const QString &option) const { return m_options.value(option); }

    //! A whole-number option clamped to [low, high], or fallback when it was not given.
    //! The parser has already refused values that are not whole numbers.
    int clampedNumber(const QString &option, int fallback, int low, int high) const;

    /*!
        The vocabulary of --vocab, or of the page's start-up choice, with the
        words of --user-words added; nothing when the user's list or that file
        cannot be read (the message is left, the status is kLoadFailed).
    */
    std::optional<Vocabulary> vocabulary(Vocabulary::Choice pageDefault);
    //! The words of the user's list (for the personal choices) and of --user-words together;
    //! false when a file cannot be read (the message is left). Lines of the file that are not
    //! words are reported and skipped.
    bool userWords(bool personal, WordList &words);

    //! The status a command ends with when vocabulary() or listing() gave nothing.
    int status() const { return m_status; }

    /*!
        The sink of a listing command's search: rows go to output() through
        format, shaped by --sort, --common and --limit. --sort freq and
        --common read the commonness ranks; without them a note goes to stderr
        and the list is not shaped by them. Null when the ranks file is there
        but cannot be read (the message is left, status() is kLoadFailed).
    */
    ResultSink *listing(std::shared_ptr<const RowFormat> format);
    //! The ranks listing() read for --sort freq or --common; null when it read none.
    const CommonnessRanks *listingRanks() const { return m_ranks; }
    //! The end of the listing's search: the held section goes out, a limit reached ends the
    //! run as complete, and the out-of-resources message is left when the list filled. The
    //! count is the number of result rows listed, which the end lines go by.
    RunResult finishListing(RunResult result);
    //! Whether the value of --sort is one of allowed (found, freq, length; alpha where a
    //! command had it); a usage message otherwise.
    bool checkSort(const QStringList &allowed);

    //! Lines of text for stdout (a command that prints no result list).
    void print(const QStringList &lines) { m_output.appendLines(lines); }

    //! A message on stderr; returns status so a command can end with `return refuse(...)`.
    int fail(const QString &message, int status = kRefused);
    //! Bad usage: a one-line message on stderr, status 2.
    int usage(const QString &message) { return fail(QStringLiteral("verbix-cli: ") + message); }

    //! The result list: its rows go to stdout, each followed by "\n".
    RowList &output() { return m_output; }
    const RowList &output() const { return m_output; }

    //! stdout itself, for a command that prints text rather than a list (mirror).
    CliOutput &rawOutput() { return m_out; }

    //! All of stdin, or nothing when it holds more than kMaxInputBytes; throws CliStreamError
    //! when it cannot be read.
    std::optional<QByteArray> readInput();

    const QStringList &errors() const { return m_errors; }

private:
    QStringList m_arguments;
    QHash<QString, QString> m_options;
    const Lexicon &m_lexicon;
    std::FILE *m_in;
    CliOutput &m_out;
    RowList m_output;
    std::shared_ptr<const RowFormat> m_format;
    QString m_line;
    std::unique_ptr<RowListSink> m_sink;
    std::unique_ptr<ShapingSink> m_shaper;
    const CommonnessRanks *m_ranks = nullptr;
    QStringList m_errors;
    int m_status = kOk;
};
