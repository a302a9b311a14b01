// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view on the real window: off at a fresh start, its place at every
// zoom, the fit that counts it, the Tab order, the readouts, and the damping,
// tempo, single step and stopwatch acting on the run.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "form_fixture.h"
#include "form_script.h"
#include "front/hands.h"
#include "sim/chain_response.h"
#include "sim/lab_physics.h"
#include "ui/window/controls.h"
#include "ui/lab/lab_panel.h"

namespace korvando {
namespace {

using testing::FormScript;
using testing::FormTest;

class LabView : public FormTest {
 protected:
  LabPanel& Panel() {
    view->SetLab(true);
    return *view->Panel();
  }
  QAction* LabAction() {
    for (QAction* a : view->ViewMenu()->actions())
      if (a->text() == QStringLiteral("Laboransicht")) return a;
    return nullptr;
  }
};

TEST_F(LabView, IsOffAtAFreshStartAndSwitchedByItsMenuEntryAndCtrlL) {
  EXPECT_FALSE(view->Lab());
  EXPECT_EQ(form->findChild<LabPanel*>(), nullptr) << "nothing of it exists before it is asked for";
  EXPECT_EQ(form->Layout().Size(), TForm1::ClientSize);
  QAction* action = LabAction();
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isCheckable());
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  action->trigger();
  EXPECT_TRUE(view->Lab());
  EXPECT_TRUE(view->Settings().lab);
  EXPECT_TRUE(view->Panel()->isVisible());
  EXPECT_EQ(form->Layout().Size(), LabPanel::LayoutSize);
  QApplication::processEvents();  // a second choice comes in an event pass of its own
  action->trigger();
  EXPECT_FALSE(view->Lab());
  EXPECT_TRUE(view->Panel()->isHidden());
  EXPECT_EQ(form->Layout().Size(), TForm1::ClientSize);
}

// The panel's place and the layout's size at 1 : 1 and at a zoom; a fit
// counts the whole wider layout.
TEST_F(LabView, StandsRightOfTheLayoutAtEveryZoomAndTheFitCountsIt) {
  LabPanel& panel = Panel();
  EXPECT_EQ(panel.geometry(), QRect(1018, 8, 300, 681));
  EXPECT_EQ(panel.Plot->geometry(), QRect(8, 462, 284, 212));
  view->SetZoom(2.0);
  EXPECT_EQ(panel.geometry(), QRect(2036, 16, 600, 1362));
  EXPECT_EQ(panel.Plot->geometry(), QRect(16, 924, 568, 424));
  EXPECT_EQ(form->ClientArea()->minimumSize(), QSize(2652, 1378));
  view->SetZoom(1.0);
  form->resize(1920, 1050);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const QSize area = form->ScrollArea()->size();
  const double expected =
      std::floor(std::min(area.width() / 1326.0, area.height() / 689.0) / 0.05 + 1e-9) * 0.05;
  EXPECT_DOUBLE_EQ(view->FitZoom(), std::max(1.0, expected));
}

// Every control of the panel comes after the window's own in the Tab order.
TEST_F(LabView, ItsControlsFollowTheWindowsOwnInTheTabOrder) {
  LabPanel& panel = Panel();
  form->HideInfoPage();
  bool inPanel = false;
  std::set<QWidget*> seen;
  int labStops = 0;
  for (QWidget* w = form->nextInFocusChain(); w != form && seen.insert(w).second; w = w->nextInFocusChain()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(form)) continue;
    const bool lab = panel.isAncestorOf(w);
    if (lab) {
      inPanel = true;
      ++labStops;
    } else if (inPanel && w->window() == form && form->ClientArea()->isAncestorOf(w)) {
      ADD_FAILURE() << w->objectName().toStdString() << " after the lab view's controls";
    }
  }
  EXPECT_GE(labStops, 5);  // damping, tempo, single step and the stopwatch's two buttons
  // "Simulation" hidden by its own press hands the focus on as without the
  // lab view: not into the panel, whose place would scroll a zoomed window.
  form->Panel7->show();
  form->activateWindow();
  form->Button8->setFocus();
  form->HideInfoPage();
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == nullptr || !panel.isAncestorOf(focus)) << focus->objectName().toStdString();
  // Each a name a screen reader reads out, the diagram too.
  for (QWidget* w : panel.findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) && w != panel.Plot && w != panel.Curve && w != panel.Bars) continue;
    if (w->objectName().startsWith(QLatin1String("qt_"))) continue;  // a part of its owner (the spin box's field)
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
        << w->objectName().toStdString() << " " << w->metaObject()->className() << " in "
        << w->parentWidget()->objectName().toStdString();
  }
}

TEST_F(LabView, ReadoutsShowTheStepsParametersAndTheChainsPhysics) {
  LabPanel& panel = Panel();
  EXPECT_EQ(panel.FrequencyReading->text(), QStringLiteral("Frequenz ω = 10,6 1/Zeiteinheit,\nf = ω/2π = 1,69 1/Zeiteinheit"));
  EXPECT_EQ(panel.AmplitudeReading->text(), QStringLiteral("Amplitude A = 0,8 Anzeigeeinheiten"));
  EXPECT_EQ(panel.CouplingReading->text(), QStringLiteral("Kopplung k = 600 1/Zeiteinheit²"));
  EXPECT_EQ(panel.TimeStepReading->text(), QStringLiteral("Zeitschritt Δt = 0,0005 Zeiteinheiten"));
  EXPECT_EQ(panel.TimeReading->text(), QStringLiteral("Zeit t = 0,000 Zeiteinheiten (Maschinentempo)"));
  EXPECT_EQ(panel.PeriodReading->text(), QStringLiteral("Periode T = 0,593 Zeiteinheiten"));
  EXPECT_EQ(panel.SpeedReading->text(), QStringLiteral("Wellengeschwindigkeit c = 24,5 Pendelabstände je Zeiteinheit"));
  EXPECT_EQ(panel.WavelengthReading->text(), QStringLiteral("Wellenlänge λ = 14,4 Pendelabstände"));
  EXPECT_EQ(panel.DampingReading->text(), QStringLiteral("Dämpfung γ = 0 1/Zeiteinheit"));
  EXPECT_EQ(panel.StopwatchReading->text(), QStringLiteral("Stoppuhr 0,000 Zeiteinheiten"));
  // The lines where they start, and their distance, in one measure.
  EXPECT_EQ(panel.MarkerReading->text(), QStringLiteral("Markierungen bei 0,0 und 66,7 Pendelabständen, Abstand 66,7"));
  form->ScrollBar5->setValue(8 + 15 * 14);
  form->ScrollBar6->setValue(8 + 15 * 29);
  form->ScrollBar1->setValue(200);
  form->ScrollBar3->setValue(1700);
  form->ScrollBar4->setValue(3);
  panel.Refresh();
  EXPECT_EQ(panel.MarkerReading->text(), QStringLiteral("Markierungen bei 14,0 und 29,0 Pendelabständen, Abstand 15,0"));
  EXPECT_EQ(panel.FrequencyReading->text(), QStringLiteral("Frequenz ω = 20,0 1/Zeiteinheit,\nf = ω/2π = 3,18 1/Zeiteinheit"));
  EXPECT_EQ(panel.TimeStepReading->text(), QStringLiteral("Zeitschritt Δt = 0,00003 Zeiteinheiten"));
  EXPECT_EQ(panel.WavelengthReading->text(),
            QStringLiteral("Wellenlänge λ = %1 Pendelabstände").arg(QLocale(QLocale::German).toString(*Wavelength(20, 1700), 'f', 1)));
  EXPECT_EQ(panel.PlotLegend->text(), QStringLiteral("blau: Pendel 14, rot: Pendel 29"));
  EXPECT_TRUE(panel.Plot->accessibleDescription().contains(QStringLiteral("Pendel 14")));
  EXPECT_EQ(Machine().Trace.left, 14);
  EXPECT_EQ(Machine().Trace.right, 29);
}

