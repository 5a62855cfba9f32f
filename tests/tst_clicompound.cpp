// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// verbix-cli's combina and catena, run as a script would run them, on word files the test
// writes.
#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Outcome = CliOutcome;

// True only when the file opened and every byte was taken. WriteOnly truncates an existing file,
// and without the Text flag the bytes go out unchanged, so the CR LF from lines() is not altered
// on any platform.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The file closes when it leaves scope, so its content is flushed before any CLI process is
    // started on it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Windows-1252 lines, CR LF after each, as the word files are written.
QByteArray lines(const QList<QByteArray> &words)
{
    // Every word gets its line end, the last one too: bara and mare give 12 bytes. An empty list
    // gives an empty file.
    QByteArray bytes;
    for (const QByteArray &w : words)
        bytes += w + "\r\n";
    return bytes;
}

} // namespace

// Qt Test finds the private slots through moc and calls initTestCase() first. Each slot with a
// _data partner runs once per row of that partner, and the rows all read the same word files.
class TestCliCompound final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void combina_data();
    void combina();
    void catena_data();
    void catena();
    void refused_data();
    void refused();
    void personalWords();

private:
    Outcome run(const QStringList &arguments) const;

    // Removed with all its content when the test object is destroyed. Every path the test writes
    // lies under it.
    QTemporaryDir m_folder;
};

void TestCliCompound::initTestCase()
{
    // A failed check here makes Qt Test skip the remaining test functions, so they can rely on the
    // folders and files being there.
    QVERIFY(m_folder.isValid());
    const QString data = m_folder.filePath(u"data"_s);
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(m_folder.filePath(u"home"_s)));
    // The expected outputs depend on this exact list: a new word may add combinations to the --all
    // rows or chains to the catena rows. The byte E0 is à in Windows-1252.
    QVERIFY(writeFile(
        data + u"/verbix2.voc"_s,
        lines({"bara", "baraonda", "cane", "citt\xE0", "golfo", "mai", "maiale", "mais", "mane",
               "mare", "minigolf", "minio", "onda", "pane", "pare", "sale", "zebra"})));
    // Lacks mane and baraonda on purpose for the ridotto cases: one chain from pane to mare is
    // lost, and no sciarada is left without help from a user file.
    QVERIFY(writeFile(data + u"/verbix2.ana"_s, lines({"bara", "mare", "onda", "pane", "pare"})));
    QVERIFY(writeFile(data + u"/bisensi.txt"_s, lines({"casa,s"})));
    // A word's rank is its position here: pare is 3, mane 4, bara 5, onda 6. baraonda is left out,
    // so it has no rank at all. Reordering changes the order of the chains and what --common lets
    // through.
    QVERIFY(writeFile(data + u"/verbix2.frq"_s,
                      lines({"pane", "mare", "pare", "mane", "bara", "onda", "cane"})));
    QVERIFY(writeFile(m_folder.filePath(u"mine.txt"_s), "bara\nonda\nbaraonda\n"));
}

Outcome TestCliCompound::run(const QStringList &arguments) const
{
    // XDG_DATA_HOME names the per-user data folder on Linux. Pointing it at the empty home folder
    // keeps the personal words of whoever runs the test out of the results.
    return runCliProcess(QStringList{u"--data"_s, m_folder.filePath(u"data"_s)} + arguments,
                         {{}, {{u"XDG_DATA_HOME"_s, m_folder.filePath(u"home"_s)}}, {}});
}

