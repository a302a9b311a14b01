// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view: a panel right of the window's layout with the numbers a class
// can read (the run's parameters, the time, period, wave speed and
// wavelength, the marker lines' distance), a damping slider, the tempo, a
// single step, a stopwatch and the displacement–time diagram of the
// pendulums at the marker lines.
#pragma once

#include <QFrame>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "front/lab_layout.h"
#include "front/lab_readings.h"
#include "front/session.h"
#include "display/lab_charts.h"
#include "display/plot.h"
#include "display/raster.h"
#include "sim/lab_physics.h"
#include "sim/measurement_table.h"
#include "sim/probe_trace.h"
#include "ui/files/print_picture.h"
#include "ui/window/raster_image.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QSpinBox;
class QPushButton;

namespace korvando {

class Slider;
class TForm1;
class WaveMachine;

// The diagram's area: the field drawn at the screen's resolution, with the
// displacements numbered on its left and the times below it, and the axes'
// names and units.
class PlotBox final : public QWidget {
 public:
  // The box at 1 : 1: the numbers' margin on the left, the field, and below
  // it a row of times and one for the time axis' name.
  static constexpr QSize Size{LabControlNamed("PlotBox").place.width, LabControlNamed("PlotBox").place.height};
  static constexpr QRect Field{LabControlNamed("PlotField").place.left, LabControlNamed("PlotField").place.top,
                               LabControlNamed("PlotField").place.width, LabControlNamed("PlotField").place.height};

  explicit PlotBox(QWidget* parent);
  // Draws the displacements of `trace`, or the energy of `energy`, anew at
  // the area's size on screen.
  void Redraw(const ProbeTrace& trace);
  void Redraw(const EnergyTrace& energy);
  const Raster& Picture() const { return picture_.Pixels(); }
  // The times written below the field now, oldest first, and the values on
  // its left, top first.
  const std::vector<PlotTick>& TimesWritten() const { return shown_.times; }
  const std::vector<PlotTick>& ValuesWritten() const { return shown_.values; }
  // The diagram as shown now, the box at 1 : 1 on `painter`, its field drawn
  // anew at `scale` pixels to a pixel of the box, on `paper` in `ink` (for
  // a worksheet picture).
  void PaintFor(QPainter& painter, double scale, const QColor& paper, const QColor& ink) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What is drawn: the field's pixels and the numbers beside it.
  struct Drawing {
    std::vector<PlotTick> times;
    std::vector<PlotTick> values;
    int decimals = 0;
    QString axis;
  };
  // Draws the recorded samples shown into `picture` at `field` × `dpr`.
  Drawing Draw(ScreenRaster& picture, QSize field, double dpr) const;
  // The numbers and the axes' names around `field` (in the painter's
  // coordinates, at `zoom` to the box at 1 : 1).
  void PaintNumbers(QPainter& painter, const QRect& field, double zoom, double dpr, const Drawing& drawing) const;
  double Zoom() const { return width() / static_cast<double>(Size.width()); }
  QRect FieldShown() const;

  const ProbeTrace* trace_ = nullptr;   // shown, or
  const EnergyTrace* energy_ = nullptr;
  ScreenRaster picture_;
  Drawing shown_;
};

// A chart whose field display/ draws into a raster at the screen's
// resolution, with its axes' numbers and names written around the field.
class ChartBox final : public QWidget {
 public:
  // Draws the field into the raster and says where its numbered ticks lie.
  using Drawer = std::function<ChartAxes(Raster&)>;
  // A box of `base` pixels at 1 : 1 with its field at `field`; the axes'
  // names below the field (`across`, none if empty) and above it (`up`).
  ChartBox(QWidget* parent, QSize base, QRect field, QString across, QString up);
  // Draws anew with `draw` at the field's size on screen.
  void Redraw(Drawer draw);
  const Raster& Picture() const { return picture_.Pixels(); }
  QSize Base() const { return base_; }
  QRect Field() const { return field_; }
  // The ticks numbered now, in the field's pixels on screen.
  const ChartAxes& AxesWritten() const { return shown_; }
  // The chart as shown now, at 1 : 1 on `painter`, its field drawn anew at
  // `scale`, on `paper` in `ink`.
  void PaintFor(QPainter& painter, double scale, const QColor& paper, const QColor& ink) const;
  // A number or a name written beside the field: where, aligned how.
  struct Written {
    QRect place;
    int flags;
    QString text;
  };
  // What is written around the field as shown now, in the box's pixels, and
  // in which font.
  std::vector<Written> Writing() const;
  QFont WritingFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The numbers and the axes' names around `field` (in the painter's
  // coordinates, at `zoom` to the box at 1 : 1, the field's raster at `dpr`).
  std::vector<Written> WritingAt(const QRect& field, double zoom, double dpr, const ChartAxes& axes) const;
  void PaintNumbers(QPainter& painter, const QRect& field, double zoom, double dpr, const ChartAxes& axes) const;
  double Zoom() const { return width() / static_cast<double>(base_.width()); }

