// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QFile>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <utility>

//! A test's word files: each file's name in the folder and its bytes.
using WordFiles = QList<std::pair<const char *, QByteArray>>;

//! Writes the files into folder; false when one could not be written whole.
inline bool writeWordFiles(const QString &folder, const WordFiles &files)
{
    for (const auto &[name, bytes] : files) {
        QFile file(folder + u'/' + QLatin1StringView(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}
