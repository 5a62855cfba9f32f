// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>

//! What a run of verbix-cli gave: its exit status (-1 when it crashed or hung) and its output.
struct CliOutcome
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

//! How verbix-cli is run besides its arguments.
struct CliSetup
{
    //! Written to its standard input, which is then closed.
    QByteArray input;
    //! Variables set in its environment (e.g. XDG_DATA_HOME).
    QList<std::pair<QString, QString>> environment;
    //! Its working folder; the test's own when empty.
    QString workingDir;
};

//! Runs verbix-cli (VERBIX_CLI_PATH) with arguments and waits for it, at most a minute.
inline CliOutcome runCliProcess(const QStringList &arguments, const CliSetup &setup = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : setup.environment)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    if (!setup.workingDir.isEmpty())
        process.setWorkingDirectory(setup.workingDir);
    process.start(QStringLiteral(VERBIX_CLI_PATH), arguments);
    if (!setup.input.isEmpty())
        process.write(setup.input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}
