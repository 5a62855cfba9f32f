// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CernitaWindow.h"

#include "PhraseBox.h"
#include "phrase/PhraseChecks.h"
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
    m_phraseLabel = named(new QLabel(QStringLiteral("Frase da controllare"), this), "Label1");
    m_phraseEdit = PhraseBox::create(this, "editFrase");
    m_excessLabel = named(new QLabel(QStringLiteral("Lettere in eccesso"), this), "Label2");
    m_excessEdit = ToolWidgets::excessBox(this, "Edit3");
    m_verdictLabel = named(new QLabel(this), "lblStato");
    m_closeButton = named(new QPushButton(QStringLiteral("Chiudi"), this), "Button1");

    // The phrase box takes the width the window gains; the excess box keeps to the right edge.
    auto *boxes = new QGridLayout;
    boxes->addWidget(m_phraseLabel, 0, 0);
    boxes->addWidget(m_phraseEdit, 1, 0);
    boxes->addWidget(m_excessLabel, 0, 1);
    boxes->addWidget(m_excessEdit, 1, 1);
    boxes->setColumnStretch(0, 3);
    boxes->setColumnStretch(1, 1);
    ToolWidgets::layOutCheckWindow(this, boxes, m_verdictLabel, m_closeButton,
                                   QStringLiteral("Controllo cernita totale"), {520, 150});

    m_verdictLabel->clear();
    connect(m_phraseEdit, &QLineEdit::textChanged, this, &CernitaWindow::checkPhrase);
    connect(m_closeButton, &QPushButton::clicked, this, &CernitaWindow::closeWindow);
}

void CernitaWindow::checkPhrase()
{
    const PhraseChecks::Cernita check = PhraseChecks::checkCernita(m_phraseEdit->text());
    m_excessEdit->setText(check.excess);
    m_verdictLabel->setText(check.verdict);
}

void CernitaWindow::closeWindow()
{
    close();
}