  QSize base_;
  QRect field_;
  QString across_, up_;
  Drawer draw_;
  ScreenRaster picture_;
  ChartAxes shown_;
};

class LabPanel final : public QFrame {
  Q_OBJECT

 public:
  // The panel's place at 1 : 1, right of the window's layout, and the
  // layout's size with it.
  static constexpr QRect Area{LabArea.left, LabArea.top, LabArea.width, LabArea.height};
  static constexpr QSize LayoutSize{LabLayoutWidth, LabLayoutHeight};
  static constexpr int RefreshMs = 100;  // the readouts are renewed at most ten times a second

  // A panel in `form`'s client area over `machine`, the one the window runs.
  LabPanel(TForm1& form, Session& session);

  // Shows or hides the panel; while shown the damping acts and the trace is
  // recorded, while hidden the machine runs as without the lab view.
  void SetShown(bool shown);

  // Renews every readout and the diagram from the machine and the controls.
  void Refresh();
  // The machine's chosen damping (LabDamping) put in force while the panel
  // shows, and shown on its slider; the ideal ends shown on their box.
  void TakeDamping();

  // The tempo choices' cycle rates, 0 for the machine's own tempo, and
  // each one's name ("×0,25"), in the box and in the menu alike.
  static constexpr long Tempos[] = {0, 200, 500, 1000, 2000, 4000};
  static QString TempoName(long cycleRate);
  // What a tempo means, in a sentence.
  static QString TempoMeaning(long cycleRate);
  // How far "Einzelschritt" goes, as the box has it.
  korvando::StepSize ChosenStepSize() const;

  // The two pages: the measurements, and the resonances (each with a button
  // to the other).
  QWidget* MeasurementsPage = nullptr;
  QWidget* ResonancePage = nullptr;
  QPushButton* ResonancePageButton = nullptr;     // "Resonanzen"
  QPushButton* MeasurementsPageButton = nullptr;  // "Messwerte"
  void ShowResonances(bool shown);

  // The media's page, reached from the measurements' page.
  QWidget* MediaPage = nullptr;
  QPushButton* MediaPageButton = nullptr;   // "Medien"
  QPushButton* MediaBackButton = nullptr;   // "Messwerte"
  QLabel* MediaLabel = nullptr;             // "Zweites Medium"
  QCheckBox* MediumBox = nullptr;           // the second medium on or off
  QLabel* JunctionLabel = nullptr;
  QSpinBox* JunctionBox = nullptr;          // the junction pendulum
  QLabel* MassRatioLabel = nullptr;
  QDoubleSpinBox* MassRatioBox = nullptr;   // m₂/m₁
  QLabel* CouplingRatioLabel = nullptr;
  QDoubleSpinBox* CouplingRatioBox = nullptr;  // k₂/k₁
  QLabel* MediaReading = nullptr;           // the media's numbers
  QCheckBox* MatchedEndBox = nullptr;       // "angepasstes Ende": a dashpot at the loose end
  void ShowMedia(bool shown);
  // The boxes show the session's medium (after a file, a link, an experiment).
  void TakeMedium();

  QLabel* MeasurementsLabel = nullptr;   // "Messwerte"
  QLabel* FrequencyReading = nullptr;    // "Frequenz ω = …"
  QLabel* AmplitudeReading = nullptr;    // "Amplitude A = …"
  QLabel* CouplingReading = nullptr;     // "Kopplung k = …"
  QLabel* TimeStepReading = nullptr;     // "Zeitschritt Δt = …"
  QLabel* TimeReading = nullptr;         // "Zeit t = …"
  QLabel* PeriodReading = nullptr;       // "Periode T = …"
  QLabel* SpeedReading = nullptr;        // "Wellengeschwindigkeit c = …"
  QLabel* WavelengthReading = nullptr;   // "Wellenlänge λ = …" or no wave above the cut-off
  QLabel* MarkerReading = nullptr;       // the marker lines' pendulums and distance
  QLabel* DampingReading = nullptr;      // "Dämpfung γ = …"
  Slider* DampingSlider = nullptr;       // γ: 0, then 0.001 to 2 on a logarithmic scale
  QLabel* TempoLabel = nullptr;          // "Tempo"
  QComboBox* TempoBox = nullptr;         // the machine's tempo or a steady speed
  QPushButton* StepButton = nullptr;     // "Einzelschritt"
  QComboBox* StepSizeBox = nullptr;      // how far one single step goes
  QLabel* StopwatchReading = nullptr;    // "Stoppuhr …"
  QPushButton* StopwatchButton = nullptr;       // "Starten" / "Anhalten"
  QPushButton* StopwatchResetButton = nullptr;  // "Zurücksetzen"
  QCheckBox* IdealEndsBox = nullptr;            // "ideale Enden": no damping ramp at a fixed or loose end
  QCheckBox* StopwatchPulseBox = nullptr;       // "mit Puls": the pulse starts it, its crest at the right line stops it
  QComboBox* ExperimentBox = nullptr;    // the ready-made experiments
  enum class Diagram { Displacement, Energy };
  QComboBox* DiagramBox = nullptr;       // "Weg-Zeit-Diagramm" or "Energie-Zeit-Diagramm"
  QLabel* PlotLegend = nullptr;          // which curve has which colour
  PlotBox* Plot = nullptr;               // the diagram
  Diagram DiagramShown() const;

