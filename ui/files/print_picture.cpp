// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the animation for printing.
#include "ui/files/print_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "display/frame.h"
#include "display/pictures.h"
#include "ui/window/form1.h"
#include "ui/window/window_look.h"

namespace korvando {

namespace {

const QColor Ink = QColor::fromRgb(PrintInk);

// The marker panels' places in the animation area's 1 : 1 coordinates.
std::vector<AreaRect> PanelsInArea(TForm1& form) {
  std::vector<AreaRect> places;
  for (const MarkerPanel* panel : {form.LeftMarkerPanel(), form.RightMarkerPanel()}) {
    const QRectF place(form.LayoutRect(panel).translated(-form.LayoutRect(form.AnimationArea()).topLeft()));
    places.push_back({place.left(), place.top(), place.width(), place.height()});
  }
  return places;
}

// The band of the diagrams below the animation: as high as the highest
// with its title, none without diagrams.
int DiagramBandHeight(const std::vector<PrintDiagram>& diagrams) {
  int highest = 0;
  for (const PrintDiagram& d : diagrams) highest = std::max(highest, d.size.height());
  return diagrams.empty() ? 0 : DiagramGap + DiagramTitleHeight + highest + DiagramNoteHeight + DiagramGap / 2;
}

// The diagrams left to right, each under its title, set off from the
// animation by a line.
void PaintDiagrams(QPainter& painter, const std::vector<PrintDiagram>& diagrams, double scale) {
  if (diagrams.empty()) return;
  painter.setPen(QPen(Ink, 1.0));
  painter.drawLine(QLineF(0, FrameHeight + 0.5, FrameWidth, FrameHeight + 0.5));
  int left = DiagramGap / 2;
  for (const PrintDiagram& d : diagrams) {
    const int top = FrameHeight + DiagramGap;
    painter.setPen(Ink);
    painter.setFont(WindowFont(13, true));
    painter.drawText(QRect(left, top, d.size.width(), DiagramTitleHeight - 4), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(d.title, Qt::ElideRight, d.size.width()));
    painter.setFont(WindowFont(11, false));
    painter.drawText(QRect(left, top + DiagramTitleHeight + d.size.height() + 2, d.size.width(), DiagramNoteHeight - 2),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, d.note);
    painter.save();
    painter.translate(left, top + DiagramTitleHeight);
    d.paint(painter, std::max(scale, PrintScale));  // an SVG's pictures as sharp as the PNG's
    painter.restore();
    left += d.size.width() + DiagramGap;
  }
}

}  // namespace

QSize PrintSize(const PrintExtras& extras) {
  return {FrameWidth,
          FrameHeight + DiagramBandHeight(extras.diagrams) + (extras.caption.isEmpty() ? 0 : CaptionHeight)};
}

void PaintPrintPicture(QPainter& painter, TForm1& form, double scale, const PrintExtras& extras) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  painter.fillRect(QRectF(QPointF(0, 0), PrintSize(extras)), QColor::fromRgb(PrintPaper));
  PaintDiagrams(painter, extras.diagrams, scale);
  if (const QString& caption = extras.caption; !caption.isEmpty()) {
    // Below the animation and the diagrams, set off by a line, in the window's typeface.
    const int top = FrameHeight + DiagramBandHeight(extras.diagrams);
    painter.setPen(QPen(Ink, 1.0));
    painter.drawLine(QLineF(0, top + 0.5, FrameWidth, top + 0.5));
    painter.setFont(WindowFont(14, false));
    painter.drawText(QRectF(8, top + 4, FrameWidth - 16, CaptionHeight - 6),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
  }
  painter.setPen(QPen(Ink, 1.0, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QLineF(1, RestRow + 0.5, FrameWidth, RestRow + 0.5));

  // The balls, and the marker lines and shutters where the window shows them,
  // within the animation's area: a large swing never reaches the diagrams.
  painter.setClipRect(QRectF(0, 0, FrameWidth, FrameHeight));
  const PrintScene scene = PrintSceneOf(form.Machine(), PanelsInArea(form), form.Shutters());
  painter.setBrush(QColor::fromRgb(PrintBallFill));
  for (const PrintBall& ball : scene.balls) {
    painter.drawEllipse(QPointF(ball.column, ball.row), BallRadius - 0.5, BallRadius - 0.5);
  }
  for (const PrintPanel& panel : scene.panels) {
    const QRectF place(panel.place.left, panel.place.top, panel.place.width, panel.place.height);
    if (panel.shutter) {
      painter.setPen(QPen(Ink, 1.0));
      painter.setBrush(QColor::fromRgb(PrintShutterFill));
      painter.drawRect(place.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
      painter.fillRect(place, Ink);
    }
  }
  painter.restore();
}

QImage PrintImage(TForm1& form, const PrintExtras& extras) {
  const QSize size = PrintSize(extras);
  QImage image(qRound(size.width() * PrintScale), qRound(size.height() * PrintScale), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPrintPicture(painter, form, PrintScale, extras);
  return image;
}

// The diagrams' fields go in as pictures at the PNG's resolution, their
// numbers and titles as text.
QByteArray PrintSvg(TForm1& form, const PrintExtras& extras) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(PrintSize(extras));
  svg.setViewBox(QRect(QPoint(0, 0), PrintSize(extras)));
  svg.setTitle(QStringLiteral("Korvando"));
  if (!extras.caption.isEmpty()) svg.setDescription(extras.caption);
  {
    QPainter painter(&svg);
    PaintPrintPicture(painter, form, 1.0, extras);
  }
  return buffer.data();
}

}  // namespace korvando
