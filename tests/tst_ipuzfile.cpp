// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The ipuz files: a saved crossword comes back as it was, files of other programs are read as
// far as a grid goes, and files that are no crossword get a message.
#include "crossword/GridText.h"
#include "crossword/IpuzFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Direction = CrosswordSlots::Direction;

// A 5 × 3 grid with two blacks, letters from both sources, accents, and quotation marks that JSON
// has to escape.
CrosswordPuzzle samplePuzzle()
{
    CrosswordPuzzle puzzle;
    puzzle.grid = *GridText::read("CASA#\n.....\n#..è.\n");
    // The second row as a fill's letters, but for one letter of the user's.
    puzzle.grid.setLetter(5, u'O', false);
    // Cells are counted row by row from 0, so with five columns 5, 6 and 7 open the second row;
    // only this R is marked as the user's.
    puzzle.grid.setLetter(6, u'R', true);
    puzzle.grid.setLetter(7, u'S', false);
    puzzle.title = u"Prova «uno»"_s;
    puzzle.author = u"Anna Bianchi"_s;
    puzzle.setDefinition(1, Direction::Across, u"Dimora"_s);
    puzzle.setDefinition(2, Direction::Down, u"Lettera greca, \"virgolette\""_s);
    return puzzle;
}

// Bytes that are not a JSON object give an empty object, so the checks on its fields fail rather
// than crash.
QJsonObject objectOf(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

class TestIpuzFile final : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void writesTheIpuzFields();
    void readsOtherPrograms_data();
    void readsOtherPrograms();
    void refuses_data();
    void refuses();
    void tellsIpuzFromText();
};

void TestIpuzFile::roundTrip()
{
    const CrosswordPuzzle puzzle = samplePuzzle();
    const QByteArray bytes = IpuzFile::write(puzzle);
    GridError error;
    const std::optional<CrosswordPuzzle> back = IpuzFile::read(bytes, &error);
    QVERIFY2(back, qPrintable(error.text()));
    QVERIFY(back->grid == puzzle.grid); // letters, blacks and who placed each letter
    QCOMPARE(back->title, puzzle.title);
    QCOMPARE(back->author, puzzle.author);
    QCOMPARE(back->definitions(), puzzle.definitions());
    // Writing the puzzle just read must give the same bytes, so reading loses nothing that the
    // file stores.
    QCOMPARE(IpuzFile::write(*back), bytes);
}

void TestIpuzFile::writesTheIpuzFields()
{
    const QJsonObject root = objectOf(IpuzFile::write(samplePuzzle()));
    QCOMPARE(root.value(u"kind"_s).toArray(), QJsonArray{u"http://ipuz.org/crossword#1"_s});
    QCOMPARE(root.value(u"dimensions"_s).toObject().value(u"width"_s).toInt(), 5);
    QCOMPARE(root.value(u"dimensions"_s).toObject().value(u"height"_s).toInt(), 3);
    // Numbers and blocks only in the puzzle grid.
    QCOMPARE(root.value(u"puzzle"_s).toArray().at(0).toArray(), (QJsonArray{1, 2, 3, 4, u"#"_s}));
    // Numbers run row by row over the cells where a word starts: 1 to 4 in the first row, 5 and 6
    // at the two ends of the second, 7 here. A white cell without a number is 0.
    QCOMPARE(root.value(u"puzzle"_s).toArray().at(2).toArray(), (QJsonArray{u"#"_s, 7, 0, 0, 0}));
    // The solution holds the letters of both kinds, O and S from the fill and R from the user.
    QCOMPARE(root.value(u"solution"_s).toArray().at(1).toArray(),
             (QJsonArray{u"O"_s, u"R"_s, u"S"_s, 0, 0}));
    // Only the user's letter is saved, which is how reading tells it from the fill's.
    QCOMPARE(root.value(u"saved"_s).toArray().at(1).toArray(), (QJsonArray{0, u"R"_s, 0, 0, 0}));
    // The è of the sample is stored as a plain E, and a letter read from grid text counts as the
    // user's.
    QCOMPARE(root.value(u"saved"_s).toArray().at(2).toArray(),
             (QJsonArray{u"#"_s, 0, 0, u"E"_s, 0}));
    const QJsonObject clues = root.value(u"clues"_s).toObject();
    QCOMPARE(clues.value(u"Across"_s).toArray().at(0).toArray(), (QJsonArray{1, u"Dimora"_s}));
    // Words without a definition are listed too: 1, 5 and 7 across, and 1, 2, 3, 4 and 6 down.
    QCOMPARE(clues.value(u"Across"_s).toArray().size(), 3);
    QCOMPARE(clues.value(u"Down"_s).toArray().size(), 5);
}

