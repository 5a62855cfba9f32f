// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The settings file's reader on any bytes: it never crashes, keeps only keys the file can hold,
// and what it reads is written back as bytes that read the same, and write the same again.
#include "FuzzCheck.h"
#include "io/SettingsFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QMap<QString, QString>> values = SettingsFile::parse(bytes);
    if (!values)
        return 0;
    for (const QString &key : values->keys())
        FUZZ_CHECK(SettingsFile::isValidKey(key), key);
    const QByteArray written = SettingsFile::serialize(*values);
    const std::optional<QMap<QString, QString>> again = SettingsFile::parse(written);
    FUZZ_CHECK(again.has_value(), QString::fromUtf8(written));
    FUZZ_CHECK(*again == *values, QString::fromUtf8(written));
    FUZZ_CHECK(SettingsFile::serialize(*again) == written, QString::fromUtf8(written));
    return 0;
}
