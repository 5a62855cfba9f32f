// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliApp.h"

#include "CliContext.h"
#include "CliOutput.h"
#include "CliParser.h"
#include "CliStreamError.h"
#include "lexicon/LoadError.h"

#include <QFileInfo>

#include <new>

namespace {

void writeError(std::FILE *stream, QString message)
{
    // Message boxes break lines with a lone CR; a terminal wants LF.
    message.replace(u'\r', u'\n');
    const QByteArray bytes = (message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

int runCommand(const QStringList &arguments, std::FILE *in, CliOutput &out, std::FILE *err)
{
    QString error;
    const std::optional<CliInvocation> invocation = CliParser::parse(arguments, error);
    if (!invocation) {
        writeError(err, QStringLiteral("verbix-cli: ") + error);
        return CliContext::kRefused;
    }
    if (invocation->help) {
        out.write(CliParser::usageText());
        out.finish();
        return CliContext::kOk;
    }
    if (invocation->version) {
        out.write(QStringLiteral("verbix-cli " VERBIX_VERSION "\n"));
        out.finish();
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
        writeError(err, RunTexts::loadError() + u'\n' + lexicon.loadFailure());
        return CliContext::kLoadFailed;
    }

    CliContext context(invocation->arguments, invocation->options, lexicon, in, out);
    int status = CliContext::kOk;
    try {
        status = invocation->command->run(context);
    } catch (const LoadError &error) {
        // A list is decoded when a command first needs it; a file that fails then ends the run
        // as one that could not be opened at start-up.
        writeError(err, RunTexts::loadError() + u'\n' + error.details());
        return CliContext::kLoadFailed;
    }
    for (const QString &message : context.errors())
        writeError(err, message);
    if (status == CliContext::kOk) {
        context.output().finish();
        out.finish();
    }
    return status;
}

} // namespace

namespace CliApp {

int run(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err)
{
    // One place for the failures that can strike anywhere in a command. Their messages are
    // written without building texts, which might need the memory that ran out.
    try {
        CliOutput output(out);
        return runCommand(arguments, in, output, err);
    } catch (const CliStreamError &failure) {
        std::fputs("verbix-cli: ", err);
        std::fputs(failure.what(), err);
        std::fputs("\n", err);
    } catch (const std::bad_alloc &) {
        std::fputs("verbix-cli: out of memory\n", err);
    }
    std::fflush(err);
    return CliContext::kLoadFailed;
}

} // namespace CliApp
