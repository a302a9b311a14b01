// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view's pictures and measurements: the animation as shown, to
// the clipboard or a file, the picture for printing, and the lab view's
// measurements as a table.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>

#include "ui/classroom/classroom_view.h"
#include "ui/classroom/file_dialogs.h"
#include "ui/files/atomic_save.h"
#include "ui/files/print_picture.h"
#include "ui/lab/lab_panel.h"
#include "ui/settings/translations.h"
#include "ui/window/form1.h"
#include "ui/window/raster_image.h"

namespace korvando {

// The frame, and over it the marker lines and shutters where the window
// shows them, at the screen's resolution.
QImage ClassroomView::ShownPicture() const {
  QImage picture = WrapRaster(form_.Renderer().FrameBitmap).copy();  // the frame goes on changing
  const double dpr = form_.devicePixelRatioF();
  picture.setDevicePixelRatio(dpr);
  QPainter painter(&picture);
  const QPoint area = form_.AnimationArea()->pos();
  for (MarkerPanel* panel : {form_.LeftMarkerPanel(), form_.RightMarkerPanel()}) {
    if (panel->isVisible() && panel->width() > 0) panel->render(&painter, panel->pos() - area);
  }
  painter.end();
  picture.setDevicePixelRatio(1.0);
  return picture;
}

void ClassroomView::CopyFrame() { QGuiApplication::clipboard()->setImage(ShownPicture()); }

bool ClassroomView::SaveFrame(const QString& path) {
  return SaveAtomically(form_, path, tr("Bild speichern"), tr("Das Bild konnte nicht unter „%1“ gespeichert werden."),
                  [this](QIODevice& file) { return ShownPicture().save(&file, "PNG"); });
}

bool ClassroomView::PrintCaptioned() const { return captionAction_->isChecked(); }
void ClassroomView::SetPrintCaptioned(bool on) { captionAction_->setChecked(on); }

// The window language's decimal sign (every language of the program writes a
// point or a comma).
namespace {
char DecimalSign() { return NumberLocale().decimalPoint().at(0).toLatin1(); }
}  // namespace

// Tab-separated with the window's decimal sign, as a spreadsheet takes a
// pasted table.
void ClassroomView::CopyMeasurements() {
  if (!Lab()) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(lab_->MeasurementTable(ClipboardStyle(DecimalSign()))));
}

bool ClassroomView::SaveMeasurements(const QString& path) {
  if (!Lab()) return false;
  return SaveAtomically(form_, path, tr("Messwerte speichern"),
                        tr("Die Messwerte konnten nicht unter „%1“ gespeichert werden."), [this](QIODevice& file) {
                          const std::string table = lab_->MeasurementTable(CsvStyle(DecimalSign()));
                          return file.write(table.data(), static_cast<qint64>(table.size())) ==
                                 static_cast<qint64>(table.size());
                        });
}

void ClassroomView::AskWhereToSaveMeasurements() {
  if (!Lab()) return;
  auto* dialog = new QFileDialog(&form_, tr("Messwerte speichern"), ExistingFolder(QStandardPaths::DocumentsLocation),
                                 tr("CSV-Tabellen (*.csv)"));
  ReadableAtTheZoom(*dialog, Zoom());
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("csv"));
  dialog->selectFile(tr("Messwerte.csv"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, &ClassroomView::SaveMeasurements);
  dialog->open();
}

// With the caption on: the settings and the time under the worksheet picture;
// with the diagrams on and the lab view shown, its page's diagrams.
PrintExtras ClassroomView::PrintExtrasNow() const {
  PrintExtras extras;
  if (captionAction_->isChecked()) extras.caption = LabPanel::SettingsCaption(form_.TheSession());
  if (diagramsAction_->isChecked() && Lab()) extras.diagrams = lab_->PrintDiagrams();
  return extras;
}

bool ClassroomView::PrintWithDiagrams() const { return diagramsAction_->isChecked(); }
void ClassroomView::SetPrintWithDiagrams(bool on) { diagramsAction_->setChecked(on); }

bool ClassroomView::SavePrintPicture(const QString& path) {
  const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
  return SaveAtomically(form_, path, tr("Bild für den Druck speichern"),
                        tr("Das Bild konnte nicht unter „%1“ gespeichert werden."), [this, svg](QIODevice& file) {
    const PrintExtras extras = PrintExtrasNow();
    if (svg) {
      const QByteArray document = PrintSvg(form_, extras);
      return file.write(document) == document.size();
    }
    return PrintImage(form_, extras).save(&file, "PNG");
  });
}

void ClassroomView::AskWhereToSave(bool forPrinting) {
  auto* dialog = new QFileDialog(&form_, forPrinting ? tr("Bild für den Druck speichern") : tr("Bild speichern"),
                                 ExistingFolder(QStandardPaths::PicturesLocation),
                                 forPrinting ? tr("PNG-Bilder (*.png);;SVG-Grafiken (*.svg)") : tr("PNG-Bilder (*.png)"));
  ReadableAtTheZoom(*dialog, Zoom());
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("png"));
  dialog->selectFile(forPrinting ? tr("Korvando-Druck.png") : tr("Korvando.png"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
    dialog->setDefaultSuffix(filter.contains(QLatin1String("*.svg")) ? QStringLiteral("svg") : QStringLiteral("png"));
  });
  connect(dialog, &QFileDialog::fileSelected, this, [this, forPrinting](const QString& path) {
    if (forPrinting) {
      SavePrintPicture(path);
    } else {
      SaveFrame(path);
    }
  });
  dialog->open();
}

}  // namespace korvando
