// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/RowListSink.h"
#include "search/RowView.h"
#include "search/RunTexts.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class Dialogs;
class QLabel;
class QPushButton;
class QWidget;
class ResultListModel;
class ResultSink;
class RowFormat;

//! A result list a run fills, and the formatter of the rows the run gives it, made when the run
//! starts (the word lists it refers to may be read then, and may fail to load).
struct RunList
{
    ResultListModel *model = nullptr;
    std::function<std::shared_ptr<const RowFormat>()> format;
};

//! What a page asks of its runs beyond the common protocol of RunFrame.
struct RunOptions
{
    //! A run with no result leaves its list alone instead of showing the no-result lines.
    bool keepEmptyList = false;
    //! Lets pending events run once right after the frame opens.
    bool letEventsRunFirst = false;
    //! After a stop: write the elapsed time once more, or close the frame once more.
    enum class AfterStop { Nothing, WriteTime, Close } afterStop = AfterStop::Nothing;
    //! The page's end-of-run display, for a run that went through, before the frame closes.
    std::function<void()> completed;
    //! Rows go to the first list already in its shape (filter, order by section) and at most
    //! limit result rows (0: all): the first rows of the order chosen, for a run cut at a
    //! limit. Without it rows go as found, and the list shows its shape at the end.
    bool shaped = false;
    qsizetype limit = 0;
};

/*!
    The run of a search on a page, which every page search goes through: the
    start and stop times in the status bar, the progress text once a second,
    the Stop button and the stop request, the tabbed area disabled while the
    run goes, the live counter of the page, the result-list limit and the ends
    of a run (out of resources, a word list that fails to load). What a run
    reports (its summary, progress and no-result texts) is the page's
    RunReport; the counter is the page's own.

    A search runs inside its button's click handler. Every 10,000 steps its
    engine pumps with the count found so far: the frame keeps that count as
    the kind's counter, writes the progress text when a second has passed,
    lets the view hear of the new rows when they are due, lets pending events
    run and tells the engine whether Stop was pressed. The rows are announced
    seldom, the first within half a second and then no more often than
    the view can lay them out cheaply, because a list view lays every row out
    again at each insertion.

    Time comes from a clock that a test can replace and advance.
*/
class RunFrame final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunFrame)

public:
    //! Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;
    //! A search writing into the result list of a page.
    using Engine = std::function<RunResult(ResultSink &results)>;
    //! A search writing into the two result lists of a page (the anagram page).
    using TwoListEngine = std::function<RunResult(ResultSink &first, ResultSink &second)>;

    //! How a run ended.
    enum class End { Completed, Stopped, Overflowed, LoadFailed };

    using Options = RunOptions;

    //! Time between the start of a run and the first rows shown, at the first pump after it: a
    //! run shorter than this shows its rows once, at its end.
    static constexpr qint64 kFirstRowsDelay = 500;
    //! Between two announcements of rows, at least a millisecond per this many rows shown. A
    //! list view lays a row out in about 0.15 microseconds, so its layouts stay near 1.5% of
    //! the run.
    static constexpr qint64 kRowsPerMillisecond = 100;

    RunFrame(QLabel *comment, QLabel *time, QPushButton *stop, QWidget *pages, Dialogs &dialogs,
             QObject *parent = nullptr);

    //! Lines a result list takes before a search is ended; tests lower it.
    void setResultLimit(qsizetype limit) { m_resultLimit = limit; }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    //! Asks the run that is letting events run to end at its next step (the window is closing).
    void requestStop() { m_stopRequested = true; }
    bool isRunning() const { return m_running; }

    void setComment(const QString &text);
    void setTime(const QString &text);

    /*!
        Runs engine on list under the run protocol: opens the frame, empties
        total and list, disables the tabbed area, runs, and unless Stop ended
        the run (Stop has closed the frame already) closes it: the
        out-of-resources message first when the run ended so, then the tabbed
        area enabled, the elapsed time, the summary, the total and, for a run
        without results, the no-result lines (report's texts, counter the
        count). A list whose filter keeps fewer rows reports those it keeps
        ("Totale: n di m"). A run that ends on a word file that cannot be
        loaded puts the lists, total, counter and status bar back as they were
        before it, and reports the file and the reason.
    */
    End run(const RunReport &report, int &counter, RunList list, QLabel &total,
            const Engine &engine, const Options &options = {});
    //! The same for two lists; list is the one the report counts, more the other one.
    End run(const RunReport &report, int &counter, RunList list, RunList more, QLabel &total,
            const TwoListEngine &engine, const Options &options = {});
    //! Whether the last run was cut (the list filled, or a limit was reached), so that a list
    //! shown in another order needs the run again.
    bool lastRunCut() const { return m_cut; }

signals:
    //! After every pumping point, once pending events have run.
    void pumped();

private:
    End execute(const RunReport &report, int &counter, const std::vector<RunList> &lists,
                QLabel &total, const std::function<RunResult(std::vector<ResultSink *> &)> &engine,
                const Options &options);
    void open();
    void close();
    bool pump(int found);
    void flushLists();
    void stopClicked();

    QLabel *m_comment;
    QLabel *m_time;
    QPushButton *m_stop;
    QWidget *m_pages;
    Dialogs &m_dialogs;
    Clock m_clock;

    bool m_stopRequested = false;
    bool m_running = false;
    qsizetype m_resultLimit = RowListSink::kDefaultLimit;

    // The run that is open, or was last.
    RunReport m_report;
    int *m_counter = nullptr;
    std::vector<ResultListModel *> m_lists;
    bool m_cut = false;
    QLabel *m_total = nullptr;
    bool m_keepEmptyList = false;
    qint64 m_start = 0;
    qint64 m_nextTick = 0;
    qint64 m_lastFlush = 0;
};
