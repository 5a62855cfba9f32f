// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class CliContext;

//! One command of the front end: its name, the options it takes, how many arguments.
struct CliCommand
{
    QString name;
    QString synopsis;
    QStringList options;
    int minArguments = 0;
    int maxArguments = 0; // -1: any number
    int (*run)(CliContext &) = nullptr;
};

//! The command line split into its command, arguments and options.
struct CliInvocation
{
    const CliCommand *command = nullptr;
    QStringList arguments;
    QHash<QString, QString> options; // name without "--"; flags map to an empty value
    bool help = false;
    bool version = false;
};

/*!
    The command-line grammar shared by every command: options may stand before
    or after the arguments, "--name=value" equals "--name value", "--" ends the
    options, and a lone "-" is an argument.
*/
namespace CliParser {

//! Between the two values of an option that takes two (combina --join W1 W2).
inline constexpr QChar kValueSeparator = QChar(0x1F);

//! Every command, in the order the usage text lists them.
const QList<CliCommand> &commands();

//! Parses arguments (program name excluded); on bad usage sets error and returns nothing.
std::optional<CliInvocation> parse(const QStringList &arguments, QString &error);

//! A whole number with an optional sign; values beyond the int range are saturated.
std::optional<qint64> wholeNumber(const QString &text);

QString usageText();

} // namespace CliParser
