// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "FailingIo.h"
#include "io/RegularFile.h"
#include "lexicon/UserWords.h"
#include "lexicon/WordList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Exercises the user's own word list, from single words up to files on disk. Text is normalised
// before it is stored, an import sorts its lines into added, duplicate, blank and refused, and the
// list stays in collation order however the words arrive. The later tests turn to the disk: a save
// and reload, saves that fail partway, and paths that cannot be read. A function whose name ends
// in _data supplies the rows for the test of the same name, and the tests that touch files work in
// a temporary folder of their own.
class TestUserWords final : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data();
    void normalize();
    void importReportsBadLines();
    void importWindows1252();
    void importUtf8WithMark();
    void addRemoveKeepOrder();
    void saveAndLoad();
    void saveFailsOnAFolder();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void unreadableListsAreReported_data();
    void unreadableListsAreReported();
};

namespace {

// A file that cannot be opened yields a marker instead of empty bytes, so a comparison cannot
// mistake a lost file for an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The file closes when the function returns, so the bytes have reached it before the caller loads
// the same path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void TestUserWords::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // null: refused

    QTest::newRow("name") << u"Roma"_s << u"roma"_s;
    QTest::newRow("trimmed") << u"  Totò \t"_s << u"tot\u00F2"_s;
    QTest::newRow("accented capital") << u"\u00C8TNA"_s << u"\u00E8tna"_s;
    QTest::newRow("two words") << u"san marino"_s << QString();
    QTest::newRow("apostrophe") << u"l'acqua"_s << QString();
    QTest::newRow("digit") << u"b2b"_s << QString();
    QTest::newRow("blank") << u"   "_s << QString();
    // The first and last letters of this word do not exist in Windows-1252, so it is refused
    // although it consists of letters only.
    QTest::newRow("outside the code page") << u"\u0141\u00F3d\u017A"_s << QString();
    // The limit lies at 26 letters: 27 are refused here, and exactly 26 pass in the next row.
    QTest::newRow("too long") << QString(27, u'a') << QString();
    QTest::newRow("longest") << QString(26, u'a') << QString(26, u'a');
}

void TestUserWords::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QString reason;
    const QString word = UserWords::normalize(text, &reason);
    QCOMPARE(word, stored);
    // QString treats a null string as equal to an empty one, so the comparison above cannot tell a
    // refusal from an empty word; this one can.
    QCOMPARE(word.isNull(), stored.isNull());
    // A reason is given exactly when the word is refused: "b2b" must fill it, "Roma" must leave it
    // empty.
    QCOMPARE(reason.isEmpty(), !stored.isNull());
}

void TestUserWords::importReportsBadLines()
{
    UserWords words;
    QVERIFY(words.add(u"Zara"_s));
    // Eight lines, each counted once: 1 and 5 are added, 4 and 7 are duplicates, 2 is blank, and
    // 3, 6 and 8 are refused.
    const QByteArray text = "Roma\r\n\r\nsan marino\nzara\n  Aosta  \nl'acqua\nroma\nB2B\n";
    const UserWords::ImportReport report = words.importText(text);
    QCOMPARE(report.added, 2);      // roma, aosta
    QCOMPARE(report.duplicates, 2); // zara (already there), roma (twice in the file)
    QCOMPARE(report.blank, 1);
    QCOMPARE(report.problems.size(), 3);
    QCOMPARE(report.problems[0].line, 3);
    QCOMPARE(report.problems[0].text, u"san marino"_s);
    QCOMPARE(report.problems[1].line, 6);
    QCOMPARE(report.problems[2].line, 8);
    QCOMPARE(words.words(), (QStringList{u"aosta"_s, u"roma"_s, u"zara"_s}));
    const QStringList lines = report.problemLines();
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith(u"Riga 3: \u00ABsan marino\u00BB"_s), qPrintable(lines[0]));
}

