// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliApp.h"
#include "io/MemoryReuse.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <new>

int main(int argc, char *argv[])
{
    MemoryReuse::keepFreedMemory();
    try {
        // Arguments are UTF-8 whatever the locale says.
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromUtf8(argv[i]));
        return CliApp::run(arguments, stdin, stdout, stderr);
    } catch (const std::bad_alloc &) {
        std::fputs("verbix-cli: out of memory\n", stderr);
        return 1;
    }
}
