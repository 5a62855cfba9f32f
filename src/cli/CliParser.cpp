// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliParser.h"

#include "CliCommands.h"
#include "lexicon/Vocabulary.h"

namespace {

// Turns the words of the command line into a CliInvocation, or into a one-line error and no
// result. parse() first walks the tokens, looking up each option with findOption() in the tables
// below and setting the positional ones aside. It then takes the first positional as the command
// and checks the options, the values of --vocab and --sort and the number of arguments against it.
// --help and --version return between the two stages. wholeNumber() checks numeric values here and
// reads them again in CliContext::clampedNumber(), and usageText() builds the help from the
// command table and fixed text.
struct OptionSpec
{
    // Without the leading dashes, as parse() cuts it from the token.
    const char *name;
    // Decides whether parse() may consume the next token; a flag given with = is refused.
    bool takesValue;
    // Has parse() test the value with wholeNumber(). It is looked at just for options that take a
    // value; the text of the others, such as --timeout or --words, passes on unchecked from here.
    bool numeric;
};

// Every option any command knows; a command says which of them it takes.
constexpr OptionSpec kOptions[] = {
    {"data", true, false}, {"vocab", true, false}, {"min", true, true},
    {"max", true, true},   {"words", true, false}, {"included", false, false},
    {"skip", true, false}, {"yes", true, false},   {"no", true, false},
    {"all", false, false}, {"help", false, false}, {"version", false, false},
};
// The options of the word query and the constrained anagrams (QueryCommands.cpp).
constexpr OptionSpec kQueryOptions[] = {
    {"contains", true, false}, {"excludes", true, false},   {"only", true, false},
    {"reuse", false, false},   {"common", true, true},      {"sort", true, false},
    {"limit", true, true},     {"user-words", true, false}, {"include", true, false},
    {"exclude", true, false},  {"min-len", true, true},     {"max-len", true, true},
};
// The options of the crossword fill (CrosswordCommands.cpp).
constexpr OptionSpec kCrosswordOptions[] = {
    {"seed", true, true}, {"timeout", true, false}, {"free-pairs", false, false},
    {"ipuz", true, false},
};
// The categories and meanings of the word files (query, describe).
constexpr OptionSpec kWordInfoOptions[] = {
    {"pos", true, false}, {"no-pos", true, false}, {"meanings", false, false}};

// The options of the compound games and the word ladders (CompoundCommands.cpp); --join takes
// two values.
constexpr OptionSpec kCompoundOptions[] = {
    {"split", true, false},  {"join", true, false},   {"parts", true, false},
    {"key-min", true, true}, {"key-max", true, true}, {"pieces", true, true},
    {"part", true, false},   {"steps", true, false},
};

// Finds an option in whichever table holds it, whatever the command; parse() checks later whether
// the command takes it. A new option therefore needs an entry in a table and in the options of its
// command. The pointer leads into constant tables and stays valid; it is null for an unknown name.
const OptionSpec *findOption(const QString &name)
{
    for (const OptionSpec &spec : kOptions) {
        if (name == QLatin1StringView(spec.name))
            return &spec;
    }
    for (const OptionSpec &spec : kQueryOptions) {
        if (name == QLatin1StringView(spec.name))
            return &spec;
    }
    for (const OptionSpec &spec : kCrosswordOptions) {
        if (name == QLatin1StringView(spec.name))
            return &spec;
    }
    for (const OptionSpec &spec : kCompoundOptions) {
        if (name == QLatin1StringView(spec.name))
            return &spec;
    }
    for (const OptionSpec &spec : kWordInfoOptions) {
        if (name == QLatin1StringView(spec.name))
            return &spec;
    }
    return nullptr;
}

} // namespace

namespace CliParser {

// Accepts one optional sign and then ASCII digits to the end of the text. An empty text, a sign
// alone, a space or a trailing letter gives nothing.
std::optional<qint64> wholeNumber(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        // The value is held at 2^40, so the next step, at most ten times that plus 9, still fits
        // in 64 bits however many digits follow. Thirteen nines give 1099511627776. The loop goes
        // on after the cap, so a later character that is no digit is still refused.
        value = qMin<qint64>(value * 10 + (text[i].unicode() - u'0'), qint64(1) << 40);
    }
    return negative ? -value : value;
}

