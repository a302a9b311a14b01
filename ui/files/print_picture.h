// SPDX-License-Identifier: GPL-3.0-or-later
// The animation for a worksheet: the same moment as the window shows it, drawn
// for printing (a white field, a black rest line and outlines, a light fill,
// the marker lines as dark lines, the shutters light), as a large PNG or as
// SVG vector graphics.
#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace korvando {

class TForm1;

constexpr double PrintScale = 2.0;  // pixels per 1 : 1 pixel of the animation: 2000 × 800
constexpr int CaptionHeight = 48;   // the caption's band below the animation, at 1 : 1

// Paints the print picture at `scale` (the animation is 1000 × 400 at 1),
// with `caption` below it in a band of its own unless it is empty.
void PaintPrintPicture(QPainter& painter, TForm1& form, double scale, const QString& caption = {});
// The picture's size at 1 : 1.
QSize PrintSize(const QString& caption);
QImage PrintImage(TForm1& form, const QString& caption = {});
// The SVG document of the same picture.
QByteArray PrintSvg(TForm1& form, const QString& caption = {});

}  // namespace korvando
