// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CernitaWindow.h"

#include "PhraseBox.h"
#include "PhraseChecks.h"
#include "widgets/ToolWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ToolWidgets::named;

// The check asks nothing of the desktop; it takes Dialogs like every tool window all the same.
CernitaWindow::CernitaWindow(Dialogs &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fCct"));
    Label1 = named(new QLabel(QStringLiteral("Frase da controllare"), this), "Label1");
    editFrase = PhraseBox::create(this, "editFrase");
    Label2 = named(new QLabel(QStringLiteral("Lettere in eccesso"), this), "Label2");
    Edit3 = ToolWidgets::excessBox(this, "Edit3");
    lblStato = named(new QLabel(this), "lblStato");
    Button1 = named(new QPushButton(QStringLiteral("Chiudi"), this), "Button1");

    // The phrase box takes the width the window gains; the excess box keeps to the right edge.
    auto *boxes = new QGridLayout;
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(editFrase, 1, 0);
    boxes->addWidget(Label2, 0, 1);
    boxes->addWidget(Edit3, 1, 1);
    boxes->setColumnStretch(0, 3);
    boxes->setColumnStretch(1, 1);
    ToolWidgets::layOutCheckWindow(this, boxes, lblStato, Button1,
                                   QStringLiteral("Controllo cernita totale"), {520, 150});

    lblStato->clear();
    connect(editFrase, &QLineEdit::textChanged, this, &CernitaWindow::editFraseChange);
    connect(Button1, &QPushButton::clicked, this, &CernitaWindow::Button1Click);
}

void CernitaWindow::editFraseChange()
{
    const PhraseChecks::Cernita check = PhraseChecks::checkCernita(editFrase->text());
    Edit3->setText(check.excess);
    lblStato->setText(check.verdict);
}

void CernitaWindow::Button1Click()
{
    close();
}
