// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PrintDialog.h"

#include "widgets/RadioGroup.h"
#include "widgets/UiTexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PrintDialog::PrintDialog(Dialogs &dialogs, QWidget *parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("StampaForm"));
    setWindowTitle(QStringLiteral("Stampa"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    TipoStampa = new RadioGroup(
        QStringLiteral("Tipo di stampa"),
        {QStringLiteral("compatta"), QStringLiteral("estesa (una parola per riga)")}, 1, this);
    TipoStampa->setObjectName(QStringLiteral("TipoStampa"));
    TipoStampa->setItemIndex(0);
    BitBtn3 = new QPushButton(QStringLiteral("Proprietà stampante"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Annulla"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TipoStampa);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());

    connect(BitBtn1, &QPushButton::clicked, this, &PrintDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &PrintDialog::BitBtn3Click);
}

void PrintDialog::prepare(SearchKind kind, const QString &pattern)
{
    m_kind = kind;
    m_pattern = pattern;
}

QList<PrintedText> PrintDialog::headerPage(SearchKind kind, const QString &pattern)
{
    const QString font = QStringLiteral("Arial");
    QList<PrintedText> page{{300, 300, font, 14, UiTexts::mainCaption()}};
    // Lines of the header are 100 dots apart. The kind of search goes on the line under the
    // title: printed on the title's own line, as the first layout had it, the two overlap.
    if (kind == SearchKind::Vocabolario) {
        const QString indent(14, u' ');
        page.append({300, 400, font, 9, indent + QStringLiteral("Tipo di ricerca: 'Vocabolario'")});
        page.append({300, 500, font, 9, indent + QStringLiteral("Ricerca: ") + pattern});
    }
    return page;
}

void PrintDialog::BitBtn1Click()
{
    // A printer that cannot start a job is said so, instead of a page that never comes.
    if (!m_dialogs.printPage(headerPage(m_kind, m_pattern)))
        m_dialogs.message(UiTexts::printFailed());
    accept();
}

void PrintDialog::BitBtn3Click()
{
    m_dialogs.printerSetup();
}
