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
    };
    return table;
}

} // namespace CliParser
