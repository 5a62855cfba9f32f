// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RunFrame.h"
#include "search/RunTexts.h"
#include "widgets/ListControls.h"
#include "widgets/RememberedSettings.h"

#include <QWidget>

#include <functional>
#include <vector>

class Dialogs;
class Lexicon;
class QLabel;
class QLayout;
class QLineEdit;
class QListView;
class QPushButton;
class RankColumnDelegate;
class ResultListModel;

/*!
    What the search pages share: the frame of their runs, the result column
    (caption, total label, list) with the list's order and filter (ListControls:
    "Ordina", "mostra frequenza", "solo parole comuni"), the buttons "Salva",
    "Copia", "Stampa" and "Aiuto" with their commands and keys (Ctrl+S,
    Ctrl+Shift+C, Ctrl+P, and F1, which opens the page's own section of the
    help), the default button that Enter presses, the double-click that shows
    the selected line of a list and Ctrl+C that copies it. Printing and help
    belong to the main window; a page asks for them by its signals.

    A page describes its own runs: what they report (report(), a RunReport)
    and its counter, and it keeps its settings (RememberedSettings): the list's
    order and filter here, its own choices in the page. The output commands
    write what the list shows, in the order it shows it. A list that a run cut
    short (a full list, a limit) runs again when its order changes, so that it
    holds the first lines of the new order.
*/
class SearchPage : public QWidget, public RememberedSettings
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchPage)

public:
    SearchPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent = nullptr);
    ~SearchPage() override;

    //! The page's input box, where the focus goes back when nothing else had it.
    QLineEdit *inputBox() const { return m_input; }
    //! The anchor of the page's section in the help page, which F1 opens; by default the page's
    //! name in lower case.
    QString helpSection() const;
    void setHelpSection(const QString &section) { m_helpSection = section; }

    //! What the page's runs report.
    const RunReport &report() const { return m_report; }
    //! The count of the page's last run (what its progress and summary report).
    int counter() const { return m_counter; }
    //! The order and filter of the page's lists.
    ListControls *listControls() const { return m_controls; }

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

signals:
    //! "Stampa": the page's name, the text of its input box, the lines of the list shown and
    //! whether Stop cut that list short.
    void printRequested(const QString &pageName, const QString &input, const QStringList &lines,
                        bool interrupted);
    //! "Aiuto" (section empty: the top of the help page) or F1 (the page's section).
    void helpRequested(const QString &section);

protected:
    using ListChoice = std::function<const ResultListModel *()>;
    /*!
        The four output buttons, named as given; save and copy pick their list when pressed, and
        printing takes the list that copying takes, under the text of the page's input box.
    */
    QLayout *outputButtons(QLineEdit *input, const char *save, const char *copy, const char *print,
                           const char *help, ListChoice saveList, ListChoice copyList);
    //! A result list in the list font, one line per row, shaped by the page's list controls; a
    //! double-click shows the selected line when showLines is set.
    QListView *resultView(ResultListModel *model, const char *name, QWidget *parent,
                          bool showLines = true);
    //! The page's list controls, named as given (made once, before the first resultView()).
    ListControls *makeListControls(const ListControls::Names &names);
    //! The total label, named as given, with the order choice beside it.
    QLayout *totalRow(const char *totalName, QLabel *&total);
    //! The controls of the list that stand under it: the rank column and the filter.
    QLayout *filterRow();
    //! The right side of a page: "Risultato ricerca", the order, the total label, the list and
    //! its filter.
    QLayout *resultColumn(const char *totalName, const char *viewName, QLabel *&total,
                          QListView *&view, ResultListModel *&model, bool showLines = true);
    //! A note of the lexicon as the user reads it: its lines broken at CR.
    static QString userText(QString note);
    //! Enter anywhere on the page presses button.
    void setDefaultButton(QPushButton *button);

    //! The options of a run of the page: shaped as the list is when the run is one that cut
    //! the list and runs again, or when a limit of lines applies.
    RunOptions runOptions(qsizetype limit = 0) const;
    //! After a run: remembers whether it cut the list, and how to run it again.
    void ranOnce(std::function<void()> rerun);
    //! The total of the list as the run frame writes it, for a list whose filter changed.
    virtual void showTotal();

    bool eventFilter(QObject *watched, QEvent *event) override;

    const Lexicon &m_lexicon;
    RunFrame &m_frame;
    Dialogs &m_dialogs;
    RunReport m_report;
    int m_counter = 0;
    QLabel *m_totalLabel = nullptr;

private:
    void saveList(const ResultListModel *list);
    void copyList(const ResultListModel *list);
    void showSelectedLines(const QListView *view);
    void copySelectedLine(const QListView *view);
    void showContextMenu(QListView *view, const QPoint &at);
    //! The list controls changed: the lists show their new shape, or the run goes again.
    void shapeChanged();
    void rankColumnChanged(bool shown);
    //! Whether the ranks are there when the controls need them; when they are not, the
    //! controls that need them are disabled and the user is told once.
    bool ranksReady();

    QLineEdit *m_input = nullptr;
    QString m_helpSection;
    ListControls *m_controls = nullptr;
    std::vector<ResultListModel *> m_models;
    std::vector<QListView *> m_views;
    std::vector<RankColumnDelegate *> m_delegates;
    std::function<void()> m_rerun;
    bool m_lastRunCut = false;
    bool m_rerunning = false;
    mutable bool m_shapedRun = false; // the last run's options shaped it
    RowView::Order m_cutOrder = RowView::Order::Found;
};
