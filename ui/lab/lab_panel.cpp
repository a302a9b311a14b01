// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's panel: its controls, their handlers and the readouts.
#include "ui/lab/lab_panel.h"
#include "ui/lab/readings.h"

#include <QPointer>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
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
#include "front/lab_readings.h"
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

using lab::MakeReading;
using lab::Number;
using lab::SetText;

// --- The diagram's area -----------------------------------------------------------

namespace {

// A power of ten's exponent as it is written above the 10.
QString Superscript(int exponent) {
  static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  QString out;
  for (const QChar c : QString::number(exponent)) out += digits.at(c.digitValue());
  return out;
}

}  // namespace

PlotBox::PlotBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

QRect PlotBox::FieldShown() const { return Times(Field, Zoom()); }

void PlotBox::Redraw(const ProbeTrace& trace) {
  trace_ = &trace;
  energy_ = nullptr;
  shown_ = Draw(picture_, FieldShown().size(), devicePixelRatioF());
  update();
}

void PlotBox::Redraw(const EnergyTrace& energy) {
  trace_ = nullptr;
  energy_ = &energy;
  shown_ = Draw(picture_, FieldShown().size(), devicePixelRatioF());
  update();
}

PlotBox::Drawing PlotBox::Draw(ScreenRaster& picture, QSize field, double dpr) const {
  Drawing d;
  if (!picture.Fit(field, dpr)) return d;
  Raster& pixels = picture.Pixels();
  if (energy_ != nullptr) {
    const double top = EnergyScale(*energy_);
    DrawEnergyPlot(pixels, *energy_, top);
    d.times = TimeTicks(*energy_, pixels.Width());
    d.values = EnergyTicks(top, pixels.Height());
    d.decimals = EnergyDecimals(top);
    d.axis = LabPanel::tr("Energie E");
    if (const int exponent = EnergyExponent(top); exponent > 0) {
      const double unit = std::pow(10.0, exponent);
      for (PlotTick& tick : d.values) tick.value /= unit;
      d.axis += QStringLiteral(" (×10%1)").arg(Superscript(exponent));
    }
    return d;
  }
  static const ProbeTrace none;
  const ProbeTrace& trace = trace_ != nullptr ? *trace_ : none;
  DrawPlot(pixels, trace);
  d.times = TimeTicks(trace, pixels.Width());
  d.values = DisplacementTicks(pixels.Height());
  d.axis = LabPanel::tr("x in Anzeigeeinheiten");
  return d;
}

void PlotBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRect field = FieldShown();
  if (picture_.Image().isNull()) {
    painter.fillRect(field, QColor::fromRgb(PlotField));
  } else {
    painter.drawImage(field.topLeft(), picture_.Image());
  }
  painter.setPen(palette().windowText().color());
  PaintNumbers(painter, field, Zoom(), devicePixelRatioF(), shown_);
}

void PlotBox::PaintFor(QPainter& painter, double scale, const QColor& paper, const QColor& ink) const {
  ScreenRaster picture;
  const Drawing drawing = Draw(picture, Field.size(), scale);
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), Size), paper);
  painter.drawImage(QRectF(Field), picture.Image());
  painter.setPen(ink);
  PaintNumbers(painter, Field, 1.0, scale, drawing);
  painter.restore();
}

