// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RowLines.h"
#include "search/LineList.h"
#include "search/ResultText.h"
#include "search/RowList.h"
#include "search/RunTexts.h"
#include "search/WordsFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Pins the exact Italian wording of run summaries, progress, totals and elapsed times, and the
// form in which a result list is saved or copied. Most checks call a RunTexts or ResultText
// function and compare its string or bytes. Rows closed by closeList are first turned into text by
// linesOf, while the output functions read their lines through the callback from lineAt. The tests
// share no state, so their order does not matter.
QStringList noResult()
{
    return RunTexts::noResultLines(RunTexts::wordsFound());
}

// What the runs of the five pages report, as each page describes them: Vocabolario,
// Anagramma, Lettere, Giochi, Bisensi.
RunReport pageReport(int page)
{
    // Pages 0 and 2 differ only in progress wording: for 7 words, "7 parole trovate." against
    // "Parole trovate: 7".
    switch (page) {
    case 0:
        return RunTexts::wordsFound(RunTexts::wordsFoundProgress());
    case 1:
        return RunTexts::anagramsFound();
    case 2:
    case 3:
        return RunTexts::wordsFound(RunTexts::wordsProgress());
    default:
        return RunTexts::wordsFound();
    }
}

QStringList linesOf(const RowList &rows)
{
    // The format is given no word list, which is enough here because the rows come from
    // appendLines as plain text.
    return RowLines::text(rows, WordsFormat());
}

// What the output commands hand on of lines.
ResultText::LineAt lineAt(const QStringList &lines)
{
    // The lines are captured by value, so the callback stays valid after the caller changes or
    // drops its own list. The index must lie below the size of the list, so the count passed
    // beside it may not exceed that size.
    return [lines](qsizetype i) { return lines.at(i); };
}

} // namespace