void TestIpuzFile::readsOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QByteArray>("user"); // 'u' a user's letter, '.' anything else

    // The object is left open on purpose: each row adds its own grids and the closing brace.
    const QByteArray head =
        R"({"version":"http://ipuz.org/v1","kind":["http://ipuz.org/crossword#1"],
        "dimensions":{"width":3,"height":3},)";
    QTest::newRow("puzzle only") << head + R"("puzzle":[[1,2,3],[4,"#",0],[5,0,0]]})"
                                 << QByteArray("...\n.#.\n...\n") << QByteArray(".........");
    // Small letters become capitals, and null, an empty string and 0 all leave a cell of the
    // solution empty.
    QTest::newRow("solution letters are a fill's")
        << head + R"("puzzle":[[1,2,3],[4,"#",0],[5,0,0]],
                     "solution":[["a","b","c"],["D","#","E"],[null,"",0]]})"
        << QByteArray("ABC\nD#E\n...\n") << QByteArray(".........");
    // This file names its own marks, X for a black and "0" for an empty cell, and writes numbers
    // as strings or inside objects. The "à" given in the puzzle becomes a user's A, even though
    // the solution has that letter as well.
    QTest::newRow("given letters, objects, own block mark")
        << head + R"("block":"X","empty":"0","puzzle":[[{"cell":1,"value":"à"},"2","0"],
                     [{"cell":4,"style":{"shapebg":"circle"}},"X","0"],["5",0,{"cell":"X"}]],
                     "solution":[[{"value":"A"},"B",{"value":"C"}],["D","X","E"],["F","G","X"]]})"
        << QByteArray("ABC\nD#E\nFG#\n") << QByteArray("u........");
    // The saved letters fall in cells 0 and 8, the first and the last, and the z is read as a
    // capital.
    QTest::newRow("saved letters are the user's")
        << head + R"("puzzle":[[1,2,3],[4,"#",0],[5,0,0]],
                     "saved":[["A",0,0],[0,"#",0],[0,0,"z"]]})"
        << QByteArray("A..\n.#.\n..Z\n") << QByteArray("u.......u");
    // The same grid inside "ipuz(...)", which has to come off before the JSON can be parsed.
    QTest::newRow("older wrapper") << "ipuz(" + head + R"("puzzle":[[1,2,3],[4,"#",0],[5,0,0]]}))"
                                   << QByteArray("...\n.#.\n...\n") << QByteArray(".........");
}

void TestIpuzFile::readsOtherPrograms()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, grid);
    QFETCH(QByteArray, user);
    GridError error;
    const std::optional<CrosswordPuzzle> puzzle = IpuzFile::read(file, &error);
    QVERIFY2(puzzle, qPrintable(error.text()));
    QCOMPARE(GridText::write(puzzle->grid), grid);
    // The pattern has no line breaks, so its nine characters match the cell numbers one to one.
    for (int cell = 0; cell < puzzle->grid.cellCount(); ++cell)
        QCOMPARE(puzzle->grid.isUserLetter(cell), user.at(cell) == 'u');
}

