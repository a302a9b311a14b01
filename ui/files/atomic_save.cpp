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

}  // namespace

bool SaveAtomically(QWidget& window, const QString& path, const QString& title, const QString& failure,
                    const std::function<bool(QIODevice&)>& write) {
  // Composed in memory first, so a full disk shows as a short write, and
  // flushed before the commit, so no buffered byte can be lost unseen.
  QBuffer composed;
  composed.open(QIODevice::WriteOnly);
  const bool ready = write(composed);
  const QByteArray bytes = composed.data();
  QSaveFile file(path);
  if (ready && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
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
