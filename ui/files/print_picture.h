// SPDX-License-Identifier: GPL-3.0-or-later
// The animation for a worksheet: the same moment as the window shows it, drawn
// for printing (a white field, a black rest line and outlines, a light fill,
// the marker lines as dark lines, the shutters light), as a large PNG or as
// SVG vector graphics.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace korvando {

class TForm1;

constexpr double PrintScale = 2.0;  // pixels per 1 : 1 pixel of the animation: 2000 × 800
constexpr int CaptionHeight = 48;   // the caption's band below the animation, at 1 : 1
constexpr int DiagramTitleHeight = 20;  // a diagram's title above it
constexpr int DiagramNoteHeight = 32;   // what its colours and scales mean, below it
constexpr int DiagramGap = 16;          // around and between the diagrams

// A diagram of the lab view beside the animation: its title, a note of what
// its colours and scales mean, its size at 1 : 1, and how it paints itself
// there (the painter at 1 : 1, `scale` pixels to a pixel of the picture).
struct PrintDiagram {
  QString title;
  QString note;
  QSize size;
  std::function<void(QPainter& painter, double scale)> paint;
};

// What goes with the animation: the diagrams in a row below it, and the
// caption below them (none when empty).
struct PrintExtras {
  QString caption;
  std::vector<PrintDiagram> diagrams;
};

// Paints the print picture at `scale` (the animation is 1000 × 400 at 1)
// with its extras.
void PaintPrintPicture(QPainter& painter, TForm1& form, double scale, const PrintExtras& extras = {});
// The picture's size at 1 : 1.
QSize PrintSize(const PrintExtras& extras);
QImage PrintImage(TForm1& form, const PrintExtras& extras = {});
// The SVG document of the same picture.
QByteArray PrintSvg(TForm1& form, const PrintExtras& extras = {});

}  // namespace korvando
