// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// verbix-sortwords: UTF-8 words on stdin, one a line, out on stdout as a vocabulary file:
// in the order of Collation::compare, Windows-1252, LF line ends. Words the code page cannot
// hold are left out, so that every word looks up as itself.
#include "lexicon/CodePage.h"
#include "lexicon/Collation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>

int main()
{
    QByteArray input;
    char buffer[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        input.append(buffer, qsizetype(read));

    QStringList words;
    for (const QByteArray &line : input.split('\n')) {
        const QString word = QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
        if (!word.isEmpty() && CodePage::decode(CodePage::encode(word)) == word)
            words.append(word);
    }
    std::stable_sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        return Collation::compare(a, b) < 0;
    });

    QByteArray output;
    for (const QString &word : std::as_const(words)) {
        output += CodePage::encode(word);
        output += '\n';
    }
    std::fwrite(output.constData(), 1, std::size_t(output.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
