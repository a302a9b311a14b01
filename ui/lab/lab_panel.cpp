// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's panel: its controls, their handlers and the readouts.
#include "ui/lab/lab_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "display/frame.h"
#include "display/lab_charts.h"
#include "display/plot.h"
#include "sim/chain_response.h"
#include "sim/lab_physics.h"
#include "sim/steady_clock.h"
#include "ui/files/experiments.h"
#include "ui/settings/translations.h"
#include "ui/window/controls.h"
#include "ui/window/form1.h"
#include "ui/window/info_cover.h"
#include "ui/window/raster_image.h"

namespace korvando {

namespace {

QString Number(double value, int decimals) { return NumberLocale().toString(value, 'f', decimals); }

QLabel* MakeReading(QWidget* parent, const char* name, int top, int height = 16) {
  QLabel* label = MakeLabel(parent, name, 8, top, 284, height, QString());
  label->setWordWrap(height > 16);
  return label;
}

void SetText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

}  // namespace

// --- The diagram's area -----------------------------------------------------------

PlotBox::PlotBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

QRect PlotBox::FieldShown() const { return Times(Field, Zoom()); }

void PlotBox::Redraw(const ProbeTrace& trace) {
  const double dpr = devicePixelRatioF();
  const QRect field = FieldShown();
  const int w = qRound(field.width() * dpr), h = qRound(field.height() * dpr);
  if (w <= 0 || h <= 0) return;
  if (picture_.Width() != w || picture_.Height() != h) {
    picture_ = Raster(w, h);
    image_ = WrapRaster(picture_);
  }
  image_.setDevicePixelRatio(dpr);
  DrawPlot(picture_, trace);
  times_ = TimeTicks(trace, w);
  update();
}

// The numbers in the panel's text colour at a smaller size than the
// panel's, each beside its tick and kept inside the box.
void PlotBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRect field = FieldShown();
  if (image_.isNull()) {
    painter.fillRect(field, QColor::fromRgb(PlotField));
  } else {
    painter.drawImage(field.topLeft(), image_);
  }
  const double zoom = Zoom(), dpr = devicePixelRatioF();
  painter.setFont(WindowFont(std::max(1, Times(11, zoom)), false));
  painter.setPen(palette().windowText().color());
  const int line = Times(13, zoom);
  const QLocale locale = NumberLocale();
  for (const PlotTick& x : DisplacementTicks(qRound(field.height() * dpr))) {
    const int row = field.top() + qRound(x.at / dpr);
    const QRect place(0, std::clamp(row - line / 2, 0, field.bottom() - line + 1), field.left() - Times(3, zoom), line);
    painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter, locale.toString(x.value, 'f', 0));
  }
  const int numbers = field.bottom() + 1;
  for (const PlotTick& t : times_) {
    const int column = field.left() + qRound(t.at / dpr);
    const int half = Times(20, zoom);
    const QRect place(std::clamp(column - half, 0, width() - 2 * half), numbers, 2 * half, line);
    painter.drawText(place, Qt::AlignCenter, locale.toString(t.value, 'f', 0));
  }
  painter.drawText(QRect(field.left(), numbers + line, field.width(), line), Qt::AlignCenter,
                   LabPanel::tr("Zeit t in Zeiteinheiten"));
  // The displacement axis' name up its left side.
  painter.save();
  painter.translate(0, field.bottom());
  painter.rotate(-90);
  painter.drawText(QRect(0, 0, field.height(), line), Qt::AlignCenter, LabPanel::tr("x in Anzeigeeinheiten"));
  painter.restore();
}

// --- A chart ---------------------------------------------------------------------

ChartBox::ChartBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ChartBox::Redraw(const std::function<void(Raster&)>& draw) {
  const double dpr = devicePixelRatioF();
  const int w = qRound(width() * dpr), h = qRound(height() * dpr);
  if (w <= 0 || h <= 0) return;
  if (picture_.Width() != w || picture_.Height() != h) {
    picture_ = Raster(w, h);
    image_ = WrapRaster(picture_);
  }
  image_.setDevicePixelRatio(dpr);
  draw(picture_);
  update();
}

void ChartBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (image_.isNull()) {
    painter.fillRect(rect(), QColor::fromRgb(ChartField));
    return;
  }
  painter.drawImage(0, 0, image_);
}

// --- The panel ---------------------------------------------------------------------

LabPanel::LabPanel(TForm1& form, WaveMachine& machine) : QFrame(form.ClientArea()), form_(form), machine_(machine) {
  setObjectName(QStringLiteral("LabPanel"));
  setAccessibleName(tr("Laboransicht"));
  StylePanel(this, PanelGrey);
  setGeometry(Area);
  CreateControls();
  hide();
  // Above the marker panels, so a wide shutter ends at the panel's left edge.
  raise();
  // In the Tab order after the window's last control of the working area and
  // before the info page's "Simulation", so the focus leaves a hidden
  // "Simulation" as it does without the lab view.
  form.InfoCover().WhileUncovered([&] {
    QWidget* previous = form.LastWorkingControl();
    for (QWidget* w : findChildren<QWidget*>()) {
      if (!(w->focusPolicy() & Qt::TabFocus)) continue;
      setTabOrder(previous, w);
      previous = w;
    }
  });
  form.Layout().Add(this);

  refresh_.setInterval(RefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &LabPanel::Refresh);
  connect(DampingSlider, &QScrollBar::valueChanged, this, [this](int position) {
    machine_.LabDamping = WaveMachine::ViscousDampingOf(position);
    TakeDamping();
  });
  connect(TempoBox, &QComboBox::activated, this, &LabPanel::ChooseTempo);
  connect(StepButton, &QPushButton::clicked, this, &LabPanel::SingleStep);
  connect(ExperimentBox, &QComboBox::activated, this, [this](int index) {
    ExperimentBox->setCurrentIndex(0);
    if (index > 0) emit ExperimentChosen(index - 1);
  });
  connect(StopwatchButton, &QPushButton::clicked, this, &LabPanel::ToggleStopwatch);
  connect(ResonancePageButton, &QPushButton::clicked, this, [this] { ShowResonances(true); });
  connect(MeasurementsPageButton, &QPushButton::clicked, this, [this] { ShowResonances(false); });
  connect(ModeList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    ChooseOmega(item->data(Qt::UserRole).toDouble());
  });
  connect(ModeList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ChooseOmega(item->data(Qt::UserRole).toDouble());
  });
  connect(OmegaBox, &QDoubleSpinBox::editingFinished, this, [this] { ChooseOmega(OmegaBox->value()); });
  connect(SliderOmegaButton, &QPushButton::clicked, this, [this] { ChooseOmega(0); });
  connect(MeasureButton, &QPushButton::clicked, this, &LabPanel::StartMeasuring);
  connect(CancelMeasureButton, &QPushButton::clicked, this, &LabPanel::StopMeasuring);
  measureSlices_.setInterval(10);
  connect(&measureSlices_, &QTimer::timeout, this, &LabPanel::MeasureSlice);
  // The slider moved by the user takes the drive back.
  connect(form.ScrollBar1, &QScrollBar::valueChanged, this, [this] {
    if (chosenOmega_ > 0) ChooseOmega(0);
  });
  connect(StopwatchResetButton, &QPushButton::clicked, this, [this] {
    machine_.StopwatchTime = 0;
    Refresh();
  });
  ShowTempo(form.Pacer().CycleRate());
}

