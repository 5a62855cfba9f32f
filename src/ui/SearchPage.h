// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QLatin1StringView>
#include <QWidget>

#include <functional>

class Dialogs;
class QLabel;
class QLayout;
class QLineEdit;
class QListView;
class QPushButton;
class ResultListModel;
class RunFrame;

/*!
    What the search pages share: the frame of their runs, the result column
    (caption, total label, list), the buttons "Salva", "Copia", "Stampa" and
    "Aiuto" with their commands and keys (Ctrl+S, Ctrl+Shift+C, Ctrl+P, and F1,
    which opens the page's own section of the help), the default button that
    Enter presses, the double-click that shows the selected line of a list and
    Ctrl+C that copies it. Printing and help belong to the main window; a page
    asks for them by its signals.
*/
class SearchPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchPage)

public:
    SearchPage(RunFrame &frame, Dialogs &dialogs, QWidget *parent = nullptr);

    //! The page's input box, where the focus goes back when nothing else had it.
    QLineEdit *inputBox() const { return m_input; }
    //! The anchor of the page's section in the help page, which F1 opens; by default the page's
    //! name in lower case.
    QString helpSection() const;
    void setHelpSection(const QString &section) { m_helpSection = section; }

signals:
    //! "Stampa": the page's name, the text of its input box, the lines of the list shown and
    //! whether Stop cut that list short.
    void printRequested(const QString &pageName, const QString &input, const QStringList &lines,
                        bool interrupted);
    //! "Aiuto" (section empty: the top of the help page) or F1 (the page's section).
    void helpRequested(const QString &section);

protected:
    template <typename W> static W *named(W *widget, const char *name)
    {
        widget->setObjectName(QLatin1StringView(name));
        return widget;
    }

    using ListChoice = std::function<const ResultListModel *()>;
    /*!
        The four output buttons, named as given; save and copy pick their list when pressed, and
        printing takes the list that copying takes, under the text of the page's input box.
    */
    QLayout *outputButtons(QLineEdit *input, const char *save, const char *copy, const char *print,
                           const char *help, ListChoice saveList, ListChoice copyList);
    //! A result list in the list font, one line per row; a double-click shows the selected line
    //! when showLines is set.
    QListView *resultView(ResultListModel *model, const char *name, QWidget *parent,
                          bool showLines = true);
    //! The right side of a page: "Risultato ricerca", the total label and the list.
    QLayout *resultColumn(const char *totalName, const char *viewName, QLabel *&total,
                          QListView *&view, ResultListModel *&model, bool showLines = true);
    //! Enter anywhere on the page presses button.
    void setDefaultButton(QPushButton *button);

    bool eventFilter(QObject *watched, QEvent *event) override;

    RunFrame &m_frame;
    Dialogs &m_dialogs;

private:
    void saveList(const ResultListModel *list);
    void copyList(const ResultListModel *list);
    void showSelectedLines(const QListView *view);
    void copySelectedLine(const QListView *view);

    QLineEdit *m_input = nullptr;
    QString m_helpSection;
};
