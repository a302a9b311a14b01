// SPDX-License-Identifier: GPL-3.0-or-later
// Korvando: reads its command line, starts the window and runs the event loop
// until it is told to end.
#include <QApplication>
#include <QCoreApplication>
#include <memory>

#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/translations.h"
#include "ui/version.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("korvando"));
  QCoreApplication::setApplicationVersion(QLatin1String(korvando::ProgramVersion));
  {
    // The command line is answered without a display: a core application only.
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    korvando::InstallQtTranslation(core);
    const QStringList arguments = QCoreApplication::arguments();
    if (const auto status = korvando::HandleCommandLine(arguments)) return *status;
    if (const auto status = korvando::CheckDisplayNamed(arguments)) return *status;
  }

  korvando::ExpectDisplayConnection(true);
  QApplication application(argc, argv);
  korvando::ExpectDisplayConnection(false);
  QApplication::setApplicationName(QStringLiteral("Korvando"));
  QApplication::setDesktopFileName(QLatin1String(korvando::DesktopId));
  // Closing is decided by the window itself (it stays on screen until the end).
  QApplication::setQuitOnLastWindowClosed(false);
  korvando::InstallQtTranslation(application);

  korvando::TForm1 Form1;
  Form1.showMaximized();
  return QApplication::exec();
}