// The numbers at the readouts' size, to be read from the back of a room,
// each beside its tick and kept inside the box, in the painter's pen.
void PlotBox::PaintNumbers(QPainter& painter, const QRect& field, double zoom, double dpr, const Drawing& drawing) const {
  const int width = Times(Size.width(), zoom);
  painter.setFont(WindowFont(std::max(1, Times(WindowFontSize, zoom)), false));
  const int line = Times(14, zoom);
  QLocale locale = NumberLocale();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  for (const PlotTick& x : drawing.values) {
    const int row = field.top() + qRound(x.at / dpr);
    const QRect place(0, std::clamp(row - line / 2, 0, field.bottom() - line + 1), field.left() - Times(3, zoom), line);
    painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter, locale.toString(x.value, 'f', drawing.decimals));
  }
  const int numbers = field.bottom() + 1;
  for (const PlotTick& t : drawing.times) {
    const int column = field.left() + qRound(t.at / dpr);
    const int half = Times(20, zoom);
    const QRect place(std::clamp(column - half, 0, width - 2 * half), numbers, 2 * half, line);
    painter.drawText(place, Qt::AlignCenter, locale.toString(t.value, 'f', 0));
  }
  painter.drawText(QRect(field.left(), numbers + line, field.width(), line), Qt::AlignCenter,
                   LabPanel::tr("Zeit t in Zeiteinheiten"));
  // The value axis' name up its left side.
  painter.save();
  painter.translate(0, field.bottom());
  painter.rotate(-90);
  painter.drawText(QRect(0, 0, field.height(), line), Qt::AlignCenter, drawing.axis);
  painter.restore();
}

// --- The panel ---------------------------------------------------------------------

LabPanel::LabPanel(TForm1& form, Session& session)
    : QFrame(form.ClientArea()), form_(form), session_(session), machine_(session.Machine()) {
  setObjectName(QStringLiteral("LabPanel"));
  setAccessibleName(tr("Laboransicht"));
  StylePanel(this, PanelGrey);
  setGeometry(Area);
  CreateControls();
  hide();
  // The junction dragged on the animation: its box follows.
  session_.OnChanged([panel = QPointer<LabPanel>(this)] {
    if (panel && panel->JunctionBox->value() != panel->session_.Medium().junction) panel->TakeDamping();
  });
  // Above the marker panels, so a wide shutter ends at the panel's left edge.
  raise();
  // In the Tab order after the window's last control of the working area and
  // before the info page's "Simulation", so the focus leaves a hidden
  // "Simulation" as it does without the lab view.
  form.InfoCover().WhileUncovered([&] {
    QWidget* previous = form.LastWorkingControl();
    for (QWidget* w : findChildren<QWidget*>()) {
      // Not a popup's list (a combo box's, in a window of its own).
      if (!(w->focusPolicy() & Qt::TabFocus) || w->window() != window()) continue;
      setTabOrder(previous, w);
      previous = w;
    }
  });
  form.Layout().Add(this);

  refresh_.setInterval(RefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &LabPanel::Refresh);
  connect(DampingSlider, &QScrollBar::valueChanged, this, [this](int position) {
    session_.SetDampingPosition(position);
    TakeDamping();
  });
  connect(IdealEndsBox, &QCheckBox::toggled, this, [this](bool on) {
    session_.SetIdealEnds(on);
    Refresh();
  });
  connect(TempoBox, &QComboBox::activated, this, &LabPanel::ChooseTempo);
  connect(StepButton, &QPushButton::clicked, this, &LabPanel::SingleStep);
  connect(ExperimentBox, &QComboBox::activated, this, [this](int index) {
    ExperimentBox->setCurrentIndex(0);
    if (index > 0) emit ExperimentChosen(index - 1);
  });
  connect(StopwatchButton, &QPushButton::clicked, this, &LabPanel::ToggleStopwatch);
  connect(DiagramBox, &QComboBox::currentIndexChanged, this, &LabPanel::Refresh);
  connect(StopwatchPulseBox, &QCheckBox::toggled, this, [this](bool on) {
    session_.Stopwatch(on ? StopwatchAction::PulseStarts : StopwatchAction::PulseDoesNot);
    Refresh();
  });
  connect(ResonancePageButton, &QPushButton::clicked, this, [this] { ShowResonances(true); });
  connect(MeasurementsPageButton, &QPushButton::clicked, this, [this] { ShowResonances(false); });
  connect(ModeList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ChooseListedOmega(item->data(Qt::UserRole).toDouble()); });
  connect(ModeList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseListedOmega(item->data(Qt::UserRole).toDouble()); });
  // The field is shown with its signals held back: a change is the user's.
  connect(OmegaBox, &QDoubleSpinBox::valueChanged, this, [this] { omegaEdited_ = true; });
  // Also when the focus merely passes through: only an edit counts.
  connect(OmegaBox, &QDoubleSpinBox::editingFinished, this, &LabPanel::TakeTypedOmega);
  connect(SliderOmegaButton, &QPushButton::clicked, this, [this] { ChooseOmega(0); });
  connect(StandingWaveButton, &QPushButton::clicked, this, [this] { StartStandingWave(true); });
  connect(BuildUpButton, &QPushButton::clicked, this, [this] { StartStandingWave(false); });
  connect(MeasureButton, &QPushButton::clicked, this, &LabPanel::StartMeasuring);
  connect(CancelMeasureButton, &QPushButton::clicked, this, &LabPanel::StopMeasuring);
  measureSlices_.setInterval(10);
  connect(&measureSlices_, &QTimer::timeout, this, &LabPanel::MeasureSlice);
  connect(StopwatchResetButton, &QPushButton::clicked, this, [this] {
    session_.Stopwatch(StopwatchAction::Reset);
    Refresh();
  });
  ShowTempo(form.Pacer().CycleRate());
}