// The damping acts only while the lab view shows: hidden, the machine runs as
// the window alone has it.
TEST_F(LabView, DampingSliderSetsGammaWhileTheViewShows) {
  LabPanel& panel = Panel();
  EXPECT_EQ(panel.DampingSlider->minimum(), 0);
  panel.DampingSlider->setValue(261);
  EXPECT_NEAR(Machine().ViscousDamping, 0.398, 0.0005);
  EXPECT_EQ(panel.DampingReading->text(), QStringLiteral("Dämpfung γ = 0,398 1/Zeiteinheit"));
  view->SetLab(false);
  EXPECT_EQ(Machine().ViscousDamping, 0.0);
  EXPECT_FALSE(Machine().Recording);
  view->SetLab(true);
  EXPECT_NEAR(Machine().ViscousDamping, 0.398, 0.0005);
  EXPECT_TRUE(Machine().Recording);
}

// "ideale Enden" beside the damping: the box sets them, and an experiment
// that carries them shows them on the box.
TEST_F(LabView, TheIdealEndsBoxTakesTheRampAwayAtTheEnds) {
  LabPanel& panel = Panel();
  EXPECT_FALSE(panel.IdealEndsBox->isChecked());
  EXPECT_EQ(panel.IdealEndsBox->text(), QStringLiteral("ideale Enden"));
  EXPECT_FALSE(panel.IdealEndsBox->accessibleDescription().isEmpty());
  panel.IdealEndsBox->setChecked(true);
  EXPECT_TRUE(Machine().IdealEnds);
  EXPECT_TRUE(form->TheSession().CurrentExperiment().idealEnds);
  Experiment e = form->TheSession().CurrentExperiment();
  e.idealEnds = false;
  form->TheSession().ApplyExperiment(e);
  panel.TakeDamping();
  EXPECT_FALSE(panel.IdealEndsBox->isChecked());
  EXPECT_FALSE(Machine().IdealEnds);
}

// The media's page from the measurements' page and back: its boxes set
// the second medium in the machine, and a medium set elsewhere shows on
// them.
TEST_F(LabView, TheMediaPageSetsTheSecondMedium) {
  LabPanel& panel = Panel();
  EXPECT_EQ(panel.MediaPageButton->text(), QStringLiteral("Medien"));
  panel.MediaPageButton->click();
  EXPECT_TRUE(panel.MediaPage->isVisible());
  EXPECT_FALSE(panel.MeasurementsPage->isVisible());
  EXPECT_FALSE(Machine().Medium.on);
  panel.MediumBox->setChecked(true);
  panel.JunctionBox->setValue(40);
  panel.MassRatioBox->setValue(4.0);
  panel.CouplingRatioBox->setValue(0.5);
  EXPECT_EQ(Machine().Medium, (SecondMedium{true, 40, 4.0, 0.5}));
  form->TheSession().SetMedium({true, 12, 0.25, 3.0});
  panel.TakeDamping();
  EXPECT_EQ(panel.JunctionBox->value(), 12);
  EXPECT_DOUBLE_EQ(panel.MassRatioBox->value(), 0.25);
  EXPECT_DOUBLE_EQ(panel.CouplingRatioBox->value(), 3.0);
  EXPECT_EQ(Machine().Medium, (SecondMedium{true, 12, 0.25, 3.0})) << "showing it changed nothing";
  panel.MatchedEndBox->setChecked(true);
  EXPECT_TRUE(Machine().MatchedEnd);
  form->TheSession().SetMatchedEnd(false);
  panel.TakeDamping();
  EXPECT_FALSE(panel.MatchedEndBox->isChecked());
  panel.MediaBackButton->click();
  EXPECT_TRUE(panel.MeasurementsPage->isVisible());
  EXPECT_FALSE(panel.MediaPage->isVisible());
}

// The media page names r and t a pulse measured beside the computed ones:
// upside down from a heavier medium, upright from a lighter, each within
// 2 % of the long waves' factor.
TEST_F(LabView, TheMediaPageNamesTheMeasuredFactors) {
  LabPanel& panel = Panel();
  panel.MediaPageButton->click();
  panel.MediumBox->setChecked(true);
  panel.JunctionBox->setValue(40);
  struct Case {
    double massRatio, r, t;
  };
  for (const Case& c : {Case{4.0, -1.0 / 3, 2.0 / 3}, Case{0.25, 1.0 / 3, 4.0 / 3}}) {
    SCOPED_TRACE(c.massRatio);
    panel.MassRatioBox->setValue(c.massRatio);
    const QString text = panel.MediaReading->text();
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("mit einem Puls gemessen: r = (\\S+), t = (\\S+)")).match(text);
    ASSERT_TRUE(found.hasMatch()) << text.toStdString();
    bool ok1 = false, ok2 = false;
    const double r = NumberLocale().toDouble(found.captured(1), &ok1);
    const double t = NumberLocale().toDouble(found.captured(2), &ok2);
    ASSERT_TRUE(ok1 && ok2) << found.captured(0).toStdString();
    EXPECT_NEAR(r, c.r, 0.02 * std::fabs(c.r));
    EXPECT_NEAR(t, c.t, 0.02 * c.t);
  }
}

