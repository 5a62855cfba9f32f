// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

class QCheckBox;
class RadioGroup;
class SettingsFile;

/*!
    The settings of the simple controls a page remembers: a radio group by the
    index of its checked item, a check box as true or false, each under
    "choices/" and its objectName, as earlier versions wrote them. A value the
    control cannot take leaves it as it is.
*/
namespace ChoiceSettings {

void restore(const SettingsFile &file, RadioGroup *group);
void save(SettingsFile &file, const RadioGroup *group);
void restore(const SettingsFile &file, QCheckBox *box);
void save(SettingsFile &file, const QCheckBox *box);

} // namespace ChoiceSettings
