// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The page "Cruciverba" driven as a user drives it: by its controls' names, the mouse on the
// grid's cells and keys typed on the grid.
#include "GuiTyping.h"
#include "RecordingDialogs.h"
#include "WordFiles.h"
#include "crossword/CrosswordSlots.h"
#include "crossword/IpuzFile.h"
#include "lexicon/Lexicon.h"
#include "ui/CrosswordGridView.h"
#include "ui/CrosswordPage.h"
#include "ui/MainWindow.h"
#include "ui/RunFrame.h"
#include "widgets/WindowSettings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPdfWriter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

/*
    The words of the fixture. The 3 by 3 open grid has two fills: the rows BAR, ORE, ASS with the
    columns BOA, ARS, RES, and the same square turned over its diagonal. CITTA and città are one
    word for a grid.
*/
const QByteArray kWords = "ars\r\nass\r\nbar\r\nboa\r\ncitta\r\ncittà\r\nore\r\nres\r\nzoo\r\n";

bool writeFixture(const QString &folder)
{
    QByteArray words = kWords;
    words.replace("\xc3\xa0", "\xe0"); // Windows-1252, as the word files are
    const WordFiles files{
        {"verbix2.voc", words},
        {"verbix2.ana", "bar\r\n"},
        {"bisensi.txt", "bar,s\r\n"},
        {"verbix2.frq", "ore\r\nbar\r\nboa\r\nass\r\nres\r\nars\r\n"},
    };
    return writeWordFiles(folder, files);
}

} // namespace

