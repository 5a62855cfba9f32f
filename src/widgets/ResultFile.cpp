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
    const bool saved = SafeFileWriter::save(path, bytes, reason);
    // After a failure the save dialog goes back to a folder where saving worked.
    dialogs.saveFinished(path, saved);
    if (!saved)
        dialogs.message(UiTexts::fileNotSaved(path, reason), Dialogs::Icon::Error);
}

} // namespace ResultFile