void TestCliCompound::combina_data()
{
    // Column names and types must match the QFETCH lines in combina(), and each row streams its
    // values in column order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("split") << QStringList{u"combina"_s, u"sciarada"_s, u"--split"_s, u"BARAONDA"_s}
                           << QByteArray("bara / onda = baraonda\n");
    // The key s ends mais and starts sale; dropping it from both leaves mai + ale = maiale.
    QTest::newRow("split with a key")
        << QStringList{u"combina"_s, u"lucchetto"_s, u"--split=maiale"_s}
        << QByteArray("mais / sale = maiale  [Z = s]\n");
    // The words are given as onda, bara, but only bara + onda makes a listed word, so the output
    // has them turned round.
    QTest::newRow("join, both orders")
        << QStringList{u"combina"_s, u"sciarada"_s, u"--join"_s, u"onda"_s, u"bara"_s}
        << QByteArray("bara / onda = baraonda\n");
    QTest::newRow("join, options after the words")
        << QStringList{u"combina"_s, u"--join"_s, u"onda"_s, u"bara"_s, u"sciarada"_s}
        << QByteArray("bara / onda = baraonda\n");
    // With no scheme named, each line is prefixed with the scheme that matched. The one-letter key
    // s reads the same backwards, and the same pair fits all three.
    QTest::newRow("join under every scheme")
        << QStringList{u"combina"_s, u"--join"_s, u"sale"_s, u"mais"_s}
        << QByteArray("lucchetto: mais / sale = maiale  [Z = s]\n"
                      "riflesso: mais / sale = maiale  [Z = s]\n"
                      "biscarto: mais / sale = maiale  [Z = s]\n");
    QTest::newRow("all") << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s}
                         << QByteArray("bara / onda = baraonda\n");
    QTest::newRow("diagram") << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s, u"--parts"_s,
                                            u"4/4=8"_s}
                             << QByteArray("bara / onda = baraonda\n");
    // Spaces, a range and an open total are accepted. The second part must have 5 or 6 letters and
    // onda has 4, so nothing fits, which is still status 0.
    QTest::newRow("diagram that nothing fits")
        << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s, u"--parts= 4 / 5-6 = ? "_s}
        << QByteArray("\n Nessuna combinazione trovata.\n");
    // Both words end in the key o: mini + golf = minigolf.
    QTest::newRow("part fixed") << QStringList{u"combina"_s, u"biscarto-finale"_s, u"--all"_s,
                                               u"--part"_s, u"2=golfo"_s}
                                << QByteArray("minio / golfo = minigolf  [Z = o]\n");
    // The same question as the row before, but the key o has one letter and two are required.
    QTest::newRow("key too short") << QStringList{u"combina"_s, u"biscarto-finale"_s, u"--all"_s,
                                                  u"--key-min=2"_s, u"--part=2=golfo"_s}
                                   << QByteArray("\n Nessuna combinazione trovata.\n");
    QTest::newRow("contains") << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s,
                                             u"--contains"_s, u"zz"_s}
                              << QByteArray("\n Nessuna combinazione trovata.\n");
    // The list's order and limit, as on every listing command: the shortest lines first.
    QTest::newRow("biscarti as found")
        << QStringList{u"combina"_s, u"biscarto"_s, u"--all"_s}
        << QByteArray("minigolf / minio = golfo  [Z = mini]\nmais / sale = maiale  [Z = s]\n"
                      "maiale / sale = mais  [Z = ale]\nminio / golfo = minigolf  [Z = o]\n"
                      "minigolf / golfo = minio  [Z = golf]\nmais / maiale = sale  [Z = mai]\n");
    // Sorting comes before the limit: the lines with mais, sale and maiale hold 14 letters, those
    // with minigolf 18. Equal lengths keep the order found, so mais / maiale = sale is the one cut
    // off.
    QTest::newRow("biscarti by length, the first two")
        << QStringList{u"combina"_s, u"biscarto"_s, u"--all"_s, u"--sort"_s, u"length"_s,
                       u"--limit"_s, u"2"_s}
        << QByteArray("mais / sale = maiale  [Z = s]\nmaiale / sale = mais  [Z = ale]\n");
    // bara and onda are within the first six ranks, so it is the unranked total that rules the
    // line out.
    QTest::newRow("common words: baraonda has no rank")
        << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s, u"--common"_s, u"6"_s}
        << QByteArray("\n Nessuna combinazione trovata.\n");
    // An unlisted word is an empty result here, whereas catena refuses one with status 2.
    QTest::newRow("total not listed")
        << QStringList{u"combina"_s, u"sciarada"_s, u"--split"_s, u"zzz"_s}
        << QByteArray("\n Nessuna combinazione trovata.\n");
}

