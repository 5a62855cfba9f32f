// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QRect>
#include <QString>

class QSettings;
class QWidget;

/*!
    What the main window remembers from one run to the next, kept in a QSettings store: the
    vocabulary choice of each search page, the word counts ticked on the anagram page, the
    "Includi" boxes of the games page, the print layout, the window's place and size, and the
    last folder a save succeeded in.

    The choices are found among the window's children by their objectName, so the pages need
    no code of their own to be remembered. A value that is missing, of the wrong type or out of
    range leaves its control as the window built it, that is at its start-up default; a store
    that cannot be read or does not parse gives the defaults throughout and is written afresh
    at the next save. Nothing here ever stops the program from starting.
*/
class WindowSettings final
{
public:
    explicit WindowSettings(QSettings &settings);
    Q_DISABLE_COPY_MOVE(WindowSettings)

    //! Sets the remembered choices, place and size on window; before it is shown.
    void restore(QWidget *window) const;
    //! Writes window's choices, place and size, and the save folder, to the store.
    void save(const QWidget *window);
    //! Forgets everything: the next start is a first start.
    void reset();

    //! The last folder a save succeeded in; empty when none is remembered.
    QString saveFolder() const { return m_saveFolder; }
    void setSaveFolder(const QString &folder) { m_saveFolder = folder; }

    /*!
        Where a window saved at saved goes on a screen whose free area is available: as large
        as saved but no larger than available, moved the least that puts it wholly inside.
    */
    static QRect fitToScreen(const QRect &saved, const QRect &available);

private:
    bool readable() const;

    QSettings &m_settings;
    QString m_saveFolder;
};
