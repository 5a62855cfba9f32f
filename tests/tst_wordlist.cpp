// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/Collation.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LookupIndex.h"
#include "lexicon/Vocabulary.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"
#include "search/WordScans.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads the entries through at() in index order. lineRules calls it between its two passes, so it
// also marks the point where reads one by one give way to reads after a full walk.
QStringList entries(const WordList &list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.count(); ++i)
        result.append(list.at(i).toString());
    return result;
}

// The QFile closes when it goes out of scope, so the bytes are on disk before the caller goes on
// to load them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a twin named _data once per row of
// that twin. The line rules and plain lookups are checked against results written out by hand. The
// index, the reversal lookup and the sort keys are checked against a slower path that must give
// the same answer: lookup() for the first two, QCollator for the keys. Random inputs use fixed
// seeds, so a failure comes back on the next run.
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
        // A carriage return does not end an entry. It is taken out wherever it stands, so the text
        // on both sides joins up.
        QTest::newRow("lone CR dropped") << QByteArray("ab\rc\n") << QStringList{u"abc"_s};
        QTest::newRow("CR CR LF") << QByteArray("ab\r\r\ncd") << QStringList{u"ab"_s, u"cd"_s};
        QTest::newRow("trailing lone CR") << QByteArray("ab\r") << QStringList{u"ab"_s};
        // The literal is split because a hex escape takes in every hex digit after it: "\x1adef"
        // in one piece would read d, e and f as part of the number.
        QTest::newRow("Ctrl-Z ends the data") << QByteArray("abc\x1a"
                                                            "def\r\ngh")
                                              << QStringList{u"abc"_s};
        // No empty entry may appear between the last break and the Ctrl-Z.
        QTest::newRow("Ctrl-Z after a break") << QByteArray("abc\r\n\x1a"
                                                            "def")
                                              << QStringList{u"abc"_s};
        // A line break ends an entry rather than parting two. So no bytes give no entries, a
        // single break gives one empty entry, and a break at the end of a text adds nothing after
        // it.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("only CR LF") << QByteArray("\r\n") << QStringList{QString()};
        QTest::newRow("two LF") << QByteArray("\n\n") << QStringList{QString(), QString()};
        QTest::newRow("spaces and tabs kept")
            << QByteArray(" casa \t\r\n") << QStringList{u" casa \t"_s};
        // The three bytes of the mark are decoded like any others, one character each, and stay at
        // the front of the first entry.
        QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbf"
                                                            "casa\r\n")
                                              << QStringList{u"ï»¿casa"_s};
        // Bytes 0x81 and 0x9D have no character in this code page and must come through as U+0081
        // and U+009D. Nothing is dropped or replaced, so an entry keeps one character per byte.
        QTest::newRow("Windows-1252") << QByteArray("perch\xe9\r\n\x80\x81\x9d")
                                      << QStringList{u"perché"_s, u"€\u0081\u009d"_s};
    }
    void lineRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        const WordList list = WordListLoader::parse(bytes);
        QCOMPARE(list.count(), expected.size());
        // Before the list decodes its whole text (entry by entry), and after.
        for (int pass = 0; pass < 2; ++pass) {
            for (qsizetype i = 0; i < list.count(); ++i) {
                // Starting from "x" shows that appendEntryTo adds to the string it is given and
                // does not overwrite it.
                QString entry = u"x"_s;
                list.appendEntryTo(i, entry);
                QCOMPARE(entry, u"x"_s + expected[i]);
                // Builds the expected mask, bit 0 for a up to bit 25 for z. "abc" gives 7.
                // Accented letters, blanks and capitals set no bit, so "perché" has only the bits
                // of p, e, r, c and h.
                std::uint32_t letters = 0;
                for (const QChar c : expected[i]) {
                    if (c >= u'a' && c <= u'z')
                        letters |= std::uint32_t(1) << (c.unicode() - u'a');
                }
                QCOMPARE(list.lettersAt(i), letters);
            }
            // Runs after the first pass only, so the second pass repeats the same checks on a list
            // that has already been read through at().
            if (pass == 0)
                QCOMPARE(entries(list), expected);
        }
        // The count taken straight from the bytes has to follow the same rules as parse(),
        // including the rows with empty entries and Ctrl-Z.
        QCOMPARE(WordListLoader::countEntries(bytes), expected.size());
        for (qsizetype i = 0; i < list.count(); ++i) {
            QCOMPARE(list.lengthAt(i), list.at(i).size());
            // Holds because the code page uses one byte per character. The bytes of an entry must
            // leave out its line break and any dropped carriage return.
            QCOMPARE(list.bytesAt(i).size(), list.at(i).size());
        }
    }

    void longLinesHaveNoLimit()
    {
        const QByteArray line(200000, 'x');
        const WordList list = WordListLoader::parse(QByteArray(line + "\r\nyz"));
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.lengthAt(0), 200000);
        QCOMPARE(list.at(1), u"yz");
    }

    // The first directory has the .voc and bisensi files but no .ana file. load() must return
    // false, keep the list it had already read and leave the bisensi list empty, although that
    // file exists.
    void loadingStopsAtTheFirstMissingFile()
    {
        QTemporaryDir dir;
        // The empty line in the middle counts as an entry, which makes three.
        writeFile(dir.filePath(u"verbix2.voc"_s), "casa\r\n\r\ncosa\r\n");
        writeFile(dir.filePath(u"bisensi.txt"_s), "porta,sv\r\n");
        Lexicon lexicon;
        QVERIFY(!lexicon.load({dir.path()}));
        QCOMPARE(lexicon.complete().count(), 3);
        QCOMPARE(lexicon.bisensi().count(), 0); // never opened after the failure

        // Supplies the missing file and loads into a fresh Lexicon, so nothing left by the failed
        // load can satisfy the checks.
        writeFile(dir.filePath(u"verbix2.ana"_s), "casa");
        Lexicon complete;
        QVERIFY(complete.load({dir.path()}));
        QCOMPARE(complete.infoLines(), (QStringList{u"Vocabolario completo: 3 parole."_s,
                                                    u"Vocabolario ridotto: 1 parole."_s,
                                                    u"Vocabolario bisensi: 1 parole."_s}));
        // Compares addresses, not contents: Vocabulary must hand out the Lexicon's own list and
        // not a copy, so the Lexicon has to outlive it.
        QCOMPARE(&Vocabulary(complete, Vocabulary::Choice::Reduced).list(), &complete.reduced());
        QCOMPARE(&Vocabulary(complete, Vocabulary::Choice::Complete).list(), &complete.complete());
    }

    void lookup()
    {
        const WordList list = WordList::fromStrings({u"a"_s, u"àncora"_s, u"casa"_s, u"città"_s,
                                                     u"cosa"_s, u"perché"_s, u"roma"_s, u"zio"_s});
        // The searches below rely on collation order; -1 means that no entry breaks it. Words
        // added to this list must keep it sorted.
        QCOMPARE(Collation::firstOutOfOrder(list), -1);
        for (qsizetype i = 0; i < list.count(); ++i)
            QVERIFY2(list.lookup(list.at(i)), qPrintable(list.at(i).toString()));
        QVERIFY(list.lookup(u"Casa"));
        QVERIFY(list.lookup(u"ROMA"));
        QVERIFY(list.lookup(u"PERCHÉ"));
        QVERIFY(!list.lookup(u"perche")); // accents still count
        QVERIFY(!list.lookup(u"case"));
        // A null text and an empty list are both plain misses.
        QVERIFY(!list.lookup(QString()));
        QVERIFY(!WordList().lookup(u"casa"));
    }

    // Index 2 is the first entry that sorts before its predecessor. The search trusts the order:
    // "a" sorts before both "b" and "c", so it is never looked for at the end, and the miss is the
    // expected answer.
    void aListOutOfOrderMakesLookupsMiss()
    {
        const WordList list = WordList::fromStrings({u"b"_s, u"c"_s, u"a"_s});
        QCOMPARE(Collation::firstOutOfOrder(list), 2);
        QVERIFY(!list.lookup(u"a"));
        QVERIFY(list.lookup(u"c"));
    }

    // The lookup before the append matters: whatever the list keeps from a first search must not
    // hide an entry added later, nor bring one back after clear().
    void lookupSeesAppendedEntries()
    {
        WordList list = WordList::fromStrings({u"casa"_s});
        QVERIFY(!list.lookup(u"zio"));
        list.append(u"zio");
        QVERIFY(list.lookup(u"zio"));
        list.clear();
        QVERIFY(!list.lookup(u"casa"));
    }

    // The index folds these letters by itself; it relies on the collator agreeing that two of
    // them are equal exactly when their lower case is, and that they sort by their base letter.
    void foldedLettersAgreeWithTheCollator()
    {
        QString letters;
        for (char16_t c = 0; c < 256; ++c) {
            if (LookupIndex::foldedLetter(c) != 0)
                letters += QChar(c);
        }
        // foldedLetter gives 0 for a character the index does not fold. The fixed total of 105
        // catches a letter lost from the table, which the pairwise check below could not see
        // because it tests only the letters that remain.
        QCOMPARE(letters.size(), 2 * 26 + 2 * 26 + 1);
        for (QChar a : letters) {
            for (QChar b : letters) {
                const bool equal = Collation::compare(QStringView(&a, 1), QStringView(&b, 1)) == 0;
                QVERIFY2(equal == (LookupIndex::foldedLetter(a.unicode()) ==
                                   LookupIndex::foldedLetter(b.unicode())),
                         qPrintable(QString(a) + u" / "_s + b));
            }
        }
        QRandomGenerator random(20261216);
        for (int i = 0; i < 20000; ++i) {
            QString a;
            QString b;
            for (int k = int(random.bounded(6)); k > 0; --k)
                a += letters.at(random.bounded(letters.size()));
            // b starts with a random part of a, possibly none or all of it. Pairs therefore often
            // differ late, or one text is the beginning of the other.
            b = a.left(int(random.bounded(a.size() + 1)));
            for (int k = int(random.bounded(6)); k > 0; --k)
                b += letters.at(random.bounded(letters.size()));
            QString baseA;
            QString baseB;
            for (QChar c : a)
                baseA += QChar(LookupIndex::baseLetter(c.unicode()));
            for (QChar c : b)
                baseB += QChar(LookupIndex::baseLetter(c.unicode()));
            // Texts with the same base letters differ at most in accents or case, and base letters
            // alone cannot order those.
            if (baseA == baseB)
                continue;
            QVERIFY2((Collation::compare(a, b) < 0) == (baseA < baseB),
                     qPrintable(a + u" / "_s + b));
        }
    }

    // Lists sorted here, with words the index folds and words it leaves to the collator; every text
    // must get the binary search's answer.
    void indexedLookupAgreesWithLookup_data()
    {
        // inOrder tells the test whether to sort the words first. A false row is used exactly as
        // written.
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("inOrder");
        QTest::newRow("letters") << QStringList{u"a"_s,    u"àncora"_s, u"Ada"_s,   u"amor"_s,
                                                u"anna"_s, u"casa"_s,   u"città"_s, u"perché"_s,
                                                u"roma"_s, u"zio"_s}
                                 << true;
        // Mixes precomposed accents with combining ones: "ca" followed by U+0300 is three
        // characters, while "cà" is two.
        QTest::newRow("other characters")
            << QStringList{QString(), u"\u0001"_s,    u" casa"_s,   u"-"_s,      u"l'"_s,
                           u"a b"_s,  u"ca\u0300"_s,  u"ama"_s,     u"amo"_s,    u"c\u0301a"_s,
                           u"casa"_s, u"cas\u00e0"_s, u"strasse"_s, u"straße"_s, u"æon"_s}
            << true;
        QTest::newRow("out of order") << QStringList{u"roma"_s, u"amor"_s, u"casa"_s} << false;
    }
    void indexedLookupAgreesWithLookup()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, inOrder);
        if (inOrder) {
            std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
                return Collation::compare(a, b) < 0;
            });
        }
        const WordList list = WordList::fromStrings(words);
        QCOMPARE(Collation::firstOutOfOrder(list) < 0, inOrder);
        QStringList texts{QString(),     u"AMOR"_s, u"Roma"_s, u"CITTÀ"_s, u"citta"_s,     u"cà"_s,
                          u"ca\u0300"_s, u"x"_s,    u"zzz"_s,  u"ß"_s,     u"\u0001casa"_s};
        // Adds near misses around each word. "casa" brings "CASA", "asac", "casaa" and "cas". The
        // empty word is skipped for chopped(), which needs at least one character to remove.
        for (const QString &word : words) {
            texts << word << word.toUpper() << WordScans::reversed(word) << word + u"a"_s;
            if (!word.isEmpty())
                texts << word.chopped(1);
        }
        for (const QString &text : std::as_const(texts)) {
            QVERIFY2(list.indexedLookup(text) == list.lookup(text), qPrintable(text));
            // A text that is not an entry of the list is reversed and looked up.
            QVERIFY2(list.reversalLookup(text) == list.lookup(WordScans::reversed(text)),
                     qPrintable(text));
        }
        // Here the argument comes from the list itself, while the loop above passed separate
        // strings.
        for (qsizetype i = 0; i < list.count(); ++i) {
            QVERIFY2(list.reversalLookup(list.at(i)) ==
                         list.lookup(WordScans::reversed(list.at(i))),
                     qPrintable(list.at(i).toString()));
        }
        // An index built directly must reach the same verdict on the order as firstOutOfOrder.
        LookupIndex index(list);
        QCOMPARE(index.inOrder(), inOrder);
    }

    // Random sorted lists over an alphabet that mixes folding letters with characters that
    // need the collator, against the binary search.
    void indexedLookupOnRandomLists()
    {
        const QString alphabet = u"aAàÀeéEiIoòuùcçsSzZ' -.1ñæß\u0301"_s;
        QRandomGenerator random(4242);
        for (int round = 0; round < 30; ++round) {
            QStringList words;
            for (int i = 0; i < 300; ++i) {
                QString word;
                // Words have one to five characters. Even rounds draw from the first 12 characters
                // only, "aAàÀeéEiIoòu", so short words repeat and the lists hold duplicates. Odd
                // rounds use the whole alphabet, with punctuation and the combining accent.
                for (int k = int(random.bounded(1, 6)); k > 0; --k)
                    word += alphabet.at(random.bounded(round % 2 ? alphabet.size() : 12));
                words.append(word);
            }
            std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
                return Collation::compare(a, b) < 0;
            });
            const WordList list = WordList::fromStrings(words);
            QCOMPARE(Collation::firstOutOfOrder(list), -1);
            // As the reversible-word scan asks, entry by entry, then in another order.
            for (qsizetype i = 0; i < list.count(); ++i) {
                QCOMPARE(list.reversalLookup(list.at(i)),
                         list.lookup(WordScans::reversed(list.at(i))));
            }
            // Walks backwards in steps of seven, from 299 down to 5, so an answer cannot depend on
            // entries being asked for in sequence.
            for (qsizetype i = list.count() - 1; i >= 0; i -= 7) {
                QCOMPARE(list.reversalLookup(list.at(i)),
                         list.lookup(WordScans::reversed(list.at(i))));
            }
            for (const QString &word : std::as_const(words)) {
                const QString reversal = WordScans::reversed(word);
                QVERIFY2(list.indexedLookup(reversal) == list.lookup(reversal),
                         qPrintable(reversal));
                // Agreement alone would also pass if both searches missed, so each word of the
                // list must really be found.
                QVERIFY(list.indexedLookup(word));
            }
        }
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
        // The yardstick: Italian rules with case ignored. The keys have to give the same order as
        // this exact setup.
        QCollator collator(QLocale(QLocale::Italian, QLocale::Italy));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (const QString &a : texts) {
            std::vector<std::uint8_t> keyA;
            Collation::appendSortKey(a, keyA);
            for (const QString &b : texts) {
                // appendSortKey adds to the vector, so each text needs an empty one of its own.
                std::vector<std::uint8_t> keyB;
                Collation::appendSortKey(b, keyB);
                const int expected = collator.compare(a, b);
                // The keys go in as bare pointers without a length, and whether each text is empty
                // is passed beside them.
                const int actual =
                    Collation::compareKeys(keyA.data(), a.isEmpty(), keyB.data(), b.isEmpty());
                // Only the sign has to agree. When the collator gives 0, both halves together
                // force the keys to give 0 as well.
                QVERIFY2((expected < 0) == (actual < 0) && (expected > 0) == (actual > 0),
                         qPrintable(a + u" / "_s + b));
                QCOMPARE(Collation::compare(a, b) < 0, expected < 0);
            }
        }
    }
};

// Supplies a main() that creates no application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
