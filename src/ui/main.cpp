// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "MainWindow.h"
#include "lexicon/Lexicon.h"
#include "search/RunTexts.h"
#include "widgets/QtDialogs.h"
#include "widgets/UiTexts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("verbix"));
    QApplication::setApplicationVersion(QStringLiteral(VERBIX_VERSION));

    QtDialogs dialogs;
    Lexicon lexicon;
    const QStringList folders = Lexicon::defaultFolders(QApplication::applicationDirPath());
    if (!lexicon.load(folders)) {
        dialogs.message(RunTexts::loadError());
        return 1;
    }

    MainWindow window(lexicon, dialogs);
    window.setHelpPage(Lexicon::locate(QStringLiteral("verbix-help.html"), folders));
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
