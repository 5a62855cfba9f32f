// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "GridText.h"

#include "CrosswordLetters.h"
#include "CrosswordSlots.h"
#include "lexicon/UserWords.h"

#include <QStringList>

namespace GridText {

// Decodes and tidies the text, takes the size from the first line and the number of lines, then
// fills a grid cell by cell. The first fault ends the reading, and error is written only on
// failure and only when the caller passed one.
std::optional<CrosswordGrid> read(QByteArrayView bytes, GridError *error)
{
    const auto fail = [error](int row, int column, const QString &reason) {
        if (error)
            *error = GridError{row, column, reason};
        return std::nullopt;
    };
    QString text = UserWords::decodeText(bytes);
    // A byte-order mark left in place would count as the first cell of the first row.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        // Splitting at the line feed leaves the carriage return of a CR LF pair, which must go
        // first or it would hide the blanks before it.
        if (line.endsWith(u'\r'))
            line.chop(1);
        while (line.endsWith(u' ') || line.endsWith(u'\t'))
            line.chop(1);
    }
    // The line feed that ends the last row, as write() puts it, leaves an empty string after the
    // split, which would count as a row too many.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return fail(1, 1, QStringLiteral("lo schema è vuoto."));

    const int width = int(lines.constFirst().size());
    if (width > CrosswordGrid::kMaxSize || width < CrosswordGrid::kMinSize) {
        // Points at the first missing or the first excess cell: a width of 2 gives column 3, a
        // width of 40 gives column 31. The height check does the same with rows.
        return fail(1, qMin(width, CrosswordGrid::kMaxSize) + 1,
                    QStringLiteral("lo schema è largo %1 caselle, ne servono da %2 a %3.")
                        .arg(width)
                        .arg(CrosswordGrid::kMinSize)
                        .arg(CrosswordGrid::kMaxSize));
    }
    const int height = int(lines.size());
    if (height > CrosswordGrid::kMaxSize || height < CrosswordGrid::kMinSize) {
        return fail(qMin(height, CrosswordGrid::kMaxSize) + 1, 1,
                    QStringLiteral("lo schema è alto %1 righe, ne servono da %2 a %3.")
                        .arg(height)
                        .arg(CrosswordGrid::kMinSize)
                        .arg(CrosswordGrid::kMaxSize));
    }

    CrosswordGrid grid(width, height);
    for (int row = 0; row < height; ++row) {
        const QString &line = lines[row];
        // Stops at the shorter of line and width, so a bad character within the row is reported
        // before a wrong length.
        for (int column = 0; column < int(line.size()) && column < width; ++column) {
            const QChar character = line[column];
            const int cell = grid.indexOf(row, column);
            if (character == u'#') {
                grid.setBlack(cell, true);
            } else if (character == u'.') {
                grid.clearCell(cell);
            } else if (CrosswordLetters::fold(character) != CrosswordGrid::kNoLetter) {
                grid.setLetter(cell, character, true);
            } else {
                return fail(row + 1, column + 1,
                            QStringLiteral("il carattere «%1» non è ammesso (lettere, # e .).")
                                .arg(character));
            }
        }
        if (line.size() != width) {
            // Again the first missing or excess cell: with a width of 5, a line of 3 gives column
            // 4 and a line of 8 gives column 6.
            return fail(row + 1, qMin(int(line.size()), width) + 1,
                        QStringLiteral("la riga è lunga %1 caselle, la prima %2.")
                            .arg(line.size())
                            .arg(width));
        }
    }
    return grid;
}

QByteArray write(const CrosswordGrid &grid)
{
    QByteArray text;
    // rowText() yields only "#", "." and A to Z, so Latin-1 loses nothing. The user marks are not
    // written: read() gives every letter back as the user's.
    for (int row = 0; row < grid.height(); ++row)
        text += grid.rowText(row).toLatin1() + '\n';
    return text;
}

std::optional<GridError> uncheckedCell(const CrosswordGrid &grid)
{
    const CrosswordSlots layout(grid);
    if (layout.uncheckedCells().isEmpty())
        return std::nullopt;
    const int cell = layout.uncheckedCells().constFirst();
    // Turns the index back into a place counted from 1: in a grid 10 wide, cell 23 is row 3,
    // column 4.
    return GridError{cell / grid.width() + 1, cell % grid.width() + 1,
                     QStringLiteral("la casella bianca non sta in nessuna parola.")};
}

} // namespace GridText
