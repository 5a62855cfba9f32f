// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "PrintJob.h"

#include <QList>
#include <QPoint>
#include <QString>

class QFont;
class QPagedPaintDevice;

/*!
    Printing of a result list: the job laid out on the pages of a printer (or
    any paged device) and painted there. Every distance comes from the device's
    own resolution and the fonts' real metrics on it, so no two lines overlap
    whatever the dots per inch. The first page opens with the full header
    (title, search kind, input text), every later page with a short one, and
    each page carries its number at its foot.
*/
namespace ResultPrinter {

//! One text placed on a page: its font, the top-left corner of its line in device dots.
struct Placed
{
    enum class Font { Title, Header, List };
    Font font = Font::List;
    QPoint at;
    QString text;
};
using Page = QList<Placed>;

//! The second and third lines of the first page's header.
QString kindLine(const QString &pageName);
QString inputLine(const QString &input);
//! The line under them when Stop cut the list short.
QString interruptedLine();
//! The one-line header of every later page.
QString shortHeader(const PrintJob &job);
//! The foot of page number (from 1) of count.
QString pageFoot(int number, int count);

//! The font of a kind of text.
QFont font(Placed::Font kind);

//! The job laid out for device, page by page (at least one page).
QList<Page> layOut(QPagedPaintDevice &device, const PrintJob &job);
//! Prints job on device; false when the device could not start or finish the job.
bool print(QPagedPaintDevice &device, const PrintJob &job);

} // namespace ResultPrinter