// The junction's line dragged with the mouse on the animation: the cursor
// offers it, the junction follows the pointer within its limits, and the
// media page's box shows where it is.
TEST_F(LabView, TheJunctionsLineIsDraggedOnTheAnimation) {
  LabPanel& panel = Panel();
  form->HideInfoPage();
  panel.MediaPageButton->click();
  panel.MediumBox->setChecked(true);
  panel.JunctionBox->setValue(33);
  QWidget* area = form->PaintBox1;
  const auto at = [&](double column) { return QPoint(qRound(column) - MarkerColumn(0), 300) * form->LayoutZoom(); };
  const auto mouse = [&](QEvent::Type type, QPoint where, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(where), area->mapToGlobal(QPointF(where)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
  };
  mouse(QEvent::MouseMove, at(JunctionColumn(33)), Qt::NoButton);
  EXPECT_EQ(area->cursor().shape(), Qt::SizeHorCursor);
  mouse(QEvent::MouseButtonPress, at(JunctionColumn(33)), Qt::LeftButton);
  mouse(QEvent::MouseMove, at(JunctionColumn(40)), Qt::LeftButton);
  EXPECT_EQ(Machine().Medium.junction, 40);
  EXPECT_EQ(panel.JunctionBox->value(), 40) << "the box follows the line";
  mouse(QEvent::MouseMove, at(JunctionColumn(MostJunction + 5)), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, at(JunctionColumn(MostJunction + 5)), Qt::NoButton);
  EXPECT_EQ(Machine().Medium.junction, MostJunction);
  EXPECT_EQ(panel.JunctionBox->value(), MostJunction);
  EXPECT_EQ(form->ScrollBar5->value(), LeftMarkerSlider.start) << "the marker lines stay";
}

// None at the left end, then 0.001 to 2 on a logarithmic scale, a hundred
// positions to every tenfold γ, read with three significant digits (also by
// a screen reader); every position is the one its γ shows.
TEST_F(LabView, TheDampingSliderReachesSmallGammasFinely) {
  LabPanel& panel = Panel();
  struct Row {
    int position;
    double gamma;
    const char* reading;
  };
  for (const Row& row : {Row{0, 0.0, "0"}, Row{1, 0.001, "0,00100"}, Row{2, 0.001023, "0,00102"}, Row{101, 0.01, "0,0100"},
                         Row{201, 0.1, "0,100"}, Row{231, 0.1995, "0,200"}, Row{301, 1.0, "1,00"},
                         Row{panel.DampingSlider->maximum(), 2.0, "2,00"}}) {
    SCOPED_TRACE(row.position);
    panel.DampingSlider->setValue(row.position);
    EXPECT_NEAR(Machine().ViscousDamping, row.gamma, row.gamma * 0.001);
    EXPECT_EQ(panel.DampingReading->text(), QStringLiteral("Dämpfung γ = %1 1/Zeiteinheit").arg(QLatin1String(row.reading)));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel.DampingSlider);
    EXPECT_EQ(a->text(QAccessible::Value), QLatin1String(row.reading));
  }
  for (int position = panel.DampingSlider->minimum(); position <= panel.DampingSlider->maximum(); ++position) {
    ASSERT_EQ(DampingPositionOf(ViscousDampingOf(position)), position);
    if (position > 1) {
      ASSERT_GT(ViscousDampingOf(position), ViscousDampingOf(position - 1));
    }
  }
  // A γ set elsewhere (a file) shows at its nearest position, and reads as itself.
  form->TheSession().SetDamping(0.0123);
  panel.TakeDamping();
  EXPECT_EQ(panel.DampingSlider->value(), 110);
  EXPECT_EQ(panel.DampingReading->text(), QStringLiteral("Dämpfung γ = 0,0123 1/Zeiteinheit"));
}

// The tempo box and the menu's steady speed are one state.
TEST_F(LabView, TempoIsTheSteadySpeedTheMenuShowsToo) {
  LabPanel& panel = Panel();
  QComboBox* box = panel.TempoBox;
  EXPECT_EQ(box->count(), 6);
  EXPECT_EQ(box->currentText(), QStringLiteral("Maschinentempo"));
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  EXPECT_EQ(items, QStringList({"Maschinentempo", "×0,1", "×0,25", "×0,5", "×1", "×2"}));
  // Each entry says what it is: the machine's own rate differs from one computer to the next.
  EXPECT_TRUE(box->itemData(0, Qt::ToolTipRole).toString().contains(QStringLiteral("nicht auf jedem Rechner gleich")));
  EXPECT_TRUE(box->itemData(4, Qt::ToolTipRole).toString().contains(QStringLiteral("2000 Zyklen je Sekunde")));
  EXPECT_EQ(box->accessibleDescription(), box->itemData(0, Qt::ToolTipRole).toString());
  int changes = 0;
  QObject::connect(view, &ClassroomView::ViewChanged, [&] { ++changes; });
  box->setCurrentIndex(4);
  emit box->activated(4);
  EXPECT_EQ(view->CycleRate(), 2000);
  EXPECT_EQ(changes, 1) << "remembered";
  QAction* steady = nullptr;
  for (QAction* a : view->ViewMenu()->actions())
    if (a->text() == QStringLiteral("Gleichmäßige Geschwindigkeit")) steady = a;
  ASSERT_NE(steady, nullptr);
  EXPECT_TRUE(steady->isChecked());
  steady->trigger();  // off in the menu: the box follows
  EXPECT_EQ(view->CycleRate(), 0);
  EXPECT_EQ(box->currentText(), QStringLiteral("Maschinentempo"));
  view->SetCycleRate(3000);  // as --cycle-rate 3000 asks
  EXPECT_EQ(box->currentText(), QStringLiteral("3000 Zyklen je Sekunde"));
  view->SetCycleRate(4000);
  EXPECT_EQ(box->currentText(), QStringLiteral("×2"));
  EXPECT_EQ(CyclesPerFrame(2000, 60), 33);
  EXPECT_EQ(CyclesPerFrame(200, 60), 3);
  EXPECT_EQ(CyclesPerFrame(0, 60), 1);
  // The single step goes by the screen the window is on: offscreen, 60 Hz.
  EXPECT_EQ(form->Pacer().RefreshRate(), 60.0);
}