void LabPanel::CreateControls() {
  // Two pages at the panel's place: the measurements, and the resonances.
  MeasurementsPage = new QWidget(this);
  Place(MeasurementsPage, "MeasurementsPage", 0, 0, Area.width(), Area.height());
  QWidget* page = MeasurementsPage;
  MeasurementsLabel = MakeLabel(page, "MeasurementsLabel", 8, 8, 180, 16, tr("Messwerte"));
  ResonancePageButton = MakeButton(page, "ResonancePageButton", 196, 4, 96, 22, tr("Resonanzen"));
  ResonancePageButton->setAccessibleDescription(tr("Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen."));
  MeasurementsLabel->setFont(WindowFont(13, true));
  FrequencyReading = MakeReading(page, "FrequencyReading", 28, 32);
  AmplitudeReading = MakeReading(page, "AmplitudeReading", 60);
  CouplingReading = MakeReading(page, "CouplingReading", 76);
  TimeStepReading = MakeReading(page, "TimeStepReading", 92);
  TimeReading = MakeReading(page, "TimeReading", 108);
  PeriodReading = MakeReading(page, "PeriodReading", 124);
  SpeedReading = MakeReading(page, "SpeedReading", 140, 32);
  WavelengthReading = MakeReading(page, "WavelengthReading", 172, 32);
  MarkerReading = MakeReading(page, "MarkerReading", 204, 32);

  DampingReading = MakeReading(page, "DampingReading", 240);
  DampingSlider = MakeSlider(page, korvando::DampingSlider, 8, 258, 284, 12, tr("Dämpfung"));

  TempoLabel = MakeLabel(page, "TempoLabel", 8, 282, 60, 16, tr("Tempo"));
  TempoBox = new QComboBox(page);
  Place(TempoBox, "TempoBox", 72, 278, 220, 22);
  TempoBox->setPalette(QApplication::style()->standardPalette());
  TempoBox->setAccessibleName(tr("Tempo"));
  TempoLabel->setBuddy(TempoBox);  // a screen reader names the box by its label
  for (const long rate : Tempos) {
    TempoBox->addItem(rate == 0 ? tr("Maschinentempo")
                                : tr("×%1").arg(NumberLocale().toString(rate / static_cast<double>(MenuCycleRate))),
                      static_cast<qlonglong>(rate));
    TempoBox->setItemData(TempoBox->count() - 1, TempoMeaning(rate), Qt::ToolTipRole);
  }

  StepButton = MakeButton(page, "StepButton", 8, 306, 130, 25, tr("Einzelschritt"));
  StepButton->setAccessibleDescription(tr("Hält an und rückt die Simulation um die gewählte Schrittweite weiter."));
  StepSizeBox = new QComboBox(page);
  Place(StepSizeBox, "StepSizeBox", 146, 308, 146, 22);
  StepSizeBox->setPalette(QApplication::style()->standardPalette());
  StepSizeBox->setAccessibleName(tr("Schrittweite"));
  StepSizeBox->setToolTip(tr("Schrittweite des Einzelschritts"));
  for (const StepSize size : StepSizes) {
    switch (size) {
      case StepSize::Frame: StepSizeBox->addItem(tr("ein Bild")); break;
      case StepSize::Cycle: StepSizeBox->addItem(tr("ein Zyklus (Δt)")); break;
      case StepSize::TenthOfAUnit: StepSizeBox->addItem(tr("%1 Zeiteinheiten").arg(Number(0.1, 1))); break;
      case StepSize::Unit: StepSizeBox->addItem(tr("1 Zeiteinheit")); break;
    }
  }

  StopwatchReading = MakeReading(page, "StopwatchReading", 340);
  StopwatchButton = MakeButton(page, "StopwatchButton", 8, 358, 110, 25, tr("Starten"));
  StopwatchButton->setAccessibleName(tr("Stoppuhr starten"));
  StopwatchResetButton = MakeButton(page, "StopwatchResetButton", 126, 358, 120, 25, tr("Zurücksetzen"));
  StopwatchResetButton->setAccessibleName(tr("Stoppuhr zurücksetzen"));

  ExperimentBox = new QComboBox(page);
  Place(ExperimentBox, "ExperimentBox", 8, 392, 284, 22);
  ExperimentBox->setPalette(QApplication::style()->standardPalette());
  ExperimentBox->setAccessibleName(tr("Versuche"));
  ExperimentBox->addItem(tr("Versuch starten …"));
  for (const ReadyExperiment& experiment : ReadyExperiments()) ExperimentBox->addItem(NameOf(experiment));

  PlotLabel = MakeLabel(page, "PlotLabel", 8, 424, 284, 16, tr("Weg-Zeit-Diagramm"));
  PlotLabel->setFont(WindowFont(13, true));
  PlotLegend = MakeReading(page, "PlotLegend", 442);
  Plot = new PlotBox(page);
  Place(Plot, "PlotBox", 8, 462, PlotBox::Size.width(), PlotBox::Size.height());
  Plot->setAccessibleName(tr("Weg-Zeit-Diagramm"));

  CreateResonancePage();
}

