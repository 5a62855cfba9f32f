// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// Where the word files are looked for: one folder that holds all three, never a mix.
#include "CliProcess.h"
#include "lexicon/Lexicon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A word file whose entry count tells which folder it came from.
void writeWords(const QString &path, int entries)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < entries; ++i)
        file.write("casa\r\n");
}

const QStringList kWordFiles{u"verbix2.voc"_s, u"verbix2.ana"_s, u"bisensi.txt"_s};

// Folder i holds the files whose letters ("v", "a", "b") stand in holdings[i]; each file of
// folder i has i + 1 entries.
void fill(const QList<QTemporaryDir *> &dirs, const QStringList &holdings)
{
    for (qsizetype i = 0; i < dirs.size(); ++i) {
        for (qsizetype f = 0; f < kWordFiles.size(); ++f) {
            if (holdings.at(i).contains(QLatin1Char("vab"[f])))
                writeWords(dirs.at(i)->filePath(kWordFiles.at(f)), int(i) + 1);
        }
    }
}

using Outcome = CliOutcome;

Outcome runCli(const QStringList &arguments, const QString &workingDir, const QString &xdgDataDirs)
{
    return runCliProcess(arguments, {{}, {{u"XDG_DATA_DIRS"_s, xdgDataDirs}}, workingDir});
}

QByteArray infoOf(int complete, int reduced, int bisensi)
{
    return QStringLiteral("Vocabolario completo: %1 parole.\nVocabolario ridotto: %2 parole.\n"
                          "Vocabolario bisensi: %3 parole.\n")
        .arg(complete)
        .arg(reduced)
        .arg(bisensi)
        .toUtf8();
}

} // namespace

class TestDataFolders : public QObject
{
    Q_OBJECT

private slots:
    void theFirstFolderHoldingAllThreeIsRead_data()
    {
        QTest::addColumn<QStringList>("holdings");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QList<int>>("counts"); // complete, reduced, bisensi after a good load

        QTest::newRow("all in the first")
            << QStringList{u"vab"_s, u"vab"_s} << 0 << true << QList<int>{1, 1, 1};
        QTest::newRow("first lacks the complete list")
            << QStringList{u"ab"_s, u"vab"_s} << 1 << true << QList<int>{2, 2, 2};
        QTest::newRow("first lacks the reduced list")
            << QStringList{u"vb"_s, u"vab"_s} << 1 << true << QList<int>{2, 2, 2};
        QTest::newRow("first lacks the bisensi list")
            << QStringList{u"va"_s, u"vab"_s} << 1 << true << QList<int>{2, 2, 2};
        QTest::newRow("two partial folders, then a whole one")
            << QStringList{u"v"_s, u"ab"_s, u"vab"_s} << 2 << true << QList<int>{3, 3, 3};
        // No folder holds all three: the first folder is read and the load stops at its first
        // missing file, never taking that file from the next folder.
        QTest::newRow("none whole, first has the complete list")
            << QStringList{u"vb"_s, u"ab"_s} << 0 << false << QList<int>{};
        QTest::newRow("none whole, first is empty")
            << QStringList{u""_s, u"vb"_s, u"a"_s} << 0 << false << QList<int>{};
        QTest::newRow("none whole, first lacks only bisensi")
            << QStringList{u"va"_s, u"b"_s} << 0 << false << QList<int>{};
    }

    void theFirstFolderHoldingAllThreeIsRead()
    {
        QFETCH(QStringList, holdings);
        QFETCH(int, chosen);
        QFETCH(bool, loads);
        QFETCH(QList<int>, counts);

        std::vector<std::unique_ptr<QTemporaryDir>> owned;
        QList<QTemporaryDir *> dirs;
        QStringList folders;
        for (qsizetype i = 0; i < holdings.size(); ++i) {
            owned.push_back(std::make_unique<QTemporaryDir>());
            dirs.append(owned.back().get());
            folders.append(owned.back()->path());
        }
        fill(dirs, holdings);

        QCOMPARE(Lexicon::dataFolder(folders), folders.at(chosen));
        for (const QString &name : kWordFiles)
            QCOMPARE(Lexicon::locate(name, folders), QDir(folders.at(chosen)).filePath(name));

        Lexicon lexicon;
        QCOMPARE(lexicon.load(folders), loads);
        if (loads) {
            QCOMPARE(lexicon.complete().count(), counts.at(0));
            QCOMPARE(lexicon.reduced().count(), counts.at(1));
            QCOMPARE(lexicon.bisensi().count(), counts.at(2));
        }
    }

    void onlyFilesCount()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        fill({&first, &second}, {u"vb"_s, u"vab"_s});
        // A folder named like a word file is not that file.
        QVERIFY(QDir(first.path()).mkdir(u"verbix2.ana"_s));
        QCOMPARE(Lexicon::dataFolder({first.path(), second.path()}), second.path());

        // A link to a file counts as the file.
        QTemporaryDir linked;
        for (const QString &name : kWordFiles)
            QVERIFY(QFile::link(second.filePath(name), linked.filePath(name)));
        QCOMPARE(Lexicon::dataFolder({linked.path(), second.path()}), linked.path());

