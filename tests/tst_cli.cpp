// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The built verbix-cli, run as a script would run it, on a small fixture folder.
#include "CliProcess.h"
#include "cli/CliApp.h"
#include "io/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>

#if defined(__has_feature)
// Clang tells of AddressSanitizer through __has_feature, which other compilers may lack. The
// fallback to 0 keeps the #if in memoryThatRunsOut() valid there.
#define VERBIX_HAS_FEATURE(name) __has_feature(name)
#else
#define VERBIX_HAS_FEATURE(name) 0
#endif

using namespace Qt::StringLiterals;

namespace {

using Outcome = CliOutcome;

// Puts --data and the fixture folder in front of the given arguments, so each command line also
// shows that a global option may stand before the command. The input goes to the program's stdin
// and is empty unless a test gives one.
Outcome runCli(const QStringList &arguments,
               const QString &data = QStringLiteral(VERBIX_TEST_DATA "/cli"),
               const QByteArray &input = {})
{
    return runCliProcess(QStringList{u"--data"_s, data} + arguments, {input, {}, {}});
}

// The fixture of the games, bisensi and phrase commands.
const QString kGames = QStringLiteral(VERBIX_TEST_DATA "/games");

} // namespace

// The tests compare stdout and stderr byte by byte and check one convention for the exit status: 0
// when the command ran, even if it found nothing; 1 when data, input or output failed; 2 when the
// command line or its input was refused. Table tests pair a _data function with a test that runs
// each row through runCli(). Others start QProcess themselves to replace stdin or stdout with a
// file, and one calls CliApp::run inside the test process because it needs a hook there.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void results_data()
    {
        // The expected output is kept as bytes, not as QString, so that the UTF-8 encoding is
        // tested too: à must come out as c3 a0.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("info") << QStringList{u"info"_s}
                              << QByteArray("Vocabolario completo: 11 parole.\n"
                                            "Vocabolario ridotto: 2 parole.\n"
                                            "Vocabolario bisensi: 2 parole.\n");
        QTest::newRow("symbols") << QStringList{u"symbols"_s}
                                 << QByteArray("\n Simboli per la ricerca:\n\n +      vocale\n"
                                               " -      consonante\n .  ?   lettera generica\n"
                                               " *      gruppo di lettere\n");
        // The sign + takes plain vowels only: the list also holds càsa and c'sa, which the next
        // row finds with ?, and neither appears here.
        QTest::newRow("vowels") << QStringList{u"pattern"_s, u"c+s+"_s}
                                << QByteArray("casa (4)\ncosa (4)\n");
        // The capitals of the pattern are lowered before the search, and ? takes any character,
        // the apostrophe of c'sa and the accented à included.
        QTest::newRow("capitals lowered") << QStringList{u"pattern"_s, u"C?SA"_s}
                                          << QByteArray("casa (4)\nc'sa (4)\nc\xc3\xa0sa (4)\n"
                                                        "cosa (4)\n");
        QTest::newRow("utf-8 argument")
            << QStringList{u"pattern"_s, u"càsa"_s} << QByteArray("c\xc3\xa0sa (4)\n");
        // Both ways to give a value are covered, as a separate argument and after an equals sign.
        // The limits are inclusive: words of 5 and of 7 letters appear, casa with 4 does not.
        QTest::newRow("range") << QStringList{u"pattern"_s, u"c*"_s, u"--min"_s, u"5"_s,
                                              u"--max=7"_s}
                               << QByteArray("cassa (5)\ncavallo (7)\n");
        // A negative minimum is accepted and brought into range instead of being refused. The word
        // "a" matches because * can also stand for no letters. The options stand before and after
        // the command word.
        QTest::newRow("range clamped to the pattern")
            << QStringList{u"--min=-4"_s, u"pattern"_s, u"*a"_s, u"--max"_s, u"1"_s}
            << QByteArray("a (1)\n");
        // For pattern an inverted range is no error: nothing can match, and the command ends with
        // status 0. The letters command refuses the same case with status 2, see refusals_data().
        QTest::newRow("max below min")
            << QStringList{u"pattern"_s, u"c*"_s, u"--min=5"_s, u"--max=4"_s}
            << QByteArray("\n Nessuna parola trovata.\n");
        // Without * the pattern fixes the length by itself, so --min=9 has no effect and the
        // two-letter word is still found.
        QTest::newRow("range ignored without star")
            << QStringList{u"pattern"_s, u"ca"_s, u"--min=9"_s} << QByteArray("ca (2)\n");
        QTest::newRow("reduced") << QStringList{u"pattern"_s, u"--vocab=ridotto"_s, u"c*"_s}
                                 << QByteArray("casa (4)\ncosa (4)\n");
        // The -- ends the options, so "-+" is read as a pattern of a consonant and a vowel. The
        // consonant sign also takes the hyphen of the fixture word "-a".
        QTest::newRow("pattern after --")
            << QStringList{u"pattern"_s, u"--"_s, u"-+"_s} << QByteArray("ca (2)\n-a (2)\n");
        // A single dash is a pattern even without -- before it. The fixture has no such
        // one-character word, so the message for an empty result is expected.
        QTest::newRow("lone dash")
            << QStringList{u"pattern"_s, u"-"_s} << QByteArray("\n Nessuna parola trovata.\n");
    }
    void results()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        const Outcome outcome = runCli(arguments);
        QCOMPARE(outcome.out, out);
        // The rows that find nothing pass through this check too: an empty result is a success.
        QCOMPARE(outcome.status, 0);
    }

    void wordGames_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        // Without --words the sections for one and two words are printed. The two-word section is
        // empty but keeps its heading, because the other section has results.
        QTest::newRow("anagram, typed word left out")
            << QStringList{u"anagram"_s, u"roma"_s}
            << QByteArray("--- 1 parola:\n\namor\nmora\nramo\n\n--- 2 parole:\n\n");
        // The line "a roma" is listed because it differs in its capitals from the typed "a ROMA";
        // the next row types it in small letters and it disappears. The words of a line stand in
        // alphabetical order, so a pair appears once.
        QTest::newRow("anagram, three sections")
            << QStringList{u"anagram"_s, u"a ROMA"_s, u"--words=1,2,3"_s}
            << QByteArray("--- 1 parola:\n\n\n--- 2 parole:\n\na amor\na mora\na ramo\n"
                          "a roma\n\n--- 3 parole:\n\n");
        QTest::newRow("anagram, 2-word line as typed")
            << QStringList{u"anagram"_s, u"--words"_s, u"2"_s, u"a roma"_s}
            << QByteArray("--- 2 parole:\n\na amor\na mora\na ramo\n");
        // The only possible line equals the typed text and is left out. With no line in any
        // requested section, one message replaces the headings.
        QTest::newRow("otto otto") << QStringList{u"anagram"_s, u"otto otto"_s, u"--words=2"_s}
                                   << QByteArray("\n Nessun anagramma trovato.\n");
        // The comparison with the typed text is by exact characters, so the capitals are enough to
        // keep "otto otto" in the list.
        QTest::newRow("Otto Otto") << QStringList{u"anagram"_s, u"Otto Otto"_s, u"--words=2"_s}
                                   << QByteArray("--- 2 parole:\n\notto otto\n");
        // The value none is valid and requests no section at all, unlike an empty value, which
        // refusals_data() expects to be refused.
        QTest::newRow("no box ticked") << QStringList{u"anagram"_s, u"roma"_s, u"--words=none"_s}
                                       << QByteArray("\n Nessun anagramma trovato.\n");
        // With --included a word needs only some of the letters, so "ora" and "a" appear. The
        // typed word itself is listed here, unlike in the plain anagram.
        QTest::newRow("included") << QStringList{u"anagram"_s, u"--included"_s, u"roma"_s}
                                  << QByteArray("a\namor\nmora\nora\nramo\nroma\n");
        QTest::newRow("nothing included") << QStringList{u"anagram"_s, u"xyz"_s, u"--included"_s}
                                          << QByteArray("\n Nessuna parola inclusa.\n");
        // In this fixture the complete list knows only amor, while the first row found three words
        // without the option. The default of anagram is therefore not the complete list.
        QTest::newRow("anagram, complete vocabulary")
            << QStringList{u"anagram"_s, u"--vocab=completo"_s, u"roma"_s}
            << QByteArray("--- 1 parola:\n\namor\n\n--- 2 parole:\n\n");
        // Phrases as people write them: only their letters count, capitals lowered.
        QTest::newRow("anagram, apostrophe")
            << QStringList{u"anagram"_s, u"l'amor"_s}
            << QByteArray("--- 1 parola:\n\n\n--- 2 parole:\n\namor l\nl mora\nl ramo\nl roma\n");
        // Without its exclamation mark and capitals the phrase finds "otto", which is listed since
        // it is not the text as typed.
        QTest::newRow("anagram, punctuation and capitals")
            << QStringList{u"anagram"_s, u"OTTO!"_s, u"--words=1"_s}
            << QByteArray("--- 1 parola:\n\notto\n");
        // The tab and the digit are dropped, leaving r, o, m and a. The word roma is then listed,
        // because the typed text holds more than that word.
        QTest::newRow("anagram, digit and tab")
            << QStringList{u"anagram"_s, u"roma\t2"_s}
            << QByteArray("--- 1 parola:\n\namor\nmora\nramo\nroma\n\n--- 2 parole:\n\n");
        // Here À is lowered to à and finds the word. The letters command treats the same capital
        // differently, see its row below.
        QTest::newRow("anagram, accented capital lowered")
            << QStringList{u"anagram"_s, u"--vocab=completo"_s, u"\u00c0NCORA"_s, u"--words=1"_s}
            << QByteArray("--- 1 parola:\n\n\xc3\xa0ncora\n");
        QTest::newRow("anagram, a line unlike the text as typed is listed")
            << QStringList{u"anagram"_s, u"a, roma"_s, u"--words=2"_s}
            << QByteArray("--- 2 parole:\n\na amor\na mora\na ramo\na roma\n");
        // The command lists words that contain the given letters and shows in brackets what
        // remains. For casolare, taking away o, c and one a leaves "slare". In àncora the à is a
        // letter of its own, so it remains beside n and r; a word with nothing left over shows
        // only the plus sign.
        QTest::newRow("letters")
            << QStringList{u"letters"_s, u"oca"_s}
            << QByteArray("\xc3\xa0ncora (6) [+\xc3\xa0nr]\ncasolare (8) [+slare]\ncosa (4) [+s]\n"
                          "foca (4) [+f]\noca (3) [+]\nocarina (7) [+rina]\n");
        // The limits 5 and 7 keep àncora and ocarina and drop casolare with 8 letters and the
        // words of 3 and 4. The capitals of OCA are lowered.
        QTest::newRow("letters, range")
            << QStringList{u"letters"_s, u"OCA"_s, u"--min"_s, u"5"_s, u"--max=7"_s}
            << QByteArray("\xc3\xa0ncora (6) [+\xc3\xa0nr]\nocarina (7) [+rina]\n");
        // Limits outside the possible lengths are brought into range, so -3 and 40 give the same
        // six words as no range at all.
        QTest::newRow("letters, range clamped")
            << QStringList{u"letters"_s, u"oca"_s, u"--min=-3"_s, u"--max=40"_s}
            << QByteArray("\xc3\xa0ncora (6) [+\xc3\xa0nr]\ncasolare (8) [+slare]\ncosa (4) [+s]\n"
                          "foca (4) [+f]\noca (3) [+]\nocarina (7) [+rina]\n");
        // Plain capitals are lowered by this command but À stays as it is, and no word holds it.
        // The next row finds àncora with the small à.
        QTest::newRow("letters, accented capital kept")
            << QStringList{u"letters"_s, u"\u00c0"_s} << QByteArray("\n Nessuna parola trovata.\n");
        QTest::newRow("letters, accent")
            << QStringList{u"letters"_s, u"\u00e0"_s} << QByteArray("\xc3\xa0ncora (6) [+ncora]\n");
        QTest::newRow("letters, reduced")
            << QStringList{u"letters"_s, u"--vocab=ridotto"_s, u"ora"_s}
            << QByteArray("amor (4) [+m]\nmora (4) [+m]\nora (3) [+]\nramo (4) [+m]\n"
                          "roma (4) [+m]\n");
    }
    void wordGames()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        // These rows need the anagram folder: its word lists differ from those used by results().
        const Outcome outcome = runCli(arguments, QStringLiteral(VERBIX_TEST_DATA "/anagram"));
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.status, 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // An empty err stands for a message about the command line, of which refusals() checks
        // only the shape. A text given here must match stderr exactly.
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("empty pattern")
            << QStringList{u"pattern"_s, QString()} << 2 << QByteArray("Niente da cercare!\n");
        // A name close to a real command is still unknown; the program does not guess.
        QTest::newRow("unknown command") << QStringList{u"anagrams"_s} << 2 << QByteArray();
        QTest::newRow("unknown option")
            << QStringList{u"pattern"_s, u"c*"_s, u"--mni=3"_s} << 2 << QByteArray();
        // The option exists, but for other commands. It is refused and not silently ignored.
        QTest::newRow("option of another command")
            << QStringList{u"info"_s, u"--min=3"_s} << 2 << QByteArray();
        // The lengths are whole numbers, and 3.5 is neither rounded nor cut.
        QTest::newRow("not a whole number")
            << QStringList{u"pattern"_s, u"c*"_s, u"--min"_s, u"3.5"_s} << 2 << QByteArray();
        QTest::newRow("missing value")
            << QStringList{u"pattern"_s, u"c*"_s, u"--max"_s} << 2 << QByteArray();
        QTest::newRow("missing argument") << QStringList{u"pattern"_s} << 2 << QByteArray();
        // Twenty-seven letters are one message for three commands: pattern, anagram and letters
        // each have a row that refuses this length.
        QTest::newRow("too long for the box")
            << QStringList{u"pattern"_s, QString(27, u'a')} << 2 << QByteArray();
        QTest::newRow("bad vocabulary")
            << QStringList{u"pattern"_s, u"c*"_s, u"--vocab=tutto"_s} << 2 << QByteArray();
        QTest::newRow("no command") << QStringList{} << 2 << QByteArray();
        QTest::newRow("nothing to anagram")
            << QStringList{u"anagram"_s, QString()} << 2 << QByteArray("Niente da anagrammare!\n");
        QTest::newRow("phrase too long for the box")
            << QStringList{u"anagram"_s, QString(27, u'a')} << 2 << QByteArray();
        // One bad number refuses the whole list, though the 1 beside it is valid.
        QTest::newRow("word count 6")
            << QStringList{u"anagram"_s, u"roma"_s, u"--words=1,6"_s} << 2 << QByteArray();
        // An empty list is an error; a user who wants no section writes none.
        QTest::newRow("word counts empty")
            << QStringList{u"anagram"_s, u"roma"_s, u"--words="_s} << 2 << QByteArray();
        QTest::newRow("word counts not numbers")
            << QStringList{u"anagram"_s, u"roma"_s, u"--words=uno"_s} << 2 << QByteArray();
        QTest::newRow("anagram takes no range")
            << QStringList{u"anagram"_s, u"roma"_s, u"--min=2"_s} << 2 << QByteArray();
        QTest::newRow("no letters") << QStringList{u"letters"_s, QString()} << 2
                                    << QByteArray("Errore nell'immissione dei dati.\n");
        // A word that holds the three letters of "oca" cannot have two letters, so a maximum of 2
        // is refused at once.
        QTest::newRow("max below the letters")
            << QStringList{u"letters"_s, u"oca"_s, u"--max=2"_s} << 2
            << QByteArray("Errore nell'immissione dei dati.\n");
        // Both limits are possible lengths by themselves; only their order is refused.
        QTest::newRow("min above max")
            << QStringList{u"letters"_s, u"oca"_s, u"--min=9"_s, u"--max=8"_s} << 2
            << QByteArray("Errore nell'immissione dei dati.\n");
        QTest::newRow("letters too long for the box")
            << QStringList{u"letters"_s, QString(27, u'a')} << 2 << QByteArray();
        QTest::newRow("letters take no word counts")
            << QStringList{u"letters"_s, u"oca"_s, u"--included"_s} << 2 << QByteArray();
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        const Outcome outcome = runCli(arguments);
        QCOMPARE(outcome.status, status);
        // A refused command must leave stdout empty, so a script that reads the results never
        // takes a message for a word.
        QCOMPARE(outcome.out, QByteArray());
        // The prefix and the single line break show a one-line message. Its wording is left free,
        // so it can be improved without touching the table.
        if (err.isEmpty()) {
            QVERIFY(outcome.err.startsWith("verbix-cli: "));
            QCOMPARE(outcome.err.count('\n'), 1);
        } else {
            QCOMPARE(outcome.err, err);
        }
    }

    void games_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        // Four letters give at least one word in each section but Zeppe. Changing n to t makes
        // rata, dropping the last letter ran, exchanging r and n nara, and moving r to the end
        // anar. A word may stand in two sections, as anar and nara do. An empty section keeps its
        // heading followed by blank lines.
        QTest::newRow("analyze: the worked layout")
            << QStringList{u"analyze"_s, u"rana"_s}
            << QByteArray("--- Lunghezza parola:\n\n4 caratteri (4 lettere,0 spazi)\n\n"
                          "--- Cambi:\n\nrata\nrane\n\n--- Zeppe:\n\n\n--- Scarti:\n\nran\n\n"
                          "--- Scambi:\n\nnara\n\n--- Spostamenti:\n\nanar\n\n"
                          "--- Palindromi/antipodi:\n\nanar (palindromo)\n"
                          "nara (antipodo inverso)\n\n");
        // Changing d to l gives "Ala", shown with the capital of the typed text although the lists
        // spell the word "ala". The reversed text keeps its capital in the same way, as adA. The
        // three skipped sections lose their headings too.
        QTest::newRow("analyze: capitals as built")
            << QStringList{u"analyze"_s, u"Ada"_s, u"--skip=zeppe,scarti,spostamenti"_s}
            << QByteArray("--- Lunghezza parola:\n\n3 caratteri (2 lettere,1 spazio)\n\n"
                          "--- Cambi:\n\nAla\n\n--- Scambi:\n\n\n"
                          "--- Palindromi/antipodi:\n\nadA (palindromo)\n\n");
        // Dropping either l of "alla" gives "ala", which is listed once. Exchanging the two l's
        // gives the typed word back, which does not count as a result; only the palindrome section
        // shows it.
        QTest::newRow("analyze: each word once, never the text itself")
            << QStringList{u"analyze"_s, u"alla"_s}
            << QByteArray("--- Lunghezza parola:\n\n4 caratteri (4 lettere,0 spazi)\n\n"
                          "--- Cambi:\n\n\n--- Zeppe:\n\n\n--- Scarti:\n\nala\n\n"
                          "--- Scambi:\n\n\n--- Spostamenti:\n\n\n"
                          "--- Palindromi/antipodi:\n\nalla (palindromo)\n\n");
        // An l put before or after the one in "ala" gives the same "alla". The change to "ada" is
        // found although bifronti shows the word as "Ada": the lookup ignores capitals and the
        // output shows the word as it was built.
        QTest::newRow("analyze: a zeppa made twice is listed once")
            << QStringList{u"analyze"_s, u"ala"_s}
            << QByteArray("--- Lunghezza parola:\n\n3 caratteri (3 lettere,0 spazi)\n\n"
                          "--- Cambi:\n\nada\n\n--- Zeppe:\n\nalla\n\n--- Scarti:\n\n\n"
                          "--- Scambi:\n\n\n--- Spostamenti:\n\n\n"
                          "--- Palindromi/antipodi:\n\nala (palindromo)\n\n");
        // The blank counts among the 6 characters but is dropped when the phrase is reversed, so
        // "i topi" gives "ipoti".
        QTest::newRow("analyze: a phrase read backwards")
            << QStringList{u"--skip"_s, u"cambi,zeppe,scarti,scambi,spostamenti"_s, u"analyze"_s,
                           u"i topi"_s}
            << QByteArray("--- Lunghezza parola:\n\n6 caratteri (5 lettere,1 spazio)\n\n"
                          "--- Palindromi/antipodi:\n\nipoti (palindromo)\n\n");
        // Unlike anagram, analyze never replaces its sections with one message: with no result the
        // headings that were not skipped are still printed.
        QTest::newRow("analyze: nothing found keeps the sections")
            << QStringList{u"analyze"_s, u"xyz"_s, u"--skip=cambi,zeppe,scarti,scambi"_s}
            << QByteArray("--- Lunghezza parola:\n\n3 caratteri (3 lettere,0 spazi)\n\n"
                          "--- Spostamenti:\n\n\n--- Palindromi/antipodi:\n\n\n");
        // With five sections skipped only the length and the changes remain. In the reduced list
        // the change of o to a finds casa.
        QTest::newRow("analyze: reduced list")
            << QStringList{u"analyze"_s, u"cosa"_s, u"--vocab=ridotto"_s,
                           u"--skip=zeppe,scarti,scambi,spostamenti,palindromi"_s}
            << QByteArray("--- Lunghezza parola:\n\n4 caratteri (4 lettere,0 spazi)\n\n"
                          "--- Cambi:\n\ncasa\n\n");
        // "Ada" is not among these words because its reverse, adA, differs in its capitals.
        QTest::newRow("palindromes")
            << QStringList{u"palindromes"_s}
            << QByteArray("Palindromi:\n\nala (3)\nalla (4)\nanna (4)\noro (3)\n");
        QTest::newRow("palindromes: none")
            << QStringList{u"palindromes"_s, u"--vocab"_s, u"ridotto"_s}
            << QByteArray("\n Nessuna parola trovata.\n");
        // The brackets hold the word reversed letter by letter, and the lookup of that reverse
        // ignores capitals, so Ada [adA] is listed here. A palindrome is its own reverse and
        // appears too; amor and roma each get a line.
        QTest::newRow("bifronti")
            << QStringList{u"bifronti"_s}
            << QByteArray("Bifronti:\n\nAda (3) [adA]\nala (3) [ala]\nalla (4) [alla]\n"
                          "amor (4) [roma]\nanna (4) [anna]\noro (3) [oro]\n"
                          "roma (4) [amor]\n");
        // The capital of the pattern is lowered, and the type letters follow the word in brackets
        // as the entry holds them.
        QTest::newRow("bisensi: pattern lowered")
            << QStringList{u"bisensi"_s, u"P*"_s} << QByteArray("pesca (sv*)\nporta (sv)\n");
        // The word must carry the letter s and must not carry the asterisk, which drops pesca
        // (sv*) and ancora (s*b). The asterisk after --no is a type letter here, not the search
        // sign used in the pattern.
        QTest::newRow("bisensi: filter rows")
            << QStringList{u"bisensi"_s, u"*"_s, u"--yes"_s, u"s"_s, u"--no=*"_s}
            << QByteArray("lecco (sl)\nporta (sv)\nriso (vs)\n");
        // Equal limits ask for one length: riso with 4 letters and ancora with 6 are left out.
        QTest::newRow("bisensi: range")
            << QStringList{u"bisensi"_s, u"*"_s, u"--min=5"_s, u"--max"_s, u"5"_s}
            << QByteArray("lecco (sl)\npesca (sv*)\nporta (sv)\n");
        // Both limits are raised to 0, so only the entry whose word part is empty matches. It is
        // printed with nothing before the blank and the bracket.
        QTest::newRow("bisensi: range clamped to 0")
            << QStringList{u"bisensi"_s, u"*"_s, u"--min=-3"_s, u"--max=-1"_s}
            << QByteArray(" (enzavirgola)\n");
        // As with pattern, an inverted range finds nothing and is not refused.
        QTest::newRow("bisensi: min above max")
            << QStringList{u"bisensi"_s, u"*"_s, u"--min=6"_s, u"--max=5"_s}
            << QByteArray("\n Nessuna parola trovata.\n");
        // With --all the filter has no effect: lecco (sl) and ancora (s*b) lack the v asked for
        // and are listed all the same. No pattern is needed either.
        QTest::newRow("bisensi: all")
            << QStringList{u"bisensi"_s, u"--all"_s, u"--yes=v"_s}
            << QByteArray("ancora (s*b)\nlecco (sl)\npesca (sv*)\nporta (sv)\nriso (vs)\n"
                          " (enzavirgola)\n");
        // The lines follow the order of the letters in the argument: v, *, s, l. The types come
        // from the argument and not from the list, where this word stands as pesca (sv*).
        QTest::newRow("describe")
            << QStringList{u"describe"_s, u"pesca (v*sl)"_s}
            << QByteArray("Verbo\nPossibile spostamento di accento\nSostantivo\nLocalit\xc3\xa0\n");
        // The line that a search prints when it finds nothing may be passed on to describe: it
        // gives no output and status 0.
        QTest::newRow("describe: nothing")
            << QStringList{u"describe"_s, u" Nessuna parola trovata."_s} << QByteArray();
        // The meanings of bisensi.sig after the type description, in the file's order.
        QTest::newRow("describe: meanings")
            << QStringList{u"describe"_s, u"pesca (sv*)"_s, u"--meanings"_s}
            << QByteArray("Sostantivo\nVerbo\nPossibile spostamento di accento\nSignificati:\n"
                          "p\xc3\xa8sca: frutto del pesco\np\xc3\xa9sca: il pescare\n");
        // The option may stand before the argument. The meanings follow the types under one
        // heading.
        QTest::newRow("describe: meanings, option first")
            << QStringList{u"describe"_s, u"--meanings"_s, u"ancora (s*b)"_s}
            << QByteArray("Sostantivo\nPossibile spostamento di accento\n"
                          "Avverbio / preposizione / etc.\nSignificati:\n"
                          "\xc3\xa0ncora: ferro della nave\nanc\xc3\xb3ra: di nuovo\n");
        // A word that has no meanings gets no heading for them, so the output equals the one
        // without the option.
        QTest::newRow("describe: a word without meanings")
            << QStringList{u"describe"_s, u"lecco (sl)"_s, u"--meanings"_s}
            << QByteArray("Sostantivo\nLocalit\xc3\xa0\n");
        // Without brackets there are no types to describe, and the meanings are printed alone.
        QTest::newRow("describe: a bare word")
            << QStringList{u"describe"_s, u"riso"_s, u"--meanings"_s}
            << QByteArray("Significati:\ncereale\nvoce di ridere\n");
        // With no blank before the bracket the type letters are still read, but the word is not
        // recognised as riso, so its meanings are missing.
        QTest::newRow("describe: the word is what stands before \" (\"")
            << QStringList{u"describe"_s, u"riso(vs)"_s, u"--meanings"_s}
            << QByteArray("Verbo\nSostantivo\n");
        QTest::newRow("describe: meanings of nothing")
            << QStringList{u"describe"_s, u" Nessuna parola trovata."_s, u"--meanings"_s}
            << QByteArray();
    }
    void games()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        const Outcome outcome = runCli(arguments, kGames);
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.status, 0);
    }

    void phrases_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The input column is what the program reads on stdin. It is empty for the rows that pass
        // their text as arguments.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("out");
        // Accents are folded and blanks and commas dropped, which leaves AITOPINONAVEVANONIPOTIA,
        // the same in both directions.
        QTest::newRow("palindrome, upper-cased and folded")
            << QStringList{u"palindrome"_s, u"àì topi non avevano nipoti, à"_s} << QByteArray()
            << QByteArray("E' una frase palindroma.\n");
        QTest::newRow("not a palindrome") << QStringList{u"palindrome"_s, u"roma"_s} << QByteArray()
                                          << QByteArray("Non \xc3\xa8 una frase palindroma.\n");
        // An empty phrase is accepted and counts as a palindrome; it is not refused as an empty
        // pattern is.
        QTest::newRow("empty palindrome") << QStringList{u"palindrome"_s, QString()} << QByteArray()
                                          << QByteArray("E' una frase palindroma.\n");
        // Equal letters cancel in pairs. The phrase has two N, which vanish, and three each of A
        // and L, of which one remains; E and O occur once. The survivors stand in the order of
        // their last places in the phrase: E, O, L, A.
        QTest::newRow("cernita") << QStringList{u"cernita"_s, u"anna e lolla"_s} << QByteArray()
                                 << QByteArray("EOLA\nNon \xc3\xa8 una cernita totale.\n");
        // È is folded to E and cancels with the other one. The empty first line is the empty
        // remainder.
        QTest::newRow("cernita totale") << QStringList{u"cernita"_s, u"Èe"_s} << QByteArray()
                                        << QByteArray("\nE' una cernita totale.\n");
        // The first line holds the letters that only the first phrase has, the second line those
        // of the second. LORA against LORO leaves A and O.
        QTest::newRow("cfa") << QStringList{u"cfa"_s, u"l'ora"_s, u"loro"_s} << QByteArray()
                             << QByteArray("A\nO\nLe frasi non coincidono.\n");
        QTest::newRow("cfa: accents folded")
            << QStringList{u"cfa"_s, u"perché"_s, u"PERCHE"_s} << QByteArray()
            << QByteArray("\n\nLe frasi coincidono.\n");
        QTest::newRow("cfa: apostrophe, punctuation and an accented capital")
            << QStringList{u"cfa"_s, u"l'ala, perché?"_s, u"alla perche"_s} << QByteArray()
            << QByteArray("\n\nLe frasi coincidono.\n");
        // Digits, apostrophe and punctuation do not count: ELORA against LORE leaves A on the
        // first line and nothing on the second.
        QTest::newRow("cfa: digits ignored, letters only in the excess")
            << QStringList{u"cfa"_s, u"È l'ora 12"_s, u"lo re!"_s} << QByteArray()
            << QByteArray("A\n\nLe frasi non coincidono.\n");
        QTest::newRow("cfa: blanks") << QStringList{u"cfa"_s, u"roma"_s, u" a m o r "_s}
                                     << QByteArray() << QByteArray("\n\nLe frasi coincidono.\n");
        // The columns are the text, the verdict, the displaced letters and their share. AMOR
        // differs from ROMA in all four places, hence 4/4. RO MA differs in none once the blank is
        // ignored, so it is a valid anagram with 0/4. A candidate without letters gets a row with
        // empty columns.
        QTest::newRow("afa: arguments")
            << QStringList{u"afa"_s, u"Roma"_s, u"amor"_s, u"ramo x"_s, u"12"_s, u"ro ma"_s}
            << QByteArray()
            << QByteArray("AMOR\tS\xc3\xac\t4/4\t100 %\n"
                          "RAMO X\tNo (in eccesso: X)\t\t\n12\t\t\t\nRO MA\tS\xc3\xac\t0/4\t0 %\n");
        // Only the first three letters of BCADEFGH are out of place: 3/8 is 37.5 and prints as 38.
        // The second line also exchanges G and H, so 5/8 is 62.5 and prints as 63. An empty line
        // keeps its own empty row, a CR before the LF is dropped, and the final break adds no row.
        QTest::newRow("afa: stdin")
            << QStringList{u"afa"_s, u"abcdefgh"_s} << QByteArray("bcadefgh\r\nbca def hg\n\nbac\n")
            << QByteArray("BCADEFGH\tS\xc3\xac\t3/8\t38 %\nBCA DEF HG\tS\xc3\xac\t5/8\t63 %\n"
                          "\t\t\t\nBAC\tNo (manca: DEFGH)\t\t\n");
        // The last line counts even without a break after it, and the two empty lines before it
        // keep their rows.
        QTest::newRow("afa: no final break")
            << QStringList{u"afa"_s, u"ab"_s} << QByteArray("\n\nba")
            << QByteArray("\t\t\t\n\t\t\t\nBA\tS\xc3\xac\t2/2\t100 %\n");
        QTest::newRow("afa: no rows")
            << QStringList{u"afa"_s, u"ab"_s} << QByteArray() << QByteArray();
        // The text is followed by its reverse. The single LF becomes CR LF first, so the reversed
        // half holds LF CR.
        QTest::newRow("mirror: two lines")
            << QStringList{u"mirror"_s} << QByteArray("ab\ncd") << QByteArray("ab\r\ncddc\n\rba");
        // A lone CR and a CR LF pair each become one CR LF. Treating the pair as two breaks would
        // add an empty line.
        QTest::newRow("mirror: every break as CR LF")
            << QStringList{u"mirror"_s} << QByteArray("a\rb\r\n")
            << QByteArray("a\r\nb\r\n\n\rb\n\ra");
        // The byte ff is not valid UTF-8 and is read as U+FFFD, written as ef bf bd. It then takes
        // part in the reversal like any other character.
        QTest::newRow("mirror: UTF-8 and an invalid byte")
            << QStringList{u"mirror"_s} << QByteArray("\xc3\xa8\xff")
            << QByteArray("\xc3\xa8\xef\xbf\xbd\xef\xbf\xbd\xc3\xa8");
        // The mark is neither removed nor treated as a sign of the encoding: it opens the output
        // and, reversed, closes it.
        QTest::newRow("mirror: a byte-order mark is a character") << QStringList{u"mirror"_s}
                                                                  << QByteArray("\xef\xbb\xbf"
                                                                                "a")
                                                                  << QByteArray("\xef\xbb\xbf"
                                                                                "aa\xef\xbb\xbf");
        QTest::newRow("mirror: nothing")
            << QStringList{u"mirror"_s} << QByteArray() << QByteArray();
    }
    void phrases()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, out);
        const Outcome outcome = runCli(arguments, kGames, input);
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.status, 0);
    }

    void gameRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");
        // A single character is too short to analyze and gives the program's data error, not a
        // message about the command line.
        QTest::newRow("analyze: one character") << QStringList{u"analyze"_s, u"a"_s}
                                                << QByteArray("Errore nell'immissione dei dati.\n");
        QTest::newRow("analyze: too long")
            << QStringList{u"analyze"_s, QString(27, u'a')} << QByteArray();
        // One unknown name refuses the command although the other name is valid.
        QTest::newRow("analyze: unknown section")
            << QStringList{u"analyze"_s, u"rana"_s, u"--skip=cambi,anagrammi"_s} << QByteArray();
        QTest::newRow("bisensi: empty pattern")
            << QStringList{u"bisensi"_s, QString()} << QByteArray("Niente da cercare!\n");
        QTest::newRow("bisensi: no pattern") << QStringList{u"bisensi"_s} << QByteArray();
        QTest::newRow("bisensi: too long")
            << QStringList{u"bisensi"_s, QString(27, u'a')} << QByteArray();
        // The letter v is both required and excluded. The command refuses this instead of
        // searching for words that cannot exist.
        QTest::newRow("bisensi: a letter on both sides")
            << QStringList{u"bisensi"_s, u"*"_s, u"--yes=sv"_s, u"--no=gv"_s} << QByteArray();
        // Type letters are not lowered, unlike the letters of a pattern, so a capital S is
        // unknown.
        QTest::newRow("bisensi: not a type letter")
            << QStringList{u"bisensi"_s, u"*"_s, u"--yes=S"_s} << QByteArray();
        QTest::newRow("palindromes: an argument")
            << QStringList{u"palindromes"_s, u"x"_s} << QByteArray();
        // The limit for phrases is higher than for words: 501 characters are refused here and 500
        // are accepted in longInputsWithinTheBoxes().
        QTest::newRow("palindrome: too long")
            << QStringList{u"palindrome"_s, QString(501, u'a')} << QByteArray();
        // The limit holds for each phrase by itself, so a short first phrase does not help a long
        // second one.
        QTest::newRow("cfa: second too long")
            << QStringList{u"cfa"_s, u"a"_s, QString(501, u'a')} << QByteArray();
        QTest::newRow("cfa: one phrase") << QStringList{u"cfa"_s, u"a"_s} << QByteArray();
        // The base phrase of afa has the limit; its candidates have none, as
        // longInputsWithinTheBoxes() shows.
        QTest::newRow("afa: base too long")
            << QStringList{u"afa"_s, QString(501, u'a'), u"a"_s} << QByteArray();
        // The text for mirror comes from stdin, so an argument is refused and not taken as the
        // text.
        QTest::newRow("mirror: an argument") << QStringList{u"mirror"_s, u"x"_s} << QByteArray();
    }
    void gameRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        const Outcome outcome = runCli(arguments, kGames);
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, QByteArray());
        if (err.isEmpty()) {
            QVERIFY(outcome.err.startsWith("verbix-cli: "));
            QCOMPARE(outcome.err.count('\n'), 1);
        } else {
            QCOMPARE(outcome.err, err);
        }
    }

    void longInputsWithinTheBoxes()
    {
        // Exactly 500 characters are the longest phrase that passes.
        QCOMPARE(runCli({u"palindrome"_s, QString(500, u'a')}, kGames).out,
                 QByteArray("E' una frase palindroma.\n"));
        // Candidates have no box: a long one is compared in full.
        const Outcome outcome =
            runCli({u"afa"_s, u"ab"_s, QString(300, u'b') + QString(300, u'a')}, kGames);
        QCOMPARE(outcome.status, 0);
        // The base AB uses up one B and one A of the candidate's 300 each, so 299 of each are in
        // excess, in the candidate's order. A candidate cut at some limit would give a shorter
        // list.
        QVERIFY(outcome.out.endsWith(QByteArray("\tNo (in eccesso: " + QByteArray(299, 'B') +
                                                QByteArray(299, 'A') + ")\t\t\n")));
    }

    // Without bisensi.sig, describe --meanings writes the type description alone and says why
    // on stderr; a bisensi.sig that is there but cannot be read ends it with status 1 and
    // nothing on stdout, as an unreadable verbix2.frq does.
    void meaningsThatAreNotThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        // A fragment that stderr must contain; the rest of the message is not compared, except for
        // the path when the status is 1.
        QTest::addColumn<QString>("said");
        QTest::newRow("missing")
            << u"missing"_s << 0 << QByteArray("Verbo\nSostantivo\n")
            << u"Significati dei bisensi (bisensi.sig): dati non disponibili."_s;
        QTest::newRow("a folder") << u"folder"_s << 1 << QByteArray()
                                  << u"non \u00E8 un file normale"_s;
        // The link itself exists, so this counts as a file that cannot be read (status 1) and not
        // as a missing one (status 0). The reason is taken from the system, which keeps the test
        // independent of its language.
        QTest::newRow("a link to nothing")
            << u"dangling"_s << 1 << QByteArray() << qt_error_string(ENOENT);
    }
    void meaningsThatAreNotThere()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QString, said);
        QTemporaryDir dir;
        // The folder gets the files the program needs to start. The meanings file is left out, and
        // each kind then puts something different, or nothing, in its place.
        for (const QString &name : {u"verbix2.voc"_s, u"verbix2.ana"_s, u"bisensi.txt"_s})
            QVERIFY(QFile::copy(kGames + u'/' + name, dir.filePath(name)));
        const QString sig = dir.filePath(u"bisensi.sig"_s);
        if (kind == u"folder"_s)
            QVERIFY(QDir(dir.path()).mkdir(u"bisensi.sig"_s));
        else if (kind == u"dangling"_s)
            QVERIFY(QFile::link(dir.filePath(u"assente.sig"_s), sig));
        const Outcome outcome =
            runCli({u"describe"_s, u"riso (vs)"_s, u"--meanings"_s}, dir.path());
        QCOMPARE(outcome.status, status);
        QCOMPARE(outcome.out, out);
        const QString err = QString::fromUtf8(outcome.err);
        // Letter case is ignored in the comparison, so the fragment may start a sentence or stand
        // inside one.
        QVERIFY2(err.contains(said, Qt::CaseInsensitive), qPrintable(err));
        if (status != 0)
            QVERIFY2(err.contains(sig), qPrintable(err));
        // Without --meanings the file is not read at all.
        const Outcome plain = runCli({u"describe"_s, u"riso (vs)"_s}, dir.path());
        QCOMPARE(plain.status, 0);
        QCOMPARE(plain.out, QByteArray("Verbo\nSostantivo\n"));
        QCOMPARE(plain.err, QByteArray());
    }

    void aMissingWordFileEndsWithStatusOne()
    {
        QTemporaryDir empty;
        // The symbols command prints a fixed table, yet it fails as well when the word files are
        // missing: the folder is checked whatever the command.
        const Outcome outcome = runCli({u"symbols"_s}, empty.path());
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.out, QByteArray());
        // The load message, then the file and the reason.
        QCOMPARE(outcome.err, (u"Errore nel caricamento del vocabolario.\n"_s +
                               QDir(empty.path()).filePath(u"verbix2.voc"_s) + u": "_s +
                               qt_error_string(ENOENT) + u"\n"_s)
                                  .toUtf8());
    }

    // A list is decoded when a command first needs it: a word file that fails then (here it
    // shrinks between its opening and its reading) ends the command as a missing one does.
    void aWordFileThatFailsWhenFirstNeededEndsWithStatusOne()
    {
        QTemporaryDir dir;
        for (const QString &name : {u"verbix2.voc"_s, u"verbix2.ana"_s, u"bisensi.txt"_s})
            QVERIFY(
                QFile::copy(QStringLiteral(VERBIX_TEST_DATA "/cli/") + name, dir.filePath(name)));
        const QString voc = dir.filePath(u"verbix2.voc"_s);
        // The hook runs between the opening of a file and its reading. It cuts the vocabulary to
        // one byte and leaves other files as they are.
        RegularFile::setBeforeReadHook([voc](const QString &path) {
            if (path == voc)
                QFile::resize(voc, 1);
        });
        // CliApp::run writes to C streams, so temporary files take the place of stdout and stderr.
        std::FILE *out = std::tmpfile();
        std::FILE *err = std::tmpfile();
        // The command runs inside the test process, because a hook set here would not exist in a
        // child process.
        const int status =
            CliApp::run({u"--data"_s, dir.path(), u"pattern"_s, u"c*"_s}, stdin, out, err);
        // The hook is shared by the whole process and must be removed before the checks: a failed
        // QCOMPARE returns at once and would leave it active for the tests that follow.
        RegularFile::setBeforeReadHook({});
        // Reads a stream from its start in pieces of 256 bytes and then closes it, so it can be
        // used once for each stream.
        const auto contents = [](std::FILE *file) {
            std::rewind(file);
            QByteArray bytes;
            char buffer[256];
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
                bytes.append(buffer, qsizetype(got));
            std::fclose(file);
            return bytes;
        };
        QCOMPARE(status, 1);
        QCOMPARE(contents(out), QByteArray());
        QCOMPARE(contents(err), (u"Errore nel caricamento del vocabolario.\n"_s + voc +
                                 u": Il file è cambiato mentre veniva letto.\n"_s)
                                    .toUtf8());
    }

    void helpAndVersion()
    {
        const Outcome help = runCli({u"--help"_s});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("pattern PATTERN"));
        // What the usage says of the options agrees with what they do (see the tables above
        // and tst_cliquery): freq puts the commonest first, phrases count by their letters.
        const QString usage = QString::fromUtf8(help.out).simplified();
        QVERIFY2(!usage.contains(u"rarest word first"_s), qPrintable(usage));
        QVERIFY(usage.contains(
            u"freq: the most common lines first, a line counting as its rarest word"_s));
        QVERIFY(usage.contains(u"only the letters of PHRASE count"_s));
        QVERIFY(usage.contains(u"cfa: compares the letters of the two phrases"_s));
        QVERIFY(usage.contains(u"bifronti lists the palindromes too"_s));
        const Outcome version = runCli({u"--version"_s});
        // VERBIX_VERSION is a string literal that the compiler joins to its neighbours, so the
        // test follows the version of the build.
        QCOMPARE(version.out, QByteArray("verbix-cli " VERBIX_VERSION "\n"));
    }

    // Output that cannot be written is a failure of the command, whatever the command.
    void outputToAFullDisk_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("info") << QStringList{u"info"_s} << QByteArray();
        QTest::newRow("symbols") << QStringList{u"symbols"_s} << QByteArray();
        QTest::newRow("help") << QStringList{u"--help"_s} << QByteArray();
        QTest::newRow("version") << QStringList{u"--version"_s} << QByteArray();
        QTest::newRow("pattern") << QStringList{u"pattern"_s, u"c*a"_s} << QByteArray();
        QTest::newRow("no result") << QStringList{u"pattern"_s, u"zzz"_s} << QByteArray();
        QTest::newRow("anagram") << QStringList{u"anagram"_s, u"roma"_s} << QByteArray();
        QTest::newRow("palindrome") << QStringList{u"palindrome"_s, u"ANNA"_s} << QByteArray();
        QTest::newRow("mirror") << QStringList{u"mirror"_s} << QByteArray("abc\n");
        QTest::newRow("afa stdin") << QStringList{u"afa"_s, u"roma"_s} << QByteArray("amor\n");
        // More than one chunk of output, so a write fails before the end.
        QTest::newRow("long mirror") << QStringList{u"mirror"_s} << QByteArray(300000, 'x');
    }

    void outputToAFullDisk()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QProcess process;
        // On Linux each write to /dev/full fails with "no space left". A short output may sit in a
        // buffer until it is flushed, so the small rows also show that a failure at the end is
        // noticed. The redirection must be set before the start.
        process.setStandardOutputFile(u"/dev/full"_s);
        process.start(QStringLiteral(VERBIX_CLI_PATH),
                      QStringList{u"--data"_s, QStringLiteral(VERBIX_TEST_DATA "/cli")} +
                          arguments);
        process.write(input);
        // Closing the channel gives the child its end of input; without it mirror and afa would
        // wait for more.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        // A crash would also give a non-zero code, so the test first makes sure that the program
        // ended by itself.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(process.readAllStandardError().contains("verbix-cli: cannot write the output: "),
                 "no message on stderr");
    }

    // A folder as stdin cannot be read: that is an error, not an empty input.
    void unreadableInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("mirror") << QStringList{u"mirror"_s};
        QTest::newRow("afa") << QStringList{u"afa"_s, u"roma"_s};
    }

    void unreadableInput()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        QProcess process;
        // On Unix a folder can be opened for reading, and only the read itself fails. The program
        // must tell this from an input of zero bytes, which is valid for both commands and gives
        // no output.
        process.setStandardInputFile(folder.path());
        process.start(QStringLiteral(VERBIX_CLI_PATH),
                      QStringList{u"--data"_s, QStringLiteral(VERBIX_TEST_DATA "/cli")} +
                          arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QVERIFY(process.readAllStandardError().contains("verbix-cli: cannot read the input: "));
    }

    void inputBeyondItsLimit()
    {
        // 64 MiB is the most stdin may hold; one byte more is refused before anything is
        // printed. A sparse file costs no disk.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"big"_s);
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // The size is 64 × 1,048,576 + 1 = 67,108,865 bytes, the smallest that must be refused.
        QVERIFY(big.resize((qint64(64) << 20) + 1));
        big.close();
        // These are two commands that read stdin; afa does so here because it gets no candidates
        // as arguments.
        for (const QStringList &arguments : {QStringList{u"mirror"_s}, {u"afa"_s, u"roma"_s}}) {
            QProcess process;
            process.setStandardInputFile(path);
            process.start(QStringLiteral(VERBIX_CLI_PATH),
                          QStringList{u"--data"_s, QStringLiteral(VERBIX_TEST_DATA "/cli")} +
                              arguments);
            QVERIFY(process.waitForFinished(60000));
            // Too much input is a refusal and gives 2, while an input that cannot be read gives 1.
            QCOMPARE(process.exitCode(), 2);
            QCOMPARE(process.readAllStandardOutput(), QByteArray());
            QVERIFY(process.readAllStandardError().contains("at most 64 MiB"));
        }
    }

    void longOutputsStreamWhole()
    {
        // Many more rows than the front end holds at once: every row comes out, in order.
        QByteArray input;
        QByteArray expected;
        for (int i = 0; i < 20000; ++i) {
            // Odd rows end in CR LF and even ones in LF. The number in the even rows makes a lost
            // or displaced row visible: digits do not count as letters but stay in the printed
            // text. MORA differs from ROMA in its first and third letter, hence 2/4 and 50 %.
            input += i % 2 ? QByteArray("amor\r\n") : QByteArray("mora " + QByteArray::number(i) + "\n");
            expected += i % 2 ? QByteArray("AMOR\tS\xc3\xac\t4/4\t100 %\n")
                              : QByteArray("MORA " + QByteArray::number(i) + "\tS\xc3\xac\t2/4\t50 %\n");
        }
        const Outcome afa = runCli({u"afa"_s, u"roma"_s}, kGames, input);
        QCOMPARE(afa.status, 0);
        QCOMPARE(afa.out, expected);

        // The mirror of a long text with pairs of surrogates in it, written a piece at a time.
        QString text;
        // Two emoji meet where an "ab" piece is followed by a piece that starts with one. The
        // breaks are already CR LF, so the program has nothing to convert.
        for (int i = 0; i < 40000; ++i)
            text += i % 3 ? u"ab\U0001F600"_s : u"\U0001F600c\r\n"_s;
        const Outcome mirror = runCli({u"mirror"_s}, kGames, text.toUtf8());
        QCOMPARE(mirror.status, 0);
        QString reversed = text;
        // The reversal goes by UTF-16 unit, which turns each surrogate pair round. Two
        // neighbouring emoji become low, high, low, high, and the middle two form a valid pair
        // again. The bytes thus depend on the neighbours, so the expected text is encoded in one
        // go and the program may not split such a pair between two pieces.
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(mirror.out, (text + reversed).toUtf8());
    }

    void memoryThatRunsOut()
    {
#if defined(__SANITIZE_ADDRESS__) || VERBIX_HAS_FEATURE(address_sanitizer)
        // AddressSanitizer reserves far more address space than the limit below allows, so the
        // program would end before reaching the code under test.
        QSKIP("AddressSanitizer cannot start under a memory limit");
#else
        // 48 MiB of text to mirror under a 160 MiB address-space limit: the copies do not fit.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"text"_s);
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The file stays below the 64 MiB limit for stdin; otherwise the command would be refused
        // with status 2 before memory ran short.
        QVERIFY(text.resize(qint64(48) << 20));
        text.close();
        QProcess process;
        process.setStandardInputFile(path);
        // The shell sets the limit in KiB, 163840 / 1024 = 160 MiB, and exec replaces it with the
        // program, which inherits the limit. The extra "sh" fills $0, so "$@" starts with the
        // program's path.
        process.start(u"/bin/sh"_s, {u"-c"_s, u"ulimit -v 163840 && exec \"$@\""_s, u"sh"_s,
                                     QStringLiteral(VERBIX_CLI_PATH), u"--data"_s,
                                     QStringLiteral(VERBIX_TEST_DATA "/cli"), u"mirror"_s});
        QVERIFY(process.waitForFinished(60000));
        // Running out of memory must end in an orderly exit with one message, not in an abort.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(), QByteArray("verbix-cli: out of memory\n"));
#endif
    }
};

// No application object is created. The processes are awaited with blocking calls, which need no
// event loop.
QTEST_APPLESS_MAIN(TestCli)
#include "tst_cli.moc"
