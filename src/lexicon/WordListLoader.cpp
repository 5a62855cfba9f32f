// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordListLoader.h"

#include "LoadError.h"
#include "WordList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

constexpr char kCtrlZ = 0x1A;

qint64 &limit()
{
    static qint64 bytes = WordListLoader::kDefaultSizeLimit;
    return bytes;
}

// The length of the data before the first Ctrl-Z.
std::size_t dataEnd(const char *data, std::size_t size)
{
    if (size == 0)
        return 0; // memchr must not see the null pointer of an empty buffer
    const void *stop = std::memchr(data, kCtrlZ, size);
    return stop ? std::size_t(static_cast<const char *>(stop) - data) : size;
}

// Splits the file's bytes into entries in place: every CR goes (a CR LF ends a line, a lone
// CR is dropped from it), every LF ends an entry. The entries stay back to back at the start
// of the buffer, which is never grown or copied.
WordList splitEntries(WordList::Bytes bytes)
{
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("word file too big for 32-bit offsets");
    char *data = bytes.data();
    const std::size_t end = dataEnd(data, bytes.size());
    const std::size_t breaks = std::size_t(std::count(data, data + end, '\n'));
    const bool lastLineOpen = end > 0 && data[end - 1] != '\n';
    const std::size_t entries = breaks + (lastLineOpen ? 1 : 0);

    WordList::Offsets offsets;
    offsets.resize(entries + 1);
    WordList::Offsets letters; // the letters a to z of each entry, made in the same pass
    letters.resize(entries);
    std::uint32_t *ends = offsets.data() + 1;
    offsets[0] = 0;
    // Line by line, in one pass: each byte moves down over the CRs and line feeds dropped so
    // far, and its letter is noted.
    std::size_t kept = 0;
    std::size_t entry = 0;
    std::size_t i = 0;
    while (i < end) {
        std::uint32_t held = 0;
        for (; i < end && data[i] != '\n'; ++i) {
            const auto c = static_cast<unsigned char>(data[i]);
            data[kept] = char(c);
            kept += c != '\r';
            held |= WordList::letterBit(c);
        }
        ends[entry] = std::uint32_t(kept);
        letters[entry] = held;
        ++entry;
        ++i; // past the line feed
    }
    return WordList::fromEntryBytes(std::move(bytes), std::move(offsets), std::move(letters));
}

[[noreturn]] void fail(const QString &path, const QString &why)
{
    throw LoadError(path, why);
}

// Opens path again and makes sure it is the file that was checked.
void reopen(RegularFile &file, const QString &path, const RegularFile::Identity &checked)
{
    if (!file.open(path, WordListLoader::sizeLimit()))
        fail(path, file.errorString());
    if (file.identity() != checked)
        fail(path, QStringLiteral("Il file non \u00E8 pi\u00F9 quello trovato all'avvio."));
}

} // namespace

namespace WordListLoader {

qint64 sizeLimit()
{
    return limit();
}

void setSizeLimit(qint64 bytes)
{
    limit() = bytes;
}

WordList parse(QByteArrayView data)
{
    if (data.size() > qint64(std::numeric_limits<std::uint32_t>::max()))
        throw std::length_error("WordListLoader::parse: data too big");
    WordList::Bytes bytes;
    bytes.resize(std::size_t(data.size()));
    if (!data.isEmpty())
        std::memcpy(bytes.data(), data.data(), std::size_t(data.size()));
    return splitEntries(std::move(bytes));
}

qsizetype countEntries(QByteArrayView data)
{
    const std::size_t end = dataEnd(data.data(), std::size_t(data.size()));
    const auto breaks = qsizetype(std::count(data.data(), data.data() + end, '\n'));
    return breaks + (end > 0 && data[qsizetype(end) - 1] != '\n' ? 1 : 0);
}

std::optional<RegularFile::Identity> check(const QString &path, QString *reason)
{
    RegularFile file;
    if (!file.open(path, sizeLimit())) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return file.identity();
}

WordList read(const QString &path, const RegularFile::Identity &checked)
{
    RegularFile file;
    reopen(file, path, checked);
    try {
        WordList::Bytes bytes;
        bytes.resize(std::size_t(file.size()));
        if (!file.readAll(bytes.data()))
            fail(path, file.errorString());
        file.close();
        return splitEntries(std::move(bytes));
    } catch (const std::bad_alloc &) {
        fail(path, QStringLiteral("Memoria insufficiente per leggerlo."));
    }
}

qsizetype count(const QString &path, const RegularFile::Identity &checked)
{
    RegularFile file;
    reopen(file, path, checked);
    qsizetype breaks = 0;
    char last = '\n';
    const bool read = file.readInPieces([&](QByteArrayView piece) {
        const std::size_t end = dataEnd(piece.data(), std::size_t(piece.size()));
        breaks += qsizetype(std::count(piece.data(), piece.data() + end, '\n'));
        if (end > 0)
            last = piece[qsizetype(end) - 1];
        return end == std::size_t(piece.size()); // a Ctrl-Z: the rest is not data
    });
    if (!read)
        fail(path, file.errorString());
    return breaks + (last != '\n' ? 1 : 0);
}

bool loadFile(const QString &path, WordList &list)
{
    const std::optional<RegularFile::Identity> identity = check(path);
    if (!identity)
        return false;
    try {
        list = read(path, *identity);
    } catch (const LoadError &) {
        return false;
    }
    return true;
}

} // namespace WordListLoader
