// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PhraseAnagramWindow.h"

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
PhraseAnagramWindow::PhraseAnagramWindow(Dialogs &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fCfa"));
    Label1 = named(new QLabel(QStringLiteral("Frasi anagrammate da controllare"), this), "Label1");
    Edit1 = PhraseBox::create(this, "Edit1");
    Edit2 = PhraseBox::create(this, "Edit2");
    Label2 = named(new QLabel(QStringLiteral("Lettere in eccesso"), this), "Label2");
    Edit3 = ToolWidgets::excessBox(this, "Edit3");
    Edit4 = ToolWidgets::excessBox(this, "Edit4");
    lblStato = named(new QLabel(this), "lblStato");
    Button1 = named(new QPushButton(QStringLiteral("Chiudi"), this), "Button1");

    // Each phrase has its excess box on the same row, kept to the right edge.
    auto *boxes = new QGridLayout;
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(Edit1, 1, 0);
    boxes->addWidget(Edit2, 2, 0);
    boxes->addWidget(Label2, 0, 1);
    boxes->addWidget(Edit3, 1, 1);
    boxes->addWidget(Edit4, 2, 1);
    boxes->setColumnStretch(0, 3);
    boxes->setColumnStretch(1, 1);
    ToolWidgets::layOutCheckWindow(this, boxes, lblStato, Button1,
                                   QStringLiteral("Controllo frase anagrammata"), {520, 180});

    lblStato->clear();
    connect(Edit1, &QLineEdit::textChanged, this, &PhraseAnagramWindow::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &PhraseAnagramWindow::Edit1Change);
    connect(Button1, &QPushButton::clicked, this, &PhraseAnagramWindow::Button1Click);
}

void PhraseAnagramWindow::Edit1Change()
{
    const PhraseChecks::AnagramCheck check =
        PhraseChecks::checkAnagram(Edit1->text(), Edit2->text());
    Edit3->setText(check.firstExcess);
    Edit4->setText(check.secondExcess);
    lblStato->setText(check.verdict);
}

void PhraseAnagramWindow::Button1Click()
{
    close();
}
