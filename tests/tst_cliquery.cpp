// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// verbix-cli's query command and the anagram options of the "Ricerca avanzata" window, run as
// a script would run them, on a small fixture folder with commonness ranks.
#include "CliProcess.h"
#include "FailingIo.h"
#include "cli/CliApp.h"
#include "io/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Outcome = CliOutcome;

const QString kData = QStringLiteral(VERBIX_TEST_DATA "/query");

// Starts the program on the fixture folder unless another is given. The data home is set only for
// the tests that bring a personal word list.
Outcome runCli(const QStringList &arguments, const QString &data = kData,
               const QString &dataHome = QString())
{
    CliSetup setup;
    if (!dataHome.isEmpty())
        setup.environment = {{u"XDG_DATA_HOME"_s, dataHome}};
    return runCliProcess(QStringList{u"--data"_s, data} + arguments, setup);
}

} // namespace

class TestCliQuery final : public QObject
{
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void refused_data();
    void refused();
    void withoutNewOptionsAnagramIsThePage_data();
    void withoutNewOptionsAnagramIsThePage();
    void missingRanksGiveANote();
    void categoriesThatAreNotThere_data();
    void categoriesThatAreNotThere();
    void personalVocabulary();
    void userWordsFile();
    void userWordsFileThatCannotBeRead_data();
    void userWordsFileThatCannotBeRead();
};