// In the running loop: the single step pauses ("Weiter" shows) and advances
// by one cycle at a time at the machine's tempo; the stopwatch counts the
// simulation time of the cycles that ran, steps included.
TEST_F(LabView, SingleStepAndStopwatchActOnTheRun) {
  LabPanel& panel = Panel();
  FormScript script(*form);
  double timeAtStart = 0, timeAtPause = 0, timeAtStop = 0;
  script.script[3] = [&] { form->Button6->click(); };  // AN
  script.script[100] = [&] {
    panel.StopwatchButton->click();
    timeAtStart = Machine().SimTime;
    EXPECT_EQ(panel.StopwatchButton->text(), QStringLiteral("Anhalten"));
  };
  script.script[200] = [&] {
    panel.StepButton->click();  // while running: pauses first
    EXPECT_TRUE(Machine().Paused);
    EXPECT_FALSE(form->Button4->isHidden()) << "Weiter shows";
    timeAtPause = Machine().SimTime;
  };
  script.script[202] = [&] {
    EXPECT_NEAR(Machine().SimTime - timeAtPause, Machine().TimeStep, 1e-15) << "one cycle";
    panel.StepButton->click();
  };
  script.script[204] = [&] {
    EXPECT_NEAR(Machine().SimTime - timeAtPause, 2 * Machine().TimeStep, 1e-15);
    EXPECT_TRUE(Machine().Paused);
    form->Button4->click();  // Weiter
  };
  script.script[300] = [&] {
    panel.StopwatchButton->click();
    timeAtStop = Machine().SimTime;
    panel.Refresh();
  };
  script.script[310] = [&] { form->Button2->click(); };
  form->Button8->click();
  EXPECT_NEAR(Machine().StopwatchTime, timeAtStop - timeAtStart, 1e-12);
  EXPECT_EQ(panel.StopwatchReading->text(),
            QStringLiteral("Stoppuhr %1 Zeiteinheiten").arg(QLocale(QLocale::German).toString(Machine().StopwatchTime, 'f', 3)));
  panel.StopwatchResetButton->click();
  EXPECT_EQ(Machine().StopwatchTime, 0);
  EXPECT_EQ(panel.StopwatchReading->text(), QStringLiteral("Stoppuhr 0,000 Zeiteinheiten"));
}

// How far one single step goes: a frame's worth of cycles, one cycle, or a
// time at the step size in force (at least one cycle).
struct StepCase {
  LabPanel::StepSize size;
  double timeStep;
  long cyclesPerFrame;
  long cycles;
};

TEST(LabStep, RunsTheCyclesOfTheChosenSize) {
  using Size = LabPanel::StepSize;
  for (const StepCase& c : {StepCase{Size::Frame, 0.0005, 33, 33}, StepCase{Size::Frame, 0.0005, 0, 1},
                            StepCase{Size::Cycle, 0.0005, 33, 1}, StepCase{Size::TenthOfAUnit, 0.0005, 33, 200},
                            StepCase{Size::Unit, 0.0005, 33, 2000}, StepCase{Size::Unit, 0.00003, 1, 33333},
                            StepCase{Size::TenthOfAUnit, 0.5, 1, 1}}) {
    SCOPED_TRACE(c.timeStep);
    EXPECT_EQ(LabPanel::StepCycles(c.size, c.timeStep, c.cyclesPerFrame), c.cycles);
  }
}

// "1 Zeiteinheit" chosen: one click runs 2000 cycles at Δt = 0.0005 and
// stays paused.
TEST_F(LabView, ASingleStepOfOneUnitOfTimeRunsItsCycles) {
  LabPanel& panel = Panel();
  ASSERT_EQ(panel.StepSizeBox->count(), 4);
  EXPECT_EQ(panel.StepSizeBox->itemText(3), QStringLiteral("1 Zeiteinheit"));
  FormScript script(*form);
  double timeAtPause = 0;
  script.script[3] = [&] { form->Button6->click(); };  // AN
  script.script[100] = [&] {
    panel.StepSizeBox->setCurrentIndex(3);
    panel.StepButton->click();
    timeAtPause = Machine().SimTime;
  };
  script.script[2101] = [&] {
    EXPECT_NEAR(Machine().SimTime - timeAtPause, 1.0, 1e-9);
    EXPECT_TRUE(Machine().Paused);
    form->Button2->click();  // Ende
  };
  form->Button8->click();
  EXPECT_NEAR(Machine().SimTime - timeAtPause, 1.0, 1e-9);
}