void LabPanel::CreateControls() {
  using lab::MakeButton;
  using lab::MakeLabel;
  using lab::Placed;
  // Two pages at the panel's place: the measurements, and the resonances.
  MeasurementsPage = Placed(new QWidget(this), "MeasurementsPage");
  QWidget* page = MeasurementsPage;
  MeasurementsLabel = MakeLabel(page, "MeasurementsLabel");
  ResonancePageButton = MakeButton(page, "ResonancePageButton");
  MediaPageButton = MakeButton(page, "MediaPageButton");
  MeasurementsLabel->setFont(WindowFont(13, true));
  FrequencyReading = MakeReading(page, "FrequencyReading");
  AmplitudeReading = MakeReading(page, "AmplitudeReading");
  CouplingReading = MakeReading(page, "CouplingReading");
  TimeStepReading = MakeReading(page, "TimeStepReading");
  TimeReading = MakeReading(page, "TimeReading");
  PeriodReading = MakeReading(page, "PeriodReading");
  SpeedReading = MakeReading(page, "SpeedReading");
  WavelengthReading = MakeReading(page, "WavelengthReading");
  MarkerReading = MakeReading(page, "MarkerReading");

  DampingReading = MakeReading(page, "DampingReading");
  const LabRect& damping = LabControlNamed("DampingSlider").place;
  DampingSlider = MakeSlider(page, korvando::DampingSlider, damping.left, damping.top, damping.width, damping.height,
                             lab::Tr(LabControlNamed("DampingSlider").accessible));
  IdealEndsBox = Placed(new QCheckBox(lab::Tr(LabControlNamed("IdealEndsBox").caption), page), "IdealEndsBox");

  TempoLabel = MakeLabel(page, "TempoLabel");
  TempoBox = Placed(new QComboBox(page), "TempoBox");
  TempoBox->setPalette(QApplication::style()->standardPalette());
  TempoLabel->setBuddy(TempoBox);  // a screen reader names the box by its label
  for (const long rate : Tempos) {
    TempoBox->addItem(TempoName(rate), static_cast<qlonglong>(rate));
    TempoBox->setItemData(TempoBox->count() - 1, TempoMeaning(rate), Qt::ToolTipRole);
  }

  StepButton = MakeButton(page, "StepButton");
  StepSizeBox = Placed(new QComboBox(page), "StepSizeBox");
  StepSizeBox->setPalette(QApplication::style()->standardPalette());
  for (const StepSize size : StepSizes) {
    switch (size) {
      case StepSize::Frame: StepSizeBox->addItem(tr("ein Bild")); break;
      case StepSize::Cycle: StepSizeBox->addItem(tr("ein Zyklus (Δt)")); break;
      case StepSize::TenthOfAUnit: StepSizeBox->addItem(tr("%1 Zeiteinheiten").arg(Number(0.1, 1))); break;
      case StepSize::Unit: StepSizeBox->addItem(tr("1 Zeiteinheit")); break;
    }
  }

  StopwatchReading = MakeReading(page, "StopwatchReading");
  StopwatchButton = MakeButton(page, "StopwatchButton");
  StopwatchResetButton = MakeButton(page, "StopwatchResetButton");
  StopwatchPulseBox = Placed(new QCheckBox(lab::Tr(LabControlNamed("StopwatchPulseBox").caption), page), "StopwatchPulseBox");

  ExperimentBox = Placed(new QComboBox(page), "ExperimentBox");
  ExperimentBox->setPalette(QApplication::style()->standardPalette());
  ExperimentBox->addItem(tr("Versuch starten …"));
  for (const ReadyExperiment& experiment : ReadyExperiments()) ExperimentBox->addItem(NameOf(experiment));

  DiagramBox = Placed(new QComboBox(page), "DiagramBox");
  DiagramBox->setPalette(QApplication::style()->standardPalette());
  DiagramBox->setFont(WindowFont(13, true));
  DiagramBox->view()->setAccessibleName(DiagramBox->accessibleName());  // its list, made by the font's change
  DiagramBox->addItem(tr("Weg-Zeit-Diagramm"));
  DiagramBox->addItem(tr("Energie-Zeit-Diagramm"));
  PlotLegend = MakeReading(page, "PlotLegend");
  Plot = Placed(new PlotBox(page), "PlotBox");

  CreateResonancePage();
  CreateMediaPage();
}