// Each row must end with status 0. The output has one word per line with its length in brackets,
// in alphabetical order unless --sort says otherwise.
void TestCliQuery::results_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");

    // Two choices in each of two sets make four words, and all four are in the fixture.
    QTest::newRow("set") << QStringList{u"query"_s, u"c[ao]s[ae]"_s}
                         << QByteArray("casa (4)\ncase (4)\ncosa (4)\ncose (4)\n");
    // Capitals in the query match small letters. The excluded set drops cosa and cose, and the
    // star also covers the longer words.
    QTest::newRow("excluded set") << QStringList{u"query"_s, u"C[^O]*"_s}
                                  << QByteArray(
                                         "casa (4)\ncase (4)\ncassa (5)\ncitt\xC3\xA0 (5)\n");
    // Both letters are required: casa, with a single s, is not listed.
    QTest::newRow("contains") << QStringList{u"query"_s, u"*"_s, u"--contains=SS"_s}
                              << QByteArray("cassa (5)\n");
    // The space between the letters is no letter of its own. Excluding a does not exclude à, so
    // città stays.
    QTest::newRow("excludes") << QStringList{u"query"_s, u"*"_s, u"--excludes"_s, u"a e"_s}
                              << QByteArray("citt\xC3\xA0 (5)\n");
    // Without --reuse each letter serves once. Casa, ara and sacra all need a second a, so just
    // the one-letter word is left.
    QTest::newRow("letter bank") << QStringList{u"query"_s, u"*"_s, u"--only"_s, u"sacr"_s}
                                 << QByteArray("a (1)\n");
    // With --reuse the four letters may be repeated at will, so cassa fits with two a's and two
    // s's.
    QTest::newRow("letter bank, reuse")
        << QStringList{u"query"_s, u"*"_s, u"--only"_s, u"sacr"_s, u"--reuse"_s}
        << QByteArray("a (1)\nara (3)\ncasa (4)\ncassa (5)\nsacra (5)\n");
    // A bank that holds nothing but spaces sets no limit, so the words starting with a come out as
    // if --only were not there.
    QTest::newRow("letter bank of spaces")
        << QStringList{u"query"_s, u"a*"_s, u"--only"_s, u"  "_s} << QByteArray("a (1)\nara (3)\n");
    // Both bounds are inclusive, so equal values ask for one exact length.
    QTest::newRow("range") << QStringList{u"query"_s, u"*a"_s, u"--min=4"_s, u"--max=4"_s}
                           << QByteArray("casa (4)\ncosa (4)\nrosa (4)\nsera (4)\n");
    // The limit is applied after sorting: these are the three commonest words, not the first three
    // of the alphabet.
    QTest::newRow("by commonness")
        << QStringList{u"query"_s, u"*"_s, u"--sort=freq"_s, u"--limit=3"_s}
        << QByteArray("se (2)\ncasa (4)\nrosa (4)\n");
    // The three commonest words are se, casa and rosa; se does not fit the pattern, so two remain.
    QTest::newRow("common words") << QStringList{u"query"_s, u"?+s+"_s, u"--common"_s, u"3"_s}
                                  << QByteArray("casa (4)\nrosa (4)\n");
    // Words of equal length stay in alphabetical order: re comes before se, and ara is the first
    // of the three-letter words.
    QTest::newRow("by length") << QStringList{u"query"_s, u"*"_s, u"--sort=length"_s,
                                              u"--limit=4"_s}
                               << QByteArray("a (1)\nre (2)\nse (2)\nara (3)\n");
    // Finding nothing is not an error: the message goes to stdout and the status is 0.
    QTest::newRow("no result") << QStringList{u"query"_s, u"zz[ab]"_s}
                               << QByteArray("\n Nessuna parola trovata.\n");
    // The categories of verbix2.cat: at least one of --pos, none of --no-pos; a word the file
    // does not list (sera) has none.
    QTest::newRow("verb forms") << QStringList{u"query"_s, u"*"_s, u"--pos=v"_s}
                                << QByteArray("ara (3)\nosa (3)\nrosa (4)\n");
    // The letters after --pos are alternatives, so a word needs just one of g and p. Any word that
    // is also a v is then dropped.
    QTest::newRow("any of two, none of one")
        << QStringList{u"query"_s, u"*"_s, u"--pos"_s, u"gp"_s, u"--no-pos"_s, u"v"_s}
        << QByteArray("sacra (5)\n");
    // Sera has no category, so nothing excludes it here, while it could not satisfy a --pos.
    QTest::newRow("no nouns") << QStringList{u"query"_s, u"*"_s, u"--no-pos=s"_s}
                              << QByteArray("a (1)\nosa (3)\nsacra (5)\nse (2)\nsera (4)\n");
    QTest::newRow("other words among the sets")
        << QStringList{u"query"_s, u"c[ao]s[ae]"_s, u"--pos=b"_s} << QByteArray("cosa (4)\n");
    // Se is the commonest word but no noun, so the filter runs before the limit; otherwise one of
    // the two lines would be lost to it.
    QTest::newRow("categories and commonness")
        << QStringList{u"query"_s, u"*"_s, u"--pos=s"_s, u"--sort=freq"_s, u"--limit=2"_s}
        << QByteArray("casa (4)\nrosa (4)\n");
    // An empty --pos is accepted and gives the full list for the pattern.
    QTest::newRow("empty letters filter nothing")
        << QStringList{u"query"_s, u"?+s+"_s, u"--pos="_s}
        << QByteArray("casa (4)\ncase (4)\ncosa (4)\ncose (4)\nrosa (4)\n");
    QTest::newRow("no category matches") << QStringList{u"query"_s, u"*"_s, u"--pos=f"_s}
                                         << QByteArray("\n Nessuna parola trovata.\n");

    // The eight letters split in two ways, 4 + 4 and 3 + 5. Each number of words has its own
    // heading.
    QTest::newRow("anagram") << QStringList{u"anagram"_s, u"rosacasa"_s, u"--vocab=completo"_s,
                                            u"--words=2"_s, u"--limit=100"_s}
                             << QByteArray("--- 2 parole:\n\ncasa rosa\nosa sacra\n");
    QTest::newRow("anagram, required word")
        << QStringList{u"anagram"_s, u"rosacasa"_s, u"--vocab=completo"_s, u"--words=2"_s,
                       u"--include=ROSA"_s}
        << QByteArray("--- 2 parole:\n\ncasa rosa\n");
    // Without --words the one-word section is printed too. It is empty because two words are
    // required, and its heading still appears.
    QTest::newRow("anagram, required words counted")
        << QStringList{u"anagram"_s, u"rosacasa"_s, u"--vocab=completo"_s, u"--include=rosa,casa"_s}
        << QByteArray("--- 1 parola:\n\n\n--- 2 parole:\n\ncasa rosa\n");
    QTest::newRow("anagram, excluded word")
        << QStringList{u"anagram"_s, u"rosacasa"_s, u"--vocab=completo"_s, u"--words=2"_s,
                       u"--exclude=casa"_s}
        << QByteArray("--- 2 parole:\n\nosa sacra\n");
    // Osa has three letters, so the line it shares with sacra goes.
    QTest::newRow("anagram, shortest word")
        << QStringList{u"anagram"_s, u"rosacasa"_s, u"--vocab=completo"_s, u"--words=2"_s,
                       u"--min-len=4"_s}
        << QByteArray("--- 2 parole:\n\ncasa rosa\n");
    QTest::newRow("anagram, limit")
        << QStringList{u"anagram"_s, u"rosacasa"_s, u"--vocab=completo"_s, u"--words=2"_s,
                       u"--limit=1"_s}
        << QByteArray("--- 2 parole:\n\ncasa rosa\n");
    // The z, e and t of zeta are not among the letters, so no search can succeed. The answer is
    // the plain "none found" text, without headings, and status 0.
    QTest::newRow("anagram, required word that does not fit")
        << QStringList{u"anagram"_s, u"rosacasa"_s, u"--include=zeta"_s}
        << QByteArray("\n Nessun anagramma trovato.\n");
}

