// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ResultFile.h"

#include "Dialogs.h"
#include "UiTexts.h"

#include <QSaveFile>

namespace ResultFile {

void save(Dialogs &dialogs, const QByteArray &bytes)
{
    const QString path = dialogs.saveFileName();
    if (path.isEmpty())
        return;
    // Written aside and renamed into place: a failed save leaves the old file whole.
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) >= 0 && file.commit();
    // After a failure the save dialog goes back to a folder where saving worked.
    dialogs.saveFinished(path, saved);
    if (!saved)
        dialogs.message(UiTexts::fileNotSaved(path, file.errorString()), Dialogs::Icon::Error);
}

} // namespace ResultFile
