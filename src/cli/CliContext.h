// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CliOutput.h"
#include "lexicon/Lexicon.h"
#include "search/LineList.h"
#include "search/ResultSink.h"
#include "search/RunTexts.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

/*!
    What a command of the command-line front end works with: its arguments and
    options as parsed, the loaded word lists, the result lines it leaves for
    stdout and the messages it leaves for stderr.

    The result lines stream to stdout as they come (LineList::streamTo), all
    but the last few, which the edits of a run's end may still change; so the
    front end holds one batch of lines whatever a run finds. A command may
    append lines only once it knows it will not refuse its input, since a
    refused command writes nothing on stdout.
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

    //! The word list of --vocab, or of the page's start-up choice.
    const WordList &vocabulary(Lexicon::Vocabulary pageDefault) const;

    //! A message on stderr; returns status so a command can end with `return refuse(...)`.
    int fail(const QString &message, int status = kRefused);
    //! Bad usage: a one-line message on stderr, status 2.
    int usage(const QString &message) { return fail(QStringLiteral("verbix-cli: ") + message); }
    //! The run's end, as the page closes it: the out-of-resources message when the list filled.
    void finishRun(const RunResult &result);

    //! The result list: its lines go to stdout, each followed by "\n".
    LineList &output() { return m_output; }
    const LineList &output() const { return m_output; }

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
    LineList m_output;
    QStringList m_errors;
};
