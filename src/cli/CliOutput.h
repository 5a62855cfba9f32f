// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QStringView>

#include <cstdio>

/*!
    The front end's stdout: text goes out as UTF-8 in large chunks, and every
    write is checked. A write that does not take all its bytes (a full disk,
    /dev/full, a closed pipe when SIGPIPE is ignored) throws CliStreamError with
    the system's reason, so no command can report lost output as success.
    finish() sends what is buffered and checks the stream once more.
*/
class CliOutput final
{
public:
    explicit CliOutput(std::FILE *stream) : m_stream(stream) { m_pending.reserve(kChunk + 4096); }
    Q_DISABLE_COPY_MOVE(CliOutput)

    void write(QStringView text);
    //! text and a line feed.
    void writeLine(QStringView text);
    //! Writes out the buffer and flushes the stream; throws when anything failed.
    void finish();

private:
    void send(bool all);

    static constexpr qsizetype kChunk = 1 << 16;
    std::FILE *m_stream;
    QString m_pending; // text not yet encoded and written
};
