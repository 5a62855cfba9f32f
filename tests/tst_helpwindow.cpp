// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The help window of the program's own, on the shipped help page: links followed inside it.
#include "RecordingDialogs.h"
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

const QString kPage = QStringLiteral(VERBIX_SHIPPED_DATA "/verbix-help.html");

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_owner = std::make_unique<QWidget>();
    }
    void cleanup()
    {
        m_owner.reset();
        m_dialogs.reset();
    }

    void opensWithTheDesktopFirst()
    {
        HelpWindow::open(*m_dialogs, m_owner.get(), kPage, u"lettere"_s);
        QUrl expected = QUrl::fromLocalFile(kPage);
        expected.setFragment(u"lettere"_s);
        QCOMPARE(m_dialogs->opened, QList<QUrl>{expected});
        QVERIFY(!m_owner->findChild<HelpWindow *>());

        // The desktop reports that it could not: the page in the program's own window, at the
        // section; a second time, the same window.
        m_dialogs->urlOpens = false;
        HelpWindow::open(*m_dialogs, m_owner.get(), kPage, u"lettere"_s);
        HelpWindow *window = m_owner->findChild<HelpWindow *>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(browser(window)->source(), expected);
        HelpWindow::open(*m_dialogs, m_owner.get(), kPage);
        QCOMPARE(m_owner->findChildren<HelpWindow *>().size(), 1);
        QCOMPARE(browser(window)->source(), QUrl::fromLocalFile(kPage));
    }

    void linksInsideThePageWork()
    {
        HelpWindow *window = HelpWindow::showInProgram(*m_dialogs, m_owner.get(), kPage);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTextBrowser *view = browser(window);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        // As a user with the keyboard: Tab to the first link of the index, Enter to follow it.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Tab);
        QVERIFY(view->textCursor().hasSelection());
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(view->source().fragment(), u"file"_s);
        QVERIFY(view->verticalScrollBar()->value() > 0);
        QVERIFY(m_dialogs->opened.isEmpty()); // followed inside, not handed to the desktop

        // A link to another section from the middle of the page, and back.
        emit view->anchorClicked(QUrl(u"#ricerca-avanzata"_s));
        QCOMPARE(view->source(), [] {
            QUrl url = QUrl::fromLocalFile(kPage);
            url.setFragment(u"ricerca-avanzata"_s);
            return url;
        }());
        const int far = view->verticalScrollBar()->value();
        QVERIFY(far > 0);
        view->backward();
        QVERIFY(view->verticalScrollBar()->value() < far);
    }

    void webAndMailAddressesGoToTheDesktop()
    {
        HelpWindow *window = HelpWindow::showInProgram(*m_dialogs, m_owner.get(), kPage);
        QTextBrowser *view = browser(window);
        const QUrl source = view->source();
        for (const QUrl &address :
             {QUrl(u"https://enigmi.example.org/"_s), QUrl(u"mailto:autore@example.org"_s)}) {
            emit view->anchorClicked(address);
            QCOMPARE(m_dialogs->opened.constLast(), address);
            QCOMPARE(view->source(), source);
        }
    }

    void aMissingPageIsSaid()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(u"verbix-help.html"_s);
        HelpWindow *window = HelpWindow::showInProgram(*m_dialogs, m_owner.get(), missing);
        QVERIFY(window->isVisible());
        QCOMPARE(browser(window)->toPlainText(), u"La guida non si trova: "_s + missing);
    }

private:
    static QTextBrowser *browser(HelpWindow *window)
    {
        auto *view = window->findChild<QTextBrowser *>(u"HelpBrowser"_s);
        if (!view)
            qFatal("no HelpBrowser");
        return view;
    }

    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<QWidget> m_owner;
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
