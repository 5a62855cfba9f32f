// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "MirrorWindow.h"

#include "Mirror.h"
#include "lexicon/CodePage.h"
#include "widgets/Dialogs.h"
#include "widgets/ResultFile.h"
#include "widgets/ToolWidgets.h"
#include "widgets/UiTexts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStringDecoder>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

using ToolWidgets::named;

namespace {

QPlainTextEdit *memo(QWidget *parent, const char *name)
{
    auto *edit = named(new QPlainTextEdit(parent), name);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return edit;
}

// The memo's text with every line break as CR LF. The raw text, because the plain text would
// turn no-break spaces into spaces.
QString memoText(const QPlainTextEdit *memo)
{
    const QString raw = memo->document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            text.append(QStringLiteral("\r\n"));
        else
            text.append(c);
    }
    return text;
}

// A file's text as the left memo takes it: UTF-8 when the bytes are valid UTF-8 (a byte-order
// mark only says so), else the single-byte code page of the word files; breaks as CR LF.
QString fileText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return Mirror::withCrLf(utf8.hasError() ? CodePage::decode(bytes) : decoded);
}

} // namespace

MirrorWindow::MirrorWindow(Dialogs &dialogs, QWidget *parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("fSpecchio"));
    Panel1 = named(new QWidget(this), "Panel1");
    BitBtn1 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                    QStringLiteral("Apri"), Panel1),
                    "BitBtn1");
    BitBtn2 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                    QStringLiteral("Salva"), Panel1),
                    "BitBtn2");
    BitBtn4 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                    QStringLiteral("Salva"), Panel1),
                    "BitBtn4");
    for (QPushButton *button : {BitBtn1, BitBtn2, BitBtn4})
        button->setAutoDefault(false);
    auto *panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(BitBtn1);
    panelLayout->addWidget(BitBtn2);
    panelLayout->addStretch(1);
    panelLayout->addWidget(BitBtn4);

    Splitter1 = named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    Memo1 = memo(Splitter1, "Memo1");
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo2 = memo(Splitter1, "Memo2");
    ToolWidgets::paintPaleYellow(Memo2);
    Splitter1->addWidget(Memo1);
    Splitter1->addWidget(Memo2);
    Splitter1->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(Splitter1, 1);

    setMinimumSize(342, 126);
    ToolWidgets::setUpWindow(this, QStringLiteral("Specchio"), {640, 420});
    setSizeGripEnabled(true);

    connect(Memo1, &QPlainTextEdit::textChanged, this, &MirrorWindow::Memo1Change);
    connect(Memo2, &QPlainTextEdit::textChanged, this, [this] { m_mirrorEdited = true; });
    connect(BitBtn1, &QPushButton::clicked, this, &MirrorWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &MirrorWindow::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &MirrorWindow::BitBtn4Click);
}

void MirrorWindow::Memo1Change()
{
    const QString text = memoText(Memo1);
    m_mirror = Mirror::mirrored(text);
    // A memo shows LF CR as two breaks; the reversed half is shown with one per line instead.
    QString shown = m_mirror.sliced(text.size());
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    const QSignalBlocker rebuilding(Memo2);
    Memo2->setPlainText(text + shown);
    m_mirrorEdited = false;
}

void MirrorWindow::BitBtn1Click()
{
    const QString path = m_dialogs.openFileName();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_dialogs.message(UiTexts::fileNotOpened(path, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_dialogs.message(UiTexts::fileNotOpened(path, file.errorString()));
        return;
    }
    Memo1->setPlainText(fileText(bytes));
}

void MirrorWindow::BitBtn2Click()
{
    saveText(memoText(Memo1));
}

void MirrorWindow::BitBtn4Click()
{
    // Typed into since the last rebuild: what it shows now, with the breaks it now has.
    saveText(m_mirrorEdited ? memoText(Memo2) : m_mirror);
}

void MirrorWindow::saveText(const QString &text)
{
    ResultFile::save(m_dialogs, text.toUtf8());
}
