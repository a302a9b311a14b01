// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look: its font, its colours, its palette and its icon.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>

#include "front/window_layout.h"

namespace korvando {

// The window's font: "MS Sans Serif" where it exists, else the metric-close
// Liberation Sans, at a pixel size.
QFont WindowFont(int pixelSize, bool bold);

// The window's colours.
inline const QColor WindowColor = QColor::fromRgb(WindowFill);
inline const QColor PanelGrey = QColor::fromRgb(PanelFill);
inline const QColor SubPanelGrey = QColor::fromRgb(SubPanelFill);
inline const QColor TextColor = QColor::fromRgb(WindowText);

// `base` with the window's colour and its text colour.
QPalette WindowPalette(QPalette base);

// The desktop theme's "korvando" icon, else the built-in one at every size.
QIcon ProgramIcon();

}  // namespace korvando
