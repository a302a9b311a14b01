// SPDX-License-Identifier: GPL-3.0-or-later
// The session both editions drive: the wave machine, its renderer, the
// controls as the window shows them and the lab view's state, with the front
// end's behaviour as named operations. An edition lays out its widgets, turns
// input into these operations and shows what the session says, told by one
// change signal; it never writes the machine itself.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/frame.h"
#include "front/animation_state.h"
#include "front/choices.h"
#include "front/hands.h"
#include "front/lab_readings.h"
#include "front/ready_experiments.h"
#include "front/window_layout.h"
#include "sim/chain_response.h"
#include "sim/control_values.h"
#include "sim/experiment.h"
#include "sim/junction_pulse.h"
#include "sim/lab_physics.h"
#include "sim/measurement_table.h"
#include "sim/standing_wave.h"
#include "sim/steady_clock.h"
#include "sim/wave_machine.h"

namespace korvando {

// A marker panel's place in window columns: a 2-pixel line, or a shutter.
// A width of 0 or less shows nothing.
struct MarkerPlace {
  int left = 0;
  int width = 0;
  bool operator==(const MarkerPlace&) const = default;
};

class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The machine, read by whoever shows it; the run loop takes it whole
  // (RunSimulation, RunPass), as the sim/ functions alone change it.
  const WaveMachine& Machine() const { return machine_; }
  WaveMachine& MachineForRun() { return machine_; }
  FrameRenderer& Renderer() { return renderer_; }
  const FrameRenderer& Renderer() const { return renderer_; }

  // One change signal for everything shown: the buttons of a pair, a
  // slider, the boundary, the marker panels, the lab's state, the run state
  // (the run loop's start and end included). Told after the change.
  void OnChanged(std::function<void()> listener);

  // --- The window's controls ------------------------------------------------------

  const ControlPositions& Controls() const { return controls_; }
  int Position(SliderName slider) const;
  // A slider moved to `position` (clamped to its range, as a scroll bar
  // does). The "Frequenz" slider moved takes the drive back from an exact ω.
  void SetPosition(SliderName slider, int position);
  void ChooseBoundary(Boundary boundary);
  Boundary BoundaryMode() const { return controls_.Checked(); }

  // A command button pressed. Of a pair exactly one button shows; Offers
  // says whether a command's button shows (every other button does).
  // "Simulation" only hides the info page: the edition starts the run.
  void Press(Command command);
  bool Offers(Command command) const;
  // The program closes (a close request, a signal): the run ends after this
  // event pass, whatever else the pass presses.
  void Close() { machine_.CommandClose(); }
  bool InfoShown() const { return infoShown_; }

  // The marker lines and shutters.
  bool Shutters() const { return shutters_; }
  void SetShutters(bool on);
  MarkerPlace LeftPanel() const { return leftPanel_; }
  MarkerPlace RightPanel() const { return rightPanel_; }

  // --- Hands on the animation ------------------------------------------------------

  // What a press at window column `column`, frame row `row` takes;
  // `onAnimation` when nothing lies over the area there; `reach` a mouse's
  // by default, a finger's wider (FingerReach).
  Grip GripAt(double column, double row, bool onAnimation, Reach reach = {}) const;
  // Ball 1 taken at displacement `x` (or at frame row `row`), moved and let
  // go: the harmonic drive released as "AUS" releases it, "AN" shows.
  void TakeBallAt(double x);
  void TakeBall(double row);
  void MoveBall(double row);
  void LetGo();

  // --- The lab view ---------------------------------------------------------------

  bool Lab() const { return lab_; }
  // Shown, the chosen damping and ω act and the diagrams record from now;
  // hidden, the machine runs as without the lab view.
  void SetLab(bool shown);
  double Damping() const { return machine_.LabDamping; }
  void SetDamping(double gamma);
  int DampingPosition() const { return DampingPositionOf(machine_.LabDamping); }
  void SetDampingPosition(int position) { SetDamping(ViscousDampingOf(position)); }
  // Ideal ends: no damping ramp at a fixed or loose end, so a pulse keeps its
  // energy there but for γ.
  bool IdealEnds() const { return idealEnds_; }
  void SetIdealEnds(bool ideal);
  // The second medium from its junction pendulum on (kept within its
  // limits); it acts while the lab view shows, as the damping does.
  const SecondMedium& Medium() const { return medium_; }
  void SetMedium(const SecondMedium& medium);
  // The junction's line dragged to window column `column` (Grip::Junction,
  // which GripAt offers while the lab shows a second medium): the junction
  // whose line lies nearest, within its limits.
  void MoveJunction(double column);
  // r and t a pulse gives at this medium's junction, measured once per
  // medium on a copy of the chain; none where the pulse has no room.
  const std::optional<MeasuredJunction>& JunctionMeasured() const;
  // The matched end at the loose end, acting while the lab view shows.
  bool MatchedEnd() const { return matchedEnd_; }
  void SetMatchedEnd(bool matched);
  // The drive at exactly `omega` while the lab view shows (0: the "Frequenz"
  // slider decides again); the slider shows its nearest position.
  void ChooseOmega(double omega);
  double ChosenOmega() const { return chosenOmega_; }
  // An ω typed into the lab's field, to its three decimals: taken if it lies
  // within 0.001 … the chain's top frequency (ExactOmegaTop), else refused
  // (false, nothing changed; OmegaRefusal says the limits). A weaker
  // coupling takes a chosen ω above its top down to the top.
  bool ChooseTypedOmega(double omega);
  LabReading OmegaRefusal() const { return ExactOmegaRefusal(controls_.coupling); }
  // The drive's amplitude set exactly while the lab view shows (0: the
  // "Amplitude" slider decides, and moved it takes the drive back).
  void ChooseAmplitude(double amplitude);
  double ChosenAmplitude() const { return chosenAmplitude_; }
  // The eigenfrequencies' list of the chain the lab sets up (its second
  // medium's too), each ω to be chosen by ChooseOmega.
  std::vector<ModeEntry> ModeList() const;
  // The eigenfrequency (1 …) the drive is set to exactly, or 0.
  int ChosenMode() const;
  // The standing wave at the chosen eigenfrequency, if one is chosen.
  std::optional<StandingWave> StandingWaveNow() const;
  // "stehende Welle einstellen" (`settled`: the chain in its steady swing,
  // in phase with the drive) or "aufschwingen lassen" (from rest): the
  // standing wave's damping and amplitude, the drive started afresh at
  // time 0. True when the run has yet to be started ("Simulation").
  bool StartStandingWave(bool settled);
  void Stopwatch(StopwatchAction action);
  // The steady speed the session's experiments carry (0: the machine's own).
  long CycleRate() const { return cycleRate_; }
  void SetCycleRate(long rate);
  // A single step of `size` once the run has started: a running chain
  // pauses first, as "Stopp" pauses it. `cyclesPerFrame` is a frame's worth.
  void SingleStep(StepSize size, long cyclesPerFrame);

