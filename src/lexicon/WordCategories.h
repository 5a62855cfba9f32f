// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "KeyedLines.h"

#include <QFlags>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

/*!
    What each form of the complete vocabulary is: the file verbix2.cat beside
    the word files holds one line per form (Windows-1252, lines ending in
    CR LF or LF):

        form TAB letters [TAB letter=lemma,lemma]...

    The letters are the form's categories: s noun, v verb form, g adjective,
    b any other word (adverb, preposition, conjunction, pronoun,
    interjection, number), and the flags p proper name and f foreign word.
    A field letter=lemmas names the lemmas of the form under that category
    (the infinitive of a verb form, the singular of a plural); a category
    without such a field has the form itself as lemma, or none known.
    Other characters among the letters are ignored; a line without letters
    gives no categories.

    The file is optional: without it, available() is false and every form
    has no category.
*/
class WordCategories final
{
public:
    static constexpr auto kFileName = QLatin1StringView("verbix2.cat");
    //! A larger file is no category file: it is refused rather than read whole.
    static constexpr qint64 kMaxFileSize = qint64(128) << 20;

    enum class Category {
        Noun = 0x01,
        VerbForm = 0x02,
        Adjective = 0x04,
        Other = 0x08,
        ProperName = 0x10,
        Foreign = 0x20,
    };
    Q_DECLARE_FLAGS(Categories, Category)

    //! The lemmas of a form under one category.
    struct Lemmas
    {
        Category category;
        QStringList lemmas;
        friend bool operator==(const Lemmas &, const Lemmas &) = default;
    };

    //! Reads the file at path; false, with error(), when it cannot be read.
    bool load(const QString &path);
    //! The categories of the file's bytes, as the file would give them (tests, tools).
    void setData(QByteArray bytes);
    bool available() const { return m_available; }
    KeyedLines::Error error() const { return m_lines.error(); }
    //! Why load() failed, for the user.
    QString errorString() const { return m_lines.errorString(); }
    qsizetype count() const { return m_lines.count(); }
    std::size_t memoryBytes() const { return m_lines.memoryBytes(); }

    //! The categories of form (Windows-1252 bytes, or text), none when it is not listed.
    Categories categories(QByteArrayView form) const;
    Categories categories(QStringView form) const;
    //! The lemmas that the file names for form, in the order of its fields.
    QList<Lemmas> lemmas(QStringView form) const;
    //! Whether form is listed at all.
    bool contains(QStringView form) const;

    /*!
        What form is, for the user: each category named, with the lemmas the
        file gives it in parentheses ("sostantivo (casa), forma verbale
        (casare)"), the flags last ("nome proprio", "parola straniera");
        "categoria non nota" for a form the file does not list or lists
        without letters.
    */
    QString describe(QStringView form) const;
    //! The name of one category as describe() writes it.
    static QString nameOf(Category category);
    //! The note shown when the file is missing or cannot be read.
    static QString missingNote();

    //! The categories of letters as the filters take them (s, v, g, b, p, f); any other
    //! character is left out, and reported through ok when given.
    static Categories fromLetters(QStringView letters, bool *ok = nullptr);
    //! The letter of one category.
    static char16_t letterOf(Category category);

private:
    static Categories parseLetters(QByteArrayView letters);

    KeyedLines m_lines;
    bool m_available = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WordCategories::Categories)
