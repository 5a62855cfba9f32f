// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RunFrame.h"

#include "lexicon/LoadError.h"
#include "widgets/Dialogs.h"
#include "widgets/LoadFailure.h"
#include "widgets/ModelSink.h"
#include "widgets/ResultListModel.h"
#include "search/ShapingSink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

// A monotonic clock: a run across midnight or a change of the clock still times right.
qint64 steadyMilliseconds()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

} // namespace

RunFrame::RunFrame(QLabel *comment, QLabel *time, QPushButton *stop, QWidget *pages,
                   Dialogs &dialogs, QObject *parent)
    : QObject(parent), m_comment(comment), m_time(time), m_stop(stop), m_pages(pages),
      m_dialogs(dialogs), m_clock(&steadyMilliseconds)
{
    connect(m_stop, &QPushButton::clicked, this, &RunFrame::stopClicked);
}

void RunFrame::setComment(const QString &text)
{
    m_comment->setText(text);
}

void RunFrame::setTime(const QString &text)
{
    m_time->setText(text);
}

RunFrame::End RunFrame::run(const RunReport &report, int &counter, RunList list, QLabel &total,
                            const Engine &engine, const Options &options)
{
    return execute(
        report, counter, {std::move(list)}, total,
        [&engine](std::vector<ResultSink *> &sinks) { return engine(*sinks[0]); }, options);
}

RunFrame::End RunFrame::run(const RunReport &report, int &counter, RunList list, RunList more,
                            QLabel &total, const TwoListEngine &engine, const Options &options)
{
    return execute(
        report, counter, {std::move(list), std::move(more)}, total,
        [&engine](std::vector<ResultSink *> &sinks) { return engine(*sinks[0], *sinks[1]); },
        options);
}

RunFrame::End RunFrame::execute(const RunReport &report, int &counter,
                                const std::vector<RunList> &lists, QLabel &total,
                                const std::function<RunResult(std::vector<ResultSink *> &)> &engine,
                                const Options &options)
{
    m_report = report;
    m_counter = &counter;
    m_lists.clear();
    for (const RunList &list : lists)
        m_lists.push_back(list.model);
    m_total = &total;
    m_keepEmptyList = options.keepEmptyList;
    m_cut = false;
    // What the run replaces, put back if it ends on a word file that cannot be loaded.
    const QString totalBefore = total.text();
    const QString commentBefore = m_comment->text();
    const QString timeBefore = m_time->text();
    const int counterBefore = counter;
    std::vector<ResultListModel::Saved> listsBefore;
    open();
    if (options.letEventsRunFirst)
        QCoreApplication::processEvents();
    total.setText(QString());
    m_pages->setEnabled(false);
    for (const RunList &list : lists)
        listsBefore.push_back(list.model->startRun(nullptr));
    m_lists.front()->setEmptyLines(options.keepEmptyList ? QStringList()
                                                         : RunTexts::noResultLines(report));

    std::vector<std::unique_ptr<ModelSink>> sinks;
    std::vector<ResultSink *> sinkPointers;
    for (ResultListModel *list : m_lists) {
        sinks.push_back(std::make_unique<ModelSink>(*list, m_resultLimit,
                                                    [this](int found) { return pump(found); }));
        sinkPointers.push_back(sinks.back().get());
    }
    std::unique_ptr<ShapingSink> shaper;
    counter = 0;
    End end = End::Completed;
    try {
        for (const RunList &list : lists)
            list.model->setFormat(list.format());
        if (options.shaped || options.limit > 0) {
            ResultListModel &first = *m_lists.front();
            shaper = std::make_unique<ShapingSink>(
                *sinkPointers.front(), first.format(), options.shaped ? first.ranks() : nullptr,
                options.shaped ? first.shape() : RowView::Shape{}, options.limit);
            sinkPointers.front() = shaper.get();
        }
        RunResult result = engine(sinkPointers);
        if (shaper && !shaper->finish() && result.end == RunEnd::Completed)
            result.end = RunEnd::Overflowed;
        if (shaper && shaper->limitReached()) {
            result.end = RunEnd::Completed;
            m_cut = true;
        }
        counter = result.count;
        end = result.end == RunEnd::Stopped      ? End::Stopped
              : result.end == RunEnd::Overflowed ? End::Overflowed
                                                 : End::Completed;
    } catch (const LoadError &error) {
        // A word list read for this run failed: the run did not happen. The lists, the total,
        // the counter and the status bar are put back as they were, and the error is said.
        for (std::size_t i = 0; i < lists.size(); ++i)
            lists[i].model->restore(std::move(listsBefore[i]));
        total.setText(totalBefore);
        counter = counterBefore;
        m_running = false;
        m_stop->hide();
        setComment(commentBefore);
        setTime(timeBefore);
        m_pages->setEnabled(true);
        LoadFailure::report(m_dialogs, error.details());
        return End::LoadFailed;
    }
    listsBefore.clear();
    m_cut = m_cut || end == End::Overflowed;
    flushLists();

    if (end == End::Stopped) {
        // Stop has already enabled the pages and closed the frame; the section a shaped run
        // held went to the list since, and shows now.
        if (shaper) {
            for (ResultListModel *list : m_lists)
                list->reshape();
        }
        if (options.afterStop == Options::AfterStop::WriteTime)
            setTime(RunTexts::timeLabel(m_clock() - m_start, RunTexts::timeSeparator()));
        else if (options.afterStop == Options::AfterStop::Close)
            close();
        return end;
    }
    if (end == End::Overflowed)
        m_dialogs.message(RunTexts::outOfResources(), Dialogs::Icon::Information);
    else if (options.completed)
        options.completed();
    m_pages->setEnabled(true);
    close();
    return end;
}

