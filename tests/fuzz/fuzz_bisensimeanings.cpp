// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The meanings file from any bytes: it never crashes, and each word's meanings are the non-empty
// fields of its first line, never holding a TAB or a line break.
#include "lexicon/BisensiMeanings.h"
#include "lexicon/CodePage.h"
#include "lexicon/KeyedLines.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    BisensiMeanings meanings;
    meanings.setData(bytes);
    KeyedLines lines;
    lines.setData(bytes);
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const auto fields = KeyedLines::fields(lines.line(i));
        const QString word = CodePage::decode(fields.front());
        const QStringList found = meanings.meanings(word);
        qsizetype nonEmpty = 0;
        for (std::size_t f = 1; f < fields.size(); ++f)
            nonEmpty += fields[f].isEmpty() ? 0 : 1;
        if (lines.find(fields.front()) == i && found.size() != nonEmpty)
            std::abort();
        for (const QString &meaning : found) {
            if (meaning.isEmpty() || meaning.contains(u'\t') || meaning.contains(u'\n'))
                std::abort();
        }
    }
    return 0;
}
