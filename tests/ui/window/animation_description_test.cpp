// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the animation: its name, role and a
// description that follows the run, the drive, the boundary mode and the
// marker lines.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "form_fixture.h"
#include "ui/window/animation_description.h"
#include "form_script.h"

namespace korvando::testing {
namespace {

TEST(PendulumAtColumn, NearestPendulumShownToAMarkerLine) {
  struct Row {
    int column;
    int pendulum;
  };
  // Pendulum i is drawn at column 15 i of the area; 66 is the last one shown.
  const Row rows[] = {{0, 1}, {-8, 1}, {15, 1}, {22, 1}, {23, 2}, {30, 2}, {990, 66}, {1000, 66}, {5000, 66}};
  for (const Row& row : rows) EXPECT_EQ(PendulumAtColumn(row.column), row.pendulum) << row.column;
}

TEST(DescribeAnimation, TellsEachPartOfTheState) {
  const AnimationState start;
  EXPECT_EQ(DescribeAnimation(start).toStdString(),
            "Die Simulation ist nicht gestartet. Das erste Pendel klingt ohne Anregung ab. Fortlaufende Welle. "
            "Markierungslinien bei Pendel 1 und Pendel 1.");
  // Each part changed alone changes the text, in its own words.
  struct Row {
    const char* part;
    void (*change)(AnimationState&);
    const char* says;
  };
  const Row rows[] = {
      {"running", [](AnimationState& s) { s.run = AnimationState::Run::Running; }, "Die Simulation läuft."},
      {"paused", [](AnimationState& s) { s.run = AnimationState::Run::Paused; }, "angehalten"},
      {"harmonic", [](AnimationState& s) { s.drive = AnimationState::Drive::Harmonic; }, "harmonisch angeregt"},
      {"pulse", [](AnimationState& s) { s.drive = AnimationState::Drive::Pulse; }, "einzelnen Puls"},
      {"fixed end", [](AnimationState& s) { s.boundary = AnimationState::Boundary::FixedEnd; }, "Festes Ende."},
      {"loose end", [](AnimationState& s) { s.boundary = AnimationState::Boundary::LooseEnd; }, "Loses Ende."},
      {"shutters", [](AnimationState& s) { s.shutters = true; }, "Blenden an: links bis Pendel 1, rechts ab Pendel 1."},
      {"left line", [](AnimationState& s) { s.leftPendulum = 12; }, "bei Pendel 12 und Pendel 1"},
      {"right line", [](AnimationState& s) { s.rightPendulum = 40; }, "bei Pendel 1 und Pendel 40"},
  };
  for (const Row& row : rows) {
    AnimationState changed = start;
    row.change(changed);
    const QString text = DescribeAnimation(changed);
    EXPECT_NE(text, DescribeAnimation(start)) << row.part;
    EXPECT_TRUE(text.contains(QString::fromUtf8(row.says))) << row.part << ": " << text.toStdString();
  }
}

// Assistive technology sees the area as a named animation.
TEST_F(FormTest, AnimationAreaIsANamedAnimation) {
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(form->PaintBox1);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->role(), QAccessible::Animation);
  EXPECT_EQ(area->text(QAccessible::Name), QStringLiteral("Animation der Pendelkette"));
  EXPECT_EQ(area->text(QAccessible::Description), DescribeAnimation(program->Description().Current()));
  EXPECT_TRUE(area->text(QAccessible::Description).startsWith(QStringLiteral("Die Simulation ist nicht gestartet.")));
}

// Before the first start the description names the boundary checked, chosen
// by its button or by an experiment applied.
TEST_F(FormTest, BeforeTheFirstStartTheDescriptionNamesTheBoundaryChecked) {
  const auto description = [&] { return form->PaintBox1->accessibleDescription().toStdString(); };
  ASSERT_FALSE(Machine().LoopActive);
  for (const auto& [button, said] : {std::pair{form->RadioButton2, "Festes Ende."}, std::pair{form->RadioButton3, "Loses Ende."},
                                     std::pair{form->RadioButton1, "Fortlaufende Welle."}}) {
    button->click();
    EXPECT_NE(description().find(said), std::string::npos) << said << " in: " << description();
  }
  Experiment fixed;
  fixed.controls.Check(Boundary::FixedEnd);
  view->Apply(fixed);
  EXPECT_NE(description().find("Festes Ende."), std::string::npos) << description();
  EXPECT_NE(description().find("nicht gestartet"), std::string::npos) << description();
}

// Through a run: each command and marker change shows in the description at
// once, also while paused; steps of the run alone change nothing.
TEST_F(FormTest, AnimationDescriptionFollowsCommandsAndMarkers) {
  FormScript script(*form);
  const auto description = [&] { return form->PaintBox1->accessibleDescription(); };
  std::vector<QString> seen;
  const auto expectSays = [&](const char* what) {
    seen.push_back(description());
    EXPECT_TRUE(description().contains(QString::fromUtf8(what))) << what << " in: " << description().toStdString();
  };
  script.script[5] = [&] { expectSays("Die Simulation läuft. Das erste Pendel klingt ohne Anregung ab."); };
  script.script[10] = [&] {
    form->Button6->click();  // "AN"
    expectSays("harmonisch angeregt");
  };
  script.script[20] = [&] {
    form->Button3->click();  // "Stopp"
    expectSays("Die Simulation ist angehalten. Das erste Pendel wird harmonisch angeregt.");
  };
  script.script[25] = [&] {
    form->RadioButton2->click();  // "festes Ende", while paused
    expectSays("Festes Ende.");
  };
  script.script[30] = [&] {
    form->ScrollBar5->setValue(8 + 15 * 12);
    form->ScrollBar6->setValue(8 + 15 * 40);
    expectSays("Markierungslinien bei Pendel 12 und Pendel 40.");
  };
  script.script[35] = [&] {
    form->RadioButton4->click();  // "Blenden an"
    expectSays("Blenden an: links bis Pendel 12, rechts ab Pendel 40.");
  };
  script.script[40] = [&] {
    form->Button4->click();  // "Weiter"
    expectSays("Die Simulation läuft.");
  };
  script.script[45] = [&] {
    form->Button11->click();  // the pulse: the harmonic drive keeps priority
    EXPECT_EQ(description(), seen.back());
    form->Button7->click();  // "AUS", with the pulse still in force
    expectSays("einem einzelnen Puls");
  };
  script.script[50] = [&] { seen.push_back(description()); };
  script.script[400] = [&] {
    EXPECT_EQ(description().toStdString(), seen.back().toStdString()) << "350 cycles with nothing changed";
    form->Button2->click();
  };
  form->Button8->click();
  ASSERT_EQ(seen.size(), 9u);
  // Every change told something new; the last look (pass 50) changed nothing.
  for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_NE(seen[i].toStdString(), seen[i - 1].toStdString()) << i;
}

// A screen reader reads and sets what a slider's position stands for: the
// frequency as ω = 10,6, not as the position 106.
struct SliderValueCase {
  const char* name;
  int position;
  double value;
  const char* text;
  double set;  // a value set as assistive technology sets it
  int positionAfter;
};

TEST_F(FormTest, SlidersTellAScreenReaderWhatTheirPositionMeans) {
  const SliderValueCase cases[] = {
      {"ScrollBar1", 106, 10.6, "10,6", 12.34, 123},    {"ScrollBar2", 8, 0.8, "0,8", 1.5, 15},
      {"ScrollBar3", 600, 600, "600", 1700, 1700},        {"ScrollBar4", 50, 0.0005, "0,00050", 0.00003, 3},
      {"ScrollBar5", 8, 8, "8", 300, 300},                {"ScrollBar1", 200, 20.0, "20,0", 99, 200},
  };
  for (const SliderValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* slider = form->findChild<QScrollBar*>(QLatin1String(c.name));
    ASSERT_NE(slider, nullptr);
    slider->setValue(c.position);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->valueInterface(), nullptr);
    EXPECT_EQ(a->role(), QAccessible::ScrollBar);
    EXPECT_DOUBLE_EQ(a->valueInterface()->currentValue().toDouble(), c.value);
    EXPECT_EQ(a->text(QAccessible::Value), QLatin1String(c.text));
    a->valueInterface()->setCurrentValue(c.set);
    EXPECT_EQ(slider->value(), c.positionAfter) << "clamped to the slider's range";
  }
  QAccessibleInterface* frequency = QAccessible::queryAccessibleInterface(form->ScrollBar1);
  EXPECT_DOUBLE_EQ(frequency->valueInterface()->minimumValue().toDouble(), 3.0);
  EXPECT_DOUBLE_EQ(frequency->valueInterface()->maximumValue().toDouble(), 20.0);
  EXPECT_DOUBLE_EQ(frequency->valueInterface()->minimumStepSize().toDouble(), 0.1);
}

}  // namespace
}  // namespace korvando::testing
