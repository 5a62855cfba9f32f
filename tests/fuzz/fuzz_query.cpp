// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The query parser of the word query on any text: it refuses or reads it, never crashes, and a
// query it reads matches a word the same way by the one-pass walk and by the general table.
#include "lexicon/CodePage.h"
#include "lexicon/QueryPattern.h"
#include "search/WordQuery.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first line is the query, the rest the words it is tried on.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QString text = QString::fromUtf8(lineEnd < 0 ? bytes : bytes.left(lineEnd));
    QueryPattern::Error error;
    const std::optional<QueryPattern> pattern = QueryPattern::parse(text, &error);
    WordQuery::followQuery(text, {});
    if (!pattern) {
        // A refusal says where: a position inside the text, or just past the longest query.
        if (error.message.isEmpty() || error.position < 1 ||
            error.position > qMax(qsizetype(QueryPattern::kMaxLength + 1), text.size()))
            std::abort();
        return 0;
    }
    if (pattern->characters() > text.size())
        std::abort();
    const QByteArray rest = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
    for (const QByteArray &word : rest.split('\n')) {
        const QByteArray stored = CodePage::encode(QString::fromUtf8(word));
        if (pattern->matches(stored) != pattern->matchesGeneral(stored))
            std::abort();
    }
    return 0;
}
