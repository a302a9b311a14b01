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

#include "display/raster.h"
#include "sim/probe_trace.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace korvando {

class Slider;
class TForm1;
class WaveMachine;

// The diagram's area: paints the diagram drawn at the screen's resolution.
class PlotBox final : public QWidget {
 public:
  explicit PlotBox(QWidget* parent);
  // Draws `trace` anew at the area's size on screen.
  void Redraw(const ProbeTrace& trace);
  const Raster& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Raster picture_;
  QImage image_;  // wraps picture_'s pixels
};

class LabPanel final : public QFrame {
  Q_OBJECT

 public:
  // The panel's place at 1 : 1, right of the window's layout, and the
  // layout's size with it.
  static constexpr QRect Area{1018, 8, 300, 681};
  static constexpr QSize LayoutSize{1326, 689};
  static constexpr int RefreshMs = 100;  // the readouts are renewed at most ten times a second

  // A panel in `form`'s client area over `machine`, the one the window runs.
  LabPanel(TForm1& form, WaveMachine& machine);

  // Shows or hides the panel; while shown the damping acts and the trace is
  // recorded, while hidden the machine runs as without the lab view.
  void SetShown(bool shown);

  // Renews every readout and the diagram from the machine and the controls.
  void Refresh();
  // The machine's chosen damping (LabDamping) put in force while the panel
  // shows, and shown on its slider.
  void TakeDamping();

  // The tempo choices' cycle rates, 0 for the machine's own tempo.
  static constexpr long Tempos[] = {0, 200, 500, 1000, 2000, 4000};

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
  Slider* DampingSlider = nullptr;       // 0..100, γ = position / 50
  QLabel* TempoLabel = nullptr;          // "Tempo"
  QComboBox* TempoBox = nullptr;         // the machine's tempo or a steady speed
  QPushButton* StepButton = nullptr;     // "Einzelschritt"
  QLabel* StopwatchReading = nullptr;    // "Stoppuhr …"
  QPushButton* StopwatchButton = nullptr;       // "Starten" / "Anhalten"
  QPushButton* StopwatchResetButton = nullptr;  // "Zurücksetzen"
  QComboBox* ExperimentBox = nullptr;    // the ready-made experiments
  QLabel* PlotLabel = nullptr;           // "Weg-Zeit-Diagramm"
  QLabel* PlotLegend = nullptr;          // which pendulum has which colour
  PlotBox* Plot = nullptr;               // the diagram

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
  void SingleStep();
  void ToggleStopwatch();
  void ChooseTempo(int index);
  // What a tempo means, in a sentence.
  static QString TempoMeaning(long cycleRate);

  TForm1& form_;
  WaveMachine& machine_;
  QTimer refresh_;
};

}  // namespace korvando
