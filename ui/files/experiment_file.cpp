// SPDX-License-Identifier: GPL-3.0-or-later
// Reading experiment files, and their faults in words.
#include "ui/files/experiment_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace korvando {

namespace {

// The file's texts, translated in the context "ExperimentFile".
class ExperimentFile {
  Q_DECLARE_TR_FUNCTIONS(ExperimentFile)
};

}  // namespace

QString ExperimentMessage(const ExperimentError& error) {
  using Kind = ExperimentError::Kind;
  const QString key = QString::fromStdString(error.key);
  switch (error.kind) {
    case Kind::None: break;
    case Kind::NotAnObject: return ExperimentFile::tr("Die Datei ist kein Versuch: kein gültiges JSON-Objekt.");
    case Kind::NotAnExperiment:
      return ExperimentFile::tr("Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).");
    case Kind::UnknownVersion:
      return ExperimentFile::tr("Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.")
          .arg(QString::fromStdString(error.found))
          .arg(ExperimentVersion);
    case Kind::Missing: return ExperimentFile::tr("Der Wert „%1“ fehlt.").arg(key);
    case Kind::NotWhole: return ExperimentFile::tr("Der Wert „%1“ ist keine ganze Zahl.").arg(key);
    case Kind::OutOfRange:
      return ExperimentFile::tr("Der Wert „%1“ liegt nicht zwischen %2 und %3.")
          .arg(key)
          .arg(error.minimum)
          .arg(error.maximum);
    case Kind::NotAFlag: return ExperimentFile::tr("Der Wert „%1“ ist nicht true oder false.").arg(key);
    case Kind::NotANumber: return ExperimentFile::tr("Der Wert „%1“ ist keine Zahl.").arg(key);
    case Kind::NotAText: return ExperimentFile::tr("Der Wert „%1“ ist kein Text.").arg(key);
    case Kind::UnknownBoundary:
      return ExperimentFile::tr("Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.");
    case Kind::BadCycleRate:
      return ExperimentFile::tr("Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.")
          .arg(error.minimum)
          .arg(error.maximum);
  }
  return {};
}

std::optional<Experiment> ReadExperiment(const QString& path, QString& error) {
  // Only a regular file is opened: a pipe would hold the program, a device
  // would be read without end.
  const QFileInfo info(path);
  if (!info.exists()) {
    error = ExperimentFile::tr("Die Datei „%1“ gibt es nicht.").arg(path);
    return std::nullopt;
  }
  if (!info.isFile()) {
    error = ExperimentFile::tr("„%1“ ist keine gewöhnliche Datei.").arg(path);
    return std::nullopt;
  }
  if (info.size() > ExperimentMaxBytes) {
    error = ExperimentFile::tr("Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.").arg(path);
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = ExperimentFile::tr("Die Datei „%1“ kann nicht gelesen werden: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  const QByteArray document = file.read(ExperimentMaxBytes + 1);
  ExperimentError fault;
  auto experiment = ParseExperiment(std::string_view(document.constData(), static_cast<std::size_t>(document.size())), fault);
  if (!experiment) error = ExperimentMessage(fault);
  return experiment;
}

}  // namespace korvando
