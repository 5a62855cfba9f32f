// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "widgets/Dialogs.h"
#include "widgets/PrintJob.h"
#include "widgets/RememberedSettings.h"

#include <QDialog>

class QPushButton;
class RadioGroup;

/*!
    The print dialog of the search pages: the print layout, the printer setup,
    OK to print and "Annulla". It is made once and shown each time, so the
    layout chosen stays chosen while the program runs. OK prints a header (the
    program's name, the page that asked and the text of its input box) and
    then every line of the page's result list, in the layout chosen. The
    layout is remembered from one run of the program to the next.
*/
class PrintDialog final : public QDialog, public RememberedSettings
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintDialog)

public:
    PrintDialog(Dialogs &dialogs, QWidget *parent = nullptr);

    //! What the next print prints: the asking page's name, its input text and its result lines,
    //! and whether Stop cut them short.
    void prepare(const QString &pageName, const QString &input, const QStringList &lines,
                 bool interrupted = false);

    //! The layout chosen in "Tipo di stampa".
    PrintJob::Layout layout() const;
    //! The job that OK prints now.
    PrintJob job() const;

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

private:
    void printHeader();
    void setUpPrinter();

    Dialogs &m_dialogs;
    QString m_pageName;
    QString m_input;
    QStringList m_lines;
    bool m_interrupted = false;

    RadioGroup *m_layoutGroup = nullptr;
    QPushButton *m_setupButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
