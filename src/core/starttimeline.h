// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;

// A timeline of the start, for measuring it: with OMBRANO_TIMELINE set in
// the environment, each mark prints a line "timeline MS WHAT" to the
// standard output, MS being milliseconds since the epoch, so that a
// measurement started outside the program can place it. Without the
// variable nothing is printed and nothing is watched. Set to "cpu", each
// line ends with " [cpu MS]", the time the marking thread has run so far.
namespace starttimeline {

bool enabled();
void mark(const QString &what);
// Marks the object's show, resize (with the new size), expose, paint and
// update requests; with children, those of every child widget added later
// too (the web view's page widget, made by the engine).
void watch(QObject *object, const QString &name, bool children = false);

} // namespace starttimeline