void TestCliQuery::results()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const Outcome outcome = runCli(arguments);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.status, 0);
}

// The message column is a fragment to be found in stderr, so the rest of the wording may change
// without breaking the row.
void TestCliQuery::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    // Positions count from 1 and include the brackets: c, [, a, and then the + at 4.
    QTest::newRow("symbol in a set")
        << QStringList{u"query"_s, u"c[a+]"_s} << QByteArray("posizione 4");
    // In a QString this character takes two units. It must be quoted whole, as its four UTF-8
    // bytes between the quotation marks, and not as half a pair.
    QTest::newRow("emoji") << QStringList{u"query"_s, u"ca\U0001F600a"_s}
                           << QByteArray("\xC2\xAB\xF0\x9F\x98\x80\xC2\xBB alla posizione 3");
    // The lone -- ends the options. Without it a query that starts with a hyphen would be taken
    // for one.
    QTest::newRow("unclosed set") << QStringList{u"query"_s, u"--"_s, u"-[ab"_s}
                                  << QByteArray("non chiuso");
    QTest::newRow("empty set") << QStringList{u"query"_s, u"[]"_s} << QByteArray("vuoto");
    QTest::newRow("empty query") << QStringList{u"query"_s, QString()}
                                 << QByteArray("Niente da cercare!");
    // One letter more than the 100 allowed.
    QTest::newRow("too long") << QStringList{u"query"_s, QString(101, u'a')}
                              << QByteArray("at most 100");
    // --reuse only changes how the --only letters are spent, so giving it alone is refused with a
    // message that names the other option.
    QTest::newRow("reuse alone") << QStringList{u"query"_s, u"*"_s, u"--reuse"_s}
                                 << QByteArray("--only");
    QTest::newRow("bad order") << QStringList{u"query"_s, u"*"_s, u"--sort=zeta"_s}
                               << QByteArray("--sort");
    QTest::newRow("unknown vocabulary")
        << QStringList{u"pattern"_s, u"*"_s, u"--vocab=personali"_s} << QByteArray("--vocab");
    QTest::newRow("alpha where no command had it")
        << QStringList{u"letters"_s, u"casa"_s, u"--sort=alpha"_s} << QByteArray("--sort");
    // One unknown letter is enough to refuse the value, even next to the valid s.
    QTest::newRow("unknown category")
        << QStringList{u"query"_s, u"*"_s, u"--pos=sx"_s} << QByteArray("--pos takes");
    QTest::newRow("type letter that is no category")
        << QStringList{u"query"_s, u"*"_s, u"--no-pos=*"_s} << QByteArray("--no-pos takes");
    // Category letters are written together. The comma, which separates the words of --include, is
    // not accepted here.
    QTest::newRow("categories as a list")
        << QStringList{u"query"_s, u"*"_s, u"--pos=s,v"_s} << QByteArray("--pos takes");
    QTest::newRow("limit not a number")
        << QStringList{u"query"_s, u"*"_s, u"--limit=tre"_s} << QByteArray("whole number");
}

void TestCliQuery::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Outcome outcome = runCli(arguments);
    QCOMPARE(outcome.status, 2);
    QVERIFY(outcome.out.isEmpty());
    // The whole of stderr is shown on failure, so the log tells which message came instead.
    QVERIFY2(outcome.err.contains(message), outcome.err.constData());
}

void TestCliQuery::withoutNewOptionsAnagramIsThePage_data()
{
    // The rows cover capitals and spaces in the text, several word counts and the --included form,
    // so that both searches are compared on each.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("reduced") << QStringList{u"anagram"_s, u"casa rosa"_s};
    QTest::newRow("complete") << QStringList{u"anagram"_s, u"Rosa Casa"_s, u"--vocab=completo"_s,
                                             u"--words=1,2,3"_s};
    QTest::newRow("included") << QStringList{u"anagram"_s, u"rosacasa"_s, u"--included"_s};
}

