// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view's file dialogs: the folder they open in, their zoom.
#include "ui/classroom/file_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

namespace korvando {

// Finds a starting folder that exists, and fits the headers and icons inside a file dialog to a
// zoom; the two functions share no state.
QString ExistingFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// Reaches only the child widgets that exist at the call; ones the dialog makes later keep their
// own sizes.
void ReadableAtTheZoom(QFileDialog& dialog, double zoom) {
  // QSize rounds each side to whole pixels: zoom 1.25 gives 20 by 20, zoom 1.1 gives 18 by 18.
  const QSize icon = QSize(16, 16) * zoom;
  for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would overwrite it: column 0 takes the width
    // the others leave.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) view->setIconSize(icon);
  for (QToolButton* button : dialog.findChildren<QToolButton*>()) button->setIconSize(icon);
  for (QAbstractButton* button : dialog.findChildren<QPushButton*>()) button->setIconSize(icon);
}

}  // namespace korvando
