// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "BenchWords.h"

#include "lexicon/CodePage.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdlib>

namespace BenchWords {

// Either returns a list or ends the process with status 1, so callers have no error to check;
// origin may be null and is set only on success.
QByteArray vocabulary(int minimum, QString *origin)
{
    QFile shipped(QStringLiteral(VERBIX_SHIPPED_DATA "/verbix2.voc"));
    if (shipped.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = shipped.readAll();
        // Counts line feeds, so a last line without one is not counted. A list that is too short
        // falls through to the system dictionary, just like a missing one.
        if (bytes.count('\n') >= minimum) {
            if (origin)
                *origin = shipped.fileName();
            return bytes;
        }
    }

    QFile dict(QStringLiteral("/usr/share/dict/italian"));
    if (!dict.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Neither a full-size data/verbix2.voc nor /usr/share/dict/italian "
                             "(Debian package witalian) is there.\n");
        std::exit(1);
    }
    QStringList words;
    for (const QByteArray &line : dict.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        // Drops entries with capitals: "Roma" differs from "roma" and is left out.
        if (!word.isEmpty() && word == word.toLower())
            words.append(word);
    }
    QByteArray bytes;
    int count = 0;
    // The count is tested only between full passes, so the result can overshoot: 100,000 words
    // give 400,000 entries, each word four times.
    while (count < qMax(minimum, 340000)) {
        for (const QString &word : words) {
            bytes += CodePage::encode(word) + "\r\n";
            ++count;
        }
    }
    if (origin)
        *origin = QStringLiteral("/usr/share/dict/italian, repeated to %1 entries").arg(count);
    return bytes;
}

QString writeTemporary(const QString &name, const QByteArray &bytes)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("verbix-bench"));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    // Opening truncates, so a second call with the same name replaces the earlier contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    // The destructor of file flushes and closes it before the caller can use the path.
    return path;
}

} // namespace BenchWords
