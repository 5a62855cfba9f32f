// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WebLinks.h"

WebLinks WebLinks::configured()
{
    return {QUrl(QStringLiteral(VERBIX_SITE_URL)), QStringLiteral(VERBIX_MAIL_ADDRESS)};
}
