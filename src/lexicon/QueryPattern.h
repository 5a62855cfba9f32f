// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "PatternMatcher.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/*!
    The pattern of the word query: the pattern language of the Vocabolario page
    ("+" a vowel, "-" a consonant, "." and "?" any one character, "*" a group,
    any other character itself) with letter sets: "[abc]" is one of the listed
    letters, "[^abc]" one character that is none of them. A set holds letters
    only and counts as one character wherever lengths are counted. The letters
    A to Z are lowered first, in the sets too, as the page reads its box; the
    word is taken as stored.

    parse() refuses a malformed query with an Italian message that says where
    (positions count characters from 1): a set that is not closed, an empty set,
    a symbol inside a set, a "]" that closes nothing, a character that the word
    files' code page lacks (no word holds it, and the code page's stand-in "?"
    would match any character), a query longer than kMaxLength. The message
    shows the character as typed, an emoji whole.

    matches() answers as the page's matcher on every query without sets (it is
    the page's PatternMatcher then), and extends it to sets with the same
    one-pass bit-parallel walk over the word's Windows-1252 bytes.
*/
class QueryPattern final
{
public:
    //! Longest query the box takes.
    static constexpr int kMaxLength = 100;

    //! A query that cannot be read: where (character position from 1) and why.
    struct Error
    {
        int position = 0;
        QString message;
    };

    //! The query read from text, or the error in error.
    static std::optional<QueryPattern> parse(QStringView text, Error *error = nullptr);

    bool hasSets() const { return m_hasSets; }
    //! Characters that are not "*", a set counting one: the shortest length a match can have
    //! (with no "*", the only one).
    int characters() const { return m_characters; }
    bool hasGroup() const { return m_hasGroup; }
    //! The lowered query text.
    const QString &text() const { return m_text; }

    //! Letters a to z that every matching word holds (plain characters of the query), as bits.
    std::uint32_t requiredLetters() const { return m_requiredLetters; }
    //! For each set of plain letters a to z: its letters as bits, one of which every matching
    //! word holds. A scan that knows its words' letters passes over the others at once.
    const std::vector<std::uint32_t> &requiredOneOf() const { return m_requiredOneOf; }

    //! Whether word (Windows-1252 bytes, as a word list keeps them) matches the whole query.
    bool matches(QByteArrayView word) const;

    //! The same decision by the general (word position, query element) table, kept for the words
    //! the one-pass walk hands over and for tests.
    bool matchesGeneral(QByteArrayView word) const;

private:
    QueryPattern() = default;

    struct Element
    {
        bool group = false;
        std::array<bool, 256> accepts{}; // one character: the bytes it takes
        unsigned char literal = 0;       // the plain character, 0 for a set
        std::uint32_t oneOf = 0;         // a set of letters a to z only: its letters
    };

    void prepare();

    QString m_text;
    std::vector<Element> m_elements;
    std::optional<PatternMatcher> m_plain; // the query has no set: the page's matcher
    bool m_hasSets = false;
    bool m_hasGroup = false;
    int m_characters = 0;
    std::uint32_t m_requiredLetters = 0;
    std::vector<std::uint32_t> m_requiredOneOf;

    // The one-pass walk, as PatternMatcher: bit j + 1 of advance[b] when element j takes b.
    std::array<std::uint64_t, 256> m_advance{};
    std::uint64_t m_loops = 0;
    std::uint64_t m_accept = 0;
    bool m_trailingRunNeedsOne = false;
    bool m_general = false;
    int m_head = 0;
    int m_tail = 0;
};
