// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "phrase/AnagramAnalysis.h"

#include <QDialog>

class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class UpperCaseDelegate;

/*!
    "Analisi frasi anagrammate": a table of candidate phrases checked against
    one base phrase at once (AnagramAnalysis). Only the first column is typed
    into; "Elabora" fills the verdict and the moved letters of every row; a
    click on a heading sorts the rows by that column, ascending and descending
    in turn whatever column the previous click chose. Closing the window with
    candidates in the table asks first, since the table goes with it.
*/
class AfaWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AfaWindow)

public:
    //! Rows of candidates under the heading row.
    static constexpr int kRows = 49;

    explicit AfaWindow(Dialogs &dialogs, QWidget *parent = nullptr);

    //! Fills the base phrase and the first rows with candidates (as the table shows them, in
    //! capitals) and analyses them; returns how many went in (at most kRows).
    int setPhrases(const QString &base, const QStringList &candidates);

    //! Esc, the title bar's close and the window menu's "Chiudi" all come here.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitColumns();
    void baseChanged();
    void headerReleased(QPoint pos);
    void analyse();
    void clearTable();
    bool hasCandidates() const;

    AnagramAnalysis::Row row(int r) const;
    void setRow(int r, const AnagramAnalysis::Row &cells);

    Dialogs &m_dialogs;
    bool m_ascending = true;

    QLabel *m_baseLabel;
    QLineEdit *m_baseEdit;
    QLabel *m_lengthLabel;
    QTableWidget *m_grid;
    QPushButton *m_clearButton;
    QPushButton *m_analyseButton;
    UpperCaseDelegate *m_candidateEditor;
};
