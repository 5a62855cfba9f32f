// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The category file from any bytes: it never crashes, every line is found by its key (the first
// line of a key wins), and a form's lemmas are never empty names.
#include "lexicon/CodePage.h"
#include "lexicon/KeyedLines.h"
#include "lexicon/WordCategories.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    WordCategories words;
    words.setData(bytes);
    KeyedLines lines;
    lines.setData(bytes);
    if (words.count() != lines.count())
        std::abort();
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QByteArrayView line = lines.line(i);
        if (line.isEmpty() || line.endsWith('\r') || line.contains('\n'))
            std::abort();
        const auto fields = KeyedLines::fields(line);
        const qsizetype found = lines.find(fields.front());
        if (found < 0 || found > i ||
            KeyedLines::fields(lines.line(found)).front() != fields.front())
            std::abort();
        const QString form = CodePage::decode(fields.front());
        const auto categories = words.categories(QStringView(form));
        if (found == i && fields.size() > 1 &&
            categories != WordCategories::fromLetters(CodePage::decode(fields[1])))
            std::abort();
        for (const WordCategories::Lemmas &entry : words.lemmas(form)) {
            if (entry.lemmas.isEmpty())
                std::abort();
            for (const QString &lemma : entry.lemmas) {
                if (lemma.isEmpty() || lemma.contains(u',') || lemma.contains(u'\t'))
                    std::abort();
            }
        }
    }
    return 0;
}
