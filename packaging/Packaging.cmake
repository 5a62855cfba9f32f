# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers

# The Debian package: `cmake --build build --target package` gives verbix_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verbix)
set(CPACK_PACKAGE_VENDOR "The VerBix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for makers of Italian word puzzles")
# Lines of at most 79 characters, as a Debian description wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "VerBix searches an Italian vocabulary by pattern, finds multi-word anagrams"
    "of a phrase, lists the words that contain a set of letters, analyses a word"
    "for the classic transformations (cambi, zeppe, scarti, scambi, spostamenti,"
    "palindromi e antipodi), hunts double-meaning words (bisensi) and checks"
    "phrases while you type. verbix-cli runs the same searches from the command"
    "line. The word files are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# gzip: xz would make it a third smaller but take twice as long, and test.sh builds it each run.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The VerBix developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt and ICU libraries the binaries link; it cannot see the Qt
# translations that give the standard dialogs their Italian buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
