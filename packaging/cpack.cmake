# SPDX-FileCopyrightText: 2026 Ombrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package, made by `./dev.sh package` (cpack -G DEB in the build
# folder): everything `cmake --install` puts in place, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ombrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ombrano developers")
set(CPACK_PACKAGE_CONTACT "${OMBRANO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OMBRANO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "web browser with a media player and small tools
Ombrano is a desktop web browser on Qt WebEngine with a Portuguese
(Portugal) interface: a multiple-document frame of browser windows with
recent addresses, a searchable history and per-site zoom, around which sit
a media player with a play bar, a pop-up blocker with a white list, an
enciphered password list, a form filler, a cookie deleter, notes and a
page-source viewer.")

# The libraries the program links are found by dpkg-shlibdeps. What it
# cannot see is what Qt and the player load at run time:
#  - the SQLite driver of Qt Sql, which keeps the settings and the history;
#    without it the program has no settings, so it is a dependency;
#  - Qt's own translations (the standard dialogs in Portuguese), the
#    SVG plug-ins (the program's icon), the icon theme of the tool images
#    (which fall back to Qt's own), xdg-utils (opening files and the help
#    with the desktop's programs) and the GStreamer plug-ins the player
#    plays its common formats with (mp3, wav, ogg, mp4...);
#  - a viewer for the help file (CHM) and the GStreamer plug-ins of the
#    rarer formats (wma and asf, mpg).
# The web engine's resources and locales (libqt6webengine6-data) come with
# the engine's library itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, libqt6svg6, adwaita-icon-theme, xdg-utils, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "kchmviewer | xchm, gstreamer1.0-plugins-ugly, gstreamer1.0-plugins-bad")

# Debian's permissions on the control files and the folders, and the
# binaries stripped: the debugging information is not shipped.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
include(CPack)
