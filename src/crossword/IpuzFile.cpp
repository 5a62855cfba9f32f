// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "IpuzFile.h"

#include "CrosswordLetters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

const QString kVersion = QStringLiteral("http://ipuz.org/v2");
const QString kKind = QStringLiteral("http://ipuz.org/crossword#1");
// The block mark write() uses, and the one read() assumes when a file names none.
const QString kBlock = QStringLiteral("#");

// This and the messages below are whole sentences because read() reports them without a place, and
// GridError::text() then shows the reason alone.
QString notJson()
{
    return QStringLiteral("Il file non è in formato JSON.");
}
QString notCrossword()
{
    return QStringLiteral("Il file non è un cruciverba ipuz.");
}
QString badShape()
{
    return QStringLiteral("Lo schema del file ipuz non corrisponde alle sue dimensioni.");
}
QString omitted()
{
    return QStringLiteral("Lo schema ha caselle omesse (fuori dalla griglia), che VerBix non "
                          "gestisce.");
}
QString rebus()
{
    return QStringLiteral("Lo schema ha caselle con più di una lettera o con segni che non sono "
                          "lettere (rebus), che VerBix non gestisce.");
}

//! What one cell of a grid of the file says.
struct CellValue
{
    // White covers both an empty cell and one with a letter; the other kinds leave letter at
    // kNoLetter.
    enum Kind { White, Black, Omitted, Rebus } kind = White;
    char letter = CrosswordGrid::kNoLetter;
};

// Compares a cell with the file's block or empty mark, either of which may be a string or a
// number. Values of any other type never match.
bool sameValue(const QJsonValue &value, const QJsonValue &mark)
{
    if (value.isString() && mark.isString())
        return value.toString() == mark.toString();
    if (value.isDouble() && mark.isDouble())
        return value.toDouble() == mark.toDouble();
    // "0" and 0 mean the same empty cell to every program that writes them.
    if (value.isString() && mark.isDouble())
        return value.toString() == QString::number(mark.toDouble());
    if (value.isDouble() && mark.isString())
        return mark.toString() == QString::number(value.toDouble());
    return false;
}

//! A text cell: one letter, or a rebus (more letters, or signs that are no letter).
CellValue letterCell(const QString &text)
{
    if (text.isEmpty())
        return {};
    // The size counts UTF-16 units, so a single è gives E, while an e followed by a separate
    // combining accent has size 2 and is refused as a rebus.
    const char letter = text.size() == 1 ? CrosswordLetters::fold(text.front()) : 0;
    if (letter == CrosswordGrid::kNoLetter)
        return {CellValue::Rebus};
    return {CellValue::White, letter};
}

//! A cell of the puzzle grid: a number, the empty mark, the block mark, a given letter, or an
//! object with "cell" and "value".
CellValue puzzleCell(const QJsonValue &value, const QJsonValue &block, const QJsonValue &empty)
{
    if (value.isNull() || value.isUndefined() || value == QJsonValue(QStringLiteral("null")))
        return {CellValue::Omitted};
    if (sameValue(value, block))
        return {CellValue::Black};
    if (value.isDouble() || sameValue(value, empty))
        return {};
    if (value.isString()) {
        bool number = false;
        value.toString().toInt(&number);
        // A number written as a string, such as "12", is a slot number and so a plain white cell,
        // not a rebus.
        return number ? CellValue{} : letterCell(value.toString());
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        CellValue cell;
        // The inner "cell" goes through the same tests. Without one the cell counts as white, and
        // "value" may still give its letter.
        if (object.contains(QStringLiteral("cell")))
            cell = puzzleCell(object.value(QStringLiteral("cell")), block, empty);
        // A black, omitted or rebus inner cell settles the matter, and "value" is not looked at.
        if (cell.kind != CellValue::White)
            return cell;
        const QJsonValue given = object.value(QStringLiteral("value"));
        // The given letter replaces what "cell" said: {"cell": 5, "value": "a"} is a white cell
        // holding A.
        if (given.isString())
            return letterCell(given.toString());
        return cell;
    }
    return {CellValue::Rebus};
}

