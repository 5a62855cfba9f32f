// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The run frame around engines that stand in for the searches: how a run ends when its engine
// completes, overflows or finds that a word list cannot be read.
#include "RecordingDialogs.h"
#include "lexicon/LoadError.h"
#include "search/ResultSink.h"
#include "search/RunTexts.h"
#include "search/WordsFormat.h"
#include "ui/RunFrame.h"
#include "widgets/ResultListModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs a RunFrame over real labels, a Stop button and a page widget, with lambdas standing in for
// the searches, then compares what is left behind: the returned end, the rows of the model, the
// total, comment and time labels, and the recorded dialogs. Each lambda appends rows to the sink,
// hands its count to pump, and returns a RunResult or throws a LoadError. The fixture is rebuilt
// for every test function and data row. The frame's clock reads m_now, so a lambda makes time pass
// by changing that field.
QStringList rows(const QAbstractItemModel &model)
{
    QStringList lines;
    for (int r = 0; r < model.rowCount(); ++r)
        lines.append(model.index(r, 0).data().toString());
    return lines;
}

// A result row that reads text.
ResultRow line(const QString &text)
{
    ResultRow row;
    row.addText(text);
    return row;
}

// The list of a run: rows of text.
RunList listOf(ResultListModel &model)
{
    // The list holds the address of the caller's model, so the model has to outlive the run. The
    // tests keep it as a local declared before the call.
    return {&model, [] { return std::make_shared<WordsFormat>(); }};
}

// What the runs of the five pages report: Vocabolario, Anagramma, Lettere, Giochi, Bisensi.
RunReport pageReport(int page)
{
    // The reports differ in their noun (words or anagrams) and in the progress text they carry.
    // The default case passes none.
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

// These two are built during static initialisation, before QTEST_MAIN creates the application, so
// pageReport must work without one.
const RunReport kWords = pageReport(0);
const RunReport kLetters = pageReport(2);

} // namespace