void TestIpuzFile::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    // Most rows below carry the right kind, so that the refusal comes from the defect the row is
    // named after.
    const QByteArray kind = R"("kind":["http://ipuz.org/crossword#1"],)";
    QTest::newRow("not JSON") << QByteArray("{\"kind\": [") << u"Il file non è in formato JSON."_s;
    // Valid JSON, but an array: it gets the message for a file of another kind, not the one for
    // bad JSON.
    QTest::newRow("not an object") << QByteArray("[1,2]") << u"Il file non è un cruciverba ipuz."_s;
    QTest::newRow("another kind")
        << QByteArray(
               R"({"kind":["http://ipuz.org/sudoku#1"],"dimensions":{"width":3,"height":3}})")
        << u"Il file non è un cruciverba ipuz."_s;
    // A null in the puzzle grid means a cell left out of the shape, while in the solution it only
    // means empty.
    QTest::newRow("omitted cell")
        << "{" + kind +
               R"("dimensions":{"width":3,"height":3},"puzzle":[[1,2,3],[4,null,0],[5,0,0]]})"
        << u"Lo schema ha caselle omesse (fuori dalla griglia), che VerBix non gestisce."_s;
    QTest::newRow("rebus in the solution")
        << "{" + kind + R"("dimensions":{"width":3,"height":3},"puzzle":[[1,2,3],[4,"#",0],[5,0,0]],
                           "solution":[["AB","B","C"],["D","#","E"],["F","G","H"]]})"
        << u"Lo schema ha caselle con più di una lettera o con segni che non sono lettere "
           u"(rebus), che VerBix non gestisce."_s;
    // One character is not enough, it must be a letter: a digit gets the same message as two
    // letters in a cell.
    QTest::newRow("digit as a given letter")
        << "{" + kind +
               R"("dimensions":{"width":3,"height":3},"puzzle":[[{"cell":1,"value":"7"},2,3],[4,"#",0],[5,0,0]]})"
        << u"Lo schema ha caselle con più di una lettera o con segni che non sono lettere "
           u"(rebus), che VerBix non gestisce."_s;
    QTest::newRow("too small")
        << "{" + kind + R"("dimensions":{"width":2,"height":3},"puzzle":[[1,2],[3,0],[0,0]]})"
        << u"Lo schema del file misura 2 × 3: servono da 3 a 30 caselle per lato."_s;
    // The puzzle has no rows either, yet the message is about the size, so the limits are checked
    // before the rows.
    QTest::newRow("too big")
        << "{" + kind + R"("dimensions":{"width":31,"height":3},"puzzle":[]})"
        << u"Lo schema del file misura 31 × 3: servono da 3 a 30 caselle per lato."_s;
    // The second row has two cells where the width says three.
    QTest::newRow("rows do not match")
        << "{" + kind + R"("dimensions":{"width":3,"height":3},"puzzle":[[1,2,3],[4,"#"],[5,0,0]]})"
        << u"Lo schema del file ipuz non corrisponde alle sue dimensioni."_s;
    // Missing dimensions are reported like dimensions that do not fit the rows.
    QTest::newRow("no dimensions")
        << "{" + kind + R"("puzzle":[[1,2,3]]})"
        << u"Lo schema del file ipuz non corrisponde alle sue dimensioni."_s;
}

void TestIpuzFile::refuses()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    GridError error;
    // A refusal has two parts: no puzzle comes back, and the error carries the text to show.
    QVERIFY(!IpuzFile::read(file, &error));
    QCOMPARE(error.text(), message);
}

void TestIpuzFile::tellsIpuzFromText()
{
    // Blank space before the brace is skipped, and the value of "kind" does not matter at this
    // stage: this only tells the format, read() judges the content.
    QVERIFY(IpuzFile::looksLikeIpuz(" \r\n{\"kind\":1}"));
    QVERIFY(!IpuzFile::looksLikeIpuz("#..\n...\n"));
    QVERIFY(!IpuzFile::looksLikeIpuz(""));
}

// Only bytes, JSON and grids are handled here, so no application object is needed.
QTEST_APPLESS_MAIN(TestIpuzFile)
#include "tst_ipuzfile.moc"
