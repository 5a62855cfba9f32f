// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The word files as start-up checks them and as they are read when a list is first needed:
// what is not a regular file, what fails later, and memory that runs out.
#include "io/RegularFile.h"
#include "lexicon/Lexicon.h"
#include "lexicon/Vocabulary.h"
#include "lexicon/LoadError.h"
#include "lexicon/WordFile.h"
#include "lexicon/WordListLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

enum class FileCase {
    Fifo,
    DevZeroLink,
    Folder,
    OverLimit,
    Empty,
    Shrinking,
    Vanished,
    Changed,
    MemoryLimit,
};

enum class Expect {
    RefusedAtStartUp, //!< load() is false, at once
    FailsWhenNeeded,  //!< load() is true, the first use throws LoadError
    FailsInLowMemory, //!< as above, in a child process with little address space
    Loads,            //!< load() is true and the list has the given entries
};

constexpr qint64 kLowLimit = 64;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray words(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "parola" + QByteArray::number(i) + "\r\n";
    return bytes;
}

// The bytes of the address space the process uses now.
rlim_t addressSpaceInUse()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readAll().split(' ').value(0).toULongLong()) *
           rlim_t(sysconf(_SC_PAGESIZE));
}

} // namespace

Q_DECLARE_METATYPE(FileCase)
Q_DECLARE_METATYPE(Expect)

class TestWordFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        WordListLoader::setSizeLimit(WordListLoader::kDefaultSizeLimit);
        RegularFile::setBeforeReadHook({});
    }

    void hostileFiles_data()
    {
        QTest::addColumn<FileCase>("fileCase");
        QTest::addColumn<Expect>("expect");
        QTest::addColumn<int>("entries");
        QTest::newRow("FIFO") << FileCase::Fifo << Expect::RefusedAtStartUp << 0;
        QTest::newRow("link to /dev/zero")
            << FileCase::DevZeroLink << Expect::RefusedAtStartUp << 0;
        QTest::newRow("folder") << FileCase::Folder << Expect::RefusedAtStartUp << 0;
        QTest::newRow("over the size limit")
            << FileCase::OverLimit << Expect::RefusedAtStartUp << 0;
        QTest::newRow("empty") << FileCase::Empty << Expect::Loads << 0;
        QTest::newRow("shrinks while read") << FileCase::Shrinking << Expect::FailsWhenNeeded << 0;
        QTest::newRow("vanished after start-up")
            << FileCase::Vanished << Expect::FailsWhenNeeded << 0;
        QTest::newRow("changed after start-up")
            << FileCase::Changed << Expect::FailsWhenNeeded << 0;
        QTest::newRow("memory limit") << FileCase::MemoryLimit << Expect::FailsInLowMemory << 0;
    }
    void hostileFiles()
    {
        QFETCH(FileCase, fileCase);
        QFETCH(Expect, expect);
        QFETCH(int, entries);
        if (expect == Expect::FailsInLowMemory && kAddressSanitizer)
            QSKIP("AddressSanitizer cannot run under a limit of the address space");

        QTemporaryDir dir;
        const QString voc = dir.filePath(u"verbix2.voc"_s);
        const QByteArray vocName = QFile::encodeName(voc);
        writeFile(dir.filePath(u"verbix2.ana"_s), "casa\r\n");
        writeFile(dir.filePath(u"bisensi.txt"_s), "porta,sv\r\n");
        switch (fileCase) {
        case FileCase::Fifo:
            QCOMPARE(::mkfifo(vocName.constData(), 0600), 0);
            break;
        case FileCase::DevZeroLink:
            QCOMPARE(::symlink("/dev/zero", vocName.constData()), 0);
            break;
        case FileCase::Folder:
            QVERIFY(QDir(dir.path()).mkdir(u"verbix2.voc"_s));
            break;
        case FileCase::OverLimit:
            WordListLoader::setSizeLimit(kLowLimit);
            writeFile(voc, QByteArray(kLowLimit + 1, 'a'));
            break;
        case FileCase::Empty:
            writeFile(voc, QByteArray());
            break;
        case FileCase::Shrinking:
            writeFile(voc, words(1000));
            // Between the checks of the open file and the reading of its bytes.
            RegularFile::setBeforeReadHook([voc](const QString &path) {
                if (path == voc)
                    QFile::resize(voc, QFileInfo(voc).size() / 2);
            });
            break;
        case FileCase::Vanished:
        case FileCase::Changed:
            writeFile(voc, words(10));
            break;
        case FileCase::MemoryLimit:
            writeFile(voc, words(2'000'000)); // some 30 MB
            break;
        }

        Lexicon lexicon;
        ::alarm(20); // a load that blocks fails the test instead of hanging it
        const bool loaded = lexicon.load({dir.path()});
        ::alarm(0);
        QCOMPARE(loaded, expect != Expect::RefusedAtStartUp);
        if (!loaded) {
            QCOMPARE(lexicon.complete().count(), 0); // refused: the list stays empty
            QCOMPARE(lexicon.reduced().count(), 0);  // and the next file is not opened
            return;
        }

        switch (fileCase) {
        case FileCase::Vanished:
            QVERIFY(QFile::remove(voc));
            break;
        case FileCase::Changed:
            writeFile(voc, words(11));
            break;
        default:
            break;
        }

        if (expect == Expect::Loads) {
            QCOMPARE(lexicon.infoLines().constFirst(),
                     u"Vocabolario completo: %1 parole."_s.arg(entries));
            QCOMPARE(lexicon.complete().count(), entries);
        } else if (expect == Expect::FailsWhenNeeded) {
            QVERIFY_THROWS_EXCEPTION(LoadError, lexicon.complete());
            QVERIFY_THROWS_EXCEPTION(LoadError, lexicon.complete()); // and again, not a crash
            QVERIFY_THROWS_EXCEPTION(LoadError,
                                     Vocabulary(lexicon, Vocabulary::Choice::Complete));
            QCOMPARE(lexicon.reduced().count(), 1); // the other lists are not affected
        } else {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                const rlimit limit{addressSpaceInUse() + (rlim_t(24) << 20),
                                   addressSpaceInUse() + (rlim_t(24) << 20)};
                int status = 3;
                if (::setrlimit(RLIMIT_AS, &limit) == 0) {
                    try {
                        status = lexicon.complete().count() > 0 ? 1 : 2;
                    } catch (const LoadError &) {
                        status = 0;
                    }
                }
                ::_exit(status);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY2(WIFEXITED(status), "the child died of a signal");
            QCOMPARE(WEXITSTATUS(status), 0);
            // With memory enough, the same list loads.
            QCOMPARE(lexicon.complete().count(), 2'000'000);
        }
    }

    // Start-up only checks: nothing is decoded until a list is asked for, and the entries are
    // counted from the file exactly as decoding would give them.
    void aListIsDecodedOnFirstUse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"words.txt"_s);
        writeFile(path, "abc\r\n\r\nab\rc\nz\x1a"
                        "tail\r\n");
        WordFile file;
        QVERIFY(!file.isDecoded());
        QCOMPARE(file.list().count(), 0); // never checked: empty, as before start-up
        QVERIFY(file.check(path));
        QVERIFY(!file.isDecoded());
        QCOMPARE(file.count(), 4);
        QVERIFY(!file.isDecoded());
        QCOMPARE(file.list().count(), 4);
        QVERIFY(file.isDecoded());
        QCOMPARE(file.list().at(2), u"abc");
        QCOMPARE(file.list().at(3), u"z");
        // Once decoded, the list no longer depends on the file.
        QVERIFY(QFile::remove(path));
        QCOMPARE(file.count(), 4);
    }

    void regularFileReadsExactlyItsSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f"_s);
        writeFile(path, "0123456789");
        RegularFile file;
        QVERIFY(file.open(path, 10));
        QCOMPARE(file.size(), 10);
        char buffer[10];
        QVERIFY(file.readAll(buffer));
        QCOMPARE(QByteArray(buffer, 10), QByteArray("0123456789"));

        QVERIFY(!file.open(path, 9));
        QCOMPARE(file.error(), RegularFile::Error::TooBig);
        QVERIFY(!file.open(dir.filePath(u"missing"_s), 100));
        QCOMPARE(file.error(), RegularFile::Error::CannotOpen);

        // Grown between the opening and the reading: never read in part.
        QVERIFY(file.open(path, 100));
        RegularFile::setBeforeReadHook([path](const QString &) {
            QFile grow(path);
            QVERIFY(grow.open(QIODevice::Append));
            grow.write("x");
        });
        QVERIFY(!file.readAll(buffer));
        QCOMPARE(file.error(), RegularFile::Error::Changed);
    }
};

QTEST_APPLESS_MAIN(TestWordFile)
#include "tst_wordfile.moc"
