// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliApp.h"

#include <QString>
#include <QStringList>

int main(int argc, char *argv[])
{
    // Arguments are UTF-8 whatever the locale says.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
    return CliApp::run(arguments, stdout, stderr);
}
