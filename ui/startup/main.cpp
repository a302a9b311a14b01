// SPDX-License-Identifier: GPL-3.0-or-later
// Korvando: reads its command line, starts the window with its classroom view
// and runs the event loop until it is told to end.
#include <QApplication>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "ui/classroom/classroom_view.h"
#include "ui/settings/translations.h"
#include "ui/settings/view_settings.h"
#include "ui/startup/command_line.h"
#include "ui/startup/end_on_signal.h"
#include "ui/startup/program.h"
#include "ui/version.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setOrganizationName(QStringLiteral("Korvando"));
  QCoreApplication::setApplicationName(QStringLiteral("korvando"));
  QCoreApplication::setApplicationVersion(QLatin1String(korvando::ProgramVersion));
  korvando::ViewOptions asked;
  korvando::Language language = korvando::Language::German;
  QStringList arguments;
  {
    // The command line is answered without a display: a core application only.
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    arguments = QCoreApplication::arguments();
    // --lang over the menu's last choice over the desktop's language; the
    // settings file only read where it may be (a pipe would hold the start).
    std::optional<korvando::Language> chosenBefore;
    if (korvando::SettingsFileUsable(korvando::SettingsFilePath())) chosenBefore = korvando::RememberedLanguage(QSettings());
    language = korvando::RequestedLanguage(arguments).value_or(chosenBefore.value_or(korvando::SystemLanguage()));
    korvando::InstallTranslations(core, language);
    if (const auto status = korvando::HandleCommandLine(arguments, asked)) return *status;
    if (const auto status = korvando::CheckDisplayNamed(arguments)) return *status;
    korvando::IgnoreNonsensicalScaleFactor();
  }

  korvando::ExpectDisplayConnection(true, arguments);
  QApplication application(argc, argv);
  korvando::ExpectDisplayConnection(false);
  QApplication::setDesktopFileName(QLatin1String(korvando::DesktopId));
  // Closing is decided by the window itself (it stays on screen until the end).
  QApplication::setQuitOnLastWindowClosed(false);
  korvando::InstallTranslations(application, language);

  // The view remembered from the last run, with the command line's choices
  // over it; what the user changes is remembered for the next.
  const QString settingsFile = korvando::SettingsFilePath();
  const bool settingsUsable = korvando::SettingsFileUsable(settingsFile);
  if (!settingsUsable) {
    std::fprintf(stderr, "%s\n", qPrintable(korvando::UnusableSettingsFileMessage(settingsFile)));
  }
  const korvando::ViewSettings remembered =
      settingsUsable ? korvando::ViewSettings::Read(QSettings()) : korvando::ViewSettings{};
  korvando::SettingsKeeper keeper(remembered, settingsUsable);
  // A language chosen in the menu makes the window anew in it, with the
  // experiment and the view as they stood.
  std::optional<korvando::Language> chosen;
  std::optional<korvando::Experiment> carried;
  korvando::ViewSettings carriedView;
  bool fullScreen = asked.fullScreen;
  for (bool first = true;; first = false) {
    korvando::Program program;
    korvando::TForm1& Form1 = program.Window();
    korvando::ClassroomView& view = program.View();
    view.Apply(first ? asked.Over(remembered) : carriedView);
    program.KeepSettingsIn(keeper);
    view.KeepLastExperimentIn(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                              QStringLiteral("/last-experiment.korvando"));
    view.SetLanguageChooser([&](korvando::Language language) {
      chosen = language;
      if (!Form1.Panel7->isVisible()) carried = view.CurrentExperiment();
      carriedView = view.Settings();
      fullScreen = Form1.isFullScreen();
      // Ended as the close button ends it: the run loop returns, then the main loop.
      Form1.close();
    });
    // A logout, Ctrl+C or kill closes the window as its close button does: the
    // run ends, the settings are written, the exit status is 0.
    korvando::EndOnSignal endOnSignal([&Form1] { Form1.close(); });
    if (fullScreen) {
      Form1.showFullScreen();
    } else {
      Form1.showMaximized();
    }
    if (carried) {
      // Set, then started from the event loop, as a ready-made experiment is.
      view.Apply(*carried);
      carried.reset();
      QTimer::singleShot(0, &Form1, [&Form1] {
        if (!Form1.Machine().LoopActive) Form1.Press(korvando::Command::Simulation);
      });
    } else if (!asked.experiment.isEmpty()) {
      // A file named on the command line (or opened from the file manager): a bad
      // one says why in the window, the program starts all the same.
      view.OpenExperiment(asked.experiment);
      asked.experiment.clear();
    }
    const int status = QApplication::exec();
    if (!chosen) return status;
    if (settingsUsable) {
      QSettings file;
      korvando::RememberLanguage(file, *chosen);
    }
    korvando::InstallTranslations(application, *chosen);
    chosen.reset();
  }
}