  // The resonance page.
  static constexpr int ModesListed = korvando::ModesListed;
  static constexpr int ModeBars = korvando::ModeBars;
  static constexpr int CurvePoints = korvando::CurvePoints;
  QLabel* ResonanceLabel = nullptr;         // "Resonanzen"
  QListWidget* ModeList = nullptr;          // the first ten eigenfrequencies; choosing one drives at it
  QLabel* OmegaLabel = nullptr;             // "ω ="
  QDoubleSpinBox* OmegaBox = nullptr;       // the drive's ω to 0.001
  QPushButton* SliderOmegaButton = nullptr; // "wie der Regler": the slider decides again
  QPushButton* StandingWaveButton = nullptr; // "stehende Welle einstellen": settled at the chosen eigenfrequency
  QPushButton* BuildUpButton = nullptr;      // "aufschwingen lassen": the same from rest
  QLabel* StandingWaveReading = nullptr;     // the standing wave's damping, amplitude and build-up time
  QLabel* WaveSpeedsReading = nullptr;      // phase, group and long-wave speed
  QLabel* EnergyReading = nullptr;          // kinetic, coupling and total energy
  QLabel* CurveLabel = nullptr;             // "Resonanzkurve von Pendel …"
  ChartBox* Curve = nullptr;                // the computed resonance curve
  QLabel* CurveScale = nullptr;             // the curve's frequency range
  QLabel* BarsLabel = nullptr;              // "Eigenschwingungen 1 bis 20"
  ChartBox* Bars = nullptr;                 // the mode bars
  QLabel* BarsScale = nullptr;              // what the bars show
  QPushButton* MeasureButton = nullptr;     // "Messen": the curve's points on copies of the chain
  QProgressBar* MeasureProgress = nullptr;
  QPushButton* CancelMeasureButton = nullptr;  // "Abbrechen"
  // Starts measuring the resonance curve (the frequencies it is measured at
  // for the setting in force), or stops a measurement; the points come in
  // slices from the event loop while the run goes on.
  void StartMeasuring();
  void StopMeasuring();
  bool Measuring() const { return session_.Measuring(); }
  const std::vector<CurvePoint>& MeasuredPoints() const { return session_.Measured(); }
  static std::vector<double> MeasuredFrequencies(Boundary boundary, int coupling);

  // The drive's ω set here exactly (0: the "Frequenz" slider decides); in
  // force while the panel shows. The slider shows the nearest position, and
  // moving it hands the drive back.
  double ChosenOmega() const { return session_.ChosenOmega(); }
  void ChooseOmega(double omega);
  // An eigenfrequency chosen from the list: taken at once, the panel shown
  // anew once per event pass however many choices the pass brings.
  void ChooseListedOmega(double omega);
  // The field's value, if the user edited it since it was last shown: taken,
  // or refused with the field's limits said beside it.
  void TakeTypedOmega();
  // The standing wave at the chosen eigenfrequency, settled or from rest;
  // the run started if it was not.
  void StartStandingWave(bool settled);

  // How far a single step goes (sim/lab_physics.h).
  using StepSize = korvando::StepSize;
  static constexpr const auto& StepSizes = korvando::StepSizes;
  static long StepCycles(StepSize size, double timeStep, long cyclesPerFrame) {
    return korvando::StepCycles(size, timeStep, cyclesPerFrame);
  }

  // The measurements of the page shown as a table for a spreadsheet: the
  // diagram's samples (displacements or energy) on the measurements' page,
  // the resonance curve, computed and measured, on the resonances' page.
  std::string MeasurementTable(TableStyle style) const;

  // The diagrams of the page shown, for a worksheet picture.
  std::vector<PrintDiagram> PrintDiagrams() const;

  // The settings and the time in one line, for a picture that is read
  // without the screen.
  static QString SettingsCaption(const Session& session);

  // The tempo shown: the steady speed's entry, or one of its own for a rate
  // the list does not hold (from the command line).
  void ShowTempo(long cycleRate);

 signals:
  // The user chose a tempo (a cycle rate, 0 for the machine's own), or the
  // ready-made experiment of that index in ReadyExperiments().
  void TempoChosen(long cycleRate);
  void ExperimentChosen(int index);

 private:
  void CreateControls();
  void CreateResonancePage();
  void CreateMediaPage();
  void RefreshResonances();
  void ShowOmega();
  void ShowModeList();
  void MeasureSlice();
  void SingleStep();
  void ToggleStopwatch();
  void ChooseTempo(int index);

  TForm1& form_;
  Session& session_;
  const WaveMachine& machine_;
  QTimer refresh_;
  QString modesFor_;  // the boundary and coupling the mode list was made for
  QTimer measureSlices_;
  bool omegaEdited_ = false;      // the field's value typed or stepped since it was shown
  bool listPassGoingOn_ = false;  // a choice of this event pass from the list has been shown
  bool listRefreshOwed_ = false;  // and another came after it
};

}  // namespace korvando
