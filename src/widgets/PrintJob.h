// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QStringList>

/*!
    What "Stampa" hands to the printer: the header of the page that asked (the
    program's title, the page's name and the text of its input box) and the
    lines of its result list, with the layout chosen in the print dialog.
*/
struct PrintJob
{
    enum class Layout {
        Compact, //!< "compatta": the lines flow into as many columns as the page width takes
        Extended //!< "estesa (una parola per riga)": one line of the list per printed line
    };

    QString title;
    QString pageName;
    QString input;
    QStringList lines;
    Layout layout = Layout::Compact;
    //! Stop cut the run short: the header says the list is incomplete.
    bool interrupted = false;
};
