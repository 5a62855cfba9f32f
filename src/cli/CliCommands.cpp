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
        {QStringLiteral("analyze"),
         QStringLiteral("analyze TEXT [--skip LIST]"),
         {QStringLiteral("skip"), QStringLiteral("vocab")},
         1,
         1,
         &CliCommands::analyze},
        {QStringLiteral("palindromes"),
         QStringLiteral("palindromes"),
         {QStringLiteral("vocab")},
         0,
         0,
         &CliCommands::palindromes},
        {QStringLiteral("bifronti"),
         QStringLiteral("bifronti"),
         {QStringLiteral("vocab")},
         0,
         0,
         &CliCommands::bifronti},
        {QStringLiteral("bisensi"),
         QStringLiteral("bisensi PATTERN [--min N] [--max N] [--yes LETTERS] [--no LETTERS] | "
                        "bisensi --all"),
         {QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("yes"), QStringLiteral("no"),
          QStringLiteral("all")},
         0,
         1,
         &CliCommands::bisensi},
        {QStringLiteral("describe"),
         QStringLiteral("describe LINE"),
         {},
         1,
         1,
         &CliCommands::describe},
        {QStringLiteral("palindrome"),
         QStringLiteral("palindrome PHRASE"),
         {},
         1,
         1,
         &CliCommands::palindrome},
        {QStringLiteral("cernita"),
         QStringLiteral("cernita PHRASE"),
         {},
         1,
         1,
         &CliCommands::cernita},
        {QStringLiteral("cfa"), QStringLiteral("cfa PHRASE1 PHRASE2"), {}, 2, 2, &CliCommands::cfa},
        {QStringLiteral("afa"),
         QStringLiteral("afa BASE [CANDIDATE ...]   (no candidate: one a line from stdin)"),
         {},
         1,
         -1,
         &CliCommands::afa},
        {QStringLiteral("mirror"), QStringLiteral("mirror < TEXT"), {}, 0, 0, &CliCommands::mirror},
        {QStringLiteral("anagram"),
         QStringLiteral("anagram PHRASE [--words LIST] [--included] [--include WORDS] "
                        "[--exclude WORDS] [--min-len N] [--max-len N] [--common N] "
                        "[--sort alpha|freq] [--limit N] [--user-words FILE]"),
         {QStringLiteral("words"), QStringLiteral("included"), QStringLiteral("vocab"),
          QStringLiteral("include"), QStringLiteral("exclude"), QStringLiteral("min-len"),
          QStringLiteral("max-len"), QStringLiteral("common"), QStringLiteral("sort"),
          QStringLiteral("limit"), QStringLiteral("user-words")},
         1,
         1,
         &CliCommands::anagram},
        {QStringLiteral("query"),
         QStringLiteral("query PATTERN [--contains LETTERS] [--excludes LETTERS] [--only LETTERS "
                        "[--reuse]] [--min N] [--max N] [--vocab ridotto|completo|personale] "
                        "[--common N] [--sort alpha|freq|length] [--limit N] [--user-words FILE]"),
         {QStringLiteral("contains"), QStringLiteral("excludes"), QStringLiteral("only"),
          QStringLiteral("reuse"), QStringLiteral("min"), QStringLiteral("max"),
          QStringLiteral("vocab"), QStringLiteral("common"), QStringLiteral("sort"),
          QStringLiteral("limit"), QStringLiteral("user-words")},
         1,
         1,
         &CliCommands::query},
        {QStringLiteral("combina"),
         QStringLiteral("combina [SCHEME] (--split WORD | --join W1 W2 | --all) [--parts DIAGRAM] "
                        "[--key-min N] [--key-max N] [--pieces N] [--contains W] [--part N=W] "
                        "[--common N] [--sort found|freq|length] [--limit N] [--user-words FILE]"),
         {QStringLiteral("split"), QStringLiteral("join"), QStringLiteral("all"),
          QStringLiteral("parts"), QStringLiteral("key-min"), QStringLiteral("key-max"),
          QStringLiteral("pieces"), QStringLiteral("contains"), QStringLiteral("part"),
          QStringLiteral("vocab"), QStringLiteral("user-words"), QStringLiteral("common"),
          QStringLiteral("sort"), QStringLiteral("limit")},
         0,
         1,
         &CliCommands::combina},
        {QStringLiteral("catena"),
         QStringLiteral("catena FROM TO [--steps cambio,zeppa,scarto] [--limit N] "
                        "[--user-words FILE]"),
         {QStringLiteral("steps"), QStringLiteral("limit"), QStringLiteral("vocab"),
          QStringLiteral("user-words")},
         2,
         2,
         &CliCommands::catena},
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