  // What the lab shows, read without changing anything.
  std::vector<LabReading> Readings() const;
  LabReading Caption() const;
  // With a second medium on the chain, the caption's words for it (after
  // the settings).
  std::optional<LabReading> MediaCaption() const;
  // The diagram's legend and description, for the pendulums it follows.
  DiagramWords WordsOf(Diagram diagram) const;
  std::vector<LabReading> TableHeader(MeasurementTable table) const;
  std::string TableOf(MeasurementTable table, const std::vector<std::string>& header, const TableStyle& style) const;

  // The resonances' page for the right marker line, computed anew; points
  // measured for another setting are dropped.
  const ResonanceView& Resonances();
  const ResonanceView& LastResonances() const { return resonance_; }
  // The resonance curve measured on copies of the chain, in slices.
  void StartMeasuring();
  // At most `cycles` cycles of it; false once it is done (or none runs).
  bool MeasureSlice(long cycles);
  // Cycles of it until `budget` has passed (at least a few): a slice as long
  // on a slow machine as on a fast one, so the run beside it keeps its frames.
  bool MeasureFor(std::chrono::microseconds budget);
  void StopMeasuring();
  bool Measuring() const { return measurement_ != nullptr; }
  double MeasureProgress() const { return progress_; }
  // The time still to compute and the points that had not settled, in words;
  // and why a measurement stopped when the setting it was for changed.
  std::vector<LabReading> MeasurementWords() const;
  const std::vector<CurvePoint>& Measured() const { return measured_; }

  // --- Experiments ------------------------------------------------------------------

  // The experiment shown now (its zoom is the edition's).
  Experiment CurrentExperiment() const;
  // Every value in one order: the damping, the ideal ends, the lab view, the sliders, the
  // boundary, the marker lines, the shutters, then the exact ω (after the
  // "Frequenz" slider, which would hand the drive back), then the tempo.
  void ApplyExperiment(const Experiment& experiment);
  // A ready-made experiment: applied, the chain at rest, the drive started
  // afresh at time 0. True when the run has yet to be started ("Simulation").
  bool StartReady(const ReadyExperiment& experiment);

  // --- The animation's description ---------------------------------------------------

  AnimationState Shown() const;

 private:
  void Notify() const;
  ChainSetting LabChain() const;
  void PlaceMarker(SliderName slider);
  void TakeLabSettings();
  void FollowMarkers();
  void StopForTheSetting(const CurveFor& now);

  WaveMachine machine_;
  FrameRenderer renderer_{machine_};
  ControlPositions controls_;
  int leftMarker_ = LeftMarkerSlider.start;
  int rightMarker_ = RightMarkerSlider.start;
  bool shutters_ = false;
  MarkerPlace leftPanel_{LeftMarkerSlider.start, MarkerLineWidth};
  MarkerPlace rightPanel_{RightMarkerSlider.start, MarkerLineWidth};
  bool infoShown_ = true;
  bool stoppShows_ = true;  // "Stopp" in its place, else "Weiter"
  bool anShows_ = true;     // "AN" in its place, else "AUS"
  BallInHand hand_;
  bool lab_ = false;
  bool idealEnds_ = false;
  SecondMedium medium_;
  mutable std::optional<SecondMedium> junctionMeasuredFor_;
  mutable std::optional<MeasuredJunction> junctionMeasured_;
  bool matchedEnd_ = false;
  double chosenOmega_ = 0;
  double chosenAmplitude_ = 0;
  long cycleRate_ = CycleRateSetting.start;
  ResonanceView resonance_;
  std::vector<CurvePoint> measured_;
  CurveFor measuredFor_;
  std::unique_ptr<ResonanceMeasurement> measurement_;
  double progress_ = 0;
  double stillNeeded_ = 0;  // simulated time
  bool stillNeededAtMost_ = false;
  std::optional<LabReading> stoppedWhy_;  // a measurement the setting's change stopped
  std::vector<std::function<void()>> listeners_;
};

}  // namespace korvando