class TestRunFrame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so no list limit or stop
    // request carries over from one to the next.
    void init()
    {
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<QWidget>();
        m_pages = new QWidget(m_window.get());
        m_comment = new QLabel(m_window.get());
        m_time = new QLabel(m_window.get());
        m_stop = new QPushButton(u"Stop"_s, m_window.get());
        m_frame = std::make_unique<RunFrame>(m_comment, m_time, m_stop, m_pages, *m_dialogs);
        // The clock is read through this at each call, so a change to m_now inside a running
        // lambda counts as elapsed time.
        m_frame->setClock([this] { return m_now; });
        // A child widget reports isVisible() only while its window is shown, and ends() checks the
        // Stop button that way. The button is hidden after show(), because showing the window
        // would also show every child not hidden explicitly.
        m_window->show();
        m_stop->hide();
        // m_now is not reset here. The time label depends on the difference between clock
        // readings, and a test that needs an exact start sets its own.
        m_counter = 0;
    }
    void cleanup()
    {
        // The frame was given plain pointers to the widgets and a reference to the dialogs, so it
        // goes first. Destroying the window or the dialogs earlier would leave it with dangling
        // ones.
        m_frame.reset();
        m_window.reset();
        m_dialogs.reset();
    }

    void ends_data()
    {
        QTest::addColumn<int>("lines");      // lines the engine writes before it ends
        QTest::addColumn<bool>("loadFails"); // then a word list fails to load
        QTest::addColumn<int>("limit");
        // The enum travels as an int, so the column needs no metatype of its own. ends() converts
        // the actual value the same way.
        QTest::addColumn<int>("end");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("comment");
        QTest::newRow("completed")
            << 2 << false << 10 << int(RunFrame::End::Completed) << QStringList()
            << QStringList{u"r0"_s, u"r1"_s} << u"2 parole trovate."_s;
        // With a limit of 3, r0, r1 and r2 are accepted and the fourth append returns false, so
        // the lambda reports Overflowed with a count of 3.
        QTest::newRow("overflowed")
            << 5 << false << 3 << int(RunFrame::End::Overflowed)
            << QStringList{RunTexts::outOfResources()} << QStringList{u"r0"_s, u"r1"_s, u"r2"_s}
            << u"3 parole trovate."_s;
        // A run that ends on a word file that cannot be loaded did not happen: the list, the
        // total and the status bar stay those of the run before.
        QTest::newRow("list unreadable at once")
            << 0 << true << 10 << int(RunFrame::End::LoadFailed)
            << QStringList{u"Errore nel caricamento del vocabolario."_s}
            << QStringList{u"an earlier run"_s} << u"1 parola trovata."_s;
        // Here r0 has already been appended when the load fails, yet the list expected is the
        // earlier run's: rows of a failed run must not replace it.
        QTest::newRow("list unreadable later")
            << 1 << true << 10 << int(RunFrame::End::LoadFailed)
            << QStringList{u"Errore nel caricamento del vocabolario."_s}
            << QStringList{u"an earlier run"_s} << u"1 parola trovata."_s;
    }
    // Two runs share one model, total and counter. The first always completes and leaves a known
    // state; the second is the one the data row describes, so a failed load can be checked against
    // what was there before.
    void ends()
    {
        QFETCH(int, lines);
        QFETCH(bool, loadFails);
        QFETCH(int, limit);
        QFETCH(int, end);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, list);
        QFETCH(QString, comment);

        ResultListModel model;
        QLabel total;
        m_frame->run(kWords, m_counter, listOf(model), total, [this](ResultSink &sink) {
            sink.append(line(u"an earlier run"_s));
            m_now += 61000; // a longer run than the next: it shows another time
            return RunResult{RunEnd::Completed, 1};
        });
        const QString totalBefore = total.text();
        const QString timeBefore = m_time->text();
        QCOMPARE(totalBefore, RunTexts::total(1));
        // Set only after the first run, so the row's limit applies to the second alone.
        m_frame->setResultLimit(limit);
        bool runningInside = false;
        const RunFrame::End ended =
            m_frame->run(kWords, m_counter, listOf(model), total, [&](ResultSink &sink) {
                // Sampled from inside the engine, because the frame has undone all of this by the
                // time run() returns: Stop is shown, the pages are disabled and the old total is
                // blanked.
                runningInside =
                    m_stop->isVisible() && !m_pages->isEnabled() && total.text().isEmpty();
                RunResult result;
                if (sink.pump(0))
                    return RunResult{RunEnd::Stopped, 0};
                for (int i = 0; i < lines; ++i) {
                    // A refused row is not counted, so the count stays equal to the rows in the
                    // list.
                    if (!sink.append(line(u"r%1"_s.arg(i))))
                        return RunResult{RunEnd::Overflowed, result.count};
                    ++result.count;
                }
                if (loadFails) {
                    // The count reported at the last pump is what the run found.
                    if (sink.pump(result.count))
                        return RunResult{RunEnd::Stopped, result.count};
                    throw LoadError(u"/dati/verbix2.voc"_s,
                                    u"Il file non è più quello trovato all'avvio."_s);
                }
                // The lambda never sets the end of result, so the completed row also relies on a
                // default RunResult meaning Completed with a count of zero.
                return result;
            });
        QVERIFY(runningInside);
        QCOMPARE(int(ended), end);
        QCOMPARE(m_dialogs->messages, messages);
        QCOMPARE(rows(model), list);
        // However the run ended, the program goes on: the frame is closed.
        QVERIFY(m_pages->isEnabled());
        QVERIFY(!m_stop->isVisible());
        QVERIFY(!m_frame->isRunning());
        QCOMPARE(m_comment->text(), comment);
        QVERIFY(m_time->text().startsWith(u"Tempo: "_s));
        if (loadFails) {
            // The total was blank while the engine ran, so finding the old text means that the
            // frame put it back and did not merely leave it alone.
            QCOMPARE(total.text(), totalBefore);
            QCOMPARE(m_time->text(), timeBefore);
            QCOMPARE(m_counter, 1);
            // The message is the load error's own; the file and the reason are its details.
            QCOMPARE(m_dialogs->details,
                     QStringList{u"/dati/verbix2.voc: Il file non è più quello trovato "
                                 "all'avvio."_s});
        } else {
            // The first run took 61000 ms and this one 0 ms, so equal labels would mean that the
            // time had not been updated.
            QVERIFY(m_time->text() != timeBefore);
        }
    }

    void stopClosesTheRunAtOnce()
    {
        ResultListModel model;
        QLabel total;
        int appendedAfterStop = 0;
        // Starting from zero makes the elapsed time exactly the 2345 ms set inside the engine.
        m_now = 0;
        const RunFrame::End ended =
            m_frame->run(kLetters, m_counter, listOf(model), total, [&](ResultSink &sink) {
                sink.append(line(u"r0"_s));
                m_now = 2345;
                // Queued, so the click does not happen here but waits in the event queue until
                // pump lets events through, as a user's click in the middle of a search would.
                QMetaObject::invokeMethod(m_stop, &QPushButton::click, Qt::QueuedConnection);
                if (sink.pump(1))
                    return RunResult{RunEnd::Stopped, 1};
                // Reached only if pump did not report the stop, so a value of 0 afterwards shows
                // that the engine was told at its very next pump.
                appendedAfterStop = 1;
                return RunResult{RunEnd::Completed, 1};
            });
        QCOMPARE(int(ended), int(RunFrame::End::Stopped));
        QCOMPARE(appendedAfterStop, 0);
        QCOMPARE(m_counter, 1);
        QCOMPARE(rows(model), QStringList{u"r0"_s});
        // The list cut short says so: in the status, the total and the list itself (for Stampa).
        QCOMPARE(total.text(), u"Totale: 1 (interrotta)"_s);
        QCOMPARE(m_comment->text(), u"Ricerca interrotta: 1 parola trovata."_s);
        QVERIFY(model.isInterrupted());
        // The expected label uses the same default separator as the frame, so the check does not
        // depend on the locale of the machine.
        QCOMPARE(m_time->text(), RunTexts::timeLabel(2345, RunTexts::timeSeparator()));
        QVERIFY(m_pages->isEnabled());

        // The next run that goes through reads as complete again.
        m_frame->run(kLetters, m_counter, listOf(model), total, [&](ResultSink &sink) {
            sink.append(line(u"r0"_s));
            sink.append(line(u"r1"_s));
            return RunResult{RunEnd::Completed, 2};
        });
        QCOMPARE(total.text(), u"Totale: 2"_s);
        QCOMPARE(m_comment->text(), u"2 parole trovate."_s);
        // The same model was marked by the stopped run, so this mark has to be cleared by a later
        // complete run.
        QVERIFY(!model.isInterrupted());
    }

    void stoppedSummaries_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("list");
        // The engine writes one row but reports 325968, which shows that the comment and the total
        // come from the reported count and not from the length of the list.
        QTest::newRow("anagrams") << 1 << 325968
                                  << u"Ricerca interrotta: 325968 anagrammi trovati."_s
                                  << QStringList{u"r"_s};
        QTest::newRow("one word") << 0 << 1
                                  << u"Ricerca interrotta: 1 parola trovata."_s
                                  << QStringList{u"r"_s};
        // A run stopped before its first find still gets the two no-result lines, the first of
        // them empty.
        QTest::newRow("nothing yet")
            << 3 << 0 << u"Ricerca interrotta: nessuna parola trovata."_s
            << QStringList{QString(), u" Nessuna parola trovata."_s};
        QTest::newRow("no anagram yet")
            << 1 << 0 << u"Ricerca interrotta: nessun anagramma trovato."_s
            << QStringList{QString(), u" Nessun anagramma trovato."_s};
    }
    void stoppedSummaries()
    {
        QFETCH(int, kind);
        QFETCH(int, found);
        QFETCH(QString, comment);
        QFETCH(QStringList, list);
        ResultListModel model;
        QLabel total;
        m_frame->run(pageReport(kind), m_counter, listOf(model), total, [&](ResultSink &sink) {
            if (found > 0)
                sink.append(line(u"r"_s));
            QMetaObject::invokeMethod(m_stop, &QPushButton::click, Qt::QueuedConnection);
            // If the stop were missed, the lambda would return Completed, and the comment would
            // lack its "Ricerca interrotta" opening.
            return sink.pump(found) ? RunResult{RunEnd::Stopped, found}
                                    : RunResult{RunEnd::Completed, found};
        });
        QCOMPARE(m_comment->text(), comment);
        QCOMPARE(total.text(), u"Totale: %1 (interrotta)"_s.arg(found));
        QCOMPARE(rows(model), list);
    }

private:
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<QWidget> m_window;
    // This and the three pointers below are children of m_window and are deleted with it, so they
    // are valid only between init() and cleanup().
    QWidget *m_pages = nullptr;
    QLabel *m_comment = nullptr;
    QLabel *m_time = nullptr;
    QPushButton *m_stop = nullptr;
    std::unique_ptr<RunFrame> m_frame;
    int m_counter = 0; // the page's counter
    // Milliseconds, as the 2345 passed to timeLabel shows.
    qint64 m_now = 0;
};

// Creates the QApplication that the widgets and the queued click need.
QTEST_MAIN(TestRunFrame)
#include "tst_runframe.moc"