void TestUserWords::importWindows1252()
{
    UserWords words;
    // "Città" and "perché" in Windows-1252: not UTF-8, read as the word files are.
    const UserWords::ImportReport report = words.importText("Citt\xE0\r\nperch\xE9\r\n");
    QCOMPARE(report.added, 2);
    QVERIFY(report.problems.isEmpty());
    QCOMPARE(words.words(), (QStringList{u"citt\u00E0"_s, u"perch\u00E9"_s}));
}

void TestUserWords::importUtf8WithMark()
{
    UserWords words;
    // The three leading bytes are the UTF-8 byte order mark. It must be dropped, or it would stick
    // to the first word, which could then not equal "totò".
    const UserWords::ImportReport report = words.importText("\xEF\xBB\xBFTot\xC3\xB2\nBar\n");
    QCOMPARE(report.added, 2);
    QVERIFY(report.problems.isEmpty());
    QCOMPARE(words.words(), (QStringList{u"bar"_s, u"tot\u00F2"_s}));
}

void TestUserWords::addRemoveKeepOrder()
{
    UserWords words;
    QVERIFY(words.add(u"siena"_s));
    QVERIFY(words.add(u"\u00C8tna"_s));
    QVERIFY(words.add(u"etna"_s));
    QVERIFY(words.add(u"Aosta"_s));
    QString reason;
    // Duplicates are found after normalising, so "AOSTA" collides with the stored "aosta".
    QVERIFY(!words.add(u"AOSTA"_s, &reason));
    QVERIFY(!reason.isEmpty());
    // Collation order: accents second to the letters.
    QCOMPARE(words.words(), (QStringList{u"aosta"_s, u"etna"_s, u"\u00E8tna"_s, u"siena"_s}));
    // Removal ignores case but not accents: "ETNA" takes away "etna" and leaves "ètna". A second
    // removal finds nothing and returns false.
    QVERIFY(words.remove(u"ETNA"_s));
    QVERIFY(!words.remove(u"etna"_s));
    QCOMPARE(words.words(), (QStringList{u"aosta"_s, u"\u00E8tna"_s, u"siena"_s}));
    QCOMPARE(words.toWordList().count(), 3);
}

void TestUserWords::saveAndLoad()
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the save has to create it.
    const QString path = dir.filePath(u"sub/"_s + UserWords::kFileName);
    UserWords words;
    QVERIFY(words.load(path)); // no file yet: an empty list
    QCOMPARE(words.count(), 0);
    QVERIFY(words.add(u"Totò"_s));
    QVERIFY(words.add(u"bar"_s));
    QString message;
    QVERIFY2(words.save(path, &message), qPrintable(message));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The stored form is UTF-8 without a mark, one word per line in list order, with a newline
    // after the last word too.
    QCOMPARE(file.readAll(), QByteArray("bar\ntot\xC3\xB2\n"));
    UserWords again;
    QVERIFY(again.load(path));
    QCOMPARE(again.words(), words.words());
}

void TestUserWords::saveFailsOnAFolder()
{
    // A folder stands where the file should be, so both directions have to fail; the failed save
    // must also explain itself.
    QTemporaryDir dir;
    UserWords words;
    QVERIFY(words.add(u"bar"_s));
    QString message;
    QVERIFY(!words.save(dir.path(), &message)); // the path is a folder
    QVERIFY(!message.isEmpty());
    QVERIFY(!words.load(dir.path(), &message));
}

QTEST_APPLESS_MAIN(TestUserWords)
#include "tst_userwords.moc"