void TestCliCompound::combina()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, out);
}

void TestCliCompound::catena_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    // Compared as a substring of stderr, so an empty value matches whatever was written there.
    QTest::addColumn<QByteArray>("err");
    // pare ranks 3, mane 4: the chain through pare comes first.
    QTest::newRow("two chains") << QStringList{u"catena"_s, u"pane"_s, u"mare"_s}
                                << QByteArray("pane \xE2\x86\x92 pare \xE2\x86\x92 mare\n"
                                              "pane \xE2\x86\x92 mane \xE2\x86\x92 mare\n")
                                << QByteArray("Catene più brevi: 2, di 2 passi.");
    // The limit shortens the printed list only; the count on stderr remains 2.
    QTest::newRow("limit") << QStringList{u"catena"_s, u"pane"_s, u"mare"_s, u"--limit=1"_s}
                           << QByteArray("pane \xE2\x86\x92 pare \xE2\x86\x92 mare\n")
                           << QByteArray("Catene più brevi: 2, di 2 passi.");
    QTest::newRow("reduced list") << QStringList{u"catena"_s, u"pane"_s, u"mare"_s, u"--vocab"_s,
                                                 u"ridotto"_s}
                                  << QByteArray("pane \xE2\x86\x92 pare \xE2\x86\x92 mare\n")
                                  << QByteArray("Catene più brevi: 1, di 2 passi.");
    // mai becomes mais by gaining a letter, which the next row shows is not among the default
    // steps.
    QTest::newRow("zeppa") << QStringList{u"catena"_s, u"mai"_s, u"mais"_s, u"--steps=zeppa"_s}
                           << QByteArray("mai \xE2\x86\x92 mais\n") << QByteArray("1, di 1 passi");
    QTest::newRow("cambi only between lengths")
        << QStringList{u"catena"_s, u"mai"_s, u"mais"_s} << QByteArray("\n Nessuna catena.\n")
        << QByteArray();
    QTest::newRow("none") << QStringList{u"catena"_s, u"zebra"_s, u"pane"_s}
                          << QByteArray("\n Nessuna catena.\n") << QByteArray();
    // The unaccented citta matches the listed città, so the chain is a single word with 0 steps,
    // printed as UTF-8 though the word file is Windows-1252.
    QTest::newRow("the same word, accents aside")
        << QStringList{u"catena"_s, u"città"_s, u"citta"_s} << QByteArray("citt\xC3\xA0\n")
        << QByteArray("1, di 0 passi");
}

void TestCliCompound::catena()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, out);
    QVERIFY2(outcome.err.contains(err), outcome.err.constData());
}