void TestCliQuery::withoutNewOptionsAnagramIsThePage()
{
    // A constraint that keeps every line runs the constrained search: the same bytes.
    QFETCH(QStringList, arguments);
    const Outcome page = runCli(arguments);
    QCOMPARE(page.status, 0);
    // Two empty outputs would also compare equal, so the reference must hold something first.
    QVERIFY(!page.out.isEmpty());
    // None of these options removes a line: 0 stands for no limit, 100000 is more than the page
    // holds, and no word here is longer than 26 letters.
    for (const QString &option : {u"--limit=0"_s, u"--limit=100000"_s, u"--max-len=26"_s}) {
        const Outcome constrained = runCli(arguments + QStringList{option});
        QCOMPARE(constrained.status, 0);
        QCOMPARE(constrained.out, page.out);
    }
}

void TestCliQuery::missingRanksGiveANote()
{
    // This folder has no verbix2.frq.
    const QString data = QStringLiteral(VERBIX_TEST_DATA "/query-nofrq");
    const Outcome outcome = runCli({u"query"_s, u"*sa"_s, u"--sort=freq"_s}, data);
    QCOMPARE(outcome.status, 0);
    // Without ranks the words come in alphabetical order. The request still succeeds, and the note
    // goes to stderr so that it does not mix with the list.
    QCOMPARE(outcome.out, QByteArray("casa (4)\ncassa (5)\ncosa (4)\nosa (3)\nrosa (4)\n"));
    QVERIFY2(outcome.err.contains("verbix2.frq"), outcome.err.constData());
}

// Without verbix2.cat the filter is left out with a note, exit 0; a verbix2.cat that is there
// but cannot be read ends the command with status 1, naming the file and the reason.
void TestCliQuery::categoriesThatAreNotThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QString>("said");
    // The list is the full answer to *sa, with the nouns that --pos=v would have dropped.
    QTest::newRow("missing") << u"missing"_s << 0
                             << QByteArray("casa (4)\ncassa (5)\ncosa (4)\nosa (3)\nrosa (4)\n")
                             << u"Categorie delle parole (verbix2.cat): dati non disponibili"_s;
    QTest::newRow("a folder") << u"folder"_s << 1 << QByteArray()
                              << u"non \u00E8 un file normale"_s;
    // Opening a FIFO for reading normally waits for a writer, and here there is none. The file has
    // to be refused by its type, or the command would hang.
    QTest::newRow("a FIFO") << u"fifo"_s << 1 << QByteArray() << u"non \u00E8 un file normale"_s;
}

void TestCliQuery::categoriesThatAreNotThere()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QString, said);
    QTemporaryDir dir;
    // Just the three files the command needs are copied, so verbix2.cat is absent unless the row
    // creates something under that name.
    for (const QString &name : {u"verbix2.voc"_s, u"verbix2.ana"_s, u"bisensi.txt"_s})
        QVERIFY(QFile::copy(QStringLiteral(VERBIX_TEST_DATA "/query-nofrq/") + name,
                            dir.filePath(name)));
    const QString cat = dir.filePath(u"verbix2.cat"_s);
    // The "missing" row matches neither branch and leaves the name free.
    if (kind == u"folder"_s)
        QVERIFY(QDir(dir.path()).mkdir(u"verbix2.cat"_s));
    else if (kind == u"fifo"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(cat).constData(), 0600), 0);
    const Outcome outcome = runCli({u"query"_s, u"*sa"_s, u"--pos=v"_s}, dir.path());
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.out, out);
    const QString err = QString::fromUtf8(outcome.err);
    QVERIFY2(err.contains(said, Qt::CaseInsensitive), qPrintable(err));
    // The full path is required only in the failing rows; the note for a missing file gives just
    // its name.
    if (status != 0)
        QVERIFY2(err.contains(cat), qPrintable(err));
    // A query that asks for no category does not read the file.
    const Outcome plain = runCli({u"query"_s, u"*sa"_s}, dir.path());
    QCOMPARE(plain.status, 0);
    QCOMPARE(plain.out, QByteArray("casa (4)\ncassa (5)\ncosa (4)\nosa (3)\nrosa (4)\n"));
    // Stderr must be empty even in the rows where the name is a folder or a FIFO, which shows the
    // file was not touched.
    QCOMPARE(plain.err, QByteArray());
}

