// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ResultText.h"

#include "LineList.h"
#include "lexicon/CodePage.h"

namespace ResultText {

QString clipboardText(const LineList &lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        text += lines.at(i);
        text += QStringLiteral("\r\n");
    }
    return text;
}

QByteArray savedFile(const LineList &lines)
{
    return CodePage::encode(clipboardText(lines));
}

QString copiedMessage(qsizetype lines)
{
    return QString::number(lines) + QStringLiteral(" righe copiate negli Appunti.");
}

} // namespace ResultText
