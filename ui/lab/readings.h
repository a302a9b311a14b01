// SPDX-License-Identifier: GPL-3.0-or-later
// How the lab view's pages write their readouts: numbers in the window's
// language, a reading as a label across the panel, a text set only when it
// changed (a screen reader hears changes alone).
#pragma once

#include <QLabel>
#include <QString>

#include "ui/settings/translations.h"
#include "ui/window/controls.h"

namespace korvando::lab {

inline QString Number(double value, int decimals) { return NumberLocale().toString(value, 'f', decimals); }

inline QLabel* MakeReading(QWidget* parent, const char* name, int top, int height = 16) {
  QLabel* label = MakeLabel(parent, name, 8, top, 284, height, QString());
  label->setWordWrap(height > 16);
  return label;
}

template <typename Control>
void SetText(Control* control, const QString& text) {
  if (control->text() != text) control->setText(text);
}

}  // namespace korvando::lab
