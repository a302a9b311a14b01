// SPDX-License-Identifier: GPL-3.0-or-later
// The session's operations: what a press, a slider, a choice or a drag does,
// written once for both editions.
#include "front/session.h"

#include <algorithm>
#include <cmath>

#include "front/media_readings.h"
#include "front/window_layout.h"

namespace korvando {

namespace {

// Carries out what the front end asks: slider moves and choices are kept as settings, presses
// become commands to the wave machine, and listeners are told afterwards. Lab settings are
// remembered apart from what the machine uses; TakeLabSettings hands them over, or neutral values
// while the lab view is hidden. Larger operations are built from smaller ones, so a ready
// experiment goes through the same setters and presses as a hand at the window, and their order
// matters. A resonance measurement advances in slices beside the machine and belongs to the
// setting it was started for: once that differs, its points are dropped.
const SliderRange& RangeOf(SliderName slider) {
  switch (slider) {
    case SliderName::Frequency: return FrequencySlider;
    case SliderName::Amplitude: return AmplitudeSlider;
    case SliderName::Coupling: return CouplingSlider;
    case SliderName::Speed: return SpeedSlider;
    case SliderName::LeftMarker: return LeftMarkerSlider;
    case SliderName::RightMarker: break;
  }
  return RightMarkerSlider;
}

}  // namespace

// The machine's own state changes reach the session's listeners through this callback. It holds
// the session's address, so the session must stay in place as long as the machine can call it.
Session::Session() {
  machine_.OnStateChanged([this] { Notify(); });
}

void Session::OnChanged(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

// Listeners run at once, inside the operation that tells them. An operation made of several
// setters tells them several times, and they can see it half done.
void Session::Notify() const {
  for (const auto& listener : listeners_) listener();
}

// --- The window's controls ------------------------------------------------------------

int Session::Position(SliderName slider) const {
  switch (slider) {
    case SliderName::Frequency: return controls_.frequency;
    case SliderName::Amplitude: return controls_.amplitude;
    case SliderName::Coupling: return controls_.coupling;
    case SliderName::Speed: return controls_.speed;
    case SliderName::LeftMarker: return leftMarker_;
    // The last slider leaves the switch for the return below it: each path returns a value, and
    // without a default a compiler can still warn of a slider missing here.
    case SliderName::RightMarker: break;
  }
  return rightMarker_;
}

void Session::SetPosition(SliderName slider, int position) {
  const SliderRange& range = RangeOf(slider);
  position = std::clamp(position, range.minimum, range.maximum);
  // A slider set to where it already stands changes nothing: no listener is told, and an exact ω
  // or amplitude chosen in the lab stays in force.
  if (position == Position(slider)) return;
  switch (slider) {
    case SliderName::Frequency:
      controls_.frequency = position;
      if (chosenOmega_ > 0) {  // the slider moved takes the drive back
        chosenOmega_ = 0;
        // Clearing the field is not enough: the machine has its own copy of the exact ω and would
        // go on using it until it is handed the 0.
        TakeLabSettings();
      }
      break;
    case SliderName::Amplitude:
      controls_.amplitude = position;
      if (chosenAmplitude_ > 0) {  // likewise the amplitude
        chosenAmplitude_ = 0;
        TakeLabSettings();
      }
      break;
    case SliderName::Coupling:
      controls_.coupling = position;
      // The exact ω stays within the chain's frequencies, as its field shows it.
      if (chosenOmega_ > ExactOmegaTop(position)) {
        // A weaker coupling lowers the highest exact ω; the chosen one is cut to that top rather
        // than given up, so it still overrides the slider.
        chosenOmega_ = ExactOmegaTop(position);
        TakeLabSettings();
      }
      break;
    case SliderName::Speed: controls_.speed = position; break;
    case SliderName::LeftMarker:
      leftMarker_ = position;
      PlaceMarker(slider);
      break;
    case SliderName::RightMarker:
      rightMarker_ = position;
      PlaceMarker(slider);
      break;
  }
  Notify();
}

// A slider moves its panel and keeps the panel's width: a shutter moved
// stays as wide as it was.
void Session::PlaceMarker(SliderName slider) {
  if (slider == SliderName::LeftMarker) {
    leftPanel_.left = leftMarker_;
  } else {
    rightPanel_.left = rightMarker_;
  }
  // The stopwatch and the displacement diagram watch the pendulums at the lines, so they have to
  // learn of each move.
  FollowMarkers();
}

void Session::ChooseBoundary(Boundary boundary) {
  if (boundary == controls_.Checked()) return;
  controls_.Check(boundary);
  Notify();
}

// The two flags say which button of each pair is offered: Stopp or Weiter, An or Aus. They are set
// before the machine's command, so that a listener told during the command already reads the new
// buttons. Simulation tells the listeners itself because it touches neither the machine nor a
// slider.
void Session::Press(Command command) {
  switch (command) {
    case Command::Simulation: infoShown_ = false; Notify(); break;
    case Command::Info:  // the run behind the info page is not paused
      infoShown_ = true;
      anShows_ = stoppShows_ = true;
      machine_.CommandInfo();
      break;
    case Command::Stopp:
      stoppShows_ = false;
      machine_.CommandStopp();
      break;
    case Command::Weiter:
      stoppShows_ = true;
      machine_.CommandWeiter();
      break;
    case Command::Null:
      machine_.CommandNULL();
      renderer_.RenderFrame();  // the chain at rest shows at once, even while paused
      break;
    case Command::An:
      anShows_ = false;
      stoppShows_ = true;
      machine_.CommandAN();
      break;
    case Command::Aus:
      anShows_ = stoppShows_ = true;
      machine_.CommandAUS();
      break;
    case Command::Pulse:  // with a strong coupling and a large amplitude that the sliders show
      // Moved through SetPosition, so that the exact ω is held to the new coupling's top and an
      // exact lab amplitude gives way when its slider really moves.
      SetPosition(SliderName::Coupling, PulseCouplingPosition);
      SetPosition(SliderName::Amplitude, PulseAmplitudePosition);
      stoppShows_ = true;
      machine_.CommandPulse();
      break;
    case Command::Ende: machine_.CommandEnde(); break;
    case Command::ResetLeft: SetPosition(SliderName::LeftMarker, LeftMarkerSlider.minimum); break;
    case Command::ResetRight: SetPosition(SliderName::RightMarker, RightMarkerSlider.start); break;
  }
}

// Also the session's own test of its state: "Aus" offered means the drive was started and not
// ended since, "Stopp" offered means the run was not stopped by its button.
bool Session::Offers(Command command) const {
  switch (command) {
    case Command::Stopp: return stoppShows_;
    case Command::Weiter: return !stoppShows_;
    case Command::An: return anShows_;
    case Command::Aus: return !anShows_;
    default: return true;
  }
}

// "Blenden an": the left shutter covers columns 8..left line, the right one
// right line..999; "Blenden aus": both 2-pixel lines at the lines again.
void Session::SetShutters(bool on) {
  // Without this return, setting the same state again would rebuild both panels and lose the
  // widths that PlaceMarker keeps.
  if (on == shutters_) return;
  shutters_ = on;
  if (on) {
    // The width counts both end columns: with the area beginning at 8 and the line at 30 it is 30
    // − 7 = 23, columns 8 to 30.
    leftPanel_ = {AreaLeft, leftMarker_ - (AreaLeft - 1)};
    // ShutterEnd is one past the last covered column, so the difference is the width: a line at
    // 900 gives 100 columns, 900 to 999.
    rightPanel_ = {rightMarker_, ShutterEnd - rightMarker_};
  } else {
    leftPanel_ = {leftMarker_, MarkerLineWidth};
    rightPanel_ = {rightMarker_, MarkerLineWidth};
  }
  Notify();
}

// --- Hands on the animation ------------------------------------------------------------

Grip Session::GripAt(double column, double row, bool onAnimation, Reach reach) const {
  // The junction can be gripped just while it acts on the chain, with the lab shown and the medium
  // on; otherwise 0 stands for none.
  const int junction = lab_ && medium_.on ? medium_.junction : 0;
  return korvando::GripAt(machine_, column, row, leftMarker_, rightMarker_, onAnimation, reach, junction);
}

void Session::TakeBallAt(double x) {
  // Asked before the hold begins, since taking the ball may itself end the harmonic drive and the
  // "An" button would then not come back.
  if (machine_.HarmonicOn) anShows_ = true;  // released as after "AUS"
  machine_.CommandHold(x);
  // A paused run draws no new frames of its own, so the moved ball is drawn here.
  if (machine_.Paused) renderer_.RenderFrame();
}

void Session::TakeBall(double row) { TakeBallAt(hand_.Take(machine_, row)); }

void Session::MoveBall(double row) {
  hand_.Move(machine_, row);
  if (machine_.Paused) renderer_.RenderFrame();
}

void Session::LetGo() { BallInHand::LetGo(machine_); }

// --- The lab view -----------------------------------------------------------------------

void Session::SetLab(bool shown) {
  // Ended first, while the lab's settings still act: hiding the lab changes the damping and the
  // ends the measurement was started for.
  if (!shown) StopMeasuring();
  lab_ = shown;
  machine_.Recording = shown;
  if (shown) {
    // Both records begin afresh each time the lab is set to shown, even if it was shown already;
    // callers that want to keep them must check first, as StartStandingWave does.
    machine_.Trace.Clear();
    machine_.EnergyCurve.Clear();
    FollowMarkers();
  }
  TakeLabSettings();
  Notify();
}

// The damping, the ideal ends and the exact ω act only while the lab view shows.
void Session::TakeLabSettings() {
  // LabDamping keeps the chosen value and ViscousDamping is the one in force, so hiding the lab
  // and showing it again brings the damping back. A 0 for ω or amplitude means that none is chosen
  // and the slider's holds. Any setter that changes one of these fields has to call this, or the
  // machine keeps the old value.
  machine_.ViscousDamping = lab_ ? machine_.LabDamping : 0.0;
  machine_.IdealEnds = lab_ && idealEnds_;
  machine_.Medium = lab_ ? medium_ : SecondMedium{};
  machine_.MatchedEnd = lab_ && matchedEnd_;
  machine_.LabOmega = lab_ ? chosenOmega_ : 0.0;
  machine_.LabAmplitude = lab_ ? chosenAmplitude_ : 0.0;
}

void Session::SetMedium(const SecondMedium& medium) {
  medium_ = medium.Clamped();
  TakeLabSettings();
  Notify();
}

void Session::MoveJunction(double column) {
  if (!medium_.on) return;
  SecondMedium moved = medium_;
  moved.junction = JunctionAtColumn(column);
  // Compared after clamping, so a drag that stays at one pendulum, or pulls beyond the permitted
  // range, does not tell the listeners at each mouse move.
  if (moved.Clamped() != medium_) SetMedium(moved);
}

void Session::SetMatchedEnd(bool matched) {
  matchedEnd_ = matched;
  TakeLabSettings();
  Notify();
}

void Session::SetIdealEnds(bool ideal) {
  idealEnds_ = ideal;
  TakeLabSettings();
  Notify();
}

void Session::SetDamping(double gamma) {
  // Finiteness is tested first because std::clamp passes NaN through. An infinite value becomes 0,
  // not the greatest damping.
  machine_.LabDamping = std::isfinite(gamma) ? std::clamp(gamma, 0.0, MostDamping) : 0.0;
  TakeLabSettings();
  Notify();
}

void Session::ChooseOmega(double omega) {
  // 0 means no exact ω; negative and non-finite values count as that too, and the slider's
  // position then drives as it stands.
  chosenOmega_ = std::isfinite(omega) ? std::max(0.0, omega) : 0.0;
  if (chosenOmega_ > 0) {  // shown at the slider's nearest position, which keeps the drive
    // Clamped while still a double: converting a value outside int's range would be undefined.
    const double position = std::round(chosenOmega_ * FrequencySlider.perUnit);
    // Written directly and not through SetPosition, which would take the move for the user's and
    // clear the ω just chosen.
    controls_.frequency = static_cast<int>(
        std::clamp(position, double{FrequencySlider.minimum}, double{FrequencySlider.maximum}));
  }
  TakeLabSettings();
  Notify();
}

bool Session::ChooseTypedOmega(double omega) {
  // Rounded to three decimals before the check, so the value tested is the value taken: 5.99849
  // becomes 5.998. A refused entry leaves the session as it was.
  omega = std::round(omega * 1000.0) / 1000.0;
  if (!std::isfinite(omega) || !ExactOmegaValid(omega, controls_.coupling)) return false;
  ChooseOmega(omega);
  return true;
}

void Session::ChooseAmplitude(double amplitude) {
  chosenAmplitude_ = std::isfinite(amplitude) ? std::clamp(amplitude, 0.0, LabAmplitudeSetting.maximum) : 0.0;
  if (chosenAmplitude_ > 0) {  // the slider's nearest position, which keeps the drive
    const double position = std::round(chosenAmplitude_ * AmplitudeSlider.perUnit);
    // Direct for the same reason as in ChooseOmega: SetPosition would clear the exact amplitude.
    controls_.amplitude = static_cast<int>(
        std::clamp(position, double{AmplitudeSlider.minimum}, double{AmplitudeSlider.maximum}));
  }
  TakeLabSettings();
  Notify();
}

// Gives the number, from 1, of the listed eigenfrequency that the exact ω meets, or 0 for none. It
// is worked out at each call, so a changed coupling, end or medium can end the match without any
// field being reset.
int Session::ChosenMode() const {
  if (!(chosenOmega_ > 0)) return 0;
  const std::vector<double> omegas = Eigenfrequencies(LabChain(), ModesListed);
  for (std::size_t i = 0; i < omegas.size(); ++i) {
    // The tolerance covers rounding in the calculation and no more: near ω = 6 it is about 6·10⁻⁹.
    // An eigenfrequency typed to three decimals will therefore hardly match; it has to be chosen
    // at full precision.
    if (std::fabs(omegas[i] - chosenOmega_) <= 1e-9 * omegas[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The chain as the lab sets it up, undamped: its ends and its second medium.
ChainSetting Session::LabChain() const {
  // Built from the session's own fields, not the machine's, so the answer is the same while the
  // lab is hidden and the machine runs without them.
  return CurveForNow(controls_, 0.0, idealEnds_, rightMarker_, medium_, matchedEnd_).setting;
}

std::vector<ModeEntry> Session::ModeList() const {
  return ModeEntries(controls_.Checked(), controls_.coupling, medium_);
}

// The chain as the resonances' page computes it, at the standing wave's own damping.
std::optional<StandingWave> Session::StandingWaveNow() const { return StandingWaveOf(LabChain(), ChosenMode()); }

bool Session::StartStandingWave(bool settled) {
  // Worked out before anything is changed; if there is no such wave, the session stays untouched.
  const std::optional<StandingWave> wave = StandingWaveNow();
  if (!wave) return false;
  // The exact ω, damping and amplitude act just while the lab shows, so it has to be on before the
  // drive starts.
  if (!lab_) SetLab(true);
  SetDamping(wave->gamma);
  ChooseAmplitude(wave->amplitude);
  Press(Command::Null);
  // "An" has to start a new drive, so one still on is ended first.
  if (Offers(Command::Aus)) Press(Command::Aus);
  Press(Command::An);  // the drive's time from 0
  if (settled) {
    ChainSetting chain = LabChain();
    // LabChain leaves the damping out; the steady swing needs the one the machine now runs with.
    chain.gamma = wave->gamma;
    // Comes after Null and An, since putting the chain at rest later would wipe out the swing set
    // here.
    SetSteadySwing(machine_, chain, wave->omega, wave->amplitude, WaveMachine::ParametersOf(controls_).TimeStep);
    renderer_.RenderFrame();
  }
  // True if the machine's loop is not active yet. False covers both a loop already running and no
  // wave found, so it does not by itself mean failure.
  return !machine_.LoopActive;
}

void Session::Stopwatch(StopwatchAction action) {
  switch (action) {
    case StopwatchAction::StartOrStop: machine_.StopwatchRunning = !machine_.StopwatchRunning; break;
    case StopwatchAction::Reset: machine_.StopwatchTime = 0; break;
    case StopwatchAction::PulseStarts: machine_.StopwatchOnPulse = true; break;
    case StopwatchAction::PulseDoesNot: machine_.StopwatchOnPulse = false; break;
  }
  Notify();
}

// The stopwatch's pulse and the displacement diagram follow the marker lines.
void Session::FollowMarkers() {
  machine_.StopwatchPendulum = PendulumAtMarker(rightMarker_);
  machine_.Trace.Follow(PendulumAtMarker(leftMarker_), PendulumAtMarker(rightMarker_));
}

void Session::SetCycleRate(long rate) {
  // 0 is let through as a value of its own beside the range; any other rate outside it becomes the
  // menu's rate, not the nearest limit.
  rate = rate == 0 || (rate >= MinCycleRate && rate <= MaxCycleRate) ? rate : MenuCycleRate;
  if (rate == cycleRate_) return;
  cycleRate_ = rate;
  Notify();
}

void Session::SingleStep(StepSize size, long cyclesPerFrame) {
  if (!machine_.LoopActive) return;
  // A step is taken from a paused run, so a running one is stopped first, by the same press as the
  // button's.
  if (Offers(Command::Stopp)) Press(Command::Stopp);
  const double timeStep = WaveMachine::ParametersOf(controls_).TimeStep;
  machine_.CommandSingleStep(StepCycles(size, timeStep, std::max(1L, cyclesPerFrame)));
}

std::vector<LabReading> Session::Readings() const {
  LabState state = LabStateOf(machine_, controls_, leftMarker_, rightMarker_);
  state.cycleRate = cycleRate_;
  std::vector<LabReading> readings = LabReadings(state);
  const RunParameters p = WaveMachine::ParametersOf(controls_);
  // The exact ω goes before the slider's, so the junction's factors are read at the frequency
  // chosen in the lab.
  const double omega = chosenOmega_ > 0 ? chosenOmega_ : p.Omega;
  for (LabReading& reading : MediaReadings(p.Coupling, omega, medium_, JunctionMeasured())) {
    readings.push_back(std::move(reading));
  }
  return readings;
}

std::optional<LabReading> Session::MediaCaption() const {
  // Asks the machine's medium, not the chosen one: while the lab is hidden the chain is one medium
  // and gets no caption.
  if (!machine_.Medium.on) return std::nullopt;
  return korvando::MediaCaption(WaveMachine::ParametersOf(controls_).Coupling, machine_.Medium);
}

const std::optional<MeasuredJunction>& Session::JunctionMeasured() const {
  // The pulse is run again only for a medium other than the last one measured, because Readings
  // asks at each call. The reference returned is to this stored result, which a later call may
  // replace.
  if (junctionMeasuredFor_ != medium_) {
    junctionMeasured_ = MeasureJunction(medium_);
    junctionMeasuredFor_ = medium_;
  }
  return junctionMeasured_;
}

LabReading Session::Caption() const {
  return PrintCaption(LabStateOf(machine_, controls_, leftMarker_, rightMarker_), controls_.Checked());
}

DiagramWords Session::WordsOf(Diagram diagram) const {
  // The newest energy sample decides whether the words name split parts; an empty curve has no
  // newest one and counts as not split.
  const bool split = machine_.EnergyCurve.Size() > 0 && machine_.EnergyCurve.Newest().energy.split;
  return DiagramWordsOf(diagram == Diagram::Energy, machine_.Trace.left, machine_.Trace.right, split);
}

std::vector<LabReading> Session::TableHeader(MeasurementTable table) const {
  // The curve's pendulum and points come from the view that Resonances last worked out, here and
  // in TableOf, so that has to be called first for them to fit the present setting.
  if (table == MeasurementTable::Curve) return CurveTableHeader(resonance_.curveFor.pendulum);
  return DiagramTableHeader(table == MeasurementTable::Energy, machine_.Trace.left, machine_.Trace.right);
}

std::string Session::TableOf(MeasurementTable table, const std::vector<std::string>& header,
                             const TableStyle& style) const {
  switch (table) {
    case MeasurementTable::Curve:
      return Table(header, CurveRows(resonance_.curve, measured_, resonance_.curveFor.setting,
                                     resonance_.curveFor.pendulum),
                   style);
    case MeasurementTable::Energy: return Table(header, EnergyRows(machine_.EnergyCurve), style);
    case MeasurementTable::Displacement: break;
  }
  return Table(header, TraceRows(machine_.Trace), style);
}

const ResonanceView& Session::Resonances() {
  resonance_ = ResonanceViewOf(machine_, controls_, rightMarker_);
  // Checked also when no measurement runs: points left from a finished one must not be shown
  // against another setting's curve.
  if ((measurement_ || !measured_.empty()) && measuredFor_ != resonance_.curveFor) {
    StopForTheSetting(resonance_.curveFor);
  }
  return resonance_;
}

// Points measured for another setting are no longer this curve's: dropped,
// the progress back at 0, and a measurement still running says why it ended.
void Session::StopForTheSetting(const CurveFor& now) {
  // Put into words before anything is cleared, from the setting measured for and the one that
  // replaced it.
  if (measurement_) stoppedWhy_ = MeasurementStoppedWords(measuredFor_, now);
  const bool wasMeasuring = measurement_ != nullptr;
  measurement_.reset();
  measured_.clear();
  progress_ = 0;
  if (wasMeasuring) Notify();
}

void Session::StartMeasuring() {
  // Taken from the values in force in the machine. MeasureSlice builds its comparison from the
  // same ones; if the two differed, the first slice would end the measurement.
  measuredFor_ = CurveForNow(controls_, machine_.ViscousDamping, machine_.IdealEnds, rightMarker_, machine_.Medium,
                             machine_.MatchedEnd);
  measurement_ = std::make_unique<ResonanceMeasurement>(
      controls_, machine_.ViscousDamping, measuredFor_.pendulum,
      MeasuredFrequencies(controls_.Checked(), controls_.coupling, machine_.Medium), machine_.IdealEnds,
      machine_.Medium, machine_.MatchedEnd);
  measured_.clear();
  progress_ = 0;
  stoppedWhy_.reset();
  stillNeeded_ = measurement_->TimeStillNeeded();
  stillNeededAtMost_ = measurement_->TimeIsAtMost();
  Notify();
}

bool Session::MeasureSlice(long cycles) {
  if (!measurement_) return false;
  // The setting changed (on either page): this measurement is no longer its.
  if (const CurveFor now = CurveForNow(controls_, machine_.ViscousDamping, machine_.IdealEnds, rightMarker_,
                                       machine_.Medium, machine_.MatchedEnd);
      now != measuredFor_) {
    StopForTheSetting(now);
    return false;
  }
  const bool more = measurement_->Advance(cycles);
  // Copied after each slice, so the points outlast the measurement object, which is released at
  // the end, and stay for the curve and its table.
  measured_ = measurement_->Points();
  progress_ = measurement_->Progress();
  stillNeeded_ = measurement_->TimeStillNeeded();
  stillNeededAtMost_ = measurement_->TimeIsAtMost();
  // A slice changes only what the lab reads as it renews itself; the end of
  // the measurement is a change of state, told.
  if (!more) {
    measurement_.reset();
    Notify();
  }
  // False means there is nothing more to do: no measurement, one ended by a changed setting, or
  // one finished.
  return more;
}

bool Session::MeasureFor(std::chrono::microseconds budget) {
  constexpr long Cycles = 200;  // about a quarter of a millisecond on a school computer
  const auto end = std::chrono::steady_clock::now() + budget;
  // One slice runs even with a budget of 0, so repeated calls make progress. The clock is read
  // between slices, so the budget can be overrun by up to about one slice.
  bool more = MeasureSlice(Cycles);
  while (more && std::chrono::steady_clock::now() < end) more = MeasureSlice(Cycles);
  return more;
}

std::vector<LabReading> Session::MeasurementWords() const {
  std::vector<LabReading> words = korvando::MeasurementWords(Measuring(), stillNeeded_, stillNeededAtMost_, measured_);
  if (stoppedWhy_) words.insert(words.begin(), *stoppedWhy_);
  return words;
}

// Ended on request: the points measured so far stay and no reason is given, unlike in
// StopForTheSetting.
void Session::StopMeasuring() {
  if (!measurement_) return;
  stoppedWhy_.reset();
  measurement_.reset();
  Notify();
}

// --- Experiments -------------------------------------------------------------------------

Experiment Session::CurrentExperiment() const {
  Experiment e;
  e.controls = controls_;
  e.leftMarker = leftMarker_;
  e.rightMarker = rightMarker_;
  e.shutters = shutters_;
  // The chosen damping, not the one in force, so an experiment saved with the lab hidden still
  // carries it.
  e.gamma = machine_.LabDamping;
  e.idealEnds = idealEnds_;
  e.medium = medium_;
  e.matchedEnd = matchedEnd_;
  e.omega = chosenOmega_;
  e.driveAmplitude = chosenAmplitude_;
  e.cycleRate = cycleRate_;
  e.lab = lab_;
  return e;
}

void Session::ApplyExperiment(const Experiment& e) {
  SetDamping(e.gamma);
  SetIdealEnds(e.idealEnds);
  SetMedium(e.medium);
  SetMatchedEnd(e.matchedEnd);
  SetLab(e.lab);
  SetPosition(SliderName::Frequency, e.controls.frequency);
  SetPosition(SliderName::Amplitude, e.controls.amplitude);
  SetPosition(SliderName::Coupling, e.controls.coupling);
  SetPosition(SliderName::Speed, e.controls.speed);
  ChooseBoundary(e.controls.Checked());
  SetPosition(SliderName::LeftMarker, e.leftMarker);
  SetPosition(SliderName::RightMarker, e.rightMarker);
  // After the lines, because shutters being switched on take their widths from where the lines
  // stand.
  SetShutters(e.shutters);
  // The exact values come after the sliders, since moving a slider clears them, and after the
  // coupling, which would cut ω to its top.
  ChooseOmega(e.omega);
  ChooseAmplitude(e.driveAmplitude);
  SetCycleRate(e.cycleRate);
}

bool Session::StartReady(const ReadyExperiment& experiment) {
  ApplyExperiment(experiment.settings);
  if (experiment.mode > 0) {  // a standing wave, standing from its first frame
    // The list is asked for just as far as the wanted mode, so its last entry is that mode. If the
    // chain gives fewer, the experiment starts in the ordinary way below.
    const std::vector<double> omegas = Eigenfrequencies(LabChain(), experiment.mode);
    if (omegas.size() == static_cast<std::size_t>(experiment.mode)) {
      // Passed on unrounded, because StartStandingWave finds the mode again by comparing this ω
      // with the eigenfrequencies.
      ChooseOmega(omegas.back());
      return StartStandingWave(true);
    }
  }
  Press(Command::Null);                           // the chain at rest
  if (Offers(Command::Aus)) Press(Command::Aus);  // so the drive starts afresh
  // The experiment's time starts at 0: the pulse from there, the stopwatch
  // and the diagram read from there (a decay held before now is taken from
  // now, as after any clock set back).
  machine_.SimTime = 0;
  Press(experiment.pulse ? Command::Pulse : Command::An);
  return !machine_.LoopActive;
}

// --- The animation's description ----------------------------------------------------------

AnimationState Session::Shown() const {
  using Run = AnimationState::Run;
  using Drive = AnimationState::Drive;
  AnimationState s;
  s.run = !machine_.LoopActive ? Run::NotStarted : machine_.Paused ? Run::Paused : Run::Running;
  // The first that holds is named: a held ball goes before a drive, the harmonic drive before the
  // pulse, and with none of them the chain is left to decay.
  s.drive = machine_.HandHeld     ? Drive::Hand
            : machine_.HarmonicOn ? Drive::Harmonic
            : machine_.PulseOn    ? Drive::Pulse
                                  : Drive::Decaying;
  s.boundary = controls_.Checked();
  s.shutters = shutters_;
  s.leftPendulum = PendulumAtMarker(leftMarker_);
  s.rightPendulum = PendulumAtMarker(rightMarker_);
  return s;
}

}  // namespace korvando
