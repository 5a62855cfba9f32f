// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ResultText.h"

#include "lexicon/CodePage.h"

namespace ResultText {

// Each line is closed by CR LF, the last one too: "a" and "b" give two closed lines, and a count
// of 0 gives an empty string.
QString clipboardText(qsizetype count, const LineAt &line)
{
    QString text;
    for (qsizetype i = 0; i < count; ++i) {
        text += line(i);
        text += QStringLiteral("\r\n");
    }
    return text;
}

QByteArray savedFile(qsizetype count, const LineAt &line)
{
    // Encodes the clipboard text itself, so a change to the line ends there changes the saved file
    // too.
    return CodePage::encode(clipboardText(count, line));
}

QString copiedMessage(qsizetype lines)
{
    return QString::number(lines) + QStringLiteral(" righe copiate negli Appunti.");
}

} // namespace ResultText
