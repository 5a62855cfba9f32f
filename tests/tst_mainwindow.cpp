// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The main window driven as a user drives it: typing, clicking, switching pages.
#include "RecordingDialogs.h"
#include "lexicon/Lexicon.h"
#include "search/RunTexts.h"
#include "ui/MainWindow.h"
#include "ui/RunFrame.h"
#include "ui/SearchPage.h"
#include "widgets/ResultPrinter.h"
#include "widgets/UiTexts.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the display text of column 0 for each row through the model instead of the viewport, so
// lines scrolled out of sight are included. The tests compare this result with whole expected
// lists. A model must already be set on the view, because the pointer is used unchecked.
QStringList rows(const QListView *view)
{
    QStringList lines;
    const QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        lines.append(model->index(r, 0).data().toString());
    return lines;
}

// Word files of every four-letter word over a to k (14,641 of them, in lookup order), enough
// for a search that pumps with results found and for lists longer than their view.
bool writeManyWords(const QTemporaryDir &dir)
{
    QByteArray words;
    const char letters[] = "abcdefghijk";
    // Counts through all 11^4 = 14,641 words by writing i in base 11, one digit per letter. Index
    // 12 has the digits 0, 0, 1, 1 and gives "aabb".
    for (int i = 0; i < 11 * 11 * 11 * 11; ++i) {
        int n = i;
        QByteArray word(4, 'a');
        // The digits are filled in from the right, so the last letter changes fastest and counting
        // up yields the words already sorted. Filling from the left would break the lookup order
        // the word files need.
        for (int k = 3; k >= 0; --k) {
            word[k] = letters[n % 11];
            n /= 11;
        }
        words += word + "\r\n";
    }
    // The complete and the reduced vocabulary get the same words, so a test on these files finds
    // the same matches whichever of the two its page has selected.
    for (const char *name : {"verbix2.voc", "verbix2.ana"}) {
        QFile file(dir.filePath(QLatin1StringView(name)));
        // Comparing the count written with the full size also catches a short write, which would
        // otherwise show up later as puzzling result counts in the tests.
        if (!file.open(QIODevice::WriteOnly) || file.write(words) != words.size())
            return false;
    }
    // This file has lines of another form, a word, a comma and its type letters, so it gets a line
    // of its own. One entry is enough here, as the tests on the large lists never search it.
    QFile bisensi(dir.filePath(u"bisensi.txt"_s));
    return bisensi.open(QIODevice::WriteOnly) && bisensi.write("porta,sv\r\n") > 0;
}

// The ids of the sections of the shipped help page.
QStringList helpSections()
{
    // An unreadable page gives an empty list. The callers check that a given section is contained
    // in the result, so that case makes them fail instead of passing unnoticed.
    QFile page(QStringLiteral(VERBIX_SHIPPED_DATA "/verbix-help.html"));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    const QRegularExpression id(u"id=\"([^\"]+)\""_s);
    // The ids are picked out of the raw HTML text without parsing it, whatever element carries
    // them. Only the form id="..." with double quotes is recognised, so the help page has to keep
    // writing its section ids that way.
    for (auto it = id.globalMatch(QString::fromUtf8(page.readAll())); it.hasNext();)
        ids.append(it.next().captured(1));
    return ids;
}

} // namespace