void TestCliQuery::personalVocabulary()
{
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.filePath(u"VerBix/verbix"_s)));
    QFile file(home.filePath(u"VerBix/verbix/parole-personali.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("roma\ntot\xC3\xB2\n");
    // Closing flushes the words to disk before the program is started to read them.
    file.close();
    const Outcome outcome =
        runCli({u"query"_s, u"*"_s, u"--vocab=personale"_s}, kData, home.path());
    QCOMPARE(outcome.status, 0);
    // Nothing of the fixture's vocabulary appears, and the accented word goes in and out as UTF-8.
    QCOMPARE(outcome.out, QByteArray("roma (4)\ntot\xC3\xB2 (4)\n"));
    const Outcome anagram =
        runCli({u"anagram"_s, u"amor"_s, u"--vocab=personale"_s}, kData, home.path());
    // The two-word heading is printed although no pair of words fits.
    QCOMPARE(anagram.out, QByteArray("--- 1 parola:\n\nroma\n\n--- 2 parole:\n\n"));
}

void TestCliQuery::userWordsFile()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"mie.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Aosta\r\nsan marino\r\ncasa\r\n");
    file.close();
    const Outcome outcome = runCli({u"query"_s, u"a*"_s, u"--user-words"_s, file.fileName()});
    QCOMPARE(outcome.status, 0);
    // Aosta is listed in small letters and in its alphabetical place among the fixture's words.
    QCOMPARE(outcome.out, QByteArray("a (1)\naosta (5)\nara (3)\n"));
    // The second line holds two words and is skipped with a note that names it; the rest of the
    // file is still used and the status stays 0.
    QVERIFY2(outcome.err.contains("Riga 2"), outcome.err.constData());
    const Outcome missing =
        runCli({u"query"_s, u"a*"_s, u"--user-words"_s, dir.filePath(u"assente.txt"_s)});
    // A file named by the user must exist: unlike missing ranks, this ends the command.
    QCOMPARE(missing.status, 1);
    QVERIFY(missing.out.isEmpty());
}

void TestCliQuery::userWordsFileThatCannotBeRead_data()
{
    // The kind tells the test what to put at the path; the reason is text that must appear in the
    // message. For system errors it is taken from qt_error_string, so it follows the wording of
    // the machine.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read error at the first byte") << u"eio0"_s << qt_error_string(EIO);
    QTest::newRow("read error at byte 5") << u"eio5"_s << qt_error_string(EIO);
    QTest::newRow("FIFO") << u"fifo"_s << u"non è un file normale"_s;
    // The link itself is fine, but it leads to a character device. The type that counts is that of
    // the target.
    QTest::newRow("link to a device") << u"device"_s << u"non è un file normale"_s;
    QTest::newRow("link to nothing") << u"dangling"_s << qt_error_string(ENOENT);
}

// A --user-words file that cannot be read whole ends the command with status 1 and says which
// file and why; no list is printed without the user's words.
void TestCliQuery::userWordsFileThatCannotBeRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"mie.txt"_s);
    // The read errors need an ordinary file that opens normally, since the failure is injected
    // later.
    if (kind.startsWith(u"eio"_s)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("aosta\nsiena\n");
    } else if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"device"_s) {
        QVERIFY(QFile::link(u"/dev/null"_s, path));
    } else {
        // The target is not created, so the link exists but opening it fails with ENOENT.
        QVERIFY(QFile::link(dir.filePath(u"assente.txt"_s), path));
    }
    // The words file is read after the word files: the failing read is armed for it alone.
    if (kind.startsWith(u"eio"_s)) {
        // Five bytes are exactly "aosta", so in the second case the error comes after a complete
        // first word. A program that kept what it had read so far would print that word.
        const auto fail = failingRead(kind == u"eio0"_s ? 0 : 5, EIO);
        RegularFile::setBeforeReadHook([path, fail](const QString &read) {
            if (read == path)
                RegularFile::setReadFunction(fail);
        });
    }
    // The hooks live in this process and would not reach a child, so the command is called
    // directly here, with temporary files in place of stdout and stderr.
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    const int status = CliApp::run(
        {u"--data"_s, kData, u"query"_s, u"a*"_s, u"--user-words"_s, path}, stdin, out, err);
    // Both hooks are cleared before any check. A failed QCOMPARE returns at once and would
    // otherwise leave them set for the next row.
    RegularFile::setBeforeReadHook({});
    RegularFile::setReadFunction({});
    // Goes back to the start, reads in pieces of up to 256 bytes until none is left, and closes
    // the stream. The temporary file disappears with that, so each stream can be passed just once.
    const auto contents = [](std::FILE *file) {
        std::rewind(file);
        QByteArray bytes;
        char buffer[256];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, qsizetype(got));
        std::fclose(file);
        return bytes;
    };
    const QByteArray printed = contents(out);
    // Both streams are read before the first check, so they are closed even when a check fails.
    const QString said = QString::fromUtf8(contents(err));
    QCOMPARE(status, 1);
    // Words of the fixture also match a*, so empty output shows that the list was held back and
    // not just shortened.
    QCOMPARE(printed, QByteArray());
    QVERIFY2(said.contains(path) && said.contains(reason, Qt::CaseInsensitive), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestCliQuery)
#include "tst_cliquery.moc"
