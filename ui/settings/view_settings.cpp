// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, combining and writing the remembered settings.
#include "ui/settings/view_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <algorithm>
#include <cmath>

namespace korvando {

namespace {

// Moves the remembered settings between the settings file and memory, lays the command line's
// choices over them, and batches later changes into few writes. Read starts from the defaults and
// replaces a number only when it parses and is valid. SettingsKeeper compares the latest values
// with those last written, and its timer and destructor both end in WritePending, which skips the
// file when the two are equal.
QString Key(const char* key) { return QLatin1String(key); }

// The settings file's texts, translated in the context "SettingsFile".
class SettingsFile {
  Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

}  // namespace

ViewSettings ViewSettings::Read(const QSettings& file) {
  ViewSettings settings;
  bool number = false;
  const double zoom = file.value(Key(ZoomSetting.key)).toDouble(&number);
  if (number && ValidZoom(zoom)) settings.zoom = zoom;
  // Only the exact text "true" turns this on; "1" or "TRUE" reads as off.
  settings.fit = file.value(Key(FitSetting.key)).toString() == QLatin1String("true");
  // A failed parse yields 0, itself a rate, so the flag must be tested too; "60.5" fails and keeps
  // the default.
  const long rate = file.value(Key(CycleRateSetting.key)).toString().toLong(&number);
  if (number && ValidCycleRate(rate)) settings.cycleRate = rate;
  settings.lab = file.value(Key(LabSetting.key)).toString() == QLatin1String("true");
  return settings;
}

void ViewSettings::Write(QSettings& file) const {
  file.setValue(Key(ZoomSetting.key), zoom);
  file.setValue(Key(FitSetting.key), fit);
  // QVariant has no constructor for long, so the cast picks one.
  file.setValue(Key(CycleRateSetting.key), static_cast<qlonglong>(cycleRate));
  file.setValue(Key(LabSetting.key), lab);
}

QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
         QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() +
         QStringLiteral(".conf");
}

bool SettingsFileUsable(const QString& path) {
  const QFileInfo file(path);
  // QFileInfo follows links: a link to a regular file passes, a directory does not.
  return !file.exists() || file.isFile();
}

QString UnusableSettingsFileMessage(const QString& path) {
  return SettingsFile::tr("korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die "
                           "voreingestellten und werden nicht gespeichert.")
      .arg(path);
}

ViewSettings ViewOptions::Over(ViewSettings remembered) const {
  if (zoom) {
    remembered.zoom = *zoom;
    remembered.fit = false;
  }
  // Must follow the zoom step, which clears fit: --zoom 2 --fit gives zoom 2 with fit on.
  if (fit) remembered.fit = true;
  if (cycleRate) remembered.cycleRate = *cycleRate;
  if (lab) remembered.lab = true;
  return remembered;
}

SettingsKeeper::SettingsKeeper(const ViewSettings& onFile, bool mayWrite, QObject* parent)
    : QObject(parent), written_(onFile), pending_(onFile), mayWrite_(mayWrite) {
  timer_.setSingleShot(true);
  timer_.setInterval(WriteDelayMs);
  connect(&timer_, &QTimer::timeout, this, &SettingsKeeper::WritePending);
}

SettingsKeeper::~SettingsKeeper() { WritePending(); }

// The first change after a write starts the delay; later ones only update
// what will be written.
void SettingsKeeper::Remember(const ViewSettings& settings) {
  pending_ = settings;
  // A running timer is not restarted, so changes at 0 and 200 ms are both written at 250 ms, and
  // steady changes cannot postpone the write.
  if (pending_ != written_ && !timer_.isActive()) timer_.start();
}

void SettingsKeeper::WritePending() {
  timer_.stop();
  if (pending_ == written_ || !mayWrite_) return;
  QSettings file;
  pending_.Write(file);
  // Forces the write now, so that status() below reports its outcome.
  file.sync();
  written_ = pending_;
  ++writes_;
  if (file.status() != QSettings::NoError && !failureTold_) {
    failureTold_ = true;
    std::fputs(qPrintable(SettingsFile::tr("korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.").arg(file.fileName())),
               stderr);
    std::fputc('\n', stderr);
  }
}

}  // namespace korvando
