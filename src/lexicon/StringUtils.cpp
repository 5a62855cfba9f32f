// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "StringUtils.h"

#include "CodePage.h"
#include "PatternMatcher.h"

#include <vector>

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

bool FitsInLetters(QStringView letters, QStringView word)
{
    // One used-flag per position of the letters; the anagram page never passes more than 26,
    // but the function stays correct for any length.
    std::vector<bool> used(std::size_t(letters.size()), false);
    for (const QChar c : word) {
        bool found = false;
        for (qsizetype p = 0; p < letters.size(); ++p) {
            if (!used[std::size_t(p)] && letters[p] == c) {
                used[std::size_t(p)] = true;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

bool CoversLetters(QStringView letters, QStringView text, qsizetype count)
{
    if (count <= 0)
        return true;
    QString rest = text.toString();
    for (qsizetype p = 0; p < count && p < letters.size(); ++p) {
        const qsizetype at = rest.indexOf(letters[p]);
        if (at < 0)
            return false;
        rest.remove(at, 1);
    }
    return true;
}

} // namespace StringUtils
