// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ObjectName.h"

#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QLayout;
class QPushButton;
class QLineEdit;
class QWidget;

//! The pieces the phrase-tool windows share: their frame and their kinds of box.
namespace ToolWidgets {

using ObjectName::named;

//! A tool window: the title, a start size, centred on the screen, minimisable, never maximised.
void setUpWindow(QDialog *window, const QString &title, QSize size);

/*!
    The frame the three check windows share: their boxes on top, the verdict
    label under them and "Chiudi" at the bottom right; at least 378 pixels wide
    and at most 216 high; then setUpWindow.
*/
void layOutCheckWindow(QDialog *window, QLayout *boxes, QLabel *verdict, QPushButton *close,
                       const QString &title, QSize size);

//! A read-only box for letters left over: pale yellow, left out of the Tab order.
QLineEdit *excessBox(QWidget *parent, const char *name);

//! Gives the widget's text area the pale yellow of tooltips.
void paintPaleYellow(QWidget *widget);

} // namespace ToolWidgets
