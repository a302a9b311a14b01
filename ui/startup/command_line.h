// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read before any window or display connection exists, and
// a clear end when no display can be reached.
#pragma once

#include <QStringList>
#include <optional>

#include "ui/settings/translations.h"
#include "ui/settings/view_settings.h"

namespace korvando {

// Exit status of a command line that asks the program to end at once.
constexpr int ExitOk = 0;
constexpr int ExitNoDisplay = 1;
constexpr int ExitBadCommandLine = 2;

// Answers --help and --version and rejects what it does not know, printing to
// standard output or one line to standard error. The program's arguments, with
// the program's name first. An exit status when the program should end now;
// nothing when the window should open, with `view` filled in. Needs a
// QCoreApplication.
std::optional<int> HandleCommandLine(const QStringList& arguments, ViewOptions& view);

// The language --lang names (de or en); nothing when the option is absent or
// names neither (HandleCommandLine then rejects it). Needs a QCoreApplication.
std::optional<Language> RequestedLanguage(const QStringList& arguments);

// Whether a display can be tried at all: a platform chosen (QT_QPA_PLATFORM or
// -platform) or an X or Wayland display named (-display, DISPLAY,
// WAYLAND_DISPLAY). Otherwise prints one line and
// gives ExitNoDisplay.
std::optional<int> CheckDisplayNamed(const QStringList& arguments);

// Qt's scale factor from the environment, QT_SCALE_FACTOR, taken only when it
// is a number above 0 and at most MaxScaleFactor: at 0, below, NaN or far
// above, Qt's painting fails on every frame and floods standard error. Such a
// value is removed (one line says so), so the program runs at scale 1. Before
// the QApplication exists; needs a QCoreApplication for the message's language.
constexpr double MaxScaleFactor = 16;
void IgnoreNonsensicalScaleFactor();

// While the window system is being connected: a refused connection or a
// platform plugin that is not there, which Qt reports as a fatal error, prints
// one line naming the display (or plugin) asked for, and ends with
// ExitNoDisplay instead of aborting. `arguments`: the program's, for the
// display Qt's -display option names.
void ExpectDisplayConnection(bool expecting, const QStringList& arguments = {});

}  // namespace korvando
