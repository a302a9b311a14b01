// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the animation for printing.
#include "ui/files/print_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "display/frame.h"
#include "ui/window/form1.h"
#include "ui/window/zoomed_layout.h"

namespace korvando {

namespace {

const QColor Ink(0, 0, 0);
const QColor BallFill(235, 235, 235);
const QColor ShutterFill(215, 215, 215);

// A marker panel's place in the animation area's 1 : 1 coordinates.
QRectF InArea(TForm1& form, const QWidget* panel) {
  return QRectF(form.LayoutRect(panel).translated(-form.LayoutRect(form.PaintBox1).topLeft()));
}

}  // namespace

QSize PrintSize(const QString& caption) {
  return {FrameWidth, FrameHeight + (caption.isEmpty() ? 0 : CaptionHeight)};
}

void PaintPrintPicture(QPainter& painter, TForm1& form, double scale, const QString& caption) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  painter.fillRect(QRectF(QPointF(0, 0), PrintSize(caption)), Qt::white);
  if (!caption.isEmpty()) {
    // Below the animation, set off by a line, in the window's typeface.
    painter.setPen(QPen(Ink, 1.0));
    painter.drawLine(QLineF(0, FrameHeight + 0.5, FrameWidth, FrameHeight + 0.5));
    painter.setFont(WindowFont(14, false));
    painter.drawText(QRectF(8, FrameHeight + 4, FrameWidth - 16, CaptionHeight - 6),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
  }
  painter.setPen(QPen(Ink, 1.0, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QLineF(1, RestRow + 0.5, FrameWidth, RestRow + 0.5));

  painter.setBrush(BallFill);
  for (int i = 1; i <= BallsDrawn; ++i) {
    if (const auto row = BallRow(form.Machine().Chain[i].X)) {
      painter.drawEllipse(QPointF(BallColumn(i), *row), BallRadius - 0.5, BallRadius - 0.5);
    }
  }

  // The marker lines and shutters where the window shows them.
  const bool shutters = form.Shutters();
  for (const QWidget* panel : {static_cast<QWidget*>(form.Panel1), static_cast<QWidget*>(form.Panel2)}) {
    const QRectF place = InArea(form, panel).intersected(QRectF(0, 0, FrameWidth, FrameHeight));
    if (place.isEmpty()) continue;
    if (shutters && place.width() > 2) {
      painter.setPen(QPen(Ink, 1.0));
      painter.setBrush(ShutterFill);
      painter.drawRect(place.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
      painter.fillRect(place, Ink);
    }
  }
  painter.restore();
}

QImage PrintImage(TForm1& form, const QString& caption) {
  const QSize size = PrintSize(caption);
  QImage image(qRound(size.width() * PrintScale), qRound(size.height() * PrintScale), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPrintPicture(painter, form, PrintScale, caption);
  return image;
}

QByteArray PrintSvg(TForm1& form, const QString& caption) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(PrintSize(caption));
  svg.setViewBox(QRect(QPoint(0, 0), PrintSize(caption)));
  svg.setTitle(QStringLiteral("Korvando"));
  if (!caption.isEmpty()) svg.setDescription(caption);
  {
    QPainter painter(&svg);
    PaintPrintPicture(painter, form, 1.0, caption);
  }
  return buffer.data();
}

}  // namespace korvando