        QCOMPARE(Lexicon::dataFolder({}), QDir::currentPath());
        QCOMPARE(Lexicon::locate(u"verbix2.voc"_s, {}),
                 QDir(QDir::currentPath()).filePath(u"verbix2.voc"_s));
    }

    void theHelpPageIsFoundOnItsOwn()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QTemporaryDir third;
        fill({&first, &second, &third}, {u""_s, u"vab"_s, u""_s});
        writeWords(third.filePath(u"verbix-help.html"_s), 1);
        const QStringList folders{first.path(), second.path(), third.path()};
        QCOMPARE(Lexicon::locate(u"verbix-help.html"_s, folders),
                 third.filePath(u"verbix-help.html"_s));
        QVERIFY(QFile::remove(third.filePath(u"verbix-help.html"_s)));
        QCOMPARE(Lexicon::locate(u"verbix-help.html"_s, folders),
                 first.filePath(u"verbix-help.html"_s));
    }

    void defaultFolders_data()
    {
        QTest::addColumn<QByteArray>("xdgDataDirs");
        QTest::addColumn<bool>("unset");
        QTest::addColumn<QString>("applicationDir");
        QTest::addColumn<QStringList>("after"); // the folders after the current directory

        const QStringList standard{u"/usr/local/share/verbix"_s, u"/usr/share/verbix"_s};
        QTest::newRow("unset") << QByteArray() << true << u"/opt/verbix/bin"_s
                               << QStringList{u"/opt/verbix/share/verbix"_s} + standard;
        QTest::newRow("empty") << QByteArray() << false << QString() << standard;
        QTest::newRow("given") << QByteArray("/a:/b/") << false << u"/opt/verbix/bin"_s
                               << QStringList{u"/opt/verbix/share/verbix"_s, u"/a/verbix"_s,
                                              u"/b/verbix"_s};
        QTest::newRow("relative, empty and repeated entries are dropped")
            << QByteArray("relative::/a:/a/:/usr/share") << false << u"/usr/bin"_s
            << QStringList{u"/usr/share/verbix"_s, u"/a/verbix"_s};
    }

    void defaultFolders()
    {
        QFETCH(QByteArray, xdgDataDirs);
        QFETCH(bool, unset);
        QFETCH(QString, applicationDir);
        QFETCH(QStringList, after);

        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
        if (unset)
            qunsetenv("XDG_DATA_DIRS");
        else
            qputenv("XDG_DATA_DIRS", xdgDataDirs);
        const QStringList folders = Lexicon::defaultFolders(applicationDir);
        if (wasSet)
            qputenv("XDG_DATA_DIRS", saved);
        else
            qunsetenv("XDG_DATA_DIRS");

        QCOMPARE(folders, QStringList{QDir::currentPath()} + after);
    }

    // The command-line front end searches the same folders unless --data names one.
    void theCliSearchesTheSameFolders()
    {
        QTemporaryDir work;
        QTemporaryDir xdgA;
        QTemporaryDir xdgB;
        QVERIFY(QDir(xdgA.path()).mkdir(u"verbix"_s));
        QVERIFY(QDir(xdgB.path()).mkdir(u"verbix"_s));
        const QString installedA = xdgA.filePath(u"verbix"_s);
        const QString installedB = xdgB.filePath(u"verbix"_s);
        const QString xdg = xdgA.path() + u':' + xdgB.path();

        // Nothing anywhere: the current folder's first file is the one that fails, and the
        // message says which and why.
        const auto loadError = [](const QString &file) {
            return (u"Errore nel caricamento del vocabolario.\n"_s + file + u": "_s +
                    qt_error_string(ENOENT) + u'\n')
                .toUtf8();
        };
        Outcome outcome = runCli({u"info"_s}, work.path(), xdg);
        QCOMPARE(outcome.status, 1);
        QVERIFY(outcome.out.isEmpty());
        QCOMPARE(outcome.err,
                 loadError(QFileInfo(work.path()).canonicalFilePath() + u"/verbix2.voc"_s));

        // The second XDG folder is whole, the first only partly: the second is read.
        writeWords(QDir(installedA).filePath(u"verbix2.voc"_s), 5);
        writeWords(QDir(installedA).filePath(u"verbix2.ana"_s), 5);
        for (const QString &name : kWordFiles)
            writeWords(QDir(installedB).filePath(name), 2);
        outcome = runCli({u"info"_s}, work.path(), xdg);
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, infoOf(2, 2, 2));

        // Two files in the current folder do not shadow a whole folder further on.
        writeWords(work.filePath(u"verbix2.voc"_s), 7);
        writeWords(work.filePath(u"bisensi.txt"_s), 7);
        outcome = runCli({u"info"_s}, work.path(), xdg);
        QCOMPARE(outcome.out, infoOf(2, 2, 2));

        // A whole current folder wins.
        writeWords(work.filePath(u"verbix2.ana"_s), 7);
        outcome = runCli({u"info"_s}, work.path(), xdg);
        QCOMPARE(outcome.out, infoOf(7, 7, 7));

        // --data DIR reads DIR alone, even when it lacks a file that other folders hold.
        outcome = runCli({u"--data"_s, installedA, u"info"_s}, work.path(), xdg);
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.err, loadError(installedA + u"/bisensi.txt"_s));
        outcome = runCli({u"info"_s, u"--data"_s, installedB}, work.path(), xdg);
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, infoOf(2, 2, 2));
    }
};

QTEST_APPLESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