class TestCrosswordPage : public QObject
{
    Q_OBJECT

private:
    template <typename W> W *child(const QString &name) const
    {
        W *widget = m_window->findChild<W *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    CrosswordPage *page() const { return child<CrosswordPage>(u"Cruciverba"_s); }
    CrosswordGridView *view() const { return child<CrosswordGridView>(u"GrigliaC"_s); }
    const CrosswordGrid &grid() const { return page()->puzzle().grid; }
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < grid().height(); ++r)
            out << grid().rowText(r);
        return out;
    }
    void clickCell(int row, int column)
    {
        QTest::mouseClick(view(), Qt::LeftButton, {},
                          view()->cellRect(grid().indexOf(row, column)).center());
    }
    //! The cell made current by a click, and the direction set with Space.
    void startAt(int row, int column, CrosswordSlots::Direction direction)
    {
        clickCell(row, column);
        if (page()->direction() != direction)
            QTest::keyClick(view(), Qt::Key_Space);
        QCOMPARE(page()->direction(), direction);
    }
    void setSize(int width, int height)
    {
        child<QSpinBox>(u"EditLunghC"_s)->setValue(width);
        child<QSpinBox>(u"EditAltC"_s)->setValue(height);
    }
    void click(const QString &button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    QStringList candidates() const
    {
        const QAbstractItemModel *model = child<QListView>(u"ListBoxC"_s)->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    }
    void showPage()
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        tabs->setCurrentWidget(page());
        view()->setFocus();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Lexicon> m_lexicon;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_window;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeFixture(m_dir.path()));
        m_lexicon = std::make_unique<Lexicon>();
        QVERIFY(m_lexicon->load({m_dir.path()}));
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<MainWindow>(*m_lexicon, *m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        showPage();
    }
    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_lexicon.reset();
    }

    void theTabStandsBetweenGiochiAndBisensi()
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        const int index = tabs->indexOf(page());
        QVERIFY(tabs->isTabVisible(index));
        QCOMPARE(tabs->tabText(index), u"Cruciverba"_s);
        QCOMPARE(tabs->widget(index - 1)->objectName(), u"Giochi"_s);
        QCOMPARE(tabs->widget(index + 1)->objectName(), u"Bisensi"_s);
        QCOMPARE(child<QPushButton>(u"BitBtn4"_s)->text(), u"Inserisci"_s);
        QCOMPARE(child<QPushButton>(u"RicercaC"_s)->text(), u"Ricerca"_s);
        QCOMPARE(child<QPushButton>(u"AnnerisciC"_s)->text(), u"Annerisci"_s);
        QCOMPARE(child<QGroupBox>(u"SchemaC"_s)->title(), u"Schema"_s);
        QCOMPARE(child<QCheckBox>(u"SchemaLiberoC"_s)->text(), u" Schema libero"_s);
        QVERIFY(child<QCheckBox>(u"SchemaLiberoC"_s)->isChecked());
        QCOMPARE(grid().width(), 22);
        QCOMPARE(grid().height(), 12);
        QCOMPARE(child<QSpinBox>(u"EditLunghC"_s)->value(), 22);
        QCOMPARE(child<QSpinBox>(u"EditAltC"_s)->value(), 12);
        QCOMPARE(child<QSpinBox>(u"EditLunghC"_s)->minimum(), 3);
        QCOMPARE(child<QSpinBox>(u"EditAltC"_s)->maximum(), 30);
    }

    void cellsStaySquareAtAnySize_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addRow("first size") << QSize(600, 520);
        QTest::addRow("wide") << QSize(1400, 600);
        QTest::addRow("tall") << QSize(700, 1000);
    }
    void cellsStaySquareAtAnySize()
    {
        QFETCH(QSize, windowSize);
        m_window->resize(windowSize);
        QApplication::processEvents();
        const QRect first = view()->cellRect(0);
        const QRect last = view()->cellRect(grid().cellCount() - 1);
        QCOMPARE(first.width(), first.height());
        QCOMPARE(last.width(), first.width());
        QVERIFY(first.width() >= 10);
        QVERIFY(view()->rect().contains(last));
        // The grid is the largest thing on the page.
        QVERIFY(view()->width() > page()->width() / 2);
    }

    void typingGoesAlongTheDirection()
    {
        QCOMPARE(page()->direction(), CrosswordSlots::Direction::Across);
        clickCell(0, 1);
        clickCell(0, 1); // a second click turns the direction
        QCOMPARE(page()->direction(), CrosswordSlots::Direction::Down);
        QTest::keyClick(view(), Qt::Key_Space);
        QTest::keyClick(view(), Qt::Key_Left);
        QCOMPARE(page()->currentCell(), 0);
        typeText(view(), u"città"_s); // the accent goes, as Italian grids write it
        QCOMPARE(rows().at(0).left(6), u"CITTA."_s);
        QCOMPARE(page()->currentCell(), grid().indexOf(0, 5));
        QVERIFY(grid().isUserLetter(grid().indexOf(0, 0)));
        // Space turns to down; the letters go down the column.
        QTest::keyClick(view(), Qt::Key_Space);
        typeText(view(), u"ab"_s);
        QCOMPARE(rows().at(0).at(5), u'A');
        QCOMPARE(rows().at(1).at(5), u'B');
        QCOMPARE(page()->currentCell(), grid().indexOf(2, 5));
        // Backspace clears the cell and moves back; the arrows move without writing.
        QTest::keyClick(view(), Qt::Key_Up);
        QTest::keyClick(view(), Qt::Key_Backspace);
        QCOMPARE(rows().at(1).at(5), u'.');
        QCOMPARE(page()->currentCell(), grid().indexOf(0, 5));
        QTest::keyClick(view(), Qt::Key_Left);
        QTest::keyClick(view(), Qt::Key_Down);
        QCOMPARE(page()->currentCell(), grid().indexOf(1, 4));
        // A second click on the current cell switches the direction back.
        QCOMPARE(page()->direction(), CrosswordSlots::Direction::Down);
        clickCell(1, 4);
        QCOMPARE(page()->direction(), CrosswordSlots::Direction::Across);
        // A key that is no letter writes nothing.
        const QStringList before = rows();
        QTest::keyClick(view(), '3');
        QCOMPARE(rows(), before);
    }

    void blackCellsWithAndWithoutSymmetry_data()
    {
        QTest::addColumn<bool>("free");
        QTest::addRow("schema libero") << true;
        QTest::addRow("symmetric") << false;
    }
    void blackCellsWithAndWithoutSymmetry()
    {
        QFETCH(bool, free);
        setSize(5, 4);
        child<QCheckBox>(u"SchemaLiberoC"_s)->setChecked(free);
        clickCell(0, 1);
        click(u"AnnerisciC"_s);
        QVERIFY(grid().isBlack(0, 1));
        QCOMPARE(grid().isBlack(3, 3), !free); // the mirror through the centre
        // The key does the same, and toggles back.
        clickCell(1, 0);
        QTest::keyClick(view(), '.');
        QVERIFY(grid().isBlack(1, 0));
        QCOMPARE(grid().isBlack(2, 4), !free);
        QTest::keyClick(view(), '.');
        QVERIFY(!grid().isBlack(1, 0));
        QVERIFY(!grid().isBlack(2, 4));
        QVERIFY(m_dialogs->questions.isEmpty());
    }

    void symmetryAsksBeforeBlackeningALetter()
    {
        setSize(5, 5);
        auto *free = child<QCheckBox>(u"SchemaLiberoC"_s);
        // A black cell made while the grid was free keeps no mirror when symmetry comes on.
        clickCell(0, 0);
        QTest::keyClick(view(), '.');
        free->setChecked(false);
        QVERIFY(grid().isBlack(0, 0));
        QVERIFY(!grid().isBlack(4, 4));
        // The mirror of (1, 1) is (3, 3), which holds a letter: the user is asked.
        clickCell(3, 3);
        typeText(view(), u"x"_s);
        clickCell(1, 1);
        m_dialogs->answerYes = false;
        QTest::keyClick(view(), '.');
        QCOMPARE(m_dialogs->questions.size(), 1);
        QVERIFY(m_dialogs->questions.constFirst().contains(u"riga 4, colonna 4"_s));
        QVERIFY(!grid().isBlack(1, 1));
        QCOMPARE(grid().letter(3, 3), 'X');
        m_dialogs->answerYes = true;
        QTest::keyClick(view(), '.');
        QVERIFY(grid().isBlack(1, 1));
        QVERIFY(grid().isBlack(3, 3));
    }

    void aLetterOnABlackCellOpensItAndItsMirror()
    {
        setSize(5, 5);
        child<QCheckBox>(u"SchemaLiberoC"_s)->setChecked(false);
        startAt(0, 1, CrosswordSlots::Direction::Across);
        QTest::keyClick(view(), '.');
        QVERIFY(grid().isBlack(4, 3));
        typeText(view(), u"è"_s);
        QCOMPARE(grid().letter(0, 1), 'E');
        QVERIFY(!grid().isBlack(4, 3));
        // Undo goes back one edit at a time.
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(grid().isBlack(0, 1));
        QVERIFY(grid().isBlack(4, 3));
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!grid().isBlack(0, 1));
        QVERIFY(!grid().isBlack(4, 3));
    }

    void aSizeChangeAsksBeforeDroppingLetters()
    {
        setSize(6, 5);
        QVERIFY(m_dialogs->questions.isEmpty()); // nothing to lose
        clickCell(4, 5);
        typeText(view(), u"q"_s);
        clickCell(0, 0);
        typeText(view(), u"w"_s);
        m_dialogs->answerYes = false;
        child<QSpinBox>(u"EditLunghC"_s)->setValue(5);
        QCOMPARE(m_dialogs->questions.size(), 1);
        QCOMPARE(grid().width(), 6);
        QCOMPARE(child<QSpinBox>(u"EditLunghC"_s)->value(), 6); // the box shows the size kept
        m_dialogs->answerYes = true;
        child<QSpinBox>(u"EditLunghC"_s)->setValue(5);
        QCOMPARE(grid().width(), 5);
        QCOMPARE(rows().at(0), u"W...."_s);
        // Growing keeps what fits and adds empty cells.
        child<QSpinBox>(u"EditAltC"_s)->setValue(7);
        QCOMPARE(rows(), (QStringList{u"W...."_s, u"....."_s, u"....."_s, u"....."_s, u"....."_s,
                                      u"....."_s, u"....."_s}));
        QCOMPARE(m_dialogs->questions.size(), 2);
    }

    void ricercaListsTheWordsOfTheSlotAndInserisciWritesOne()
    {
        setSize(3, 3);
        clickCell(0, 0);
        typeText(view(), u"b"_s);
        clickCell(0, 0); // back to the first cell: the direction turns to down
        clickCell(0, 0); // and back across
        QCOMPARE(page()->currentSlot(),
                 page()->gridSlots().find(1, CrosswordSlots::Direction::Across));
        click(u"RicercaC"_s);
        const QStringList lines = candidates();
        QCOMPARE(lines.size(), 2);
        // Most common first; each with the fewest words it leaves a crossing slot.
        QVERIFY(lines.at(0).startsWith(u"BAR  incroci: "_s));
        QVERIFY(lines.at(1).startsWith(u"BOA  incroci: "_s));
        QCOMPARE(child<QLabel>(u"TotaleC"_s)->text(), u"Totale: 2"_s);
        auto *list = child<QListView>(u"ListBoxC"_s);
        list->setCurrentIndex(list->model()->index(1, 0));
        click(u"BitBtn4"_s);
        QCOMPARE(rows().at(0), u"BOA"_s);
        // A double-click on a line does the same; undo takes it back.
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rows().at(0), u"B.."_s);
        const QRect first = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(rows().at(0), u"BAR"_s);
        // A word already in the grid is not offered again.
        clickCell(0, 0);
        QCOMPARE(page()->direction(), CrosswordSlots::Direction::Down);
        click(u"RicercaC"_s);
        QCOMPARE(candidates().size(), 1);
        QVERIFY(candidates().constFirst().startsWith(u"BOA  incroci: "_s));
    }

    void ricercaTakesTheVocabularyChosen_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("words");
        QTest::addRow("ridotto") << 0 << QStringList{u"BAR"_s};
        QTest::addRow("completo") << 1 << QStringList{u"BAR"_s, u"BOA"_s};
        QTest::addRow("personale") << 2 << QStringList{u"BZZ"_s};
        QTest::addRow("completo + personale") << 3 << QStringList{u"BAR"_s, u"BOA"_s, u"BZZ"_s};
    }
    void ricercaTakesTheVocabularyChosen()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, words);
        QFile user(m_dir.filePath(u"parole.txt"_s));
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write("bzz\nqua\n");
        user.close();
        m_window->setUserWordsFile(user.fileName());
        // One row of three cells: a slot that crosses nothing.
        setSize(3, 3);
        for (int cell = 3; cell < 9; ++cell) {
            clickCell(cell / 3, cell % 3);
            QTest::keyClick(view(), '.');
        }
        startAt(0, 0, CrosswordSlots::Direction::Across);
        typeText(view(), u"b"_s);
        child<QComboBox>(u"TipoVocC"_s)->setCurrentIndex(choice);
        click(u"RicercaC"_s);
        QCOMPARE(candidates(), words);
    }

    void riempiFillsAndUndoTakesTheWholeFill()
    {
        setSize(3, 3);
        clickCell(0, 0);
        typeText(view(), u"b"_s);
        const QStringList typed = rows();
        click(u"RiempiC"_s);
        const QStringList filled = rows();
        QVERIFY2(filled == (QStringList{u"BAR"_s, u"ORE"_s, u"ASS"_s}) ||
                     filled == (QStringList{u"BOA"_s, u"ARS"_s, u"RES"_s}),
                 qPrintable(filled.join(u'/')));
        QVERIFY(grid().isUserLetter(0));
        QVERIFY(!grid().isUserLetter(1));
        QCOMPARE(child<QLabel>(u"BarComment"_s)->text(), u"6 parole nello schema."_s);
        // Undo takes the fill back in one step, redo brings it again.
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rows(), typed);
        QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(rows(), filled);
        // Another solution differs; then there is the first one again.
        click(u"AltraSoluzioneC"_s);
        QVERIFY(rows() != filled);
        QCOMPARE(rows().at(0).at(0), u'B');
        // "Svuota riempimento" leaves the user's letters.
        click(u"SvuotaC"_s);
        QCOMPARE(rows(), typed);
    }

    void anotherSolutionSaysWhenThereIsNone()
    {
        setSize(3, 3);
        startAt(0, 0, CrosswordSlots::Direction::Across);
        typeText(view(), u"ba"_s); // only BAR, ORE, ASS starts so
        click(u"AltraSoluzioneC"_s);
        const QStringList only{u"BAR"_s, u"ORE"_s, u"ASS"_s};
        QCOMPARE(rows(), only);
        click(u"AltraSoluzioneC"_s);
        QCOMPARE(child<QLabel>(u"BarComment"_s)->text(), u"Nessun'altra soluzione."_s);
        QCOMPARE(rows(), only); // the last fill stays
    }

    void riempiSaysWhenNoFillExists()
    {
        setSize(3, 3);
        clickCell(0, 0);
        typeText(view(), u"z"_s); // ZOO is the only Z word, and a 3 by 3 grid needs six
        const QStringList typed = rows();
        click(u"RiempiC"_s);
        QCOMPARE(rows(), typed);
        QCOMPARE(child<QLabel>(u"BarComment"_s)->text(), u"Nessuno schema possibile."_s);
    }

    void riempiRefusesACellInNoSlot()
    {
        setSize(3, 3);
        child<QCheckBox>(u"SchemaLiberoC"_s)->setChecked(true);
        // (0, 0) closed in by blacks on its right and below.
        clickCell(0, 1);
        QTest::keyClick(view(), '.');
        clickCell(1, 0);
        QTest::keyClick(view(), '.');
        QCOMPARE(page()->gridSlots().uncheckedCells(), (QList<int>{0}));
        click(u"RiempiC"_s);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages.constFirst().contains(u"riga 1, colonna 1"_s));
        QCOMPARE(page()->currentCell(), 0);
    }

    void theSlotsTableTakesDefinitionsAndMarksRepeats()
    {
        setSize(3, 3);
        clickCell(0, 0);
        click(u"RiempiC"_s);
        auto *table = child<QTableWidget>(u"DefinizioniC"_s);
        // Headings and the six slots.
        QCOMPARE(table->rowCount(), 8);
        QCOMPARE(table->item(0, 0)->text(), u"Orizzontali"_s);
        QCOMPARE(table->item(4, 0)->text(), u"Verticali"_s);
        QCOMPARE(table->item(1, 0)->text(), u"1"_s);
        QCOMPARE(table->item(1, 1)->text(), rows().at(0));
        table->item(1, 2)->setText(u"Locale per un caffè"_s);
        QCOMPARE(page()->puzzle().definition(1, CrosswordSlots::Direction::Across),
                 u"Locale per un caffè"_s);
        for (int row = 1; row < table->rowCount(); ++row) {
            if (row != 4) // the heading "Verticali"
                QCOMPARE(table->item(row, 3)->text(), QString());
        }
        // The second row made equal to the first: both marked.
        startAt(1, 0, CrosswordSlots::Direction::Across);
        typeText(view(), rows().at(0).toLower());
        QCOMPARE(table->item(1, 3)->text(), u"ripetuta"_s);
        QCOMPARE(table->item(2, 3)->text(), u"ripetuta"_s);
    }

    void anIpuzFileSavedOpensAsItWas()
    {
        setSize(3, 3);
        clickCell(0, 0);
        typeText(view(), u"b"_s);
        click(u"RiempiC"_s);
        child<QLineEdit>(u"TitoloC"_s)->setText(u"Prova"_s);
        child<QTableWidget>(u"DefinizioniC"_s)->item(5, 2)->setText(u"Un serpente"_s);
        const CrosswordPuzzle saved = page()->puzzle();
        m_dialogs->saveName = m_dir.filePath(u"schema.ipuz"_s);
        click(u"SalvaC"_s);
        QCOMPARE(m_dialogs->savesFinished.size(), 1);
        QVERIFY(m_dialogs->savesFinished.constFirst().second);

        // Something else on the page, then the file again.
        setSize(5, 4);
        child<QLineEdit>(u"TitoloC"_s)->setText(u"Altro"_s);
        m_dialogs->openName = m_dialogs->saveName;
        click(u"ApriC"_s);
        QVERIFY2(m_dialogs->messages.isEmpty(), qPrintable(m_dialogs->messages.join(u'\n')));
        QVERIFY(page()->puzzle().grid == saved.grid); // the user's letters too
        QCOMPARE(child<QLineEdit>(u"TitoloC"_s)->text(), u"Prova"_s);
        QCOMPARE(page()->puzzle().definition(1, CrosswordSlots::Direction::Down), u"Un serpente"_s);
        QCOMPARE(child<QSpinBox>(u"EditLunghC"_s)->value(), 3);
        // Opening is a step that undo takes back.
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grid().width(), 5);
    }

    void aFileThatIsNoCrosswordLeavesTheGrid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("not JSON") << u"a.ipuz"_s << QByteArray("{ not json");
        QTest::addRow("no crossword")
            << u"b.ipuz"_s
            << QByteArray(
                   "{\"version\":\"http://ipuz.org/v2\",\"kind\":[\"http://ipuz.org/sudoku#1\"]}");
        QTest::addRow("too small") << u"c.txt"_s << QByteArray("AB\nCD\n");
    }
    void aFileThatIsNoCrosswordLeavesTheGrid()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        clickCell(0, 0);
        typeText(view(), u"q"_s);
        const QStringList before = rows();
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        m_dialogs->openName = file.fileName();
        click(u"ApriC"_s);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages.constFirst().startsWith(u"Impossibile aprire il file "_s));
        QCOMPARE(rows(), before);
    }

    void stopDuringAFillLeavesTheGrid()
    {
        // Many words of 6 letters from a few letters: an open 6 by 6 square keeps the fill busy.
        QStringList words;
        QRandomGenerator random(11);
        for (int w = 0; w < 30000; ++w) {
            QString word;
            for (int i = 0; i < 6; ++i)
                word += QChar(u'a' + random.bounded(14));
            words.append(word);
        }
        words.sort();
        QTemporaryDir busy;
        QVERIFY(busy.isValid());
        QVERIFY(writeFixture(busy.path()));
        QFile voc(busy.filePath(u"verbix2.voc"_s));
        QVERIFY(voc.open(QIODevice::WriteOnly));
        voc.write(words.join(u"\r\n"_s).toLatin1() + "\r\n");
        voc.close();
        m_window.reset();
        m_lexicon = std::make_unique<Lexicon>();
        QVERIFY(m_lexicon->load({busy.path()}));
        m_window = std::make_unique<MainWindow>(*m_lexicon, *m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        showPage();

        setSize(6, 6);
        clickCell(0, 0);
        typeText(view(), u"b"_s);
        const QStringList before = rows();
        auto *stop = child<QPushButton>(u"Stop"_s);
        // The frame's clock goes on 700 ms at each look: a second passes at the second pump.
        qint64 now = 0;
        m_window->runFrame().setClock([&now] { return now += 700; });
        int pumps = 0;
        bool readOnly = false;
        QString progress;
        connect(&m_window->runFrame(), &RunFrame::pumped, this, [&] {
            // While the fill runs the grid takes no keys; the status bar tells how far it is.
            if (++pumps == 2) {
                readOnly = !view()->isEnabled();
                progress = child<QLabel>(u"BarComment"_s)->text();
                QTest::mouseClick(stop, Qt::LeftButton);
            }
        });
        click(u"RiempiC"_s);
        QCOMPARE(pumps, 2);
        QVERIFY2(progress.startsWith(u"Riempimento: "_s) && progress.endsWith(u" parole su 12"_s),
                 qPrintable(progress));
        QVERIFY(readOnly);
        QCOMPARE(rows(), before);
        QVERIFY(!stop->isVisible());
        QVERIFY(view()->isEnabled());
        QCOMPARE(child<QLabel>(u"BarComment"_s)->text(),
                 u"Riempimento interrotto: lo schema è rimasto com'era."_s);
        // Undo has nothing of the fill to take back: the letter typed goes.
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rows().at(0), u"......"_s);
    }

    void theChoicesAreKeptFromOneRunToTheNext()
    {
        child<QComboBox>(u"TipoVocC"_s)->setCurrentIndex(0);
        child<QCheckBox>(u"SchemaLiberoC"_s)->setChecked(false);
        child<QCheckBox>(u"SigleLibereC"_s)->setChecked(true);
        const QString path = m_dir.filePath(u"verbix.conf"_s);
        {
            WindowSettings settings(path);
            QVERIFY(settings.save(m_window.get()));
        }
        m_window = std::make_unique<MainWindow>(*m_lexicon, *m_dialogs);
        QCOMPARE(child<QComboBox>(u"TipoVocC"_s)->currentIndex(), 1); // completo at first
        WindowSettings(path).restore(m_window.get());
        QCOMPARE(child<QComboBox>(u"TipoVocC"_s)->currentIndex(), 0);
        QVERIFY(!child<QCheckBox>(u"SchemaLiberoC"_s)->isChecked());
        QVERIFY(child<QCheckBox>(u"SigleLibereC"_s)->isChecked());
    }

    void stampaPrintsTheGridAndTheSolution()
    {
        setSize(3, 3);
        click(u"RiempiC"_s);
        QByteArray pdf;
        QBuffer buffer(&pdf);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
        m_dialogs->printDevice = &writer;
        click(u"StampaC"_s);
        buffer.close();
        QCOMPARE(m_dialogs->printedTitles, QStringList{u"Cruciverba"_s});
        QVERIFY(m_dialogs->messages.isEmpty());
        // Two pages: the puzzle with its definitions, and the solution.
        QCOMPARE(
            pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
        m_dialogs->printerReady = false;
        click(u"StampaC"_s);
        QCOMPARE(m_dialogs->messages.size(), 1);
    }
};

QTEST_MAIN(TestCrosswordPage)
#include "tst_crosswordpage.moc"
