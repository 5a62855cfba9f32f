// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

class SettingsFile;

/*!
    A part of a window that keeps its own settings from one run of the program
    to the next (a page, a dialog): it writes what it remembers into the
    settings file under keys of its own, and reads them back. WindowSettings
    finds every such part of a window and asks each in turn, so a part is
    remembered by being one, and a renamed widget is still remembered.

    restoreSettings() reads only what the file holds: a value that is missing,
    of the wrong type or out of range leaves its control as the part built it.
*/
class RememberedSettings
{
public:
    RememberedSettings() = default;
    virtual ~RememberedSettings() = default;
    RememberedSettings(const RememberedSettings &) = delete;
    RememberedSettings &operator=(const RememberedSettings &) = delete;

    virtual void restoreSettings(const SettingsFile &file) = 0;
    virtual void saveSettings(SettingsFile &file) const = 0;

    //! The group of the keys the program's choices are kept under.
    static constexpr auto kChoices = "choices/";
};
