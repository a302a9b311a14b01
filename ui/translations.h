// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the sliders' menu, standard dialogs) in the window's language.
#pragma once

class QCoreApplication;

namespace korvando {

// Installs Qt's German translation from the system's Qt translations folder;
// false when it is not there, and Qt's English texts stay.
bool InstallQtTranslation(QCoreApplication& application);

}  // namespace korvando
