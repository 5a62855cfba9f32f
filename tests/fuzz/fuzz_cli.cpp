// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The whole command line of verbix-cli on a small data folder: any arguments and any stdin end
// with status 0, 1 or 2, and a refused command (2) writes nothing on stdout.
#include "FuzzCheck.h"

#include "cli/CliApp.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // Arguments end at NUL bytes; a byte 0x01 ends the arguments and the rest is stdin.
    QStringList arguments{QStringLiteral("--data"), QStringLiteral(VERBIX_FUZZ_DATA)};
    QByteArray stdinBytes;
    while (!input.atEnd() && arguments.size() < 10) {
        QByteArray argument = input.until(0);
        const qsizetype split = argument.indexOf('\x01');
        if (split >= 0) {
            stdinBytes = argument.mid(split + 1) + input.rest();
            argument.truncate(split);
            arguments.append(QString::fromUtf8(argument));
            break;
        }
        arguments.append(QString::fromUtf8(argument));
    }

    std::FILE *in = stdinBytes.isEmpty()
                        ? std::fopen("/dev/null", "rb")
                        : fmemopen(stdinBytes.data(), std::size_t(stdinBytes.size()), "rb");
    char *outBuffer = nullptr;
    std::size_t outSize = 0;
    std::FILE *out = open_memstream(&outBuffer, &outSize);
    std::FILE *err = std::fopen("/dev/null", "wb");
    FUZZ_CHECK(in && out && err, QStringLiteral("cannot open the streams"));

    const int status = CliApp::run(arguments, in, out, err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    std::free(outBuffer);

    const QString what = arguments.join(QStringLiteral(" | "));
    FUZZ_CHECK(status == 0 || status == 1 || status == 2,
               QStringLiteral("status %1: ").arg(status) + what);
    FUZZ_CHECK(status != 2 || outSize == 0,
               QStringLiteral("%1 bytes on stdout with status 2: ").arg(outSize) + what);
    return 0;
}