void LabPanel::SetShown(bool shown) {
  if (!shown) StopMeasuring();
  session_.SetLab(shown);
  setVisible(shown);
  if (shown) {
    refresh_.start();
  } else {
    refresh_.stop();
  }
  TakeDamping();
}

// The slider shows the chosen γ and the box the ideal ends, whoever chose them.
void LabPanel::TakeDamping() {
  const QSignalBlocker quiet(DampingSlider);
  DampingSlider->setValue(session_.DampingPosition());
  const QSignalBlocker quietBox(IdealEndsBox);
  IdealEndsBox->setChecked(session_.IdealEnds());
  TakeMedium();
  Refresh();
}

void LabPanel::Refresh() {
  const WaveMachine& m = machine_;
  // The readouts from the parameters the next step takes from the sliders,
  // also before the run starts and while it is paused.
  const std::vector<LabReading> readings = session_.Readings();
  for (const LabReading& reading : readings) {
    if (auto* label = MeasurementsPage->findChild<QLabel*>(QLatin1String(reading.name))) {
      SetText(label, lab::Written(reading));
    }
  }
  // The media's readout: its lines in one label.
  QStringList media;
  for (const LabReading& reading : readings) {
    if (QLatin1String(reading.name) == QLatin1String("MediaReading")) media << lab::Written(reading);
  }
  SetText(MediaReading, media.join(QLatin1Char('\n')));
  // The pulse starts and stops the stopwatch by itself: its button follows.
  const StopwatchWords stopwatch = StopwatchWordsOf(m.StopwatchRunning);
  SetText(StopwatchButton, tr(stopwatch.caption));
  const QString stopwatchName = tr(stopwatch.accessible);
  if (StopwatchButton->accessibleName() != stopwatchName) StopwatchButton->setAccessibleName(stopwatchName);

  const bool energy = DiagramShown() == Diagram::Energy;
  const DiagramWords words = session_.WordsOf(energy ? korvando::Diagram::Energy : korvando::Diagram::Displacement);
  SetText(PlotLegend, lab::Written(words.legend));
  const QString description = lab::Written(words.description);
  if (energy) {
    Plot->Redraw(m.EnergyCurve);
  } else {
    Plot->Redraw(m.Trace);
  }
  if (Plot->accessibleDescription() != description) Plot->setAccessibleDescription(description);
  if (!ResonancePage->isHidden()) RefreshResonances();
}

