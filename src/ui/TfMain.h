// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/LineListSink.h"
#include "search/RunTexts.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <array>

class Dialogs;
class Lexicon;
class QLabel;
class QListView;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class RadioGroup;
class ResultListModel;

/*!
    The main window: the tabbed pages of the searches over the loaded word
    lists, and the status bar with the run frame that every search shares (the
    status comment, the elapsed time and the Stop button, with the timer that
    shows the count found so far once a second).

    A search runs inside its button's click handler and lets events run every
    10,000 steps; only then can the timer tick and Stop be pressed. While it
    runs the tabbed area is disabled.
*/
class TfMain final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfMain)

public:
    TfMain(const Lexicon &lexicon, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TfMain() override;

    SearchKind searchKind() const { return m_searchKind; }
    int counter(SearchKind kind) const { return m_counters[std::size_t(kind)]; }
    //! Lines a result list takes before a search is ended; tests lower it.
    void setResultLimit(qsizetype limit) { m_resultLimit = limit; }

    // The run frame.
    void SetComment(const QString &text);
    void SetTime(const QString &text);
    void StartTime();
    void StopTime();

private:
    void StopClick();
    void TimerTimer();
    void PageControl1Change();
    void EditRicercaChange();
    void RicercaVClick();
    void SpeedButton1Click();

    QWidget *buildVocabolario();
    void buildStatusBar();
    //! Lets pending events run; true when Stop was pressed.
    bool pumpEvents();
    ResultListModel *resultListOf(SearchKind kind) const;
    QLabel *totalLabelOf(SearchKind kind) const;

    const Lexicon &m_lexicon;
    Dialogs &m_dialogs;

    SearchKind m_searchKind = SearchKind::Vocabolario;
    std::array<int, 5> m_counters{};
    bool m_stopRequested = false;
    QElapsedTimer m_startTime;
    qsizetype m_resultLimit = LineListSink::kDefaultLimit;

    QTabWidget *PageControl1 = nullptr;
    QLabel *BarComment = nullptr;
    QLabel *BarTime = nullptr;
    QPushButton *Stop = nullptr;
    QTimer *Timer = nullptr;

    // Vocabolario
    QLineEdit *EditRicerca = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QSpinBox *EditMin = nullptr;
    QSpinBox *EditMax = nullptr;
    RadioGroup *TipoVocV = nullptr;
    QPushButton *RicercaV = nullptr;
    QLabel *TotaleV = nullptr;
    QListView *ListBoxV = nullptr;
    ResultListModel *m_listV = nullptr;
};
