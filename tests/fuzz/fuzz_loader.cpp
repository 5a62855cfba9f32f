// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The word-file loader against the line rules written out literally, its code page against the
// C library's Windows-1252 converter, and the list's sort keys against the collator itself.
#include "FuzzCheck.h"

#include "lexicon/CodePage.h"
#include "lexicon/Collation.h"
#include "lexicon/WordList.h"
#include "lexicon/WordListLoader.h"

#include <QList>

#include <algorithm>
#include <iconv.h>

namespace {

// The entries of a word file: LF or CR LF ends a line, a lone CR is dropped, the first Ctrl-Z
// ends the data, a final line break adds no entry.
QList<QByteArray> referenceLines(const QByteArray &file)
{
    QByteArray data = file;
    const qsizetype ctrlZ = data.indexOf('\x1a');
    if (ctrlZ >= 0)
        data.truncate(ctrlZ);
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == '\n') {
            lines.append(line);
            line.clear();
        } else if (data[i] != '\r') {
            line.append(data[i]);
        }
    }
    if (!line.isEmpty() || (!data.isEmpty() && !data.endsWith('\n')))
        lines.append(line);
    return lines;
}

// One Windows-1252 byte through glibc's converter; the five bytes it leaves undefined stand for
// the control characters of the same value.
char16_t referenceCharacter(unsigned char byte)
{
    static const iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1252");
    FUZZ_CHECK(converter != iconv_t(-1), QStringLiteral("no Windows-1252 converter"));
    char in[1] = {char(byte)};
    char out[4] = {};
    char *inPointer = in;
    char *outPointer = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == std::size_t(-1))
        return char16_t(byte);
    return char16_t(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
}

QString referenceDecode(const QByteArray &bytes)
{
    QString text;
    for (const char b : bytes)
        text.append(QChar(referenceCharacter(static_cast<unsigned char>(b))));
    return text;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const WordList list = WordListLoader::parse(QByteArrayView(file));
    FUZZ_CHECK(WordListLoader::countEntries(QByteArrayView(file)) == list.count(),
               QStringLiteral("counted without decoding"));

    const QList<QByteArray> lines = referenceLines(file);
    FUZZ_CHECK(list.count() == lines.size(),
               QStringLiteral("%1 entries, %2 lines").arg(list.count()).arg(lines.size()));
    QStringList entries;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString expected = referenceDecode(lines[i]);
        FUZZ_CHECK(list.at(i) == expected, QStringLiteral("entry %1").arg(i));
        FUZZ_CHECK(list.bytesAt(i) == QByteArrayView(lines[i]), QStringLiteral("bytes %1").arg(i));
        FUZZ_CHECK(CodePage::encode(list.at(i)) == lines[i],
                   QStringLiteral("round trip %1").arg(i));
        entries.append(expected);
    }

    // Sorted by the collator itself, every entry must be found by the binary search over the
    // sort keys, and neighbours must compare the same way by key as by the collator.
    entries = entries.mid(0, 48);
    std::stable_sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        return Collation::compare(a, b) < 0;
    });
    const WordList sorted = WordList::fromStrings(entries);
    FUZZ_CHECK(Collation::firstOutOfOrder(sorted) == -1,
               QStringLiteral("sorted list out of order"));
    for (qsizetype i = 0; i < sorted.count(); ++i)
        FUZZ_CHECK(sorted.lookup(entries[i]), QStringLiteral("not found: ") + entries[i]);
    std::vector<std::uint8_t> keys;
    for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
        keys.clear();
        const std::size_t a = Collation::appendSortKey(entries[i], keys);
        const std::size_t b = Collation::appendSortKey(entries[i + 1], keys);
        const int byKeys = Collation::compareKeys(keys.data() + a, entries[i].isEmpty(),
                                                  keys.data() + b, entries[i + 1].isEmpty());
        FUZZ_CHECK(sign(byKeys) == sign(Collation::compare(entries[i], entries[i + 1])),
                   entries[i] + QStringLiteral(" / ") + entries[i + 1]);
    }
    // A text the list does not hold is found exactly when the collator calls it equal to an entry.
    if (!entries.isEmpty()) {
        const QString probe = referenceDecode(lines.constLast()).toUpper() + QChar(u'x');
        const bool equal = std::any_of(entries.begin(), entries.end(), [&](const QString &e) {
            return Collation::compare(e, probe) == 0;
        });
        FUZZ_CHECK(sorted.lookup(probe) == equal, QStringLiteral("probe ") + probe);
    }
    return 0;
}
