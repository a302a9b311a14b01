// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the window writes (pictures, experiments) is written atomically:
// composed in memory, written to a temporary file beside its place and put
// there only when every byte is written, so a full disk or a missing folder
// leaves an existing file as it was, and the user is told.
#pragma once

#include <QString>
#include <functional>

class QIODevice;
class QWidget;

namespace korvando {

// Writes what `write` puts into a device to `path`. False on a failure, after
// a message box over `window` titled `title` whose text is `failure` with the
// path for %1 and the reason below it.
bool SaveAtomically(QWidget& window, const QString& path, const QString& title, const QString& failure,
                    const std::function<bool(QIODevice&)>& write);

}  // namespace korvando
