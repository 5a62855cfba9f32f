// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The anagrammed-phrase analysis window driven as a user drives it: the base phrase, typing into
// the grid, "Elabora", "Vuota" and clicks on the headings.
#include "GuiTyping.h"
#include "RecordingDialogs.h"
#include "tools/AfaWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

using Rows = QList<QStringList>;

class TestAfaWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<AfaWindow>(*m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());
        m_grid = m_window->findChild<QTableWidget *>(u"grdFrasiAnagrammate"_s);
        QVERIFY(m_grid);
    }
    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
    }

    void startsWithHeadingsOnly()
    {
        QCOMPARE(m_window->windowTitle(), u"Analisi frasi anagrammate"_s);
        QCOMPARE(label(u"Label2"_s)->text(), u"Frase da anagrammare"_s);
        QCOMPARE(label(u"txtLunghezza"_s)->text(), u"Lunghezza: 0"_s);
        QCOMPARE(button(u"btnVuota"_s)->text(), u"Vuota"_s);
        QCOMPARE(button(u"btnElaboraAFA"_s)->text(), u"Elabora"_s);
        QCOMPARE(baseBox()->maxLength(), 500);
        QCOMPARE(headings(), (QStringList{u"Frase da analizzare"_s, u"Anagramma?"_s, u"Spost."_s,
                                          u"%Spost."_s}));
        QCOMPARE(m_grid->rowCount(), 49);
        QCOMPARE(m_grid->columnCount(), 4);
        QVERIFY(allCells().join(QString()).isEmpty());
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void columnWidthsFollowTheWindowWidth()
    {
        // The outer width counts the frame. 1080 - 80 = 1000: every share is wide enough.
        const int frame = m_window->frameGeometry().width() - m_window->width();
        m_window->resize(1080 - frame, 400);
        QCOMPARE(columnWidths(), (QList<int>{630, 210, 80, 80}));
        // 730 - 80 = 650: 409.5 and 136.5 go to the even neighbours.
        m_window->resize(730 - frame, 400);
        QCOMPARE(columnWidths().at(1), 136);
        headingsFit();
        // Narrow, the small columns keep their headings whole; the phrases give up the width.
        m_window->resize(580 - frame, 400);
        headingsFit();
        QCOMPARE(sum(columnWidths()), 500);
        QVERIFY(columnWidths().at(0) < 315);
    }

    void verdictsFitOrShowInATooltip()
    {
        typeText(baseBox(), u"amore"_s);
        typeIntoCell(0, 0, u"roma"_s);
        typeIntoCell(1, 0, u"xyzwk qwstp amore"_s);
        typeIntoCell(2, 0, u"mare"_s);
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        const QString shortVerdict = u"No (manca: E)"_s;
        const QString longVerdict = u"No (in eccesso: XYZWKQWSTP)"_s;
        QCOMPARE(column(1, 3), (QStringList{shortVerdict, longVerdict, u"No (manca: O)"_s}));
        // The column widens to its verdicts, one line each; every verdict is whole in its tooltip.
        QVERIFY(!m_grid->wordWrap());
        const QFontMetrics metrics = m_grid->fontMetrics();
        QVERIFY(m_grid->columnWidth(1) > metrics.horizontalAdvance(longVerdict));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(m_grid->item(r, 1)->toolTip(), m_grid->item(r, 1)->text());
        headingsFit();
        // A verdict longer than nearly half the width stays in its tooltip.
        typeIntoCell(3, 0, u"amore "_s + u"q"_s.repeated(200));
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        QVERIFY(m_grid->columnWidth(1) < m_grid->viewport()->width() / 2);
        QCOMPARE(m_grid->item(3, 1)->toolTip(),
                 u"No (in eccesso: "_s + u"Q"_s.repeated(200) + u")"_s);
    }

    void lengthCountsThePhraseLettersOfTheBase()
    {
        typeText(baseBox(), u"l'àmo, 3 è!"_s);
        QCOMPARE(baseBox()->text(), u"L'ÀMO, 3 È!"_s);
        QCOMPARE(label(u"txtLunghezza"_s)->text(), u"Lunghezza: 5"_s);
        QTest::keyClick(baseBox(), Qt::Key_Backspace);
        QTest::keyClick(baseBox(), Qt::Key_Backspace);
        QCOMPARE(label(u"txtLunghezza"_s)->text(), u"Lunghezza: 4"_s);
    }

    void onlyTheCandidateColumnTakesTyping()
    {
        typeIntoCell(0, 0, u"però ab"_s);
        QCOMPARE(cell(0, 0), u"PERÒ AB"_s);
        for (int column = 1; column < 4; ++column) {
            clickCell(1, column);
            typeText(QApplication::focusWidget(), u"x"_s);
            QCOMPARE(QApplication::focusWidget(), m_grid);
            QCOMPARE(cell(1, column), QString());
        }
        // Typing over a filled candidate cell replaces it.
        typeIntoCell(0, 0, u"roma"_s);
        QCOMPARE(cell(0, 0), u"ROMA"_s);
    }

    void elaboraAnalysesEveryRow()
    {
        typeText(baseBox(), u"abcdefgh"_s);
        const QStringList candidates = {
            u"ab cd'ef-g h1"_s, // the same letters in the same places
            u"abcdegh f"_s,     // three moved
            QString(),          // empty: no result
            u"abcefghd"_s,      // five moved
            u"hgfedcba"_s,      // every letter moved
            u"12, 3!"_s,        // no letters: no result
            u"abcdefgx"_s,      // one missing, one in excess
            u"abcdefghh"_s,     // in excess only
            u"abcdef"_s,        // missing only
        };
        for (int r = 0; r < candidates.size(); ++r) {
            if (!candidates[r].isEmpty())
                typeIntoCell(r, 0, candidates[r]);
        }
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        const Rows expected = {
            {u"AB CD'EF-G H1"_s, u"Sì"_s, u"0/8"_s, u"0 %"_s},
            {u"ABCDEGH F"_s, u"Sì"_s, u"3/8"_s, u"38 %"_s},
            {QString(), QString(), QString(), QString()},
            {u"ABCEFGHD"_s, u"Sì"_s, u"5/8"_s, u"63 %"_s},
            {u"HGFEDCBA"_s, u"Sì"_s, u"8/8"_s, u"100 %"_s},
            {u"12, 3!"_s, QString(), QString(), QString()},
            {u"ABCDEFGX"_s, u"No (manca: H - in eccesso: X)"_s, QString(), QString()},
            {u"ABCDEFGHH"_s, u"No (in eccesso: H)"_s, QString(), QString()},
            {u"ABCDEF"_s, u"No (manca: GH)"_s, QString(), QString()},
        };
        QCOMPARE(rows(expected.size()), expected);
        QVERIFY(m_dialogs->messages.isEmpty());

        // A base of three letters, two of them moved.
        baseBox()->selectAll();
        typeText(baseBox(), u"àmo"_s);
        typeIntoCell(0, 0, u"oma"_s);
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        QCOMPARE(rows(1), (Rows{{u"OMA"_s, u"Sì"_s, u"2/3"_s, u"67 %"_s}}));
        // What the last run wrote goes when a row stops being an anagram.
        QCOMPARE(cell(1, 1), u"No (manca: MO - in eccesso: BCDEGHF)"_s);
        QCOMPARE(cell(1, 2), QString());
    }

    void anEmptyBaseMakesEveryLetterExcess()
    {
        typeIntoCell(0, 0, u"l'ago"_s);
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        QCOMPARE(rows(1), (Rows{{u"L'AGO"_s, u"No (in eccesso: LAGO)"_s, QString(), QString()}}));
    }

    void aCellStillBeingTypedIsAnalysed()
    {
        typeText(baseBox(), u"roma"_s);
        typeIntoCell(0, 0, u"amor"_s, false);
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        QCOMPARE(rows(1), (Rows{{u"AMOR"_s, u"Sì"_s, u"4/4"_s, u"100 %"_s}}));
    }

    void headingClicksSortUpThenDown()
    {
        // Empty cells in between: the first click sorts every candidate at once, upwards, and
        // the empty rows go below them; the next click goes down.
        typeIntoCell(0, 0, u"delta"_s);
        typeIntoCell(1, 0, u"alfa"_s);
        typeIntoCell(3, 0, u"charlie"_s);
        typeIntoCell(4, 0, u"Bravo"_s);
        typeText(baseBox(), u"alfa"_s);
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        const QStringList alfa = {u"ALFA"_s, u"Sì"_s, u"0/4"_s, u"0 %"_s};
        const QStringList empty = {QString(), QString(), QString(), QString()};
        QHeaderView *header = m_grid->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), -1); // no arrow before the first sort

        clickHeading(0);
        QCOMPARE(column(0, 6), (QStringList{u"ALFA"_s, u"BRAVO"_s, u"CHARLIE"_s, u"DELTA"_s,
                                            QString(), QString()}));
        QCOMPARE(rows(1), (Rows{alfa}));
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

        clickHeading(0);
        QCOMPARE(column(0, 6), (QStringList{u"DELTA"_s, u"CHARLIE"_s, u"BRAVO"_s, u"ALFA"_s,
                                            QString(), QString()}));
        QCOMPARE(rows(4).last(), alfa);
        QCOMPARE(rows(5).last(), empty);
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

        // The direction is shared: after two sorts the next one goes up, on any column. Only
        // ALFA has moved letters; the candidates without them follow in the order they stood.
        clickHeading(2);
        QCOMPARE(column(0, 6), (QStringList{u"ALFA"_s, u"DELTA"_s, u"CHARLIE"_s, u"BRAVO"_s,
                                            QString(), QString()}));
        QCOMPARE(header->sortIndicatorSection(), 2);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        clickHeading(0);
        QCOMPARE(column(0, 6), (QStringList{u"DELTA"_s, u"CHARLIE"_s, u"BRAVO"_s, u"ALFA"_s,
                                            QString(), QString()}));
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        clickHeading(0);
        QCOMPARE(column(0, 4), (QStringList{u"ALFA"_s, u"BRAVO"_s, u"CHARLIE"_s, u"DELTA"_s}));
    }

    void closingWithCandidatesAsksFirst_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << u"esc"_s;
        QTest::newRow("title bar") << u"close"_s;
    }
    void closingWithCandidatesAsksFirst()
    {
        QFETCH(QString, how);
        const auto closeWindow = [&] {
            if (how == u"esc"_s)
                QTest::keyClick(m_window.get(), Qt::Key_Escape);
            else
                m_window->close();
        };
        // An empty table closes at once.
        closeWindow();
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_dialogs->questions.isEmpty());

        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        typeIntoCell(2, 0, u"roma"_s);
        typeIntoCell(5, 0, u"amor"_s, false); // still in its editor
        m_dialogs->answerYes = false;
        closeWindow();
        QCOMPARE(m_dialogs->questions, QStringList{u"Chiudere e perdere la tabella?"_s});
        QVERIFY(m_window->isVisible());
        QCOMPARE(cell(2, 0), u"ROMA"_s);
        QCOMPARE(cell(5, 0), u"AMOR"_s);

        m_dialogs->answerYes = true;
        closeWindow();
        QCOMPARE(m_dialogs->questions.size(), 2);
        QVERIFY(!m_window->isVisible());
    }

    void theCurrentRowFollowsItsPhrase()
    {
        typeIntoCell(0, 0, u"delta"_s);
        typeIntoCell(1, 0, u"alfa"_s);
        typeIntoCell(2, 0, u"charlie"_s);
        clickCell(0, 0); // DELTA is the current row
        clickHeading(0);
        QCOMPARE(column(0, 3), (QStringList{u"ALFA"_s, u"CHARLIE"_s, u"DELTA"_s}));
        QCOMPARE(m_grid->currentRow(), 2);
        QCOMPARE(cell(m_grid->currentRow(), 0), u"DELTA"_s);
        clickHeading(0);
        QCOMPARE(cell(m_grid->currentRow(), 0), u"DELTA"_s);
        QCOMPARE(m_grid->currentRow(), 0);
    }

    void numbersSortAsText()
    {
        typeText(baseBox(), u"abcdefghijkl"_s);
        typeIntoCell(0, 0, u"abcdefghijlk"_s); // 2 moved
        typeIntoCell(1, 0, u"abdefghijklc"_s); // 10 moved
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        QCOMPARE(column(2, 2), (QStringList{u"2/12"_s, u"10/12"_s}));
        clickHeading(2);
        QCOMPARE(column(2, 2), (QStringList{u"10/12"_s, u"2/12"_s}));
        QCOMPARE(column(3, 2), (QStringList{u"83 %"_s, u"17 %"_s}));
        QCOMPARE(column(0, 2), (QStringList{u"ABDEFGHIJKLC"_s, u"ABCDEFGHIJLK"_s}));
    }

    void releasesOffTheHeadingCellsSortNothing()
    {
        typeIntoCell(0, 0, u"b"_s);
        typeIntoCell(1, 0, u"a"_s);
        QHeaderView *header = m_grid->horizontalHeader();
        const int y = header->height() / 2;
        // On the first and on the last pixel of the heading of the candidates, and past the last
        // column.
        const int left = header->sectionViewportPosition(0);
        const int right = left + header->sectionSize(0) - 1;
        const int pastEnd = header->sectionViewportPosition(3) + header->sectionSize(3) + 2;
        QVERIFY(pastEnd < header->viewport()->width());
        for (const int x : {left, right, pastEnd}) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, y));
            QCOMPARE(column(0, 2), (QStringList{u"B"_s, u"A"_s}));
        }
        // A release that ends in the heading row sorts, whatever button, and the direction was
        // left as it was: this is the first sort, so upwards.
        QTest::mouseClick(header->viewport(), Qt::RightButton, {},
                          QPoint(header->sectionViewportPosition(0) + 2, y));
        QCOMPARE(column(0, 2), (QStringList{u"A"_s, u"B"_s}));
    }

    void aCellStillBeingTypedMovesWithItsRow()
    {
        // The last candidate is still in its editor when the heading is clicked.
        typeIntoCell(0, 0, u"b"_s);
        typeIntoCell(1, 0, u"c"_s);
        typeIntoCell(2, 0, u"a"_s, false);
        clickHeading(0);
        QCOMPARE(column(0, 3), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    }

    void vuotaEmptiesTheCellsOnly()
    {
        // Emptied, the table takes the widths of an empty table again.
        const QList<int> widths = columnWidths();
        typeText(baseBox(), u"roma"_s);
        typeIntoCell(0, 0, u"b"_s);
        typeIntoCell(1, 0, u"amor"_s);
        QTest::mouseClick(button(u"btnElaboraAFA"_s), Qt::LeftButton);
        clickHeading(0); // up; the next sort goes down
        m_grid->setColumnWidth(0, 50);
        QTest::mouseClick(button(u"btnVuota"_s), Qt::LeftButton);
        QVERIFY(allCells().join(QString()).isEmpty());
        QCOMPARE(headings(), (QStringList{u"Frase da analizzare"_s, u"Anagramma?"_s, u"Spost."_s,
                                          u"%Spost."_s}));
        QCOMPARE(baseBox()->text(), u"ROMA"_s);
        QCOMPARE(label(u"txtLunghezza"_s)->text(), u"Lunghezza: 4"_s);
        QCOMPARE(columnWidths(), widths);

        // The direction survives: this sort goes down.
        typeIntoCell(0, 0, u"a"_s);
        typeIntoCell(1, 0, u"b"_s);
        clickHeading(0);
        QCOMPARE(column(0, 2), (QStringList{u"B"_s, u"A"_s}));
    }

private:
    QLabel *label(const QString &name) const { return m_window->findChild<QLabel *>(name); }
    QPushButton *button(const QString &name) const
    {
        return m_window->findChild<QPushButton *>(name);
    }
    QLineEdit *baseBox() const { return m_window->findChild<QLineEdit *>(u"editFraseBase"_s); }

    QStringList headings() const
    {
        QStringList texts;
        for (int c = 0; c < m_grid->columnCount(); ++c)
            texts.append(m_grid->model()->headerData(c, Qt::Horizontal).toString());
        return texts;
    }
    // Every heading is narrower than its column.
    void headingsFit() const
    {
        const QHeaderView *header = m_grid->horizontalHeader();
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            const QString heading = headings().at(c);
            QVERIFY2(header->fontMetrics().horizontalAdvance(heading) + 8 <= m_grid->columnWidth(c),
                     qPrintable(heading));
        }
    }
    static int sum(const QList<int> &widths)
    {
        return std::accumulate(widths.begin(), widths.end(), 0);
    }
    QList<int> columnWidths() const
    {
        QList<int> widths;
        for (int c = 0; c < m_grid->columnCount(); ++c)
            widths.append(m_grid->columnWidth(c));
        return widths;
    }
    QString cell(int row, int column) const
    {
        return m_grid->model()->index(row, column).data().toString();
    }
    Rows rows(qsizetype count) const
    {
        Rows table;
        for (int r = 0; r < count; ++r) {
            QStringList line;
            for (int c = 0; c < 4; ++c)
                line.append(cell(r, c));
            table.append(line);
        }
        return table;
    }
    QStringList column(int c, int count) const
    {
        QStringList cells;
        for (int r = 0; r < count; ++r)
            cells.append(cell(r, c));
        return cells;
    }
    QStringList allCells() const
    {
        QStringList cells;
        for (const QStringList &line : rows(m_grid->rowCount()))
            cells += line;
        return cells;
    }

    void clickCell(int row, int column)
    {
        const QModelIndex index = m_grid->model()->index(row, column);
        m_grid->scrollTo(index);
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {},
                          m_grid->visualRect(index).center());
    }
    // Selects the cell and types into it; Return ends the edit unless commit is false.
    void typeIntoCell(int row, int column, const QString &text, bool commit = true)
    {
        clickCell(row, column);
        for (const QChar c : text)
            typeText(QApplication::focusWidget(), QString(c));
        if (commit) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // The editor hands its text over in a queued call.
            QCoreApplication::processEvents();
        }
    }
    void clickHeading(int column)
    {
        QHeaderView *header = m_grid->horizontalHeader();
        const QPoint centre(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<AfaWindow> m_window;
    QTableWidget *m_grid = nullptr;
};

QTEST_MAIN(TestAfaWindow)
#include "tst_afawindow.moc"
