// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordPainter.h"

#include "crossword/CrosswordGrid.h"
#include "crossword/CrosswordPuzzle.h"
#include "crossword/CrosswordSlots.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace CrosswordPainter {

namespace {

// These light grounds keep the black outlines and letters readable. paint() tries them in a fixed
// order, so a cell that qualifies for several gets just one.
const QColor kSlotColour(200, 225, 255);
const QColor kCellColour(255, 230, 120);
const QColor kUncheckedColour(255, 200, 200);
const QColor kFillLetterColour(30, 80, 200);

// The size is in pixels, so a caller derives it from the cell or the device's resolution. The
// fraction is cut off (12.9 gives 12), and the floor of 1 is needed because Qt does not accept a
// pixel size of zero or less.
QFont sizedFont(const QString &family, qreal pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(std::max(1, int(pixels)));
    font.setBold(bold);
    return font;
}

} // namespace

// Finds the largest square cell with a whole side that fits both ways, then centres the grid. A
// grid 15 wide and 10 high in an area of 500 by 400 allows 33.3 and 40, so the cell is 33, the
// grid 495 by 330, and the origin 2 to the right and 35 down. The cell never goes below 1, so in a
// tiny area the grid may stick out.
Geometry geometry(const CrosswordGrid &grid, const QRectF &area)
{
    Geometry shape;
    shape.cell = std::max<qreal>(
        1.0, std::floor(std::min(area.width() / grid.width(), area.height() / grid.height())));
    const QSizeF size(shape.cell * grid.width(), shape.cell * grid.height());
    shape.origin = QPointF(area.left() + std::floor((area.width() - size.width()) / 2),
                           area.top() + std::floor((area.height() - size.height()) / 2));
    return shape;
}

void paint(QPainter &painter, const QRectF &area, const CrosswordGrid &grid,
           const CrosswordSlots &gridSlots, const Marks &marks)
{
    const Geometry shape = geometry(grid, area);
    const qreal cell = shape.cell;
    // One flag per cell saves searching the slot for every cell drawn. The indices in marks must
    // belong to this same grid, as they are used without a range check.
    std::vector<bool> inSlot(std::size_t(grid.cellCount()), false);
    for (const int index : marks.currentSlot)
        inSlot[std::size_t(index)] = true;
    std::vector<bool> unchecked(std::size_t(grid.cellCount()), false);
    // Left all false off the screen, which keeps both the pink ground and the red stroke out of
    // print.
    if (marks.screen) {
        for (const int index : gridSlots.uncheckedCells())
            unchecked[std::size_t(index)] = true;
    }

    // Numbers stay legible in small cells, up to near half the cell.
    const QFont numberFont =
        sizedFont(QStringLiteral("Arial"), std::max(cell * 0.28, std::min<qreal>(7, cell * 0.45)));
    const QFont letterFont = sizedFont(QStringLiteral("Arial"), cell * 0.62, true);
    // The outline grows with the cell, 2 for a cell of 60, but stays at 1 for cells of 30 or less.
    const qreal line = std::max<qreal>(1.0, cell / 30.0);
    painter.save();
    painter.setPen(QPen(Qt::black, line));
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const int index = grid.indexOf(row, column);
            const QRectF rect = shape.cellRect(row, column);
            // The order of the tests is the priority. The current cell comes before its slot, or
            // it would vanish among the slot's other cells; an unchecked cell that is also current
            // loses its pink but still gets the red stroke below.
            QColor fill = Qt::white;
            if (grid.isBlack(index))
                fill = Qt::black;
            else if (index == marks.currentCell)
                fill = kCellColour;
            else if (inSlot[std::size_t(index)])
                fill = kSlotColour;
            else if (unchecked[std::size_t(index)])
                fill = kUncheckedColour;
            painter.fillRect(rect, fill);
            if (grid.isBlack(index) && index == marks.currentCell) {
                // The current cell stays visible when it is black.
                painter.fillRect(rect.adjusted(cell * 0.3, cell * 0.3, -cell * 0.3, -cell * 0.3),
                                 kCellColour);
            }
            painter.drawRect(rect);
            if (grid.isBlack(index))
                continue;
            if (const int number = gridSlots.numberAt(index); number > 0) {
                painter.setFont(numberFont);
                painter.drawText(rect.adjusted(cell * 0.06, cell * 0.02, 0, 0),
                                 Qt::AlignLeft | Qt::AlignTop, QString::number(number));
            }
            if (unchecked[std::size_t(index)]) {
                // A white cell no word covers: crossed out until it is mended.
                painter.save();
                // The pen is changed inside save and restore, because the next cells' outlines and
                // numbers rely on the thin black one.
                painter.setPen(QPen(Qt::red, line * 2));
                painter.drawLine(rect.topLeft(), rect.bottomRight());
                painter.restore();
            }
            const char letter = grid.letter(index);
            if (marks.letters && letter != CrosswordGrid::kNoLetter) {
                painter.save();
                painter.setFont(letterFont);
                // On screen the letters the user did not type turn blue; in print they all keep
                // the black pen.
                if (marks.screen && !grid.isUserLetter(index))
                    painter.setPen(kFillLetterColour);
                // Lowering only the top edge moves the centre down by half as much, 3 in a cell of
                // 40, which leaves room for the number in the corner.
                painter.drawText(rect.adjusted(0, cell * 0.15, 0, 0), Qt::AlignCenter,
                                 QString(QChar::fromLatin1(letter)));
                painter.restore();
            }
        }
    }
    // A thicker frame round the whole grid.
    painter.setPen(QPen(Qt::black, line * 2));
    // Without this, a brush set by the caller would fill the frame and cover the finished grid.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(shape.origin, QSizeF(cell * grid.width(), cell * grid.height())));
    painter.restore();
}