// Each test runs on a window of its own, with a small lexicon and a dialogs object that records
// messages, saves, print jobs and opened addresses for later checks. Widgets are found by object
// name, so renaming one breaks its tests. Where a command opens a modal window or blocks during a
// search, the test first queues a zero-delay timer, whose step then runs inside that nested event
// loop. The command returns only when the loop has ended, and the results are checked after it.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Builds the fixture in order of dependence: the window is constructed on references to the
    // lexicon and the dialogs, so both must exist first. A failed check here makes Qt Test skip
    // the test function.
    void init()
    {
        m_lexicon = std::make_unique<Lexicon>();
        QVERIFY(m_lexicon->load({QStringLiteral(VERBIX_TEST_DATA "/cli")}));
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<MainWindow>(*m_lexicon, *m_dialogs);
        m_window->show();
        // Waiting until the window is exposed matters to the tests that use item rectangles, focus
        // or visibility right away.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // Tears down in the opposite order, the window before the objects it was given. The
        // temporary folder goes last because the lexicon reads word files on demand and should not
        // outlive them.
        m_window.reset();
        m_dialogs.reset();
        m_lexicon.reset();
        m_manyWords.reset();
    }

    void startsOnTheVocabularyPage()
    {
        // The one place that pins the version: changing it is a deliberate act.
        QCOMPARE(m_window->windowTitle(), u"Verbix 2.9.5"_s);
        QVERIFY(label(u"BarComment"_s)->text().startsWith(m_window->windowTitle() + u" - "_s));
        QCOMPARE(label(u"BarTime"_s)->text(), u"Tempo: 0.000"_s);
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
        // With an empty pattern there is no star, so the length range has nothing to limit and
        // both of its boxes start disabled.
        QVERIFY(!child<QSpinBox>(u"EditMin"_s)->isEnabled());
        QVERIFY(!child<QSpinBox>(u"EditMax"_s)->isEnabled());
        QVERIFY(radio(u"TipoVocV"_s, u"Completo"_s)->isChecked());
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 0"_s);
        QCOMPARE(m_window->searchPage()->objectName(), u"Vocabolario"_s);
        QVERIFY(child<QLineEdit>(u"EditRicerca"_s)->hasFocus());
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        // The crossword page shows its tab between Giochi and Bisensi.
        const int crossword = tabs->indexOf(child<QWidget>(u"Cruciverba"_s));
        QVERIFY(tabs->isTabVisible(crossword));
        QCOMPARE(tabs->indexOf(child<QWidget>(u"Giochi"_s)), crossword - 1);
        QCOMPARE(tabs->indexOf(child<QWidget>(u"Bisensi"_s)), crossword + 1);
    }

    // The range boxes are enabled just while the pattern holds a star, and the lower bound follows
    // the number of other characters: "c*a" gives 2 and "c*sa" gives 3. The last step deletes the
    // star itself, leaving "csa", a pattern of fixed length, and the boxes go off again.
    void theRangeFollowsThePattern()
    {
        auto *edit = child<QLineEdit>(u"EditRicerca"_s);
        auto *min = child<QSpinBox>(u"EditMin"_s);
        auto *max = child<QSpinBox>(u"EditMax"_s);
        QTest::keyClicks(edit, u"c*a"_s);
        QVERIFY(min->isEnabled() && max->isEnabled());
        QCOMPARE(min->value(), 2);
        QCOMPARE(min->minimum(), 2);
        QCOMPARE(max->value(), 26);
        edit->setCursorPosition(2);
        QTest::keyClicks(edit, u"s"_s);
        QCOMPARE(edit->text(), u"c*sa"_s);
        QCOMPARE(min->value(), 3);
        // Position 2 is just behind the star in "c*sa", so the backspace removes the star and no
        // letter.
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!min->isEnabled() && !max->isEnabled());
    }

    void typingOnOtherPagesLeavesTheVocabularyRangeAlone()
    {
        // The Giochi and Bisensi boxes once shared the pattern box's change handler, which put
        // the Vocabolario page's minimum back whenever the user typed there.
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"c*a"_s);
        auto *min = child<QSpinBox>(u"EditMin"_s);
        auto *max = child<QSpinBox>(u"EditMax"_s);
        // The values 5 and 7 differ from the 2 and 26 that the pattern "c*a" sets by itself, so a
        // reset caused by typing on another page would be seen.
        min->setValue(5);
        max->setValue(7);
        selectPage(u"Giochi"_s);
        QTest::keyClicks(child<QLineEdit>(u"EditGiochi"_s), u"casa"_s);
        selectPage(u"Bisensi"_s);
        QTest::keyClicks(child<QLineEdit>(u"EditBisensi"_s), u"r*"_s);
        QCOMPARE(min->value(), 5);
        QCOMPARE(max->value(), 7);
        QVERIFY(min->isEnabled());
        QCOMPARE(min->minimum(), 2);
    }

    void progressAndFirstRowsDuringARun_data()
    {
        // A vocabulary of 35,000 words: the search pumps before words 0, 10000, 20000 and
        // 30000. The test's clock moves on by step milliseconds at each pump.
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("rows");      // rows the list shows after each pump
        QTest::addColumn<QStringList>("comments"); // the status comment after each pump
        const QString running = RunTexts::running();
        // The four pumps see the clock at 0, 100, 200 and 300 ms. That is too early for either the
        // first rows or a progress text, so a short run shows nothing until it ends.
        QTest::newRow("100 ms") << 100 << QList<int>{0, 0, 0, 0}
                                << QStringList{running, running, running, running};
        // Here the pumps come at 0, 400, 800 and 1200 ms. Rows appear at 800 and the count in the
        // status at 1200, while the list keeps its 20000 rows at that last pump. The list and the
        // comment are thus refreshed at different moments, and this case is the one that tells
        // them apart.
        QTest::newRow("400 ms") << 400 << QList<int>{0, 0, 20000, 20000}
                                << QStringList{running, running, running,
                                               u"30000 parole trovate."_s};
        // With a second between pumps, both the list and the comment are up to date at each pump
        // after the first.
        QTest::newRow("1 s") << 1000 << QList<int>{0, 10000, 20000, 30000}
                             << QStringList{running, u"10000 parole trovate."_s,
                                            u"20000 parole trovate."_s, u"30000 parole trovate."_s};
    }
    // Runs one search over 35,000 words under a clock the test moves by hand, and notes what the
    // window shows at each pump. The search runs to its end inside the mouse click, so the notes
    // are complete when the click returns.
    void progressAndFirstRowsDuringARun()
    {
        QFETCH(int, step);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, comments);

        QTemporaryDir dir;
        QByteArray words;
        for (int i = 0; i < 35000; ++i) {
            QByteArray word(4, 'a');
            // Writes i in base 26 with the last letter changing fastest, so index 26 gives "aaba".
            // Four letters allow 456,976 words, so the 35,000 are all different and come out
            // sorted.
            for (int p = 3, n = i; p >= 0; --p, n /= 26)
                word[p] = char('a' + n % 26);
            words += word + "\r\n";
        }
        for (const char *name : {"verbix2.voc", "verbix2.ana", "bisensi.txt"}) {
            QFile file(dir.filePath(QLatin1StringView(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(words);
        }
        Lexicon lexicon;
        QVERIFY(lexicon.load({dir.path()}));
        // A second window on its own lexicon, beside the fixture's one, so the helpers that look
        // in m_window cannot be used here. The recording dialogs are shared.
        MainWindow window(lexicon, *m_dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        qint64 now = 0;
        // The run frame reads the time from this variable alone. It moves only in the handler
        // below, so the elapsed times are exact on a slow machine as well.
        window.runFrame().setClock([&now] { return now; });
        QStringList seenComments;
        QList<int> seenRows;
        const auto *view = window.findChild<QListView *>(u"ListBoxV"_s);
        const auto *comment = window.findChild<QLabel *>(u"BarComment"_s);
        connect(&window.runFrame(), &RunFrame::pumped, this, [&] {
            // The shown state is noted before the clock moves on. The entries therefore belong to
            // the times 0, step, 2 * step and 3 * step; advancing first would shift every expected
            // value by one pump.
            seenComments.append(comment->text());
            seenRows.append(view->model()->rowCount());
            now += step;
        });
        QTest::keyClicks(window.findChild<QLineEdit *>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(window.findChild<QPushButton *>(u"RicercaV"_s), Qt::LeftButton);

        QCOMPARE(seenRows, rows);
        QCOMPARE(seenComments, comments);
        // Whatever was shown during the run, the list holds all the rows once the run is over,
        // even in the 100 ms case where no rows appeared before.
        QCOMPARE(view->model()->rowCount(), 35000);
        QCOMPARE(comment->text(), u"35000 parole trovate."_s);
        // Each of the four pumps added one step, the last one too, so the final time is 4 * step:
        // 1600 ms in the 400 ms case.
        QCOMPARE(window.findChild<QLabel *>(u"BarTime"_s)->text(),
                 RunTexts::timeLabel(4 * step, RunTexts::timeSeparator()));
    }

    void searchListsTheMatches()
    {
        // Typed in capitals to show that case does not matter. The plus is narrower than the
        // question mark: on this same vocabulary "c?sa" also lists "c'sa" and "càsa", which do not
        // appear here.
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"C+S+"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"casa (4)"_s, u"cosa (4)"_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 2"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"2 parole trovate."_s);
        QVERIFY(label(u"BarTime"_s)->text().startsWith(u"Tempo: "_s));
        // The idle state is back: no Stop button and the pages usable again. While a search runs
        // it is the other way round, which stopEndsTheRun checks from inside a run.
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
        QVERIFY(child<QTabWidget>(u"PageControl1"_s)->isEnabled());

        // Enter in the box starts the search too; the reduced vocabulary holds only casa, cosa.
        radio(u"TipoVocV"_s, u"Ridotto"_s)->click();
        auto *edit = child<QLineEdit>(u"EditRicerca"_s);
        edit->clear();
        QTest::keyClicks(edit, u"c*"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"casa (4)"_s, u"cosa (4)"_s}));
    }

    // An empty result is shown as two lines, a blank one and a message. The total must count
    // results and not list rows, so it reads 0 although the list holds two.
    void nothingFoundShowsTheNoResultLines()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"zzz"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 0"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"Nessuna parola trovata."_s);
    }

    void anEmptyPatternChangesNothing()
    {
        // The button fills the list with seven lines without a search. They serve as a marker: if
        // the refused search below cleared the list, the second size check would fail.
        QTest::mouseClick(child<QToolButton>(u"SpeedButton1"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)).size(), 7);
        const QString comment = label(u"BarComment"_s)->text();
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Niente da cercare!"_s});
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)).size(), 7);
        QCOMPARE(label(u"BarComment"_s)->text(), comment);
        // The time label still shows its starting value, which tells that no run was begun and not
        // just that one found nothing.
        QCOMPARE(label(u"BarTime"_s)->text(), u"Tempo: 0.000"_s);
    }

    // Checks the window from inside a running search. The mouse click blocks until the run is
    // over, so the timer has to be queued before it; queued afterwards, it would fire with no run
    // left to stop.
    void stopEndsTheRun()
    {
        // Stop is pressed while the search lets events run before its first word.
        QTimer::singleShot(0, m_window.get(), [this] {
            auto *stop = child<QPushButton>(u"Stop"_s);
            // A failed check in here leaves only this lambda and not the test function. The outer
            // checks still run afterwards, on a search that was then never stopped.
            QVERIFY(stop->isVisible());
            QVERIFY(!child<QTabWidget>(u"PageControl1"_s)->isEnabled());
            stop->click();
        });
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"BarComment"_s)->text(), u"Ricerca interrotta: nessuna parola trovata."_s);
        // The total carries the word for an interrupted run even at 0, so a stopped search cannot
        // be mistaken for one that went through and found nothing.
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 0 (interrotta)"_s);
        QVERIFY(child<QTabWidget>(u"PageControl1"_s)->isEnabled());
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
    }

    void closingTheWindowStopsASearch()
    {
        // The exit action fires inside the search's own event handling. The click below can return
        // only if closing the window also ends the run.
        QTimer::singleShot(0, m_window.get(),
                           [this] { m_window->findChild<QAction *>(u"Exit1"_s)->trigger(); });
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        // Closing hides the window but m_window still owns it, so the counter of its page can be
        // read here.
        QCOMPARE(vocabularyCounter(), 0); // stopped before the first word
    }

    void aFullListEndsWithTheMessage()
    {
        // The fourth match is the one refused, so the first three in lookup order stay listed and
        // counted. The total has no mark of interruption, as this end is told by a message
        // instead.
        m_window->setResultLimit(3);
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{RunTexts::outOfResources()});
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"a (1)"_s, u"ca (2)"_s, u"casa (4)"_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 3"_s);
    }

    void anagramsAndIncludedWords()
    {
        selectPage(u"Anagramma"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaA"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Niente da anagrammare!"_s});

        // "roma" is in the complete vocabulary only; the reduced one holds just "casa" and "cosa",
        // so without this choice the phrase would have no anagram.
        radio(u"TipoVocA"_s, u"Completo"_s)->click();
        QTest::keyClicks(child<QLineEdit>(u"EditAnagramma"_s), u"Amor"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaA"_s), Qt::LeftButton);
        // Each number of words has a heading and a blank line, followed by its anagrams and
        // another blank if there are any. The heading for two words stands alone since no pair
        // fits. Of these six lines one is a result, hence the total of 1.
        QCOMPARE(rows(child<QListView>(u"ListBoxA"_s)),
                 (QStringList{u"--- 1 parola:"_s, QString(), u"roma"_s, QString(),
                              u"--- 2 parole:"_s, QString()}));
        QCOMPARE(rows(child<QListView>(u"ListBoxPI"_s)), (QStringList{u"a"_s, u"roma"_s}));
        QCOMPARE(label(u"TotaleA"_s)->text(), u"Totale: 1"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"1 anagramma trovato."_s);
        auto *subPages = child<QTabWidget>(u"PageControl2"_s);
        // One run fills both sub-pages, and the shared total label follows the one shown: 1
        // anagram here, 2 included words there. Switching must change the label without a new
        // search.
        subPages->setCurrentIndex(1);
        QCOMPARE(label(u"TotaleA"_s)->text(), u"Totale: 2"_s);
        subPages->setCurrentIndex(0);
        QCOMPARE(label(u"TotaleA"_s)->text(), u"Totale: 1"_s);

        // Letters no word holds: both lists end with their no-result lines.
        auto *edit = child<QLineEdit>(u"EditAnagramma"_s);
        edit->clear();
        QTest::keyClicks(edit, u"zz"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(rows(child<QListView>(u"ListBoxA"_s)),
                 (QStringList{QString(), u" Nessun anagramma trovato."_s}));
        QCOMPARE(rows(child<QListView>(u"ListBoxPI"_s)),
                 (QStringList{QString(), u" Nessuna parola inclusa."_s}));
        QCOMPARE(label(u"TotaleA"_s)->text(), u"Totale: 0"_s);
    }

    void useTheBoard()
    {
        selectPage(u"Anagramma"_s);
        child<QLineEdit>(u"EditAnagramma"_s)->insert(u"città"_s); // pasted: keys type ASCII only
        QTest::mouseClick(child<QPushButton>(u"BitBtn2"_s), Qt::LeftButton);
        QCOMPARE(child<QTabWidget>(u"PageControl1"_s)->currentWidget(),
                 child<QWidget>(u"Lavagna"_s));
        QCOMPARE(child<QLineEdit>(u"txtParolaL"_s)->text(), u"CITTÀ"_s);
        const QAbstractItemModel *board = child<QAbstractItemView>(u"grdLavagna"_s)->model();
        QString row;
        // Reads one column more than the five letters of the word. An empty sixth cell adds
        // nothing to the string, so the comparison also shows that nothing follows the word on the
        // board.
        for (int column = 0; column < 6; ++column)
            row += board->index(0, column).data().toString();
        QCOMPARE(row, u"CITTÀ"_s);
        QCOMPARE(m_window->searchPage()->objectName(), u"Anagramma"_s); // the board leaves it
    }

    void guidedAnagramToTheBoard()
    {
        // In the "Anagramma guidato" tab: "roma" built and kept, then laid out on the board,
        // which closes the window; a second window still lists what the first one kept.
        QStringList kept;
        QString problem;
        // Queues the steps for the modal window, then triggers the action that opens it. The
        // trigger returns after that window has closed, so the locals captured by reference are
        // still alive when the steps write to them, and "kept" is filled in by the time the caller
        // reads it.
        const auto inGuidedTab = [this, &kept, &problem](bool build) {
            QTimer::singleShot(0, m_window.get(), [&kept, &problem, build] {
                QWidget *window = QApplication::activeModalWidget();
                auto *page = window ? window->findChild<QWidget *>(u"PaginaGuidato"_s) : nullptr;
                if (!page) {
                    // The problem is noted and not asserted, because a check that fails inside the
                    // timer's lambda would end only the lambda. The test function compares this
                    // text with an empty one afterwards.
                    problem = u"no guided tab"_s;
                    return;
                }
                window->findChild<QTabWidget *>(u"TabsRA"_s)->setCurrentWidget(page);
                auto *keptView = page->findChild<QListView *>(u"ConservatiAG"_s);
                if (build) {
                    page->findChild<QComboBox *>(u"TipoVocAG"_s)->setCurrentIndex(1);
                    page->findChild<QLineEdit *>(u"EditFraseAG"_s)->setText(u"Roma!"_s);
                    // The filter narrows the word list so that its first row, the one clicked
                    // below, is the wanted word.
                    page->findChild<QLineEdit *>(u"FiltroAG"_s)->setText(u"roma"_s);
                    auto *words = page->findChild<QListView *>(u"ParoleAG"_s);
                    const QRect first = words->visualRect(words->model()->index(0, 0));
                    // The mouse events go to the viewport, which is where an item view receives
                    // them, and visualRect() gives its answer in viewport coordinates too.
                    QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, first.center());
                    QTest::mouseDClick(words->viewport(), Qt::LeftButton, {}, first.center());
                    QTest::mouseClick(page->findChild<QPushButton *>(u"ConservaAG"_s),
                                      Qt::LeftButton);
                }
                kept = rows(keptView);
                if (build) {
                    keptView->setCurrentIndex(keptView->model()->index(0, 0));
                    QTest::mouseClick(page->findChild<QPushButton *>(u"LavagnaAG"_s),
                                      Qt::LeftButton);
                }
                // Laying the phrase out on the board closes the window by itself. In the other
                // cases it is closed here, because the trigger would not return while the modal
                // window stays open.
                if (window->isVisible())
                    window->close();
            });
            m_window->findChild<QAction *>(u"RicercaAvanzata1"_s)->trigger();
        };
        inGuidedTab(true);
        QCOMPARE(problem, QString());
        QCOMPARE(kept, QStringList{u"roma"_s});
        QCOMPARE(child<QTabWidget>(u"PageControl1"_s)->currentWidget(),
                 child<QWidget>(u"Lavagna"_s));
        QCOMPARE(child<QLineEdit>(u"txtParolaL"_s)->text(), u"ROMA"_s);
        // Emptied so that the second comparison can succeed only with what the second window
        // really lists, and not with the text left over from the first.
        kept.clear();
        inGuidedTab(false);
        QCOMPARE(kept, QStringList{u"roma"_s});
    }

    void letterSearch()
    {
        selectPage(u"Lettere"_s);
        QTest::keyClicks(child<QLineEdit>(u"EditLettere"_s), u"OCA"_s);
        // The lower bound follows the number of letters typed, three here, since a word holding
        // all of them cannot be shorter.
        QCOMPARE(child<QSpinBox>(u"EditMinL"_s)->value(), 3);
        QTest::mouseClick(child<QPushButton>(u"RicercaL"_s), Qt::LeftButton);
        // After the length, the brackets show what is left of a word once the typed letters are
        // taken out: "cavallo" less o, c, a leaves "vall", and "cosa" leaves "s".
        QCOMPARE(rows(child<QListView>(u"ListBoxL"_s)),
                 (QStringList{u"cavallo (7) [+vall]"_s, u"cosa (4) [+s]"_s}));
        QCOMPARE(label(u"TotaleL"_s)->text(), u"Totale: 2"_s);

        // A maximum of 2 lies below the minimum of 3, so the range holds no length at all. The
        // search is refused with a message, and the two rows of the previous one stay.
        child<QSpinBox>(u"EditMaxL"_s)->setValue(2);
        QTest::mouseClick(child<QPushButton>(u"RicercaL"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Errore nell'immissione dei dati."_s});
        QCOMPARE(rows(child<QListView>(u"ListBoxL"_s)).size(), 2);
    }

    void wordGames()
    {
        selectPage(u"Giochi"_s);
        QVERIFY(radio(u"TipoVocG"_s, u"Completo"_s)->isChecked());
        QTest::keyClicks(child<QLineEdit>(u"EditGiochi"_s), u"casa"_s);
        QTest::mouseClick(child<QPushButton>(u"Analizza"_s), Qt::LeftButton);
        // Each section has a title, a blank line, its results and a closing blank. Empty sections
        // keep their title and both blanks, so the layout stays the same whatever is found.
        QCOMPARE(rows(child<QListView>(u"ListBoxG"_s)),
                 (QStringList{u"--- Lunghezza parola:"_s,
                              QString(),
                              u"4 caratteri (4 lettere,0 spazi)"_s,
                              QString(),
                              u"--- Cambi:"_s,
                              QString(),
                              u"cosa"_s,
                              QString(),
                              u"--- Zeppe:"_s,
                              QString(),
                              u"cassa"_s, // once, though two places give it
                              QString(),
                              u"--- Scarti:"_s,
                              QString(),
                              QString(),
                              u"--- Scambi:"_s,
                              QString(), // the two a's exchanged give casa itself: no result
                              QString(),
                              u"--- Spostamenti:"_s,
                              QString(),
                              QString(),
                              u"--- Palindromi/antipodi:"_s,
                              QString(), // nor is its antipode, casa itself
                              QString()}));
        // The total counts the lines of the five transformation sections only.
        QCOMPARE(label(u"TotaleG"_s)->text(), u"Totale: 2"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"2 parole trovate."_s);

        // An analysis that finds nothing keeps its sections and reports 0.
        auto *edit = child<QLineEdit>(u"EditGiochi"_s);
        edit->clear();
        QTest::keyClicks(edit, u"qq"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        // The length section takes four lines and the six others three each when empty, a title
        // and two blanks, which makes 22.
        QCOMPARE(rows(child<QListView>(u"ListBoxG"_s)).size(), 4 + 6 * 3);
        QCOMPARE(label(u"TotaleG"_s)->text(), u"Totale: 0"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"Nessuna parola trovata."_s);

        // Listing all palindromes is a plain search and not an analysis. When it finds nothing, it
        // replaces the sections with the usual two lines.
        QTest::mouseClick(child<QPushButton>(u"TuttiPalindromi"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxG"_s)),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"TotaleG"_s)->text(), u"Totale: 0"_s);
    }

    void doubleMeaningWords()
    {
        selectPage(u"Bisensi"_s);
        QTest::mouseClick(child<QPushButton>(u"TuttiB"_s), Qt::LeftButton);
        auto *list = child<QListView>(u"ListBoxB"_s);
        QCOMPARE(rows(list), (QStringList{u"porta (sv)"_s, u"riso (sv)"_s}));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(child<QPlainTextEdit>(u"TipoB"_s)->toPlainText(), u"Sostantivo\nVerbo"_s);

        QTest::keyClicks(child<QLineEdit>(u"EditBisensi"_s), u"R*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaB"_s), Qt::LeftButton);
        QCOMPARE(rows(list), QStringList{u"riso (sv)"_s});
        // A new search clears the description, which belonged to a selection in the old list.
        QVERIFY(child<QPlainTextEdit>(u"TipoB"_s)->toPlainText().isEmpty());

        // With verbs excluded, "riso (sv)" drops out because its type letters include v, and the
        // same pattern now finds nothing.
        child<QRadioButton>(u"radV_no"_s)->click();
        QTest::mouseClick(child<QPushButton>(u"RicercaB"_s), Qt::LeftButton);
        QCOMPARE(rows(list), (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"TotaleB"_s)->text(), u"Totale: 0"_s);
    }

    void saveCopyAndShowALine()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"c?sa"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        // The file is expected in a single-byte encoding, with \xe0 for the accented a, and with
        // CR LF after every line, the last one too. The hex escape ends there only because the
        // next character, s, is no hex digit; an expected text with a to f after it would need the
        // literal split in two.
        const QByteArray expected("casa (4)\r\nc'sa (4)\r\nc\xe0sa (4)\r\ncosa (4)\r\n");

        QTemporaryDir dir;
        const QString path = dir.filePath(u"risultati.txt"_s);
        // The recording dialogs have no file name yet, which the window takes as a cancelled
        // dialog. No file and no message may result, and the message count of 1 further down
        // confirms the latter.
        QTest::mouseClick(child<QPushButton>(u"SalvaV"_s), Qt::LeftButton); // cancelled
        QVERIFY(!QFile::exists(path));
        m_dialogs->saveName = path;
        QTest::mouseClick(child<QPushButton>(u"SalvaV"_s), Qt::LeftButton);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), expected);

        m_dialogs->saveName = dir.filePath(u"missing/folder/x.txt"_s);
        QTest::mouseClick(child<QPushButton>(u"SalvaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages.constFirst().startsWith(u"Impossibile salvare il file "_s));

        // A FIFO picked in the save dialog is refused, not replaced by a plain file.
        const QString fifo = dir.filePath(u"coda"_s);
        // The FIFO is made with a POSIX call and must still be one after the attempt. It is never
        // opened by this test, since opening a pipe with no partner would block.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        m_dialogs->saveName = fifo;
        QTest::mouseClick(child<QPushButton>(u"SalvaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), 2);
        // Called with an empty reason, the function gives the part of the message that stands
        // before the reason, so the test can check the start without knowing the rest.
        QVERIFY(m_dialogs->messages.constLast().startsWith(UiTexts::fileNotSaved(fifo, QString())));
        QVERIFY(m_dialogs->messages.constLast().contains(u"non è un file normale"_s,
                                                         Qt::CaseInsensitive));
        // "Exists but is no regular file" tells that the pipe is still in place. Saving by writing
        // a new file and renaming it over the old name would have turned it into a regular one.
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());

        QTest::mouseClick(child<QPushButton>(u"CopiaV"_s), Qt::LeftButton);
        // The clipboard gets the same lines and line ends as the file, but as Unicode text, so the
        // accented letter is compared as a character and not as a byte.
        QCOMPARE(m_dialogs->clipboard, u"casa (4)\r\nc'sa (4)\r\ncàsa (4)\r\ncosa (4)\r\n"_s);
        QCOMPARE(m_dialogs->messages.constLast(), u"4 righe copiate negli Appunti."_s);

        auto *view = child<QListView>(u"ListBoxV"_s);
        // Row 2 is the accented word, so the message below also shows that the line passes
        // unchanged from the list to the dialog.
        const QPoint third = view->visualRect(view->model()->index(2, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(m_dialogs->messages.constLast(), u"càsa (4)"_s);
    }

    void copyOfTheAnagramPageFollowsItsSubPage()
    {
        selectPage(u"Anagramma"_s);
        radio(u"TipoVocA"_s, u"Completo"_s)->click();
        QTest::keyClicks(child<QLineEdit>(u"EditAnagramma"_s), u"amor"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaA"_s), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(u"CopiaA"_s), Qt::LeftButton);
        // Headings and blank lines are copied along with the results, which is why six lines are
        // reported although the page's total counts one anagram.
        QCOMPARE(m_dialogs->messages.constLast(), u"6 righe copiate negli Appunti."_s);
        child<QTabWidget>(u"PageControl2"_s)->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(u"CopiaA"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->clipboard, u"a\r\nroma\r\n"_s);
        QCOMPARE(m_dialogs->messages.constLast(), u"2 righe copiate negli Appunti."_s);
    }

    void menusAndHelp()
    {
        m_window->findChild<QAction *>(u"Infovocabolari1"_s)->trigger();
        // The parts of the message are parted by a carriage return alone, and the comparison is
        // exact. The three adjacent literals form one UTF-16 string, to which the suffix at the
        // end applies as a whole.
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"Vocabolario completo: 11 parole.\r"
                             "Vocabolario ridotto: 2 parole.\rVocabolario bisensi: 2 parole."_s});
        // The path need not exist, because the dialogs object only notes the address it is asked
        // to open.
        m_window->setHelpPage(u"/tmp/verbix-help.html"_s);
        QTest::mouseClick(child<QPushButton>(u"AiutoV"_s), Qt::LeftButton);
        m_window->findChild<QAction *>(u"Aiuto1"_s)->trigger();
        QCOMPARE(m_dialogs->opened, (QList<QUrl>{QUrl::fromLocalFile(u"/tmp/verbix-help.html"_s),
                                                 QUrl::fromLocalFile(u"/tmp/verbix-help.html"_s)}));
        m_window->findChild<QAction *>(u"Exit1"_s)->trigger();
        QVERIFY(!m_window->isVisible());
    }

    void helpMenuAndAboutBox()
    {
        // "?": Aiuto, the site (hidden while no address is set), a separator, About.
        auto *bar = m_window->menuBar();
        QMenu *help = nullptr;
        // The menu is found by its caption, with the ampersand that marks its access key, since
        // the text of an action includes it.
        for (QAction *menu : bar->actions()) {
            if (menu->text() == u"&?"_s)
                help = menu->menu();
        }
        QVERIFY(help);
        QList<QAction *> items = help->actions();
        QCOMPARE(items.size(), 5);
        QCOMPARE(items.at(0)->objectName(), u"Aiuto1"_s);
        QCOMPARE(items.at(1)->objectName(), u"AiutoProgramma1"_s);
        QCOMPARE(items.at(1)->text(), u"Aiuto (nel &programma)"_s);
        // Takes the entry out of the local copy only; the menu itself keeps its five. The indices
        // below then count the other four in the order given above.
        items.removeAt(1);
        QCOMPARE(items.at(1)->objectName(), u"SitoWeb1"_s);
        QVERIFY(!items.at(1)->isVisible());
        QVERIFY(items.at(2)->isSeparator());
        QCOMPARE(items.at(3)->objectName(), u"Informazioni1"_s);
        QCOMPARE(items.at(3)->text(), u"About &VerBix..."_s);

        // About: the version, the folder of the word files, OK closes it.
        m_window->setDataFolder(u"/srv/parole"_s);
        QString version;
        QString folder;
        // Starts as true so that the final check fails if the box never appeared. The two empty
        // strings play the same part for the version and the folder.
        bool siteShown = true;
        QTimer::singleShot(0, m_window.get(), [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            // The texts are copied out while the box is open. The comparisons wait until it has
            // closed, so that a failing one cannot leave the modal loop running.
            version = box->findChild<QLabel *>(u"lblVer"_s)->text();
            folder = box->findChild<QLabel *>(u"lblCartella"_s)->text();
            siteShown = box->findChild<QLabel *>(u"Label8"_s)->isVisible();
            QTest::mouseClick(box->findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
        });
        items.at(3)->trigger();
        QCOMPARE(version, u"Versione "_s + QStringLiteral(VERBIX_VERSION));
        QCOMPARE(folder, u"Vocabolari caricati da: /srv/parole"_s);
        QVERIFY(!siteShown);

        // With a site set, the menu shows its host name and opens it.
        m_window->setWebLinks({QUrl(u"https://enigmi.example.org/"_s), QString()});
        // The same action as before is looked at again: setting the links changes the existing
        // menu entry instead of building a new menu, so the pointers in the list stay valid.
        QVERIFY(items.at(1)->isVisible());
        QCOMPARE(items.at(1)->text(), u"enigmi.example.org"_s);
        items.at(1)->trigger();
        QCOMPARE(m_dialogs->opened, QList<QUrl>{QUrl(u"https://enigmi.example.org/"_s)});
    }

    void enterInAnInputBoxStartsItsSearch_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("list");
        QTest::newRow("Vocabolario")
            << u"Vocabolario"_s << u"EditRicerca"_s << u"*a"_s << u"ListBoxV"_s;
        QTest::newRow("Anagramma")
            << u"Anagramma"_s << u"EditAnagramma"_s << u"amor"_s << u"ListBoxA"_s;
        QTest::newRow("Lettere") << u"Lettere"_s << u"EditLettere"_s << u"a"_s << u"ListBoxL"_s;
        QTest::newRow("Giochi") << u"Giochi"_s << u"EditGiochi"_s << u"roma"_s << u"ListBoxG"_s;
        QTest::newRow("Bisensi") << u"Bisensi"_s << u"EditBisensi"_s << u"*"_s << u"ListBoxB"_s;
    }
    // Runs for one page per row: the text goes into the page's input box and Return is pressed
    // there, with no button involved.
    void enterInAnInputBoxStartsItsSearch()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, list);
        selectPage(page);
        auto *edit = child<QLineEdit>(box);
        edit->setFocus();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!rows(child<QListView>(list)).isEmpty());
        QVERIFY(label(u"BarTime"_s)->text().startsWith(u"Tempo: "_s));
        // "0.000" is what the label shows before any run, so another value tells that a search was
        // started and timed. The list check alone could be met by lines put there in some other
        // way.
        QVERIFY(label(u"BarTime"_s)->text() != u"Tempo: 0.000"_s);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void messagesCarryTheirIcon()
    {
        // The two messages are set off in this order, and the icon list is compared as a whole, so
        // each icon is matched to its message: an error for the refused search, information for
        // the word counts.
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        m_window->findChild<QAction *>(u"Infovocabolari1"_s)->trigger();
        QCOMPARE(m_dialogs->messages.constFirst(), u"Niente da cercare!"_s);
        QCOMPARE(m_dialogs->icons,
                 (QList<Dialogs::Icon>{Dialogs::Icon::Error, Dialogs::Icon::Information}));
    }

    // A word file is read when a search first needs it. One that vanished since start-up ends
    // that run, or the "Info vocabolari" count, with the load message, the file and the reason
    // in its details; the run leaves the list and total as they were, and the program goes on.
    void aWordFileGoneSinceStartUpIsReportedAndTheProgramStays()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char *name : {"verbix2.voc", "verbix2.ana", "bisensi.txt"}) {
            QFile file(dir.filePath(QLatin1StringView(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("casa\r\ncosa\r\n");
        }
        Lexicon lexicon;
        QVERIFY(lexicon.load({dir.path()}));
        MainWindow window(lexicon, *m_dialogs);
        window.show();
        // Removed after loading succeeded and the window came up. Loading therefore must not have
        // read the words yet, or the count and the search below would still work from memory and
        // report nothing.
        QVERIFY(QFile::remove(dir.filePath(u"verbix2.voc"_s)));

        const QString details = dir.filePath(u"verbix2.voc"_s) + u": "_s + qt_error_string(ENOENT);
        window.findChild<QAction *>(u"Infovocabolari1"_s)->trigger();
        QCOMPARE(m_dialogs->messages, QStringList{RunTexts::loadError()});
        QCOMPARE(m_dialogs->details, QStringList{details});

        // A counterpart of radio() for this local window, as that helper looks only in the
        // fixture's one. It clicks the button whose caption matches; an unknown caption would
        // change nothing without any notice.
        const auto chooseVocabulary = [&window](const QString &caption) {
            for (QRadioButton *button :
                 window.findChild<QWidget *>(u"TipoVocV"_s)->findChildren<QRadioButton *>()) {
                if (button->text() == caption)
                    button->click();
            }
        };
        auto *list = window.findChild<QListView *>(u"ListBoxV"_s);
        auto *total = window.findChild<QLabel *>(u"TotaleV"_s);
        const QString totalAtStart = total->text();
        QTest::keyClicks(window.findChild<QLineEdit *>(u"EditRicerca"_s), u"c*"_s);
        QTest::mouseClick(window.findChild<QPushButton *>(u"RicercaV"_s), Qt::LeftButton);
        // The messages add up over the test: the first came from the word count, this second one
        // from the search. The details name the same file and reason both times.
        QCOMPARE(m_dialogs->messages.size(), 2);
        QCOMPARE(m_dialogs->messages.constLast(), RunTexts::loadError());
        QCOMPARE(m_dialogs->details.constLast(), details);
        // A run that failed must still leave the running state, or the pages would stay locked
        // after the message.
        QVERIFY(window.findChild<QTabWidget *>(u"PageControl1"_s)->isEnabled());
        // Not a search that found nothing: no search at all.
        QCOMPARE(rows(list), QStringList());
        QCOMPARE(total->text(), totalAtStart);

        // The reduced list is still there, and a search on it works.
        chooseVocabulary(u"Ridotto"_s);
        QTest::mouseClick(window.findChild<QPushButton *>(u"RicercaV"_s), Qt::LeftButton);
        const QStringList found{u"casa (4)"_s, u"cosa (4)"_s};
        QCOMPARE(rows(list), found);
        const QString totalFound = total->text();
        QVERIFY(!totalFound.isEmpty());

        // A second failed run leaves those results.
        chooseVocabulary(u"Completo"_s);
        QTest::mouseClick(window.findChild<QPushButton *>(u"RicercaV"_s), Qt::LeftButton);
        // The complete file is tried again and reported again: an earlier failure is not
        // remembered as an empty vocabulary, which would have replaced the list with the no-result
        // lines.
        QCOMPARE(m_dialogs->messages.size(), 3);
        QCOMPARE(rows(list), found);
        QCOMPARE(total->text(), totalFound);
    }

    // The meanings of the selected word in their own box, under the type description, which
    // keeps its lines; "dati non disponibili" where bisensi.sig is missing or unreadable.
    void meaningsOfTheSelectedWord_data()
    {
        QTest::addColumn<QString>("sig");
        QTest::newRow("with the meanings") << u"file"_s;
        QTest::newRow("without them") << u"missing"_s;
        QTest::newRow("a folder in their place") << u"folder"_s;
    }
    void meaningsOfTheSelectedWord()
    {
        QFETCH(QString, sig);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Three words with different types, of which the meanings file written below lists only
        // the first two, so the third one tests a word without an entry.
        const QList<QPair<const char *, QByteArray>> files = {
            {"verbix2.voc", "casa\r\n"},
            {"verbix2.ana", "casa\r\n"},
            {"bisensi.txt", "ancora,sb*\r\nporta,sv\r\nriso,s\r\n"}};
        for (const auto &[name, bytes] : files) {
            QFile file(dir.filePath(QLatin1StringView(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const QString sigPath = dir.filePath(u"bisensi.sig"_s);
        if (sig == u"file"_s) {
            QFile file(sigPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One line per word: the word, then its meanings, each behind a tab. Accented letters
            // are single bytes, as in the word files, and the checks below expect them back as
            // Unicode with one meaning on each line.
            file.write("ancora\t\xE0ncora: ferro della nave\tanc\xF3ra: di nuovo\r\n"
                       "porta\tapertura per entrare\tvoce di portare\r\n");
        } else if (sig == u"folder"_s) {
            // A folder of that name exists but cannot be read as a file. This separates "found but
            // unreadable" from "not there", which are told at different moments and with different
            // tooltips.
            QVERIFY(QDir(dir.path()).mkdir(u"bisensi.sig"_s));
        }
        Lexicon lexicon;
        QVERIFY(lexicon.load({dir.path()}));
        MainWindow window(lexicon, *m_dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QTabWidget *>(u"PageControl1"_s)
            ->setCurrentWidget(window.findChild<QWidget *>(u"Bisensi"_s));
        auto *meanings = window.findChild<QPlainTextEdit *>(u"SignificatiB"_s);
        auto *description = window.findChild<QPlainTextEdit *>(u"TipoB"_s);
        QVERIFY(meanings && description);
        QVERIFY(meanings->isReadOnly());
        // The box stands under the type description.
        QVERIFY(meanings->geometry().top() > description->geometry().bottom());
        const QString unavailable = u"dati non disponibili"_s;
        // A missing file is told at once; one that cannot be read, when first needed.
        QCOMPARE(meanings->toPlainText(), sig == u"missing"_s ? unavailable : QString());

        QTest::mouseClick(window.findChild<QPushButton *>(u"TuttiB"_s), Qt::LeftButton);
        // The file is read when a word is first described, not at start-up or for a search.
        QCOMPARE(lexicon.meaningsFile().isRead(), sig == u"missing"_s);
        auto *list = window.findChild<QListView *>(u"ListBoxB"_s);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QVERIFY(lexicon.meaningsFile().isRead());
        // The type letters of "ancora", "sb*", give one line each and in this order: s the noun, b
        // the adverb group, and the star the note on a shifted accent.
        QCOMPARE(description->toPlainText(),
                 u"Sostantivo\nAvverbio / preposizione / etc.\nPossibile spostamento di accento"_s);
        if (sig == u"file"_s) {
            QCOMPARE(meanings->toPlainText(),
                     u"\u00E0ncora: ferro della nave\nanc\u00F3ra: di nuovo"_s);
        } else {
            QCOMPARE(meanings->toPlainText(), unavailable);
            QVERIFY2(meanings->toolTip().contains(u"bisensi.sig"_s),
                     qPrintable(meanings->toolTip()));
            // The tooltip gives the full path only where something of that name exists but cannot
            // be read. For a missing file there is no one place to point to, so the bare name must
            // do.
            QCOMPARE(meanings->toolTip().contains(sigPath), sig == u"folder"_s);
        }
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(description->toPlainText(), u"Sostantivo\nVerbo"_s);
        QCOMPARE(meanings->toPlainText(),
                 sig == u"file"_s ? u"apertura per entrare\nvoce di portare"_s : unavailable);
        // A word the file does not list: an empty box.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(description->toPlainText(), u"Sostantivo"_s);
        // "riso" has no line in the meanings file. With the file at hand the box is empty, as that
        // word simply has none; without the file it keeps saying that no data are available.
        QCOMPARE(meanings->toPlainText(), sig == u"file"_s ? QString() : unavailable);
        // The lines of the symbol help describe nothing.
        QTest::mouseClick(window.findChild<QToolButton *>(u"SpeedButton2"_s), Qt::LeftButton);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        QVERIFY(description->toPlainText().isEmpty());
        // Deselecting a word clears the meanings but not the notice of unavailable data, which
        // concerns the file and not the word.
        QCOMPARE(meanings->toPlainText(), sig == u"file"_s ? QString() : unavailable);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void theTypeDescriptionFollowsTheKeyboard()
    {
        // Words of different types, so that each line has a description of its own.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The descriptions have 3, 2, 1 and 2 lines, and the two of equal length differ in their
        // second line, so a description that lagged one row behind the selection would be caught
        // at each step.
        const QList<QPair<const char *, QByteArray>> files = {
            {"verbix2.voc", "casa\r\n"},
            {"verbix2.ana", "casa\r\n"},
            {"bisensi.txt", "ancora,sb*\r\nporta,sv\r\nriso,s\r\nvite,sg\r\n"}};
        for (const auto &[name, bytes] : files) {
            QFile file(dir.filePath(QLatin1StringView(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Lexicon lexicon;
        QVERIFY(lexicon.load({dir.path()}));
        MainWindow window(lexicon, *m_dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *tabs = window.findChild<QTabWidget *>(u"PageControl1"_s);
        tabs->setCurrentWidget(window.findChild<QWidget *>(u"Bisensi"_s));
        QTest::mouseClick(window.findChild<QPushButton *>(u"TuttiB"_s), Qt::LeftButton);
        auto *list = window.findChild<QListView *>(u"ListBoxB"_s);
        auto *description = window.findChild<QPlainTextEdit *>(u"TipoB"_s);
        QCOMPARE(list->model()->rowCount(), 4);

        // A click, then the arrows and the page keys.
        const QModelIndex first = list->model()->index(0, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        QCOMPARE(description->toPlainText(),
                 u"Sostantivo\nAvverbio / preposizione / etc.\nPossibile spostamento di accento"_s);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(description->toPlainText(), u"Sostantivo\nVerbo"_s);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(description->toPlainText(), u"Sostantivo"_s);
        // From row 2 only one row is left below, so the page key lands on the last row, 3, and
        // does not run past the end.
        QTest::keyClick(list, Qt::Key_PageDown);
        QCOMPARE(list->currentIndex().row(), 3);
        QCOMPARE(description->toPlainText(), u"Sostantivo\nAggettivo"_s);
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(description->toPlainText(),
                 u"Sostantivo\nAvverbio / preposizione / etc.\nPossibile spostamento di accento"_s);
        QTest::keyClick(list, Qt::Key_Up); // already on the first line: nothing changes
        QCOMPARE(list->currentIndex().row(), 0);
        // Two line breaks mean three lines, still the description of the first word. A key press
        // that moves nothing must not clear the box.
        QCOMPARE(description->toPlainText().count(u'\n'), 2);
    }

    void theWindowGrows()
    {
        // It opens at its first size, which is its smallest, and it can be enlarged.
        const QSize start = m_window->size();
        QCOMPARE(m_window->minimumSize(), start);
        QVERIFY(m_window->maximumWidth() > start.width());
        QVERIFY(m_window->maximumHeight() > start.height());

        struct Seen
        {
            // The places of the controls followed through the resize. They are compared before and
            // after, so the test holds whatever the first size of the window is.
            QRect list, edit, button, total, description, board, pattern;
        };
        // Each page is selected before its controls are measured, because a tab widget lays out
        // just the page it shows; a hidden page could still report its old geometry.
        auto seen = [this] {
            Seen now;
            selectPage(u"Vocabolario"_s);
            now.list = child<QListView>(u"ListBoxV"_s)->geometry();
            now.edit = child<QLineEdit>(u"EditRicerca"_s)->geometry();
            now.button = child<QPushButton>(u"RicercaV"_s)->geometry();
            now.total = child<QLabel>(u"TotaleV"_s)->geometry();
            selectPage(u"Bisensi"_s);
            now.description = child<QPlainTextEdit>(u"TipoB"_s)->geometry();
            now.pattern = child<QLineEdit>(u"EditBisensi"_s)->geometry();
            selectPage(u"Lavagna"_s);
            now.board = child<QWidget>(u"grdLavagna"_s)->geometry();
            return now;
        };
        const Seen before = seen();
        m_window->resize(start + QSize(300, 200));
        // The window system may apply a resize later, so the size is polled until it arrives
        // before anything is measured.
        QTRY_COMPARE(m_window->size(), start + QSize(300, 200));
        const Seen after = seen();
        // The lists, the type description and the board grow; the other controls stay put.
        QCOMPARE(after.list.topLeft(), before.list.topLeft());
        // The bounds leave some slack: of the 300 added pixels the list must gain at least 250,
        // and at least 100 of the 200 in height. Layout spacing can change a little without
        // breaking the test.
        QVERIFY(after.list.width() >= before.list.width() + 250);
        QVERIFY(after.list.height() >= before.list.height() + 100);
        QVERIFY(after.description.height() > before.description.height());
        QVERIFY(after.description.width() > before.description.width());
        QVERIFY(after.board.width() >= before.board.width() + 250);
        QVERIFY(after.board.height() >= before.board.height() + 150);
        QCOMPARE(after.edit, before.edit);
        QCOMPARE(after.button, before.button);
        QCOMPARE(after.pattern, before.pattern);
        QCOMPARE(after.total.top(), before.total.top());
        // Smaller than the first size it does not go.
        m_window->resize(start - QSize(100, 100));
        // Compared at once and without polling, as Qt bounds the requested size by the minimum
        // size before it goes anywhere.
        QCOMPARE(m_window->size(), start);
    }

    void ctrlTabGoesThroughTheCrosswordPage()
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        selectPage(u"Giochi"_s);
        QTest::keyClick(child<QLineEdit>(u"EditGiochi"_s), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget(), child<QWidget>(u"Cruciverba"_s));
        QVERIFY(child<QWidget>(u"Cruciverba"_s)->isVisible());
        // The key goes to whatever widget now has the focus, so the crossword page must let
        // Ctrl+Tab through as well. A page that swallowed it would be a dead end.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget(), child<QWidget>(u"Bisensi"_s));
        QCOMPARE(m_window->searchPage()->objectName(), u"Bisensi"_s);
        // Going backwards arrives as its own key, Backtab with Shift held, and not as Tab with
        // Shift, so it needs handling of its own.
        QTest::keyClick(child<QLineEdit>(u"EditBisensi"_s), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentWidget(), child<QWidget>(u"Cruciverba"_s));
    }

    void tabFollowsTheButtonsAsTheyStand()
    {
        auto *save = child<QPushButton>(u"SalvaV"_s);
        save->setFocus();
        // The names are gathered first and compared in one go, so that a wrong order is shown in
        // full and not just at its first difference.
        QStringList order{save->objectName()};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(order, (QStringList{u"SalvaV"_s, u"CopiaV"_s, u"StampaV"_s, u"AiutoV"_s}));
        // Buttons that show only a picture say what they do.
        QVERIFY(!child<QToolButton>(u"SpeedButton1"_s)->toolTip().isEmpty());
        QVERIFY(!child<QToolButton>(u"SpeedButton2"_s)->toolTip().isEmpty());
        QVERIFY(!child<QPushButton>(u"btnClearLav"_s)->toolTip().isEmpty());
    }

    void thePrintDialogHasNoTitleBarButtons()
    {
        // Stays false if no dialog came up. The window flags are copied out while the dialog
        // lives, and checked after it has closed.
        bool checked = false;
        Qt::WindowFlags flags;
        QTimer::singleShot(0, m_window.get(), [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            flags = dialog->windowFlags();
            checked = true;
            dialog->findChild<QPushButton *>(u"BitBtn2"_s)->click();
        });
        QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        QVERIFY(checked);
        // This flag makes Qt leave out its default title bar hints. Each button then has to be
        // requested on its own, and the loop below makes sure that none is.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (const Qt::WindowType button :
             {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            QVERIFY(!(flags & button));
    }

    void toolWindowsOpenFreshEachTime_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("palindroma")
            << u"Controllofrasepalindroma1"_s << u"Controllo frase palindroma"_s;
        QTest::newRow("cernita") << u"Controllocernitatotale1"_s << u"Controllo cernita totale"_s;
        QTest::newRow("anagrammata") << u"Frasianagrammate1"_s << u"Controllo frase anagrammata"_s;
        QTest::newRow("AFA") << u"Analisifrasianagrammate1"_s << u"Analisi frasi anagrammate"_s;
    }
    // Opens each tool window twice. The first round leaves a text in the first box and the second
    // round must find all boxes empty, which would fail if the window were only hidden and shown
    // again.
    void toolWindowsOpenFreshEachTime()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        int shown = 0;
        QStringList problems;
        for (int round = 0; round < 2; ++round) {
            // Checked inside the modal loop, asserted after it: the window always gets closed.
            QTimer::singleShot(0, m_window.get(), [&, round] {
                QWidget *tool = QApplication::activeModalWidget();
                if (!tool)
                    return;
                ++shown;
                if (tool->windowTitle() != title)
                    problems << u"title "_s + tool->windowTitle();
                // The main window is minimised while the tool is open and must be back when the
                // trigger returns, which is checked after the modal loop in each round.
                if (!m_window->isMinimized())
                    problems << u"main window not minimised"_s;
                // What the first window was given is gone in the second: a fresh window.
                const QList<QLineEdit *> boxes = tool->findChildren<QLineEdit *>();
                for (QLineEdit *box : boxes) {
                    if (!box->text().isEmpty())
                        problems << u"round %1: %2 holds %3"_s.arg(round).arg(box->objectName(),
                                                                              box->text());
                }
                if (round == 0 && !boxes.isEmpty())
                    boxes.constFirst()->setText(u"ROMA"_s);
                tool->close();
            });
            m_window->findChild<QAction *>(action)->trigger();
            QVERIFY(!m_window->isMinimized());
        }
        QCOMPARE(problems, QStringList());
        QVERIFY(!m_window->findChild<QAction *>(u"Specchio1"_s)->isVisible());
        // Both rounds must have found their window. Without this count an empty list of problems
        // could also mean that nothing was looked at.
        QCOMPARE(shown, 2);
    }

    void printing()
    {
        // Each Stampa opens the one print dialog; what the queued step does there decides.
        auto inPrintDialog = [this](const std::function<void(QWidget *)> &step) {
            // The step is captured by value because the timer runs it after this helper has
            // returned. Queue it before pressing the print button, whose click blocks until the
            // dialog closes.
            QTimer::singleShot(0, m_window.get(), [step] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog || dialog->windowTitle() != u"Stampa"_s) {
                    // Some other modal window is closed, so that the click that opened it can
                    // return and the checks after it fail in the normal way.
                    if (dialog)
                        dialog->close();
                    return;
                }
                step(dialog);
            });
        };
        auto press = [](QWidget *dialog, const QString &name) {
            dialog->findChild<QPushButton *>(name)->click();
        };

        // The Vocabolario page: its name, its pattern and every line of its list.
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*a"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        const QStringList found = rows(child<QListView>(u"ListBoxV"_s));
        QVERIFY(found.size() > 2);
        inPrintDialog([&](QWidget *d) { press(d, u"BitBtn1"_s); });
        QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->jobs.size(), 1);
        PrintJob job = m_dialogs->jobs.constFirst();
        QCOMPARE(job.title, u"Verbix " VERBIX_VERSION ""_s);
        QCOMPARE(job.pageName, u"Vocabolario"_s);
        QCOMPARE(job.input, u"*a"_s);
        QCOMPARE(job.lines, found);
        QCOMPARE(job.layout, PrintJob::Layout::Compact);
        // Beyond the contents of the job, the lines must survive a real round trip: printed into a
        // PDF and read back in the order of the list.
        QCOMPARE(printedLines(job), found);

        // Annulla prints nothing; the layout chosen stays chosen; the printer setup is reached.
        inPrintDialog([&](QWidget *d) {
            // Picks the second layout, asks for the printer setup and then cancels. Nothing may be
            // printed, but the choice of layout has to last until the next opening, where no
            // layout is clicked and the job still comes out extended.
            d->findChild<QWidget *>(u"TipoStampa"_s)->findChildren<QRadioButton *>().at(1)->click();
            press(d, u"BitBtn3"_s);
            press(d, u"BitBtn2"_s);
        });
        QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->jobs.size(), 1);
        QCOMPARE(m_dialogs->setupAsked, 1);
        inPrintDialog([&](QWidget *d) { press(d, u"BitBtn1"_s); });
        QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->jobs.size(), 2);
        job = m_dialogs->jobs.constLast();
        QCOMPARE(job.layout, PrintJob::Layout::Extended);
        QCOMPARE(printedLines(job), found);

        // The Anagramma page prints the sub-page shown, with its own input box.
        selectPage(u"Anagramma"_s);
        radio(u"TipoVocA"_s, u"Completo"_s)->click();
        QTest::keyClicks(child<QLineEdit>(u"EditAnagramma"_s), u"amor"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaA"_s), Qt::LeftButton);
        child<QTabWidget>(u"PageControl2"_s)->setCurrentIndex(1);
        inPrintDialog([&](QWidget *d) { press(d, u"BitBtn1"_s); });
        QTest::mouseClick(child<QPushButton>(u"StampaA"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->jobs.size(), 3);
        job = m_dialogs->jobs.constLast();
        QCOMPARE(job.pageName, u"Anagramma"_s);
        QCOMPARE(job.input, u"amor"_s);
        QCOMPARE(job.lines, rows(child<QListView>(u"ListBoxPI"_s)));

        // Another page: its own name and box; a printer that fails is reported as an error.
        selectPage(u"Giochi"_s);
        QTest::keyClicks(child<QLineEdit>(u"EditGiochi"_s), u"roma"_s);
        m_dialogs->printerReady = false;
        inPrintDialog([&](QWidget *d) { press(d, u"BitBtn1"_s); });
        QTest::mouseClick(child<QPushButton>(u"StampaG"_s), Qt::LeftButton);
        // The job is recorded although the printer fails, so the count goes up to 4. The failure
        // shows only in the message and its icon.
        QCOMPARE(m_dialogs->jobs.size(), 4);
        QCOMPARE(m_dialogs->jobs.constLast().pageName, u"Giochi"_s);
        QCOMPARE(m_dialogs->jobs.constLast().input, u"roma"_s);
        QCOMPARE(m_dialogs->messages.constLast(),
                 u"Impossibile stampare: nessuna stampante disponibile."_s);
        QCOMPARE(m_dialogs->icons.constLast(), Dialogs::Icon::Error);
        m_window->findChild<QAction *>(u"Stampante1"_s)->trigger();
        // The first request came from the button in the print dialog and this second one from the
        // menu; both reach the same setup.
        QCOMPARE(m_dialogs->setupAsked, 2);
    }

    void anagramPageTakesPhrasesAsPeopleWriteThem_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("anagrams");
        const QString one = u"--- 1 parola:"_s;
        const QString two = u"--- 2 parole:"_s;
        QTest::newRow("apostrophe")
            << u"c'asa"_s << QStringList{one, QString(), u"casa"_s, QString(), two, QString()};
        QTest::newRow("punctuation and capitals")
            << u"RO-MA!"_s << QStringList{one, QString(), u"roma"_s, QString(), two, QString()};
        QTest::newRow("accented capital lowered")
            << u"CÀSA"_s << QStringList{one, QString(), u"càsa"_s, QString(), two, QString()};
        QTest::newRow("digits and a comma")
            << u"ca, sa 2"_s << QStringList{one, QString(), u"casa"_s, QString(), two, QString()};
        // A phrase that already reads exactly as the one-word line is no anagram of itself and is
        // left out. The rows above differ from their result by an apostrophe, capitals or other
        // characters, and there the word is listed.
        QTest::newRow("typed as the one-word line")
            << u"casa"_s << QStringList{QString(), u" Nessun anagramma trovato."_s};
    }
    void anagramPageTakesPhrasesAsPeopleWriteThem()
    {
        QFETCH(QString, phrase);
        QFETCH(QStringList, anagrams);
        selectPage(u"Anagramma"_s);
        radio(u"TipoVocA"_s, u"Completo"_s)->click();
        // Set directly and not typed, since the key simulation takes ASCII only and one of the
        // phrases holds an accented capital.
        child<QLineEdit>(u"EditAnagramma"_s)->setText(phrase);
        QTest::mouseClick(child<QPushButton>(u"RicercaA"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxA"_s)), anagrams);
    }

    void aStoppedRunSaysSo()
    {
        reopenOnManyWords();
        auto *status = label(u"BarComment"_s);
        auto *total = label(u"TotaleV"_s);
        auto *edit = child<QLineEdit>(u"EditRicerca"_s);

        // Stop is pressed at the search's first pump after results were found.
        auto *stop = child<QPushButton>(u"Stop"_s);
        QMetaObject::Connection pressStop =
            connect(&m_window->runFrame(), &RunFrame::pumped, stop, [&] {
                // The search over 14,641 words pumps before words 0 and 10000. At the first pump
                // the counter is still 0, so Stop is pressed at the second, which leaves exactly
                // 10,000 results.
                if (vocabularyCounter() > 0 && stop->isVisible())
                    stop->click();
            });
        QTest::keyClicks(edit, u"*"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        // Disconnected right after the run so that the later search, which has to go through to
        // its end, cannot be stopped by the same handler.
        disconnect(pressStop);
        const int found = vocabularyCounter();
        QCOMPARE(found, 10000);
        QCOMPARE(status->text(), u"Ricerca interrotta: 10000 parole trovate."_s);
        QCOMPARE(total->text(), u"Totale: 10000 (interrotta)"_s);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)).size(), found);

        // Stampa's header says so; Salva writes the list as it stands.
        const auto print = [this] {
            QTimer::singleShot(0, m_window.get(), [] {
                if (QWidget *dialog = QApplication::activeModalWidget())
                    dialog->findChild<QPushButton *>(u"BitBtn1"_s)->click();
            });
            QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        };
        print();
        QCOMPARE(m_dialogs->jobs.size(), 1);
        QVERIFY(m_dialogs->jobs.constLast().interrupted);
        QCOMPARE(m_dialogs->jobs.constLast().lines.size(), found);
        QTemporaryDir out;
        m_dialogs->saveName = out.filePath(u"interrotta.txt"_s);
        QTest::mouseClick(child<QPushButton>(u"SalvaV"_s), Qt::LeftButton);
        QFile saved(m_dialogs->saveName);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QCOMPARE(text.count("\r\n"), found);
        QVERIFY(text.startsWith("aaaa (4)\r\n"));
        // The saved file holds the result lines and nothing about the stop, so the mark belongs to
        // the labels and the printout alone.
        QVERIFY(!text.contains("interrotta"));

        // A run that goes through reads as complete again.
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        edit->clear();
        QTest::keyClicks(edit, u"ab*"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        // The first two letters are fixed and the other two range over eleven letters each: 11 *
        // 11 = 121.
        QCOMPARE(status->text(), u"121 parole trovate."_s);
        QCOMPARE(total->text(), u"Totale: 121"_s);
        print();
        QVERIFY(!m_dialogs->jobs.constLast().interrupted);
    }

    void aNewSearchShowsItsListFromTheTop()
    {
        reopenOnManyWords();
        selectPage(u"Giochi"_s);
        auto *edit = child<QLineEdit>(u"EditGiochi"_s);
        auto *list = child<QListView>(u"ListBoxG"_s);
        QTest::keyClicks(edit, u"abcd"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        // A list view puts off laying out its items, so the scroll bar gets its range only when
        // the pending events have run. Without this step the maximum could still be that of the
        // old contents.
        QCoreApplication::processEvents();
        QScrollBar *bar = list->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the list should be longer than its view");
        list->scrollToBottom();
        QCOMPARE(bar->value(), bar->maximum());

        edit->clear();
        QTest::keyClicks(edit, u"bcde"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        // Besides the value of the scroll bar, the row that really lies at the top edge is
        // checked, in case the two should disagree.
        QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 0);
    }

    void keysOnEveryPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("buttons"); // Salva, Copia, Stampa, Aiuto
        QTest::addColumn<QString>("list");
        QTest::newRow("Vocabolario")
            << u"Vocabolario"_s << u"EditRicerca"_s << u"c*"_s
            << QStringList{u"SalvaV"_s, u"CopiaV"_s, u"StampaV"_s, u"AiutoV"_s} << u"ListBoxV"_s;
        QTest::newRow("Anagramma")
            << u"Anagramma"_s << u"EditAnagramma"_s << u"casa"_s
            << QStringList{u"SalvaA"_s, u"CopiaA"_s, u"StampaA"_s, u"AiutoA"_s} << u"ListBoxA"_s;
        QTest::newRow("Lettere") << u"Lettere"_s << u"EditLettere"_s << u"ca"_s
                                 << QStringList{u"SalvaL"_s, u"CopiaL"_s, u"StampaL"_s, u"AiutoL"_s}
                                 << u"ListBoxL"_s;
        QTest::newRow("Giochi") << u"Giochi"_s << u"EditGiochi"_s << u"casa"_s
                                << QStringList{u"SalvaG"_s, u"CopiaG"_s, u"StampaG"_s, u"AiutoG"_s}
                                << u"ListBoxG"_s;
        // The names of the buttons on this page run backwards, 9 for saving, 8 for copying and 7
        // for printing. The order within the list is what counts, as the test picks them by
        // position.
        QTest::newRow("Bisensi") << u"Bisensi"_s << u"EditBisensi"_s << u"*"_s
                                 << QStringList{u"BitBtn9"_s, u"BitBtn8"_s, u"BitBtn7"_s,
                                                u"AiutoB"_s}
                                 << u"ListBoxB"_s;
    }
    void keysOnEveryPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QStringList, buttons);
        QFETCH(QString, list);
        m_window->setHelpPage(u"/tmp/verbix-help.html"_s);
        selectPage(page);
        auto *edit = child<QLineEdit>(input);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        const QStringList shown = rows(child<QListView>(list));
        QVERIFY(!shown.isEmpty());

        // The tooltips name the keys.
        const QStringList keys{u"(Ctrl+S)"_s, u"(Ctrl+Shift+C)"_s, u"(Ctrl+P)"_s, u"(F1)"_s};
        // The two lists run in parallel: the button at each position must end its tooltip with the
        // key at the same position.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(child<QPushButton>(buttons[i])->toolTip().endsWith(keys[i]),
                     qPrintable(child<QPushButton>(buttons[i])->toolTip()));

        // Ctrl+S saves (the dialog is asked), Ctrl+Shift+C copies the list, Ctrl+P prints it.
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_dialogs->saveAsked, 1);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_dialogs->messages.constLast(),
                 u"%1 righe copiate negli Appunti."_s.arg(shown.size()));
        QCOMPARE(m_dialogs->clipboard, shown.join(u"\r\n"_s) + u"\r\n"_s);
        QString printTitle;
        QTimer::singleShot(0, m_window.get(), [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                printTitle = dialog->windowTitle();
                dialog->findChild<QPushButton *>(u"BitBtn1"_s)->click();
            }
        });
        QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printTitle, u"Stampa"_s);
        QCOMPARE(m_dialogs->jobs.size(), 1);
        QCOMPARE(m_dialogs->jobs.constLast().lines, shown);
        QCOMPARE(m_dialogs->jobs.constLast().pageName, page);
        // Back from the print dialog: its window has handed the activation back.
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());

        // F1 opens the page's own section, which the help page has; the button opens its top.
        QTest::keyClick(edit, Qt::Key_F1);
        QCOMPARE(m_dialogs->opened.size(), 1);
        const QUrl section = m_dialogs->opened.constLast();
        QCOMPARE(section.toLocalFile(), u"/tmp/verbix-help.html"_s);
        // The section is named after the page's object name in lower case. Renaming a page
        // therefore also needs the matching id in the help page, which the next check looks up in
        // the shipped file.
        QCOMPARE(section.fragment(), page.toLower());
        QVERIFY(helpSections().contains(section.fragment()));
        QTest::mouseClick(child<QPushButton>(buttons[3]), Qt::LeftButton);
        QCOMPARE(m_dialogs->opened.constLast(), QUrl::fromLocalFile(u"/tmp/verbix-help.html"_s));

        // The keys belong to the page shown: on another page they do its commands, not these.
        const bool toLetters = page == u"Vocabolario"_s;
        selectPage(toLetters ? u"Lettere"_s : u"Vocabolario"_s);
        auto *other = child<QLineEdit>(toLetters ? u"EditLettere"_s : u"EditRicerca"_s);
        other->setFocus();
        QTest::keyClick(other, Qt::Key_F1);
        // Three requests so far: F1 on the first page, its help button, and F1 on the other page,
        // whose section must be a different one.
        QCOMPARE(m_dialogs->opened.size(), 3);
        QVERIFY(m_dialogs->opened.constLast().fragment() != page.toLower());
    }

    void f1OnTheBoard()
    {
        m_window->setHelpPage(u"/tmp/verbix-help.html"_s);
        // The board is not one of the search pages and leaves searchPage() as it was, so its help
        // section cannot be taken from there but must come from the page shown.
        selectPage(u"Lavagna"_s);
        QTest::keyClick(child<QLineEdit>(u"txtParolaL"_s), Qt::Key_F1);
        QCOMPARE(m_dialogs->opened.size(), 1);
        QCOMPARE(m_dialogs->opened.constLast().fragment(), u"lavagna"_s);
        QVERIFY(helpSections().contains(u"lavagna"_s));
    }

    void ctrlCCopiesTheSelectedLine()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"c?sa"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        auto *view = child<QListView>(u"ListBoxV"_s);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(2, 0)).center());
        // Copies the bare line, without a line end and without a message, unlike the copy button,
        // which takes the whole list and reports the number of lines.
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(m_dialogs->clipboard, u"càsa (4)"_s);
        QVERIFY(m_dialogs->messages.isEmpty());
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(m_dialogs->clipboard, u"cosa (4)"_s);
    }

    void helpFallsBackOnTheProgramsOwnWindow()
    {
        // The shipped page is needed here, because the program's own window really loads it and
        // the test reads its text and scroll position.
        const QString page = QStringLiteral(VERBIX_SHIPPED_DATA "/verbix-help.html");
        m_window->setHelpPage(page);
        m_dialogs->urlOpens = false; // no browser on this desktop
        QTest::mouseClick(child<QPushButton>(u"AiutoV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->opened.size(), 1); // the desktop was asked first
        auto *help = m_window->findChild<QDialog *>(u"HelpWindow"_s);
        QVERIFY(help);
        QVERIFY(help->isVisible());
        auto *browser = help->findChild<QTextBrowser *>(u"HelpBrowser"_s);
        QCOMPARE(browser->source(), QUrl::fromLocalFile(page));
        QVERIFY(browser->toPlainText().contains(u"VerBix - Guida"_s));

        // F1 on a page: the same window, at the page's section.
        selectPage(u"Giochi"_s);
        QTest::keyClick(child<QLineEdit>(u"EditGiochi"_s), Qt::Key_F1);
        // The earlier window is used again and moved to the section. Counting the windows makes
        // sure that repeated help requests do not pile up new ones.
        QCOMPARE(m_window->findChildren<QDialog *>(u"HelpWindow"_s).size(), 1);
        QCOMPARE(browser->source().fragment(), u"giochi"_s);
        QVERIFY(browser->verticalScrollBar()->value() > 0);

        // With a browser on the desktop, no window of the program's own is needed...
        help->close();
        m_dialogs->urlOpens = true;
        QTest::mouseClick(child<QPushButton>(u"AiutoG"_s), Qt::LeftButton);
        QVERIFY(!help->isVisible());
        // ...but "Aiuto (nel programma)" opens it all the same, without asking the desktop.
        const qsizetype asked = m_dialogs->opened.size();
        m_window->findChild<QAction *>(u"AiutoProgramma1"_s)->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(m_dialogs->opened.size(), asked);
        QCOMPARE(browser->source(), QUrl::fromLocalFile(page));
    }

    void enterInThePrintDialogPrintsAfterThePrinterSetup()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"c*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QTimer::singleShot(0, m_window.get(), [] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            // The setup leaves the focus on its button; Enter there then prints.
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            auto *setup = dialog->findChild<QPushButton *>(u"BitBtn3"_s);
            setup->setFocus();
            setup->click();
            // Return is sent to the setup button on purpose: it must print and not press the
            // focused button again. The counts at the end show it, with one setup and one job.
            QTest::keyClick(setup, Qt::Key_Return);
            // If Return did not close the dialog it is closed here, so that the click that opened
            // it returns and the counts can fail properly.
            if (dialog->isVisible())
                dialog->close();
        });
        QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->setupAsked, 1);
        QCOMPARE(m_dialogs->jobs.size(), 1);
    }

    void focusComesBackAfterADialog_data()
    {
        QTest::addColumn<QString>("command"); // what opens the dialog or tool window
        QTest::addColumn<bool>("focused");    // whether a widget had the focus before
        QTest::newRow("print dialog, a box had it") << u"print"_s << true;
        QTest::newRow("print dialog, none had it") << u"print"_s << false;
        QTest::newRow("tool window, a box had it") << u"tool"_s << true;
        QTest::newRow("tool window, none had it") << u"tool"_s << false;
        QTest::newRow("About box, none had it") << u"about"_s << false;
    }
    void focusComesBackAfterADialog()
    {
        QFETCH(QString, command);
        QFETCH(bool, focused);
        selectPage(u"Giochi"_s);
        auto *input = child<QLineEdit>(u"EditGiochi"_s);
        // A check box is chosen because it is not the page's input box. Focus that comes back to
        // it can thus be told from the fallback, which gives the focus to the input box when no
        // widget had it.
        QWidget *before = child<QWidget>(u"chkZeppe"_s);
        before->setFocus();
        QCOMPARE(QApplication::focusWidget(), before);
        if (!focused) {
            before->clearFocus();
            QVERIFY(!QApplication::focusWidget());
        }
        QTimer::singleShot(0, m_window.get(), [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        if (command == u"print"_s)
            child<QPushButton>(u"StampaG"_s)->click(); // as Ctrl+P does: the focus stays
        else if (command == u"tool"_s)
            m_window->findChild<QAction *>(u"Controllofrasepalindroma1"_s)->trigger();
        else
            m_window->findChild<QAction *>(u"Informazioni1"_s)->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        // The expected widget depends on the row: the one that had the focus before, or else the
        // input box of the page shown.
        QCOMPARE(QApplication::focusWidget(), focused ? before : static_cast<QWidget *>(input));
    }

    void pageSwitchesSetTheSearchPage()
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        auto select = [&](const QString &page) { tabs->setCurrentWidget(child<QWidget>(page)); };
        // The board is visited after Vocabolario and again after Giochi. Each time the search page
        // must remain the last one shown, so it is remembered and not just the current tab.
        select(u"Lavagna"_s);
        QCOMPARE(m_window->searchPage()->objectName(), u"Vocabolario"_s);
        select(u"Giochi"_s);
        QCOMPARE(m_window->searchPage()->objectName(), u"Giochi"_s);
        select(u"Lavagna"_s);
        QCOMPARE(m_window->searchPage()->objectName(), u"Giochi"_s);
        select(u"Bisensi"_s);
        QCOMPARE(m_window->searchPage()->objectName(), u"Bisensi"_s);
        select(u"Vocabolario"_s);
        QCOMPARE(m_window->searchPage()->objectName(), u"Vocabolario"_s);
    }

private:
    // The list lines of job as they come out of a PDF printer, read back with pdftotext.
    QStringList printedLines(const PrintJob &job)
    {
        // Prints the job to a PDF, has it turned into text and rebuilds the list from that. If
        // printing or the conversion does not finish, the result is empty and the caller's
        // comparison fails. The pdftotext program has to be installed.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"stampa.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (!ResultPrinter::print(printer, job))
            return {};
        QProcess text;
        // The option keeps the columns side by side, padded with spaces, which the splitting below
        // relies on. The dash sends the text to standard output.
        text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        if (!text.waitForFinished(60000))
            return {};
        QStringList lines;
        // The line with the search input closes the page header, so it marks where the list
        // begins. It is trimmed because the rows compared with it are trimmed too.
        const QString header = ResultPrinter::inputLine(job.input).trimmed();
        bool inList = false;
        // Two or more spaces part the columns, while a single space stays within a cell, so "casa
        // (4)" remains whole. A list line with two spaces in a row would be cut apart.
        const QRegularExpression gap(u"\\s{2,}"_s);
        QList<QStringList> cells;
        for (const QString &row : QString::fromUtf8(text.readAllStandardOutput()).split(u'\n')) {
            const QString trimmed = row.trimmed();
            if (trimmed == header) {
                inList = true;
            } else if (inList && !trimmed.isEmpty() && !trimmed.startsWith(u"Pagina "_s)) {
                cells.append(trimmed.split(gap));
            }
        }
        // Column by column, as the compact layout flows the lines.
        for (qsizetype c = 0; c < 8; ++c) {
            for (const QStringList &row : std::as_const(cells)) {
                // The last column may be shorter than the others, so a row can have fewer cells
                // than the one being read.
                if (c < row.size())
                    lines.append(row.at(c));
            }
        }
        return lines;
    }

    // The window again, on the word files of every four-letter word over a to k.
    void reopenOnManyWords()
    {
        // The window goes first because it works on the lexicon about to be replaced. The
        // recording dialogs are kept, and with them whatever they have recorded so far.
        m_window.reset();
        m_manyWords = std::make_unique<QTemporaryDir>();
        QVERIFY(writeManyWords(*m_manyWords));
        m_lexicon = std::make_unique<Lexicon>();
        QVERIFY(m_lexicon->load({m_manyWords->path()}));
        m_window = std::make_unique<MainWindow>(*m_lexicon, *m_dialogs);
        m_window->show();
        // Waits for activation and not just exposure, since the tests on this window type into it
        // and depend on the focus.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Switches by way of the tab widget and not by clicking the tab, so it also works where the
    // tab bar would have to scroll. The page is named by its object name, not by its caption.
    void selectPage(const QString &page)
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        tabs->setCurrentWidget(child<QWidget>(page));
    }
    template <typename W> W *child(const QString &name) const
    {
        W *widget = m_window->findChild<W *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLabel *label(const QString &name) const { return child<QLabel>(name); }
    //! The count of the Vocabolario page's last run.
    int vocabularyCounter() const { return child<SearchPage>(u"Vocabolario"_s)->counter(); }
    // Finds a button by the caption the user sees, within the widget that groups it, because the
    // same captions occur on several pages. The match is exact, and a caption that is not found
    // ends the program.
    QRadioButton *radio(const QString &group, const QString &caption) const
    {
        for (QRadioButton *button : child<QWidget>(group)->findChildren<QRadioButton *>()) {
            if (button->text() == caption)
                return button;
        }
        qFatal("no radio button %s", qPrintable(caption));
    }

    std::unique_ptr<Lexicon> m_lexicon;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    // Declared after the lexicon and the dialogs, so that it would be destroyed before them even
    // if cleanup() had not run.
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_manyWords; // the files of reopenOnManyWords()
};

// The widgets need a full QApplication, which this macro creates before it runs the tests. The
// class has its Q_OBJECT in a source file, so the generated code is included below.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
