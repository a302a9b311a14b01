// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made experiments do what they promise: the standing waves keep
// their nodes (at the marker lines) near rest, a pulse comes back inverted
// from a fixed end and upright from a loose one, the running wave runs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <QTimer>

#include "form_fixture.h"
#include "form_script.h"
#include "ui/files/experiments.h"
#include "ui/lab/lab_panel.h"

namespace korvando {
namespace {

using testing::FormTest;

const ReadyExperiment& Named(const char* name) {
  for (const ReadyExperiment& e : ReadyExperiments())
    if (QLatin1String(e.name) == QLatin1String(name)) return e;
  throw std::runtime_error(name);
}

// Stands between the run loop and the window and lets Qt handle its events
// only every thousandth pass, so long runs stay quick; `watch` sees every
// cycle, and the run ends once SimTime reaches `until`.
class QuietHost : public RunLoopHost {
 public:
  QuietHost(TForm1& form, double until, std::function<void(const WaveMachine&)> watch)
      : form_(form), until_(until), watch_(std::move(watch)) {
    form_.SetRunLoopHost(this);
  }
  ~QuietHost() override { form_.SetRunLoopHost(nullptr); }
  QuietHost(const QuietHost&) = delete;
  QuietHost& operator=(const QuietHost&) = delete;

  ControlPositions ReadControls() override { return controls_; }
  void DrawFrame() override {}
  void PumpMessages() override {
    const WaveMachine& m = form_.Machine();
    if (m.LoopActive) watch_(m);  // not the passes of "Simulation"'s own handler before the run
    if (++passes_ % 1000 == 0 || passes_ < 3) {
      QApplication::processEvents();
      controls_ = form_.ReadControls();
    }
    if (m.LoopActive && m.SimTime >= until_ && !m.QuitRequested) form_.Button2->click();
  }
  void WaitForMessages() override { PumpMessages(); }

