// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "lexicon/Lexicon.h"
#include "search/LineList.h"
#include "search/ResultSink.h"
#include "search/RunTexts.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

/*!
    What a command of the command-line front end works with: its arguments and
    options as parsed, the loaded word lists, the result lines it leaves for
    stdout and the messages it leaves for stderr.
*/
class CliContext final
{
public:
    //! Exit statuses of the front end.
    static constexpr int kOk = 0;
    static constexpr int kLoadFailed = 1;
    static constexpr int kRefused = 2; // bad usage, or input the page refuses

    CliContext(QStringList arguments, QHash<QString, QString> options, const Lexicon &lexicon)
        : m_arguments(std::move(arguments)), m_options(std::move(options)), m_lexicon(lexicon)
    {
    }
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

    LineList &output() { return m_output; }
    const LineList &output() const { return m_output; }

    //! Text that goes to stdout as it is, in place of the lines (a command that prints no list).
    void setRawOutput(const QString &text) { m_rawOutput = text; }
    const std::optional<QString> &rawOutput() const { return m_rawOutput; }

    //! All of stdin, for the commands that read it.
    static QByteArray readInput();

    const QStringList &errors() const { return m_errors; }

private:
    QStringList m_arguments;
    QHash<QString, QString> m_options;
    const Lexicon &m_lexicon;
    LineList m_output;
    std::optional<QString> m_rawOutput;
    QStringList m_errors;
};
