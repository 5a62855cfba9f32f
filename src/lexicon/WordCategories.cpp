// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordCategories.h"

#include "CodePage.h"

namespace {

// Answers which categories and lemmas a word form has, from keyed lines of text held in m_lines.
// load() or setData() fills the lines; a query by text encodes the form, finds its line and splits
// it into fields, the second holding category letters and later ones lemmas. One letter table
// serves parsing, filters and display, so its row order is also the order in which describe()
// names categories. A form that is not found gives an empty result or a fixed phrase, not an
// error.
constexpr struct
{
    char letter;
    WordCategories::Category category;
} kLetters[] = {
    {'s', WordCategories::Category::Noun},       {'v', WordCategories::Category::VerbForm},
    {'g', WordCategories::Category::Adjective},  {'b', WordCategories::Category::Other},
    {'p', WordCategories::Category::ProperName}, {'f', WordCategories::Category::Foreign},
};

} // namespace

bool WordCategories::load(const QString &path)
{
    // Availability follows the latest read, so a failed load() also ends the availability an
    // earlier one gave.
    m_available = m_lines.read(path, kMaxFileSize);
    return m_available;
}

void WordCategories::setData(QByteArray bytes)
{
    m_lines.setData(std::move(bytes));
    m_available = true;
}

WordCategories::Categories WordCategories::parseLetters(QByteArrayView letters)
{
    Categories out;
    // A letter outside the table matches no row and adds nothing, and a repeated one sets the same
    // bit again: "sv" and "svs" both give 0x03.
    for (const char c : letters) {
        for (const auto &entry : kLetters) {
            if (entry.letter == c)
                out |= entry.category;
        }
    }
    return out;
}

WordCategories::Categories WordCategories::categories(QByteArrayView form) const
{
    const qsizetype index = m_lines.find(form);
    if (index < 0)
        return {};
    const auto fields = KeyedLines::fields(m_lines.line(index));
    return fields.size() > 1 ? parseLetters(fields[1]) : Categories();
}

WordCategories::Categories WordCategories::categories(QStringView form) const
{
    // The encoded bytes are a temporary that lives until the full expression ends, long enough
    // because the result is returned by value.
    return categories(QByteArrayView(CodePage::encode(form)));
}

bool WordCategories::contains(QStringView form) const
{
    return m_lines.find(CodePage::encode(form)) >= 0;
}

QList<WordCategories::Lemmas> WordCategories::lemmas(QStringView form) const
{
    QList<Lemmas> out;
    const qsizetype index = m_lines.find(CodePage::encode(form));
    if (index < 0)
        return out;
    const auto fields = KeyedLines::fields(m_lines.line(index));
    for (std::size_t i = 2; i < fields.size(); ++i) {
        const QByteArrayView field = fields[i];
        // A usable field has a letter, an equals sign and at least one more byte: "v=casare"
        // passes, "v=" does not.
        if (field.size() < 3 || field[1] != '=')
            continue;
        const Categories category = parseLetters(field.first(1));
        if (!category)
            continue;
        QStringList names;
        for (const QString &name : CodePage::decode(field.sliced(2)).split(u',')) {
            if (!name.isEmpty())
                names.append(name);
        }
        // One letter sets a single bit, so the cast gives a real enumerator. A field holding only
        // commas leaves no names and is dropped.
        if (!names.isEmpty())
            out.append({Category(category.toInt()), names});
    }
    return out;
}

WordCategories::Categories WordCategories::fromLetters(QStringView letters, bool *ok)
{
    Categories out;
    // Starts true, so an empty string is reported as ok. "sxv" gives Noun and VerbForm but clears
    // the flag because of x; matching is case-sensitive.
    bool allKnown = true;
    for (const QChar c : letters) {
        bool known = false;
        for (const auto &entry : kLetters) {
            if (c == QLatin1Char(entry.letter)) {
                out |= entry.category;
                known = true;
            }
        }
        allKnown = allKnown && known;
    }
    if (ok)
        *ok = allKnown;
    return out;
}

QString WordCategories::nameOf(Category category)
{
    switch (category) {
    case Category::Noun:
        return QStringLiteral("sostantivo");
    case Category::VerbForm:
        return QStringLiteral("forma verbale");
    case Category::Adjective:
        return QStringLiteral("aggettivo");
    case Category::Other:
        return QStringLiteral("avverbio o altra parola");
    case Category::ProperName:
        return QStringLiteral("nome proprio");
    case Category::Foreign:
        return QStringLiteral("parola straniera");
    }
    // Reached for a value that is no single enumerator, such as two categories combined.
    return QString();
}

QString WordCategories::describe(QStringView form) const
{
    const QByteArray bytes = CodePage::encode(form);
    const Categories found = categories(QByteArrayView(bytes));
    if (!found)
        return QStringLiteral("categoria non nota");
    const QList<Lemmas> named = lemmas(form);
    QStringList parts;
    // Follows the table, not the order of letters in the line: letters "vs" with the field
    // "v=casare" give "sostantivo, forma verbale (casare)".
    for (const auto &entry : kLetters) {
        if (!found.testFlag(entry.category))
            continue;
        QString part = nameOf(entry.category);
        for (const Lemmas &lemmasOf : named) {
            if (lemmasOf.category == entry.category)
                part += QStringLiteral(" (") + lemmasOf.lemmas.join(QStringLiteral(", ")) + u')';
        }
        parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

QString WordCategories::missingNote()
{
    return QStringLiteral("Categorie delle parole (verbix2.cat): dati non disponibili; "
                          "filtro per categoria disattivato.");
}

char16_t WordCategories::letterOf(Category category)
{
    for (const auto &entry : kLetters) {
        if (entry.category == category)
            return char16_t(entry.letter);
    }
    return u'?';
}
