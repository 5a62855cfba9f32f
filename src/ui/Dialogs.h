// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>

/*!
    Everything the windows ask of the desktop that a test must be able to
    answer instead: message boxes for now; file dialogs, the clipboard, the
    printer and the shell join it as the windows need them. The program passes
    QtDialogs, tests a recording fake.
*/
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    //! A plain message box with an OK button, titled with the application title.
    virtual void message(const QString &text) = 0;
};
