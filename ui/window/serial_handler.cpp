// SPDX-License-Identifier: GPL-3.0-or-later
// Serial handlers: one call at a time, the rest counted and run after it.
#include "ui/window/serial_handler.h"

namespace korvando {

bool HandlerPump::RunSerially(Handler& handler, const std::function<void()>& before,
                              const std::function<void()>& after) {
  if (handler.level != 0 && handler.level == level_) {
    ++handler.pending;
    return false;
  }
  // A call from deeper down (the run loop started inside this handler's
  // events) runs on its own; the outer call's count is kept for it.
  const Handler outer = handler;
  handler.pending = 1;
  do {
    --handler.pending;
    before();
    handler.level = level_ + 1;
    PumpNested();
    handler.level = 0;
    after();
    // Once the program is ending, what is still held back would never be seen.
  } while (handler.pending > 0 && !ending_());
  handler = outer;
  return true;
}

void HandlerPump::PumpNested() {
  const Deeper deeper(*this);
  pump_();
}

}  // namespace korvando
