// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PhraseAnagramWindow.h"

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
PhraseAnagramWindow::PhraseAnagramWindow(Dialogs &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fCfa"));
    m_phrasesLabel =
        named(new QLabel(QStringLiteral("Frasi anagrammate da controllare"), this), "Label1");
    // Both phrases come from the same factory, so they share one length limit and one conversion
    // to capitals, and the check compares like with like.
    m_firstEdit = PhraseBox::create(this, "Edit1");
    m_secondEdit = PhraseBox::create(this, "Edit2");
    m_excessLabel = named(new QLabel(QStringLiteral("Lettere in eccesso"), this), "Label2");
    m_firstExcessEdit = ToolWidgets::excessBox(this, "Edit3");
    m_secondExcessEdit = ToolWidgets::excessBox(this, "Edit4");
    m_verdictLabel = named(new QLabel(this), "lblStato");
    m_closeButton = named(new QPushButton(QStringLiteral("Chiudi"), this), "Button1");

    // Each phrase has its excess box on the same row, kept to the right edge.
    auto *boxes = new QGridLayout;
    boxes->addWidget(m_phrasesLabel, 0, 0);
    boxes->addWidget(m_firstEdit, 1, 0);
    boxes->addWidget(m_secondEdit, 2, 0);
    boxes->addWidget(m_excessLabel, 0, 1);
    boxes->addWidget(m_firstExcessEdit, 1, 1);
    boxes->addWidget(m_secondExcessEdit, 2, 1);
    // Stretches of 3 and 1 share the width out: of 400 pixels the phrases get about 300 and the
    // excess boxes about 100, as far as minimum sizes allow.
    boxes->setColumnStretch(0, 3);
    boxes->setColumnStretch(1, 1);
    ToolWidgets::layOutCheckWindow(this, boxes, m_verdictLabel, m_closeButton,
                                   QStringLiteral("Controllo frase anagrammata"), {520, 180});

    m_verdictLabel->clear();
    // Both boxes lead to the same slot, because a change of either phrase can alter the verdict
    // and both excess boxes.
    connect(m_firstEdit, &QLineEdit::textChanged, this, &PhraseAnagramWindow::checkPhrases);
    connect(m_secondEdit, &QLineEdit::textChanged, this, &PhraseAnagramWindow::checkPhrases);
    connect(m_closeButton, &QPushButton::clicked, this, &PhraseAnagramWindow::closeWindow);
}

// One call compares both phrases, so the three results shown always belong to the same pair of
// texts. With ROMA and AMORE the first excess is empty and the second is E. Writing the excess
// boxes does not start another check, since only the phrase boxes are connected here.
void PhraseAnagramWindow::checkPhrases()
{
    const PhraseChecks::AnagramCheck check =
        PhraseChecks::checkAnagram(m_firstEdit->text(), m_secondEdit->text());
    m_firstExcessEdit->setText(check.firstExcess);
    m_secondExcessEdit->setText(check.secondExcess);
    m_verdictLabel->setText(check.verdict);
}

void PhraseAnagramWindow::closeWindow()
{
    close();
}