class TestRunTexts : public QObject
{
    Q_OBJECT

private slots:
    void summaries_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("summary");
        // Zero, one and several each have their own wording, and the participle agrees with the
        // noun: "trovata" and "trovate" for words, "trovato" and "trovati" for anagrams.
        QTest::newRow("words 0") << 0 << 0 << u"Nessuna parola trovata."_s;
        QTest::newRow("words 1") << 0 << 1 << u"1 parola trovata."_s;
        QTest::newRow("words 3") << 0 << 3 << u"3 parole trovate."_s;
        QTest::newRow("anagrams 0") << 1 << 0 << u"Nessun anagramma trovato."_s;
        QTest::newRow("anagrams 1") << 1 << 1 << u"1 anagramma trovato."_s;
        QTest::newRow("anagrams 12") << 1 << 12 << u"12 anagrammi trovati."_s;
        QTest::newRow("letters 2") << 2 << 2 << u"2 parole trovate."_s;
        QTest::newRow("games 0") << 3 << 0 << u"Nessuna parola trovata."_s;
        QTest::newRow("bisensi 1") << 4 << 1 << u"1 parola trovata."_s;
    }
    void summaries()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QString, summary);
        QCOMPARE(RunTexts::summary(pageReport(kind), count), summary);
    }

    void progressAndTotals()
    {
        QCOMPARE(RunTexts::progress(pageReport(0), 7), u"7 parole trovate."_s);
        QCOMPARE(RunTexts::progress(pageReport(1), 7), u"Anagrammi trovati: 7"_s);
        QCOMPARE(RunTexts::progress(pageReport(2), 7), u"Parole trovate: 7"_s);
        QCOMPARE(RunTexts::progress(pageReport(3), 0), u"Parole trovate: 0"_s);
        // A report without progress text gives a null string, not merely an empty one, so a caller
        // can tell that there is nothing to show.
        QVERIFY(RunTexts::progress(pageReport(4), 7).isNull());
        QCOMPARE(RunTexts::total(42), u"Totale: 42"_s);
        // The filter of the common words says how many of all it keeps; the summary does not.
        QCOMPARE(RunTexts::total(3, 40, true, false), u"Totale: 3 di 40"_s);
        QCOMPARE(RunTexts::total(3, 40, true, true), u"Totale: 3 di 40 (interrotta)"_s);
        // Without the filter flag, only one number is shown.
        QCOMPARE(RunTexts::total(40, 40, false, false), u"Totale: 40"_s);
        QCOMPARE(RunTexts::outOfResources(), u"La ricerca ha prodotto un numero troppo elevato\r"
                                             "di termini e verrà automaticamente fermata."_s);
    }

    void noResultLinesReplaceAnEmptyRun()
    {
        RowList lines;
        lines.appendLines({u"--- 1 parola:"_s, QString()});
        // With nothing found, the heading and blank line already in the list are replaced, not
        // added to.
        RunTexts::closeList(pageReport(1), 0, lines);
        QCOMPARE(linesOf(lines), (QStringList{QString(), u" Nessun anagramma trovato."_s}));
        // Closing a list that already holds no-result lines replaces them again, so they never
        // pile up.
        RunTexts::closeList(pageReport(2), 0, lines);
        QCOMPARE(linesOf(lines), (QStringList{QString(), u" Nessuna parola trovata."_s}));

        RowList found;
        found.appendLines({u"casa (4)"_s});
        // With a count above zero, the list stays as it is.
        RunTexts::closeList(pageReport(0), 1, found);
        QCOMPARE(linesOf(found), QStringList{u"casa (4)"_s});
    }

    void elapsedTimes_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("shown");
        // The leading unit is not padded, but the milliseconds always have three digits: 2345
        // gives 2:345 and 0 gives 0:000.
        QTest::newRow("2.345 s") << qint64(2345) << u"2:345"_s;
        QTest::newRow("zero") << qint64(0) << u"0:000"_s;
        QTest::newRow("59.999 s") << qint64(59999) << u"59:999"_s;
        // 75500 ms is 75 s and 500 ms, and the 75 s split into 1 min 15 s. Minutes appear only
        // from 60 s on.
        QTest::newRow("75.5 s") << qint64(75500) << u"1:15:500"_s;
        // The last millisecond before the hours field appears; the "one hour" row lies just past
        // that boundary.
        QTest::newRow("59 min 59.999 s") << qint64(3600 * 1000 - 1) << u"59:59:999"_s;
        // Past an hour the hours come first and the minutes and seconds keep two digits.
        QTest::newRow("61 min 2 s") << qint64((61 * 60 + 2) * 1000 + 7) << u"1:01:02:007"_s;
        QTest::newRow("one hour") << qint64(3600 * 1000 + 5) << u"1:00:00:005"_s;
        // Hours are not wrapped into days, so 25 stays 25.
        QTest::newRow("25 h 3 min")
            << qint64((25 * 3600 + 3 * 60 + 4) * 1000 + 56) << u"25:03:04:056"_s;
    }
    void elapsedTimes()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, shown);
        QCOMPARE(RunTexts::elapsed(milliseconds, u':'), shown);
        QCOMPARE(RunTexts::timeLabel(milliseconds, u':'), u"Tempo: "_s + shown);
    }

    void timeSeparatorComesFromTheLocale()
    {
        // The locale is passed explicitly, so the result does not depend on the machine's
        // settings.
        QCOMPARE(RunTexts::timeSeparator(QLocale(QLocale::Italian, QLocale::Italy)), u':');
        QCOMPARE(RunTexts::elapsed(75500, u'.'), u"1.15.500"_s);
        // 3723004 ms is 3600000 + 120000 + 3000 + 4, so 1 h, 2 min, 3 s and 4 ms.
        QCOMPARE(RunTexts::elapsed(3723004, u'.'), u"1.02.03.004"_s);
    }

    void outputOfAList()
    {
        QStringList lines;
        // an empty list saves no bytes
        QCOMPARE(ResultText::savedFile(0, lineAt(lines)), QByteArray());
        QCOMPARE(ResultText::copiedMessage(0), u"0 righe copiate negli Appunti."_s);
        QCOMPARE(ResultText::copiedMessage(1), u"1 righe copiate negli Appunti."_s);
        lines = noResult();
        // Every line ends in CR LF, the last one too, so the empty first line becomes a bare line
        // break.
        QCOMPARE(ResultText::savedFile(2, lineAt(lines)),
                 QByteArray("\r\n Nessuna parola trovata.\r\n"));
        lines = QStringList{u"perché €Ω"_s};
        // The saved file has one byte per character, as in Windows-1252: é becomes E9, € becomes
        // 80, and Ω, which has no place there, becomes a question mark. The clipboard text below
        // stays Unicode and keeps it.
        QCOMPARE(ResultText::savedFile(1, lineAt(lines)), QByteArray("perch\xe9 \x80?\r\n"));
        QCOMPARE(ResultText::clipboardText(1, lineAt(lines)), u"perché €Ω\r\n"_s);
    }

    void lineListKeepsLines()
    {
        LineList lines;
        lines.append(u"uno");
        // An empty string counts as a line of its own, which the count of 3 and the final
        // comparison confirm.
        lines.append(QString());
        lines.append(u"tre");
        QCOMPARE(lines.count(), 3);
        // Takes away "tre" alone, so "quattro" lands after the empty line.
        lines.removeLast();
        lines.append(u"quattro");
        QCOMPARE(lines.toStringList(), (QStringList{u"uno"_s, QString(), u"quattro"_s}));
        lines.clear();
        QVERIFY(lines.isEmpty());
    }
};

// No application object is created, so the code tested here has to work without one.
QTEST_APPLESS_MAIN(TestRunTexts)
#include "tst_runtexts.moc"
