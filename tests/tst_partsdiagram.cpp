// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "compound/PartsDiagram.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Range = PartsDiagram::Range;

// Lets a Range travel in a QVariant, as the test table columns need. It must stand at global
// scope, before the first use as a column type.
Q_DECLARE_METATYPE(PartsDiagram::Range)

class TestPartsDiagram : public QObject
{
    Q_OBJECT

private slots:
    void diagrams_data();
    void diagrams();
    void errors_data();
    void errors();
    void fits();
};

void TestPartsDiagram::diagrams_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Range>("part1");
    QTest::addColumn<Range>("part2");
    QTest::addColumn<Range>("total");
    // A default Range stands for a question mark in the diagram, with no limit on the length.
    const Range any;
    QTest::newRow("lengths") << u"4/4=8"_s << Range{4, 4} << Range{4, 4} << Range{8, 8};
    QTest::newRow("any length") << u"5/?=6"_s << Range{5, 5} << any << Range{6, 6};
    QTest::newRow("ranges") << u"4-6/3=10-12"_s << Range{4, 6} << Range{3, 3} << Range{10, 12};
    QTest::newRow("spaces") << u" 4 / 5 - 7 = ? "_s << Range{4, 4} << Range{5, 7} << any;
    QTest::newRow("all open") << u"?/?=?"_s << any << any << any;
    // 63 is the greatest length accepted. The total of 1 cannot be the sum of the parts, yet it
    // parses: the parser does not compare the three fields.
    QTest::newRow("longest") << u"1-63/63=1"_s << Range{1, 63} << Range{63, 63} << Range{1, 1};
    QTest::newRow("leading zeros") << u"04/4=008"_s << Range{4, 4} << Range{4, 4} << Range{8, 8};
}

void TestPartsDiagram::diagrams()
{
    QFETCH(QString, text);
    QFETCH(Range, part1);
    QFETCH(Range, part2);
    QFETCH(Range, total);
    PartsDiagram::Error error;
    const std::optional<PartsDiagram> diagram = PartsDiagram::parse(text, &error);
    QVERIFY2(diagram, qPrintable(error.message));
    // The optional may be dereferenced from here on, because QVERIFY2 has already left the
    // function if parsing failed.
    QCOMPARE(diagram->part1, part1);
    QCOMPARE(diagram->part2, part2);
    QCOMPARE(diagram->total, total);
}

void TestPartsDiagram::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("what");
    QTest::newRow("empty") << QString() << 1 << u"lo schema è vuoto (esempio: 4/4=8)"_s;
    // Blanks are skipped before the check, so the error lands one past the last of the three, at
    // 4. A missing total is reported past the end in the same way.
    QTest::newRow("blank") << u"   "_s << 4 << u"lo schema è vuoto (esempio: 4/4=8)"_s;
    QTest::newRow("letter for a length")
        << u"4/x=8"_s << 3 << u"atteso un numero, «?» o un intervallo come 4-6, trovato «x»"_s;
    QTest::newRow("no total") << u"4/4"_s << 4 << u"atteso «=», trovato la fine dello schema"_s;
    QTest::newRow("no slash") << u"4 4=8"_s << 3 << u"atteso «/», trovato «4»"_s;
    QTest::newRow("trailing text")
        << u"4/4=8x"_s << 6 << u"dopo la lunghezza del totale non va altro, trovato «x»"_s;
    QTest::newRow("zero") << u"0/4=8"_s << 1 << u"una lunghezza è almeno 1"_s;
    QTest::newRow("too long") << u"4/64=8"_s << 3 << u"una lunghezza è al massimo 63"_s;
    // A reversed range is reported where it starts, not at its second number.
    QTest::newRow("reversed range") << u"4/4=9-6"_s << 5 << u"l'intervallo 9-6 è rovesciato"_s;
    QTest::newRow("open range") << u"4-/4=8"_s << 3 << u"atteso un numero dopo «-», trovato «/»"_s;
    // The number exceeds 32 bits and must still give the message for a length over 63, not wrap to
    // a smaller value.
    QTest::newRow("huge number") << u"99999999999/4=8"_s << 1 << u"una lunghezza è al massimo 63"_s;
}

// The message names the character where the diagram went wrong, counted from 1.
void TestPartsDiagram::errors()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, what);
    PartsDiagram::Error error;
    QVERIFY(!PartsDiagram::parse(text, &error));
    QCOMPARE(error.position, position);
    QCOMPARE(error.message,
             u"Schema delle lunghezze non valido al carattere %1: %2."_s.arg(position).arg(what));
}

// Each length is held against its own range and no sum is made: 5 and 1 with a total of 8 fit
// 4-5/?=8. A default diagram accepts the lengths tried here.
void TestPartsDiagram::fits()
{
    const PartsDiagram diagram = *PartsDiagram::parse(u"4-5/?=8"_s);
    QVERIFY(diagram.fits(4, 4, 8));
    QVERIFY(diagram.fits(5, 1, 8));
    QVERIFY(!diagram.fits(3, 4, 8));
    QVERIFY(!diagram.fits(6, 4, 8));
    QVERIFY(!diagram.fits(4, 4, 7));
    QVERIFY(PartsDiagram{}.fits(1, 63, 30));
}

// No application object is created, as parsing needs just strings.
QTEST_APPLESS_MAIN(TestPartsDiagram)
#include "tst_partsdiagram.moc"
