// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "BisensiMeanings.h"

#include "CodePage.h"

// Looks up the glosses of a word in a table of keyed lines that load() or setData() fills.
// meanings() encodes the word to the table's code page, finds its line and decodes the fields that
// follow.
bool BisensiMeanings::load(const QString &path)
{
    m_available = m_lines.read(path, kMaxFileSize);
    return m_available;
}

void BisensiMeanings::setData(QByteArray bytes)
{
    m_lines.setData(std::move(bytes));
    m_available = true;
}

QStringList BisensiMeanings::meanings(QStringView word) const
{
    QStringList out;
    const qsizetype index = m_lines.find(CodePage::encode(word));
    if (index < 0)
        return out;
    const auto fields = KeyedLines::fields(m_lines.line(index));
    // Field 0 is the word itself, so the glosses start at 1.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (!fields[i].isEmpty())
            out.append(CodePage::decode(fields[i]));
    }
    return out;
}

QString BisensiMeanings::missingNote()
{
    return QStringLiteral("Significati dei bisensi (bisensi.sig): dati non disponibili.");
}
