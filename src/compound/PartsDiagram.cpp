// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PartsDiagram.h"

#include <algorithm>

namespace {

// Parses a diagram of lengths such as 4-6/?=8 into two part ranges and a total range, or fails
// with a message and a position counted from 1. Reader holds the one cursor that the lambdas in
// parse() share, so they must run in the order of the text. The length and separator lambdas
// return a Problem on failure and an empty optional on success, and parse() turns the first
// Problem into the caller's Error.
class Reader
{
public:
    explicit Reader(QStringView text) : m_text(text) {}

    void skipSpaces()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }
    bool atEnd() const { return m_at >= m_text.size(); }
    // At the end this gives a null QChar, which matches none of the signs parse() asks for, so
    // take() fails there without reading past the text.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_at]; }
    bool take(char16_t c)
    {
        if (peek() != QChar(c))
            return false;
        ++m_at;
        return true;
    }
    //! The position of the next character, counted from 1.
    int position() const { return int(m_at) + 1; }

    std::optional<int> number()
    {
        if (atEnd() || !isDigit(peek()))
            return std::nullopt;
        int value = 0;
        while (!atEnd() && isDigit(peek())) {
            // Capping at 1000 after each digit keeps a long run from overflowing int while still
            // consuming all of it: 99999 goes 9, 99, 999, 1000, 1000, and the caller's range check
            // judges the result.
            value = std::min(value * 10 + (peek().unicode() - u'0'), 1000);
            ++m_at;
        }
        return value;
    }

    //! Describes the next character for a message.
    QString found() const
    {
        if (atEnd())
            return QStringLiteral("la fine dello schema");
        return QStringLiteral("«%1»").arg(peek());
    }

private:
    // Only ASCII digits count, because number() gets each value by subtracting '0'.
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

std::optional<PartsDiagram> PartsDiagram::parse(QStringView text, Error *error)
{
    Reader reader(text);
    const auto fail = [&](int position, const QString &what) -> std::optional<PartsDiagram> {
        if (error) {
            error->position = position;
            error->message =
                QStringLiteral("Schema delle lunghezze non valido al carattere %1: %2.")
                    .arg(position)
                    .arg(what);
        }
        return std::nullopt;
    };
    struct Problem
    {
        int position;
        QString what;
    };
    // Reads one length into range; a wrong value is reported where its length begins.
    const auto length = [&](Range &range) -> std::optional<Problem> {
        reader.skipSpaces();
        if (reader.take(u'?')) {
            range = Range{};
            return std::nullopt;
        }
        const int start = reader.position();
        const std::optional<int> low = reader.number();
        if (!low) {
            return Problem{reader.position(),
                           QStringLiteral("atteso un numero, «?» o un intervallo come 4-6, "
                                          "trovato %1")
                               .arg(reader.found())};
        }
        int high = *low;
        // Spaces may surround the dash; without a dash high stays equal to low, so 8 is read as
        // 8-8.
        reader.skipSpaces();
        if (reader.take(u'-')) {
            reader.skipSpaces();
            const std::optional<int> upper = reader.number();
            if (!upper) {
                return Problem{reader.position(), QStringLiteral("atteso un numero dopo «-», "
                                                                 "trovato %1")
                                                      .arg(reader.found())};
            }
            high = *upper;
        }
        // The range is written only once these checks pass. Their order picks the message when
        // several apply: low is tested first, then high, then the two together, so 6-4 is reported
        // as reversed, at the position of the 6.
        if (*low < 1)
            return Problem{start, QStringLiteral("una lunghezza è almeno 1")};
        if (high > kMaxLength)
            return Problem{start, QStringLiteral("una lunghezza è al massimo %1").arg(kMaxLength)};
        if (high < *low) {
            return Problem{start,
                           QStringLiteral("l'intervallo %1-%2 è rovesciato").arg(*low).arg(high)};
        }
        range = Range{*low, high};
        return std::nullopt;
    };
    const auto separator = [&](char16_t sign) -> std::optional<Problem> {
        reader.skipSpaces();
        if (reader.take(sign))
            return std::nullopt;
        return Problem{reader.position(),
                       QStringLiteral("atteso «%1», trovato %2").arg(QChar(sign), reader.found())};
    };

    PartsDiagram diagram;
    reader.skipSpaces();
    if (reader.atEnd())
        return fail(reader.position(), QStringLiteral("lo schema è vuoto (esempio: 4/4=8)"));
    std::optional<Problem> problem = length(diagram.part1);
    // Each further step runs only while no problem is set, so the first fault in reading order is
    // the one reported and no later step moves the cursor past it.
    if (!problem)
        problem = separator(u'/');
    if (!problem)
        problem = length(diagram.part2);
    if (!problem)
        problem = separator(u'=');
    if (!problem)
        problem = length(diagram.total);
    if (!problem) {
        reader.skipSpaces();
        if (!reader.atEnd()) {
            problem = Problem{reader.position(),
                              QStringLiteral("dopo la lunghezza del totale non va altro, "
                                             "trovato %1")
                                  .arg(reader.found())};
        }
    }
    if (problem)
        return fail(problem->position, problem->what);
    return diagram;
}
