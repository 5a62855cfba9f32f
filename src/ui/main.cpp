// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "MainWindow.h"
#include "UiLanguage.h"
#include "io/MemoryReuse.h"
#include "lexicon/Lexicon.h"
#include "lexicon/UserWords.h"
#include "search/RunTexts.h"
#include "widgets/LoadFailure.h"
#include "widgets/QtDialogs.h"
#include "widgets/UiTexts.h"
#include "widgets/WindowSettings.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    MemoryReuse::keepFreedMemory();
    QApplication app(argc, argv);
    // Set once, before anything asks for a data location.
    QApplication::setOrganizationName(QStringLiteral("VerBix"));
    QApplication::setApplicationName(QStringLiteral("verbix"));
    QApplication::setApplicationVersion(QStringLiteral(VERBIX_VERSION));
    // Lets a Wayland desktop tie the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.verbix.VerBix"));
    UiLanguage::useItalian(app);

    QtDialogs dialogs;
    Lexicon lexicon;
    const QStringList folders = Lexicon::defaultFolders(QApplication::applicationDirPath());
    if (!lexicon.load(folders)) {
        LoadFailure::report(dialogs, lexicon.loadFailure());
        return 1;
    }

    // Read without blocking and written through the checked writer: a verbix.conf that is no
    // regular file (a FIFO, a device, a link to one) is said once on stderr and left alone.
    WindowSettings settings(SettingsFile::defaultPath());
    if (QApplication::arguments().contains(QStringLiteral("--reset-settings")))
        settings.reset();

    MainWindow window(lexicon, dialogs);
    window.setHelpPage(Lexicon::locate(QStringLiteral("verbix-help.html"), folders));
    window.setDataFolder(
        QFileInfo(Lexicon::locate(QStringLiteral("verbix2.voc"), folders)).absolutePath());
    window.setUserWordsFile(UserWords::defaultPath());
    window.setSettings(&settings);
    dialogs.setParent(&window);
    settings.restore(&window);
    dialogs.setLastGoodFolder(settings.saveFolder());
    window.show();
    const int status = app.exec();
    settings.setSaveFolder(dialogs.lastGoodFolder());
    settings.save(&window);
    return status;
}