void LabPanel::CreateResonancePage() {
  ResonancePage = new QWidget(this);
  Place(ResonancePage, "ResonancePage", 0, 0, Area.width(), Area.height());
  QWidget* page = ResonancePage;
  ResonanceLabel = MakeLabel(page, "ResonanceLabel", 8, 8, 180, 16, tr("Resonanzen"));
  ResonanceLabel->setFont(WindowFont(13, true));
  MeasurementsPageButton = MakeButton(page, "MeasurementsPageButton", 196, 4, 96, 22, tr("Messwerte"));
  ModeList = new QListWidget(page);
  Place(ModeList, "ModeList", 8, 30, 284, 150);
  ModeList->setAccessibleName(tr("Eigenfrequenzen"));
  ModeList->setWordWrap(true);
  ModeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ModeList->setToolTip(tr("Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr."));
  OmegaLabel = MakeLabel(page, "OmegaLabel", 8, 190, 30, 16, tr("ω ="));
  OmegaBox = new QDoubleSpinBox(page);
  Place(OmegaBox, "OmegaBox", 40, 186, 120, 22);
  OmegaBox->setDecimals(3);
  OmegaBox->setSingleStep(0.001);
  OmegaBox->setLocale(NumberLocale());
  OmegaBox->setAccessibleName(tr("Frequenz ω der Anregung"));
  OmegaLabel->setBuddy(OmegaBox);
  SliderOmegaButton = MakeButton(page, "SliderOmegaButton", 168, 186, 124, 22, tr("wie der Regler"));
  SliderOmegaButton->setAccessibleDescription(tr("Der Regler „Frequenz“ bestimmt die Anregung wieder."));
  WaveSpeedsReading = MakeReading(page, "WaveSpeedsReading", 214, 80);
  EnergyReading = MakeReading(page, "EnergyReading", 296, 32);
  CurveLabel = MakeReading(page, "CurveLabel", 330);
  CurveLabel->setFont(WindowFont(13, true));
  Curve = new ChartBox(page);
  Place(Curve, "CurveBox", 8, 348, 284, 140);
  Curve->setAccessibleName(tr("Resonanzkurve"));
  CurveScale = MakeReading(page, "CurveScale", 490, 32);
  BarsLabel = MakeReading(page, "BarsLabel", 524);
  BarsLabel->setFont(WindowFont(13, true));
  Bars = new ChartBox(page);
  Place(Bars, "BarsBox", 8, 542, 284, 90);
  Bars->setAccessibleName(tr("Eigenschwingungen"));
  BarsScale = MakeReading(page, "BarsScale", 636);
  MeasureButton = MakeButton(page, "MeasureButton", 8, 656, 90, 22, tr("Messen"));
  MeasureButton->setAccessibleDescription(
      tr("Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft."));
  MeasureProgress = new QProgressBar(page);
  Place(MeasureProgress, "MeasureProgress", 104, 658, 110, 18);
  MeasureProgress->setRange(0, 100);
  MeasureProgress->setValue(0);
  MeasureProgress->setAccessibleName(tr("Fortschritt der Messung"));
  CancelMeasureButton = MakeButton(page, "CancelMeasureButton", 220, 656, 72, 22, tr("Abbrechen"));
  CancelMeasureButton->setEnabled(false);
  ResonancePage->hide();
}

// The setting a curve belongs to: boundary, coupling, damping, pendulum.
QString LabPanel::SettingKey() const {
  const ControlPositions controls = form_.ReadControls();
  return QStringLiteral("%1 %2 %3 %4")
      .arg(static_cast<int>(controls.Checked()))
      .arg(controls.coupling)
      .arg(machine_.ViscousDamping)
      .arg(CurvePendulum());
}

