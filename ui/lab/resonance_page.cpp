// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's page of resonances: the eigenfrequencies (one chosen drives
// the chain at exactly its ω), the wave speeds, the energy, the computed and
// the measured resonance curve, and the mode bars.
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "display/frame.h"
#include "display/lab_charts.h"
#include "sim/chain_response.h"
#include "sim/lab_physics.h"
#include "ui/lab/lab_panel.h"
#include "ui/lab/readings.h"
#include "ui/window/form1.h"
#include "ui/window/raster_image.h"
#include "ui/window/window_look.h"

namespace korvando {

using lab::MakeReading;
using lab::Number;
using lab::SetText;

ChartBox::ChartBox(QWidget* parent, QSize base) : QWidget(parent), base_(base) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ChartBox::Redraw(std::function<void(Raster&)> draw) {
  draw_ = std::move(draw);
  if (!picture_.Fit(size(), devicePixelRatioF())) return;
  draw_(picture_.Pixels());
  update();
}

void ChartBox::PaintFor(QPainter& painter, double scale) const {
  ScreenRaster picture;
  if (!draw_ || !picture.Fit(base_, scale)) return;
  draw_(picture.Pixels());
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(base_)), picture.Image());
}

void ChartBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.Image().isNull()) {
    painter.fillRect(rect(), QColor::fromRgb(ChartField));
    return;
  }
  painter.drawImage(0, 0, picture_.Image());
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
  Curve = new ChartBox(page, {284, 140});
  Place(Curve, "CurveBox", 8, 348, Curve->Base().width(), Curve->Base().height());
  Curve->setAccessibleName(tr("Resonanzkurve"));
  CurveScale = MakeReading(page, "CurveScale", 490, 32);
  BarsLabel = MakeReading(page, "BarsLabel", 524);
  BarsLabel->setFont(WindowFont(13, true));
  Bars = new ChartBox(page, {284, 90});
  Place(Bars, "BarsBox", 8, 542, Bars->Base().width(), Bars->Base().height());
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

std::vector<double> LabPanel::MeasuredFrequencies(Boundary boundary, int coupling) {
  return korvando::MeasuredFrequencies(boundary, coupling);
}

void LabPanel::StartMeasuring() {
  session_.StartMeasuring();
  MeasureProgress->setValue(0);
  MeasureButton->setEnabled(false);
  CancelMeasureButton->setEnabled(true);
  measureSlices_.start();
}

void LabPanel::StopMeasuring() {
  measureSlices_.stop();
  session_.StopMeasuring();
  MeasureButton->setEnabled(true);
  CancelMeasureButton->setEnabled(false);
}

// About 5 ms of cycles every 10 ms: the window's own run goes on.
void LabPanel::MeasureSlice() {
  if (!session_.Measuring()) return;
  const bool more = session_.MeasureSlice(4000);
  MeasureProgress->setValue(qRound(session_.MeasureProgress() * 100));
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
  session_.ChooseOmega(omega);
  Refresh();
}

// The list of eigenfrequencies, made anew when the boundary or the coupling
// changes.
void LabPanel::ShowModeList() {
  const ControlPositions& controls = session_.Controls();
  const Boundary boundary = controls.Checked();
  const QString key = QStringLiteral("%1 %2").arg(static_cast<int>(boundary)).arg(controls.coupling);
  if (key == modesFor_) return;
  modesFor_ = key;
  ModeList->clear();
  for (const ModeEntry& entry : ModeEntries(boundary, controls.coupling)) {
    auto* item = new QListWidgetItem(lab::Written(entry.reading));
    if (entry.omega > 0) {
      item->setData(Qt::UserRole, entry.omega);
    } else {
      item->setFlags(Qt::NoItemFlags);
    }
    ModeList->addItem(item);
  }
}

void LabPanel::RefreshResonances() {
  const WaveMachine& m = session_.Machine();
  const ControlPositions& controls = session_.Controls();
  // Points measured for another setting no longer belong to this curve.
  const bool measuring = session_.Measuring();
  const ResonanceView& v = session_.Resonances();
  if (measuring && !session_.Measuring()) StopMeasuring();
  ShowModeList();
  if (!OmegaBox->hasFocus()) {
    const QSignalBlocker quiet(OmegaBox);
    OmegaBox->setRange(0.001, v.top);
    OmegaBox->setValue(v.omega);
  }
  SliderOmegaButton->setEnabled(m.LabOmega > 0);

  // Readings of one name in a row are the lines of one label.
  QString name, text;
  const auto flush = [&] {
    if (auto* label = ResonancePage->findChild<QLabel*>(name)) SetText(label, text);
  };
  for (const LabReading& reading : ResonanceReadings(m, controls.coupling, v.omega, v.curveFor.pendulum, v.bars)) {
    const QString written = lab::Written(reading);
    if (reading.name == name) {
      text += QLatin1Char('\n') + written;
      continue;
    }
    if (!name.isEmpty()) flush();
    name = QLatin1String(reading.name);
    text = written;
  }
  flush();
  const std::vector<double> marks = Eigenfrequencies(controls.Checked(), controls.coupling, ModesListed);
  // Kept by the box (copies), so a worksheet picture draws the same chart.
  Curve->Redraw([curve = v.curve, marks, omega = v.omega, top = v.top, measured = session_.Measured()](Raster& r) {
    DrawResonanceCurve(r, curve, marks, omega, top, 50.0, 140, measured);
  });
  Curve->setAccessibleDescription(CurveLabel->text() + QStringLiteral("; ") + CurveScale->text());

  Bars->Redraw([bars = v.bars](Raster& r) { DrawModeBars(r, bars); });
  Bars->setAccessibleDescription(BarsLabel->text() + QStringLiteral("; ") + BarsScale->text());
}

}  // namespace korvando
