// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PalindromeWindow.h"

#include "PhraseBox.h"
#include "PhraseChecks.h"
#include "widgets/ToolWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ToolWidgets::named;

// The check asks nothing of the desktop; it takes Dialogs like every tool window all the same.
PalindromeWindow::PalindromeWindow(Dialogs &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fPalindromo"));
    Label1 = named(new QLabel(QStringLiteral("Frase da controllare"), this), "Label1");
    editFrase = PhraseBox::create(this, "editFrase");
    lblStato = named(new QLabel(this), "lblStato");
    Button1 = named(new QPushButton(QStringLiteral("Chiudi"), this), "Button1");

    auto *boxes = new QVBoxLayout;
    boxes->addWidget(Label1);
    boxes->addWidget(editFrase);
    ToolWidgets::layOutCheckWindow(this, boxes, lblStato, Button1,
                                   QStringLiteral("Controllo frase palindroma"), {460, 150});

    lblStato->clear();
    connect(editFrase, &QLineEdit::textChanged, this, &PalindromeWindow::editFraseChange);
    connect(Button1, &QPushButton::clicked, this, &PalindromeWindow::Button1Click);
}

void PalindromeWindow::editFraseChange()
{
    lblStato->setText(PhraseChecks::palindromeVerdict(editFrase->text()));
}

void PalindromeWindow::Button1Click()
{
    close();
}
