// SPDX-License-Identifier: GPL-3.0-or-later
// Korvando: reads its command line, starts the window and runs the event loop
// until it is told to end.
#include <QApplication>
#include <QCoreApplication>
#include <QSettings>

#include "sim/steady_clock.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/translations.h"
#include "ui/version.h"

namespace {

// The view and speed remembered from the last run; anything missing or
// nonsensical is 1 : 1 and the plain loop.
void RestoreView(korvando::TForm1& form, const korvando::ViewOptions& asked) {
  QSettings settings;
  bool number = false;
  double zoom = settings.value(QStringLiteral("view/zoom")).toDouble(&number);
  if (!number || !(zoom >= korvando::TForm1::MinZoom && zoom <= korvando::TForm1::MaxZoom)) zoom = 1.0;
  bool fit = settings.value(QStringLiteral("view/fit")).toString() == QLatin1String("true");
  if (asked.zoom) {
    zoom = *asked.zoom;
    fit = false;
  }
  if (asked.fit) fit = true;
  long rate = settings.value(QStringLiteral("run/cycleRate")).toString().toLong(&number);
  if (!number || !(rate == 0 || (rate >= korvando::MinCycleRate && rate <= korvando::MaxCycleRate))) rate = 0;
  if (asked.cycleRate) rate = *asked.cycleRate;
  form.SetZoom(zoom);
  form.SetFit(fit);
  form.SetCycleRate(rate);
  QObject::connect(&form, &korvando::TForm1::ViewChanged, &form, [&form] {
    QSettings remembered;
    remembered.setValue(QStringLiteral("view/zoom"), form.Zoom());
    remembered.setValue(QStringLiteral("view/fit"), form.Fit());
    remembered.setValue(QStringLiteral("run/cycleRate"), static_cast<qlonglong>(form.CycleRate()));
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setOrganizationName(QStringLiteral("Korvando"));
  QCoreApplication::setApplicationName(QStringLiteral("korvando"));
  QCoreApplication::setApplicationVersion(QLatin1String(korvando::ProgramVersion));
  korvando::ViewOptions view;
  korvando::Language language = korvando::Language::German;
  {
    // The command line is answered without a display: a core application only.
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    language = korvando::RequestedLanguage(arguments).value_or(korvando::SystemLanguage());
    korvando::InstallTranslations(core, language);
    if (const auto status = korvando::HandleCommandLine(arguments, view)) return *status;
    if (const auto status = korvando::CheckDisplayNamed(arguments)) return *status;
  }

  korvando::ExpectDisplayConnection(true);
  QApplication application(argc, argv);
  korvando::ExpectDisplayConnection(false);
  QApplication::setDesktopFileName(QLatin1String(korvando::DesktopId));
  // Closing is decided by the window itself (it stays on screen until the end).
  QApplication::setQuitOnLastWindowClosed(false);
  korvando::InstallTranslations(application, language);

  korvando::TForm1 Form1;
  RestoreView(Form1, view);
  if (view.fullScreen) {
    Form1.showFullScreen();
  } else {
    Form1.showMaximized();
  }
  return QApplication::exec();
}
