// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "FailingIo.h"
#include "io/RegularFile.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/WordList.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestCommonnessRanks final : public QObject
{
    Q_OBJECT

private slots:
    void ranksAreLineNumbers_data();
    void ranksAreLineNumbers();
    void ranksOfAList();
    void readsTheFileOnFirstUse();
    void missingFileDisablesRanking_data();
    void missingFileDisablesRanking();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void randomFilesMatchTheReference();
    void aFileReadsAsItsBytes();
    void memoryFollowsTheFormsNotTheLines_data();
    void memoryFollowsTheFormsNotTheLines();
};

namespace {

// The ranks of a file written out plainly: lines split at LF, every CR dropped, the data ended
// at the first Ctrl-Z, the first line of a form its rank.
QHash<QByteArray, std::uint32_t> referenceRanks(QByteArray bytes)
{
    const qsizetype stop = bytes.indexOf('\x1A');
    if (stop >= 0)
        bytes.truncate(stop);
    bytes.replace("\r", "");
    QHash<QByteArray, std::uint32_t> ranks;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].isEmpty() && !ranks.contains(lines[i]))
            ranks.insert(lines[i], std::uint32_t(i + 1));
    }
    return ranks;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void TestCommonnessRanks::ranksAreLineNumbers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("form");
    QTest::addColumn<quint32>("rank");

    const QByteArray file = "di\r\ne\r\nche\r\n\r\ncitt\xE0\r\ne\r\nla";
    QTest::newRow("first") << file << u"di"_s << 1u;
    QTest::newRow("third") << file << u"che"_s << 3u;
    QTest::newRow("after a blank line") << file << u"citt\u00E0"_s << 5u;
    QTest::newRow("listed twice keeps the first") << file << u"e"_s << 2u;
    QTest::newRow("last line without a break") << file << u"la"_s << 7u;
    QTest::newRow("not listed") << file << u"casa"_s << CommonnessRanks::kRare;
    QTest::newRow("case counts") << file << u"Di"_s << CommonnessRanks::kRare;
    QTest::newRow("LF only") << QByteArray("a\nb\n") << u"b"_s << 2u;
}

void TestCommonnessRanks::ranksAreLineNumbers()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, form);
    QFETCH(quint32, rank);
    CommonnessRanks ranks;
    ranks.setData(file);
    QVERIFY(ranks.available());
    QCOMPARE(ranks.rank(QStringView(form)), rank);
}

void TestCommonnessRanks::ranksOfAList()
{
    CommonnessRanks ranks;
    ranks.setData("casa\r\nre\r\n");
    const WordList list = WordList::fromStrings({u"re"_s, u"ara"_s, u"casa"_s, u"re"_s});
    QCOMPARE(ranks.ranksOf(list), (std::vector<std::uint32_t>{2, CommonnessRanks::kRare, 1, 2}));
}

void TestCommonnessRanks::readsTheFileOnFirstUse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(CommonnessRanks::kFileName);
    CommonnessRanks ranks(path);
    // Written after construction: nothing is read before the first use.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mare\r\nsole\r\n");
    file.close();
    QVERIFY(ranks.ensureLoaded());
    QVERIFY(ranks.note().isEmpty());
    QCOMPARE(ranks.rank(u"sole"_s), 2u);
}

void TestCommonnessRanks::missingFileDisablesRanking_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << u"missing"_s;
    QTest::newRow("no path") << u"none"_s;
}

void TestCommonnessRanks::missingFileDisablesRanking()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(CommonnessRanks::kFileName);
    if (kind == u"none"_s)
        path.clear();
    CommonnessRanks ranks(path);
    QVERIFY(!ranks.ensureLoaded());
    QVERIFY(!ranks.available());
    QVERIFY(!ranks.failed());
    QCOMPARE(ranks.note(), CommonnessRanks::missingNote());
    QCOMPARE(ranks.rank(u"casa"_s), CommonnessRanks::kRare);
    const WordList list = WordList::fromStrings({u"casa"_s});
    QCOMPARE(ranks.ranksOf(list), std::vector<std::uint32_t>{CommonnessRanks::kRare});
}

QTEST_APPLESS_MAIN(TestCommonnessRanks)
#include "tst_commonnessranks.moc"

// A file that is there but cannot be read whole: no ranks, and a note that names the file and
// the reason; a FIFO is refused at once rather than waited on.
void TestCommonnessRanks::unreadableFileIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << u"folder"_s << u"non è un file normale"_s;
    QTest::newRow("FIFO") << u"fifo"_s << u"non è un file normale"_s;
    QTest::newRow("link to a device") << u"device"_s << u"non è un file normale"_s;
    QTest::newRow("link to nothing") << u"dangling"_s << qt_error_string(ENOENT);
    QTest::newRow("too big") << u"big"_s << u"64 MiB"_s;
    QTest::newRow("read error at the first byte") << u"eio0"_s << qt_error_string(EIO);
    QTest::newRow("read error later") << u"eio"_s << qt_error_string(EIO);
}