// Gives nothing and sets error at the first problem found; error is left alone on success. A
// caller must look at help and version before using command, because those two return before any
// command is looked up.
std::optional<CliInvocation> parse(const QStringList &arguments, QString &error)
{
    CliInvocation invocation;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &token = arguments[i];
        // A lone - counts as an argument, and so does everything after --. A pattern that itself
        // begins with a dash has to follow --, otherwise it is read as an option.
        if (optionsEnded || token == QStringLiteral("-") || !token.startsWith(u'-')) {
            positional.append(token);
            continue;
        }
        if (token == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (!token.startsWith(QStringLiteral("--"))) {
            error = QStringLiteral("unknown option %1").arg(token);
            return std::nullopt;
        }
        const qsizetype equals = token.indexOf(u'=');
        // Just the first = splits the token. For --sort=freq, equals is 6, so mid(2, 4) gives sort
        // and mid(7) gives freq; --part=2=abc keeps 2=abc as its value. Without =, the length -1
        // takes the rest of the token.
        const QString name = token.mid(2, equals < 0 ? -1 : equals - 2);
        const OptionSpec *spec = findOption(name);
        if (!spec) {
            error = QStringLiteral("unknown option --%1").arg(name);
            return std::nullopt;
        }
        QString value;
        if (spec->takesValue) {
            if (equals >= 0) {
                value = token.mid(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // The next token is taken whatever it looks like, which lets --min -5 reach the
                // number check. Advancing i keeps it from being read again as an option or
                // argument.
                value = arguments[++i];
            } else {
                error = QStringLiteral("option --%1 needs a value").arg(name);
                return std::nullopt;
            }
            // The second word is the next token even when the first came after =, so --join=W1 W2
            // and --join W1 W2 give the same value. The two are stored as one string with
            // kValueSeparator between them.
            if (name == QStringLiteral("join")) {
                if (i + 1 >= arguments.size()) {
                    error = QStringLiteral("option --join needs two words");
                    return std::nullopt;
                }
                value += kValueSeparator + arguments[++i];
            }
            if (spec->numeric && !wholeNumber(value)) {
                error =
                    QStringLiteral("option --%1 needs a whole number, not \"%2\"").arg(name, value);
                return std::nullopt;
            }
        } else if (equals >= 0) {
            error = QStringLiteral("option --%1 takes no value").arg(name);
            return std::nullopt;
        }
        // A repeated option replaces the earlier one: --limit 5 --limit 10 leaves 10. Flags are
        // stored too, with no text, so their presence has to be tested with contains().
        invocation.options.insert(name, value);
    }

    invocation.help = invocation.options.contains(QStringLiteral("help"));
    invocation.version = invocation.options.contains(QStringLiteral("version"));
    // Help and version need no command and skip the checks below, but a malformed option anywhere
    // on the line has already been refused by the loop above.
    if (invocation.help || invocation.version)
        return invocation;

    if (positional.isEmpty()) {
        error = QStringLiteral("no command given (try --help)");
        return std::nullopt;
    }
    // Taking the command off here leaves just its own arguments for the counts below. Options may
    // stand before or after the command, since the loop has already separated them.
    const QString name = positional.takeFirst();
    for (const CliCommand &command : commands()) {
        // The invocation keeps a pointer into the table that commands() returns, so that table
        // must outlive it.
        if (command.name == name)
            invocation.command = &command;
    }
    if (!invocation.command) {
        error = QStringLiteral("unknown command %1").arg(name);
        return std::nullopt;
    }
    const CliCommand &command = *invocation.command;
    for (auto it = invocation.options.cbegin(); it != invocation.options.cend(); ++it) {
        // --data is accepted with every command and need not be in its options. The hash has no
        // fixed order, so with several options out of place, which one the message names is not
        // defined.
        if (it.key() != QStringLiteral("data") && !command.options.contains(it.key())) {
            error = QStringLiteral("%1 takes no option --%2").arg(command.name, it.key());
            return std::nullopt;
        }
    }
    const QString vocab = invocation.options.value(QStringLiteral("vocab"));
    // CliContext::vocabulary() dereferences the result of fromName() without a test and depends on
    // this refusal.
    if (invocation.options.contains(QStringLiteral("vocab")) && !Vocabulary::fromName(vocab)) {
        error = QStringLiteral("--vocab takes ridotto, completo, personale or completo+personale, "
                               "not \"%1\"")
                    .arg(vocab);
        return std::nullopt;
    }
    // "alpha" was the found order of the two commands that ordered before every list did.
    const QString sort = invocation.options.value(QStringLiteral("sort"));
    const bool hadAlpha =
        command.name == QStringLiteral("query") || command.name == QStringLiteral("anagram");
    // This is the widest set of values; a command can narrow it with CliContext::checkSort(). An
    // accepted alpha needs no case of its own later, as listing() falls back to the found order
    // for it.
    if (invocation.options.contains(QStringLiteral("sort")) && sort != QStringLiteral("found") &&
        sort != QStringLiteral("freq") && sort != QStringLiteral("length") &&
        !(hadAlpha && sort == QStringLiteral("alpha"))) {
        error = QStringLiteral("--sort takes found, freq or length, not \"%1\"").arg(sort);
        return std::nullopt;
    }
    if (positional.size() < command.minArguments) {
        error = QStringLiteral("missing argument: %1").arg(command.synopsis);
        return std::nullopt;
    }
    // A negative maxArguments means no upper bound.
    if (command.maxArguments >= 0 && positional.size() > command.maxArguments) {
        error = QStringLiteral("too many arguments: %1").arg(command.synopsis);
        return std::nullopt;
    }
    invocation.arguments = positional;
    return invocation;
}

// The command lines come from each synopsis in commands(), so a new command shows up by itself.
// The text after them is written by hand and has to be kept in step with the option tables and the
// checks in parse().
QString usageText()
{
    QString text = QStringLiteral(
        "Usage: verbix-cli [--data DIR] COMMAND [OPTIONS] [ARGS]\n"
        "Runs the searches of VerBix without a window and prints the result list.\n"
        "The word files verbix2.voc, verbix2.ana and bisensi.txt are read from DIR;\n"
        "without --data, from the first folder that holds all three of the current\n"
        "directory, the installed data folder and each $XDG_DATA_DIRS/verbix.\n"
        "\nCommands:\n");
    for (const CliCommand &command : commands())
        text += QStringLiteral("  ") + command.synopsis + u'\n';
    text += QStringLiteral(
        "\nCommon options:\n"
        "  --data DIR          folder of the word files\n"
        "  --vocab VOCAB       ridotto, completo, personale (the user's own words) or\n"
        "                      completo+personale\n"
        "  --user-words FILE   adds a text file's words (UTF-8 or Windows-1252) to\n"
        "                      the vocabulary\n"
        "  --sort found|freq|length\n"
        "                      found: the command's own order; freq: the most common\n"
        "                      lines first, a line counting as its rarest word, within\n"
        "                      each section (anagram ties in the collation order of the\n"
        "                      line); length: the shortest first, a line counting as\n"
        "                      its longest word\n"
        "  --common N          keeps the lines whose every word is among the N most\n"
        "                      common forms (verbix2.frq; required words excepted)\n"
        "\nquery: PATTERN as on the Vocabolario page, with letter sets [abc] and\n"
        "[^abc]; --contains, --excludes and --only take letters (--reuse: each letter\n"
        "of --only as often as wanted); --limit N keeps the first N lines of the\n"
        "order (0: all); --sort alpha is found. --pos LETTERS keeps the words that\n"
        "have at least one of the categories given, --no-pos LETTERS drops those\n"
        "that have any (verbix2.cat): s noun, v verb form, g adjective, b any other\n"
        "word, p proper name, f foreign word.\n"
        "describe: --meanings adds \"Significati:\" and the meanings of the word\n"
        "(bisensi.sig).\n"
        "anagram: only the letters of PHRASE count (spaces, apostrophes, punctuation\n"
        "and digits do not), capitals in lower case, accented ones too; --words LIST\n"
        "picks the word counts 1-5 (default 1,2); --include/--exclude take words\n"
        "separated by commas (--words counts the included ones); --min-len/--max-len\n"
        "bound the other words' lengths; --limit N keeps the first N lines of the\n"
        "order; --sort alpha is found.\n"
        "analyze: each section lists a word once, and never the text itself;\n"
        "--skip LIST leaves sections out. bifronti lists the palindromes too.\n"
        "cfa: compares the letters of the two phrases, accents folded, everything\n"
        "else ignored.\n"
        "fill, slots: GRID is a text file (one row a line: # black, . empty, letters)\n"
        "or an .ipuz file. fill prints the filled grid; exit 3 when there is none\n"
        "(\"Nessuno schema possibile.\") or --timeout SECONDS ran out (\"Tempo scaduto.\").\n"
        "--seed N picks another fill; --common N uses the N most common forms only;\n"
        "--free-pairs lets a 2-letter slot take any two letters; --ipuz OUT also\n"
        "writes the fill as ipuz. slots lists number, O/V, pattern, candidates.\n"
        "combina: SCHEME is sciarada, incatenata, alterna, incastro, intarsio,\n"
        "lucchetto, riflesso, cerniera, biscarto, biscarto-iniziale or\n"
        "biscarto-finale (none with --join: every scheme, each line naming it);\n"
        "--split WORD: the ways a total is made; --join W1 W2: what two words make,\n"
        "in both orders; --all: every instance in the list. --parts DIAGRAM: lengths\n"
        "such as 4/4=8, 5/?=6, 4-6/3/?; --key-min/--key-max N: length of the shared\n"
        "piece Z; --pieces N: the intarsio's pieces (3-6); --contains W; --part N=W\n"
        "(0: the total); --common N; --sort found|freq|length; --limit N.\n"
        "combina and catena read completo unless --vocab says otherwise (ridotto,\n"
        "completo, personale, completo+personale; --user-words FILE adds a file).\n"
        "catena: --steps cambio,zeppa,scarto (default cambio); --limit N chains\n"
        "(default 20), by their rarest word; the number of all shortest chains on\n"
        "stderr.\n"
        "  --help, --version\n");
    return text;
}

} // namespace CliParser
