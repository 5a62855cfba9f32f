// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "HelpWindow.h"

#include "Dialogs.h"
#include "UiTexts.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QUrl pageUrl(const QString &path, const QString &section)
{
    QUrl url = QUrl::fromLocalFile(path);
    // An empty but non-null fragment would leave a bare "#" at the end of the address.
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}

} // namespace

HelpWindow::HelpWindow(Dialogs &dialogs, QWidget *parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(UiTexts::applicationTitle() + QStringLiteral(" - Guida"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here: the page's own sections and local pages in the browser, the
    // addresses of the web and of mail through the desktop.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(760, 600);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
}

void HelpWindow::showPage(const QString &path, const QString &section)
{
    // Without the page, the window still opens and names the path it looked for.
    if (QFileInfo(path).isFile()) {
        m_browser->setSource(pageUrl(path, section));
    } else {
        m_browser->setPlainText(QStringLiteral("La guida non si trova: ") + path);
    }
    show();
    // show() does nothing for a window that is already visible, so raising and activating bring a
    // kept one to the front.
    raise();
    activateWindow();
}

void HelpWindow::followLink(const QUrl &url)
{
    const QUrl target = m_browser->source().resolved(url);
    if (target.isLocalFile())
        m_browser->setSource(target); // the same page: it scrolls to the section
    else
        m_dialogs.openUrl(target);
}

void HelpWindow::open(Dialogs &dialogs, QWidget *owner, const QString &path, const QString &section)
{
    if (!dialogs.openUrl(pageUrl(path, section)))
        showInProgram(dialogs, owner, path, section);
}

HelpWindow *HelpWindow::showInProgram(Dialogs &dialogs, QWidget *owner, const QString &path,
                                      const QString &section)
{
    // The window is a direct child of owner, which is how it is found again and when it is
    // destroyed. A window found here keeps the Dialogs it was made with, which must outlive it;
    // the dialogs argument counts only for a new one.
    auto *window = owner->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HelpWindow(dialogs, owner);
    window->showPage(path, section);
    return window;
}
