// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "QtDialogs.h"

#include "UiTexts.h"

#include <QMessageBox>

void QtDialogs::message(const QString &text)
{
    // Texts of several lines are joined by a lone CR, which a Qt label does not break on.
    QString shown = text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon, UiTexts::applicationTitle(), shown, QMessageBox::Ok,
                    m_parent);
    box.exec();
}
