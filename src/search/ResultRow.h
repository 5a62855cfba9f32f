// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

/*!
    One line of a result list as a search hands it over: what kind of line it
    is, its words, and the few numbers its text needs beyond them. The text
    itself is made where the line is shown, written or printed, by the
    formatter of the list (RowFormat), so a list can be ordered and filtered by
    its words without reading any text back.

    A word is an entry of one of the word lists of the run (a list number and
    an index), or a text where what the line shows is no entry exactly: a
    heading, a candidate as typed, a reversal as built, a required word the
    list lacks. Each word has a role: a word of the result (ranked, measured,
    filtered), a required word (ranked and measured, never filtered out), or a
    note that is only shown.

    A search fills one row over and over (reset(), then its words) and hands it
    to its sink; the sink copies what it keeps. The packed form (code(),
    header()) is what a row list stores: one 32-bit header and one 32-bit code
    per word and value.
*/
class ResultRow final
{
public:
    enum class Kind : std::uint8_t { Result, Heading, Blank, NoResult };
    enum class Role : std::uint8_t { Word, Required, Note };

    static constexpr int kMaxWords = 15;
    static constexpr int kMaxValues = 3;
    static constexpr int kMaxLists = 16;
    static constexpr qsizetype kMaxIndex = (qsizetype(1) << 25) - 1;
    static constexpr std::uint32_t kMaxTextNumber = (std::uint32_t(1) << 29) - 1;

    //! A word of the row, as read back.
    struct Word
    {
        Role role = Role::Word;
        int list = -1;        //!< the word list of an entry; -1 for a text
        qsizetype index = -1; //!< the entry's index in its list
        QStringView text;     //!< the text of a text word
        bool isText() const { return list < 0; }
    };

    explicit ResultRow(Kind kind = Kind::Result) : m_kind(kind) {}

    //! A heading, or a no-result line, with its text.
    static ResultRow line(Kind kind, QStringView text);
    static ResultRow heading(QStringView text) { return line(Kind::Heading, text); }
    static ResultRow blank() { return ResultRow(Kind::Blank); }
    static ResultRow noResult(QStringView text) { return line(Kind::NoResult, text); }

    //! Starts the row over as kind: no words, no values, no tag, counted.
    void reset(Kind kind = Kind::Result);
    //! Adds entry index of word list list (0 to kMaxLists - 1).
    void addEntry(int list, qsizetype index, Role role = Role::Word)
    {
        m_codes[std::size_t(m_wordCount++)] = entryCode(list, index, role);
    }
    void addText(QStringView text, Role role = Role::Word);
    void addValue(std::uint32_t value) { m_values[std::size_t(m_valueCount++)] = value; }
    //! A small number the formatter gives its meaning (the games page's tags).
    void setTag(int tag) { m_tag = std::uint8_t(tag); }
    //! Whether the row counts toward the run's total (a tagged palindrome line does not).
    void setCounted(bool counted) { m_counted = counted; }

    Kind kind() const { return m_kind; }
    bool isResult() const { return m_kind == Kind::Result; }
    int wordCount() const { return m_wordCount; }
    Word word(int i) const;
    int valueCount() const { return m_valueCount; }
    std::uint32_t value(int i) const { return m_values[std::size_t(i)]; }
    int tag() const { return m_tag; }
    bool counted() const { return m_counted; }

    // The packed form. A code is an entry (bit 31 clear: role, list and index) or a text (bit
    // 31 set: role and the number of the text, here the place of its piece in this row).
    std::uint32_t header() const
    {
        return packHeader(m_kind, m_wordCount, m_valueCount, m_counted, m_tag);
    }
    std::uint32_t code(int i) const { return m_codes[std::size_t(i)]; }
    //! The text of a text code of this row.
    QStringView textOf(std::uint32_t code) const;

    static std::uint32_t packHeader(Kind kind, int words, int values, bool counted, int tag)
    {
        return std::uint32_t(kind) | std::uint32_t(words) << 2 | std::uint32_t(values) << 6 |
               std::uint32_t(!counted) << 8 | std::uint32_t(tag & 0xFF) << 16;
    }
    static Kind kindOf(std::uint32_t header) { return Kind(header & 3); }
    static int wordsOf(std::uint32_t header) { return int(header >> 2 & 15); }
    static int valuesOf(std::uint32_t header) { return int(header >> 6 & 3); }
    static bool countedOf(std::uint32_t header) { return !(header >> 8 & 1); }
    static int tagOf(std::uint32_t header) { return int(header >> 16 & 0xFF); }

    static constexpr std::uint32_t kTextBit = std::uint32_t(1) << 31;
    static std::uint32_t entryCode(int list, qsizetype index, Role role)
    {
        return std::uint32_t(role) << 29 | std::uint32_t(list) << 25 | std::uint32_t(index);
    }
    static std::uint32_t textCode(std::uint32_t number, Role role)
    {
        return kTextBit | std::uint32_t(role) << 29 | number;
    }
    static bool isText(std::uint32_t code) { return (code & kTextBit) != 0; }
    static Role roleOf(std::uint32_t code) { return Role(code >> 29 & 3); }
    static int listOf(std::uint32_t code) { return int(code >> 25 & 15); }
    static qsizetype indexOf(std::uint32_t code) { return qsizetype(code & 0x1FFFFFF); }
    static std::uint32_t textNumberOf(std::uint32_t code) { return code & kMaxTextNumber; }

    //! Adds a packed word: an entry as it is, a text with its text (for the row lists).
    void addCode(std::uint32_t code, QStringView text = {});

private:
    Kind m_kind;
    bool m_counted = true;
    std::uint8_t m_tag = 0;
    std::uint8_t m_wordCount = 0;
    std::uint8_t m_valueCount = 0;
    std::uint8_t m_textCount = 0;
    std::array<std::uint32_t, kMaxWords> m_codes{};
    std::array<std::uint32_t, kMaxValues> m_values{};
    std::array<qsizetype, kMaxWords + 1> m_textEnds{}; // end of each piece in m_texts
    QString m_texts;
};