// A disk that fails anywhere in the save: the list on disk stays byte for byte, and the message
// names the file and the system's reason.
void TestUserWords::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<int>("failure");
    // The position matters to the row that fails in mid-file; the others pass 0.
    QTest::addColumn<qsizetype>("atByte");
    QTest::addColumn<int>("error");
    QTest::newRow("disk full at the first byte")
        << int(Failure::FirstByte) << qsizetype(0) << ENOSPC;
    // The old and the new text both begin with "aosta", five bytes, so this failure comes after
    // part of the file has been written.
    QTest::newRow("disk full at byte 5") << int(Failure::Middle) << qsizetype(5) << ENOSPC;
    QTest::newRow("fsync") << int(Failure::Fsync) << qsizetype(0) << EIO;
    QTest::newRow("close") << int(Failure::Close) << qsizetype(0) << EDQUOT;
    QTest::newRow("rename") << int(Failure::Rename) << qsizetype(0) << EXDEV;
}

void TestUserWords::failedSaveKeepsTheOldFile()
{
    QFETCH(int, failure);
    QFETCH(qsizetype, atByte);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(UserWords::kFileName);
    const QByteArray old("aosta\nroma\ntot\xC3\xB2\n");
    writeFile(path, old);
    UserWords words;
    QVERIFY(words.load(path));
    // The added word makes the new text differ from the old, so a save that did reach the file
    // would show in the comparison below.
    QVERIFY(words.add(u"bar"_s));
    QString message;
    QVERIFY(!words.save(path, &message, failing(Failure(failure), atByte)));
    QCOMPARE(contents(path), old);
    QVERIFY2(message.contains(path) && message.contains(qt_error_string(error)),
             qPrintable(message));
    // Hidden files are listed as well, so a temporary file left behind by the failed save would be
    // noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{UserWords::kFileName});
}

// What cannot be read as a word list is reported with the file and the reason, at once (a FIFO
// without a writer would hold a plain open for ever).
void TestUserWords::unreadableListsAreReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << u"fifo"_s << u"non è un file normale"_s;
    QTest::newRow("folder") << u"folder"_s << u"non è un file normale"_s;
    QTest::newRow("link to a device") << u"device"_s << u"non è un file normale"_s;
    // The link itself exists, but opening follows it, so the reason is the system's "not found"
    // and not the wrong kind of file.
    QTest::newRow("link to nothing") << u"dangling"_s << qt_error_string(ENOENT);
    QTest::newRow("too big") << u"big"_s << u"16 MiB"_s;
    QTest::newRow("read error") << u"eio"_s << qt_error_string(EIO);
}

void TestUserWords::unreadableListsAreReported()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(UserWords::kFileName);
    if (kind == u"fifo"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"folder"_s)
        QVERIFY(QDir().mkdir(path));
    else if (kind == u"device"_s)
        QVERIFY(QFile::link(u"/dev/null"_s, path));
    else if (kind == u"dangling"_s)
        QVERIFY(QFile::link(dir.filePath(u"assente.txt"_s), path));
    else if (kind == u"big"_s) {
        writeFile(path, "roma\n");
        // One byte over the limit is the smallest size that must be refused. Growing the file by
        // resize avoids building the contents in memory.
        QVERIFY(QFile::resize(path, UserWords::kMaxFileSize + 1));
    } else {
        // The file is sound here; the error comes from the replaced read function, which stays in
        // force until it is reset below.
        writeFile(path, "aosta\nroma\n");
        RegularFile::setReadFunction(failingRead(3, EIO));
    }
    UserWords words;
    // The list starts with a word so that the count of 0 below shows that a failed load empties
    // it.
    QVERIFY(words.add(u"bar"_s));
    QString message;
    const bool loaded = words.load(path, &message);
    // The import reads through the same function and must refuse the same files; a null pointer
    // says that no message is wanted.
    std::optional<QByteArray> imported = UserWords::readFile(path, nullptr);
    // The normal read function returns before the first check, because a failing QVERIFY leaves
    // the test at once and would carry the fault into later reads.
    RegularFile::setReadFunction({});
    QVERIFY(!loaded);
    QVERIFY(!imported);
    QCOMPARE(words.count(), 0);
    QVERIFY2(message.startsWith(u"Impossibile leggere il file "_s + path), qPrintable(message));
    QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
}
