// SPDX-License-Identifier: GPL-3.0-or-later
// The end asked for from outside: a logout (SIGHUP), Ctrl+C in the terminal
// (SIGINT) or a plain kill (SIGTERM) ends the program as "Ende " does.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>

namespace korvando {

class EndOnSignal final : public QObject {
 public:
  // Catches the three signals from now on; `end` runs in the event loop
  // (whichever loop runs: the main one, the run loop's, a menu's or a
  // dialog's) once one of them arrives. One instance per program.
  explicit EndOnSignal(std::function<void()> end, QObject* parent = nullptr);
  ~EndOnSignal() override;
  EndOnSignal(const EndOnSignal&) = delete;
  EndOnSignal& operator=(const EndOnSignal&) = delete;

 private:
  void Arrived();

  std::function<void()> end_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace korvando
