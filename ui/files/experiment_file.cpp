// SPDX-License-Identifier: GPL-3.0-or-later
// Reading experiment files, and their faults in words.
#include "ui/files/experiment_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "sim/experiment_messages.h"

namespace korvando {

namespace {

// The file's texts, translated in the context "ExperimentFile".
class ExperimentFile {
  Q_DECLARE_TR_FUNCTIONS(ExperimentFile)
};

}  // namespace

QString ExperimentMessage(const ExperimentError& error) {
  const ExperimentMessageText text = ExperimentErrorText(error);
  if (text.source[0] == '\0') return {};
  QString message = QCoreApplication::translate(ExperimentMessageContext, text.source);
  for (const std::string& arg : text.args) message = message.arg(QString::fromStdString(arg));
  return message;
}

QString ShortenedName(const QString& name) { return QString::fromStdString(ShortenedForMessage(name.toStdString())); }

std::optional<Experiment> ReadExperiment(const QString& path, QString& error) {
  // Only a regular file is opened: a pipe would hold the program, a device
  // would be read without end.
  const QFileInfo info(path);
  const QString named = ShortenedName(path);
  if (!info.exists()) {
    error = ExperimentFile::tr("Die Datei „%1“ gibt es nicht.").arg(named);
    return std::nullopt;
  }
  if (!info.isFile()) {
    error = ExperimentFile::tr("„%1“ ist keine gewöhnliche Datei.").arg(named);
    return std::nullopt;
  }
  if (info.size() > ExperimentMaxBytes) {
    error = ExperimentFile::tr("Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.").arg(named);
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = ExperimentFile::tr("Die Datei „%1“ kann nicht gelesen werden: %2").arg(named, file.errorString());
    return std::nullopt;
  }
  const QByteArray document = file.read(ExperimentMaxBytes + 1);
  ExperimentError fault;
  auto experiment = ParseExperiment(std::string_view(document.constData(), static_cast<std::size_t>(document.size())), fault);
  if (!experiment) error = ExperimentMessage(fault);
  return experiment;
}

}  // namespace korvando
