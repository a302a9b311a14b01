// SPDX-License-Identifier: GPL-3.0-or-later
// Any order, speed and combination of user actions: seeded random command
// sequences on the real window with invariants after every cycle, and a clean
// end of the program from every state.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include "display/frame.h"
#include "control_table.h"
#include "form_fixture.h"
#include "sim/run_loop.h"

namespace korvando {
namespace {

using testing::FormTest;

// Bound far above any displacement the chain reaches from its drives.
constexpr long double Bound = 1000;

// Between the loop and the window: runs random commands between cycles and
// checks the invariants after every cycle. Frames are composed now and then
// and after every command, so that a million cycles stay quick.
class RandomUser : public RunLoopHost {
 public:
  RandomUser(TForm1& form, std::uint32_t seed) : form_(form), rng_(seed) {
    form_.SetRunLoopHost(this);
    // Every slider and every button of the table but "Ende ", which ends the sequence.
    for (const testing::ControlRow& row : testing::ControlTable()) {
      if (row.IsSlider()) sliders_.push_back(form.findChild<QScrollBar*>(row.name));
      if (row.IsButton() && row.name != QLatin1String("Button2"))
        buttons_.push_back(form.findChild<QAbstractButton*>(row.name));
    }
  }
  ~RandomUser() override { form_.SetRunLoopHost(nullptr); }
  RandomUser(const RandomUser&) = delete;
  RandomUser& operator=(const RandomUser&) = delete;

  long cycles = 0;
  long commands = 0;
  long cycleBudget = 0;  // the sequence ends with "Ende " once it is spent
  std::string failure;   // the first broken invariant

  ControlPositions ReadControls() override { return form_.ReadControls(); }
  void DrawFrame() override {
    ++cycles;
    if (commandSinceFrame_ || cycles % 64 == 0) form_.Renderer().RenderFrame();
    commandSinceFrame_ = false;
    Check();
  }
  void PumpMessages() override { Pass(); }
  void WaitForMessages() override { Pass(); }

 private:
  WaveMachine& Machine() { return form_.Machine(); }
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A slider position anywhere, its ends and beyond them more often.
  int Position(QScrollBar* s) {
    switch (Uniform(0, 5)) {
      case 0: return s->minimum();
      case 1: return s->maximum();
      case 2: return s->minimum() - Uniform(1, 5000);
      case 3: return s->maximum() + Uniform(1, 5000);
      default: return Uniform(s->minimum(), s->maximum());
    }
  }

  void Command() {
    ++commands;
    commandSinceFrame_ = true;
    const int pick = Uniform(0, 20);
    if (pick < static_cast<int>(sliders_.size())) {
      sliders_[pick]->setValue(Position(sliders_[pick]));
    } else {
      // Hidden buttons too: a programmatic click, or the keyboard under the info panel.
      buttons_[Uniform(0, static_cast<int>(buttons_.size()) - 1)]->click();
    }
  }

  void Pass() {
    if (nested_ > 0) {  // a handler's own event pass inside the loop's
      if (nested_ > 2) Fail("event passes nested more than twice");
      return;
    }
    ++nested_;
    if (cycles >= cycleBudget) {
      form_.Button2->click();
    } else {
      // Bursts of commands, then runs of quiet cycles.
      if (Uniform(0, 200) == 0) {
        const int burst = Uniform(1, 4);
        for (int i = 0; i < burst; ++i) Command();
      }
      // A pause would hold forever without a "Weiter" now and then.
      if (Machine().Paused && Uniform(0, 30) == 0) form_.Button4->click();
    }
    // Qt's own events (repaints, layout) need a pass now and then; the
    // commands above are direct calls and need none.
    if (commandSinceFrame_ || ++quietPasses_ % 64 == 0) QApplication::processEvents();
    --nested_;
  }

  void Fail(const std::string& what) {
    if (failure.empty()) failure = what + " after cycle " + std::to_string(cycles);
  }

  void Check() {
    for (int i = 1; i <= ChainCapacity; ++i) {
      const TPendulum& p = Machine().Chain[i];
      if (!std::isfinite(p.X) || !std::isfinite(p.V) || std::fabs(p.X) > Bound || std::fabs(p.V) > Bound * 1e4L) {
        Fail("pendulum " + std::to_string(i) + " not finite or unbounded");
      }
      if (i > RunningWaveCount && (p.X != 0 || p.V != 0)) Fail("pendulum above 130 moved");
    }
    if (Machine().PendulumCount != 66 && Machine().PendulumCount != 130) Fail("pendulum count");
    if (form_.Button3->isHidden() == form_.Button4->isHidden()) Fail("Stopp/Weiter pair");
    if (form_.Button6->isHidden() == form_.Button7->isHidden()) Fail("AN/AUS pair");
    if (!Machine().LoopActive) Fail("cycle outside the loop");
  }

