// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "widgets/ResultPrinter.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The text of a PDF file as poppler's pdftotext reads it, pages separated by form feeds.
QString pdfText(const QString &path, const QStringList &options)
{
    QProcess process;
    process.start(u"pdftotext"_s, options + QStringList{path, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Result lines of different widths, as a pattern search lists them.
QStringList resultLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(u"parola%1 (%2)"_s.arg(i).arg(6 + QString::number(i).size()));
    return lines;
}

/*
    The list lines of a printed job, read back from pdftotext's physical layout: each page's
    rows cut into cells at runs of blanks, then read column by column, as the layout flows
    them. Header and foot lines are left out.
*/
QStringList printedListLines(const QString &layoutText, const PrintJob &job, int *pages)
{
    QStringList lines;
    const QStringList pageTexts = layoutText.split(u'\f', Qt::SkipEmptyParts);
    *pages = 0;
    const QRegularExpression gap(u"\\s{2,}"_s);
    for (const QString &pageText : pageTexts) {
        if (pageText.trimmed().isEmpty())
            continue;
        ++*pages;
        QList<QStringList> rows;
        for (const QString &raw : pageText.split(u'\n')) {
            const QString row = raw.trimmed();
            if (row.isEmpty() || row == job.title ||
                row == ResultPrinter::kindLine(job.pageName).trimmed() ||
                row == ResultPrinter::inputLine(job.input).trimmed() ||
                row == ResultPrinter::interruptedLine().trimmed() ||
                row == ResultPrinter::shortHeader(job) || row.startsWith(u"Pagina "_s))
                continue;
            rows.append(row.split(gap));
        }
        for (qsizetype column = 0;; ++column) {
            bool any = false;
            for (const QStringList &cells : std::as_const(rows)) {
                if (column < cells.size()) {
                    lines.append(cells.at(column));
                    any = true;
                }
            }
            if (!any)
                break;
        }
    }
    return lines;
}

struct Box
{
    double yMin = -1;
    double yMax = -1;
};

// The vertical extent of the first word text on page 1, from pdftotext's bounding boxes.
Box wordBox(const QString &bbox, const QString &text)
{
    const QRegularExpression word(
        u"<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"_s);
    for (auto it = word.globalMatch(bbox); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(3) == text)
            return {match.captured(1).toDouble(), match.captured(2).toDouble()};
    }
    return {};
}

} // namespace

