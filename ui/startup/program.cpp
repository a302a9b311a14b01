// SPDX-License-Identifier: GPL-3.0-or-later
// Putting the program together.
#include "ui/startup/program.h"

#include "ui/classroom/classroom_view.h"
#include "ui/classroom/hand_tool.h"
#include "ui/settings/view_settings.h"
#include "ui/window/animation_description.h"

namespace korvando {

Program::Program() {
  // The description first: it hears of every change after the window's own
  // handlers, so it tells what they did.
  description_ = new AnimationDescription(*window_.AnimationArea(), [this] { return window_.ShownState(); });
  window_.TheSession().OnChanged([description = description_] { description->Update(); });
  QObject::connect(&window_, &TForm1::ShownStateChanged, description_, &AnimationDescription::Update);
  // The hands filter the animation area's mouse events before the view's
  // focus ring sees them.
  hands_ = new HandTool(window_);
  view_ = new ClassroomView(window_);
}

void Program::KeepSettingsIn(SettingsKeeper& keeper) { view_->KeepSettingsIn(keeper); }

}  // namespace korvando
