// Korvando: starts the window and runs the event loop until it is told to end.
#include <QApplication>

#include "ui/form1.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvando"));
  QApplication::setDesktopFileName(QStringLiteral("korvando"));
  // Closing is decided by the window itself (it stays on screen until the end).
  QApplication::setQuitOnLastWindowClosed(false);
  korvando::InstallQtTranslation(application);

  korvando::TForm1 Form1;
  Form1.showMaximized();
  return QApplication::exec();
}
