// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "MainWindow.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/UserWords.h"
#include "search/RunTexts.h"
#include "widgets/QtDialogs.h"
#include "widgets/UiTexts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("verbix"));
    UserWords::setApplicationIdentity(); // the data folder of the user's own words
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
    window.setAdvancedSearchFiles(Lexicon::locate(CommonnessRanks::kFileName, folders),
                                  UserWords::defaultPath());
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
