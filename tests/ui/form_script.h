// SPDX-License-Identifier: GPL-3.0-or-later
// Stands between the run loop and a real window: at event pass N it runs a
// scripted action (usually a button click), then lets Qt process every
// pending event. The pause wait never blocks, so a paused script still
// advances pass by pass.
#pragma once

#include <QApplication>

#include "scripted_host.h"
#include "ui/window/form1.h"

namespace korvando::testing {

class FormScript : public RunLoopHost, public ScriptedPasses {
 public:
  explicit FormScript(TForm1& form) : ScriptedPasses(form.Machine(), 200'000), form_(form) {
    form_.SetRunLoopHost(this);
  }
  ~FormScript() override { form_.SetRunLoopHost(nullptr); }
  FormScript(const FormScript&) = delete;
  FormScript& operator=(const FormScript&) = delete;

  long frames = 0;

  ControlPositions ReadControls() override { return form_.ReadControls(); }
  void DrawFrame() override {
    ++frames;
    form_.DrawFrame();
  }
  void PumpMessages() override { Pass(); }
  void WaitForMessages() override { Pass(); }

 private:
  void Pass() {
    ScriptedPasses::Pass([](long) {}, [] {
      // Posted events too, even when this pass runs inside the handler of
      // one (the event dispatcher alone would hold them back there), as a
      // window system delivers its input to every event pass.
      QCoreApplication::sendPostedEvents();
      QApplication::processEvents();
    });
  }
  TForm1& form_;
};

}  // namespace korvando::testing
