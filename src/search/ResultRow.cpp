// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ResultRow.h"

// Builds and reads back rows whose text pieces lie end to end in one string, each found by its
// number through the table of ends. Adding a text stores its end and a code with that number;
// reading splits the code again.
ResultRow ResultRow::line(Kind kind, QStringView text)
{
    ResultRow row(kind);
    row.addText(text, Role::Note);
    return row;
}

void ResultRow::reset(Kind kind)
{
    m_kind = kind;
    m_counted = true;
    m_tag = 0;
    m_wordCount = 0;
    m_valueCount = 0;
    m_textCount = 0;
    // Keeps the string's allocation, so a row filled over and over need not allocate each time.
    m_texts.resize(0);
}

void ResultRow::addText(QStringView text, Role role)
{
    m_texts.append(text);
    m_textEnds[m_textCount] = m_texts.size();
    m_codes[std::size_t(m_wordCount++)] = textCode(m_textCount++, role);
}

void ResultRow::addCode(std::uint32_t code, QStringView text)
{
    if (isText(code))
        addText(text, roleOf(code));
    else
        m_codes[std::size_t(m_wordCount++)] = code;
}

QStringView ResultRow::textOf(std::uint32_t code) const
{
    const std::uint32_t number = textNumberOf(code);
    // After "ab" and "cde" the ends are 2 and 5, so piece 1 starts at 2 and has length 3.
    const qsizetype begin = number == 0 ? 0 : m_textEnds[number - 1];
    return QStringView(m_texts).sliced(begin, m_textEnds[number] - begin);
}

ResultRow::Word ResultRow::word(int i) const
{
    const std::uint32_t c = code(i);
    Word w;
    w.role = roleOf(c);
    if (isText(c)) {
        w.text = textOf(c);
    } else {
        w.list = listOf(c);
        w.index = indexOf(c);
    }
    return w;
}
