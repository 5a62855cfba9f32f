// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// verbix-cli's fill and slots, run as a script would run them, on a small fixture folder.
#include "CliProcess.h"
#include "crossword/IpuzFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

namespace {

using Outcome = CliOutcome;

const QString kData = QStringLiteral(VERBIX_TEST_DATA "/crossword");

// The folder goes in front of the caller's arguments, so a test passes just the command and its
// options. XDG_DATA_HOME is set only when a folder is given; personalWords uses that to put its
// own word list in the program's way.
Outcome runCli(const QStringList &arguments, const QString &data = kData,
               const QString &dataHome = QString())
{
    CliSetup setup;
    if (!dataHome.isEmpty())
        setup.environment = {{u"XDG_DATA_HOME"_s, dataHome}};
    return runCliProcess(QStringList{u"--data"_s, data} + arguments, setup);
}

// True when the file opened and write took every byte. The QFile is closed as the function
// returns, so a process started afterwards finds the content on disk.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCliCrossword final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fill_data();
    void fill();
    void refused_data();
    void refused();
    void slotsList_data();
    void slotsList();
    void writesIpuz();
    void readsIpuz();
    void missingFile();
    void personalWords();
    void timeRunsOut();

private:
    // Shared by all the tests of the class and removed with the test object. Two files written
    // under the same name replace each other.
    QTemporaryDir m_dir;
    // Writes the text into m_dir and returns the full path. With the default name each call
    // overwrites the grid of the call before, so a path kept from an earlier call then leads to
    // the newer text.
    QString grid(const QByteArray &text, const QString &name = u"grid.txt"_s);
};

void TestCliCrossword::initTestCase()
{
    // A failure here makes Qt Test skip the remaining tests, which all rely on this folder.
    QVERIFY(m_dir.isValid());
}

QString TestCliCrossword::grid(const QByteArray &text, const QString &name)
{
    const QString path = m_dir.filePath(name);
    // QVERIFY returns from the function without a value, which a method returning QString cannot
    // do, so a failed write aborts the whole run.
    if (!writeFile(path, text))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Each row gives the grid text, the extra options, the exit status, and the exact bytes of stdout
// and stderr. A grid that cannot be filled ends with status 3 and a message on stderr, with stdout
// left empty.
void TestCliCrossword::fill_data()
{
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // The rows end in CRLF, while the output has bare line feeds. The given L forces ALA across
    // the top; the sides then read AMO and ARE downwards, and ORE closes the bottom.
    QTest::newRow("one fill") << QByteArray(".l.\r\n.#.\r\n...\r\n") << QStringList{} << 0
                              << QByteArray("ALA\nM#R\nORE\n") << QByteArray();
    // The one slot is five cells wide. Its word is città, printed in capitals and with a plain A.
    QTest::newRow("given letters kept, accents folded")
        << QByteArray("c....\n#####\n#####\n") << QStringList{} << 0
        << QByteArray("CITTA\n#####\n#####\n") << QByteArray();
    // The down word starts at the middle letter of the top word. The three-letter words here are
    // ALA, AMO, ARE and ORE, with middle letters L, M, R and R, and none of the four starts with
    // one of those.
    QTest::newRow("no fill") << QByteArray("...\n#.#\n...\n") << QStringList{} << 3 << QByteArray()
                             << QByteArray("Nessuno schema possibile.\n");
    // città and citta are one word: two slots cannot both hold it.
    QTest::newRow("folded twice") << QByteArray("..c..\n#####\n..c..\n") << QStringList{} << 3
                                  << QByteArray() << QByteArray("Nessuno schema possibile.\n");
    // The same grid has a fill with the default vocabulary. It needs four different three-letter
    // words and the reduced list has two, as the "reduced" row of slotsList_data shows.
    QTest::newRow("reduced vocabulary")
        << QByteArray(".l.\n.#.\n...\n") << QStringList{u"--vocab=ridotto"_s} << 3 << QByteArray()
        << QByteArray("Nessuno schema possibile.\n");
    // Only ORE, SE, CITTÀ, AMO and ALA are ranked, in that order.
    QTest::newRow("common words only")
        << QByteArray(".l.\n.#.\n...\n") << QStringList{u"--common=5"_s} << 3 << QByteArray()
        << QByteArray("Nessuno schema possibile.\n");
    // The three commonest words are ORE, SE and CITTÀ, and none has the four letters of this slot.
    // The number is also given as a separate argument here, not after an equals sign.
    QTest::newRow("common words enough")
        << QByteArray("....\n####\n####\n") << QStringList{u"--common"_s, u"3"_s} << 3
        << QByteArray() << QByteArray("Nessuno schema possibile.\n");
    // Without --free-pairs a run of two cells is a slot that needs a listed word. This grid has
    // three of them: two across and one down where they overlap.
    QTest::newRow("pairs are words") << QByteArray("..#\n#..\n###\n") << QStringList{} << 3
                                     << QByteArray() << QByteArray("Nessuno schema possibile.\n");
    // All letters are given. The pairs are RE and SX across and ES down, and the option lets them
    // stand without being looked up.
    QTest::newRow("free pairs") << QByteArray("re#\n#sx\n###\n") << QStringList{u"--free-pairs"_s}
                                << 0 << QByteArray("RE#\n#SX\n###\n") << QByteArray();
    // A negative seed is accepted. The grid has a single fill, so the expected text does not
    // depend on the seed.
    QTest::newRow("seed") << QByteArray(".l.\n.#.\n...\n") << QStringList{u"--seed=-7"_s} << 0
                          << QByteArray("ALA\nM#R\nORE\n") << QByteArray();
}

void TestCliCrossword::fill()
{
    QFETCH(QByteArray, grid);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // QFETCH declares a local variable called grid that hides the method, hence this->. Stderr is
    // compared first, so when a run goes wrong the test log shows the program's own message.
    const Outcome outcome = runCli(QStringList{u"fill"_s, this->grid(grid)} + options);
    QCOMPARE(outcome.err, err);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.status, status);
}

