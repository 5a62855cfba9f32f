// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WindowSettings.h"

#include "RememberedSettings.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace {

const QString kGeometry = QStringLiteral("window/geometry");
const QString kSaveFolder = QStringLiteral("files/saveFolder");

// The parts of window that remember settings, window first.
QList<RememberedSettings *> partsOf(const QWidget *window)
{
    QList<RememberedSettings *> parts;
    if (auto *self = dynamic_cast<RememberedSettings *>(const_cast<QWidget *>(window)))
        parts.append(self);
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (auto *part = dynamic_cast<RememberedSettings *>(child))
            parts.append(part);
    }
    return parts;
}

// A rectangle as the desktop's settings files write one: "@Rect(x y width height)".
QRect readRect(const SettingsFile &file, const QString &key)
{
    static const QRegularExpression pattern(
        QStringLiteral("^@Rect\\((-?\\d+) (-?\\d+) (\\d+) (\\d+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(file.value(key));
    if (!match.hasMatch())
        return QRect();
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("@Rect(%1 %2 %3 %4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// A reason as a sentence of its own.
QString sentence(QString text)
{
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

} // namespace

WindowSettings::WindowSettings(const QString &path, std::FILE *notes, SafeFileWriter::Io io)
    : m_file(path, std::move(io)), m_notes(notes)
{
    const SettingsFile::State state = m_file.load();
    if (state == SettingsFile::State::Refused) {
        note(QStringLiteral("impostazioni non lette da %1. %2 Si usano quelle predefinite e il "
                            "file non viene toccato.")
                 .arg(path, sentence(m_file.problem())));
    } else if (state == SettingsFile::State::Malformed) {
        note(QStringLiteral("impostazioni non lette da %1. %2 Si usano quelle predefinite e il "
                            "file sar\u00E0 riscritto.")
                 .arg(path, sentence(m_file.problem())));
    }
    if (readable()) {
        const QString folder = m_file.value(kSaveFolder);
        if (!folder.isEmpty() && QDir(folder).exists())
            m_saveFolder = folder;
    }
}

void WindowSettings::note(const QString &text) const
{
    if (!m_notes)
        return;
    const QByteArray bytes = (QStringLiteral("verbix: ") + text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_notes);
    std::fflush(m_notes);
}

bool WindowSettings::readable() const
{
    return m_file.state() == SettingsFile::State::Read;
}

bool WindowSettings::write()
{
    // A file that is no regular one was left alone and said so when it was read.
    if (m_file.state() == SettingsFile::State::Refused)
        return false;
    QString error;
    if (m_file.save(&error))
        return true;
    note(QStringLiteral("impostazioni non salvate in %1. %2").arg(m_file.path(), sentence(error)));
    return false;
}

void WindowSettings::restoreParts(QWidget *window) const
{
    if (!readable())
        return;
    for (RememberedSettings *part : partsOf(window))
        part->restoreSettings(m_file);
}

void WindowSettings::saveParts(const QWidget *window)
{
    // A file that did not parse is replaced, not patched: what it held goes once, before the
    // first part is taken.
    if (!readable() && !m_replacing) {
        m_file.clear();
        m_replacing = true;
    }
    for (const RememberedSettings *part : partsOf(window))
        part->saveSettings(m_file);
}

void WindowSettings::restore(QWidget *window) const
{
    if (!readable())
        return;
    restoreParts(window);

    const QRect saved = readRect(m_file, kGeometry);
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

bool WindowSettings::save(const QWidget *window)
{
    saveParts(window);
    // pos() is the frame's corner, which move() takes back; size() is the inside. A window
    // closed minimised or maximised keeps the place it had when it was last saved normal.
    if (!(window->windowState() &
          (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_file.setValue(kGeometry, rectText(QRect(window->pos(), window->size())));
    if (m_saveFolder.isEmpty())
        m_file.remove(kSaveFolder);
    else
        m_file.setValue(kSaveFolder, m_saveFolder);
    return write();
}

bool WindowSettings::reset()
{
    m_file.clear();
    m_saveFolder.clear();
    return write();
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
