// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the display check, before any window exists.
#include "ui/startup/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sim/steady_clock.h"
#include "ui/version.h"

namespace korvando {

namespace {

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

// The command line's own texts, translated in the context "CommandLine".
class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The parser with every option the program takes, Qt's window-system options
// hidden among them.
// The codes --lang takes, each with its language's own name where asked:
// "de (Deutsch), en (English), …".
QString LanguageCodes(bool named) {
  QStringList codes;
  for (const Language language : AvailableLanguages()) {
    codes.append(named ? QStringLiteral("%1 (%2)").arg(CodeOf(language), NativeNameOf(language)) : CodeOf(language));
  }
  return codes.join(QStringLiteral(", "));
}

struct Options {
  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, CommandLine::tr("Zeigt diese Hilfe an und endet.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             CommandLine::tr("Zeigt die Version an und endet.")};
  QCommandLineOption zoom{QStringLiteral("zoom"),
                          CommandLine::tr("Startet mit dem Zoomfaktor F (%1 bis %2).")
                              .arg(ViewSettings::MinZoom)
                              .arg(ViewSettings::MaxZoom),
                          QStringLiteral("F")};
  QCommandLineOption fit{QStringLiteral("fit"), CommandLine::tr("Startet an das Fenster angepasst.")};
  QCommandLineOption fullScreen{QStringLiteral("fullscreen"), CommandLine::tr("Startet im Vollbild.")};
  QCommandLineOption lab{QStringLiteral("lab"), CommandLine::tr("Startet mit der Laboransicht.")};
  QCommandLineOption cycleRate{
      QStringLiteral("cycle-rate"),
      CommandLine::tr("Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).")
          .arg(MinCycleRate)
          .arg(MaxCycleRate),
      QStringLiteral("N")};
  QCommandLineOption lang{QStringLiteral("lang"),
                          CommandLine::tr("Sprache der Oberfläche: %1; ohne die Option die Sprache der "
                                          "Arbeitsumgebung.")
                              .arg(LanguageCodes(true)),
                          QStringLiteral("L")};

  Options();
};

Options::Options() {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      CommandLine::tr("Korvando – interaktive Simulation einer mechanischen Wellenmaschine."));
  parser.addOptions({help, version, zoom, cycleRate, fit, fullScreen, lab, lang});
  parser.addPositionalArgument(CommandLine::tr("Versuch"),
                               CommandLine::tr("Ein Versuch (.korvando) oder ein Link auf einen Versuch "
                                               "(„…korvando.html#experiment=…“), der beim Start geöffnet wird."),
                               CommandLine::tr("[Versuch.korvando]"));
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
}

// The value of one of Qt's window-system options ("-display :1" or
// "--display :1", as QGuiApplication reads them), if given.
std::optional<QString> QtOptionValue(const QStringList& arguments, QLatin1String name) {
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    QString a = arguments.at(i);
    if (a.startsWith(QLatin1String("--"))) a.remove(0, 1);
    if (a.size() == name.size() + 1 && a.startsWith(u'-') && a.mid(1) == name) return arguments.at(i + 1);
  }
  return std::nullopt;
}

bool PlatformChosen(const QStringList& arguments) {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || QtOptionValue(arguments, QLatin1String("platform"));
}

// What the platform message handler knows of the connection being tried.
struct Connection {
  bool expecting = false;
  QStringList arguments;
  QString plugin;          // the platform plugin Qt tried last
  bool pluginMissing = false;
  QString pluginsOffered;  // Qt's list of the plugins there are
};
Connection connection;
QtMessageHandler previousHandler = nullptr;

// The display the plugin was to connect to: for X the -display option over
// DISPLAY, for Wayland WAYLAND_DISPLAY or its default, for any other platform
// its name.
QString DisplayName(const QString& plugin, const QStringList& arguments) {
  if (plugin.isEmpty() || plugin == QLatin1String("xcb")) {
    return QtOptionValue(arguments, QLatin1String("display")).value_or(qEnvironmentVariable("DISPLAY"));
  }
  if (plugin.startsWith(QLatin1String("wayland"))) {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    return name.isEmpty() ? QStringLiteral("wayland-0") : name;
  }
  return plugin;
}

// Qt's platform messages while the connection is tried are replaced by one
// line of ours; a refused connection or a platform plugin that is not there
// ends the program with ExitNoDisplay.
void DisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (connection.expecting) {
    static const QRegularExpression pluginNamed(QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression offered(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    if (const auto named = pluginNamed.match(message); named.hasMatch()) {
      connection.plugin = named.captured(2);
      connection.pluginMissing = named.captured(1) == QLatin1String("find");
    }
    if (type == QtFatalMsg) {
      if (connection.pluginMissing) {
        const auto list = offered.match(message);
        PrintLine(stderr, CommandLine::tr("korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).")
                              .arg(connection.plugin, list.hasMatch() ? list.captured(1) : QStringLiteral("–")));
      } else {
        const QString name = DisplayName(connection.plugin, connection.arguments);
        PrintLine(stderr, name.isEmpty() ? CommandLine::tr("korvando: Keine Anzeige ist erreichbar.")
                                         : CommandLine::tr("korvando: Die Anzeige „%1“ ist nicht erreichbar.").arg(name));
      }
      std::_Exit(ExitNoDisplay);
    }
    if (context.category != nullptr && qstrncmp(context.category, "qt.qpa", 6) == 0) return;
  }
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

// The argument that named the option `name` (which the parser gives without
// its dashes or value), as the user wrote it.
QString GivenAs(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments.at(i);
    if (a == QLatin1String("--")) break;
    if (!a.startsWith(u'-')) continue;
    QString bare = a;
    while (bare.startsWith(u'-')) bare.remove(0, 1);
    if (bare.section(u'=', 0, 0) == name) return a;
  }
  return QStringLiteral("--") + name;
}

}  // namespace

std::optional<int> HandleCommandLine(const QStringList& arguments, ViewOptions& view) {
  Options options;
  QCommandLineParser& parser = options.parser;
  if (!parser.parse(arguments)) {
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
      // Named as it was given, dashes and all; a file whose name begins with
      // a dash is opened after "--" or with a path.
      const QString given = GivenAs(arguments, unknown.first());
      PrintLine(stderr, given.endsWith(QLatin1String(".korvando"), Qt::CaseInsensitive)
                            ? CommandLine::tr("korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ "
                                              "beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando "
                                              "--help“ zeigt die Optionen.")
                                  .arg(given)
                            : CommandLine::tr("korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.")
                                  .arg(given));
      return ExitBadCommandLine;
    }
    PrintLine(stderr, CommandLine::tr("korvando: %1 „korvando --help“ zeigt die Optionen.").arg(parser.errorText()));
    return ExitBadCommandLine;
  }
  if (parser.isSet(options.help)) {
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return ExitOk;
  }
  if (parser.isSet(options.version)) {
    PrintLine(stdout, QStringLiteral("korvando %1").arg(QLatin1String(ProgramVersion)));
    return ExitOk;
  }
  if (parser.isSet(options.zoom)) {
    bool number = false;
    const double z = parser.value(options.zoom).toDouble(&number);
    if (!number || !ViewSettings::ValidZoom(z)) {
      PrintLine(stderr, CommandLine::tr("korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.")
                            .arg(ViewSettings::MinZoom)
                            .arg(ViewSettings::MaxZoom)
                            .arg(parser.value(options.zoom)));
      return ExitBadCommandLine;
    }
    view.zoom = z;
  }
  if (parser.isSet(options.cycleRate)) {
    bool number = false;
    const long n = parser.value(options.cycleRate).toLong(&number);
    if (!number || !ViewSettings::ValidCycleRate(n)) {
      PrintLine(stderr, CommandLine::tr("korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.")
                            .arg(MinCycleRate)
                            .arg(MaxCycleRate)
                            .arg(parser.value(options.cycleRate)));
      return ExitBadCommandLine;
    }
    view.cycleRate = n;
  }
  if (parser.isSet(options.lang) && !LanguageNamed(parser.value(options.lang))) {
    PrintLine(stderr, CommandLine::tr("korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.")
                          .arg(LanguageCodes(false), parser.value(options.lang)));
    return ExitBadCommandLine;
  }
  view.fit = parser.isSet(options.fit);
  view.fullScreen = parser.isSet(options.fullScreen);
  view.lab = parser.isSet(options.lab);
  // One experiment file; it is only read, and checked before anything of it is used.
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    PrintLine(stderr, CommandLine::tr("korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.")
                          .arg(files.at(1)));
    return ExitBadCommandLine;
  }
  if (!files.isEmpty()) view.experiment = files.first();
  return std::nullopt;
}

std::optional<Language> RequestedLanguage(const QStringList& arguments) {
  // Parsed as the whole command line is, so every spelling of the option
  // counts; an error elsewhere on the line is reported later, in the language
  // found here.
  Options options;
  options.parser.parse(arguments);
  if (!options.parser.isSet(options.lang)) return std::nullopt;
  return LanguageNamed(options.parser.value(options.lang));
}

std::optional<int> CheckDisplayNamed(const QStringList& arguments) {
  if (PlatformChosen(arguments) || QtOptionValue(arguments, QLatin1String("display")) ||
      !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return std::nullopt;
  }
  PrintLine(stderr, CommandLine::tr("korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."));
  return ExitNoDisplay;
}

void IgnoreNonsensicalScaleFactor() {
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) return;
  const QByteArray value = qgetenv("QT_SCALE_FACTOR");
  bool number = false;
  const double factor = value.toDouble(&number);  // read as Qt reads it
  if (number && std::isfinite(factor) && factor > 0 && factor <= MaxScaleFactor) return;
  PrintLine(stderr, CommandLine::tr("korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); "
                                    "das Programm läuft im Maßstab 1.")
                        .arg(QString::fromLocal8Bit(value))
                        .arg(MaxScaleFactor));
  qunsetenv("QT_SCALE_FACTOR");
}

void ExpectDisplayConnection(bool expecting, const QStringList& arguments) {
  connection.expecting = expecting;
  connection.arguments = arguments;
  if (expecting) {
    previousHandler = qInstallMessageHandler(DisplayMessages);
  } else {
    qInstallMessageHandler(previousHandler);
  }
}

}  // namespace korvando
