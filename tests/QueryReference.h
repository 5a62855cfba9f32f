// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

// Literal references for the word query and the constrained anagrams, and the random
// vocabularies they are held against: written out plainly, with no care for speed.

#include "lexicon/Collation.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace QueryReference {

//! One element of a query: a group, a plain character, or a set of letters.
struct Element
{
    enum Kind { Group, Plain, Set } kind = Plain;
    QChar plain;
    QString letters;
    bool excluded = false;
};

//! The elements of a well-formed query (A to Z already lowered).
inline QList<Element> elements(const QString &query)
{
    QList<Element> out;
    for (qsizetype i = 0; i < query.size(); ++i) {
        Element e;
        if (query[i] == u'*') {
            e.kind = Element::Group;
        } else if (query[i] == u'[') {
            e.kind = Element::Set;
            ++i;
            if (query[i] == u'^') {
                e.excluded = true;
                ++i;
            }
            while (query[i] != u']')
                e.letters += query[i++];
        } else {
            e.plain = query[i];
        }
        out.append(e);
    }
    return out;
}

inline bool isVowel(QChar c)
{
    return QStringLiteral("aeiou").contains(c);
}
inline bool isConsonant(QChar c)
{
    return c >= u'a' && c <= u'z' && !isVowel(c);
}

/*!
    The matcher read step by step: an empty query matches only the empty word, an empty
    word only the empty query or a lone group; a plain character equal to the word's is
    taken first, even a symbol; a group takes the fewest characters that let the rest match.
*/
inline bool matches(QStringView word, const QList<Element> &query, qsizetype q = 0)
{
    if (q == query.size())
        return word.isEmpty();
    const Element &e = query[q];
    if (word.isEmpty())
        return e.kind == Element::Group && q + 1 == query.size();
    const QChar d = word[0];
    switch (e.kind) {
    case Element::Plain:
        if (e.plain == d || e.plain == u'?' || e.plain == u'.' || (e.plain == u'+' && isVowel(d)) ||
            (e.plain == u'-' && isConsonant(d)))
            return matches(word.mid(1), query, q + 1);
        return false;
    case Element::Set:
        if (e.letters.contains(d) != e.excluded)
            return matches(word.mid(1), query, q + 1);
        return false;
    case Element::Group:
        if (d == u'*')
            return matches(word.mid(1), query, q + 1);
        for (qsizetype k = 0; k <= word.size(); ++k) {
            if (matches(word.mid(k), query, q + 1))
                return true;
        }
        return false;
    }
    return false;
}

//! Whether word holds every character of letters, each at least as often.
inline bool holdsAll(QString word, const QString &letters)
{
    for (const QChar c : letters) {
        const qsizetype at = word.indexOf(c);
        if (at < 0)
            return false;
        word.remove(at, 1);
    }
    return true;
}

//! Sorted in the program's collation, stably.
inline QStringList collated(QStringList words)
{
    std::stable_sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        return Collation::compare(a, b) < 0;
    });
    return words;
}

//! A random word over alphabet, of 0 to maxLength characters.
inline QString randomWord(QRandomGenerator &random, const QString &alphabet, int maxLength)
{
    const int length = int(random.bounded(maxLength + 1));
    QString word;
    for (int i = 0; i < length; ++i)
        word += alphabet[random.bounded(int(alphabet.size()))];
    return word;
}

//! A random vocabulary in collation order, with some words twice.
inline QStringList randomVocabulary(QRandomGenerator &random, const QString &alphabet, int size,
                                    int maxLength)
{
    QStringList words;
    for (int i = 0; i < size; ++i) {
        words += randomWord(random, alphabet, maxLength);
        if (random.bounded(10) == 0)
            words += words.last();
    }
    return collated(words);
}

} // namespace QueryReference
