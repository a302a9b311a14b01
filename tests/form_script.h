// Stands between the run loop and a real window: at event pass N it runs a
// scripted action (usually a button click), then lets Qt process every
// pending event. The
// pause wait never blocks, so a paused script still advances pass by pass.
#pragma once

#include <QApplication>
#include <algorithm>
#include <functional>
#include <map>

#include "sim/chain.h"
#include "ui/form1.h"

namespace korvando::testing {

class FormScript : public RunLoopHost {
 public:
  explicit FormScript(TForm1& form) : form_(form) { form_.SetRunLoopHost(this); }
  ~FormScript() override { form_.SetRunLoopHost(nullptr); }
  FormScript(const FormScript&) = delete;
  FormScript& operator=(const FormScript&) = delete;

  std::map<long, std::function<void()>> script;
  long passLimit = 200'000;
  long passes = 0;
  long frames = 0;
  int depth = 0;     // event passes currently running inside one another
  int maxDepth = 0;

  ControlPositions ReadControls() override { return form_.ReadControls(); }
  void RenderFrame() override {
    ++frames;
    form_.RenderFrame();
  }
  void PumpMessages() override { Pass(); }
  void WaitForMessages() override { Pass(); }

 private:
  void Pass() {
    const long pass = ++passes;
    maxDepth = std::max(maxDepth, ++depth);
    if (auto it = script.find(pass); it != script.end()) it->second();
    // Posted events too, even when this pass runs inside the handler of one
    // (the event dispatcher alone would hold them back there), as a window
    // system delivers its input to every event pass.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    --depth;
    if (pass >= passLimit) {
      ADD_FAILURE() << "run did not end within " << passLimit << " event passes";
      Paused = false;
      QuitRequested = true;
    }
  }
  TForm1& form_;
};

}  // namespace korvando::testing
