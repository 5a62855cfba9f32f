// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "StringUtils.h"

#include "CodePage.h"
#include "PatternMatcher.h"

#include <QHash>
#include <QStringDecoder>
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

QString upperCase(QStringView text)
{
    QString upper;
    upper.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character to upper-case; its case partner is always a pair.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t cased = QChar::toUpper(QChar::surrogateToUcs4(c, text[i + 1]));
            if (QChar::requiresSurrogates(cased)) {
                upper.append(QChar(QChar::highSurrogate(cased)));
                upper.append(QChar(QChar::lowSurrogate(cased)));
            } else {
                upper.append(c);
                upper.append(text[i + 1]);
            }
            ++i;
            continue;
        }
        upper.append(c.toUpper());
    }
    return upper;
}

QString decodeUtf8(QByteArrayView bytes)
{
    // Stateless, so that a sequence cut short at the very end still gives its U+FFFD.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString FoldAccents(QStringView text)
{
    QString folded = text.toString();
    for (QChar &c : folded) {
        switch (c.unicode()) {
        case u'À':
            c = u'A';
            break;
        case u'È':
        case u'É':
            c = u'E';
            break;
        case u'Ì':
            c = u'I';
            break;
        case u'Ò':
            c = u'O';
            break;
        case u'Ù':
            c = u'U';
            break;
        case u'à':
            c = u'a';
            break;
        case u'è':
        case u'é':
            c = u'e';
            break;
        case u'ì':
            c = u'i';
            break;
        case u'ò':
            c = u'o';
            break;
        case u'ù':
            c = u'u';
            break;
        default:
            break;
        }
    }
    return folded;
}

QString KeepLetters(QStringView text)
{
    QString letters;
    letters.reserve(text.size());
    for (QChar c : text) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            letters.append(c);
    }
    return letters;
}

namespace {

// The characters of text beyond what other holds of the same value: with the earliest
// occurrences paired, these are the later ones, in their order.
QString excessOver(QStringView text, QStringView other)
{
    QHash<char16_t, qsizetype> available;
    for (QChar c : other)
        ++available[c.unicode()];
    QString excess;
    for (QChar c : text) {
        auto it = available.find(c.unicode());
        if (it != available.end() && *it > 0)
            --*it;
        else
            excess.append(c);
    }
    return excess;
}

} // namespace

LetterDiff DiffLetters(QStringView first, QStringView second)
{
    LetterDiff diff;
    diff.firstExcess = excessOver(first, second);
    diff.secondExcess = excessOver(second, first);
    diff.differ = !diff.firstExcess.isEmpty() || !diff.secondExcess.isEmpty();
    return diff;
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
