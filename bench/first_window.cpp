// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The desktop program's start-up up to its first painted window, then out: the steps of
// src/ui/main.cpp, with an exit as soon as the main window has been painted once. Timed as a
// whole process beside `verbix-cli --help` by bench/run-startup-bench.sh (offscreen, in the
// folder holding the word files).
#include "io/MemoryReuse.h"
#include "lexicon/Lexicon.h"
#include "ui/MainWindow.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QEvent>

namespace {

class FirstPaint final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    MemoryReuse::keepFreedMemory(); // as the programs do
    QApplication app(argc, argv);
    QtDialogs dialogs;
    Lexicon lexicon;
    if (!lexicon.load(Lexicon::defaultFolders(QApplication::applicationDirPath())))
        return 1;
    MainWindow window(lexicon, dialogs);
    dialogs.setParent(&window);
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
