// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliContext.h"

#include "CliParser.h"

#include <algorithm>
#include <cstdio>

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

QByteArray CliContext::readInput()
{
    QByteArray data;
    char buffer[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        data.append(buffer, qsizetype(read));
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
