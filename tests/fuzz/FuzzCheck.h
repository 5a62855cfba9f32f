// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

/*!
    What the fuzz targets share: a check that ends the run with a report
    (libFuzzer then saves the input that failed) and a small reader that takes
    values from the front of the input.
*/
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", __FILE__, __LINE__,            \
                         #condition, qUtf8Printable(what));                                        \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

//! Takes bytes, numbers and texts from the front of a fuzz input; empty once it is used up.
class FuzzInput final
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_position >= m_size; }
    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_position++]; }
    //! A number in [0, bound), or 0 when bound is 0.
    unsigned number(unsigned bound) { return bound == 0 ? 0 : unsigned(byte()) % bound; }
    //! The bytes up to the next delimiter (not included) or the end.
    QByteArray until(std::uint8_t delimiter)
    {
        QByteArray bytes;
        while (!atEnd()) {
            const std::uint8_t b = m_data[m_position++];
            if (b == delimiter)
                break;
            bytes.append(char(b));
        }
        return bytes;
    }
    //! Everything not read yet.
    QByteArray rest()
    {
        QByteArray bytes(reinterpret_cast<const char *>(m_data + m_position),
                         qsizetype(m_size - m_position));
        m_position = m_size;
        return bytes;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
