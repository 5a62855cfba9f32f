// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "Mirror.h"

#include "lexicon/StringUtils.h"

#include <algorithm>

namespace Mirror {

// Builds a text followed by its reversal, and turns file bytes into text whose line breaks are all
// CR LF, decoding first and normalising after.
QString mirrored(QStringView text)
{
    // Can start unfilled because the two copies below write both halves: "ab" becomes "abba".
    QString result(text.size() * 2, Qt::Uninitialized);
    std::copy(text.begin(), text.end(), result.begin());
    std::reverse_copy(text.begin(), text.end(), result.begin() + text.size());
    return result;
}

QString withCrLf(QStringView text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // Steps over the LF of a pair, so CR LF gives one break, not two.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result.append(QStringLiteral("\r\n"));
        } else if (c == u'\n') {
            result.append(QStringLiteral("\r\n"));
        } else {
            result.append(c);
        }
    }
    return result;
}

QString loadText(QByteArrayView bytes)
{
    return withCrLf(StringUtils::decodeUtf8(bytes));
}

} // namespace Mirror