// The diagram's numbers: the times below the field are whole multiples of
// two within the last ten units, at the columns of their ticks.
TEST_F(LabView, TheDiagramNumbersTheTimesOfItsTicks) {
  LabPanel& panel = Panel();
  for (int cycle = 0; cycle <= 24'000; ++cycle) Machine().Trace.Record(cycle * 0.0005, 0, 0);
  panel.Refresh();
  const std::vector<PlotTick>& times = panel.Plot->TimesWritten();
  ASSERT_EQ(times.size(), 6u);
  EXPECT_DOUBLE_EQ(times.front().value, 2.0);
  EXPECT_DOUBLE_EQ(times.back().value, 12.0);
  // The numbers are drawn: the row below the field is not all the panel's colour.
  const QImage box = panel.Plot->grab().toImage();
  const int numbers = PlotBox::Field.bottom() + 7;
  int ink = 0;
  for (int x = 0; x < box.width(); ++x) ink += box.pixelColor(x, numbers) != PanelGrey;
  EXPECT_GT(ink, 6);
}

// The resonance page lists the fixed end's first eigenfrequencies at k = 600;
// choosing one drives the chain at exactly that ω (the slider shows the
// nearest position), moving the slider hands the drive back, and the lab
// view hidden leaves the slider alone in charge.
TEST_F(LabView, TheResonancePageDrivesAtTheChosenEigenfrequency) {
  LabPanel& panel = Panel();
  form->RadioButton2->click();  // fixed end
  panel.ResonancePageButton->click();
  EXPECT_TRUE(panel.ResonancePage->isVisible());
  EXPECT_FALSE(panel.MeasurementsPage->isVisible());
  ASSERT_EQ(panel.ModeList->count(), LabPanel::ModesListed);
  EXPECT_EQ(panel.ModeList->item(0)->text(), QStringLiteral("1.  ω = 1,184;  λ = 130,0,  λ/2 = 65,0 Pendelabstände"));
  EXPECT_TRUE(panel.ModeList->item(4)->text().startsWith(QStringLiteral("5.  ω = 5,905")));
  emit panel.ModeList->itemActivated(panel.ModeList->item(4));
  const double fifth = Eigenfrequencies(Boundary::FixedEnd, 600, 5).back();
  EXPECT_EQ(Machine().LabOmega, fifth);
  EXPECT_EQ(form->ScrollBar1->value(), 59) << "the nearest position";
  Machine().SampleParameters(form->ReadControls());
  EXPECT_EQ(Machine().Omega, fifth) << "the drive takes the exact ω";
  EXPECT_TRUE(panel.WaveSpeedsReading->text().contains(QStringLiteral("Phase (harmonische Welle) ω·λ/2π = ")));
  // Below the slider's range: the first harmonic at 1.184.
  emit panel.ModeList->itemActivated(panel.ModeList->item(0));
  EXPECT_EQ(form->ScrollBar1->value(), form->ScrollBar1->minimum());
  Machine().SampleParameters(form->ReadControls());
  EXPECT_NEAR(Machine().Omega, 1.184, 0.0005);
  // Hidden, the slider alone decides; shown again, the chosen ω is back.
  view->SetLab(false);
  Machine().SampleParameters(form->ReadControls());
  EXPECT_DOUBLE_EQ(Machine().Omega, form->ScrollBar1->value() / 10.0);
  view->SetLab(true);
  EXPECT_NEAR(Machine().LabOmega, 1.184, 0.0005);
  form->ScrollBar1->setValue(120);  // the slider moved: it decides again
  EXPECT_EQ(Machine().LabOmega, 0.0);
  EXPECT_EQ(panel.ChosenOmega(), 0.0);
  // The charts are drawn, and named for a screen reader.
  panel.Refresh();
  EXPECT_GT(panel.Curve->Picture().Width(), 0);
  EXPECT_GT(panel.Bars->Picture().Width(), 0);
  EXPECT_TRUE(panel.Curve->accessibleDescription().contains(QStringLiteral("Resonanzkurve von Pendel 65")))
      << "at the fixed end the held pendulum's neighbour";
  panel.MeasurementsPageButton->click();
  EXPECT_TRUE(panel.MeasurementsPage->isVisible());
}

// With a second medium set on the media page, the resonance page lists the
// two media's eigenfrequencies (each ω alone: no single wavelength), and
// one chosen drives at it; the medium off, the uniform chain's list is back.
TEST_F(LabView, TheResonancePageListsTheTwoMediasEigenfrequencies) {
  LabPanel& panel = Panel();
  form->RadioButton3->click();  // loose end
  panel.ResonancePageButton->click();
  ASSERT_EQ(panel.ModeList->count(), LabPanel::ModesListed);
  const QString uniformFirst = panel.ModeList->item(0)->text();
  panel.MediaPageButton->click();
  panel.MediumBox->setChecked(true);
  panel.MassRatioBox->setValue(4.0);
  panel.ResonancePageButton->click();
  panel.Refresh();
  const std::vector<double> media = Eigenfrequencies(
      ChainSetting{Boundary::LooseEnd, form->TheSession().Controls().coupling, 0, false, SecondMedium{true, 33, 4.0, 1.0}},
      LabPanel::ModesListed);
  ASSERT_EQ(panel.ModeList->count(), static_cast<int>(media.size()));
  for (int m = 0; m < panel.ModeList->count(); ++m) {
    EXPECT_EQ(panel.ModeList->item(m)->data(Qt::UserRole).toDouble(), media[static_cast<std::size_t>(m)]) << m + 1;
    EXPECT_EQ(panel.ModeList->item(m)->text(),
              QStringLiteral("%1.  ω = %2").arg(m + 1).arg(QLocale(QLocale::German).toString(media[static_cast<std::size_t>(m)], 'f', 3)));
  }
  emit panel.ModeList->itemActivated(panel.ModeList->item(1));
  EXPECT_EQ(Machine().LabOmega, media[1]);
  Machine().SampleParameters(form->ReadControls());
  EXPECT_EQ(Machine().Omega, media[1]) << "the drive takes the two media's ω";
  panel.MediaPageButton->click();
  panel.MediumBox->setChecked(false);
  panel.ResonancePageButton->click();
  panel.Refresh();
  EXPECT_EQ(panel.ModeList->item(0)->text(), uniformFirst);
}

// With a mouse the list of eigenfrequencies shows four whole rows of one
// line each, at zoom 1 and at the largest, in its panel's table place.
TEST_F(LabView, TheModeListShowsFourWholeRowsOfOneLine) {
  const QList<const QInputDevice*> devices = QInputDevice::devices();
  if (std::any_of(devices.begin(), devices.end(),
                  [](const QInputDevice* d) { return d->type() == QInputDevice::DeviceType::TouchScreen; })) {
    GTEST_SKIP() << "a touch screen registered by an earlier test in this process: the list has a finger's rows";
  }
  LabPanel& panel = Panel();
  form->RadioButton2->click();  // fixed end
  panel.ResonancePageButton->click();
  for (const double zoom : {1.0, 4.0}) {
    SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
    view->SetZoom(zoom);
    QApplication::processEvents();
    QListWidget* list = panel.ModeList;
    ASSERT_GE(list->count(), 5);
    const QRect shown = list->viewport()->rect();
    int whole = 0;
    for (int row = 0; row < list->count(); ++row) whole += shown.contains(list->visualItemRect(list->item(row)));
    EXPECT_GE(whole, 4);
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
      const QListWidgetItem* item = list->item(row);
      EXPECT_LT(list->visualItemRect(item).height(), 2 * metrics.lineSpacing()) << item->text().toStdString();
      EXPECT_LE(metrics.horizontalAdvance(item->text()), shown.width()) << item->text().toStdString();
    }
  }
  view->SetZoom(1.0);
}