void TestCliCompound::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    // The position counts from the command's own arguments; the --data pair that run() puts in
    // front does not shift it.
    QTest::newRow("unknown scheme")
        << QStringList{u"combina"_s, u"sciarata"_s, u"--all"_s}
        << QByteArray("schema sconosciuto \xC2\xABsciarata\xC2\xBB (argomento 1)");
    // Characters count from 1, so in 4/x=8 the x is the third.
    QTest::newRow("malformed diagram")
        << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s, u"--parts=4/x=8"_s}
        << QByteArray("al carattere 3");
    // 4/4 has three characters, so the error points just past its end, where the equals sign was
    // due.
    QTest::newRow("diagram without its total")
        << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s, u"--parts=4/4"_s}
        << QByteArray("al carattere 4: atteso \xC2\xAB=\xC2\xBB");
    QTest::newRow("no way to ask")
        << QStringList{u"combina"_s, u"sciarada"_s} << QByteArray("one of --split");
    QTest::newRow("two ways to ask")
        << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s, u"--split=bara"_s}
        << QByteArray("one of --split");
    // Only --join may leave out the scheme, as the row for every scheme shows; --all may not.
    QTest::newRow("no scheme") << QStringList{u"combina"_s, u"--all"_s}
                               << QByteArray("needs a scheme");
    QTest::newRow("join with one word")
        << QStringList{u"combina"_s, u"--join"_s, u"bara"_s} << QByteArray("two words");
    QTest::newRow("bad part") << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s,
                                             u"--part=3=bara"_s}
                              << QByteArray("--part takes");
    QTest::newRow("bad order") << QStringList{u"combina"_s, u"sciarada"_s, u"--all"_s,
                                              u"--sort=alpha"_s}
                               << QByteArray("--sort takes found");
    // A hex escape takes in every hex digit after it. The p of pano ends this one, but a word
    // starting with a to f would need the literal split in two.
    QTest::newRow("first word not listed") << QStringList{u"catena"_s, u"pano"_s, u"mare"_s}
                                           << QByteArray("\xC2\xABpano\xC2\xBB non \xC3\xA8");
    QTest::newRow("last word not listed") << QStringList{u"catena"_s, u"pane"_s, u"maro"_s}
                                          << QByteArray("\xC2\xABmaro\xC2\xBB non \xC3\xA8");
    QTest::newRow("unknown step") << QStringList{u"catena"_s, u"pane"_s, u"mare"_s,
                                                 u"--steps=cambio,salto"_s}
                                  << QByteArray("--steps takes");
    QTest::newRow("one word") << QStringList{u"catena"_s, u"pane"_s}
                              << QByteArray("missing argument");
    QTest::newRow("unknown vocabulary")
        << QStringList{u"catena"_s, u"pane"_s, u"mare"_s, u"--vocab=tutto"_s}
        << QByteArray("--vocab");
}

// Refused with a message on stderr and nothing on stdout, status 2.
void TestCliCompound::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Outcome outcome = run(arguments);
    // Status 2 is what lets a script tell a refused request from an empty result, which has status
    // 0 and a message on stdout.
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    QVERIFY2(outcome.err.contains(message), outcome.err.constData());
}

void TestCliCompound::personalWords()
{
    // This file lies outside the data folder, so its words count only in runs that pass it with
    // --user-words.
    const QString file = m_folder.filePath(u"mine.txt"_s);
    Outcome outcome = run({u"combina"_s, u"sciarada"_s, u"--split=baraonda"_s,
                           u"--vocab=personale"_s, u"--user-words"_s, file});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QByteArray("bara / onda = baraonda\n"));
    // The user's list alone is empty here: only the file's words are in it.
    outcome = run({u"catena"_s, u"pane"_s, u"mare"_s, u"--vocab=personale"_s});
    // Nothing from mine.txt carried over from the run before, so pane is not listed.
    QCOMPARE(outcome.status, 2);
    // The empty personal list adds nothing to the full one, so the chain through pare still comes
    // first.
    outcome = run({u"catena"_s, u"pane"_s, u"mare"_s, u"--vocab=completo+personale"_s});
    QCOMPARE(outcome.status, 0);
    QVERIFY(outcome.out.startsWith("pane \xE2\x86\x92 pare"));
    // Words of the file join the chosen list: a sciarada of the reduced list and the file.
    const QString more = m_folder.filePath(u"more.txt"_s);
    // The reduced list supplies bara and onda, this file only the total, so the result needs words
    // from both.
    QVERIFY(writeFile(more, "baraonda\n"));
    outcome = run(
        {u"combina"_s, u"sciarada"_s, u"--all"_s, u"--vocab=ridotto"_s, u"--user-words"_s, more});
    QCOMPARE(outcome.out, QByteArray("bara / onda = baraonda\n"));
}

QTEST_APPLESS_MAIN(TestCliCompound)
#include "tst_clicompound.moc"
