// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "phrase/Mirror.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the text functions on their own, without a window: mirrored() appends the text's UTF-16
// units in reverse order, withCrLf() brings line breaks to CR LF, and loadText() decodes bytes as
// UTF-8 and normalises the breaks as well.
class TestMirror : public QObject
{
    Q_OBJECT

private slots:
    void mirrored_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mirror");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one character") << u"x"_s << u"xx"_s;
        QTest::newRow("one line") << u"abc"_s << u"abccba"_s;
        QTest::newRow("two lines: the break reversed as LF CR")
            << u"ab\r\ncd"_s << u"ab\r\ncddc\n\rba"_s;
        // The surrogate pair D83D DE00 comes back as DE00 D83D. Swapped halves form no valid
        // character, so the expected text adds them as separate units.
        QTest::newRow("code units, not characters")
            << u"a\U0001F600"_s << u"a\U0001F600"_s + QChar(0xDE00) + QChar(0xD83D) + u'a';
    }
    void mirrored()
    {
        QFETCH(QString, text);
        QFETCH(QString, mirror);
        QCOMPARE(Mirror::mirrored(text), mirror);
    }

    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("LF") << u"ab\ncd\n"_s << u"ab\r\ncd\r\n"_s;
        QTest::newRow("CR") << u"ab\rcd"_s << u"ab\r\ncd"_s;
        QTest::newRow("CR LF kept") << u"ab\r\ncd"_s << u"ab\r\ncd"_s;
        // A CR joins an LF only when the LF follows it directly. Here the LF comes first, so both
        // count and "a\n\rb" gets an empty line in the middle.
        QTest::newRow("LF CR is two breaks") << u"a\n\rb"_s << u"a\r\n\r\nb"_s;
        // The first CR stands alone and the second pairs with the LF, which gives two breaks and
        // not three.
        QTest::newRow("CR CR LF") << u"\r\r\n"_s << u"\r\n\r\n"_s;
        QTest::newRow("no break") << u"abc"_s << u"abc"_s;
    }
    void lineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, loaded);
        QCOMPARE(Mirror::withCrLf(text), loaded);
        // The same rows pass through UTF-8 bytes, so decoding must not disturb the breaks.
        QCOMPARE(Mirror::loadText(text.toUtf8()), loaded);
    }

    // Each byte of a cut sequence gets its own U+FFFD: E2 82 yields two. The literals are split
    // because a hex escape would otherwise swallow a following "a", "b" or "c" as another digit.
    void invalidBytesBecomeReplacementCharacters()
    {
        // Nothing is taken away either: a byte-order mark stays, a cut sequence at the end counts.
        QCOMPARE(Mirror::loadText("\xef\xbb\xbf"
                                  "a\xe2\x82"),
                 u"\uFEFFa\uFFFD\uFFFD"_s);
        QCOMPARE(Mirror::loadText("a\xff"
                                  "b\xe2\x82"
                                  "c\xc3\xa8"),
                 u"a\uFFFDb\uFFFD\uFFFDcè"_s);
    }
};

// Strings and bytes alone are tested, so no application object is needed.
QTEST_APPLESS_MAIN(TestMirror)
#include "tst_mirror.moc"
