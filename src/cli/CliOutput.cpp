// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliOutput.h"

#include "CliStreamError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(int error)
{
    throw CliStreamError(std::string("cannot write the output: ") +
                         (error != 0 ? std::strerror(error) : "write error"));
}

} // namespace

void CliOutput::write(QStringView text)
{
    // A long text goes a chunk at a time, never copied whole.
    while (!text.isEmpty()) {
        const qsizetype take = std::min(text.size(), kChunk);
        m_pending.append(text.first(take));
        text = text.sliced(take);
        if (m_pending.size() >= kChunk)
            send(false);
    }
}

void CliOutput::writeLine(QStringView text)
{
    m_pending.append(text);
    m_pending.append(u'\n');
    if (m_pending.size() >= kChunk)
        send(false);
}

void CliOutput::send(bool all)
{
    // The chunks encode as the whole text would: a pair of surrogates is never parted, and a
    // lone one becomes what QString::toUtf8() makes of it.
    qsizetype size = m_pending.size();
    if (!all && size > 0 && m_pending.at(size - 1).isHighSurrogate())
        --size;
    if (size == 0)
        return;
    const QByteArray bytes = QStringView(m_pending).first(size).toUtf8();
    errno = 0;
    const std::size_t written =
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_stream);
    if (written != std::size_t(bytes.size()))
        fail(errno);
    m_pending.remove(0, size);
}

void CliOutput::finish()
{
    send(true);
    errno = 0;
    if (std::fflush(m_stream) != 0)
        fail(errno);
    if (std::ferror(m_stream))
        fail(errno);
}
