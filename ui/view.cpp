// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view around the window's layout: zoom, fit to the window, full
// screen, the picture to the clipboard or a file, and the About text, reached
// through a context menu and keys. Nothing here changes the simulation, and
// nothing waits in a modal loop: the run goes on while a menu or dialog shows.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QStandardPaths>
#include <cmath>

#include "display/frame.h"
#include "ui/form1.h"
#include "ui/version.h"

namespace korvando {

namespace {

constexpr double ZoomStep = 0.25;  // Ctrl+Plus and Ctrl+Minus
constexpr double FitStep = 0.05;   // the fit picks a multiple of this

QImage FrameImage() {
  QImage image(reinterpret_cast<const uchar*>(FrameBitmap.Bits()), FrameBitmap.Width(), FrameBitmap.Height(),
               FrameBitmap.Width() * static_cast<qsizetype>(sizeof(Pixel)), QImage::Format_RGB32);
  return image.copy();  // the frame goes on changing
}

}  // namespace

void TForm1::CreateViewActions() {
  auto make = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
  };
  zoomInAction_ = make(tr("Vergrößern"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                       [this] { StepZoom(+1); });
  zoomOutAction_ = make(tr("Verkleinern"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { StepZoom(-1); });
  zoomResetAction_ = make(tr("Originalgröße"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
    SetFit(false);
    SetZoom(1.0);
    emit ViewChanged();
  });
  fitAction_ = make(tr("An Fenster anpassen"), {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this](bool on) {
    SetFit(on);
    emit ViewChanged();
  });
  fitAction_->setCheckable(true);
  steadyAction_ = make(tr("Gleichmäßige Geschwindigkeit"), {}, [this](bool on) {
    SetCycleRate(on ? MenuCycleRate : 0);
    emit ViewChanged();
  });
  steadyAction_->setCheckable(true);
  fullScreenAction_ = make(tr("Vollbild"), {QKeySequence(Qt::Key_F11)}, [this](bool on) { SetFullScreen(on); });
  fullScreenAction_->setCheckable(true);
  leaveFullScreenAction_ = make(QString(), {QKeySequence(Qt::Key_Escape)}, [this] { SetFullScreen(false); });
  leaveFullScreenAction_->setEnabled(false);  // Escape is taken only while in full screen
  copyAction_ = make(tr("Bild kopieren"), {QKeySequence(Qt::CTRL | Qt::Key_C)}, [this] { CopyFrame(); });
  saveAction_ = make(tr("Bild speichern …"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { AskWhereToSave(); });
  aboutAction_ = make(tr("Über Korvando"), {}, [this] { ShowAbout(); });

  viewMenu_ = new QMenu(this);
  viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
  viewMenu_->addActions({zoomInAction_, zoomOutAction_, zoomResetAction_, fitAction_, fullScreenAction_});
  viewMenu_->addSeparator();
  viewMenu_->addAction(steadyAction_);
  viewMenu_->addSeparator();
  viewMenu_->addActions({copyAction_, saveAction_});
  viewMenu_->addSeparator();
  viewMenu_->addAction(aboutAction_);
}

// Right click anywhere but on a slider (which has its own menu), or the Menu
// key: shown with popup(), never in a modal loop of its own.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = event->reason() == QContextMenuEvent::Mouse
                        ? event->globalPos()
                        : PaintBox1->mapToGlobal(PaintBox1->rect().center());
  viewMenu_->popup(at);
  event->accept();
}

void TForm1::StepZoom(int direction) {
  SetFit(false);
  // To the next quarter up or down, also from a fitted zoom between them.
  const double quarters = zoom_ / ZoomStep;
  const double steps = direction > 0 ? std::floor(quarters + 1e-9) + 1 : std::ceil(quarters - 1e-9) - 1;
  SetZoom(steps * ZoomStep);
  emit ViewChanged();
}

bool TForm1::Fit() const { return fit_; }

void TForm1::SetFit(bool on) {
  fit_ = on;
  fitAction_->setChecked(on);
  if (on) ApplyFit();
}

// The largest zoom, in steps of 0.05, at which the whole layout fits the
// window's area without scroll bars.
double TForm1::FitZoom() const {
  const QSize area = scrollArea_->size();
  const double fits = std::min(area.width() / static_cast<double>(ClientSize.width()),
                               area.height() / static_cast<double>(ClientSize.height()));
  return std::clamp(std::floor(fits / FitStep + 1e-9) * FitStep, MinZoom, MaxZoom);
}

void TForm1::ApplyFit() {
  if (fit_) SetZoom(FitZoom());
}

void TForm1::SetFullScreen(bool on) {
  if (on == isFullScreen()) return;
  if (on) {
    stateBeforeFullScreen_ = windowState() & ~Qt::WindowFullScreen;
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else {
    setWindowState(stateBeforeFullScreen_);
  }
  fullScreenAction_->setChecked(on);
  leaveFullScreenAction_->setEnabled(on);
}

void TForm1::CopyFrame() { QGuiApplication::clipboard()->setImage(FrameImage()); }

bool TForm1::SaveFrame(const QString& path) {
  if (FrameImage().save(path, "PNG")) return true;
  auto* box = new QMessageBox(QMessageBox::Warning, tr("Bild speichern"),
                              tr("Das Bild konnte nicht unter „%1“ gespeichert werden.").arg(path), QMessageBox::Ok,
                              this);
  box->setObjectName(QStringLiteral("SaveFailed"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return false;
}

void TForm1::AskWhereToSave() {
  auto* dialog = new QFileDialog(this, tr("Bild speichern"),
                                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                 tr("PNG-Bilder (*.png)"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("png"));
  dialog->selectFile(tr("Korvando.png"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { SaveFrame(path); });
  dialog->open();
}

void TForm1::ShowAbout() {
  auto* box = new QMessageBox(QMessageBox::Information, tr("Über Korvando"),
                              tr("<b>Korvando %1</b><p>Eine interaktive Simulation einer mechanischen "
                                 "Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe "
                                 "von Kugeln.</p><p>Lizenz: GNU General Public License, Version 3 oder später "
                                 "(GPL-3.0-or-later).</p>")
                                  .arg(QLatin1String(ProgramVersion)),
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("About"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace korvando
