// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The built verbix-cli, run as a script would run it, on a small fixture folder.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Outcome
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Outcome runCli(const QStringList &arguments,
               const QString &data = QStringLiteral(VERBIX_TEST_DATA "/cli"))
{
    QProcess process;
    QStringList all{u"--data"_s, data};
    all += arguments;
    process.start(QStringLiteral(VERBIX_CLI_PATH), all);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void results_data()
    {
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
        QTest::newRow("vowels") << QStringList{u"pattern"_s, u"c+s+"_s}
                                << QByteArray("casa (4)\ncosa (4)\n");
        QTest::newRow("capitals lowered") << QStringList{u"pattern"_s, u"C?SA"_s}
                                          << QByteArray("casa (4)\nc'sa (4)\nc\xc3\xa0sa (4)\n"
                                                        "cosa (4)\n");
        QTest::newRow("utf-8 argument")
            << QStringList{u"pattern"_s, u"càsa"_s} << QByteArray("c\xc3\xa0sa (4)\n");
        QTest::newRow("range") << QStringList{u"pattern"_s, u"c*"_s, u"--min"_s, u"5"_s,
                                              u"--max=7"_s}
                               << QByteArray("cassa (5)\ncavallo (7)\n");
        QTest::newRow("range clamped to the pattern")
            << QStringList{u"--min=-4"_s, u"pattern"_s, u"*a"_s, u"--max"_s, u"1"_s}
            << QByteArray("a (1)\n");
        QTest::newRow("max below min")
            << QStringList{u"pattern"_s, u"c*"_s, u"--min=5"_s, u"--max=4"_s}
            << QByteArray("\n Nessuna parola trovata.\n");
        QTest::newRow("range ignored without star")
            << QStringList{u"pattern"_s, u"ca"_s, u"--min=9"_s} << QByteArray("ca (2)\n");
        QTest::newRow("reduced") << QStringList{u"pattern"_s, u"--vocab=ridotto"_s, u"c*"_s}
                                 << QByteArray("casa (4)\ncosa (4)\n");
        QTest::newRow("pattern after --")
            << QStringList{u"pattern"_s, u"--"_s, u"-+"_s} << QByteArray("ca (2)\n-a (2)\n");
        QTest::newRow("lone dash")
            << QStringList{u"pattern"_s, u"-"_s} << QByteArray("\n Nessuna parola trovata.\n");
    }
    void results()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        const Outcome outcome = runCli(arguments);
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.status, 0);
    }

    void wordGames_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("anagram, typed word left out")
            << QStringList{u"anagram"_s, u"roma"_s}
            << QByteArray("--- 1 parola:\n\namor\nmora\nramo\n\n--- 2 parole:\n\n");
        QTest::newRow("anagram, three sections")
            << QStringList{u"anagram"_s, u"a ROMA"_s, u"--words=1,2,3"_s}
            << QByteArray("--- 1 parola:\n\n\n--- 2 parole:\n\na amor\na mora\na ramo\n"
                          "a roma\n\n--- 3 parole:\n\n");
        QTest::newRow("anagram, 2-word line as typed")
            << QStringList{u"anagram"_s, u"--words"_s, u"2"_s, u"a roma"_s}
            << QByteArray("--- 2 parole:\n\na amor\na mora\na ramo\n");
        QTest::newRow("otto otto") << QStringList{u"anagram"_s, u"otto otto"_s, u"--words=2"_s}
                                   << QByteArray("\n Nessun anagramma trovato.\n");
        QTest::newRow("Otto Otto") << QStringList{u"anagram"_s, u"Otto Otto"_s, u"--words=2"_s}
                                   << QByteArray("--- 2 parole:\n\notto otto\n");
        QTest::newRow("no box ticked") << QStringList{u"anagram"_s, u"roma"_s, u"--words=none"_s}
                                       << QByteArray("\n Nessun anagramma trovato.\n");
        QTest::newRow("included") << QStringList{u"anagram"_s, u"--included"_s, u"roma"_s}
                                  << QByteArray("a\namor\nmora\nora\nramo\nroma\n");
        QTest::newRow("nothing included") << QStringList{u"anagram"_s, u"xyz"_s, u"--included"_s}
                                          << QByteArray("\n Nessuna parola inclusa.\n");
        QTest::newRow("anagram, complete vocabulary")
            << QStringList{u"anagram"_s, u"--vocab=completo"_s, u"roma"_s}
            << QByteArray("--- 1 parola:\n\namor\n\n--- 2 parole:\n\n");
        QTest::newRow("letters")
            << QStringList{u"letters"_s, u"oca"_s}
            << QByteArray("\xc3\xa0ncora (6) [+\xc3\xa0nr]\ncasolare (8) [+slare]\ncosa (4) [+s]\n"
                          "foca (4) [+f]\noca (3) [+]\nocarina (7) [+rina]\n");
        QTest::newRow("letters, range")
            << QStringList{u"letters"_s, u"OCA"_s, u"--min"_s, u"5"_s, u"--max=7"_s}
            << QByteArray("\xc3\xa0ncora (6) [+\xc3\xa0nr]\nocarina (7) [+rina]\n");
        QTest::newRow("letters, range clamped")
            << QStringList{u"letters"_s, u"oca"_s, u"--min=-3"_s, u"--max=40"_s}
            << QByteArray("\xc3\xa0ncora (6) [+\xc3\xa0nr]\ncasolare (8) [+slare]\ncosa (4) [+s]\n"
                          "foca (4) [+f]\noca (3) [+]\nocarina (7) [+rina]\n");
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
        const Outcome outcome = runCli(arguments, QStringLiteral(VERBIX_TEST_DATA "/anagram"));
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.status, 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("empty pattern")
            << QStringList{u"pattern"_s, QString()} << 2 << QByteArray("Niente da cercare!\n");
        QTest::newRow("unknown command") << QStringList{u"anagrams"_s} << 2 << QByteArray();
        QTest::newRow("unknown option")
            << QStringList{u"pattern"_s, u"c*"_s, u"--mni=3"_s} << 2 << QByteArray();
        QTest::newRow("option of another command")
            << QStringList{u"info"_s, u"--min=3"_s} << 2 << QByteArray();
        QTest::newRow("not a whole number")
            << QStringList{u"pattern"_s, u"c*"_s, u"--min"_s, u"3.5"_s} << 2 << QByteArray();
        QTest::newRow("missing value")
            << QStringList{u"pattern"_s, u"c*"_s, u"--max"_s} << 2 << QByteArray();
        QTest::newRow("missing argument") << QStringList{u"pattern"_s} << 2 << QByteArray();
        QTest::newRow("too long for the box")
            << QStringList{u"pattern"_s, QString(27, u'a')} << 2 << QByteArray();
        QTest::newRow("bad vocabulary")
            << QStringList{u"pattern"_s, u"c*"_s, u"--vocab=tutto"_s} << 2 << QByteArray();
        QTest::newRow("no command") << QStringList{} << 2 << QByteArray();
        QTest::newRow("nothing to anagram")
            << QStringList{u"anagram"_s, QString()} << 2 << QByteArray("Niente da anagrammare!\n");
        QTest::newRow("phrase too long for the box")
            << QStringList{u"anagram"_s, QString(27, u'a')} << 2 << QByteArray();
        QTest::newRow("word count 6")
            << QStringList{u"anagram"_s, u"roma"_s, u"--words=1,6"_s} << 2 << QByteArray();
        QTest::newRow("word counts empty")
            << QStringList{u"anagram"_s, u"roma"_s, u"--words="_s} << 2 << QByteArray();
        QTest::newRow("word counts not numbers")
            << QStringList{u"anagram"_s, u"roma"_s, u"--words=uno"_s} << 2 << QByteArray();
        QTest::newRow("anagram takes no range")
            << QStringList{u"anagram"_s, u"roma"_s, u"--min=2"_s} << 2 << QByteArray();
        QTest::newRow("no letters") << QStringList{u"letters"_s, QString()} << 2
                                    << QByteArray("Errore nell'immissione dei dati.\n");
        QTest::newRow("max below the letters")
            << QStringList{u"letters"_s, u"oca"_s, u"--max=2"_s} << 2
            << QByteArray("Errore nell'immissione dei dati.\n");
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
        QCOMPARE(outcome.out, QByteArray());
        if (err.isEmpty()) {
            QVERIFY(outcome.err.startsWith("verbix-cli: "));
            QCOMPARE(outcome.err.count('\n'), 1);
        } else {
            QCOMPARE(outcome.err, err);
        }
    }

    void aMissingWordFileEndsWithStatusOne()
    {
        QTemporaryDir empty;
        const Outcome outcome = runCli({u"symbols"_s}, empty.path());
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.err, QByteArray("Errore nel caricamento del vocabolario.\n"));
    }

    void helpAndVersion()
    {
        const Outcome help = runCli({u"--help"_s});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("pattern PATTERN"));
        const Outcome version = runCli({u"--version"_s});
        QCOMPARE(version.out, QByteArray("verbix-cli 2.9.5\n"));
    }
};

QTEST_APPLESS_MAIN(TestCli)
#include "tst_cli.moc"