// Evenly across the range, and the first four resonances themselves.
std::vector<double> LabPanel::MeasuredFrequencies(Boundary boundary, int coupling) {
  const double top = CutoffFrequency(coupling);
  std::vector<double> omegas;
  for (int i = 1; i <= 12; ++i) omegas.push_back(top * (i - 0.5) / 12);
  for (const double omega : Eigenfrequencies(boundary, coupling, 4)) omegas.push_back(omega);
  std::sort(omegas.begin(), omegas.end());
  return omegas;
}

// The right marker line's pendulum; at the fixed end the held pendulum 66
// never swings, so the curve is its neighbour's.
int LabPanel::CurvePendulum() const {
  const int last = form_.ReadControls().Checked() == Boundary::FixedEnd ? FixedEndIndex - 1 : EndModeCount;
  return std::min(PendulumAtMarker(form_.Position(SliderName::RightMarker)), last);
}

void LabPanel::StartMeasuring() {
  const ControlPositions controls = form_.ReadControls();
  const int pendulum = CurvePendulum();
  measurement_ = std::make_unique<ResonanceMeasurement>(controls, machine_.ViscousDamping, pendulum,
                                                        MeasuredFrequencies(controls.Checked(), controls.coupling));
  measured_.clear();
  measuredFor_ = SettingKey();
  MeasureProgress->setValue(0);
  MeasureButton->setEnabled(false);
  CancelMeasureButton->setEnabled(true);
  measureSlices_.start();
}

void LabPanel::StopMeasuring() {
  measureSlices_.stop();
  measurement_.reset();
  MeasureButton->setEnabled(true);
  CancelMeasureButton->setEnabled(false);
}

// About 5 ms of cycles every 10 ms: the window's own run goes on.
void LabPanel::MeasureSlice() {
  if (!measurement_) return;
  const bool more = measurement_->Advance(4000);
  measured_ = measurement_->Points();
  MeasureProgress->setValue(qRound(measurement_->Progress() * 100));
  if (!more) StopMeasuring();
  if (!ResonancePage->isHidden()) RefreshResonances();
}

void LabPanel::ShowResonances(bool shown) {
  ResonancePage->setVisible(shown);
  MeasurementsPage->setVisible(!shown);
  (shown ? MeasurementsPageButton : ResonancePageButton)->setFocus(Qt::OtherFocusReason);
  Refresh();
}

// An exact ω for the drive, or 0 to hand it back to the slider, which shows
// the nearest position it has.
void LabPanel::ChooseOmega(double omega) {
  chosenOmega_ = std::max(0.0, omega);
  if (chosenOmega_ > 0) {
    const QSignalBlocker quiet(form_.ScrollBar1);
    form_.ScrollBar1->setValue(static_cast<int>(std::lround(chosenOmega_ * FrequencySlider.perUnit)));
  }
  TakeOmega();
}

// In force while the panel shows; hidden, the slider alone decides.
void LabPanel::TakeOmega() {
  machine_.LabOmega = isHidden() ? 0.0 : chosenOmega_;
  Refresh();
}

void LabPanel::SetShown(bool shown) {
  if (!shown) StopMeasuring();
  machine_.Recording = shown;
  setVisible(shown);
  if (shown) {
    machine_.Trace.Clear();
    refresh_.start();
  } else {
    refresh_.stop();
  }
  TakeDamping();
  TakeOmega();
}

// The damping acts only while the panel shows; hidden, the machine runs as
// without the lab view. The slider shows the chosen γ, whoever chose it.
void LabPanel::TakeDamping() {
  machine_.ViscousDamping = isHidden() ? 0.0 : machine_.LabDamping;
  const QSignalBlocker quiet(DampingSlider);
  DampingSlider->setValue(WaveMachine::DampingPositionOf(machine_.LabDamping));
  Refresh();
}

