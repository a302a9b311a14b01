// SPDX-License-Identifier: GPL-3.0-or-later
// What the classroom view's file dialogs share: where they open, and how they
// read at the zoom.
#pragma once

#include <QStandardPaths>
#include <QString>

class QFileDialog;

namespace korvando {

// The user's folder of that kind, or the home folder where it does not
// exist: a dialog handed a missing folder offers its name as the file's.
QString ExistingFolder(QStandardPaths::StandardLocation location);

// Qt's own file dialog (where the desktop offers none) takes the zoomed font,
// but sizes its columns and icons in fixed pixels: the columns follow their
// headings and contents here, the icons the zoom.
void ReadableAtTheZoom(QFileDialog& dialog, double zoom);

}  // namespace korvando
