// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>

/*!
    Why a grid was refused: the cell where the trouble is (row and column
    from 1, 0 when the trouble has no place, as in a file that is not JSON)
    and the reason, in Italian, for the user.
*/
struct GridError
{
    int row = 0;
    int column = 0;
    QString reason;

    //! "Riga 2, colonna 5: reason", or the reason alone when it has no place.
    QString text() const
    {
        if (row <= 0)
            return reason;
        return QStringLiteral("Riga %1, colonna %2: %3").arg(row).arg(column).arg(reason);
    }
};
