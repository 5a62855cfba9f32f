// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "TfMain.h"

#include "Dialogs.h"
#include "UiTexts.h"
#include "lexicon/Lexicon.h"

#include <QLabel>
#include <QStatusBar>

TfMain::TfMain(const Lexicon &lexicon, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_lexicon(lexicon), m_dialogs(dialogs)
{
    setWindowTitle(UiTexts::mainCaption());
    setFixedSize(600, 498);

    BarComment = new QLabel(UiTexts::startNotice(), this);
    BarComment->setObjectName(QStringLiteral("BarComment"));
    QFont bold = BarComment->font();
    bold.setBold(true);
    BarComment->setFont(bold);
    statusBar()->addWidget(BarComment, 1);
}