void TestCliCrossword::refused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // Both commands must reject a bad grid with the same words, so every case is added once for
    // each, with the command in the row name.
    for (const QString &command : {u"fill"_s, u"slots"_s}) {
        QTest::addRow("%s ragged row", qPrintable(command))
            << command << QByteArray("...\n..\n...\n") << u"grid.txt"_s
            << u"Riga 2, colonna 3: la riga è lunga 2 caselle, la prima 3."_s;
        QTest::addRow("%s bad character", qPrintable(command))
            << command << QByteArray("...\n.*.\n...\n") << u"grid.txt"_s
            << u"Riga 2, colonna 2: il carattere «*» non è ammesso (lettere, # e .)."_s;
        // Two rows are too few, and the position given is row 3, the first one missing.
        QTest::addRow("%s size", qPrintable(command))
            << command << QByteArray("...\n...\n") << u"grid.txt"_s
            << u"Riga 3, colonna 1: lo schema è alto 2 righe, ne servono da 3 a 30."_s;
        // The white cell in the last row has black on both sides and above it, so it belongs to no
        // run of two or more cells.
        QTest::addRow("%s unchecked white cell", qPrintable(command))
            << command << QByteArray("...\n###\n#.#\n") << u"grid.txt"_s
            << u"Riga 3, colonna 2: la casella bianca non sta in nessuna parola."_s;
        // The name ends in .txt, so it is the content that makes the program take this grid for
        // ipuz.
        QTest::addRow("%s ipuz not JSON", qPrintable(command))
            << command << QByteArray("{ nope") << u"grid.txt"_s
            << u"Il file non è in formato JSON."_s;
        // An empty array is valid JSON, so this gets past the format check and fails as a
        // crossword.
        QTest::addRow("%s ipuz by name, not a crossword", qPrintable(command))
            << command << QByteArray("[]") << u"grid.ipuz"_s
            << u"Il file non è un cruciverba ipuz."_s;
    }
}

void TestCliCrossword::refused()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, grid);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QString path = this->grid(grid, name);
    const Outcome outcome = runCli({command, path});
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    // The whole of stderr is compared: the path, a colon, the message and one line feed, with
    // nothing before or after.
    QCOMPARE(QString::fromUtf8(outcome.err), path + u": "_s + message + u'\n');
}

