// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "QueryPattern.h"

#include "CodePage.h"
#include "StringUtils.h"

#include <bit>

namespace {

QString quoted(QStringView c)
{
    return QStringLiteral("\u00AB") + c.toString() + QStringLiteral("\u00BB");
}

QString quoted(QChar c)
{
    // The view points at this parameter, which stays alive until the other overload has copied it
    // into the returned string.
    return quoted(QStringView(&c, 1));
}

// The character that begins at i, whole: both halves of a surrogate pair (an emoji).
QStringView characterAt(QStringView text, qsizetype i)
{
    // A lone half, or a high half at the very end of the text, comes back as one unit, so the
    // slice never runs past the text.
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return text.sliced(i, pair ? 2 : 1);
}

// A character no word of the lists can hold: the word files' code page lacks it.
bool outsideCodePage(QChar c)
{
    // The code page answers "?" for what it lacks, so a typed "?" has to be let through first: it
    // encodes to the same byte legitimately.
    return c != u'?' && CodePage::fromUnicode(c.unicode()) == '?';
}

QString outsideCodePageMessage(QStringView c, qsizetype i)
{
    return QStringLiteral("Carattere %1 alla posizione %2: le parole del vocabolario non lo "
                          "contengono.")
        .arg(quoted(c))
        .arg(i + 1);
}

} // namespace

// Reads the lower-cased text from left to right into elements, one per plain character, "*" or
// bracketed set, and stops at the first fault. Error positions count UTF-16 units from 1, and
// error may be null. A query that gets through has been through prepare(), which matches() relies
// on.
std::optional<QueryPattern> QueryPattern::parse(QStringView typed, Error *error)
{
    const auto fail = [error](int position, const QString &message) {
        if (error)
            *error = Error{position, message};
        return std::optional<QueryPattern>();
    };
    if (typed.size() > kMaxLength) {
        // The position is that of the first character over the limit.
        return fail(kMaxLength + 1,
                    QStringLiteral("La ricerca supera i %1 caratteri.").arg(kMaxLength));
    }

    QueryPattern query;
    query.m_text = StringUtils::toLowerAscii(typed);
    const QString &text = query.m_text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        Element element;
        if (c == u']') {
            return fail(int(i) + 1, QStringLiteral("Parentesi %1 alla posizione %2 senza la %3 "
                                                   "che apre l'insieme di lettere.")
                                        .arg(quoted(c))
                                        .arg(i + 1)
                                        .arg(quoted(u'[')));
        }
        if (c == u'[') {
            const qsizetype open = i;
            // "^" excludes just here, right after the bracket; further on in the set it is refused
            // as a symbol that is not a letter.
            const bool excluded = i + 1 < text.size() && text[i + 1] == u'^';
            qsizetype j = open + (excluded ? 2 : 1);
            std::array<bool, 256> letters{};
            int count = 0;
            for (; j < text.size() && text[j] != u']'; ++j) {
                const QChar l = text[j];
                // Half of a surrogate pair is not a letter either, so an emoji stops here and
                // characterAt() quotes it whole.
                if (!l.isLetter()) {
                    return fail(int(j) + 1,
                                QStringLiteral("Simbolo %1 alla posizione %2: un insieme di "
                                               "lettere contiene solo lettere.")
                                    .arg(quoted(characterAt(text, j)))
                                    .arg(j + 1));
                }
                if (outsideCodePage(l))
                    return fail(int(j) + 1, outsideCodePageMessage(characterAt(text, j), j));
                // Counts letters as typed, repeats included, since it serves just to tell an empty
                // set: "[aa]" gives 2 but marks one byte.
                ++count;
                letters[CodePage::fromUnicode(l.unicode())] = true;
            }
            // The loop ran out of text without meeting "]", so the error points back at the
            // opening bracket.
            if (j == text.size()) {
                return fail(int(open) + 1,
                            QStringLiteral("Insieme di lettere non chiuso: alla %1 della "
                                           "posizione %2 manca la %3.")
                                .arg(quoted(u'['))
                                .arg(open + 1)
                                .arg(quoted(u']')));
            }
            // Reached by "[]" and by "[^]" alike.
            if (count == 0) {
                return fail(
                    int(open) + 1,
                    QStringLiteral("Insieme di lettere vuoto alla posizione %1.").arg(open + 1));
            }
            // For "[ab]" the two marked bytes are accepted; for "[^ab]" the test flips and all 254
            // others are, digits and symbols included.
            for (std::size_t b = 0; b < 256; ++b)
                element.accepts[b] = letters[b] != excluded;
            if (!excluded) {
                std::uint32_t mask = 0;
                for (std::size_t b = 0; b < 256; ++b) {
                    // A letter outside a to z has no bit of its own, so it fills the mask, which
                    // 26 letter bits can never do. "[ab]" gives 3, while "[aè]" ends as 0: no
                    // requirement, because a word could match through the "è" alone.
                    if (letters[b])
                        mask |= b >= 'a' && b <= 'z' ? std::uint32_t(1) << (b - 'a') : ~0u;
                }
                element.oneOf = mask == ~0u ? 0 : mask;
            }
            query.m_hasSets = true;
            query.m_elements.push_back(element);
            // Leaves i on the "]", which the loop then steps over; the test for a stray "]" above
            // thus never sees one that closes a set.
            i = j;
            continue;
        }
        // Taken as the code page's "?", it would stand for any character.
        if (outsideCodePage(c))
            return fail(int(i) + 1, outsideCodePageMessage(characterAt(text, i), i));
        const unsigned char p = CodePage::fromUnicode(c.unicode());
        if (p == '*') {
            element.group = true;
        } else {
            // Vowels and consonants here are the plain letters a to z, so "+" takes a, e, i, o, u
            // and a "+" itself, but not "è".
            element.literal = p;
            for (int d = 0; d < 256; ++d) {
                // A character equal to the pattern's is always taken, symbol or not.
                element.accepts[std::size_t(d)] =
                    d == p || p == '?' || p == '.' ||
                    (p == '+' && PatternMatcher::isVowel(static_cast<unsigned char>(d))) ||
                    (p == '-' && PatternMatcher::isConsonant(static_cast<unsigned char>(d)));
            }
        }
        query.m_elements.push_back(element);
    }
    query.prepare();
    return query;
}

