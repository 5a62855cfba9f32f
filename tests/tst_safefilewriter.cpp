// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The checked file writer: failures injected through its system-call table at the first byte,
// in the middle and at the commit, for a small and a large file, over an existing file and onto
// a new one; and the targets it must refuse.
#include "FailingIo.h"
#include "io/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray listBytes(int lines)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "parola" + QByteArray::number(i) + " (" + QByteArray::number(i % 26) + ")\r\n";
    return bytes;
}

// A file that cannot be opened reads as a marker text, not as empty bytes, so a missing file
// cannot pass for the empty one that a save of zero lines must leave.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Each test works in a temporary folder of its own, so the tests share no state and may run in any
// order. A slot whose name ends in _data fills the table for the slot of the same name, which then
// runs once for each row.
class TestSafeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void injectedFailures_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("error");

        // The error is the errno that the failing call is to report. fsync, close and rename each
        // have a code no other row uses, so the message at the end tells which of them stopped the
        // save.
        const struct
        {
            const char *name;
            Failure failure;
            int error;
        } failures[] = {
            {"first byte", Failure::FirstByte, ENOSPC},
            {"middle", Failure::Middle, ENOSPC},
            {"fsync", Failure::Fsync, EIO},
            {"close", Failure::Close, EDQUOT},
            {"rename", Failure::Rename, EXDEV},
        };
        // About 500 kB, the size of a long result list, and a few lines.
        const struct
        {
            const char *name;
            int lines;
        } sizes[] = {{"small", 3}, {"large", 30000}};
        // Five failures, two sizes and two starting states give 20 rows, each with a name of its
        // own such as "fsync, large list, new file".
        for (const auto &f : failures) {
            for (const auto &s : sizes) {
                for (const bool existing : {true, false}) {
                    QTest::addRow("%s, %s list, %s", f.name, s.name,
                                  existing ? "over a file" : "new file")
                        << int(f.failure) << s.lines << existing << f.error;
                }
            }
        }
    }

    void injectedFailures()
    {
        QFETCH(int, failure);
        QFETCH(int, lines);
        QFETCH(bool, existing);
        QFETCH(int, error);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"lista.txt"_s);
        // The first line is one that listBytes never makes, so old and new contents differ at any
        // size. For 3 lines the old file holds that line and "parola0 (0)".
        const QByteArray old = "the file as it was\r\n" + listBytes(lines / 2);
        // The QFile lives only in this block: leaving it closes the file and puts the buffered
        // bytes on disk before the save starts.
        if (existing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        const QByteArray data = listBytes(lines);
        const auto kind = Failure(failure);
        // Only the middle failure needs a position. The small list is 3 lines of 13 bytes, 39 in
        // all, so its write breaks at byte 19.
        const qsizetype failAt = kind == Failure::Middle ? data.size() / 2 : 0;
        int writeCalls = 0;

        QString reason;
        QVERIFY(!SafeFileWriter::save(path, data, reason, failing(kind, failAt, &writeCalls)));
        // The whole text must match, so an error from the clean-up after the failure may not take
        // the place of the first one.
        QCOMPARE(reason, qt_error_string(error));
        if (existing)
            QCOMPARE(readAll(path), old);
        else
            QVERIFY(!QFile::exists(path));
        // Nothing is left behind beside the target.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // QDir::Hidden is in the filter above so that a temporary with a leading dot is listed
        // too. For a new file even the target must be absent.
        QCOMPARE(left, existing ? QStringList{u"lista.txt"_s} : QStringList{});
        // Here the data has to go out in at least two calls: one that takes the first part and one
        // for the rest, which meets the error.
        if (kind == Failure::Middle)
            QVERIFY2(writeCalls >= 2, "the short write was not followed up");
    }

    void completeSaves_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("shortWrites");
        // Zero lines check that saving nothing still leaves a file, and an empty one. These two
        // loops make six rows; the short writes make the seventh.
        for (const int lines : {0, 3, 30000}) {
            for (const bool existing : {true, false}) {
                QTest::addRow("%d lines, %s", lines, existing ? "over a file" : "new file")
                    << lines << existing << false;
            }
        }
        // A write that takes part of its bytes is followed by one for the rest.
        QTest::addRow("short writes") << 30000 << true << true;
    }

    void completeSaves()
    {
        QFETCH(int, lines);
        QFETCH(bool, existing);
        QFETCH(bool, shortWrites);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lista.txt"_s);
        // The old file has 40000 lines, more than any row saves, so a tail left over from it would
        // show when the file is read back.
        if (existing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(listBytes(40000));
            // The saved file keeps the mode of the one it replaces.
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        const QByteArray data = listBytes(lines);
        int writeCalls = 0;
        QString reason;
        const bool saved =
            SafeFileWriter::save(path, data, reason,
                                 failing(shortWrites ? Failure::ShortThenRest : Failure::None,
                                         data.size() / 3, &writeCalls));
        QVERIFY2(saved, qPrintable(reason));
        QCOMPARE(readAll(path), data);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"lista.txt"_s});
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The mask 0777 drops the file-type bits. The three permissions set above are 0400, 0200
        // and 0040, together 0640.
        if (existing) {
            QCOMPARE(status.st_mode & 0777, mode_t(0640));
        } else {
            // A new file gets the mode a file created in place gets.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            // The umask can only be read by setting it, so it is set to 0 and put back at once.
            // With a umask of 022 the expected mode is 0666 & ~022 = 0644.
            QCOMPARE(status.st_mode & 0777, mode_t(0666 & ~mask));
        }
        if (shortWrites)
            QVERIFY(writeCalls >= 2);
    }

    void refusedTargets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notRegular = u"non è un file normale"_s;
        QTest::newRow("FIFO") << u"fifo"_s << notRegular;
        QTest::newRow("folder") << u"folder"_s << notRegular;
        QTest::newRow("device") << u"device"_s << notRegular;
        // Replacing it would drop the link and still not create the file it names.
        QTest::newRow("link to nothing") << u"dangling"_s << u"file che non esiste"_s;
    }

    void refusedTargets()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(u"target"_s);
        // The device is reached through a link to /dev/null, because making a device node takes
        // privileges a test run does not have.
        if (kind == u"fifo"_s)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder"_s)
            QVERIFY(QDir().mkdir(path));
        else if (kind == u"device"_s)
            QVERIFY(QFile::link(u"/dev/null"_s, path));
        else
            QVERIFY(QFile::link(dir.filePath(u"assente.txt"_s), path));

        QString given;
        // No failing calls are passed in, so the refusal has to come from the target itself.
        QVERIFY(!SafeFileWriter::save(path, "dati\r\n", given));
        QVERIFY2(given.contains(reason, Qt::CaseInsensitive), qPrintable(given));
        // lstat looks at the node and not at what a link names. With stat the device row would not
        // show a link, and the link to nothing would give an error.
        struct stat status;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        if (kind == u"fifo"_s)
            QVERIFY(S_ISFIFO(status.st_mode));
        else if (kind == u"folder"_s)
            QVERIFY(S_ISDIR(status.st_mode));
        else
            QVERIFY(S_ISLNK(status.st_mode));
        if (kind == u"dangling"_s)
            QCOMPARE(QFileInfo(path).symLinkTarget(), dir.filePath(u"assente.txt"_s));
        // QDir::System is needed here: without it the list leaves out FIFOs and links whose target
        // does not exist.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{u"target"_s});
    }

    void linkIsFollowed()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"vero.txt"_s);
        const QString link = dir.filePath(u"collegamento.txt"_s);
        QFile original(file);
        QVERIFY(original.open(QIODevice::WriteOnly));
        original.write("vecchio\r\n");
        // The old text must be on disk before the save; a later flush from this object could mix
        // with the new contents.
        original.close();
        QVERIFY(QFile::link(file, link));

        QString reason;
        QVERIFY2(SafeFileWriter::save(link, "nuovo\r\n", reason), qPrintable(reason));
        // Had the save put its file at the link's own path, the link would be gone and vero.txt
        // would still hold the old text. Both are checked.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(file), QByteArray("nuovo\r\n"));
    }

    void missingFolder()
    {
        QTemporaryDir dir;
        QString reason;
        // The folder "sparita" is never made. The writer is expected to report that and not to
        // create it.
        QVERIFY(!SafeFileWriter::save(dir.filePath(u"sparita/lista.txt"_s), "x", reason));
        QCOMPARE(reason, qt_error_string(ENOENT));
    }

    void writerGivenUp()
    {
        // A writer dropped before its commit leaves the target as it was and no temporary.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lista.txt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("vecchio\r\n");
        file.close();
        {
            // The inner block ends the writer's life before the checks, so its destructor has to
            // do the clean-up.
            SafeFileWriter writer(path);
            QVERIFY(writer.open());
            QVERIFY(writer.write("nuovo"));
        }
        QCOMPARE(readAll(path), QByteArray("vecchio\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"lista.txt"_s});
    }
};

QTEST_APPLESS_MAIN(TestSafeFileWriter)
#include "tst_safefilewriter.moc"
