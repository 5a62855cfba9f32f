// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "AnagramAnalysis.h"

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
    in turn whatever column the previous click chose.
*/
class AfaWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AfaWindow)

public:
    //! Rows of candidates under the heading row.
    static constexpr int kRows = 49;

    explicit AfaWindow(Dialogs &dialogs, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormResize();
    void editFraseBaseChange();
    void grdFrasiAnagrammateMouseUp(QPoint pos);
    void btnElaboraAFAClick();
    void btnVuotaClick();

    AnagramAnalysis::Row row(int r) const;
    void setRow(int r, const AnagramAnalysis::Row &cells);

    Dialogs &m_dialogs;
    bool bDirectOrder = true;

    QLabel *Label2;
    QLineEdit *editFraseBase;
    QLabel *txtLunghezza;
    QTableWidget *grdFrasiAnagrammate;
    QPushButton *btnVuota;
    QPushButton *btnElaboraAFA;
    UpperCaseDelegate *m_candidateEditor;
};