// Many choices from the list in one event pass: each drives at once, and
// once the pass is over the page shows the last.
TEST_F(LabView, ChoicesFromTheListOfOnePassShowTheLastOnceThePassIsOver) {
  LabPanel& panel = Panel();
  form->RadioButton2->click();  // fixed end
  panel.ShowResonances(true);
  ASSERT_EQ(panel.ModeList->count(), LabPanel::ModesListed);
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < 5; ++i) emit panel.ModeList->itemActivated(panel.ModeList->item(i));
  }
  emit panel.ModeList->itemActivated(panel.ModeList->item(2));
  const double third = Eigenfrequencies(Boundary::FixedEnd, 600, 3).back();
  EXPECT_EQ(Machine().LabOmega, third) << "the last choice drives at once";
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(panel.OmegaBox->value(), std::round(third * 1000) / 1000) << "and shows once the pass is over";
  EXPECT_TRUE(panel.SliderOmegaButton->isEnabled());
}

// The ω field, visited without an edit (clicked into, then left), leaves
// the drive to the slider; "wie der Regler" stays off.
TEST_F(LabView, TheOmegaFieldVisitedWithoutAnEditLeavesTheDriveAlone) {
  LabPanel& panel = Panel();
  panel.ShowResonances(true);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  panel.OmegaBox->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(panel.OmegaBox->hasFocus());
  QTest::keyClick(panel.OmegaBox, Qt::Key_Tab);
  panel.SliderOmegaButton->setFocus(Qt::TabFocusReason);  // wherever Tab went, the field lost the focus
  QApplication::processEvents();
  ASSERT_FALSE(panel.OmegaBox->hasFocus());
  EXPECT_EQ(Machine().LabOmega, 0.0);
  EXPECT_EQ(panel.ChosenOmega(), 0.0);
  panel.Refresh();
  EXPECT_FALSE(panel.SliderOmegaButton->isEnabled());
  EXPECT_DOUBLE_EQ(panel.OmegaBox->value(), form->ScrollBar1->value() / 10.0);
}

// A value typed but not yet entered is no entry when the window goes away
// (the program ends) and takes the focus with it.
TEST_F(LabView, AValueLeftInTheOmegaFieldIsNotTakenWhenTheWindowGoes) {
  LabPanel& panel = Panel();
  panel.ShowResonances(true);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  panel.OmegaBox->setFocus(Qt::TabFocusReason);
  panel.OmegaBox->selectAll();
  QTest::keyClicks(panel.OmegaBox, QStringLiteral("12,5"));
  form->hide();
  QApplication::processEvents();
  EXPECT_EQ(Machine().LabOmega, 0.0);
}

// What is typed into the ω field drives only within 0.001 … the chain's top
// frequency (48,989 at k = 600), to three decimals; anything else is refused
// whole, said with the limits beside the field, and the field shows the
// drive's ω again.
struct TypedOmegaCase {
  const char* name;
  const char* typed;
  double taken;  // 0: refused
};
void PrintTo(const TypedOmegaCase& c, std::ostream* os) { *os << c.name; }

class TypedOmega : public LabView, public ::testing::WithParamInterface<TypedOmegaCase> {};

TEST_P(TypedOmega, DrivesWithinTheChainsFrequenciesOrIsRefusedWithTheLimits) {
  const TypedOmegaCase& c = GetParam();
  LabPanel& panel = Panel();
  panel.ShowResonances(true);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  panel.OmegaBox->setFocus(Qt::TabFocusReason);
  panel.OmegaBox->selectAll();
  QTest::keyClicks(panel.OmegaBox, QString::fromUtf8(c.typed));
  QTest::keyClick(panel.OmegaBox, Qt::Key_Return);
  QApplication::processEvents();
  if (c.taken > 0) {
    EXPECT_EQ(Machine().LabOmega, c.taken);
    EXPECT_DOUBLE_EQ(panel.OmegaBox->value(), c.taken);
    EXPECT_TRUE(panel.OmegaBox->toolTip().isEmpty());
    return;
  }
  EXPECT_EQ(Machine().LabOmega, 0.0) << "the drive stays the slider's";
  EXPECT_DOUBLE_EQ(panel.OmegaBox->value(), form->ScrollBar1->value() / 10.0) << "the field shows what drives";
  EXPECT_EQ(panel.OmegaBox->toolTip(),
            QStringLiteral("Nicht übernommen: ω liegt zwischen 0,001 und 48,989, der höchsten Frequenz der Kette bei "
                           "k = 600."));
  EXPECT_EQ(panel.OmegaBox->accessibleDescription(), panel.OmegaBox->toolTip());
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedOmega,
    ::testing::Values(TypedOmegaCase{"Within", "12,345", 12.345}, TypedOmegaCase{"TheTop", "48,989", 48.989},
                      TypedOmegaCase{"AboveTheTop", "49,5", 0}, TypedOmegaCase{"FarAbove", "1e999", 0},
                      TypedOmegaCase{"NegativeZero", "-0", 0}, TypedOmegaCase{"BelowTheBottom", "0,0001", 0}),
    [](const ::testing::TestParamInfo<TypedOmegaCase>& info) { return std::string(info.param.name); });

