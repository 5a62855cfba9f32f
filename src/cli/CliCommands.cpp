// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliCommands.h"

#include "CliParser.h"

namespace CliParser {

// Builds the table that ties each command word to its synopsis, its options, its argument counts
// and the function that carries it out. CliApp runs a command through the entry found for it, so a
// new command needs an entry here as well as its function. The table is built on the first call
// and shared by all later ones.
const QList<CliCommand> &commands()
{
    // What every listing command takes, and what every command with a vocabulary takes.
    const QStringList listing{QStringLiteral("sort"), QStringLiteral("common")};
    // The option lists and the synopsis texts below go in pairs: an entry that adds one of these
    // lists to its options also adds the matching text, or the usage would no longer agree with
    // what is accepted. Entries that take only part of a group write it out themselves: fill has
    // common but not sort, and slots has vocab but not user-words.
    const QStringList vocabulary{QStringLiteral("vocab"), QStringLiteral("user-words")};
    // Both shared texts begin with a space because they are appended directly to a command's own
    // words: palindromes becomes "palindromes [--vocab VOCAB] [--user-words FILE] [--sort
    // found|freq|length] [--common N]".
    const QString listingSynopsis = QStringLiteral(" [--sort found|freq|length] [--common N]");
    // VOCAB is left as a placeholder here, while fill and slots spell out the values in their own
    // synopses.
    const QString vocabularySynopsis = QStringLiteral(" [--vocab VOCAB] [--user-words FILE]");
    // Each entry gives, in order, the command word, the synopsis, the option names without their
    // dashes, the fewest and the most plain arguments, and the function to run. So cfa, with 2 and
    // 2, takes exactly two phrases; bisensi, with 0 and 1, can go without its pattern, as "bisensi
    // --all" does; and afa, with 1 and -1, has no upper limit on its candidates. The synopsis is
    // only text: an option added there must also be added to the list of names. The data option,
    // which CliApp handles for whatever command, is in none of these lists.
    static const QList<CliCommand> table = {
        {QStringLiteral("info"), QStringLiteral("info"), {}, 0, 0, &CliCommands::info},
        {QStringLiteral("pattern"),
         QStringLiteral("pattern PATTERN [--min N] [--max N]") + vocabularySynopsis +
             listingSynopsis,
         QStringList{QStringLiteral("min"), QStringLiteral("max")} + vocabulary + listing,
         1,
         1,
         &CliCommands::pattern},
        {QStringLiteral("symbols"), QStringLiteral("symbols"), {}, 0, 0, &CliCommands::symbols},
        {QStringLiteral("analyze"),
         QStringLiteral("analyze TEXT [--skip LIST]") + vocabularySynopsis + listingSynopsis,
         QStringList{QStringLiteral("skip")} + vocabulary + listing,
         1,
         1,
         &CliCommands::analyze},
        {QStringLiteral("palindromes"),
         QStringLiteral("palindromes") + vocabularySynopsis + listingSynopsis,
         vocabulary + listing,
         0,
         0,
         &CliCommands::palindromes},
        {QStringLiteral("bifronti"),
         QStringLiteral("bifronti") + vocabularySynopsis + listingSynopsis,
         vocabulary + listing,
         0,
         0,
         &CliCommands::bifronti},
        {QStringLiteral("bisensi"),
         QStringLiteral("bisensi PATTERN [--min N] [--max N] [--yes LETTERS] [--no LETTERS] | "
                        "bisensi --all") +
             listingSynopsis,
         QStringList{QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("yes"),
                     QStringLiteral("no"), QStringLiteral("all")} +
             listing,
         0,
         1,
         &CliCommands::bisensi},
        {QStringLiteral("describe"),
         QStringLiteral("describe LINE [--meanings]"),
         {QStringLiteral("meanings")},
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
                        "[--exclude WORDS] [--min-len N] [--max-len N] [--limit N]") +
             vocabularySynopsis + listingSynopsis,
         QStringList{QStringLiteral("words"), QStringLiteral("included"),
                     QStringLiteral("include"), QStringLiteral("exclude"),
                     QStringLiteral("min-len"), QStringLiteral("max-len"), QStringLiteral("limit")} +
             vocabulary + listing,
         1,
         1,
         &CliCommands::anagram},
        {QStringLiteral("query"),
         QStringLiteral("query PATTERN [--contains LETTERS] [--excludes LETTERS] [--only LETTERS "
                        "[--reuse]] [--min N] [--max N] [--limit N] [--pos LETTERS] "
                        "[--no-pos LETTERS]") +
             vocabularySynopsis + listingSynopsis,
         QStringList{QStringLiteral("contains"), QStringLiteral("excludes"), QStringLiteral("only"),
                     QStringLiteral("reuse"), QStringLiteral("min"), QStringLiteral("max"),
                     QStringLiteral("limit"), QStringLiteral("pos"), QStringLiteral("no-pos")} +
             vocabulary + listing,
         1,
         1,
         &CliCommands::query},
        {QStringLiteral("combina"),
         QStringLiteral("combina [SCHEME] (--split WORD | --join W1 W2 | --all) [--parts DIAGRAM] "
                        "[--key-min N] [--key-max N] [--pieces N] [--contains W] [--part N=W] "
                        "[--limit N]") +
             vocabularySynopsis + listingSynopsis,
         QStringList{QStringLiteral("split"), QStringLiteral("join"), QStringLiteral("all"),
                     QStringLiteral("parts"), QStringLiteral("key-min"), QStringLiteral("key-max"),
                     QStringLiteral("pieces"), QStringLiteral("contains"), QStringLiteral("part"),
                     QStringLiteral("limit")} +
             vocabulary + listing,
         0,
         1,
         &CliCommands::combina},
        {QStringLiteral("catena"),
         QStringLiteral("catena FROM TO [--steps cambio,zeppa,scarto] [--limit N]") +
             vocabularySynopsis,
         QStringList{QStringLiteral("steps"), QStringLiteral("limit")} + vocabulary,
         2,
         2,
         &CliCommands::catena},
        {QStringLiteral("letters"),
         QStringLiteral("letters LETTERS [--min N] [--max N]") + vocabularySynopsis +
             listingSynopsis,
         QStringList{QStringLiteral("min"), QStringLiteral("max")} + vocabulary + listing,
         1,
         1,
         &CliCommands::letters},
        {QStringLiteral("fill"),
         QStringLiteral("fill GRID [--vocab ridotto|completo|personale|completo+personale] "
                        "[--user-words FILE] [--common N] [--seed N] [--timeout SECONDS] "
                        "[--free-pairs] [--ipuz OUT]"),
         {QStringLiteral("vocab"), QStringLiteral("user-words"), QStringLiteral("common"),
          QStringLiteral("seed"), QStringLiteral("timeout"), QStringLiteral("free-pairs"),
          QStringLiteral("ipuz")},
         1,
         1,
         &CliCommands::fill},
        {QStringLiteral("slots"),
         QStringLiteral("slots GRID [--vocab ridotto|completo|personale|completo+personale]"),
         {QStringLiteral("vocab")},
         1,
         1,
         &CliCommands::listSlots},
    };
    // The reference is to a static object that is not changed after it is built, so pointers to
    // its entries stay valid after parsing, while the command runs.
    return table;
}

} // namespace CliParser
