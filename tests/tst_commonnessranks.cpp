// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/CommonnessRanks.h"
#include "lexicon/WordList.h"

#include <QTemporaryDir>
#include <QTest>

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
};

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
    QTest::newRow("folder") << u"folder"_s;
    QTest::newRow("no path") << u"none"_s;
}

void TestCommonnessRanks::missingFileDisablesRanking()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(CommonnessRanks::kFileName);
    if (kind == u"folder"_s)
        QVERIFY(QDir().mkpath(path));
    if (kind == u"none"_s)
        path.clear();
    CommonnessRanks ranks(path);
    QVERIFY(!ranks.ensureLoaded());
    QVERIFY(!ranks.available());
    QCOMPARE(ranks.note(), CommonnessRanks::missingNote());
    QCOMPARE(ranks.rank(u"casa"_s), CommonnessRanks::kRare);
    const WordList list = WordList::fromStrings({u"casa"_s});
    QCOMPARE(ranks.ranksOf(list), std::vector<std::uint32_t>{CommonnessRanks::kRare});
}

QTEST_APPLESS_MAIN(TestCommonnessRanks)
#include "tst_commonnessranks.moc"
