// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/CodePage.h"

#include <QTest>

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        // Covers the whole table: if two bytes shared a character, one of them could not come back
        // as itself.
        for (int b = 0; b < 256; ++b) {
            const char16_t unit = CodePage::toUnicode(static_cast<unsigned char>(b));
            QCOMPARE(int(CodePage::fromUnicode(unit)), b);
        }
    }

    void characters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unit");
        QTest::newRow("ascii") << 0x61 << 0x61;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        // The bytes without a character of their own map to the same number, which is what lets
        // them survive the round trip.
        QTest::newRow("undefined 81") << 0x81 << 0x81;
        QTest::newRow("undefined 8D") << 0x8D << 0x8D;
        QTest::newRow("undefined 8F") << 0x8F << 0x8F;
        QTest::newRow("undefined 90") << 0x90 << 0x90;
        QTest::newRow("undefined 9D") << 0x9D << 0x9D;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("a grave") << 0xE0 << 0xE0;
        QTest::newRow("e acute") << 0xE9 << 0xE9;
        QTest::newRow("y diaeresis") << 0xFF << 0xFF;
    }
    void characters()
    {
        QFETCH(int, byte);
        QFETCH(int, unit);
        QCOMPARE(int(CodePage::toUnicode(static_cast<unsigned char>(byte))), unit);
    }

    void unrepresentableBecomesQuestionMark_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("omega") << 0x03A9;
        // Byte 80 stands for the euro sign, so U+0080 has no byte left, unlike U+0081 above. The
        // same goes for 9F.
        QTest::newRow("C1 control 80") << 0x0080;
        QTest::newRow("C1 control 9F") << 0x009F;
        QTest::newRow("A macron") << 0x0100;
        // Conversion works on single UTF-16 units, so half of a pair has no byte.
        QTest::newRow("high surrogate") << 0xD83D;
    }
    void unrepresentableBecomesQuestionMark()
    {
        QFETCH(int, unit);
        QCOMPARE(CodePage::fromUnicode(char16_t(unit)), '?');
    }

    void wholeTexts()
    {
        // The space also ends the escape: a hex digit in its place would be read as part of it.
        QCOMPARE(CodePage::decode("perch\xe9 \x80"), QStringLiteral("perché €"));
        // One character without a byte costs one question mark and leaves the rest of the text
        // intact.
        QCOMPARE(CodePage::encode(u"città Ω"), QByteArray("citt\xe0 ?"));
    }
};

QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