//! A cell of the solution or of "saved": a letter, the block mark, nothing yet, or an object
//! with "value".
CellValue answerCell(const QJsonValue &value, const QJsonValue &block)
{
    if (sameValue(value, block))
        return {CellValue::Black};
    if (value.isString())
        return letterCell(value.toString());
    // An object is judged by its "value" alone; if it has none, the recursion ends in the empty
    // result below.
    if (value.isObject())
        return answerCell(value.toObject().value(QStringLiteral("value")), block);
    // Numbers and null mean no letter yet. write() relies on this when it stores 0 for an empty
    // cell.
    return {};
}

//! The grid rows of a field, or nothing when they do not have the given shape.
std::optional<QJsonArray> rowsOf(const QJsonValue &field, int width, int height)
{
    if (!field.isArray())
        return std::nullopt;
    const QJsonArray rows = field.toArray();
    if (rows.size() != height)
        return std::nullopt;
    for (const QJsonValue &row : rows) {
        // With every row checked here, read() can index by row and column without testing bounds
        // again.
        if (!row.isArray() || row.toArray().size() != width)
            return std::nullopt;
    }
    return rows;
}

QJsonArray cluesOf(const CrosswordPuzzle &puzzle, const CrosswordSlots &layout,
                   CrosswordSlots::Direction direction)
{
    QJsonArray clues;
    // Goes by the slots of the present grid, so a definition whose number has no slot in this
    // direction is not written. A slot without a definition is written with an empty text, which
    // readClues() turns back into no entry.
    for (const CrosswordSlots::Slot &slot : layout.list()) {
        if (slot.direction == direction)
            clues.append(QJsonArray{slot.number, puzzle.definition(slot.number, direction)});
    }
    return clues;
}

void readClues(const QJsonValue &field, CrosswordPuzzle &puzzle)
{
    // A missing or mistyped field gives an empty object, so a file without clues still opens.
    const QJsonObject clues = field.toObject();
    for (auto it = clues.begin(); it != clues.end(); ++it) {
        // "Across" or "Across:Orizzontali": the direction, then an optional label.
        const QString direction = it.key().section(u':', 0, 0);
        CrosswordPuzzle::Direction dir;
        if (direction.compare(QStringLiteral("Across"), Qt::CaseInsensitive) == 0)
            dir = CrosswordPuzzle::Direction::Across;
        else if (direction.compare(QStringLiteral("Down"), Qt::CaseInsensitive) == 0)
            dir = CrosswordPuzzle::Direction::Down;
        else
            continue;
        for (const QJsonValue &clue : it.value().toArray()) {
            // Stays null when the clue has neither of the two forms, which gives number 0 below
            // and skips the clue.
            QJsonValue number;
            QString text;
            if (clue.isArray() && clue.toArray().size() >= 2) {
                number = clue.toArray().at(0);
                text = clue.toArray().at(1).toString();
            } else if (clue.isObject()) {
                number = clue.toObject().value(QStringLiteral("number"));
                text = clue.toObject().value(QStringLiteral("clue")).toString();
            }
            // The number may be a string: "12" gives 12, while text that is no whole number gives
            // 0 and is skipped.
            const int n = number.isString() ? number.toString().toInt() : number.toInt();
            if (n > 0)
                puzzle.setDefinition(n, dir, text);
        }
    }
}

} // namespace

namespace IpuzFile {

// Decides on the first byte that is not blank and parses nothing, so a true result does not mean
// that read() will succeed.
bool looksLikeIpuz(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n')
            continue;
        return byte == '{';
    }
    return false;
}

