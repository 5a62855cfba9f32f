// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ChoiceSettings.h"

#include "RadioGroup.h"
#include "RememberedSettings.h"
#include "io/SettingsFile.h"

#include <QCheckBox>

namespace {

QString key(const QObject *control)
{
    return QLatin1StringView(RememberedSettings::kChoices) + control->objectName();
}

} // namespace

namespace ChoiceSettings {

void restore(const SettingsFile &file, RadioGroup *group)
{
    // An index the group does not have leaves its design choice.
    if (const std::optional<int> index = file.number(key(group)))
        group->setItemIndex(*index);
}

void save(SettingsFile &file, const RadioGroup *group)
{
    file.setNumber(key(group), group->itemIndex());
}

void restore(const SettingsFile &file, QCheckBox *box)
{
    if (const std::optional<bool> checked = file.flag(key(box)))
        box->setChecked(*checked);
}

void save(SettingsFile &file, const QCheckBox *box)
{
    file.setFlag(key(box), box->isChecked());
}

} // namespace ChoiceSettings