 private:
  TForm1& form_;
  double until_;
  std::function<void(const WaveMachine&)> watch_;
  ControlPositions controls_ = form_.ReadControls();
  long passes_ = 0;
};

class ReadyExperimentTest : public FormTest {
 protected:
  // Starts `experiment` on the running window and runs it to `until`.
  void Run(const ReadyExperiment& experiment, double until, const std::function<void(const WaveMachine&)>& watch) {
    // As a fresh program's: the last run ended with a close.
    Machine().QuitRequested = Machine().Closing = false;
    QuietHost host(*form, until, watch);
    QTimer::singleShot(0, form, [&] { view->StartExperiment(experiment); });
    form->Button8->click();
  }
};

// Settled, the pendulums at both marker lines swing less than a sixth of the
// largest swing along the chain.
TEST_F(ReadyExperimentTest, StandingWavesKeepTheirNodesAtTheMarkerLinesNearRest) {
  for (const char* name : {"Stehende Welle am festen Ende", "Stehende Welle am losen Ende"}) {
    SCOPED_TRACE(name);
    const ReadyExperiment& e = Named(name);
    double nodes = 0, largest = 0;
    Run(e, 120, [&](const WaveMachine& m) {
      if (m.SimTime < 100) return;
      for (const int i : {e.leftNode, e.rightNode}) nodes = std::max(nodes, std::fabs(static_cast<double>(m.Chain[i].X)));
      for (int i = 1; i <= EndModeCount; ++i) largest = std::max(largest, std::fabs(static_cast<double>(m.Chain[i].X)));
    });
    EXPECT_EQ(form->ScrollBar5->value(), 8 + 15 * e.leftNode) << "a line on each node";
    EXPECT_EQ(form->ScrollBar6->value(), 8 + 15 * e.rightNode);
    EXPECT_GT(largest, 0.3) << "a standing wave has grown";
    EXPECT_LT(largest, 2.0) << "and settled within the picture";
    EXPECT_LT(nodes, largest / 6) << "nodes " << nodes << ", largest " << largest;
  }
}

// The pulse as pendulum 50 sees it: first on its way to the end, then back.
TEST_F(ReadyExperimentTest, APulseComesBackInvertedFromAFixedEndAndUprightFromALooseOne) {
  for (const auto& [name, inverted] : {std::pair{"Reflexion eines Pulses am festen Ende", true},
                                       std::pair{"Reflexion eines Pulses am losen Ende", false}}) {
    SCOPED_TRACE(name);
    std::vector<std::pair<double, double>> seen;  // SimTime, X of pendulum 30
    Run(Named(name), 3.0, [&](const WaveMachine& m) { seen.emplace_back(m.SimTime, static_cast<double>(m.Chain[50].X)); });
    EXPECT_EQ(form->ScrollBar3->value(), PulseCouplingPosition) << "the pulse's own coupling";
    // The first swing beyond a tenth of the amplitude, and the first one
    // after the pulse has passed and pendulum 30 was back near rest.
    // Pendulum 50's largest swing while the pulse passes on its way out (it
    // arrives after about 1.3 units of time) and while it passes coming back
    // from the end at 66 (32 spacings later at √1700 ≈ 41 spacings per unit).
    double first = 0, back = 0;
    for (const auto& [t, x] : seen) {
      if (t < 1.8 && std::fabs(x) > std::fabs(first)) first = x;
      if (t >= 1.85 && t <= 2.6 && std::fabs(x) > std::fabs(back)) back = x;
    }
    std::cout << name << ": out " << first << ", back " << back << "\n";
    ASSERT_GT(std::fabs(first), 1.0) << "the pulse reached pendulum 50";
    ASSERT_GT(std::fabs(back), 1.0) << "and came back";
    EXPECT_LT(first, 0) << "the pulse swings up (negative) first";
    EXPECT_EQ(back > 0, inverted) << "back " << back;
    Machine().QuitRequested = Machine().Closing = false;
  }
}

// An experiment changes the experiment, never the view: a fitted view stays
// fitted at the zoom that fits (the lab view included), and the experiment's
// time starts at 0, also for a pulse in a run that has gone on for a while.
TEST_F(FormTest, AnExperimentKeepsAFittedViewAndStartsItsTimeAtZero) {
  form->resize(2100, 1500);
  view->SetFit(true);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_GT(view->Zoom(), 1.0);
  testing::FormScript script(*form);
  script.script[3] = [&] { form->Press(Command::An); };
  script.script[2000] = [&] {
    for (const ReadyExperiment& e : ReadyExperiments()) {
      SCOPED_TRACE(e.name);
      Machine().SimTime = 7.5;  // the run has gone on
      view->StartExperiment(e);
      EXPECT_TRUE(view->Fit());
      EXPECT_GT(view->Zoom(), 1.0);
      EXPECT_DOUBLE_EQ(view->Zoom(), view->FitZoom());
      EXPECT_EQ(Machine().SimTime, 0.0);
      if (e.pulse) {
        EXPECT_EQ(Machine().PulseStartTime, 0.0);
      }
    }
    form->Press(Command::Ende);
  };
  form->Press(Command::Simulation);
  EXPECT_FALSE(Machine().LoopActive);
}

TEST_F(ReadyExperimentTest, TheRunningWaveRunsAndEveryExperimentIsInTheMenuAndTheLabView) {
  double reached = 0;
  Run(Named("Laufende Welle"), 4, [&](const WaveMachine& m) {
    reached = std::max(reached, std::fabs(static_cast<double>(m.Chain[50].X)));
  });
  EXPECT_GT(reached, 0.05) << "the wave reached pendulum 50";
  EXPECT_TRUE(Machine().HarmonicOn);
  EXPECT_TRUE(view->Lab());
  EXPECT_EQ(view->CycleRate(), 1000);
  auto* menu = view->ViewMenu()->findChild<QMenu*>(QStringLiteral("ReadyExperiments"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().size(), static_cast<int>(ReadyExperiments().size()));
  EXPECT_EQ(view->Panel()->ExperimentBox->count(), static_cast<int>(ReadyExperiments().size()) + 1);
}

}  // namespace
}  // namespace korvando