void LabPanel::Refresh() {
  const WaveMachine& m = machine_;
  // The parameters the next step takes from the sliders, also before the
  // run starts and while it is paused.
  RunParameters p = WaveMachine::ParametersOf(form_.ReadControls());
  if (m.LabOmega > 0) p.Omega = m.LabOmega;
  SetText(FrequencyReading, tr("Frequenz ω = %1 1/Zeiteinheit,\nf = ω/2π = %2 1/Zeiteinheit")
                               .arg(Number(p.Omega, 1), Number(p.Omega / (2 * Pi), 2)));
  SetText(AmplitudeReading, tr("Amplitude A = %1 Anzeigeeinheiten").arg(Number(p.Amplitude, 1)));
  SetText(CouplingReading, tr("Kopplung k = %1 1/Zeiteinheit²").arg(p.Coupling));
  SetText(TimeStepReading, tr("Zeitschritt Δt = %1 Zeiteinheiten")
                               .arg(NumberLocale().toString(p.TimeStep, 'f', QLocale::FloatingPointShortest)));
  SetText(TimeReading, tr("Zeit t = %1 Zeiteinheiten").arg(Number(m.SimTime, 3)));
  SetText(PeriodReading, tr("Periode T = %1 Zeiteinheiten").arg(Number(Period(p.Omega), 3)));
  SetText(SpeedReading,
          tr("Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit").arg(Number(LongWaveSpeed(p.Coupling), 1)));
  if (const auto lambda = Wavelength(p.Omega, p.Coupling)) {
    SetText(WavelengthReading, tr("Wellenlänge λ = %1 Pendelabstände").arg(Number(*lambda, 1)));
  } else {
    SetText(WavelengthReading, tr("keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit")
                                   .arg(Number(CutoffFrequency(p.Coupling), 1)));
  }
  const int left = form_.Position(SliderName::LeftMarker), right = form_.Position(SliderName::RightMarker);
  const int leftPendulum = PendulumAtMarker(left), rightPendulum = PendulumAtMarker(right);
  // Both lines and their distance in one measure, pendulum spacings along
  // the chain (pendulum i stands at i); the diagram's legend names the
  // pendulums nearest to them.
  SetText(MarkerReading, tr("Markierungen bei %1 und %2 Pendelabständen, Abstand %3")
                             .arg(Number(SpacingsAt(left), 1), Number(SpacingsAt(right), 1),
                                  Number(SpacingsBetween(left, right), 1)));
  SetText(DampingReading, tr("Dämpfung γ = %1 1/Zeiteinheit").arg(Number(m.ViscousDamping, 2)));
  SetText(StopwatchReading, tr("Stoppuhr %1 Zeiteinheiten").arg(Number(m.StopwatchTime, 3)));

  machine_.Trace.Follow(leftPendulum, rightPendulum);
  SetText(PlotLegend, tr("blau: Pendel %1, rot: Pendel %2").arg(leftPendulum).arg(rightPendulum));
  const QString description = tr("Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten")
                                  .arg(leftPendulum)
                                  .arg(rightPendulum)
                                  .arg(ProbeTrace::Span);
  if (Plot->accessibleDescription() != description) Plot->setAccessibleDescription(description);
  Plot->Redraw(m.Trace);
  if (!ResonancePage->isHidden()) RefreshResonances();
}

// The list of eigenfrequencies, made anew when the boundary or the coupling
// changes.
void LabPanel::ShowModeList() {
  const ControlPositions controls = form_.ReadControls();
  const Boundary boundary = controls.Checked();
  const QString key = QStringLiteral("%1 %2").arg(static_cast<int>(boundary)).arg(controls.coupling);
  if (key == modesFor_) return;
  modesFor_ = key;
  ModeList->clear();
  const std::vector<double> omegas = Eigenfrequencies(boundary, controls.coupling, ModesListed);
  if (omegas.empty()) {
    ModeList->addItem(tr("keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen"));
    ModeList->item(0)->setFlags(Qt::NoItemFlags);
    return;
  }
  for (std::size_t i = 0; i < omegas.size(); ++i) {
    const int mode = static_cast<int>(i) + 1;
    auto* item = new QListWidgetItem(tr("%1.  ω = %2 1/Zeiteinheit, λ = %3 Pendelabstände")
                                         .arg(mode)
                                         .arg(NumberLocale().toString(omegas[i], 'f', 3))
                                         .arg(Number(ModeWavelength(boundary, mode), 1)));
    item->setData(Qt::UserRole, omegas[i]);
    ModeList->addItem(item);
  }
}

