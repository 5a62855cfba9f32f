// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliContext.h"

#include "CliParser.h"
#include "CliStreamError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

CliContext::CliContext(QStringList arguments, QHash<QString, QString> options,
                       const Lexicon &lexicon, std::FILE *in, CliOutput &out)
    : m_arguments(std::move(arguments)), m_options(std::move(options)), m_lexicon(lexicon),
      m_in(in), m_out(out)
{
    m_output.streamTo([this](QStringView line) { m_out.writeLine(line); });
}

int CliContext::clampedNumber(const QString &option, int fallback, int low, int high) const
{
    if (!has(option))
        return fallback;
    const qint64 number = CliParser::wholeNumber(value(option)).value_or(low);
    return int(std::clamp<qint64>(number, low, high));
}

const WordList &CliContext::vocabulary(Lexicon::Vocabulary pageDefault) const
{
    if (!has(QStringLiteral("vocab")))
        return m_lexicon.vocabulary(pageDefault);
    return m_lexicon.vocabulary(value(QStringLiteral("vocab")) == QStringLiteral("ridotto")
                                    ? Lexicon::Vocabulary::Reduced
                                    : Lexicon::Vocabulary::Complete);
}

std::optional<QByteArray> CliContext::readInput()
{
    QByteArray data;
    char buffer[1 << 16];
    for (;;) {
        errno = 0;
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, m_in);
        if (data.size() + qsizetype(read) > kMaxInputBytes)
            return std::nullopt;
        data.append(buffer, qsizetype(read));
        if (read < sizeof buffer)
            break;
    }
    // A folder or a failing device as stdin is an error, not an empty input.
    if (std::ferror(m_in)) {
        const int error = errno;
        throw CliStreamError(std::string("cannot read the input: ") +
                             (error != 0 ? std::strerror(error) : "read error"));
    }
    return data;
}

int CliContext::fail(const QString &message, int status)
{
    m_errors.append(message);
    return status;
}

void CliContext::finishRun(const RunResult &result)
{
    if (result.end == RunEnd::Overflowed)
        m_errors.append(RunTexts::outOfResources());
}
