// SPDX-License-Identifier: GPL-3.0-or-later
// The steady speed's clock and frame wait.
#include "ui/window/steady_pacer.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "sim/setting_limits.h"

namespace korvando {

SteadyPacer::SteadyPacer(const WaveMachine& machine, QWidget& window) : machine_(machine), window_(window) {
  wallClock_.start();
  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
}

void SteadyPacer::SetCycleRate(long rate) {
  cycleRate_ = CycleRateSetting.Clamp(rate);
  stale_ = true;
}

long SteadyPacer::CyclesDue() {
  const qint64 now = wallClock_.nsecsElapsed();
  if (stale_) {
    stale_ = false;
    clock_.Reset(now);
    nextFrameNs_ = now;
    return 0;
  }
  return clock_.Due(now, cycleRate_);
}

// One frame per refresh of the screen; in between
// the program sleeps in the event loop, woken by the frame timer or by input.
// Events are handled at least once per frame: by the wait, or when the next
// frame is already due, by one pass that does not wait.
double SteadyPacer::RefreshRate() const {
  const QScreen* shown = window_.screen();
  return shown != nullptr && shown->refreshRate() >= 1 ? shown->refreshRate() : DefaultRefreshHz;
}

void SteadyPacer::WaitForNextFrame() {
  const auto frameNs = static_cast<qint64>(1e9 / RefreshRate());
  qint64 now = wallClock_.nsecsElapsed();
  nextFrameNs_ = std::max(nextFrameNs_ + frameNs, now);
  bool handled = false;
  while (cycleRate_ > 0 && !machine_.Paused && !machine_.QuitRequested && !machine_.RestartRequested &&
         (now = wallClock_.nsecsElapsed()) < nextFrameNs_) {
    frameTimer_.start(static_cast<int>((nextFrameNs_ - now + 999'999) / 1'000'000));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    handled = true;
  }
  if (!handled) QCoreApplication::processEvents(QEventLoop::AllEvents);
  frameTimer_.stop();
}

}  // namespace korvando
