// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PalindromeWindow.h"

#include "PhraseBox.h"
#include "phrase/PhraseChecks.h"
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
    // The children below are made with the window as parent, so Qt deletes them with it.
    setObjectName(QStringLiteral("fPalindromo"));
    m_phraseLabel = named(new QLabel(QStringLiteral("Frase da controllare"), this), "Label1");
    m_phraseEdit = PhraseBox::create(this, "editFrase");
    m_verdictLabel = named(new QLabel(this), "lblStato");
    m_closeButton = named(new QPushButton(QStringLiteral("Chiudi"), this), "Button1");

    auto *boxes = new QVBoxLayout;
    boxes->addWidget(m_phraseLabel);
    boxes->addWidget(m_phraseEdit);
    ToolWidgets::layOutCheckWindow(this, boxes, m_verdictLabel, m_closeButton,
                                   QStringLiteral("Controllo frase palindroma"), {460, 150});

    // The verdict stays blank until the first change of the phrase: opening the window emits no
    // textChanged, so checkPhrase has not run yet.
    m_verdictLabel->clear();
    connect(m_phraseEdit, &QLineEdit::textChanged, this, &PalindromeWindow::checkPhrase);
    connect(m_closeButton, &QPushButton::clicked, this, &PalindromeWindow::closeWindow);
}

// Judges the whole text afresh on each change and keeps no state between calls. Emptying the box
// comes here too, so palindromeVerdict must also have an answer for an empty phrase.
void PalindromeWindow::checkPhrase()
{
    m_verdictLabel->setText(PhraseChecks::palindromeVerdict(m_phraseEdit->text()));
}

void PalindromeWindow::closeWindow()
{
    // Goes through QDialog's close event, as the title bar's close button does.
    close();
}