void RunFrame::open()
{
    m_running = true;
    m_stopRequested = false;
    m_start = m_clock();
    m_nextTick = m_start + 1000;
    m_lastFlush = m_start;
    setTime(QString());
    setComment(RunTexts::running());
    m_stop->show();
}

void RunFrame::close()
{
    flushLists();
    m_running = false;
    setTime(RunTexts::timeLabel(m_clock() - m_start, RunTexts::timeSeparator()));
    m_stop->hide();
    const int counted = m_counter ? *m_counter : 0;
    ResultListModel *list = m_lists.empty() ? nullptr : m_lists.front();
    if (counted == 0 && !m_keepEmptyList && list)
        list->setLines(RunTexts::noResultLines(m_report));
    for (ResultListModel *shown : m_lists)
        shown->reshape();
    // The filter counts what it keeps; the total says of how many.
    const bool filtered = list && list->filtered();
    const int n = filtered ? list->kept() : counted;
    // A run that Stop ended says so wherever its count shows, so a list cut short never passes
    // for a complete one.
    const bool stopped = m_stopRequested;
    setComment(stopped ? RunTexts::stoppedSummary(m_report, n) : RunTexts::summary(m_report, n));
    if (m_total)
        m_total->setText(RunTexts::total(n, filtered ? list->results() : counted, filtered, stopped));
    if (list)
        list->setInterrupted(stopped);
}

bool RunFrame::pump(int found)
{
    if (m_counter)
        *m_counter = found;
    const qint64 now = m_clock();
    if (now >= m_nextTick) {
        // Ticks fall on whole seconds of the run; those missed while the search did not pump
        // are gone, as a timer's are.
        m_nextTick = now + 1000 - (now - m_start) % 1000;
        const QString progress = RunTexts::progress(m_report, found);
        if (!progress.isNull())
            setComment(progress);
    }
    qsizetype shown = 0;
    qsizetype pending = 0;
    for (const ResultListModel *list : m_lists) {
        shown += list->rowCount();
        pending += list->pendingCount();
    }
    // Each announcement costs the view a layout of every row it shows: announce no more often
    // than it can do cheaply, so the rows cost their layout a bounded number of times.
    if (pending > 0 && now - m_lastFlush >= std::max(kFirstRowsDelay, shown / kRowsPerMillisecond))
        flushLists();
    QCoreApplication::processEvents();
    emit pumped();
    return m_stopRequested;
}

void RunFrame::flushLists()
{
    m_lastFlush = m_clock();
    for (ResultListModel *list : m_lists)
        list->flush();
}

void RunFrame::stopClicked()
{
    m_pages->setEnabled(true);
    m_stopRequested = true;
    close();
}
