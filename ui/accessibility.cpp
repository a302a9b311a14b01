// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears about the animation area: its name, and a
// description of what the chain is doing, renewed whenever that changes.
#include "ui/accessibility.h"

#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "display/frame.h"
#include "ui/form1.h"

namespace korvando {

// Rounds x to the nearest multiple of BallSpacing, then clamps the result to the pendulums on
// show. With a spacing of 15, x = 100 gives 6.67 and so pendulum 7. x = 5 rounds to 0 and comes
// back as 1, as does a negative column left of the area.
int PendulumAtColumn(int x) {
  // FrameWidth - 1 is the last column of the frame, so a pendulum standing exactly at FrameWidth
  // does not count as shown.
  constexpr int lastShown = (FrameWidth - 1) / BallSpacing;
  const int nearest = static_cast<int>(std::lround(x / static_cast<double>(BallSpacing)));
  return std::clamp(nearest, 1, lastShown);
}

// Builds one sentence per aspect and joins the four with spaces. The texts are looked up in
// TForm1's translation context, so their translations have to be kept there.
QString DescribeAnimation(const AnimationState& state) {
  QString run;
  // None of the three switches has a default: a new enumerator needs its own case, or its sentence
  // stays empty.
  switch (state.run) {
    case AnimationState::Run::NotStarted: run = TForm1::tr("Die Simulation ist nicht gestartet."); break;
    case AnimationState::Run::Running: run = TForm1::tr("Die Simulation läuft."); break;
    case AnimationState::Run::Paused: run = TForm1::tr("Die Simulation ist angehalten."); break;
  }
  QString drive;
  switch (state.drive) {
    case AnimationState::Drive::Harmonic: drive = TForm1::tr("Das erste Pendel wird harmonisch angeregt."); break;
    case AnimationState::Drive::Pulse: drive = TForm1::tr("Das erste Pendel folgt einer Störung, einem einzelnen Puls."); break;
    case AnimationState::Drive::Decaying: drive = TForm1::tr("Das erste Pendel klingt ohne Anregung ab."); break;
    case AnimationState::Drive::Hand: drive = TForm1::tr("Das erste Pendel wird von Hand geführt."); break;
  }
  QString boundary;
  switch (state.boundary) {
    case AnimationState::Boundary::RunningWave: boundary = TForm1::tr("Fortlaufende Welle."); break;
    case AnimationState::Boundary::FixedEnd: boundary = TForm1::tr("Festes Ende."); break;
    case AnimationState::Boundary::LooseEnd: boundary = TForm1::tr("Loses Ende."); break;
  }
  // Both wordings need %1 and %2, because the same two arg() calls below fill whichever is chosen,
  // left pendulum first.
  const QString markers =
      state.shutters ? TForm1::tr("Blenden an: links bis Pendel %1, rechts ab Pendel %2.")
                     : TForm1::tr("Markierungslinien bei Pendel %1 und Pendel %2.");
  return QStringList{run, drive, boundary, markers.arg(state.leftPendulum).arg(state.rightPendulum)}.join(u' ');
}

AnimationDescription::AnimationDescription(TForm1& form) : form_(form) {
  // Connected after the window's own handlers, so it sees what they did.
  form.Machine().OnStateChanged([this] { Update(); });
  // Changing the choice within a group toggles two buttons, so Update() can run twice for one
  // click; its comparison drops the repeat.
  for (QRadioButton* radio :
       {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4, form.RadioButton5})
    connect(radio, &QRadioButton::toggled, this, &AnimationDescription::Update);
  for (QScrollBar* marker : {form.ScrollBar5, form.ScrollBar6})
    connect(marker, &QScrollBar::valueChanged, this, &AnimationDescription::Update);
  // Gives the area its first description, before any signal has come.
  Update();
}

AnimationState AnimationDescription::Current() const {
  const WaveMachine& m = form_.Machine();
  AnimationState state;
  // LoopActive is asked first, so a Paused flag counts only while the loop runs.
  state.run = !m.LoopActive ? AnimationState::Run::NotStarted
              : m.Paused    ? AnimationState::Run::Paused
                            : AnimationState::Run::Running;
  // The order is a precedence: the hand outranks both drives, and the harmonic drive outranks the
  // pulse. With none of the three set, the pendulum decays.
  state.drive = m.HandHeld     ? AnimationState::Drive::Hand
                : m.HarmonicOn ? AnimationState::Drive::Harmonic
                : m.PulseOn    ? AnimationState::Drive::Pulse
                               : AnimationState::Drive::Decaying;
  state.boundary = form_.RadioButton2->isChecked()   ? AnimationState::Boundary::FixedEnd
                   : form_.RadioButton3->isChecked() ? AnimationState::Boundary::LooseEnd
                                                     : AnimationState::Boundary::RunningWave;
  state.shutters = form_.RadioButton4->isChecked();
  // The sliders give window columns; the animation area starts at its own.
  const int areaLeft = form_.LayoutRect(form_.PaintBox1).left();
  // With the area starting at column 20, a slider at 320 gives column 300 and so pendulum 20.
  state.leftPendulum = PendulumAtColumn(form_.ScrollBar5->value() - areaLeft);
  state.rightPendulum = PendulumAtColumn(form_.ScrollBar6->value() - areaLeft);
  return state;
}

void AnimationDescription::Update() {
  const AnimationState state = Current();
  // described_ is empty until the first call, and an empty optional equals no state, so that call
  // gets past this test.
  if (state == described_) return;
  described_ = state;
  // Qt tells assistive technology of the change itself.
  form_.PaintBox1->setAccessibleDescription(DescribeAnimation(state));
}

}  // namespace korvando