namespace {

//! Writes the definitions in two columns under top, going on to new pages.
class DefinitionWriter
{
public:
    DefinitionWriter(QPagedPaintDevice &device, QPainter &painter, const QRectF &page, qreal top)
        : m_device(device), m_painter(painter), m_page(page)
    {
        // On a page 1000 wide the gap is 40 and each column 480, so the second starts at 520.
        m_gap = page.width() * 0.04;
        m_columnWidth = (page.width() - m_gap) / 2;
        m_top = top;
        m_y = top;
    }

    // Measures the text at the current position, moves on if it would pass the bottom of the page,
    // then draws it. Only the weight of the painter's font is changed, so the caller must set
    // family and size first. False means that a new page could not be had.
    bool write(const QString &text, bool heading)
    {
        QFont font = m_painter.font();
        font.setBold(heading);
        m_painter.setFont(font);
        const QRectF column(columnLeft(), m_y, m_columnWidth, m_page.bottom() - m_y);
        QRectF needed = m_painter.boundingRect(column, Qt::TextWordWrap, text);
        if (needed.bottom() > m_page.bottom() && !nextColumn())
            return false;
        // Worked out again, since nextColumn() may have changed both the column and the height.
        const QRectF at(columnLeft(), m_y, m_columnWidth, m_page.bottom() - m_y);
        m_painter.drawText(at, Qt::TextWordWrap, text, &needed);
        m_y = needed.bottom() + (heading ? needed.height() * 0.2 : needed.height() * 0.05);
        return true;
    }

private:
    qreal columnLeft() const { return m_page.left() + (m_column == 0 ? 0 : m_columnWidth + m_gap); }
    // The right column needs no new page and starts level with the left one. After a new page the
    // top becomes that of the page, as only the first page has a grid above the text.
    bool nextColumn()
    {
        if (m_column == 0) {
            m_column = 1;
        } else {
            if (!m_device.newPage())
                return false;
            m_column = 0;
            m_top = m_page.top();
        }
        m_y = m_top;
        return true;
    }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    QRectF m_page;
    qreal m_gap = 0;
    qreal m_columnWidth = 0;
    qreal m_top = 0;
    qreal m_y = 0;
    int m_column = 0;
};

} // namespace

// Prints title, author, blank grid and definitions, then the solution. A false result may come
// after some pages have already been sent to the device.
bool printPuzzle(QPagedPaintDevice &device, const CrosswordPuzzle &puzzle)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page(0, 0, device.width(), device.height());
    const qreal dpi = device.logicalDpiY();
    // A point is 1/72 of an inch: at 1200 dpi, 14 points are 233.3 pixels.
    const auto points = [dpi](qreal size) { return size * dpi / 72.0; };
    const CrosswordSlots gridSlots(puzzle.grid);

    // The title and author, the blank grid in the upper part of the page.
    painter.setFont(sizedFont(QStringLiteral("Arial"), points(14), true));
    const QString title = puzzle.title.isEmpty() ? QStringLiteral("Cruciverba") : puzzle.title;
    QRectF used;
    painter.drawText(page, Qt::AlignHCenter | Qt::AlignTop, title, &used);
    qreal top = used.bottom() + points(4);
    if (!puzzle.author.isEmpty()) {
        painter.setFont(sizedFont(QStringLiteral("Arial"), points(10)));
        painter.drawText(QRectF(page.left(), top, page.width(), page.height()),
                         Qt::AlignHCenter | Qt::AlignTop, puzzle.author, &used);
        top = used.bottom() + points(4);
    }
    const QRectF gridArea(page.left(), top, page.width(), (page.bottom() - top) * 0.55);
    Marks blank;
    blank.letters = false;
    paint(painter, gridArea, puzzle.grid, gridSlots, blank);
    // paint() does not return where it put the grid, so the same grid and area are measured again.
    // Starting from the real lower edge lets the definitions use any height the grid left free.
    const Geometry shape = geometry(puzzle.grid, gridArea);
    top = shape.origin.y() + shape.cell * puzzle.grid.height() + points(12);

    // The definitions, across first, in two columns.
    painter.setFont(sizedFont(QStringLiteral("Arial"), points(9)));
    DefinitionWriter writer(device, painter, page, top);
    for (const auto direction :
         {CrosswordSlots::Direction::Across, CrosswordSlots::Direction::Down}) {
        if (!writer.write(direction == CrosswordSlots::Direction::Across
                              ? QStringLiteral("Orizzontali")
                              : QStringLiteral("Verticali"),
                          true))
            return false;
        // The whole list is walked once for each direction, so the entries under a heading keep
        // the list's order.
        for (const CrosswordSlots::Slot &slot : gridSlots.list()) {
            if (slot.direction != direction)
                continue;
            const QString text = QString::number(slot.number) + QStringLiteral(". ") +
                                 puzzle.definition(slot.number, direction);
            if (!writer.write(text, false))
                return false;
        }
    }

    // The solution on a page of its own.
    if (!device.newPage())
        return false;
    painter.setFont(sizedFont(QStringLiteral("Arial"), points(14), true));
    painter.drawText(page, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Soluzione: ") + title,
                     &used);
    // These marks differ from those of the blank grid only in the letters.
    paint(painter,
          QRectF(page.left(), used.bottom() + points(8), page.width(),
                 page.bottom() - used.bottom() - points(8)),
          puzzle.grid, gridSlots, Marks{});
    return painter.end();
}

} // namespace CrosswordPainter
