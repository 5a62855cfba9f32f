# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers

# Every file the program writes goes through SafeFileWriter, and every outside file it reads
# through RegularFile (src/io). This check fails on any other way to write or open a file
# under SOURCE_DIR: QSaveFile, QTemporaryFile, QSettings, a QFile object, a Qt open mode that
# writes, QFile's static calls that change files, fopen, the standard streams to files, or a
# system open() that creates or writes.
#
#   cmake -DSOURCE_DIR=<src> -P CheckFileWrites.cmake

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE sources "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()

set(forbidden
    "QSaveFile"
    "QTemporaryFile"
    "QSettings"
    "QLockFile"
    "QIODevice::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)"
    "QFile::(WriteOnly|ReadWrite|Append|Truncate|NewOnly|copy|rename|link|resize|setPermissions|moveToTrash)"
    "fopen[ \t]*\\("
    "freopen[ \t]*\\("
    "ofstream"
    "fstream"
    "O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)")

set(failures "")
foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    # The checked writer is the one place that creates and writes files.
    if(name MATCHES "^io/SafeFileWriter\\.(cpp|h)$")
        continue()
    endif()
    file(READ "${source}" text)
    foreach(pattern IN LISTS forbidden)
        if(text MATCHES "${pattern}")
            list(APPEND failures "${name}: ${CMAKE_MATCH_0}")
        endif()
    endforeach()
    # A QFile object, made on the stack or the heap: only QFile's static name helpers remain
    # once those and the other QFile... classes are taken out.
    string(REGEX REPLACE "QFile(Info|Device|Dialog|SystemWatcher|SystemModel|IconProvider|Selector)" "" rest "${text}")
    string(REPLACE "QFile::" "" rest "${rest}")
    string(REPLACE "<QFile>" "" rest "${rest}")
    if(rest MATCHES "QFile")
        list(APPEND failures "${name}: a QFile object")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "files written or opened outside src/io's SafeFileWriter and RegularFile:\n  ${listed}")
endif()
message(STATUS "${count} sources checked: every file is written through SafeFileWriter")