void LabPanel::RefreshResonances() {
  const WaveMachine& m = machine_;
  const ControlPositions controls = form_.ReadControls();
  const Boundary boundary = controls.Checked();
  const double omega = m.LabOmega > 0 ? m.LabOmega : WaveMachine::ParametersOf(controls).Omega;
  ShowModeList();
  const double top = CutoffFrequency(controls.coupling);
  if (!OmegaBox->hasFocus()) {
    const QSignalBlocker quiet(OmegaBox);
    OmegaBox->setRange(0.001, top);
    OmegaBox->setValue(omega);
  }
  SliderOmegaButton->setEnabled(m.LabOmega > 0);

  const auto phase = PhaseSpeed(omega, controls.coupling);
  const auto group = GroupSpeed(omega, controls.coupling);
  SetText(WaveSpeedsReading,
          phase && group ? tr("Geschwindigkeiten in Pendelabständen je Zeiteinheit:\nPhase ω·λ/2π = %1\n"
                              "Gruppe (ein Puls) √k·cos(π/λ) = %2\nlange Wellen √k = %3")
                               .arg(Number(*phase, 1), Number(*group, 1), Number(LongWaveSpeed(controls.coupling), 1))
                         : tr("keine Welle: ω über der Grenzfrequenz"));
  const ChainEnergy e = EnergyOf(m);
  SetText(EnergyReading, tr("Energie E = %1 (Bewegung %2, Kopplung %3)")
                             .arg(Number(e.Total(), 3), Number(e.kinetic, 3), Number(e.coupling, 3)));

  const int pendulum = CurvePendulum();
  SetText(CurveLabel, tr("Resonanzkurve von Pendel %1").arg(pendulum));
  const ChainSetting setting{boundary, controls.coupling, m.ViscousDamping};
  curve_ = ResonanceCurve(setting, pendulum, top / CurvePoints, top, CurvePoints);
  const std::vector<CurvePoint>& curve = curve_;
  const std::vector<double> marks = Eigenfrequencies(boundary, controls.coupling, ModesListed);
  // Points measured for another setting no longer belong to this curve.
  if (!measured_.empty() && measuredFor_ != SettingKey()) {
    StopMeasuring();
    measured_.clear();
  }
  Curve->Redraw([&](Raster& r) { DrawResonanceCurve(r, curve, marks, omega, top, 50.0, 140, measured_); });
  SetText(CurveScale, tr("ω von 0 bis %1 1/Zeiteinheit;\nrot: die Anregung, grau: Eigenfrequenzen")
                          .arg(Number(top, 1)));
  Curve->setAccessibleDescription(CurveLabel->text() + QStringLiteral("; ") + CurveScale->text());

  const std::vector<double> bars = ModeAmplitudes(m, boundary, ModeBars);
  SetText(BarsLabel, tr("Eigenschwingungen 1 bis %1").arg(ModeBars));
  Bars->Redraw([&](Raster& r) { DrawModeBars(r, bars); });
  if (bars.empty()) {
    SetText(BarsScale, tr("keine bei der fortlaufenden Welle"));
  } else {
    const auto loudest = std::max_element(bars.begin(), bars.end());
    SetText(BarsScale, *loudest > 0 ? tr("am stärksten: Eigenschwingung %1").arg(loudest - bars.begin() + 1)
                                    : tr("die Kette ruht"));
  }
  Bars->setAccessibleDescription(BarsLabel->text() + QStringLiteral("; ") + BarsScale->text());
}

// While paused: the chosen step; while running it pauses first, as "Stopp"
// does, so "Weiter" shows.
void LabPanel::SingleStep() {
  WaveMachine& m = machine_;
  if (!m.LoopActive) return;
  if (form_.Offers(Command::Stopp)) form_.Press(Command::Stopp);
  const double timeStep = WaveMachine::ParametersOf(form_.ReadControls()).TimeStep;
  m.CommandSingleStep(StepCycles(StepSizes[std::max(0, StepSizeBox->currentIndex())], timeStep,
                                 form_.Pacer().CyclesPerFrame()));
}

