// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ResultPrinter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace ResultPrinter {

namespace {

// The header lines of the pattern page stand 14 spaces in from the title's left edge.
const QString kIndent(14, u' ');

//! A line cut into pieces no wider than width, so nothing runs off the paper.
QStringList fitted(const QString &line, const QFontMetrics &metrics, int width)
{
    if (line.isEmpty() || metrics.horizontalAdvance(line) <= width)
        return {line};
    QStringList pieces;
    QString piece;
    for (const QChar c : line) {
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > width) {
            pieces.append(piece);
            piece.clear();
        }
        piece += c;
    }
    pieces.append(piece);
    return pieces;
}

} // namespace

QString kindLine(const QString &pageName)
{
    return kIndent + QStringLiteral("Tipo di ricerca: '") + pageName + u'\'';
}

QString inputLine(const QString &input)
{
    return kIndent + QStringLiteral("Ricerca: ") + input;
}

QString interruptedLine()
{
    return kIndent + QStringLiteral("Ricerca interrotta: elenco incompleto.");
}

QString shortHeader(const PrintJob &job)
{
    return job.title + QStringLiteral(" - ") + job.pageName + QStringLiteral(" - Ricerca: ") +
           job.input + (job.interrupted ? QStringLiteral(" (interrotta)") : QString());
}

QString pageFoot(int number, int count)
{
    return QStringLiteral("Pagina %1 di %2").arg(number).arg(count);
}

QFont font(Placed::Font kind)
{
    if (kind == Placed::Font::List) {
        // The lists are shown in a fixed-pitch font; printed, their columns stay aligned too.
        QFont list(QStringLiteral("Courier New"), 9);
        list.setStyleHint(QFont::TypeWriter);
        list.setFixedPitch(true);
        return list;
    }
    QFont header(QStringLiteral("Arial"), kind == Placed::Font::Title ? 14 : 9);
    header.setStyleHint(QFont::SansSerif);
    return header;
}

QList<Page> layOut(QPagedPaintDevice &device, const PrintJob &job)
{
    const QFontMetrics title(font(Placed::Font::Title), &device);
    const QFontMetrics header(font(Placed::Font::Header), &device);
    const QFontMetrics list(font(Placed::Font::List), &device);

    // A quarter of an inch inside the printable area: 300 dots at 1200 dpi.
    const int left = device.logicalDpiX() / 4;
    const int top = device.logicalDpiY() / 4;
    const int width = std::max(1, device.width() - 2 * left);
    const int footY = device.height() - top - header.lineSpacing();
    const int bottom = footY - header.lineSpacing(); // one empty line above the foot
    const int row = std::max(1, list.lineSpacing());

    // Every line of the list, long ones cut to the width, one printed cell each.
    QStringList cells;
    for (const QString &line : job.lines)
        cells.append(fitted(line, list, width));

    int columnWidth = width;
    int columns = 1;
    if (job.layout == PrintJob::Layout::Compact) {
        int widest = 1;
        for (const QString &cell : std::as_const(cells))
            widest = std::max(widest, list.horizontalAdvance(cell));
        const int gap = 3 * list.horizontalAdvance(u' ');
        columnWidth = std::min(width, widest + gap);
        columns = std::max(1, (width + gap) / columnWidth);
    }

    QList<Page> pages;
    qsizetype next = 0;
    do {
        Page page;
        int y = top;
        if (pages.isEmpty()) {
            page.append({Placed::Font::Title, {left, y}, job.title});
            // Half a line more under the title: a font's drawn extent can pass its line height.
            y += title.lineSpacing() + header.lineSpacing() / 2;
            page.append({Placed::Font::Header, {left, y}, kindLine(job.pageName)});
            y += header.lineSpacing();
            page.append({Placed::Font::Header, {left, y}, inputLine(job.input)});
            y += header.lineSpacing();
            if (job.interrupted) {
                page.append({Placed::Font::Header, {left, y}, interruptedLine()});
                y += header.lineSpacing();
            }
        } else {
            page.append({Placed::Font::Header, {left, y}, shortHeader(job)});
            y += header.lineSpacing();
        }
        y += header.lineSpacing(); // an empty line between the header and the list
        const int rows = std::max(1, (bottom - y) / row);
        // Column by column: the list reads down the first column, then down the next.
        for (int c = 0; c < columns && next < cells.size(); ++c) {
            for (int r = 0; r < rows && next < cells.size(); ++r, ++next) {
                if (!cells.at(next).isEmpty())
                    page.append({Placed::Font::List,
                                 {left + c * columnWidth, y + r * row},
                                 cells.at(next)});
            }
        }
        pages.append(page);
    } while (next < cells.size());

    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString foot = pageFoot(int(i + 1), int(pages.size()));
        const int x = left + std::max(0, (width - header.horizontalAdvance(foot)) / 2);
        pages[i].append({Placed::Font::Header, {x, footY}, foot});
    }
    return pages;
}

bool print(QPagedPaintDevice &device, const PrintJob &job)
{
    const QList<Page> pages = layOut(device, job);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        for (const Placed &text : pages.at(i)) {
            const QFont shown = font(text.font);
            painter.setFont(shown);
            const QFontMetrics metrics(shown, &device);
            painter.drawText(text.at.x(), text.at.y() + metrics.ascent(), text.text);
        }
    }
    return painter.end();
}

} // namespace ResultPrinter