class TestResultPrinter final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString printToPdf(const PrintJob &job, QPrinter::PrinterMode mode, int *layoutPages)
    {
        const QString path = m_dir.filePath(u"stampa-%1.pdf"_s.arg(m_printed++));
        QPrinter printer(mode);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        *layoutPages = int(ResultPrinter::layOut(printer, job).size());
        if (!ResultPrinter::print(printer, job))
            return QString();
        return path;
    }
    int m_printed = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(),
                 "pdftotext (poppler-utils) is needed; scripts/ensure-deps.sh installs it");
    }

    void everyLineInOrder_data()
    {
        QTest::addColumn<PrintJob::Layout>("layout");
        QTest::addColumn<int>("count");
        QTest::newRow("compatta") << PrintJob::Layout::Compact << 1500;
        QTest::newRow("estesa") << PrintJob::Layout::Extended << 300;
    }
    void everyLineInOrder()
    {
        QFETCH(PrintJob::Layout, layout);
        QFETCH(int, count);
        PrintJob job{u"Verbix 2.9.5"_s, u"Vocabolario"_s, u"*a"_s, resultLines(count), layout};
        int laidOut = 0;
        const QString pdf = printToPdf(job, QPrinter::HighResolution, &laidOut);
        QVERIFY(!pdf.isEmpty());
        const QString text = pdfText(pdf, {u"-layout"_s});
        QVERIFY(!text.isEmpty());

        // The full header on the first page, the title on the line above the kind of search.
        const QStringList firstRows = text.section(u'\f', 0, 0).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(firstRows.size() > 3);
        QCOMPARE(firstRows.at(0).trimmed(), u"Verbix 2.9.5"_s);
        QCOMPARE(firstRows.at(1).trimmed(), u"Tipo di ricerca: 'Vocabolario'"_s);
        QCOMPARE(firstRows.at(2).trimmed(), u"Ricerca: *a"_s);

        int pages = 0;
        QCOMPARE(printedListLines(text, job, &pages), job.lines);
        QVERIFY2(pages > 1, "the job should run over more than one page");
        QCOMPARE(pages, laidOut);
        // Every page numbered, every later page with the short header.
        for (int page = 1; page <= pages; ++page) {
            QVERIFY(text.contains(ResultPrinter::pageFoot(page, pages)));
            if (page > 1)
                QVERIFY(text.section(u'\f', page - 1, page - 1)
                            .contains(ResultPrinter::shortHeader(job)));
        }
        if (layout == PrintJob::Layout::Compact) {
            // Several columns: the page holds many more lines than rows.
            const QStringList rows = text.section(u'\f', 1, 1).split(u'\n', Qt::SkipEmptyParts);
            QVERIFY(rows.size() * 2 < count / pages);
        }
    }

    void extendedKeepsEmptyLinesAndLongLines()
    {
        const QString longLine = u"abcdefghij"_s.repeated(40);
        PrintJob job{u"Verbix 2.9.5"_s,
                     u"Anagramma"_s,
                     u"una frase"_s,
                     {u"uno"_s, QString(), u" Nessuna parola trovata."_s, longLine, u"fine"_s},
                     PrintJob::Layout::Extended};
        int laidOut = 0;
        const QString pdf = printToPdf(job, QPrinter::HighResolution, &laidOut);
        QVERIFY(!pdf.isEmpty());
        QStringList rows = pdfText(pdf, {u"-layout"_s}).split(u'\n');
        for (QString &row : rows)
            row = row.trimmed();
        const qsizetype uno = rows.indexOf(u"uno"_s);
        QVERIFY(uno > 0);
        // The empty line of the list stays an empty printed line.
        QCOMPARE(rows.at(uno + 1), QString());
        QCOMPARE(rows.at(uno + 2), u"Nessuna parola trovata."_s);
        // The long line is cut to the page width, every character kept.
        QString joined;
        qsizetype i = uno + 3;
        while (i < rows.size() && rows.at(i) != u"fine"_s)
            joined += rows.at(i++);
        QCOMPARE(joined, longLine);
        QVERIFY(i - (uno + 3) > 1);
    }

    void anInterruptedListSaysSoOnEveryPage()
    {
        PrintJob job{u"Verbix 2.9.5"_s, u"Anagramma"_s, u"il gatto"_s, resultLines(300),
                     PrintJob::Layout::Extended};
        job.interrupted = true;
        int laidOut = 0;
        const QString pdf = printToPdf(job, QPrinter::HighResolution, &laidOut);
        QVERIFY(!pdf.isEmpty());
        const QString text = pdfText(pdf, {u"-layout"_s});
        const QStringList firstRows = text.section(u'\f', 0, 0).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(firstRows.size() > 4);
        QCOMPARE(firstRows.at(2).trimmed(), u"Ricerca: il gatto"_s);
        QCOMPARE(firstRows.at(3).trimmed(), u"Ricerca interrotta: elenco incompleto."_s);
        QCOMPARE(firstRows.at(4).trimmed(), job.lines.constFirst());
        QVERIFY(laidOut > 1);
        int pages = 0;
        QCOMPARE(printedListLines(text, job, &pages), job.lines); // every line, none added
        QVERIFY(ResultPrinter::shortHeader(job).endsWith(u" - Ricerca: il gatto (interrotta)"_s));
        for (int page = 2; page <= laidOut; ++page)
            QVERIFY(
                text.section(u'\f', page - 1, page - 1).contains(ResultPrinter::shortHeader(job)));

        // A run that went through prints no such line.
        job.interrupted = false;
        const QString complete =
            pdfText(printToPdf(job, QPrinter::HighResolution, &laidOut), {u"-layout"_s});
        QVERIFY(!complete.contains(u"interrotta"_s));
    }

    void headerLinesDoNotOverlap_data()
    {
        QTest::addColumn<QPrinter::PrinterMode>("mode");
        QTest::newRow("1200 dpi") << QPrinter::HighResolution;
        QTest::newRow("screen") << QPrinter::ScreenResolution;
    }
    void headerLinesDoNotOverlap()
    {
        QFETCH(QPrinter::PrinterMode, mode);
        PrintJob job{
            u"Verbix 2.9.5"_s, u"Lettere"_s, u"aeiou"_s, {u"aiuole"_s}, PrintJob::Layout::Compact};
        int laidOut = 0;
        const QString pdf = printToPdf(job, mode, &laidOut);
        QVERIFY(!pdf.isEmpty());
        const QString bbox = pdfText(pdf, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s});
        const Box title = wordBox(bbox, u"Verbix"_s);
        const Box kind = wordBox(bbox, u"Tipo"_s);
        const Box input = wordBox(bbox, u"Ricerca:"_s);
        const Box line = wordBox(bbox, u"aiuole"_s);
        QVERIFY(title.yMax > 0 && kind.yMax > 0 && input.yMax > 0 && line.yMax > 0);
        // pdftotext's boxes are the fonts' whole extents, a little taller than the glyphs: lines
        // set one line height apart may share a few hundredths of a point, never more.
        constexpr double kTouch = 0.25;
        QVERIFY2(title.yMax <= kind.yMin + kTouch, "the search kind overlaps the title");
        QVERIFY2(kind.yMax <= input.yMin + kTouch, "the input line overlaps the search kind");
        QVERIFY2(input.yMax <= line.yMin + kTouch, "the list overlaps the header");
        // The kind line is about one 9-point line below the title, not 2 mm.
        QVERIFY(kind.yMin - title.yMin > 9.0);
    }
};

QTEST_MAIN(TestResultPrinter)
#include "tst_resultprinter.moc"
