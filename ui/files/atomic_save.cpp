// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic save and its message.
#include "ui/files/atomic_save.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSaveFile>

namespace korvando {

namespace {

// The save's own texts, translated in the context "AtomicSave".
class AtomicSave {
  Q_DECLARE_TR_FUNCTIONS(AtomicSave)
};

// A write that stops short (the disk filled up in the middle of it) is
// carried on until the system says why, so the message can say it too.
bool WriteAll(QIODevice& file, const QByteArray& bytes) {
  for (qint64 written = 0; written < bytes.size();) {
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) return false;
    written += n;
  }
  return true;
}

}  // namespace

bool SaveAtomically(QWidget& window, const QString& path, const QString& title, const QString& failure,
                    const std::function<bool(QIODevice&)>& write) {
  // Composed in memory first, so a full disk shows as a short write.
  QBuffer composed;
  composed.open(QIODevice::WriteOnly);
  const bool ready = write(composed);
  const QByteArray bytes = composed.data();
  QSaveFile file(path);
  // Unbuffered, so every write reaches the system and a short one is seen.
  if (ready && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, bytes) && file.flush() &&
      file.error() == QFileDevice::NoError && file.commit()) {
    return true;
  }
  const QString reason = ready ? file.errorString() : AtomicSave::tr("Das Bild konnte nicht erzeugt werden.");
  file.cancelWriting();
  auto* box = new QMessageBox(QMessageBox::Warning, title, failure.arg(path), QMessageBox::Ok, &window);
  box->setInformativeText(reason);
  box->setObjectName(QStringLiteral("SaveFailed"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return false;
}

}  // namespace korvando
