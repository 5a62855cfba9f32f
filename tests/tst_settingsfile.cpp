// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The settings file: what its lines read as, values that read back as they were written, the
// nodes it leaves alone, and saves that fail at every system call.
#include "FailingIo.h"
#include "io/RegularFile.h"
#include "io/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

using Values = QMap<QString, QString>;

namespace {

// The marker keeps an unreadable file apart from an empty one, so a comparison with the expected
// bytes fails visibly.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed check in here marks the test as failed but returns only from this helper; the caller
// goes on. The file is closed on return, so its bytes are on disk for the code under test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// The first tests turn bytes into values and back without touching the disk; the later ones go
// through load, setValue and save on a real path. The read function of RegularFile is the one
// thing that outlives a test, so whoever sets it must reset it.
class TestSettingsFile final : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Values>("values");

        QTest::newRow("empty") << QByteArray() << Values{};
        // A key is named "group/key", except that keys under [General] carry no group: "version",
        // not "General/version".
        QTest::newRow("groups and keys")
            << QByteArray("[General]\nversion=2\n\n[choices]\nTipoVocV=1\nnp1=true\n"
                          "[window]\ngeometry=@Rect(10 20 600 520)\n")
            << Values{{u"version"_s, u"2"_s},
                      {u"choices/TipoVocV"_s, u"1"_s},
                      {u"choices/np1"_s, u"true"_s},
                      {u"window/geometry"_s, u"@Rect(10 20 600 520)"_s}};
        // Blanks around the group line, the key and the value are dropped, while the one inside
        // "/tmp/a b" stays.
        QTest::newRow("blanks, comments, CR LF")
            << QByteArray("; remark\r\n# another\r\n  [files]  \r\n  saveFolder =  /tmp/a b  "
                          "\r\n")
            << Values{{u"files/saveFolder"_s, u"/tmp/a b"_s}};
        QTest::newRow("a comment after a value")
            << QByteArray("[a]\nk=12 ; twelve\n") << Values{{u"a/k"_s, u"12"_s}};
        // Inside quotes the outer blank, the semicolon and the comma belong to the value. \x00e8
        // is hexadecimal for U+00E8, and \101 is octal: 64 + 1 = 65, the letter A.
        QTest::newRow("quoted, with escapes")
            << QByteArray("[a]\nk=\" x; y, \\\"z\\\" \\\\ \\t\\x00e8\\101\"\n")
            << Values{{u"a/k"_s, u" x; y, \"z\" \\ \t\u00E8A"_s}};
        // The three bytes of the mark are dropped, or the first group would not start with "[". C3
        // A0 is the UTF-8 form of U+00E0.
        QTest::newRow("UTF-8 and a byte-order mark")
            << QByteArray("\xEF\xBB\xBF[files]\nsaveFolder=/home/io/Citt\xC3\xA0\n")
            << Values{{u"files/saveFolder"_s, u"/home/io/Citt\u00E0"_s}};
        // A bare comma makes a list, and that key is left out without failing the parse. The same
        // text in quotes is an ordinary value.
        QTest::newRow("a list is no setting")
            << QByteArray("[a]\nk=1,2\nm=\"1,2\"\n") << Values{{u"a/m"_s, u"1,2"_s}};
        // A blank in the group name drops the keys under it, and an escaped or blank-holding key
        // drops only itself; "good" still reads.
        QTest::newRow("keys the file cannot hold are passed over")
            << QByteArray("[a b]\nk=1\n[c]\n%U00e8=2\nx y=3\ngood=4\n")
            << Values{{u"c/good"_s, u"4"_s}};
        QTest::newRow("the last of a key twice")
            << QByteArray("[a]\nk=1\nk=2\n") << Values{{u"a/k"_s, u"2"_s}};
        QTest::newRow("an empty value") << QByteArray("[a]\nk=\n") << Values{{u"a/k"_s, u""_s}};
    }

    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Values, values);
        const std::optional<Values> parsed = SettingsFile::parse(bytes);
        // The result is an optional, so this check has to come before it is dereferenced.
        QVERIFY(parsed);
        QCOMPARE(*parsed, values);
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One bad line rejects the whole text: the valid k=1 before it is not handed back either.
        QTest::newRow("a line without =") << QByteArray("[a]\nk=1\nrubbish\n");
        QTest::newRow("a group that never closes") << QByteArray("[choices\nTipoVocV=0\n");
        // The length 9 is given because the bytes start with a null. Taken as a C string they
        // would be empty, and empty bytes parse.
        QTest::newRow("bytes that are not text") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x80", 9);
    }

    void malformed()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!SettingsFile::parse(bytes));
    }

    // Whatever a value holds, it reads back as it was written.
    void valuesReadBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << u"@Rect(1 2 3 4)"_s;
        QTest::newRow("empty") << u""_s;
        QTest::newRow("blanks at the ends") << u"  a  "_s;
        QTest::newRow("quotes and backslashes") << u"\"a\\\"\\"_s;
        QTest::newRow("separators") << u"a;b,c=d#e[f]"_s;
        QTest::newRow("line breaks and controls") << u"a\nb\r\tc\u0001\u007F"_s;
        // A hexadecimal escape has no end mark. If U+0001 were written as \x1 with the "a" right
        // after it, it could read back as \x1a.
        QTest::newRow("an escape before hex digits") << u"\u0001abcdef0123"_s;
        QTest::newRow("accents and emoji") << u"Citt\u00E0 \U0001F600"_s;
        // Half a surrogate pair has no valid UTF-8 form, so writing the value simply as UTF-8
        // would lose it.
        QTest::newRow("a lone surrogate") << QString(QChar(0xD83D)) + u"x"_s;
        // The digit after the null checks that an escape for it does not take in the "0" that
        // follows.
        QTest::newRow("a null character") << QString(QChar(0)) + u"0"_s;
    }

    void valuesReadBack()
    {
        QFETCH(QString, value);
        // The same value goes under a group and under no group, so both places in the file are
        // covered.
        const Values values{{u"files/saveFolder"_s, value}, {u"top"_s, value}};
        const QByteArray bytes = SettingsFile::serialize(values);
        const std::optional<Values> parsed = SettingsFile::parse(bytes);
        QVERIFY2(parsed, bytes.constData());
        QCOMPARE(*parsed, values);
        // The same values, the same bytes.
        QCOMPARE(SettingsFile::serialize(*parsed), bytes);
    }

    void saveAndLoad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"VerBix/verbix.conf"_s);
        SettingsFile file(path);
        // Neither the file nor its folder exists yet. That counts as missing, not as refused, and
        // the save below must still work.
        QCOMPARE(file.load(), SettingsFile::State::Missing);
        file.setValue(u"choices/TipoVocV"_s, u"0"_s);
        file.setValue(u"files/saveFolder"_s, u"/home/io/a, b"_s);
        QString error;
        QVERIFY2(file.save(&error), qPrintable(error)); // the folder is made
        // A blank line stands between groups, and the folder is quoted because a bare comma would
        // make it a list on reading.
        QCOMPARE(contents(path),
                 QByteArray("[choices]\nTipoVocV=0\n\n[files]\nsaveFolder=\"/home/io/a, b\"\n"));
        // A second object has to get the values from the disk; the first one still has them in
        // memory.
        SettingsFile again(path);
        QCOMPARE(again.load(), SettingsFile::State::Read);
        QCOMPARE(again.value(u"files/saveFolder"_s), u"/home/io/a, b"_s);
        // A key that is not there gives a null string, which a caller can tell from a value stored
        // as empty.
        QVERIFY(again.value(u"files/other"_s).isNull());
    }

    // A node that is no regular file, or a file that cannot be read, is refused with the reason
    // and never written; one that does not parse is written afresh.
    void whatLoadFinds_data()
    {
        QTest::addColumn<QString>("kind");
        // The state goes through the table as an int, and so the comparison below casts it too.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("problem");
        const int refused = int(SettingsFile::State::Refused);
        QTest::newRow("FIFO") << u"fifo"_s << refused << u"non è un file normale"_s;
        QTest::newRow("folder") << u"folder"_s << refused << u"non è un file normale"_s;
        QTest::newRow("link to a device") << u"device"_s << refused << u"non è un file normale"_s;
        QTest::newRow("link to nothing") << u"dangling"_s << refused << u"non esiste"_s;
        QTest::newRow("too big") << u"big"_s << refused << u"1 MiB"_s;
        QTest::newRow("read error") << u"eio"_s << refused << qt_error_string(EIO);
        QTest::newRow("not settings")
            << u"rubbish"_s << int(SettingsFile::State::Malformed) << u"formato"_s;
    }

    void whatLoadFinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, state);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"verbix.conf"_s);
        if (kind == u"fifo"_s)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder"_s)
            QVERIFY(QDir().mkdir(path));
        else if (kind == u"device"_s)
            QVERIFY(QFile::link(u"/dev/null"_s, path));
        else if (kind == u"dangling"_s)
            QVERIFY(QFile::link(dir.filePath(u"altro.conf"_s), path));
        else if (kind == u"big"_s) {
            writeFile(path, "[a]\nk=1\n");
            // The file is one byte over the limit, the smallest size that must be refused.
            QVERIFY(QFile::resize(path, SettingsFile::kMaxFileSize + 1));
        } else if (kind == u"eio"_s) {
            writeFile(path, "[a]\nk=1\n");
            RegularFile::setReadFunction(failingRead(2, EIO));
        } else {
            writeFile(path, "rubbish\n");
        }
        struct stat before;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
        SettingsFile file(path);
        const SettingsFile::State found = file.load();
        // The failing read is taken out as soon as load returns. A check that fails returns from
        // the test at once, and the function would then stay in place for the rows after it.
        RegularFile::setReadFunction({});
        QCOMPARE(int(found), state);
        QVERIFY2(file.problem().contains(problem, Qt::CaseInsensitive), qPrintable(file.problem()));
        // Neither a refused nor a malformed file may leave some of its keys behind.
        QVERIFY(file.keys().isEmpty());

        file.setValue(u"a/k"_s, u"2"_s);
        QString error;
        const bool saved = file.save(&error);
        // A malformed file is the one case here that may be overwritten, and only the newly set
        // value is in it afterwards.
        if (found == SettingsFile::State::Malformed) {
            QVERIFY2(saved, qPrintable(error));
            QCOMPARE(contents(path), QByteArray("[a]\nk=2\n"));
            return;
        }
        QVERIFY(!saved);
        QCOMPARE(error, file.problem());
        struct stat after;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        // A save by rename would put another inode at this path, and a write in place would change
        // the size or the modification time.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{u"verbix.conf"_s});
    }

    // A disk that fails anywhere in a save: the old file stays byte for byte, with the reason.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<qsizetype>("atByte");
        QTest::addColumn<int>("error");
        QTest::newRow("disk full at the first byte")
            << int(Failure::FirstByte) << qsizetype(0) << ENOSPC;
        // Byte 5 falls inside the first group line, after "[choi", so a write straight into the
        // file would leave it broken.
        QTest::newRow("disk full at byte 5") << int(Failure::Middle) << qsizetype(5) << ENOSPC;
        QTest::newRow("fsync") << int(Failure::Fsync) << qsizetype(0) << EIO;
        QTest::newRow("close") << int(Failure::Close) << qsizetype(0) << EDQUOT;
        QTest::newRow("rename") << int(Failure::Rename) << qsizetype(0) << EXDEV;
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(int, failure);
        QFETCH(qsizetype, atByte);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"verbix.conf"_s);
        const QByteArray old("[choices]\nTipoVocV=0\n");
        writeFile(path, old);
        // The failing calls are given when the object is made, yet load must still succeed: they
        // are for the save.
        SettingsFile file(path, failing(Failure(failure), atByte));
        QCOMPARE(file.load(), SettingsFile::State::Read);
        file.setValue(u"choices/TipoVocV"_s, u"1"_s);
        file.setValue(u"window/geometry"_s, u"@Rect(1 2 3 4)"_s);
        QString reason;
        QVERIFY(!file.save(&reason));
        QCOMPARE(reason, qt_error_string(error));
        QCOMPARE(contents(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"verbix.conf"_s});
    }
};

QTEST_APPLESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