void TestCommonnessRanks::unreadableFileIsReported()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(CommonnessRanks::kFileName);
    if (kind == u"folder"_s) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"device"_s) {
        QVERIFY(QFile::link(u"/dev/null"_s, path));
    } else if (kind == u"dangling"_s) {
        QVERIFY(QFile::link(dir.filePath(u"altrove.frq"_s), path));
    } else if (kind == u"big"_s) {
        writeFile(path, "casa\n");
        QVERIFY(QFile::resize(path, CommonnessRanks::kMaxFileSize + 1));
    } else {
        writeFile(path, "casa\nre\nmare\n");
        RegularFile::setReadFunction(failingRead(kind == u"eio0"_s ? 0 : 6, EIO));
    }
    CommonnessRanks ranks(path);
    const bool loaded = ranks.ensureLoaded();
    RegularFile::setReadFunction({});
    QVERIFY(!loaded);
    QVERIFY(!ranks.available());
    QVERIFY(ranks.failed());
    QVERIFY2(ranks.note().contains(path) && ranks.note().contains(reason, Qt::CaseInsensitive),
             qPrintable(ranks.note()));
    QVERIFY(ranks.note().endsWith(CommonnessRanks::missingNote()));
    QCOMPARE(ranks.rank(u"casa"_s), CommonnessRanks::kRare); // nothing of a part read
}

void TestCommonnessRanks::randomFilesMatchTheReference()
{
    QRandomGenerator random(19);
    const char alphabet[] = {'a', 'b', 'c', '\r', '\n', '\n', '\xE0', '\x1A'};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int size = int(random.bounded(40));
        for (int i = 0; i < size; ++i) {
            // Ctrl-Z seldom, so that most files have data after their middle.
            const int pick = int(random.bounded(int(sizeof alphabet) * 8));
            bytes += pick < int(sizeof alphabet) * 8 - 1 ? alphabet[pick % (sizeof alphabet - 1)]
                                                         : '\x1A';
        }
        CommonnessRanks ranks;
        ranks.setData(bytes);
        const QHash<QByteArray, std::uint32_t> expected = referenceRanks(bytes);
        QCOMPARE(ranks.formCount(), std::size_t(expected.size()));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(ranks.rank(QByteArrayView(it.key())), it.value());
        for (const char *other : {"a", "ab", "abc", "", "cab"}) {
            if (!expected.contains(other))
                QCOMPARE(ranks.rank(QByteArrayView(other)), CommonnessRanks::kRare);
        }
    }
}

// Read from disk in pieces, a file gives the ranks of its bytes: lines and CR LF cut by the
// pieces' edges are joined again.
void TestCommonnessRanks::aFileReadsAsItsBytes()
{
    QByteArray bytes;
    QRandomGenerator random(7);
    while (bytes.size() < 300 * 1024) {
        const int length = int(random.bounded(1, random.bounded(2) ? 8 : 3000));
        for (int i = 0; i < length; ++i)
            bytes += char('a' + random.bounded(26));
        bytes += random.bounded(2) ? "\r\n" : "\n";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(CommonnessRanks::kFileName);
    writeFile(path, bytes);
    CommonnessRanks fromFile(path);
    QVERIFY(fromFile.ensureLoaded());
    const QHash<QByteArray, std::uint32_t> expected = referenceRanks(bytes);
    QCOMPARE(fromFile.formCount(), std::size_t(expected.size()));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(fromFile.rank(QByteArrayView(it.key())), it.value());
}

// What the ranks hold follows the distinct forms: blank lines and repeats cost nothing, and no
// file costs more than a few times its size.
void TestCommonnessRanks::memoryFollowsTheFormsNotTheLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("forms");
    const qsizetype mebibyte = 1 << 20;
    QTest::newRow("empty lines") << QByteArray(4 * mebibyte, '\n') << 0;
    QByteArray crlf;
    for (qsizetype i = 0; i < 2 * mebibyte; ++i)
        crlf += "\r\n";
    QTest::newRow("CR LF lines") << crlf << 0;
    QByteArray same;
    for (qsizetype i = 0; i < 2 * mebibyte; ++i)
        same += "a\n";
    QTest::newRow("one form repeated") << same << 1;
    // Every three-letter form of a 64-letter alphabet once: the most forms a file of this
    // size can hold.
    QByteArray distinct;
    for (int a = 0; a < 64; ++a) {
        for (int b = 0; b < 64; ++b) {
            for (int c = 0; c < 64; ++c) {
                const char form[] = {char(0xC0 + a), char(0xC0 + b), char(0xC0 + c), '\n'};
                distinct.append(form, sizeof form);
            }
        }
    }
    QTest::newRow("distinct short forms") << distinct << 64 * 64 * 64;
    QTest::newRow("one long line") << QByteArray(4 * mebibyte, 'x') << 1;
    QTest::newRow("after Ctrl-Z") << QByteArray("casa\n\x1A") + QByteArray(mebibyte, 'y') << 1;
}

void TestCommonnessRanks::memoryFollowsTheFormsNotTheLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, forms);
    QTemporaryDir dir;
    const QString path = dir.filePath(CommonnessRanks::kFileName);
    writeFile(path, bytes);
    CommonnessRanks ranks(path);
    QVERIFY(ranks.ensureLoaded());
    QCOMPARE(ranks.formCount(), std::size_t(forms));
    const std::size_t used = ranks.memoryUsed();
    QVERIFY2(used <= 6 * std::size_t(bytes.size()) + 4096,
             qPrintable(u"%1 bytes for a file of %2"_s.arg(used).arg(bytes.size())));
    if (forms <= 1)
        QVERIFY2(used <= 4096 + (forms ? std::size_t(bytes.size()) : 0),
                 qPrintable(QString::number(used)));
}
