// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "StringUtils.h"

#include "CodePage.h"
#include "PatternMatcher.h"

namespace StringUtils {

bool MatchPattern(QStringView word, QStringView pattern)
{
    return PatternMatcher::matchBytes(CodePage::encode(word), CodePage::encode(pattern));
}

QString toLowerAscii(QStringView text)
{
    QString lowered = text.toString();
    for (QChar &c : lowered) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lowered;
}

} // namespace StringUtils
