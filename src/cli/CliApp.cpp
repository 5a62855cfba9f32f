// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliApp.h"

#include "CliContext.h"
#include "CliParser.h"
#include "lexicon/LoadError.h"

#include <QFileInfo>

namespace {

void writeText(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// Lines go out in large UTF-8 chunks: millions of lines print in one pass.
void writeLines(std::FILE *stream, const LineList &lines)
{
    constexpr qsizetype kChunk = 1 << 16;
    QString chunk;
    chunk.reserve(kChunk + 256);
    for (qsizetype i = 0; i < lines.count(); ++i) {
        chunk.append(lines.at(i));
        chunk.append(u'\n');
        if (chunk.size() >= kChunk) {
            writeText(stream, chunk);
            chunk.clear();
        }
    }
    writeText(stream, chunk);
    std::fflush(stream);
}

void writeError(std::FILE *stream, QString message)
{
    // Message boxes break lines with a lone CR; a terminal wants LF.
    message.replace(u'\r', u'\n');
    writeText(stream, message + u'\n');
    std::fflush(stream);
}

} // namespace

namespace CliApp {

int run(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QString error;
    const std::optional<CliInvocation> invocation = CliParser::parse(arguments, error);
    if (!invocation) {
        writeError(err, QStringLiteral("verbix-cli: ") + error);
        return CliContext::kRefused;
    }
    if (invocation->help) {
        writeText(out, CliParser::usageText());
        return CliContext::kOk;
    }
    if (invocation->version) {
        writeText(out, QStringLiteral("verbix-cli " VERBIX_VERSION "\n"));
        return CliContext::kOk;
    }

    // --data DIR reads DIR alone; without it, the desktop program's own search. The binary's
    // folder comes from /proc: there is no QCoreApplication here to ask.
    const QString dataOption = QStringLiteral("data");
    const QStringList folders =
        invocation->options.contains(dataOption)
            ? QStringList{invocation->options.value(dataOption)}
            : Lexicon::defaultFolders(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    Lexicon lexicon;
    if (!lexicon.load(folders)) {
        writeError(err, RunTexts::loadError());
        return CliContext::kLoadFailed;
    }

    CliContext context(invocation->arguments, invocation->options, lexicon);
    int status = CliContext::kOk;
    try {
        status = invocation->command->run(context);
    } catch (const LoadError &) {
        // A list is decoded when a command first needs it; a file that fails then ends the run
        // as one that could not be opened at start-up.
        writeError(err, RunTexts::loadError());
        return CliContext::kLoadFailed;
    }
    for (const QString &message : context.errors())
        writeError(err, message);
    if (status == CliContext::kOk) {
        if (context.rawOutput()) {
            writeText(out, *context.rawOutput());
            std::fflush(out);
        } else {
            writeLines(out, context.output());
        }
    }
    return status;
}

} // namespace CliApp