// An output line holds the slot number, O for across or V for down, the pattern and the number of
// words that fit, separated by tabs.
void TestCliCrossword::slotsList_data()
{
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("out");

    // A slot is counted by its own letters alone. The down slot at 1 still counts all four words,
    // although the L beside it leaves only ALA for the crossing top row.
    QTest::newRow("open") << QByteArray(".l.\n.#.\n...\n") << QStringList{}
                          << QByteArray("1\tO\t.L.\t1\n1\tV\t...\t4\n2\tV\t...\t4\n3\tO\t...\t4\n");
    // A complete slot counts 1 when its word is listed, and its word leaves the others.
    QTest::newRow("complete slots")
        << QByteArray("ala\n.#.\nxyz\n") << QStringList{}
        << QByteArray("1\tO\tALA\t1\n1\tV\tA.X\t0\n2\tV\tA.Z\t0\n3\tO\tXYZ\t0\n");
    // No listed word starts with L, so the down slot counts 0. The bottom slot counts 3, the four
    // words less ALA, which is already placed.
    QTest::newRow("words placed elsewhere")
        << QByteArray("ala\n#.#\n...\n") << QStringList{}
        << QByteArray("1\tO\tALA\t1\n2\tV\tL..\t0\n3\tO\t...\t3\n");
    QTest::newRow("reduced") << QByteArray(".l.\n.#.\n...\n") << QStringList{u"--vocab=ridotto"_s}
                             << QByteArray(
                                    "1\tO\t.L.\t1\n1\tV\t...\t2\n2\tV\t...\t2\n3\tO\t...\t2\n");
}

void TestCliCrossword::slotsList()
{
    QFETCH(QByteArray, grid);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, out);
    const Outcome outcome = runCli(QStringList{u"slots"_s, this->grid(grid)} + options);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.out, out);
    // A slot that counts 0 is still a normal result: the status stays 0.
    QCOMPARE(outcome.status, 0);
}

void TestCliCrossword::writesIpuz()
{
    const QString ipuz = m_dir.filePath(u"out.ipuz"_s);
    const Outcome outcome = runCli({u"fill"_s, grid(".l.\n.#.\n...\n"), u"--ipuz"_s, ipuz});
    QCOMPARE(outcome.status, 0);
    QFile file(ipuz);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read back with the library in this process, so the check is on the puzzle it
    // holds and not on its bytes.
    const std::optional<CrosswordPuzzle> puzzle = IpuzFile::read(file.readAll());
    QVERIFY(puzzle);
    QCOMPARE(puzzle->grid.rowText(0), u"ALA"_s);
    QCOMPARE(puzzle->grid.rowText(2), u"ORE"_s);
    // Cells are numbered row by row from 0, so 1 is the middle of the top row. The file has to
    // keep the difference between letters given and letters filled in.
    QVERIFY(puzzle->grid.isUserLetter(1));  // the L given
    QVERIFY(!puzzle->grid.isUserLetter(0)); // a letter of the fill

    // A folder cannot be written over: status 1, and nothing on stdout.
    const Outcome refused = runCli({u"fill"_s, grid(".l.\n.#.\n...\n"), u"--ipuz"_s, m_dir.path()});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.out, QByteArray());
    QVERIFY(refused.err.startsWith("Impossibile scrivere il file"));
}

void TestCliCrossword::readsIpuz()
{
    CrosswordPuzzle puzzle;
    puzzle.grid = CrosswordGrid(3, 3);
    // Cell 4 is the centre of the 3x3 grid: one full row of three, plus one.
    puzzle.grid.setBlack(4, true);
    puzzle.grid.setLetter(1, u'L');
    // Cell 7 is the middle of the bottom row. Were the Q kept, no listed word would fit there and
    // the run would end without ORE.
    puzzle.grid.setLetter(7, u'Q', false); // a fill's letter: a new fill starts without it
    const QString path = m_dir.filePath(u"in.json"_s);
    QVERIFY(writeFile(path, IpuzFile::write(puzzle)));
    const Outcome outcome = runCli({u"fill"_s, path});
    QCOMPARE(outcome.out, QByteArray("ALA\nM#R\nORE\n"));
    QCOMPARE(outcome.status, 0);
}

void TestCliCrossword::missingFile()
{
    const QString path = m_dir.filePath(u"missing.txt"_s);
    const Outcome outcome = runCli({u"fill"_s, path});
    // A file that cannot be read gives status 1; one that is read but refused gives 2.
    QCOMPARE(outcome.status, 1);
    QCOMPARE(QString::fromUtf8(outcome.err), u"Impossibile leggere il file %1.\n"_s.arg(path));
}

