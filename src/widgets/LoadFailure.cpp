// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LoadFailure.h"

#include "Dialogs.h"
#include "search/RunTexts.h"

#include <cstdio>

namespace LoadFailure {

void report(Dialogs &dialogs, const QString &details)
{
    // Both texts are joined into one UTF-8 buffer and written by its byte length, not as a
    // terminated string.
    const QByteArray said =
        (QStringLiteral("verbix: ") + RunTexts::loadError() + u'\n' + details + u'\n').toUtf8();
    std::fwrite(said.constData(), 1, std::size_t(said.size()), stderr);
    // Flushed first because QtDialogs waits in its message box until the user closes it.
    std::fflush(stderr);
    dialogs.detailedMessage(RunTexts::loadError(), details, Dialogs::Icon::Error);
}

} // namespace LoadFailure
