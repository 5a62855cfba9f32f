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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        dialogs.message(UiTexts::fileNotSaved(path, file.errorString()));
}

} // namespace ResultFile
