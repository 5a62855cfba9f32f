// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The import of a personal word list from any bytes: it never crashes, keeps the words unique,
// in collation order and in their stored form, and accounts for every line.
#include "lexicon/Collation.h"
#include "lexicon/UserWords.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    UserWords words;
    const UserWords::ImportReport report = words.importText(bytes);
    const QStringList &list = words.words();
    if (report.added != list.size())
        std::abort();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (UserWords::normalize(list[i]) != list[i])
            std::abort();
        if (i > 0 && (Collation::compare(list[i - 1], list[i]) > 0 || list[i - 1] == list[i]))
            std::abort();
    }
    int previous = 0;
    for (const UserWords::Problem &problem : report.problems) {
        if (problem.line <= previous || problem.reason.isEmpty())
            std::abort();
        previous = problem.line;
    }
    const qsizetype lines = UserWords::decodeText(bytes).count(u'\n') + 1;
    if (report.added + report.duplicates + report.blank + report.problems.size() > lines)
        std::abort();
    // A second import of the same text adds nothing.
    if (words.importText(bytes).added != 0)
        std::abort();
    return 0;
}
