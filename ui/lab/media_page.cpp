// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's media page: a second medium from a junction pendulum on,
// its inertia and coupling against the first medium's, and their numbers.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "sim/media.h"
#include "ui/lab/lab_panel.h"
#include "ui/lab/readings.h"
#include "ui/window/controls.h"
#include "ui/window/form1.h"

namespace korvando {

namespace {

// Both ratio boxes share these limits, so they accept the same numbers. The box rounds to its two
// decimals: a ratio of 1.234 set from the session shows as 1.23, and 1.23 is what the next edit of
// any box hands back.
QDoubleSpinBox* RatioBox(QWidget* page, const char* name) {
  auto* box = lab::Placed(new QDoubleSpinBox(page), name);
  box->setRange(LeastMediumRatio, MostMediumRatio);
  box->setDecimals(2);
  box->setSingleStep(0.05);
  box->setLocale(NumberLocale());
  return box;
}

}  // namespace

// Expects MediaPageButton to exist already, since its click is connected here.
void LabPanel::CreateMediaPage() {
  using lab::MakeButton;
  using lab::MakeLabel;
  using lab::Placed;
  MediaPage = Placed(new QWidget(this), "MediaPage");
  QWidget* page = MediaPage;
  MediaLabel = MakeLabel(page, "MediaLabel");
  MediaLabel->setFont(WindowFont(13, true));
  MediaBackButton = MakeButton(page, "MediaBackButton");
  MediumBox = Placed(new QCheckBox(lab::Tr(LabControlNamed("MediumBox").caption), page), "MediumBox");
  JunctionLabel = MakeLabel(page, "JunctionLabel");
  JunctionBox = Placed(new QSpinBox(page), "JunctionBox");
  JunctionBox->setRange(LeastJunction, MostJunction);
  JunctionLabel->setBuddy(JunctionBox);
  MassRatioLabel = MakeLabel(page, "MassRatioLabel");
  MassRatioBox = RatioBox(page, "MassRatioBox");
  MassRatioLabel->setBuddy(MassRatioBox);
  CouplingRatioLabel = MakeLabel(page, "CouplingRatioLabel");
  CouplingRatioBox = RatioBox(page, "CouplingRatioBox");
  CouplingRatioLabel->setBuddy(CouplingRatioBox);
  MediaReading = lab::MakeReading(page, "MediaReading");
  MediaReading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MatchedEndBox = Placed(new QCheckBox(lab::Tr(LabControlNamed("MatchedEndBox").caption), page), "MatchedEndBox");
  // The matched end is not part of the medium handed over by the other four boxes, so it has its
  // own setter and connection.
  connect(MatchedEndBox, &QCheckBox::toggled, this, [this](bool on) {
    session_.SetMatchedEnd(on);
    Refresh();
  });
  MediaPage->hide();

  // Every box hands the whole medium to the session, which keeps its limits.
  const auto take = [this] {
    // An edit of one box also sends what the other three show, so they must agree with the session
    // beforehand; TakeMedium sees to that.
    session_.SetMedium({MediumBox->isChecked(), JunctionBox->value(), MassRatioBox->value(), CouplingRatioBox->value()});
    Refresh();
  };
  connect(MediumBox, &QCheckBox::toggled, this, take);
  // Keyboard tracking stays on for the spin boxes, so a number being typed is taken at each
  // keystroke that gives a new valid value.
  connect(JunctionBox, &QSpinBox::valueChanged, this, take);
  connect(MassRatioBox, &QDoubleSpinBox::valueChanged, this, take);
  connect(CouplingRatioBox, &QDoubleSpinBox::valueChanged, this, take);
  connect(MediaPageButton, &QPushButton::clicked, this, [this] { ShowMedia(true); });
  connect(MediaBackButton, &QPushButton::clicked, this, [this] { ShowMedia(false); });
  TakeMedium();
}

// The boxes show the session's medium, whoever set it.
void LabPanel::TakeMedium() {
  const SecondMedium& m = session_.Medium();
  // Without the blockers, ticking MediumBox would run the handler while the junction and ratio
  // boxes still held old values, and those would overwrite the session's medium. They last until
  // the function returns.
  const QSignalBlocker quiet1(MediumBox), quiet2(JunctionBox), quiet3(MassRatioBox), quiet4(CouplingRatioBox),
      quiet5(MatchedEndBox);
  MatchedEndBox->setChecked(session_.MatchedEnd());
  MediumBox->setChecked(m.on);
  JunctionBox->setValue(m.junction);
  MassRatioBox->setValue(m.massRatio);
  CouplingRatioBox->setValue(m.couplingRatio);
}

// The resonance page is hidden in both directions, so opening or closing this page never leaves it
// on top. Focus goes to the button that undoes the switch, and Refresh runs once the pages'
// visibility is settled.
void LabPanel::ShowMedia(bool shown) {
  MediaPage->setVisible(shown);
  MeasurementsPage->setVisible(!shown);
  ResonancePage->setVisible(false);
  (shown ? MediaBackButton : MediaPageButton)->setFocus(Qt::OtherFocusReason);
  Refresh();
}

}  // namespace korvando
