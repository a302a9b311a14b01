// SPDX-License-Identifier: GPL-3.0-or-later
// The window's named commands, as the folders above the window use them: each
// name works the control of that caption, through the window's own handler.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "form_fixture.h"

namespace korvando {
namespace {

using testing::FormTest;

// Each command's button by its caption (the accessible name where two share one).
TEST_F(FormTest, EachCommandIsTheButtonOfItsCaption) {
  struct Row {
    Command command;
    const char* caption;
  };
  const Row rows[] = {{Command::Simulation, "Simulation"}, {Command::Info, "Info"},  {Command::Stopp, "Stopp"},
                      {Command::Weiter, "Weiter"},         {Command::Null, "NULL"},  {Command::An, "AN"},
                      {Command::Aus, "AUS"},               {Command::Pulse, "An"},   {Command::Ende, "Ende "},
                      {Command::ResetLeft, "Reset links"}, {Command::ResetRight, "Reset rechts"}};
  for (const Row& row : rows) {
    const QAbstractButton* button = form->ButtonOf(row.command);
    const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
    EXPECT_EQ(name, QString::fromUtf8(row.caption));
  }
  EXPECT_EQ(form->SliderOf(SliderName::Frequency)->accessibleName(), QStringLiteral("Frequenz"));
  EXPECT_EQ(form->SliderOf(SliderName::Speed)->accessibleName(), QStringLiteral("Simulationsgeschwindigkeit"));
  EXPECT_EQ(form->SliderOf(SliderName::RightMarker)->accessibleName(), QStringLiteral("Markierungslinien rechts"));
  EXPECT_EQ(form->BoundaryButtonOf(Boundary::FixedEnd)->text(), QStringLiteral("festes Ende"));
  EXPECT_EQ(form->ShutterButtonOf(true)->text(), QStringLiteral("Blenden an"));
}

// A pressed command runs the window's handler: the pair switches, the machine
// follows; a button of a pair is offered while it shows.
TEST_F(FormTest, APressedCommandRunsTheWindowsHandler) {
  EXPECT_TRUE(form->Offers(Command::An));
  EXPECT_FALSE(form->Offers(Command::Aus));
  form->Press(Command::An);
  EXPECT_TRUE(Machine().HarmonicOn);
  EXPECT_TRUE(form->Offers(Command::Aus));
  form->Press(Command::Stopp);
  EXPECT_TRUE(Machine().Paused);
  EXPECT_TRUE(form->Offers(Command::Weiter));
  form->Press(Command::Pulse);  // also sets the sliders it names
  EXPECT_EQ(form->Position(SliderName::Coupling), PulseCouplingPosition);
  EXPECT_EQ(form->Position(SliderName::Amplitude), PulseAmplitudePosition);
  form->SetPosition(SliderName::LeftMarker, 0);  // clamped as the slider clamps
  EXPECT_EQ(form->Position(SliderName::LeftMarker), LeftMarkerSlider.minimum);
}

// What an experiment sets on the window reads back, and the window tells
// whoever shows it that the boundary, the shutters and the lines changed.
TEST_F(FormTest, AnExperimentSetOnTheWindowReadsBackAndIsAnnounced) {
  Experiment e;
  e.controls = {.frequency = 60, .amplitude = 2, .coupling = 619, .speed = 20};
  e.controls.Check(Boundary::FixedEnd);
  e.leftMarker = MarkerColumn(14);
  e.rightMarker = MarkerColumn(27);
  e.shutters = true;
  QSignalSpy announced(form, &TForm1::ShownStateChanged);
  form->Apply(e);
  Experiment read;
  form->Read(read);
  EXPECT_EQ(read.controls, e.controls);
  EXPECT_EQ(read.leftMarker, e.leftMarker);
  EXPECT_EQ(read.rightMarker, e.rightMarker);
  EXPECT_TRUE(read.shutters);
  EXPECT_EQ(form->BoundaryMode(), Boundary::FixedEnd);
  EXPECT_GE(announced.count(), 4);  // boundary, two lines, shutters
  const AnimationState shown = form->ShownState();
  EXPECT_EQ(shown.boundary, AnimationState::Boundary::FixedEnd);
  EXPECT_EQ(shown.leftPendulum, 14);
  EXPECT_EQ(shown.rightPendulum, 27);
  EXPECT_TRUE(shown.shutters);
}

// Ball 1 taken by hand while driven: "AN" shows, through the window's own
// switching, so a focused "AUS" hands its keyboard focus to "AN".
TEST_F(FormTest, TheBallTakenByHandReleasesTheDriveAsAusDoes) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  form->HideInfoPage();
  form->Press(Command::An);
  form->ButtonOf(Command::Aus)->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), form->ButtonOf(Command::Aus));
  form->TakeBall(0.5);
  EXPECT_FALSE(Machine().HarmonicOn);
  EXPECT_TRUE(Machine().HandHeld);
  EXPECT_TRUE(form->Offers(Command::An));
  EXPECT_FALSE(form->Offers(Command::Aus));
  EXPECT_EQ(QApplication::focusWidget(), form->ButtonOf(Command::An));
}

}  // namespace
}  // namespace korvando
