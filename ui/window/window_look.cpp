// SPDX-License-Identifier: GPL-3.0-or-later
// The window's font, palette and icon.
#include "ui/window/window_look.h"

namespace korvando {

// Builds the font, palette and icon afresh on each call; the palette is changed on a copy, so the
// caller's stays as it was.
QFont WindowFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QPalette WindowPalette(QPalette base) {
  base.setColor(QPalette::Window, WindowColor);
  base.setColor(QPalette::WindowText, TextColor);
  return base;
}

QIcon ProgramIcon() {
  QIcon icon;
  // Both %1 take the same number, so 16 gives :/icons/16x16/korvando.png.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/%1x%1/korvando.png").arg(size), QSize(size, size));
  return QIcon::fromTheme(QStringLiteral("korvando"), icon);
}

}  // namespace korvando
