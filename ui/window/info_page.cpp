// SPDX-License-Identifier: GPL-3.0-or-later
// The info page, typeset at any scale.
#include "ui/window/info_page.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>

namespace korvando {

// Fills a text document from a built-in page, paints it into an image and puts that on a label.
// ShowInfoPicture runs the whole chain, and the document lives only for that call. If the page
// can't be opened, the document keeps the content it had.
void LoadInfoPage(QTextDocument& document, Language language) {
  QFile source(language == Language::German ? QStringLiteral(":/info.html")
                                            : QStringLiteral(":/info_%1.html").arg(CodeOf(language)));
  if (source.open(QIODevice::ReadOnly)) document.setHtml(QString::fromUtf8(source.readAll()));
}

QImage RenderInfoPicture(QTextDocument& document, double scale) {
  QImage picture(qRound(InfoPictureSize.width() * scale), qRound(InfoPictureSize.height() * scale),
                 QImage::Format_RGB32);
  picture.fill(Qt::white);
  document.setDocumentMargin(22);
  document.setDefaultFont(QFont(QStringLiteral("Liberation Sans")));
  // The text wraps at the 1 : 1 width and only the painter is scaled, so the line breaks are the
  // same at every scale.
  document.setTextWidth(InfoPictureSize.width());
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  document.drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(InfoPictureSize)));
  return picture;
}

void ShowInfoPicture(QLabel& image, double zoom) {
  QTextDocument infoPage;
  LoadInfoPage(infoPage);
  const double dpr = image.devicePixelRatioF();
  QImage picture = RenderInfoPicture(infoPage, zoom * dpr);
  // Marks the extra pixels as resolution, not size: at zoom 1 and ratio 2, 1522 × 1162 pixels show
  // as 761 × 581.
  picture.setDevicePixelRatio(dpr);
  image.setPixmap(QPixmap::fromImage(picture));
  image.setAccessibleDescription(infoPage.toPlainText().simplified());
}

}  // namespace korvando