// While paused: the chosen step; while running it pauses first, as "Stopp"
// does, so "Weiter" shows.
void LabPanel::SingleStep() { session_.SingleStep(ChosenStepSize(), form_.Pacer().CyclesPerFrame()); }

StepSize LabPanel::ChosenStepSize() const { return StepSizes[std::max(0, StepSizeBox->currentIndex())]; }

QString LabPanel::TempoName(long cycleRate) {
  return cycleRate == 0 ? tr("Maschinentempo")
                        : tr("×%1").arg(NumberLocale().toString(cycleRate / static_cast<double>(MenuCycleRate)));
}

LabPanel::Diagram LabPanel::DiagramShown() const {
  return DiagramBox->currentIndex() == 1 ? Diagram::Energy : Diagram::Displacement;
}

std::string LabPanel::MeasurementTable(TableStyle style) const {
  const korvando::MeasurementTable table = !ResonancePage->isHidden()           ? korvando::MeasurementTable::Curve
                                           : DiagramShown() == Diagram::Energy ? korvando::MeasurementTable::Energy
                                                                                : korvando::MeasurementTable::Displacement;
  std::vector<std::string> header;
  for (const LabReading& column : session_.TableHeader(table)) header.push_back(lab::Written(column).toStdString());
  return session_.TableOf(table, header, style);
}

// As the page shows them, each under its title and what its colours mean,
// on white paper with black numbers.
std::vector<PrintDiagram> LabPanel::PrintDiagrams() const {
  const auto line = [](const QString& text) { return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')); };
  if (!ResonancePage->isHidden()) {
    return {{CurveLabel->text(), line(CurveScale->text()), Curve->Base(),
             [this](QPainter& painter, double scale) { Curve->PaintFor(painter, scale, Qt::white, Qt::black); }},
            {BarsLabel->text(), line(BarsScale->text()), Bars->Base(),
             [this](QPainter& painter, double scale) { Bars->PaintFor(painter, scale, Qt::white, Qt::black); }}};
  }
  return {{DiagramBox->currentText(), PlotLegend->text(), PlotBox::Size,
           [this](QPainter& painter, double scale) { Plot->PaintFor(painter, scale, Qt::white, Qt::black); }}};
}

// "t = 12,345 Zeiteinheiten · ω = 10,6 1/Zeiteinheit (f = 1,69 1/Zeiteinheit)
// · A = 0,8 · k = 600 · festes Ende · γ = 0,00 · Markierungen bei …"
// With a second medium: "… · zweites Medium ab Pendel 33: m₂/m₁ = 4,00, …".
QString LabPanel::SettingsCaption(const Session& session) {
  const std::optional<LabReading> media = session.MediaCaption();
  return lab::Written(session.Caption()) + (media ? QStringLiteral(" · ") + lab::Written(*media) : QString());
}

void LabPanel::ToggleStopwatch() {
  session_.Stopwatch(StopwatchAction::StartOrStop);
  Refresh();
}

void LabPanel::ShowTempo(long cycleRate) {
  int index = TempoBox->findData(static_cast<qlonglong>(cycleRate));
  if (index < 0) {
    while (TempoBox->count() > static_cast<int>(std::size(Tempos))) TempoBox->removeItem(TempoBox->count() - 1);
    TempoBox->addItem(tr("%n Zyklen je Sekunde", nullptr, static_cast<int>(cycleRate)), static_cast<qlonglong>(cycleRate));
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
  // The count's plural form as the language has it (Polish: 1 cykl, 2 cykle, 5 cykli).
  return tr("Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.", nullptr, static_cast<int>(cycleRate));
}

void LabPanel::ChooseTempo(int index) { emit TempoChosen(TempoBox->itemData(index).toLongLong()); }

}  // namespace korvando
