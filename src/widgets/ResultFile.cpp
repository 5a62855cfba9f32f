// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ResultFile.h"

#include "Dialogs.h"
#include "UiTexts.h"
#include "io/SafeFileWriter.h"

namespace ResultFile {

void save(Dialogs &dialogs, const QByteArray &bytes)
{
    const QString path = dialogs.saveFileName();
    if (path.isEmpty())
        return;
    // Written aside, checked and renamed into place: a failed save leaves the old file whole.
    QString reason;
    if (!SafeFileWriter::save(path, bytes, reason))
        dialogs.message(UiTexts::fileNotSaved(path, reason));
}

} // namespace ResultFile