  TForm1& form_;
  std::vector<QScrollBar*> sliders_;
  std::vector<QAbstractButton*> buttons_;
  std::mt19937 rng_;
  int nested_ = 0;
  long quietPasses_ = 0;
  bool commandSinceFrame_ = false;
};

// KORVANDO_SEED and KORVANDO_SEQUENCES replay a failing sequence alone.
unsigned long FromEnvironment(const char* name, unsigned long otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::strtoul(value, nullptr, 10) : otherwise;
}

TEST_F(FormTest, RandomCommandSequencesKeepEveryInvariant) {
  long totalCycles = 0;
  long totalCommands = 0;
  const auto baseSeed = static_cast<std::uint32_t>(FromEnvironment("KORVANDO_SEED", 20261216));
  const auto Sequences = static_cast<int>(FromEnvironment("KORVANDO_SEQUENCES", 100));
  for (int sequence = 0; sequence < Sequences; ++sequence) {
    const std::uint32_t seed = baseSeed + static_cast<std::uint32_t>(sequence);
    RandomUser run(*form, seed);
    run.cycleBudget = 10'000 + (seed % 7) * 500;
    Machine().QuitRequested = Machine().Closing = false;  // a fresh start of the run for each sequence
    form->Button8->click();
    ASSERT_FALSE(Machine().LoopActive);
    ASSERT_TRUE(run.failure.empty()) << run.failure << " (replay: KORVANDO_SEED=" << seed
                                     << " KORVANDO_SEQUENCES=1)";
    totalCycles += run.cycles;
    totalCommands += run.commands;
  }
  if (Sequences >= 100) {
    EXPECT_GE(totalCycles, 1'000'000);
  }
  std::cout << "ran " << Sequences << " sequences, " << totalCycles << " cycles, " << totalCommands
            << " commands\n";
}

// --- A clean end from every state ---------------------------------------------

enum class State { NotStarted, Running, Paused, InfoDuringRun, RestartJustRequested };
enum class Way { CloseRequest, Ende };

struct EndCase {
  std::string name;
  State state;
  Way way;
  long cycleRate = 0;  // 0: the plain loop; otherwise the steady speed
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class CleanEnd : public FormTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CleanEnd, EndsTheEventLoopWithCodeZeroWithinASecond) {
  const EndCase& c = GetParam();
  view->SetCycleRate(c.cycleRate);
  if (c.state != State::NotStarted) {
    QTimer::singleShot(0, form, [&] { form->Button8->click(); });
    QTimer::singleShot(50, form, [&] { form->Button6->click(); });
  }
  QElapsedTimer sinceRequest;
  QTimer::singleShot(200, form, [&] {
    switch (c.state) {
      case State::Paused: form->Button3->click(); break;
      case State::InfoDuringRun: form->Button1->click(); break;
      case State::RestartJustRequested: form->Button1->click(); form->Button8->click(); break;
      default: break;
    }
    sinceRequest.start();
    if (c.way == Way::Ende) {
      form->Button2->click();
    } else {
      form->close();
    }
  });
  // Should the end not come, this ends the test instead of hanging it.
  QTimer::singleShot(5000, form, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_LT(sinceRequest.elapsed(), 1000);
  EXPECT_FALSE(Machine().LoopActive);
}

// Every state and way, with the plain loop and with the steady speed.
std::vector<EndCase> EndCases() {
  const std::vector<EndCase> plain = {{"NotStartedClose", State::NotStarted, Way::CloseRequest},
                                      {"NotStartedEnde", State::NotStarted, Way::Ende},
                                      {"RunningClose", State::Running, Way::CloseRequest},
                                      {"RunningEnde", State::Running, Way::Ende},
                                      {"PausedClose", State::Paused, Way::CloseRequest},
                                      {"PausedEnde", State::Paused, Way::Ende},
                                      {"InfoDuringRunClose", State::InfoDuringRun, Way::CloseRequest},
                                      {"InfoDuringRunEnde", State::InfoDuringRun, Way::Ende},
                                      {"RestartJustRequestedClose", State::RestartJustRequested, Way::CloseRequest},
                                      {"RestartJustRequestedEnde", State::RestartJustRequested, Way::Ende}};
  std::vector<EndCase> all = plain;
  for (EndCase c : plain) {
    c.name += "Steady";
    c.cycleRate = 2000;
    all.push_back(c);
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    States, CleanEnd, ::testing::ValuesIn(EndCases()),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvando
