// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the display check, before any window exists.
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "sim/steady_clock.h"
#include "ui/version.h"

namespace korvando {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CommandLine", text); }

void PrintLine(std::FILE* stream, const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stream);
  std::fputc('\n', stream);
}

// Qt's own options for the window system (QGuiApplication and QApplication
// take them out of the arguments themselves); accepted here, not shown.
const char* const QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                      "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                                      "session", "display", "geometry", "style", "stylesheet"};
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

bool PlatformChosen(const QStringList& arguments) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  for (const QString& a : arguments)
    if (a == QLatin1String("-platform") || a == QLatin1String("--platform") || a.startsWith(QLatin1String("--platform=")))
      return true;
  return false;
}

QString DisplayName() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return qEnvironmentVariable("WAYLAND_DISPLAY");
  return qEnvironmentVariable("DISPLAY");
}

bool expectingDisplay = false;
QtMessageHandler previousHandler = nullptr;

// Qt's platform messages while the connection is tried are replaced by one
// line of ours; a refused connection ends the program with ExitNoDisplay.
void DisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (expectingDisplay) {
    if (type == QtFatalMsg) {
      const QString name = DisplayName();
      PrintLine(stderr, name.isEmpty() ? Tr("korvando: Keine Anzeige ist erreichbar.")
                                       : Tr("korvando: Die Anzeige „%1“ ist nicht erreichbar.").arg(name));
      std::_Exit(ExitNoDisplay);
    }
    if (context.category != nullptr && qstrncmp(context.category, "qt.qpa", 6) == 0) return;
  }
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

std::optional<int> HandleCommandLine(const QStringList& arguments, ViewOptions& view) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(Tr("Korvando – interaktive Simulation einer mechanischen Wellenmaschine."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Tr("Zeigt diese Hilfe an und endet."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   Tr("Zeigt die Version an und endet."));
  const QCommandLineOption zoom(QStringLiteral("zoom"), Tr("Startet mit dem Zoomfaktor F (1 bis 4)."),
                                QStringLiteral("F"));
  const QCommandLineOption fit(QStringLiteral("fit"), Tr("Startet an das Fenster angepasst."));
  const QCommandLineOption fullScreen(QStringLiteral("fullscreen"), Tr("Startet im Vollbild."));
  const QCommandLineOption cycleRate(
      QStringLiteral("cycle-rate"),
      Tr("Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (100 bis 20000; 0: so schnell wie möglich)."),
      QStringLiteral("N"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(zoom);
  parser.addOption(cycleRate);
  parser.addOption(fit);
  parser.addOption(fullScreen);
  for (const char* name : QtValueOptions) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : QtFlagOptions) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  if (!parser.parse(arguments)) {
    PrintLine(stderr, Tr("korvando: %1 „korvando --help“ zeigt die Optionen.").arg(parser.errorText()));
    return ExitBadCommandLine;
  }
  if (parser.isSet(help)) {
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return ExitOk;
  }
  if (parser.isSet(version)) {
    PrintLine(stdout, QStringLiteral("korvando %1").arg(QLatin1String(ProgramVersion)));
    return ExitOk;
  }
  if (parser.isSet(zoom)) {
    bool number = false;
    const double z = parser.value(zoom).toDouble(&number);
    if (!number || !(z >= 1.0 && z <= 4.0)) {
      PrintLine(stderr, Tr("korvando: --zoom erwartet eine Zahl von 1 bis 4, nicht „%1“.").arg(parser.value(zoom)));
      return ExitBadCommandLine;
    }
    view.zoom = z;
  }
  if (parser.isSet(cycleRate)) {
    bool number = false;
    const long n = parser.value(cycleRate).toLong(&number);
    if (!number || !(n == 0 || (n >= MinCycleRate && n <= MaxCycleRate))) {
      PrintLine(stderr, Tr("korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von 100 bis 20000, nicht „%1“.")
                            .arg(parser.value(cycleRate)));
      return ExitBadCommandLine;
    }
    view.cycleRate = n;
  }
  view.fit = parser.isSet(fit);
  view.fullScreen = parser.isSet(fullScreen);
  if (!parser.positionalArguments().isEmpty()) {
    PrintLine(stderr, Tr("korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.")
                          .arg(parser.positionalArguments().first()));
    return ExitBadCommandLine;
  }
  return std::nullopt;
}

std::optional<int> CheckDisplayNamed(const QStringList& arguments) {
  if (PlatformChosen(arguments) || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return std::nullopt;
  }
  PrintLine(stderr, Tr("korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."));
  return ExitNoDisplay;
}

void ExpectDisplayConnection(bool expecting) {
  expectingDisplay = expecting;
  if (expecting) {
    previousHandler = qInstallMessageHandler(DisplayMessages);
  } else {
    qInstallMessageHandler(previousHandler);
  }
}

}  // namespace korvando
