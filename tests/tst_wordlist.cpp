// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/Collation.h"
#include "lexicon/Lexicon.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList entries(const WordList &list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.count(); ++i)
        result.append(list.at(i).toString());
    return result;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    void lineRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("CR LF") << QByteArray("abc\r\nde\r\n") << QStringList{u"abc"_s, u"de"_s};
        QTest::newRow("no final break")
            << QByteArray("abc\r\nde") << QStringList{u"abc"_s, u"de"_s};
        QTest::newRow("LF") << QByteArray("abc\nde\n") << QStringList{u"abc"_s, u"de"_s};
        QTest::newRow("empty line inside")
            << QByteArray("abc\r\n\r\nde") << QStringList{u"abc"_s, QString(), u"de"_s};
        QTest::newRow("lone CR dropped") << QByteArray("ab\rc\n") << QStringList{u"abc"_s};
        QTest::newRow("CR CR LF") << QByteArray("ab\r\r\ncd") << QStringList{u"ab"_s, u"cd"_s};
        QTest::newRow("trailing lone CR") << QByteArray("ab\r") << QStringList{u"ab"_s};
        QTest::newRow("Ctrl-Z ends the data") << QByteArray("abc\x1a"
                                                            "def\r\ngh")
                                              << QStringList{u"abc"_s};
        QTest::newRow("Ctrl-Z after a break") << QByteArray("abc\r\n\x1a"
                                                            "def")
                                              << QStringList{u"abc"_s};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("only CR LF") << QByteArray("\r\n") << QStringList{QString()};
        QTest::newRow("two LF") << QByteArray("\n\n") << QStringList{QString(), QString()};
        QTest::newRow("spaces and tabs kept")
            << QByteArray(" casa \t\r\n") << QStringList{u" casa \t"_s};
        QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbf"
                                                            "casa\r\n")
                                              << QStringList{u"ï»¿casa"_s};
        QTest::newRow("Windows-1252") << QByteArray("perch\xe9\r\n\x80\x81\x9d")
                                      << QStringList{u"perché"_s, u"€\u0081\u009d"_s};
    }
    void lineRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        WordList list;
        WordListLoader::parse(bytes, list);
        QCOMPARE(entries(list), expected);
        for (qsizetype i = 0; i < list.count(); ++i) {
            QCOMPARE(list.lengthAt(i), list.at(i).size());
            QCOMPARE(list.bytesAt(i).size(), list.at(i).size());
        }
    }

    void longLinesHaveNoLimit()
    {
        const QByteArray line(200000, 'x');
        WordList list;
        WordListLoader::parse(line + "\r\nyz", list);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.lengthAt(0), 200000);
        QCOMPARE(list.at(1), u"yz");
    }

    void loadingStopsAtTheFirstMissingFile()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"verbix2.voc"_s), "casa\r\n\r\ncosa\r\n");
        writeFile(dir.filePath(u"bisensi.txt"_s), "porta,sv\r\n");
        Lexicon lexicon;
        QVERIFY(!lexicon.load({dir.path()}));
        QCOMPARE(lexicon.complete().count(), 3);
        QCOMPARE(lexicon.bisensi().count(), 0); // never opened after the failure

        writeFile(dir.filePath(u"verbix2.ana"_s), "casa");
        Lexicon complete;
        QVERIFY(complete.load({dir.path()}));
        QCOMPARE(complete.infoLines(), (QStringList{u"Vocabolario completo: 3 parole."_s,
                                                    u"Vocabolario ridotto: 1 parole."_s,
                                                    u"Vocabolario bisensi: 1 parole."_s}));
        QCOMPARE(&complete.vocabulary(Lexicon::Vocabulary::Reduced), &complete.reduced());
        QCOMPARE(&complete.vocabulary(Lexicon::Vocabulary::Complete), &complete.complete());
    }

    void theFirstFolderHoldingAFileWins()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        writeFile(second.filePath(u"verbix2.voc"_s), "x");
        writeFile(second.filePath(u"verbix2.ana"_s), "x");
        writeFile(first.filePath(u"verbix2.ana"_s), "y");
        const QStringList folders{first.path(), second.path()};
        QCOMPARE(Lexicon::locate(u"verbix2.voc"_s, folders), second.filePath(u"verbix2.voc"_s));
        QCOMPARE(Lexicon::locate(u"verbix2.ana"_s, folders), first.filePath(u"verbix2.ana"_s));
        QCOMPARE(Lexicon::locate(u"bisensi.txt"_s, folders), first.filePath(u"bisensi.txt"_s));
        QCOMPARE(Lexicon::defaultFolders(QString()).constFirst(), QDir::currentPath());
        // An installed program finds its data folder beside its bin folder.
        const QStringList installed = Lexicon::defaultFolders(u"/opt/verbix/bin"_s);
        QCOMPARE(installed.at(0), QDir::currentPath());
        QCOMPARE(QDir::cleanPath(installed.at(1)), u"/opt/verbix/share/verbix"_s);
    }

    void lookup()
    {
        const WordList list = WordList::fromStrings({u"a"_s, u"àncora"_s, u"casa"_s, u"città"_s,
                                                     u"cosa"_s, u"perché"_s, u"roma"_s, u"zio"_s});
        QCOMPARE(Collation::firstOutOfOrder(list), -1);
        for (qsizetype i = 0; i < list.count(); ++i)
            QVERIFY2(list.lookup(list.at(i)), qPrintable(list.at(i).toString()));
        QVERIFY(list.lookup(u"Casa"));
        QVERIFY(list.lookup(u"ROMA"));
        QVERIFY(list.lookup(u"PERCHÉ"));
        QVERIFY(!list.lookup(u"perche")); // accents still count
        QVERIFY(!list.lookup(u"case"));
        QVERIFY(!list.lookup(QString()));
        QVERIFY(!WordList().lookup(u"casa"));
    }

    void aListOutOfOrderMakesLookupsMiss()
    {
        const WordList list = WordList::fromStrings({u"b"_s, u"c"_s, u"a"_s});
        QCOMPARE(Collation::firstOutOfOrder(list), 2);
        QVERIFY(!list.lookup(u"a"));
        QVERIFY(list.lookup(u"c"));
    }

    void lookupSeesAppendedEntries()
    {
        WordList list = WordList::fromStrings({u"casa"_s});
        QVERIFY(!list.lookup(u"zio"));
        list.append(u"zio");
        QVERIFY(list.lookup(u"zio"));
        list.clear();
        QVERIFY(!list.lookup(u"casa"));
    }

    // The lookup compares sort keys; they must order texts exactly as QCollator does.
    void sortKeysAgreeWithTheCollator()
    {
        const QString alphabet = u"aAàÀeèéEÈiìoòuùcCsSzZ' -.1ñ"_s;
        QRandomGenerator random(20261216);
        QStringList texts{QString(), u"a"_s,     u"A"_s,     u"à"_s,     u"casa"_s,
                          u"Casa"_s, u"ca sa"_s, u"ca'sa"_s, u"\u0001"_s};
        for (int i = 0; i < 400; ++i) {
            QString text;
            const int length = int(random.bounded(6));
            for (int k = 0; k < length; ++k)
                text += alphabet.at(random.bounded(alphabet.size()));
            texts.append(text);
        }
        QCollator collator(QLocale(QLocale::Italian, QLocale::Italy));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (const QString &a : texts) {
            std::vector<std::uint8_t> keyA;
            Collation::appendSortKey(a, keyA);
            for (const QString &b : texts) {
                std::vector<std::uint8_t> keyB;
                Collation::appendSortKey(b, keyB);
                const int expected = collator.compare(a, b);
                const int actual =
                    Collation::compareKeys(keyA.data(), a.isEmpty(), keyB.data(), b.isEmpty());
                QVERIFY2((expected < 0) == (actual < 0) && (expected > 0) == (actual > 0),
                         qPrintable(a + u" / "_s + b));
                QCOMPARE(Collation::compare(a, b) < 0, expected < 0);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