void TestCliCrossword::personalWords()
{
    // The user's own list alone, and with the complete list; --user-words adds a file's words.
    QTemporaryDir home;
    // The program looks for its personal list in this subfolder of XDG_DATA_HOME, so the folders
    // must exist before the file is written.
    QVERIFY(QDir(home.path()).mkpath(u"VerBix/verbix"_s));
    QVERIFY(writeFile(home.filePath(u"VerBix/verbix/parole-personali.txt"_s), "oca\nora\n"));
    const QString g = grid("o..\n#.#\n...\n");
    Outcome outcome = runCli({u"slots"_s, g, u"--vocab=personale"_s}, kData, home.path());
    // Both words of the list start with O, so all three slots count 2 and nothing comes from the
    // fixture's vocabulary.
    QCOMPARE(outcome.out, QByteArray("1\tO\tO..\t2\n2\tV\t...\t2\n3\tO\t...\t2\n"));
    outcome = runCli({u"slots"_s, g, u"--vocab=completo+personale"_s}, kData, home.path());
    // The complete list has four three-letter words, which with oca and ora make 6. Those starting
    // with O are ORE, OCA and ORA, hence 3.
    QCOMPARE(outcome.out, QByteArray("1\tO\tO..\t3\n2\tV\t...\t6\n3\tO\t...\t6\n"));
    const QString extra = m_dir.filePath(u"extra.txt"_s);
    QVERIFY(writeFile(extra, "ria\nbar\n"));
    outcome = runCli(
        {u"fill"_s, grid("o..\n#.#\n...\n"), u"--vocab=personale"_s, u"--user-words"_s, extra},
        kData, home.path());
    // RIA runs down from the R of ORA to the A of BAR. It takes words from both files: ora from
    // the personal list, ria and bar from the extra one.
    QCOMPARE(outcome.out, QByteArray("ORA\n#I#\nBAR\n"));
    QCOMPARE(outcome.status, 0);
    outcome = runCli({u"fill"_s, g, u"--vocab=altro"_s});
    // An unknown vocabulary name is a usage error. The path in g is still good, because the later
    // call to grid wrote the same text under that name.
    QCOMPARE(outcome.status, 2);
}

void TestCliCrossword::timeRunsOut()
{
    // Many random words of 10 letters: setting up an open 10x10 square alone takes longer than
    // a millisecond, and the search goes on for much longer.
    QTemporaryDir data;
    std::set<QByteArray> words;
    // The fixed seed gives the same words at every run.
    QRandomGenerator random(5);
    // The set drops duplicates, so the loop runs until 20000 different words exist. It also keeps
    // them sorted, and they are written in that order. The letters go from a to n, as bounded(14)
    // gives 0 to 13.
    while (words.size() < 20000) {
        QByteArray word;
        for (int i = 0; i < 10; ++i)
            word += char('a' + random.bounded(14));
        words.insert(word);
    }
    QByteArray voc;
    for (const QByteArray &word : words)
        voc += word + "\r\n";
    QVERIFY(writeFile(data.filePath(u"verbix2.voc"_s), voc));
    QVERIFY(writeFile(data.filePath(u"verbix2.ana"_s), "casa\r\n"));
    QVERIFY(writeFile(data.filePath(u"bisensi.txt"_s), "casa,s\r\n"));
    QVERIFY(writeFile(data.filePath(u"verbix2.frq"_s), words.begin()->constData() + "\r\n"_ba));
    // The timeout is in seconds, so 0.001 is one millisecond. The square has twenty slots of ten
    // letters, ten across and ten down.
    const Outcome outcome =
        runCli({u"fill"_s, grid(QByteArray("..........\n").repeated(10)), u"--timeout=0.001"_s},
               data.path());
    // Status 3 is also what a grid without a fill gives; the message is what tells the two apart.
    QCOMPARE(outcome.err, QByteArray("Tempo scaduto.\n"));
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.status, 3);
    // A timeout of zero is refused as a usage error and does not mean "no limit".
    QCOMPARE(runCli({u"fill"_s, grid("...\n...\n...\n"), u"--timeout=0"_s}).status, 2);
}

QTEST_GUILESS_MAIN(TestCliCrossword)
#include "tst_clicrossword.moc"
