// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view's experiments: the one the window shows, set from a
// file, a link or the ready-made ones, saved and opened.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>

#include "front/ready_experiments.h"
#include "front/window_layout.h"
#include "ui/classroom/classroom_view.h"
#include "ui/classroom/file_dialogs.h"
#include "ui/files/atomic_save.h"
#include "ui/files/experiment_file.h"
#include "ui/lab/lab_panel.h"
#include "ui/window/form1.h"

namespace korvando {

bool ClassroomView::SaveExperiment(const QString& path) {
  return SaveAtomically(form_, path, tr("Versuch speichern"), tr("Der Versuch konnte nicht unter „%1“ gespeichert werden."),
                        [this](QIODevice& file) {
                          const QByteArray json = QByteArray::fromStdString(ExperimentJson(CurrentExperiment()));
                          return file.write(json) == json.size();
                        });
}

Experiment ClassroomView::CurrentExperiment() const {
  Experiment e = form_.TheSession().CurrentExperiment();
  e.cycleRate = CycleRate();
  e.zoom = Zoom();
  return e;
}

void ClassroomView::Apply(const Experiment& e) { ApplyExperiment(e, true); }

// An experiment sets the experiment, not the view: a fitted or full-screen
// view stays so, and the zoom a file names is only a suggestion, taken by a
// window that is not fitted.
void ClassroomView::ApplyExperiment(const Experiment& e, bool suggestsZoom) {
  if (suggestsZoom && !fit_) SetZoom(e.zoom);
  form_.TheSession().ApplyExperiment(e);
  ShowSessionsLab();
}

// The lab view and the tempo as the session has them after an experiment.
void ClassroomView::ShowSessionsLab() {
  SetLab(form_.TheSession().Lab());
  if (lab_ != nullptr) lab_->TakeDamping();
  SetCycleRate(form_.TheSession().CycleRate());
}

void ClassroomView::StartExperiment(const ReadyExperiment& experiment) {
  const bool start = form_.TheSession().StartReady(experiment);
  ShowSessionsLab();
  // Not started yet: "Simulation", from the event loop (its handler runs the loop).
  if (start) {
    QTimer::singleShot(0, &form_, [this] {
      if (!form_.Machine().LoopActive) form_.Press(Command::Simulation);
    });
  }
}

bool ClassroomView::OpenExperiment(const QString& path) {
  QString error;
  const bool link = IsExperimentLink(path.toStdString());
  std::optional<Experiment> experiment;
  if (link) {
    // A link from the browser edition: the experiment in its fragment.
    ExperimentError fault;
    experiment = ParseExperimentLink(path.toStdString(), fault);
    error = ExperimentMessage(fault);
  } else {
    experiment = ReadExperiment(path, error);
  }
  if (!experiment) {
    auto* box = new QMessageBox(
        QMessageBox::Warning, tr("Versuch öffnen"),
        link ? tr("Der Versuch aus dem Link wurde nicht geöffnet.")
             : tr("Der Versuch „%1“ wurde nicht geöffnet.").arg(ShortenedName(QFileInfo(path).fileName())),
        QMessageBox::Ok, &form_);
    box->setInformativeText(error);
    box->setObjectName(QStringLiteral("ExperimentFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
  }
  Apply(*experiment);
  if (!link) form_.setWindowTitle(tr("%1 – Korvando").arg(QFileInfo(path).fileName()));
  emit ViewChanged();
  return true;
}

// The fragment alone ("#experiment=…"): the browser edition's address is
// wherever the class has it.
void ClassroomView::CopyLink() {
  const QString link = QLatin1Char('#') + QString::fromStdString(ExperimentLinkFragment(CurrentExperiment()));
  QGuiApplication::clipboard()->setText(link);
  // Said, with what was copied: a link's part that wants the page's address before it.
  auto* box = new QMessageBox(QMessageBox::Information, tr("Link kopieren"), tr("Link kopiert"), QMessageBox::Ok,
                              &form_);
  box->setInformativeText(
      tr("In der Zwischenablage steht dieser Versuch als Teil eines Links: %1\nAn die Adresse der Browser-Ausgabe "
         "angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.")
          .arg(link.size() > 40 ? link.left(40) + QStringLiteral("…") : link));
  box->setObjectName(QStringLiteral("LinkCopied"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ClassroomView::KeepLastExperimentIn(const QString& path) {
  lastExperiment_ = path;
  if (resume_ == nullptr) {
    resume_ = new QPushButton(tr("wie vorher fortsetzen"), form_.Panel7);
    resume_->setObjectName(QStringLiteral("ResumeButton"));
    resume_->setAccessibleDescription(tr("Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn."));
    resume_->setGeometry(ResumePlace.left, ResumePlace.top, ResumePlace.width, ResumePlace.height);
    form_.Layout().Add(resume_);
    connect(resume_, &QPushButton::clicked, this, &ClassroomView::Resume);
  }
  resume_->setVisible(QFileInfo(path).isFile());
}

// Quietly, as the window closes: a file that cannot be written loses only the offer.
void ClassroomView::KeepLastExperiment() {
  if (lastExperiment_.isEmpty()) return;
  QDir().mkpath(QFileInfo(lastExperiment_).absolutePath());
  QSaveFile file(lastExperiment_);
  const QByteArray json = QByteArray::fromStdString(ExperimentJson(CurrentExperiment()));
  if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size()) file.commit();
}

// The kept experiment applied, and the run started as "Simulation" starts it.
void ClassroomView::Resume() {
  QString error;
  const std::optional<Experiment> kept = ReadExperiment(lastExperiment_, error);
  if (!kept) {
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Versuch öffnen"),
                                tr("Der Versuch „%1“ wurde nicht geöffnet.").arg(QFileInfo(lastExperiment_).fileName()),
                                QMessageBox::Ok, &form_);
    box->setInformativeText(error);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return;
  }
  Apply(*kept);
  emit ViewChanged();
  QTimer::singleShot(0, &form_, [this] {
    if (form_.TheSession().InfoShown()) form_.Press(Command::Simulation);
  });
}

void ClassroomView::AskForExperiment(bool save) {
  auto* dialog = new QFileDialog(&form_, save ? tr("Versuch speichern") : tr("Versuch öffnen"),
                                 ExistingFolder(QStandardPaths::DocumentsLocation), tr("Korvando-Versuche (*.korvando)"));
  ReadableAtTheZoom(*dialog, Zoom());
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(QStringLiteral("korvando"));
  if (save) dialog->selectFile(tr("Versuch.korvando"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, [this, save](const QString& path) {
    if (save) {
      SaveExperiment(path);
    } else {
      OpenExperiment(path);
    }
  });
  dialog->open();
}

}  // namespace korvando