// Checks the file from the outside in: JSON, kind, dimensions, shape of the grids, then each cell.
// The puzzle is returned only when all of these pass; missing title, author or clues do not refuse
// a file.
std::optional<CrosswordPuzzle> read(QByteArrayView bytes, GridError *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = GridError{0, 0, reason};
        return std::nullopt;
    };
    // Trimmed first, so that a line feed at the end does not hide the closing bracket of the
    // wrapped form.
    QByteArray text = bytes.trimmed().toByteArray();
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // The older form wraps the object as ipuz({...}).
    if (text.startsWith("ipuz(") && text.endsWith(')'))
        text = text.mid(5, text.size() - 6);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(notJson());
    // For a document that is an array this is an empty object, so the lookups below find nothing
    // and the file is refused as no crossword.
    const QJsonObject root = document.object();
    bool crossword = false;
    for (const QJsonValue &kind : root.value(QStringLiteral("kind")).toArray()) {
        // Only the start is compared, so the version after the "#" does not matter. One matching
        // entry among several kinds is enough.
        if (kind.toString().startsWith(QStringLiteral("http://ipuz.org/crossword")))
            crossword = true;
    }
    if (!document.isObject() || !crossword)
        return fail(notCrossword());

    const QJsonObject dimensions = root.value(QStringLiteral("dimensions")).toObject();
    const QJsonValue widthValue = dimensions.value(QStringLiteral("width"));
    const QJsonValue heightValue = dimensions.value(QStringLiteral("height"));
    if (!widthValue.isDouble() || !heightValue.isDouble())
        return fail(badShape());
    const double width = widthValue.toDouble();
    const double height = heightValue.toDouble();
    // The range is tested on the doubles, before any conversion: a huge value would not fit an
    // int. The constructor would clamp a wrong size silently, so it must be refused here.
    if (!(width >= CrosswordGrid::kMinSize && width <= CrosswordGrid::kMaxSize &&
          height >= CrosswordGrid::kMinSize && height <= CrosswordGrid::kMaxSize)) {
        return fail(QStringLiteral("Lo schema del file misura %1 × %2: servono da %3 a %4 "
                                   "caselle per lato.")
                        .arg(width)
                        .arg(height)
                        .arg(CrosswordGrid::kMinSize)
                        .arg(CrosswordGrid::kMaxSize));
    }
    // Refuses fractions: 12.5 is within the range but is no number of cells.
    if (width != int(width) || height != int(height))
        return fail(badShape());

    CrosswordPuzzle puzzle;
    puzzle.grid = CrosswordGrid(int(width), int(height));
    // A reference into the puzzle, so the cells set below are already in what is returned.
    CrosswordGrid &grid = puzzle.grid;
    const std::optional<QJsonArray> cells =
        rowsOf(root.value(QStringLiteral("puzzle")), grid.width(), grid.height());
    if (!cells)
        return fail(badShape());
    const QJsonValue block = root.contains(QStringLiteral("block"))
                                 ? root.value(QStringLiteral("block"))
                                 : QJsonValue(kBlock);
    const QJsonValue empty = root.contains(QStringLiteral("empty"))
                                 ? root.value(QStringLiteral("empty"))
                                 : QJsonValue(0);

    std::optional<QJsonArray> solution;
    // The field may be absent, but one that is present with the wrong shape refuses the file. The
    // same holds for "saved".
    if (root.contains(QStringLiteral("solution"))) {
        solution = rowsOf(root.value(QStringLiteral("solution")), grid.width(), grid.height());
        if (!solution)
            return fail(badShape());
    }
    std::optional<QJsonArray> saved;
    if (root.contains(QStringLiteral("saved"))) {
        saved = rowsOf(root.value(QStringLiteral("saved")), grid.width(), grid.height());
        if (!saved)
            return fail(badShape());
    }

    // Three sources can give a cell its letter, in this order: a letter given in "puzzle", then
    // one in "saved", both marked as the user's, then one in "solution", marked as a fill. Whether
    // a cell is black is decided by "puzzle" alone.
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const int index = grid.indexOf(row, column);
            const CellValue cell = puzzleCell(cells->at(row).toArray().at(column), block, empty);
            if (cell.kind == CellValue::Omitted)
                return fail(omitted());
            if (cell.kind == CellValue::Rebus)
                return fail(rebus());
            if (cell.kind == CellValue::Black) {
                grid.setBlack(index, true);
                continue;
            }
            CellValue answer = cell;
            bool user = cell.letter != CrosswordGrid::kNoLetter;
            if (saved && !user) {
                const CellValue own = answerCell(saved->at(row).toArray().at(column), block);
                if (own.kind == CellValue::Rebus)
                    return fail(rebus());
                // A cell that "saved" leaves without a letter falls through to the solution.
                if (own.letter != CrosswordGrid::kNoLetter) {
                    answer = own;
                    user = true;
                }
            }
            // Letters found only here count as a fill, so in a file without "saved" clearFill()
            // would take back every letter that "puzzle" does not give.
            if (solution && !user) {
                const CellValue filled = answerCell(solution->at(row).toArray().at(column), block);
                if (filled.kind == CellValue::Rebus)
                    return fail(rebus());
                answer = filled;
            }
            // A block mark in the solution under a white cell carries no letter, so the cell
            // simply stays empty.
            if (answer.letter != CrosswordGrid::kNoLetter)
                grid.setLetter(index, QLatin1Char(answer.letter), user);
        }
    }
    puzzle.title = root.value(QStringLiteral("title")).toString();
    puzzle.author = root.value(QStringLiteral("author")).toString();
    readClues(root.value(QStringLiteral("clues")), puzzle);
    return puzzle;
}

