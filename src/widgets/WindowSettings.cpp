// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WindowSettings.h"

#include "RadioGroup.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

// The remembered controls, by objectName: the " Vocabolario " groups of the pages and the
// print layout, then the anagram word counts and the games' "Includi" boxes.
constexpr const char *kRadioGroups[] = {"TipoVocV", "TipoVocA", "TipoVocL", "TipoVocG",
                                        "TipoStampa"};
constexpr const char *kCheckBoxes[] = {
    "np1",           "np2",      "np3",       "np4",       "np5",
    "chkCambi",      "chkZeppe", "chkScarti", "chkScambi", "chkSpostamenti",
    "chkPalindromi",
};

const QString kChoices = QStringLiteral("choices/");
const QString kGeometry = QStringLiteral("window/geometry");
const QString kSaveFolder = QStringLiteral("files/saveFolder");

std::optional<int> readIndex(const QSettings &settings, const QString &key)
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Only the words an INI file writes for a bool count; anything else is not a choice.
std::optional<bool> readFlag(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    if (text == QStringLiteral("true"))
        return true;
    if (text == QStringLiteral("false"))
        return false;
    return std::nullopt;
}

} // namespace

WindowSettings::WindowSettings(QSettings &settings) : m_settings(settings)
{
    if (readable()) {
        const QString folder = m_settings.value(kSaveFolder).toString();
        if (!folder.isEmpty() && QDir(folder).exists())
            m_saveFolder = folder;
    }
}

bool WindowSettings::readable() const
{
    return m_settings.status() == QSettings::NoError;
}

void WindowSettings::restore(QWidget *window) const
{
    if (!readable())
        return;
    for (const char *name : kRadioGroups) {
        auto *group = window->findChild<RadioGroup *>(QLatin1StringView(name));
        const std::optional<int> index = readIndex(m_settings, kChoices + QLatin1StringView(name));
        // An index the group does not have leaves its design choice.
        if (group && index)
            group->setItemIndex(*index);
    }
    for (const char *name : kCheckBoxes) {
        auto *box = window->findChild<QCheckBox *>(QLatin1StringView(name));
        const std::optional<bool> checked =
            readFlag(m_settings, kChoices + QLatin1StringView(name));
        if (box && checked)
            box->setChecked(*checked);
    }

    const QRect saved = m_settings.value(kGeometry).toRect();
    if (!saved.isValid())
        return;
    QScreen *screen = QGuiApplication::screenAt(saved.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect fitted = fitToScreen(saved, screen->availableGeometry());
    window->resize(fitted.size());
    window->move(fitted.topLeft());
}

void WindowSettings::save(const QWidget *window)
{
    // A store that did not parse is replaced, not patched.
    if (!readable())
        m_settings.clear();
    for (const char *name : kRadioGroups) {
        if (auto *group = window->findChild<RadioGroup *>(QLatin1StringView(name)))
            m_settings.setValue(kChoices + QLatin1StringView(name), group->itemIndex());
    }
    for (const char *name : kCheckBoxes) {
        if (auto *box = window->findChild<QCheckBox *>(QLatin1StringView(name)))
            m_settings.setValue(kChoices + QLatin1StringView(name), box->isChecked());
    }
    // pos() is the frame's corner, which move() takes back; size() is the inside. A window
    // closed minimised or maximised keeps the place it had when it was last saved normal.
    if (!(window->windowState() &
          (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_settings.setValue(kGeometry, QRect(window->pos(), window->size()));
    if (m_saveFolder.isEmpty())
        m_settings.remove(kSaveFolder);
    else
        m_settings.setValue(kSaveFolder, m_saveFolder);
    m_settings.sync();
}

void WindowSettings::reset()
{
    m_settings.clear();
    m_settings.sync();
    m_saveFolder.clear();
}

QRect WindowSettings::fitToScreen(const QRect &saved, const QRect &available)
{
    QRect fitted(saved.topLeft(), saved.size().boundedTo(available.size()));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}
