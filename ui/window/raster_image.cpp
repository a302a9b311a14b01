// SPDX-License-Identifier: GPL-3.0-or-later
// Rasters as Qt pictures and back.
#include "ui/window/raster_image.h"

#include <cstring>

namespace korvando {

// Passes pixels between Raster and QImage, either by laying an image over the raster's memory or
// by copying rows. ScreenRaster keeps such a pair together, so its image has to be renewed
// whenever its raster is.
QImage WrapRaster(const Raster& raster) {
  return QImage(reinterpret_cast<const uchar*>(raster.Bits()), raster.Width(), raster.Height(),
                raster.Width() * static_cast<qsizetype>(sizeof(Pixel)), QImage::Format_RGB32);
}

Raster RasterFromImage(const QImage& image) {
  // RGB32 rows are the raster's pixel format already (0xFFRRGGBB).
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Raster raster(rgb.width(), rgb.height());
  const std::size_t rowBytes = static_cast<std::size_t>(rgb.width()) * sizeof(Pixel);
  for (int y = 0; y < rgb.height(); ++y) {
    // Goes row by row because the image's row stride is its own; the raster's rows follow each
    // other without gaps.
    std::memcpy(raster.Bits() + static_cast<std::size_t>(y) * rgb.width(), rgb.constScanLine(y), rowBytes);
  }
  return raster;
}

bool ScreenRaster::Fit(QSize logical, double dpr) {
  const int w = qRound(logical.width() * dpr), h = qRound(logical.height() * dpr);
  if (w <= 0 || h <= 0) return false;
  if (raster_.Width() != w || raster_.Height() != h) {
    raster_ = Raster(w, h);
    image_ = WrapRaster(raster_);
  }
  // Set even when the size is unchanged: 200 × 100 at ratio 1 and 100 × 50 at ratio 2 need the
  // same pixels.
  image_.setDevicePixelRatio(dpr);
  return true;
}

}  // namespace korvando
