// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ToolWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <QDialog>
#include <QLineEdit>
#include <QScreen>

namespace ToolWidgets {

// Builds the shared look of the phrase-tool dialogs. layOutCheckWindow stacks a check window's
// widgets and then calls setUpWindow for its title, frame, size and place, while excessBox makes a
// result field and has paintPaleYellow colour it. No state is kept between calls.
void setUpWindow(QDialog *window, const QString &title, QSize size)
{
    window->setWindowTitle(title);
    // With CustomizeWindowHint only the listed buttons appear, so the title bar has no maximise
    // button.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->resize(size);
    // The main window is minimised while a tool window is open: centre on the screen, not on it.
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QLineEdit *excessBox(QWidget *parent, const char *name)
{
    auto *box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    // A click can still focus the box, so its text can be selected and copied.
    box->setFocusPolicy(Qt::ClickFocus);
    paintPaleYellow(box);
    return box;
}

void paintPaleYellow(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    widget->setPalette(palette);
}

} // namespace ToolWidgets

namespace ToolWidgets {

void layOutCheckWindow(QDialog *window, QLayout *boxes, QLabel *verdict, QPushButton *close,
                       const QString &title, QSize size)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(window);
    layout->addLayout(boxes);
    layout->addWidget(verdict);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // Both limits must be set before setUpWindow, so that its resize obeys them and it centres the
    // final size: a requested height of 300 becomes 216.
    window->setMinimumWidth(378);
    window->setMaximumHeight(216);
    setUpWindow(window, title, size);
}

} // namespace ToolWidgets
