// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordListLoader.h"

#include "WordList.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kCtrlZ = 0x1A;

} // namespace

namespace WordListLoader {

void parse(QByteArrayView data, WordList &list)
{
    const char *begin = data.data();
    const char *end = begin + data.size();
    if (const void *stop = std::memchr(begin, kCtrlZ, std::size_t(data.size())))
        end = static_cast<const char *>(stop);

    const auto lines = std::count(begin, end, '\n') + 1;
    list.reserve(lines, end - begin);

    QByteArray withoutCr;
    const char *pos = begin;
    while (pos < end) {
        const auto *lf = static_cast<const char *>(std::memchr(pos, '\n', std::size_t(end - pos)));
        const char *lineEnd = lf ? lf : end;
        QByteArrayView line(pos, lineEnd - pos);
        // Most lines end in CR LF: the CR goes without a copy of the line.
        if (!line.isEmpty() && line.back() == '\r')
            line.chop(1);
        if (line.contains('\r')) {
            withoutCr.clear();
            for (char c : line) {
                if (c != '\r')
                    withoutCr.append(c);
            }
            list.appendBytes(withoutCr);
        } else {
            list.appendBytes(line);
        }
        pos = lf ? lf + 1 : end;
    }
}

bool loadFile(const QString &path, WordList &list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Map the file where possible: no copy of several megabytes before decoding.
    if (file.size() > 0) {
        if (uchar *mapped = file.map(0, file.size())) {
            parse(QByteArrayView(reinterpret_cast<const char *>(mapped), file.size()), list);
            file.unmap(mapped);
            return true;
        }
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    parse(data, list);
    return true;
}

} // namespace WordListLoader
