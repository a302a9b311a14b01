// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's page of resonances: the eigenfrequencies (one chosen drives
// the chain at exactly its ω), the wave speeds, the energy, the computed and
// the measured resonance curve, and the mode bars.
#include <QDoubleSpinBox>
#include <QInputDevice>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "display/frame.h"
#include "display/lab_charts.h"
#include "front/hands.h"
#include "sim/chain_response.h"
#include "sim/lab_physics.h"
#include "ui/lab/lab_panel.h"
#include "ui/lab/readings.h"
#include "ui/settings/translations.h"
#include "ui/window/form1.h"
#include "ui/window/raster_image.h"
#include "ui/window/window_look.h"
#include "ui/window/zoomed_layout.h"

namespace korvando {

using lab::MakeReading;
using lab::Number;
using lab::SetText;

ChartBox::ChartBox(QWidget* parent, QSize base, QRect field, QString across, QString up)
    : QWidget(parent), base_(base), field_(field), across_(std::move(across)), up_(std::move(up)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ChartBox::Redraw(Drawer draw) {
  draw_ = std::move(draw);
  if (!picture_.Fit(Times(field_, Zoom()).size(), devicePixelRatioF())) return;
  shown_ = draw_(picture_.Pixels());
  update();
}

void ChartBox::PaintFor(QPainter& painter, double scale, const QColor& paper, const QColor& ink) const {
  ScreenRaster picture;
  if (!draw_ || !picture.Fit(field_.size(), scale)) return;
  const ChartAxes axes = draw_(picture.Pixels());
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), base_), paper);
  painter.drawImage(QRectF(field_), picture.Image());
  painter.setPen(ink);
  PaintNumbers(painter, field_, 1.0, scale, axes);
  painter.restore();
}

void ChartBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRect field = Times(field_, Zoom());
  if (picture_.Image().isNull()) {
    painter.fillRect(field, QColor::fromRgb(ChartField));
    return;
  }
  painter.drawImage(field.topLeft(), picture_.Image());
  painter.setPen(palette().windowText().color());
  PaintNumbers(painter, field, Zoom(), devicePixelRatioF(), shown_);
}

// As the displacement–time diagram's: at the readouts' size, each number
// beside its tick and kept beside the field, the names above and below it.
std::vector<ChartBox::Written> ChartBox::WritingAt(const QRect& field, double zoom, double dpr,
                                                   const ChartAxes& axes) const {
  std::vector<Written> out;
  const int line = Times(14, zoom), width = Times(base_.width(), zoom);
  QLocale locale = NumberLocale();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  for (const PlotTick& t : axes.up) {
    const int row = field.top() + qRound(t.at / dpr);
    out.push_back({QRect(0, std::clamp(row - line / 2, field.top(), field.bottom() - line + 1),
                         field.left() - Times(3, zoom), line),
                   Qt::AlignRight | Qt::AlignVCenter, locale.toString(t.value, 'f', axes.upDecimals)});
  }
  const int numbers = field.bottom() + 1, half = Times(20, zoom);
  for (const PlotTick& t : axes.across) {
    const int column = field.left() + qRound(t.at / dpr);
    out.push_back({QRect(std::clamp(column - half, field.left() - half, width - 2 * half), numbers, 2 * half, line),
                   Qt::AlignCenter, locale.toString(t.value, 'f', axes.acrossDecimals)});
  }
  if (!across_.isEmpty())
    out.push_back({QRect(field.left(), numbers + line, field.width(), line), Qt::AlignCenter, across_});
  out.push_back({QRect(0, 0, width, field.top()), Qt::AlignLeft | Qt::AlignVCenter, up_});
  return out;
}

std::vector<ChartBox::Written> ChartBox::Writing() const {
  return WritingAt(Times(field_, Zoom()), Zoom(), devicePixelRatioF(), shown_);
}

QFont ChartBox::WritingFont() const { return WindowFont(std::max(1, Times(WindowFontSize, Zoom())), false); }

void ChartBox::PaintNumbers(QPainter& painter, const QRect& field, double zoom, double dpr,
                            const ChartAxes& axes) const {
  painter.setFont(WindowFont(std::max(1, Times(WindowFontSize, zoom)), false));
  for (const Written& w : WritingAt(field, zoom, dpr, axes)) painter.drawText(w.place, w.flags, w.text);
}