std::string LabPanel::MeasurementTable(TableStyle style) const {
  if (!ResonancePage->isHidden()) {
    return Table({tr("ω (1/Zeiteinheit)").toStdString(),
                  tr("Amplitude von Pendel %1 je Amplitude der Anregung").arg(CurveLabel->text().section(QLatin1Char(' '), -1)).toStdString()},
                 CurveRows(curve_), style);
  }
  return Table({tr("t (Zeiteinheiten)").toStdString(),
                tr("x von Pendel %1 (Anzeigeeinheiten)").arg(machine_.Trace.left).toStdString(),
                tr("x von Pendel %1 (Anzeigeeinheiten)").arg(machine_.Trace.right).toStdString()},
               TraceRows(machine_.Trace), style);
}

long LabPanel::StepCycles(StepSize size, double timeStep, long cyclesPerFrame) {
  switch (size) {
    case StepSize::Frame: return std::max(1L, cyclesPerFrame);
    case StepSize::Cycle: return 1;
    case StepSize::TenthOfAUnit: return std::max(1L, std::lround(0.1 / timeStep));
    case StepSize::Unit: return std::max(1L, std::lround(1.0 / timeStep));
  }
  return 1;
}

// "t = 12,345 Zeiteinheiten · ω = 10,6 1/Zeiteinheit (f = 1,69 1/Zeiteinheit)
// · A = 0,8 · k = 600 · festes Ende · γ = 0,00 · Markierungen bei …"
QString LabPanel::SettingsCaption(TForm1& form, const WaveMachine& machine) {
  const RunParameters p = WaveMachine::ParametersOf(form.ReadControls());
  QString boundary;
  switch (form.BoundaryMode()) {
    case Boundary::RunningWave: boundary = tr("fortlaufende Welle"); break;
    case Boundary::FixedEnd: boundary = tr("festes Ende"); break;
    case Boundary::LooseEnd: boundary = tr("loses Ende"); break;
  }
  const int left = form.Position(SliderName::LeftMarker), right = form.Position(SliderName::RightMarker);
  return tr("t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · "
            "γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen")
      .arg(Number(machine.SimTime, 3), Number(p.Omega, 1), Number(p.Omega / (2 * Pi), 2), Number(p.Amplitude, 1))
      .arg(p.Coupling)
      .arg(boundary, Number(machine.ViscousDamping, 2), Number(SpacingsAt(left), 1), Number(SpacingsAt(right), 1));
}

void LabPanel::ToggleStopwatch() {
  WaveMachine& m = machine_;
  m.StopwatchRunning = !m.StopwatchRunning;
  StopwatchButton->setText(m.StopwatchRunning ? tr("Anhalten") : tr("Starten"));
  StopwatchButton->setAccessibleName(m.StopwatchRunning ? tr("Stoppuhr anhalten") : tr("Stoppuhr starten"));
  Refresh();
}

void LabPanel::ShowTempo(long cycleRate) {
  int index = TempoBox->findData(static_cast<qlonglong>(cycleRate));
  if (index < 0) {
    while (TempoBox->count() > static_cast<int>(std::size(Tempos))) TempoBox->removeItem(TempoBox->count() - 1);
    TempoBox->addItem(tr("%1 Zyklen je Sekunde").arg(cycleRate), static_cast<qlonglong>(cycleRate));
    index = TempoBox->count() - 1;
    TempoBox->setItemData(index, TempoMeaning(cycleRate), Qt::ToolTipRole);
  }
  TempoBox->setCurrentIndex(index);
  // What the tempo shown means, for the pointer and for a screen reader.
  const QString meaning = TempoBox->itemData(index, Qt::ToolTipRole).toString();
  TempoBox->setToolTip(meaning);
  TempoBox->setAccessibleDescription(meaning);
}

// The machine's own tempo is as fast as this computer goes, so it differs
// from one computer to the next; a steady speed is the same on every one.
QString LabPanel::TempoMeaning(long cycleRate) {
  if (cycleRate == 0) {
    return tr("So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf "
              "jedem Rechner gleich schnell.");
  }
  return tr("Gleichmäßig %1 Zyklen je Sekunde, auf jedem Rechner gleich schnell.").arg(cycleRate);
}

void LabPanel::ChooseTempo(int index) { emit TempoChosen(TempoBox->itemData(index).toLongLong()); }

}  // namespace korvando