// Turns the elements into the bit tables that matches() runs on. For "[ab]*c*de" there are 5
// characters, groups after 1 and 2 of them, a head of 1 and a tail of 2.
void QueryPattern::prepare()
{
    // Without sets the text means the same to PatternMatcher, which takes over the matching.
    // parse() has already refused characters that its encoding would turn into "?".
    if (!m_hasSets)
        m_plain.emplace(m_text);
    int run = 0;
    m_head = -1;
    int lastGroup = -1;
    for (const Element &e : m_elements) {
        if (e.group) {
            m_hasGroup = true;
            ++run;
            if (m_head < 0)
                m_head = m_characters;
            lastGroup = m_characters;
            if (m_characters < 64)
                m_loops |= std::uint64_t(1) << m_characters;
            continue;
        }
        run = 0;
        // A set of several letters asks for one of them, so it is kept as a mask of its own; "[a]"
        // asks for "a" as surely as a typed "a" does and joins the required letters.
        if (e.oneOf != 0 && std::popcount(e.oneOf) > 1)
            m_requiredOneOf.push_back(e.oneOf);
        else if (e.oneOf != 0)
            m_requiredLetters |= e.oneOf;
        if (e.literal >= 'a' && e.literal <= 'z')
            m_requiredLetters |= std::uint32_t(1) << (e.literal - 'a');
        // Bit 63 is the last that fits, so later characters are left out of the table; such a
        // pattern is marked general below and never reads it.
        if (m_characters < 63) {
            const std::uint64_t to = std::uint64_t(1) << (m_characters + 1);
            for (std::size_t d = 0; d < 256; ++d) {
                if (e.accepts[d])
                    m_advance[d] |= to;
            }
        }
        ++m_characters;
    }
    // run is reset by a character, so here it counts just the groups that end the pattern.
    m_trailingRunNeedsOne = run >= 2;
    m_general = m_characters >= 63;
    if (m_head < 0)
        m_head = m_characters;
    m_tail = m_hasGroup ? m_characters - lastGroup : 0;
    if (!m_general)
        m_accept = std::uint64_t(1) << m_characters;
}

