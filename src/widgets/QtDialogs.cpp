// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "QtDialogs.h"

#include "UiTexts.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>

QtDialogs::QtDialogs(QWidget *parent) : m_parent(parent) {}

QtDialogs::~QtDialogs() = default;

void QtDialogs::message(const QString &text)
{
    // Texts of several lines are joined by a lone CR, which a Qt label does not break on.
    QString shown = text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon, UiTexts::applicationTitle(), shown, QMessageBox::Ok,
                    m_parent);
    box.exec();
}

QString QtDialogs::saveFileName()
{
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("File di testo (*.txt)"), QStringLiteral("Tutti i files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!m_lastSaveName.isEmpty())
        dialog.selectFile(m_lastSaveName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    m_lastSaveName = dialog.selectedFiles().constFirst();
    return m_lastSaveName;
}

QString QtDialogs::openFileName()
{
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("File di testo (*.txt)"), QStringLiteral("Tutti i files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtDialogs::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtDialogs::openUrl(const QUrl &url)
{
    // Like the shell: whether a program could open it is not the program's concern.
    QDesktopServices::openUrl(url);
}

bool QtDialogs::printPage(const QList<PrintedText> &page)
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return false;
    for (const PrintedText &item : page) {
        QFont font(item.family);
        font.setPointSize(item.pointSize);
        painter.setFont(font);
        painter.drawText(QRect(item.x, item.y, m_printer->width(), m_printer->height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, item.text);
    }
    return painter.end();
}

void QtDialogs::printerSetup()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialog(m_printer.get(), m_parent);
    dialog.exec();
}
