# SPDX-FileCopyrightText: 2026 Ombrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Qt's headers took most of each file's compile time: every test includes
# the whole of Qt Core through <QtTest>, and nearly every window the same
# widgets. They are parsed once per group of targets into a precompiled
# header, which the group's other targets reuse.
#
# GCC takes a precompiled header only where it is used with the flags it was
# made with, every macro defined when it was made defined the same way, and
# no other macro its headers look at defined (-Winvalid-pch says when it
# does not). So a group's first target defines no Qt module's macro that
# another lacks: the libraries, the window tests, the engine tests and the
# measurements over the engine each form a group, and since Qt Test defines
# each test's folder, the tests of one folder. A source that must see the
# system's headers under settings of its own is left out with
# SKIP_PRECOMPILE_HEADERS.
#
# Only Qt's and the standard library's headers go in, which never change
# with the program's code; their code is the same whichever file includes
# them first. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which
# shows a file that forgot to include one of Qt's.

# The widgets most windows include, and what they stand on.
set(OMBRANO_WIDGET_HEADERS
  <algorithm> <functional> <memory> <optional> <utility>
  <QAction> <QApplication> <QCloseEvent> <QComboBox> <QDateTime> <QDir> <QFileInfo>
  <QGroupBox> <QHash> <QKeyEvent> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow>
  <QMenu> <QMessageBox> <QPlainTextEdit> <QPointer> <QPushButton> <QString>
  <QStringList> <QTimer> <QUrl> <QVBoxLayout> <QWidget>)

# The window tests: the widgets and Qt Test, which brings all of Qt Core.
set(OMBRANO_TEST_HEADERS ${OMBRANO_WIDGET_HEADERS} <QTemporaryDir> <QtTest>)

# The tests of the real engine: those, its page and view, and the server
# they load pages from.
set(OMBRANO_E2E_HEADERS ${OMBRANO_TEST_HEADERS}
  <QHttpServer> <QHttpServerRequest> <QHttpServerResponse> <QSslCertificate> <QSslKey>
  <QWebEnginePage> <QWebEngineProfile> <QWebEngineView>)

# Gives each target the group's precompiled header: the group's first
# target makes it from the headers given, the others reuse that one.
# NO_MOC_FILE leaves out the target's file of moc's output for its headers,
# which a test or a measurement, whose source includes its own, has empty:
# reading the header would be all of its compile time.
#   ombrano_precompiled_headers(GROUP <name> HEADERS <header>... TARGETS <target>... [NO_MOC_FILE])
function(ombrano_precompiled_headers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "NO_MOC_FILE" "GROUP" "HEADERS;TARGETS")
  get_property(maker GLOBAL PROPERTY OMBRANO_PCH_${arg_GROUP})
  foreach(target ${arg_TARGETS})
    if(arg_NO_MOC_FILE)
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                  TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    if(maker)
      target_precompile_headers(${target} REUSE_FROM ${maker})
    else()
      target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
      set(maker ${target})
      set_property(GLOBAL PROPERTY OMBRANO_PCH_${arg_GROUP} ${maker})
    endif()
  endforeach()
endfunction()
