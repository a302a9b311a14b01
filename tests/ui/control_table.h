// SPDX-License-Identifier: GPL-3.0-or-later
// The controls a user works with, from the one table the window tests and the
// screen-reader test share (tests/controls.tsv).
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/settings/translations.h"

namespace korvando::testing {

struct ControlRow {
  QString name;     // objectName
  QString role;     // as a screen reader names it: "push button", "scroll bar", …
  QString german;   // the name read out in German
  QString english;  // and in English
  bool working;     // shown in the working area after "Simulation"

  const QString& NameIn(Language language) const { return language == Language::English ? english : german; }
  bool IsSlider() const { return role == QLatin1String("scroll bar"); }
  bool IsButton() const { return role == QLatin1String("push button") || role == QLatin1String("radio button"); }
};

// Every row of the table; an empty list (and a test failure) when it cannot be read.
inline std::vector<ControlRow> ControlTable() {
  std::vector<ControlRow> rows;
  QFile file(QStringLiteral(KORVANDO_CONTROL_TABLE));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ADD_FAILURE() << "cannot read " << KORVANDO_CONTROL_TABLE;
    return rows;
  }
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList f = line.split(u'\t');
    if (f.size() != 5) {
      ADD_FAILURE() << "malformed control row: " << line.toStdString();
      continue;
    }
    rows.push_back({f[0], f[1], f[2], f[3], f[4] == QLatin1String("yes")});
  }
  return rows;
}

}  // namespace korvando::testing