void LabPanel::CreateResonancePage() {
  using lab::MakeButton;
  using lab::MakeLabel;
  using lab::Placed;
  ResonancePage = Placed(new QWidget(this), "ResonancePage");
  QWidget* page = ResonancePage;
  ResonanceLabel = MakeLabel(page, "ResonanceLabel");
  ResonanceLabel->setFont(WindowFont(13, true));
  MeasurementsPageButton = MakeButton(page, "MeasurementsPageButton");
  ModeList = Placed(new QListWidget(page), "ModeList");
  ModeList->setWordWrap(true);
  ModeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With a touch screen each row is a finger's target high, so that a finger
  // takes the harmonic it lands on and not its neighbour.
  const QList<const QInputDevice*> devices = QInputDevice::devices();
  if (std::any_of(devices.begin(), devices.end(),
                  [](const QInputDevice* d) { return d->type() == QInputDevice::DeviceType::TouchScreen; })) {
    ModeList->setStyleSheet(QStringLiteral("QListWidget::item { min-height: %1px; }").arg(FingerTarget));
  } else {
    ModeList->setFont(WindowFont(ModeListFontSize, false));
  }
  OmegaLabel = MakeLabel(page, "OmegaLabel");
  OmegaBox = Placed(new QDoubleSpinBox(page), "OmegaBox");
  OmegaBox->setDecimals(3);
  OmegaBox->setSingleStep(0.001);
  OmegaBox->setLocale(NumberLocale());
  // Any number can be typed whole, so one beyond the chain's frequencies is
  // refused with its limits, not turned into another number keystroke by
  // keystroke.
  OmegaBox->setRange(0, 999999.999);
  OmegaBox->setKeyboardTracking(false);
  OmegaLabel->setBuddy(OmegaBox);
  SliderOmegaButton = MakeButton(page, "SliderOmegaButton");
  StandingWaveButton = MakeButton(page, "StandingWaveButton");
  BuildUpButton = MakeButton(page, "BuildUpButton");
  StandingWaveReading = MakeReading(page, "StandingWaveReading");
  WaveSpeedsReading = MakeReading(page, "WaveSpeedsReading");
  EnergyReading = MakeReading(page, "EnergyReading");
  CurveLabel = MakeReading(page, "CurveLabel");
  CurveLabel->setFont(WindowFont(13, true));
  const auto fieldOf = [](const char* name) {
    const LabRect& r = LabControlNamed(name).place;
    return QRect(r.left, r.top, r.width, r.height);
  };
  const LabRect& curve = LabControlNamed("CurveBox").place;
  Curve = Placed(new ChartBox(page, {curve.width, curve.height}, fieldOf("CurveField"), tr("ω (1/Zeiteinheit)"),
                              tr("Amplitude je Amplitude der Anregung")),
                 "CurveBox");
  CurveScale = MakeReading(page, "CurveScale");
  BarsLabel = MakeReading(page, "BarsLabel");
  BarsLabel->setFont(WindowFont(13, true));
  const LabRect& bars = LabControlNamed("BarsBox").place;
  Bars = Placed(new ChartBox(page, {bars.width, bars.height}, fieldOf("BarsField"), QString(),
                             tr("Amplitude in % der stärksten")),
                "BarsBox");
  BarsScale = MakeReading(page, "BarsScale");
  MeasureButton = MakeButton(page, "MeasureButton");
  MeasureProgress = Placed(new QProgressBar(page), "MeasureProgress");
  MeasureProgress->setRange(0, 100);
  MeasureProgress->setValue(0);
  CancelMeasureButton = MakeButton(page, "CancelMeasureButton");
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

// 4 ms of cycles every 10 ms, on any machine: the window's own run goes on.
// One stopped because the setting changed leaves its bar at 0.
void LabPanel::MeasureSlice() {
  if (!session_.Measuring()) return;
  const bool more = session_.MeasureFor(std::chrono::milliseconds(4));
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

// As the zoom keys are: a flood of Return in the list keeps nobody waiting.
void LabPanel::ChooseListedOmega(double omega) {
  session_.ChooseOmega(omega);
  if (listPassGoingOn_) {
    listRefreshOwed_ = true;
    return;
  }
  Refresh();
  listPassGoingOn_ = true;
  // Its end comes after every key the window system has handed over with this one.
  QMetaObject::invokeMethod(
      this,
      [this] {
        listPassGoingOn_ = false;
        if (std::exchange(listRefreshOwed_, false)) Refresh();
      },
      Qt::QueuedConnection);
}

void LabPanel::TakeTypedOmega() {
  // A window going away takes the focus from the field: that is no entry.
  if (!std::exchange(omegaEdited_, false) || window()->isHidden()) return;
  if (session_.ChooseTypedOmega(OmegaBox->value())) {
    OmegaBox->setToolTip(QString());
    OmegaBox->setAccessibleDescription(QString());
    Refresh();
    return;
  }
  // Refused: the drive stays, the field says why and shows the drive again.
  const QString why = lab::Written(session_.OmegaRefusal());
  OmegaBox->setToolTip(why);
  OmegaBox->setAccessibleDescription(why);
  QToolTip::showText(OmegaBox->mapToGlobal(QPoint(0, OmegaBox->height())), why, OmegaBox);
  ShowOmega();
}

// The drive's ω in the field, as the readout has it; no edit of the user's.
void LabPanel::ShowOmega() {
  const QSignalBlocker quiet(OmegaBox);
  OmegaBox->setValue(session_.LastResonances().omega);
  omegaEdited_ = false;
}

void LabPanel::StartStandingWave(bool settled) {
  const bool start = session_.StartStandingWave(settled);
  TakeDamping();
  Refresh();
  // Not started yet: "Simulation", from the event loop (its handler runs the loop).
  if (start) {
    QTimer::singleShot(0, &form_, [this] {
      if (!form_.Machine().LoopActive) form_.Press(Command::Simulation);
    });
  }
}

// The list of eigenfrequencies, made anew when the boundary, the coupling
// or the second medium changes.
void LabPanel::ShowModeList() {
  const ControlPositions& controls = session_.Controls();
  const SecondMedium& medium = session_.Medium();
  const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(static_cast<int>(controls.Checked()))
                          .arg(controls.coupling)
                          .arg(medium.on)
                          .arg(medium.junction)
                          .arg(medium.massRatio)
                          .arg(medium.couplingRatio);
  if (key == modesFor_) return;
  modesFor_ = key;
  ModeList->clear();
  for (const ModeEntry& entry : session_.ModeList()) {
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
  MeasureProgress->setValue(qRound(session_.MeasureProgress() * 100));
  ShowModeList();
  if (!OmegaBox->hasFocus()) ShowOmega();
  SliderOmegaButton->setEnabled(m.LabOmega > 0);
  const std::optional<StandingWave> wave = session_.StandingWaveNow();
  StandingWaveButton->setEnabled(wave.has_value());
  BuildUpButton->setEnabled(wave.has_value());
  SetText(StandingWaveReading, lab::Written(korvando::StandingWaveReading(wave)));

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
  // Kept by the box (copies), so a worksheet picture draws the same chart.
  Curve->Redraw([curve = v.curve, marks = v.modes, omega = v.omega, top = v.top, measured = session_.Measured()](Raster& r) {
    DrawResonanceCurve(r, curve, marks, omega, top, CurveCeiling, LabControlNamed("CurveField").place.height, measured);
    return ResonanceAxes(curve, top, CurveCeiling, r.Width(), r.Height());
  });
  Curve->setAccessibleDescription(CurveLabel->text() + QStringLiteral("; ") + CurveScale->text());

  // The time still to compute and the points that had not settled, told
  // by the progress bar.
  QStringList said;
  for (const LabReading& reading : session_.MeasurementWords()) said << lab::Written(reading);
  const QString state = said.join(u' ');
  if (MeasureProgress->toolTip() != state) {
    MeasureProgress->setToolTip(state);
    MeasureProgress->setAccessibleDescription(state);
  }

  Bars->Redraw([bars = v.bars](Raster& r) {
    DrawModeBars(r, bars, LabControlNamed("BarsField").place.height);
    return ModeBarAxes(bars, r.Width(), r.Height());
  });
  Bars->setAccessibleDescription(BarsLabel->text() + QStringLiteral("; ") + BarsScale->text());
}

}  // namespace korvando
