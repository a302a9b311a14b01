// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered settings together: read from and written to the settings
// file, combined with the command line's choices, and kept up to date. Each
// setting's key, start value and limits are declared once, in
// sim/setting_limits.h.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "sim/setting_limits.h"

class QSettings;

namespace korvando {

struct ViewSettings {
  static constexpr double MinZoom = ZoomSetting.minimum;
  static constexpr double MaxZoom = ZoomSetting.maximum;

  double zoom = ZoomSetting.start;
  bool fit = FitSetting.start;
  long cycleRate = CycleRateSetting.start;
  bool lab = LabSetting.start;

  bool operator==(const ViewSettings&) const = default;

  static bool ValidZoom(double zoom) { return ZoomSetting.Valid(zoom); }
  static bool ValidCycleRate(long rate) { return CycleRateSetting.Valid(rate); }
  // The nearest zoom within the limits (NaN gives the default).
  static double ClampZoom(double zoom) { return ZoomSetting.Clamp(zoom); }
  // Zero or less is the plain loop; any other rate the nearest within the limits.
  static long ClampCycleRate(long rate) { return CycleRateSetting.Clamp(rate); }

  // The remembered values; whatever is missing or nonsensical is its default.
  static ViewSettings Read(const QSettings& file);
  void Write(QSettings& file) const;
};

// Where QSettings keeps the program's settings on this desktop, and whether
// that file may be opened: a missing one or a regular file may; anything else
// (a pipe would hold the start for good, a device would be read) is left
// alone, and the program runs with the defaults and writes nothing.
QString SettingsFilePath();
bool SettingsFileUsable(const QString& path);
// The line that says a settings file is left alone, in the window's language.
QString UnusableSettingsFileMessage(const QString& path);

// What the command line asks for; each choice given overrides the remembered one.
struct ViewOptions {
  std::optional<double> zoom;     // --zoom F (within the zoom limits); ends a remembered fit
  bool fit = false;               // --fit
  bool fullScreen = false;        // --fullscreen
  std::optional<long> cycleRate;  // --cycle-rate N (a valid cycle rate)
  bool lab = false;               // --lab
  QString experiment;             // an experiment file to open at start

  ViewSettings Over(ViewSettings remembered) const;
};

// Keeps the settings file up to date without writing it on every change: a
// change is written at most a few times a second, and what is still pending
// when the keeper goes (at the program's end) is written then.
class SettingsKeeper final : public QObject {
  Q_OBJECT

 public:
  static constexpr int WriteDelayMs = 250;

  // `onFile`: the values the settings file holds now, as Read gives them.
  // A keeper that may not write never touches the file.
  explicit SettingsKeeper(const ViewSettings& onFile, bool mayWrite = true, QObject* parent = nullptr);
  ~SettingsKeeper() override;

  void Remember(const ViewSettings& settings);
  // Writes a pending change now.
  void WritePending();
  // How often the file was written (for tests and diagnostics).
  int Writes() const { return writes_; }

 private:
  ViewSettings written_;  // what the file holds
  ViewSettings pending_;
  QTimer timer_;
  int writes_ = 0;
  bool mayWrite_ = true;
  bool failureTold_ = false;  // a failed write is told once
};

}  // namespace korvando