// Writes three grids of the same shape: "puzzle" with the slot numbers, "solution" with every
// letter and "saved" with only the user's. The difference between the last two is how read() tells
// the user's letters from a fill.
QByteArray write(const CrosswordPuzzle &puzzle)
{
    const CrosswordGrid &grid = puzzle.grid;
    // Numbers and clues come from this one layout, so they agree with each other.
    const CrosswordSlots layout(grid);
    QJsonArray cells;
    QJsonArray solution;
    QJsonArray saved;
    for (int row = 0; row < grid.height(); ++row) {
        QJsonArray cellRow;
        QJsonArray solutionRow;
        QJsonArray savedRow;
        for (int column = 0; column < grid.width(); ++column) {
            const int index = grid.indexOf(row, column);
            if (grid.isBlack(index)) {
                // The block goes into all three rows, since each must have exactly one entry per
                // column for rowsOf() to accept it.
                cellRow.append(kBlock);
                solutionRow.append(kBlock);
                savedRow.append(kBlock);
                continue;
            }
            // A cell that starts no slot has number 0, which is also the empty mark written below.
            cellRow.append(layout.numberAt(index));
            const char letter = grid.letter(index);
            const QJsonValue value = letter == CrosswordGrid::kNoLetter
                                         ? QJsonValue(0)
                                         : QJsonValue(QString(QLatin1Char(letter)));
            solutionRow.append(value);
            // With a typed A and a filled B, the solution row holds "A", "B" and the saved row
            // "A", 0. Reading them back marks only A as the user's.
            savedRow.append(grid.isUserLetter(index) ? value : QJsonValue(0));
        }
        cells.append(cellRow);
        solution.append(solutionRow);
        saved.append(savedRow);
    }
    QJsonObject root;
    root.insert(QStringLiteral("version"), kVersion);
    root.insert(QStringLiteral("kind"), QJsonArray{kKind});
    root.insert(QStringLiteral("origin"), QStringLiteral("VerBix"));
    root.insert(QStringLiteral("title"), puzzle.title);
    root.insert(QStringLiteral("author"), puzzle.author);
    root.insert(QStringLiteral("block"), kBlock);
    root.insert(QStringLiteral("empty"), 0);
    root.insert(QStringLiteral("dimensions"),
                QJsonObject{{QStringLiteral("width"), grid.width()},
                            {QStringLiteral("height"), grid.height()}});
    root.insert(QStringLiteral("puzzle"), cells);
    root.insert(QStringLiteral("solution"), solution);
    root.insert(QStringLiteral("saved"), saved);
    root.insert(
        QStringLiteral("clues"),
        QJsonObject{
            {QStringLiteral("Across"), cluesOf(puzzle, layout, CrosswordSlots::Direction::Across)},
            {QStringLiteral("Down"), cluesOf(puzzle, layout, CrosswordSlots::Direction::Down)},
        });
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace IpuzFile
