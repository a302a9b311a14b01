// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers that process events themselves, kept from nesting without bound.
#pragma once

#include <functional>
#include <utility>

namespace korvando {

// Event processing from inside the window's handlers, counted by level. A
// handler that processes events itself runs one call at a time: a call that
// arrives while that handler's own events are being processed is counted and
// runs after it, so a flood of clicks never nests handlers without bound.
class HandlerPump {
 public:
  // `pump` processes the pending events once; `ending` says the program is
  // told to end, after which calls held back are dropped.
  HandlerPump(std::function<void()> pump, std::function<bool()> ending)
      : pump_(std::move(pump)), ending_(std::move(ending)) {}

  // One handler's bookkeeping: the level its events run at (0: not
  // processing) and the calls that arrived meanwhile.
  struct Handler {
    int level = 0;
    int pending = 0;
  };

  // Runs `before`, processes events, runs `after`, then once more for every
  // call that arrived meanwhile, unless the program is told to end. False
  // when this call was only counted.
  bool RunSerially(Handler& handler, const std::function<void()>& before, const std::function<void()>& after);

  // Processes events from inside a handler, one level deeper.
  void PumpNested();

  // While it lives, the events a handler processes some other way (the run
  // loop) count one level deeper.
  class Deeper {
   public:
    explicit Deeper(HandlerPump& pump) : pump_(pump) { ++pump_.level_; }
    ~Deeper() { --pump_.level_; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

   private:
    HandlerPump& pump_;
  };

 private:
  std::function<void()> pump_;
  std::function<bool()> ending_;
  int level_ = 0;
};

}  // namespace korvando
