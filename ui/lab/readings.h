// SPDX-License-Identifier: GPL-3.0-or-later
// How the lab view's pages write their readouts: numbers in the window's
// language, a reading as a label across the panel, a text set only when it
// changed (a screen reader hears changes alone).
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QString>

#include "front/lab_layout.h"
#include "front/lab_readings.h"

#include "ui/settings/translations.h"
#include "ui/window/controls.h"

namespace korvando::lab {

inline QString Number(double value, int decimals) { return NumberLocale().toString(value, 'f', decimals); }

// A readout's number and its whole text, in the window's language.
inline QString Written(const ReadingNumber& n) {
  switch (n.form) {
    case ReadingNumber::Form::Fixed: break;
    case ReadingNumber::Form::Whole: return QString::number(static_cast<qlonglong>(n.value));
    case ReadingNumber::Form::Shortest: return NumberLocale().toString(n.value, 'f', QLocale::FloatingPointShortest);
    case ReadingNumber::Form::Word: return QCoreApplication::translate(LabReadingsContext, n.word);
  }
  return Number(n.value, n.decimals);
}
inline QString Written(const LabReading& reading) {
  QString text = QCoreApplication::translate(LabReadingsContext, reading.source);
  for (const ReadingNumber& n : reading.numbers) text = text.arg(Written(n));
  return text;
}

inline QString Tr(const char* source) {
  return source != nullptr ? QCoreApplication::translate(LabReadingsContext, source) : QString();
}

// A control of the lab panel at its place in its page, with the name, the
// description and the tool tip its row gives.
template <typename Control>
Control* Placed(Control* control, const char* name) {
  const LabControl& c = LabControlNamed(name);
  Place(control, c.name, c.place.left, c.place.top, c.place.width, c.place.height);
  if (c.accessible != nullptr) control->setAccessibleName(Tr(c.accessible));
  if (c.description != nullptr) control->setAccessibleDescription(Tr(c.description));
  if (c.tip != nullptr) control->setToolTip(Tr(c.tip));
  return control;
}
inline QLabel* MakeLabel(QWidget* parent, const char* name) {
  const LabControl& c = LabControlNamed(name);
  const LabRect& r = c.place;
  return Placed(korvando::MakeLabel(parent, c.name, r.left, r.top, r.width, r.height, Tr(c.caption)), name);
}
inline QPushButton* MakeButton(QWidget* parent, const char* name) {
  const LabControl& c = LabControlNamed(name);
  const LabRect& r = c.place;
  return Placed(korvando::MakeButton(parent, c.name, r.left, r.top, r.width, r.height, Tr(c.caption)), name);
}
inline QLabel* MakeReading(QWidget* parent, const char* name) {
  QLabel* label = MakeLabel(parent, name);
  label->setWordWrap(LabControlNamed(name).place.height > 16);
  return label;
}

template <typename Control>
void SetText(Control* control, const QString& text) {
  if (control->text() != text) control->setText(text);
}

}  // namespace korvando::lab
