// SPDX-License-Identifier: GPL-3.0-or-later
// The program assembled: the window with its wave machine, the classroom view
// around it (menu, zoom, lab view, files), the screen reader's description of
// the animation and the hands on it. The one place that puts them together:
// main, every window test and the benchmark each make a Program, so a part
// added here is in all of them.
#pragma once

#include "ui/window/form1.h"

namespace korvando {

class AnimationDescription;
class ClassroomView;
class HandTool;
class SettingsKeeper;

class Program {
 public:
  // The whole program around a fresh machine, not yet shown.
  Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TForm1& Window() { return window_; }
  ClassroomView& View() { return *view_; }
  AnimationDescription& Description() { return *description_; }
  HandTool& Hands() { return *hands_; }

  // From now on every view setting the user changes goes to `keeper`.
  void KeepSettingsIn(SettingsKeeper& keeper);

 private:
  TForm1 window_;
  // Owned by the window (Qt's parents), so they go with it.
  ClassroomView* view_ = nullptr;
  AnimationDescription* description_ = nullptr;
  HandTool* hands_ = nullptr;
};

}  // namespace korvando