// A measurement the boundary's change stops says so beside its bar, which
// is back at 0, and "Messen" can start anew.
TEST_F(LabView, AMeasurementStoppedByTheBoundarySaysSoAndClearsItsBar) {
  LabPanel& panel = Panel();
  form->RadioButton2->click();  // fixed end
  panel.DampingSlider->setValue(261);
  panel.ShowResonances(true);
  panel.MeasureButton->click();
  QElapsedTimer clock;
  clock.start();
  while (panel.MeasureProgress->value() == 0 && clock.elapsed() < 20000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  ASSERT_GT(panel.MeasureProgress->value(), 0);
  ASSERT_TRUE(panel.Measuring());
  form->RadioButton3->click();  // loose end
  clock.restart();
  while (panel.Measuring() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  panel.Refresh();
  EXPECT_FALSE(panel.Measuring());
  EXPECT_EQ(panel.MeasureProgress->value(), 0);
  EXPECT_TRUE(panel.MeasureButton->isEnabled());
  EXPECT_FALSE(panel.CancelMeasureButton->isEnabled());
  EXPECT_TRUE(panel.MeasureProgress->toolTip().startsWith(
      QStringLiteral("Messung abgebrochen: die Randbedingung wurde geändert.")))
      << panel.MeasureProgress->toolTip().toStdString();
}

// The standing wave's two buttons wait for an eigenfrequency; "stehende
// Welle einstellen" sets the chain into its steady swing with the wave's
// damping (the slider shows it) and names its build-up time, "aufschwingen
// lassen" starts it from rest.
TEST_F(LabView, TheStandingWaveIsSetUpAtTheChosenEigenfrequency) {
  LabPanel& panel = Panel();
  form->RadioButton2->click();  // fixed end
  panel.ResonancePageButton->click();
  EXPECT_FALSE(panel.StandingWaveButton->isEnabled());
  EXPECT_FALSE(panel.BuildUpButton->isEnabled());
  EXPECT_EQ(panel.StandingWaveReading->text(), QStringLiteral("Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit."));
  emit panel.ModeList->itemActivated(panel.ModeList->item(2));
  ASSERT_TRUE(panel.StandingWaveButton->isEnabled());
  ASSERT_TRUE(panel.BuildUpButton->isEnabled());
  const std::optional<StandingWave> wave = StandingWaveOf({Boundary::FixedEnd, 600, 0}, 3);
  ASSERT_TRUE(wave);
  EXPECT_TRUE(panel.StandingWaveReading->text().contains(
      QStringLiteral("aufgeschwungen nach etwa %1 Zeiteinheiten").arg(static_cast<int>(wave->buildUpTime))))
      << panel.StandingWaveReading->text().toStdString();
  for (QPushButton* button : {panel.StandingWaveButton, panel.BuildUpButton}) {
    SCOPED_TRACE(button->objectName().toStdString());
    Machine().Chain[20].X = 0.7L;  // what was before
    button->click();
    EXPECT_EQ(Machine().ViscousDamping, wave->gamma);
    EXPECT_EQ(panel.DampingSlider->value(), DampingPositionOf(wave->gamma));
    EXPECT_EQ(Machine().LabAmplitude, wave->amplitude);
    EXPECT_TRUE(Machine().HarmonicOn);
    double largest = 0;
    for (int j = 2; j < FixedEndIndex; ++j)
      largest = std::max(largest, std::fabs(static_cast<double>(Machine().Chain[static_cast<std::size_t>(j)].X)));
    if (button == panel.StandingWaveButton) {
      EXPECT_GT(largest, 0.5) << "standing at once";
      EXPECT_LE(largest, AntinodeSwing + 1e-9);
    } else {
      EXPECT_EQ(largest, 0.0) << "from rest";
    }
  }
}

// "Messen" measures the curve's points on copies of the chain in slices from
// the event loop: the progress bar fills, the points lie on the computed
// curve, and "Abbrechen" stops a measurement at once.
TEST_F(LabView, MeasuringTheResonanceCurvePutsItsPointsOnTheComputedOne) {
  LabPanel& panel = Panel();
  form->RadioButton2->click();  // fixed end
  panel.DampingSlider->setValue(261);  // γ = 0.398: every point settles soon
  panel.ShowResonances(true);
  panel.MeasureButton->click();
  EXPECT_TRUE(panel.Measuring());
  EXPECT_FALSE(panel.MeasureButton->isEnabled());
  QElapsedTimer clock;
  clock.start();
  while (panel.Measuring() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  ASSERT_FALSE(panel.Measuring()) << "not done within a minute";
  EXPECT_EQ(panel.MeasureProgress->value(), 100);
  const std::vector<double> omegas = LabPanel::MeasuredFrequencies(Boundary::FixedEnd, 600);
  ASSERT_EQ(panel.MeasuredPoints().size(), omegas.size());
  const ChainSetting setting{Boundary::FixedEnd, 600, 0.4};
  for (const CurvePoint& p : panel.MeasuredPoints()) {
    const double computed = SteadyAmplitude(setting, p.omega, 65);  // the held 66th's neighbour
    EXPECT_NEAR(p.amplitude, computed, 0.03 * computed + 1e-3) << p.omega;
  }
  panel.MeasureButton->click();
  QApplication::processEvents();
  panel.CancelMeasureButton->click();
  EXPECT_FALSE(panel.Measuring());
  EXPECT_TRUE(panel.MeasureButton->isEnabled());
}

// "mit Puls": the pulse starts the stopwatch, the crest at the right marker
// line stops it, its button follows, and the resonances' page names the
// pulse's speed beside the group speed.
TEST_F(LabView, TheStopwatchTimesAPulseToTheRightLine) {
  LabPanel& panel = Panel();
  form->ScrollBar6->setValue(8 + 15 * 40);  // the right line at pendulum 40
  panel.StopwatchPulseBox->setChecked(true);
  EXPECT_TRUE(Machine().StopwatchOnPulse);
  FormScript script(*form);
  bool runningSeen = false;
  script.script[3] = [&] { form->Press(Command::Pulse); };
  script.script[10] = [&] {
    panel.Refresh();
    runningSeen = Machine().StopwatchRunning && panel.StopwatchButton->text() == QStringLiteral("Anhalten");
  };
  script.script[6000] = [&] { form->Press(Command::Ende); };
  form->Button8->click();
  EXPECT_TRUE(runningSeen) << "started by the pulse, its button says so";
  EXPECT_FALSE(Machine().StopwatchRunning) << "stopped by the crest";
  EXPECT_EQ(Machine().StopwatchPendulum, 40);
  ASSERT_TRUE(Machine().TimedPulseSpeed().has_value());
  EXPECT_NEAR(*Machine().TimedPulseSpeed() / *GroupSpeed(Machine().Omega, Machine().Coupling), 1.0, 0.05);
  panel.ShowResonances(true);
  // A class works the speed out from what it reads: the spacings over the
  // watch's time less the quarter period before the crest leaves pendulum 1.
  const QString shown = panel.WaveSpeedsReading->text();
  const QRegularExpression timed(QStringLiteral(
      "Puls 1 bis 40: v = s / t = (\\d+) Pendelabstände /\n\\(([\\d,]+) − ([\\d,]+)\\) Zeiteinheiten = ([\\d,]+)"));
  const QRegularExpressionMatch match = timed.match(shown);
  ASSERT_TRUE(match.hasMatch()) << shown.toStdString();
  const QLocale german(QLocale::German);
  const double s = match.captured(1).toDouble(), watch = german.toDouble(match.captured(2)),
               quarter = german.toDouble(match.captured(3)), v = german.toDouble(match.captured(4));
  EXPECT_EQ(s, 39);
  EXPECT_NEAR(watch, Machine().StopwatchTime, 0.0005) << "the watch's own reading";
  EXPECT_NEAR(s / (watch - quarter), v, 0.05) << "reproduced from the shown numbers";
  EXPECT_NEAR(v / LongWaveSpeed(Machine().Coupling), 1.0, 0.015) << "a pulse runs at √k";
  EXPECT_EQ(panel.StopwatchButton->text(), QStringLiteral("Starten"));
}

// The energy–time diagram chosen in place of the displacements: its legend,
// its numbers (0 to the top of the largest total, in fifths), its
// description and the table of its samples; the displacements come back.
TEST_F(LabView, TheEnergyDiagramShowsTheChainsEnergyOverTime) {
  LabPanel& panel = Panel();
  form->HideInfoPage();
  for (int i = 0; i <= 480; ++i) Machine().EnergyCurve.Keep({i * EnergyTrace::SampleInterval, {30.0, 10.0 * i / 480}});
  panel.DiagramBox->setCurrentIndex(1);
  EXPECT_EQ(panel.DiagramShown(), LabPanel::Diagram::Energy);
  EXPECT_EQ(panel.PlotLegend->text(), QStringLiteral("blau: Bewegung, rot: Kopplung, schwarz: Summe"));
  EXPECT_TRUE(panel.Plot->accessibleDescription().startsWith(QStringLiteral("Energie der Kette")));
  std::vector<double> values;
  for (const PlotTick& tick : panel.Plot->ValuesWritten()) values.push_back(tick.value);
  EXPECT_EQ(values, (std::vector<double>{50, 40, 30, 20, 10, 0}));
  EXPECT_EQ(panel.Plot->TimesWritten().back().value, 12);
  const QStringList lines = QString::fromStdString(panel.MeasurementTable(ClipboardStyle(','))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 401);
  EXPECT_EQ(lines[0], QStringLiteral("t (Zeiteinheiten)\tBewegungsenergie\tKopplungsenergie\tEnergie E"));
  EXPECT_EQ(lines.back(), QStringLiteral("12,000000\t30,000000\t10,000000\t40,000000"));
  panel.DiagramBox->setCurrentIndex(0);
  EXPECT_EQ(panel.PlotLegend->text(), QStringLiteral("blau: Pendel 1, rot: Pendel 66"));
  EXPECT_EQ(panel.Plot->ValuesWritten().front().value, -2);
}

// The running wave has no resonances, and says so.
TEST_F(LabView, TheRunningWaveListsNoResonance) {
  LabPanel& panel = Panel();
  panel.ShowResonances(true);
  ASSERT_EQ(panel.ModeList->count(), 1);
  EXPECT_TRUE(panel.ModeList->item(0)->text().startsWith(QStringLiteral("keine")));
  EXPECT_EQ(panel.ModeList->item(0)->flags(), Qt::NoItemFlags);
  EXPECT_EQ(panel.BarsScale->text(), QStringLiteral("keine bei der fortlaufenden Welle"));
}

// The diagram's measurements go to the clipboard as a tab-separated table
// with the window's decimal sign, and to a CSV file for a German spreadsheet
// (semicolons, decimal commas, UTF-8 with its byte-order mark) that Python's
// csv reads as numbers; on the resonances' page the resonance curve does.
TEST_F(LabView, MeasurementsGoToTheClipboardAndToACsvFile) {
  Panel();
  for (int cycle = 0; cycle <= 4'000; ++cycle) Machine().Trace.Record(cycle * 0.0005, 0.25L, -0.5L);
  view->CopyMeasurements();
  const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 300);
  EXPECT_EQ(lines[0], QStringLiteral("t (Zeiteinheiten)\tx von Pendel 1 (Anzeigeeinheiten)\tx von Pendel 66 (Anzeigeeinheiten)"));
  EXPECT_EQ(lines[1], QStringLiteral("0,000000\t0,250000\t-0,500000"));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("trace.csv"));
  ASSERT_TRUE(view->SaveMeasurements(path));
  QProcess python;
  python.start(QStringLiteral("python3"),
               {QStringLiteral("-c"), QStringLiteral("import csv, sys\n"
                                                     "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8-sig'), delimiter=';'))\n"
                                                     "numbers = [[float(x.replace(',', '.')) for x in row] for row in rows[1:]]\n"
                                                     "print(len(rows[0]), len(numbers), numbers[-1][0], numbers[-1][2])"),
                path});
  ASSERT_TRUE(python.waitForFinished(10000));
  EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("3 401 2.0 -0.5"))
      << python.readAllStandardError().toStdString();

  Panel().ShowResonances(true);
  ASSERT_TRUE(view->SaveMeasurements(path));
  QFile curve(path);
  ASSERT_TRUE(curve.open(QIODevice::ReadOnly));
  const QList<QByteArray> rows = curve.readAll().split('\n');
  EXPECT_TRUE(rows[0].startsWith("\xEF\xBB\xBFω (1/Zeiteinheit);berechnete Amplitude von Pendel 66 je Amplitude der Anregung;"
                                 "gemessene Amplitude von Pendel 66"))
      << rows[0].toStdString();
  EXPECT_EQ(rows.size() - 2, LabPanel::CurvePoints);  // the header, the points, the last line's end
  view->SetLab(false);
  EXPECT_FALSE(view->SaveMeasurements(path)) << "nothing without the lab view";
}

// A wide shutter moved right ends at the panel's left edge: the panel lies
// above it.
TEST_F(LabView, AWideShutterEndsAtThePanelsLeftEdge) {
  Panel();
  form->HideInfoPage();
  form->resize(1400, 800);
  form->ScrollBar5->setValue(900);
  form->RadioButton4->click();  // shutters on: the left one is 893 wide
  form->ScrollBar5->setValue(1000);  // moved right, it reaches to 1893
  EXPECT_GT(form->Panel1->geometry().right(), 1318);
  const QImage shot = GrabClient(QRect(0, 0, 1326, 689));
  EXPECT_EQ(shot.pixel(1314, 300), PanelGrey.rgb()) << "the lab panel, not the shutter";
  EXPECT_NE(shot.pixel(1012, 300), PanelGrey.rgb()) << "the shutter left of the panel";
}

}  // namespace
}  // namespace korvando
