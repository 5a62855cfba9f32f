// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliCommands.h"

#include "CliParser.h"

namespace CliParser {

const QList<CliCommand> &commands()
{
    static const QList<CliCommand> table = {
        {QStringLiteral("info"), QStringLiteral("info"), {}, 0, 0, &CliCommands::info},
        {QStringLiteral("pattern"),
         QStringLiteral("pattern PATTERN [--min N] [--max N]"),
         {QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("vocab")},
         1,
         1,
         &CliCommands::pattern},
        {QStringLiteral("symbols"), QStringLiteral("symbols"), {}, 0, 0, &CliCommands::symbols},
        {QStringLiteral("anagram"),
         QStringLiteral("anagram PHRASE [--words LIST] [--included]"),
         {QStringLiteral("words"), QStringLiteral("included"), QStringLiteral("vocab")},
         1,
         1,
         &CliCommands::anagram},
        {QStringLiteral("letters"),
         QStringLiteral("letters LETTERS [--min N] [--max N]"),
         {QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("vocab")},
         1,
         1,
         &CliCommands::letters},
    };
    return table;
}

} // namespace CliParser
