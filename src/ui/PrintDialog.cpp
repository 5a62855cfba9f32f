// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PrintDialog.h"

#include "widgets/ChoiceSettings.h"
#include "widgets/RadioGroup.h"
#include "widgets/UiTexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Collects what a search page wants printed and hands it to Dialogs as one PrintJob. prepare()
// stores the page's data, the radio group holds the layout, and job() joins the two at the moment
// OK is clicked. prepare() therefore has to run before each showing, or OK prints the data of the
// page that asked before. The printer setup leaves the dialog open.
PrintDialog::PrintDialog(Dialogs &dialogs, QWidget *parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("StampaForm"));
    setWindowTitle(QStringLiteral("Stampa"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_layoutGroup = new RadioGroup(
        QStringLiteral("Tipo di stampa"),
        {QStringLiteral("compatta"), QStringLiteral("estesa (una parola per riga)")}, 1, this);
    m_layoutGroup->setObjectName(QStringLiteral("TipoStampa"));
    // Item 0 is the compact layout; the order of the two texts above must match the test in
    // layout().
    m_layoutGroup->setItemIndex(0);
    m_setupButton = new QPushButton(QStringLiteral("Proprietà stampante"), this);
    m_setupButton->setObjectName(QStringLiteral("BitBtn3"));
    // Enter prints even after the printer setup, which leaves the focus on its button: a button
    // with the focus would otherwise become the default and open the setup again.
    m_setupButton->setAutoDefault(false);
    m_printButton = new QPushButton(QStringLiteral("OK"), this);
    m_printButton->setObjectName(QStringLiteral("BitBtn1"));
    m_printButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Annulla"), this);
    m_cancelButton->setObjectName(QStringLiteral("BitBtn2"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_setupButton);
    buttons->addStretch(1);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_layoutGroup);
    layout->addLayout(buttons);
    // The size hint counts what the layout holds, so this has to follow the last widget added.
    setFixedSize(sizeHint());

    connect(m_printButton, &QPushButton::clicked, this, &PrintDialog::printHeader);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_setupButton, &QPushButton::clicked, this, &PrintDialog::setUpPrinter);
}

void PrintDialog::prepare(const QString &pageName, const QString &input, const QStringList &lines,
                          bool interrupted)
{
    m_pageName = pageName;
    m_input = input;
    m_lines = lines;
    m_interrupted = interrupted;
}

PrintJob::Layout PrintDialog::layout() const
{
    // An index other than 1 gives the compact layout, so a third choice would need its own case
    // here.
    return m_layoutGroup->itemIndex() == 1 ? PrintJob::Layout::Extended : PrintJob::Layout::Compact;
}

PrintJob PrintDialog::job() const
{
    // The values fill PrintJob by position, so their order must follow its fields.
    return {UiTexts::mainCaption(), m_pageName, m_input, m_lines, layout(), m_interrupted};
}

void PrintDialog::printHeader()
{
    // A printer that cannot start a job is said so, instead of pages that never come.
    if (!m_dialogs.print(job()))
        m_dialogs.message(UiTexts::printFailed(), Dialogs::Icon::Error);
    // The dialog closes on both paths: an accepted result does not tell the caller that the job
    // started.
    accept();
}

void PrintDialog::setUpPrinter()
{
    m_dialogs.printerSetup();
}

void PrintDialog::restoreSettings(const SettingsFile &file)
{
    ChoiceSettings::restore(file, m_layoutGroup);
}

void PrintDialog::saveSettings(SettingsFile &file) const
{
    ChoiceSettings::save(file, m_layoutGroup);
}
