// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/Lexicon.h"
#include "ui/Dialogs.h"
#include "ui/TfMain.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class RecordingDialogs final : public Dialogs
{
public:
    void message(const QString &text) override { messages.append(text); }
    QStringList messages;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheCaption()
    {
        Lexicon lexicon;
        QVERIFY(lexicon.load({QStringLiteral(VERBIX_TEST_DATA "/cli")}));
        RecordingDialogs dialogs;
        TfMain window(lexicon, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"Verbix 2.9.5"_s);
        auto *comment = window.findChild<QLabel *>(u"BarComment"_s);
        QVERIFY(comment);
        QVERIFY(comment->text().startsWith(u"Verbix 2.9.5 - "_s));
        QVERIFY(dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
