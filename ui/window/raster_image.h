// SPDX-License-Identifier: GPL-3.0-or-later
// The raster layer's pixels and Qt's pictures: a Raster seen as a QImage
// without a copy, and a picture converted into a Raster.
#pragma once

#include <QImage>

#include "display/raster.h"

namespace korvando {

// A QImage over `raster`'s pixels (0xFFRRGGBB rows are Qt's RGB32): no copy,
// valid while the raster lives and keeps its size. Copy it to keep a moment.
QImage WrapRaster(const Raster& raster);

// Converts a picture into the raster layer's pixel format.
Raster RasterFromImage(const QImage& image);

// A raster for a box of `logical` pixels drawn at the screen's resolution,
// with the image over its pixels; both made anew only when the size changes.
class ScreenRaster {
 public:
  // Sized for the box at the device pixel ratio; false for an empty box.
  bool Fit(QSize logical, double dpr);
  Raster& Pixels() { return raster_; }
  const Raster& Pixels() const { return raster_; }
  // Null until the first Fit.
  const QImage& Image() const { return image_; }

 private:
  Raster raster_;
  QImage image_;
};

}  // namespace korvando
