// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QUrl>

/*!
    The addresses the "?" menu and the About box lead to. They are settings of
    the build, held in one place (the cache variables VERBIX_SITE_URL and
    VERBIX_MAIL_ADDRESS of CMakeLists.txt); this project has no community site
    and no public mail address, so both ship empty, and an empty address hides
    its menu item and its link.
*/
struct WebLinks
{
    QUrl site;    //!< the community web site, shown by its host name
    QString mail; //!< the author's mail address, opened as "mailto:"

    //! The addresses this build was configured with.
    static WebLinks configured();
};
