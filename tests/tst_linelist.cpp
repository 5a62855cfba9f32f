// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The compact store of result lines: every line comes back exactly as appended, across the
// blocks and chunks it is spread over, and the last line can be taken away.
#include "search/LineList.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLineList : public QObject
{
    Q_OBJECT

private slots:
    void linesComeBackAsAppended_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << QString();
        QTest::newRow("ASCII") << u"casa re"_s;
        QTest::newRow("Latin-1") << u"perché città"_s;
        QTest::newRow("outside the code page") << u"€ Ω ∞ 日本"_s;
        QTest::newRow("surrogate pair") << u"a\U0001F600b"_s;
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + u"x"_s;
        QTest::newRow("lone low surrogate at the end") << u"x"_s + QChar(0xDE00);
        QTest::newRow("low before high") << QString(QChar(0xDE00)) + QChar(0xD83D);
        QTest::newRow("NUL and controls") << QString(QChar(0)) + u"\t\r"_s;
        QTest::newRow("longer than a block") << QString(3 << 20, u'à');
    }
    void linesComeBackAsAppended()
    {
        QFETCH(QString, line);
        LineList lines;
        lines.append(u"before");
        lines.append(line);
        lines.append(u"after");
        QCOMPARE(lines.count(), 3);
        QCOMPARE(lines.at(0), u"before"_s);
        QCOMPARE(lines.at(1), line);
        QCOMPARE(lines.at(2), u"after"_s);
        QCOMPARE(lines.toStringList(), (QStringList{u"before"_s, line, u"after"_s}));
    }

    // Enough lines to fill many blocks and chunks, of every length, each checked.
    void manyLinesAcrossBlocksAndChunks()
    {
        QRandomGenerator random(20261216);
        const QString alphabet = u"abcàèé€ \U0001F600"_s;
        QStringList expected;
        LineList lines;
        for (int i = 0; i < 60000; ++i) {
            QString line;
            const int length = i % 97 == 0 ? int(random.bounded(5000)) : int(random.bounded(40));
            for (int k = 0; k < length; ++k)
                line += alphabet.at(random.bounded(alphabet.size()));
            expected.append(line);
            lines.append(line);
        }
        QCOMPARE(lines.count(), expected.size());
        for (qsizetype i = 0; i < lines.count(); ++i)
            QCOMPARE(lines.at(i), expected.at(i));
    }

    void removeLastAndAppendAgain()
    {
        LineList lines;
        // Fill up to a block's end so that the last line starts a block of its own.
        const QString filler(4000, u'x');
        lines.append(filler);
        lines.append(QString(u"starts the next block"_s + QString(200, u'y')));
        lines.removeLast();
        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines.at(0), filler);
        lines.append(u"z");
        QCOMPARE(lines.at(0), filler);
        QCOMPARE(lines.at(1), u"z"_s);
        lines.removeLast();
        lines.removeLast();
        QVERIFY(lines.isEmpty());
        lines.removeLast(); // nothing left: nothing happens
        QVERIFY(lines.isEmpty());
        lines.append(QString());
        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines.at(0), QString());
    }

    void clearAndMove()
    {
        LineList lines;
        lines.append(QStringList{u"a"_s, u"b"_s});
        LineList moved(std::move(lines));
        QCOMPARE(moved.toStringList(), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(lines.count(), 0);
        lines = std::move(moved);
        QCOMPARE(lines.toStringList(), (QStringList{u"a"_s, u"b"_s}));
        lines.clear();
        QVERIFY(lines.isEmpty());
        lines.append(u"c");
        QCOMPARE(lines.toStringList(), QStringList{u"c"_s});
    }
};

QTEST_APPLESS_MAIN(TestLineList)
#include "tst_linelist.moc"
