// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

/*!
    The text of the mirror window: a text followed by its reversal, one UTF-16
    code unit at a time, so a line break CR LF stands in the reversal as LF CR.
    Texts come in with every line break as CR LF, as the left memo holds them.
*/
namespace Mirror {

//! text immediately followed by its characters in reverse order.
QString mirrored(QStringView text);

//! text with every line break (CR, LF or CR LF) written as CR LF.
QString withCrLf(QStringView text);

//! The text of a file as loaded into the left memo: UTF-8 (StringUtils::decodeUtf8), line
//! breaks as CR LF.
QString loadText(QByteArrayView bytes);

} // namespace Mirror
