// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/RunTexts.h"
#include "widgets/Dialogs.h"

#include <QDialog>

class QPushButton;
class RadioGroup;

/*!
    The print dialog of the search pages: the print layout, the printer setup,
    OK to print and "Annulla". It is made once and shown each time, so the
    layout chosen stays chosen while the program runs. The page printed is a
    header: the program's name and, from the Vocabolario page, the kind of
    search and its pattern.
*/
class PrintDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintDialog)

public:
    PrintDialog(Dialogs &dialogs, QWidget *parent = nullptr);

    //! What the next print reports: the page that asked and the Vocabolario page's pattern.
    void prepare(SearchKind kind, const QString &pattern);

    //! The header page, in printer dots from the top-left corner of the printable area.
    static QList<PrintedText> headerPage(SearchKind kind, const QString &pattern);

private:
    void BitBtn1Click();
    void BitBtn3Click();

    Dialogs &m_dialogs;
    SearchKind m_kind = SearchKind::Vocabolario;
    QString m_pattern;

    RadioGroup *TipoStampa = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
