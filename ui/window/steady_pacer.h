// SPDX-License-Identifier: GPL-3.0-or-later
// The steady speed on the window's side: how many cycles the wall clock asks
// for, and the wait for the next frame, sleeping in the event loop between
// frames. The run loop reaches it through the window's RunLoopHost.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "sim/steady_clock.h"
#include "sim/wave_machine.h"

class QWidget;

namespace korvando {

class SteadyPacer {
 public:
  // Paces `machine`'s run in `window` (whose screen gives the refresh rate).
  SteadyPacer(const WaveMachine& machine, QWidget& window);

  // N cycles per second of wall time (MinCycleRate to MaxCycleRate), or 0 for
  // one cycle per event pass as fast as the machine allows. Takes effect at
  // once, also while the run goes on.
  void SetCycleRate(long rate);
  long CycleRate() const { return cycleRate_; }

  // The screen's refresh rate (DefaultRefreshHz where it tells none), and a
  // frame's worth of cycles at the cycle rate: what the steady speed runs per
  // frame on average and a single step advances (one cycle for the plain loop).
  double RefreshRate() const;
  long CyclesPerFrame() const { return korvando::CyclesPerFrame(cycleRate_, RefreshRate()); }

  // The cycles due now; the first count after Restart (and at the start) is 0.
  long CyclesDue();
  // Handles events as they come until the next frame is due, one per refresh
  // of the screen, or until a pause, restart or quit request ends the wait.
  void WaitForNextFrame();
  // The next count starts afresh: time spent paused is not owed to the run.
  void Restart() { stale_ = true; }

 private:
  const WaveMachine& machine_;
  QWidget& window_;
  long cycleRate_ = 0;
  SteadyClock clock_;
  QElapsedTimer wallClock_;
  bool stale_ = true;
  qint64 nextFrameNs_ = 0;
  QTimer frameTimer_;  // wakes the wait for the next frame
};

}  // namespace korvando