bool QueryPattern::matches(QByteArrayView word) const
{
    if (m_plain)
        return m_plain->matches(word);
    const qsizetype n = word.size();
    // Also keeps the fixed-place tests below inside the word, since head and tail together never
    // exceed m_characters.
    if (m_hasGroup ? n < m_characters + (m_trailingRunNeedsOne ? 1 : 0) : n != m_characters)
        return false;
    if (m_general)
        return matchesGeneral(word);

    const auto *w = reinterpret_cast<const unsigned char *>(word.data());
    // The elements before the first group and after the last one sit at fixed places.
    for (int j = 0; j < m_head; ++j) {
        if (!(m_advance[w[j]] & (std::uint64_t(1) << (j + 1))))
            return false;
    }
    for (int t = 1; t <= m_tail; ++t) {
        if (!(m_advance[w[n - t]] & (std::uint64_t(1) << (m_characters - t + 1))))
            return false;
    }
    bool hasStar = false;
    // Bit 0 is the empty start. With "[ab]*c" and the word "axc" the states go 1, 2, 2, 6: "x"
    // survives through the loop on bit 1, and "c" adds bit 2, the accepting one.
    std::uint64_t states = 1;
    std::uint64_t beforeLast = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = w[i];
        hasStar |= b == '*';
        beforeLast = states;
        states = ((states << 1) & m_advance[b]) | (states & m_loops);
    }
    // A "*" of the word meets a group as a plain character first: the general table decides.
    if (hasStar && m_hasGroup)
        return matchesGeneral(word);
    // With "[ab]**" the set must be matched before the last byte, which leaves that byte for the
    // final groups.
    if (m_trailingRunNeedsOne)
        return n > 0 && (beforeLast & m_accept);
    return states & m_accept;
}

// Fills a table of pattern by word, one column per element from the last to the first, so the time
// grows with the product of their lengths however many groups there are.
bool QueryPattern::matchesGeneral(QByteArrayView word) const
{
    const qsizetype n = word.size();
    const qsizetype m = qsizetype(m_elements.size());
    // next[i]: word[i..] matches elements[j+1..]; cur[i]: word[i..] matches elements[j..].
    std::vector<char> next(std::size_t(n) + 1, 0);
    std::vector<char> cur(std::size_t(n) + 1, 0);
    next[std::size_t(n)] = 1;
    for (qsizetype j = m - 1; j >= 0; --j) {
        const Element &e = m_elements[std::size_t(j)];
        // The word used up: what is left must be exactly one group.
        cur[std::size_t(n)] = (j == m - 1 && e.group);
        // Starting from the used-up word lets a group take nothing; going down through i, it
        // gathers whether some later suffix matches the rest.
        char group = next[std::size_t(n)];
        for (qsizetype i = n - 1; i >= 0; --i) {
            group = group || next[std::size_t(i)];
            const auto d = static_cast<unsigned char>(word[i]);
            const char step = next[std::size_t(i) + 1];
            if (e.group)
                cur[std::size_t(i)] = d == '*' ? step : group; // "*" meets "*" as itself
            else
                cur[std::size_t(i)] = e.accepts[d] && step;
        }
        // The finished column becomes next; the old one needs no clearing, as the following turn
        // writes all its cells.
        std::swap(cur, next);
    }
    return next[0];
}
