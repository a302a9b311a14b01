// SPDX-License-Identifier: GPL-3.0-or-later
// An X session of its own for one end-to-end test: an Xvfb display, a window
// manager, the real program, and the X tools that click, type and look at it.
// Everything started here is ended when the session goes, whatever happened.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvando::e2e {

class XSession {
 public:
  // An X screen of the given size; the program's settings live in a folder
  // of this session's own, so nothing one test changes is seen by the next.
  explicit XSession(QSize screen = QSize(1280, 1024));
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts the program (build/korvando unless KORVANDO_BINARY says otherwise)
  // with `environment` ("NAME=value" each) added to the session's, and waits
  // for its window; false when it does not appear.
  bool StartProgram(const QStringList& arguments = {}, const QStringList& environment = {});
  // Waits for the program's window, maximized, and takes it as the one to
  // work with: at the start, and when the program makes its window anew (in
  // a language chosen from its menu); false when none appears.
  bool FindWindow();
  // What the program has written to standard error so far.
  QString ProgramErrors();
  QString ConfigDir() const { return config_.path(); }

  bool ProgramRunning() const;
  // Waits up to `ms` for the program to end; its exit code, or none.
  std::optional<int> WaitForExit(int ms);

  QString WindowId() const { return window_; }
  QString WindowName();

  // Sends `signal` to the program.
  void Signal(int signal);

  // Input at window coordinates; button 1 is the left, 3 the right.
  void Click(int x, int y, int button = 1);
  // Presses the left button at `from`, moves through `path` a step every
  // `stepMs`, and lets go at the last point.
  void Drag(QPoint from, const QList<QPoint>& path, int stepMs = 20);
  void Key(const QString& keys, int repeat = 1);

  // The window's picture now.
  QImage Shot();
  // The same, taken in a few milliseconds (xwd), for timing what moves.
  QImage QuickShot();
  // Keeps `shot` beside the build for a failed test and says where.
  QString Keep(const QImage& shot, const QString& name) const;

  // Runs an X tool on this display; its standard output.
  QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 10000);

 private:
  QTemporaryDir config_;
  QProcess xvfb_;
  QProcess windowManager_;
  QProcess program_;
  QString display_;
  QString window_;
};

// Window geometry: the client layout starts at the window's top-left corner.
struct Point {
  int x, y;
};

// Centre row of pendulum i's ball in a shot, or none when it is not visible.
std::optional<double> BallRow(const QImage& shot, int i, double zoom = 1.0);

}  // namespace korvando::e2e
