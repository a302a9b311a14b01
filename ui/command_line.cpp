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

// The text goes out in the terminal's own 8-bit encoding, since it may hold umlauts and
// typographic quotes. The converted bytes are a temporary that lives until the fputs statement
// ends, so the pointer must not be kept beyond it.
void PrintLine(std::FILE* stream, const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stream);
  std::fputc('\n', stream);
}

// Qt's own options for the window system (QGuiApplication and QApplication
// take them out of the arguments themselves); accepted here, not shown.
const char* const QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                      "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                                      "session", "display", "geometry", "style", "stylesheet"};
// Kept apart from the options with a value, because the parser has to know which ones consume the
// next argument. Were "platform" listed here, "-platform offscreen" would leave "offscreen" over
// as the experiment file.
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The command line's own texts, translated in the context "CommandLine".
class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The parser with every option the program takes, Qt's window-system options
// hidden among them.
struct Options {
  // The members are initialised before the constructor's body registers them. Their texts are
  // translated at that moment, so an Options made before a translator is installed keeps the
  // untranslated German descriptions.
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
                          CommandLine::tr("Sprache der Oberfläche: de (Deutsch) oder en (Englisch); ohne die Option "
                                          "die Sprache der Arbeitsumgebung."),
                          QStringLiteral("L")};

  Options();
};

Options::Options() {
  // A word after a single dash is read as one long option. Otherwise "-platform" would be split
  // into the letters p, l, a and so on, and Qt's usual spelling of its options would be refused.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      CommandLine::tr("Korvando – interaktive Simulation einer mechanischen Wellenmaschine."));
  parser.addOptions({help, version, zoom, cycleRate, fit, fullScreen, lab, lang});
  parser.addPositionalArgument(CommandLine::tr("Versuch"),
                               CommandLine::tr("Ein Versuch (.korvando), der beim Start geöffnet wird."),
                               CommandLine::tr("[Versuch.korvando]"));
  for (const char* name : QtValueOptions) {
    // The value name "value" is what makes the parser expect a value; the flags below are built
    // without one.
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

// True if the user picked a Qt platform by the environment or on the command line. Which one is
// not looked at: some, such as "offscreen", need no display at all.
bool PlatformChosen(const QStringList& arguments) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  for (const QString& a : arguments)
    if (a == QLatin1String("-platform") || a == QLatin1String("--platform") || a.startsWith(QLatin1String("--platform=")))
      return true;
  return false;
}

// The name for the error message, taken from the most specific setting to the most general: a
// chosen platform, then Wayland, then X. Empty if none of the three is set, which the caller
// answers with a message without a name.
QString DisplayName() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return qEnvironmentVariable("WAYLAND_DISPLAY");
  return qEnvironmentVariable("DISPLAY");
}

// A message handler is a plain function and gets no data of its own, so this flag and the handler
// it replaced are kept at file level. ExpectDisplayConnection sets both.
bool expectingDisplay = false;
QtMessageHandler previousHandler = nullptr;

// Qt's platform messages while the connection is tried are replaced by one
// line of ours; a refused connection ends the program with ExitNoDisplay.
void DisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (expectingDisplay) {
    // Qt aborts the program once a handler returns from a fatal message, so the handler must end
    // it here to get a defined exit code.
    if (type == QtFatalMsg) {
      const QString name = DisplayName();
      PrintLine(stderr, name.isEmpty() ? CommandLine::tr("korvando: Keine Anzeige ist erreichbar.")
                                       : CommandLine::tr("korvando: Die Anzeige „%1“ ist nicht erreichbar.").arg(name));
      // Ends at once, without destructors or exit handlers, because the application object may be
      // only half built at this point.
      std::_Exit(ExitNoDisplay);
    }
    // Compares the first six characters, so that "qt.qpa.xcb" and "qt.qpa.plugin" are dropped as
    // well as "qt.qpa" itself. Messages of other categories still reach the previous handler.
    if (context.category != nullptr && qstrncmp(context.category, "qt.qpa", 6) == 0) return;
  }
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

// An empty result means that the program goes on; a number is the exit code to end with. Help and
// version come before the values are checked, so "--help --zoom abc" still shows the help. `view`
// is filled step by step: a valid --zoom is already stored when a bad --cycle-rate ends the call,
// so use it only after an empty result.
std::optional<int> HandleCommandLine(const QStringList& arguments, ViewOptions& view) {
  Options options;
  QCommandLineParser& parser = options.parser;
  // parse() only reports an error, where process() would print its own text and exit. That leaves
  // the wording and the exit code to this function.
  if (!parser.parse(arguments)) {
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
    // toLong takes whole numbers only, so "2.5" is refused rather than cut to 2, and a number too
    // large for a long fails too.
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
  // Only checked here, not stored: RequestedLanguage reads the same option for its value.
  if (parser.isSet(options.lang) && !LanguageNamed(parser.value(options.lang))) {
    PrintLine(stderr, CommandLine::tr("korvando: --lang erwartet „de“ oder „en“, nicht „%1“.")
                          .arg(parser.value(options.lang)));
    return ExitBadCommandLine;
  }
  // Unlike zoom and cycle rate, these three are overwritten in any case: an absent option sets
  // false.
  view.fit = parser.isSet(options.fit);
  view.fullScreen = parser.isSet(options.fullScreen);
  view.lab = parser.isSet(options.lab);
  // One experiment file; it is only read, and checked before anything of it is used.
  const QStringList files = parser.positionalArguments();
  // The program's name is not among the positional arguments, so the first entry is the
  // experiment. Given "a.korvando b.korvando", the message names the second, the first one too
  // many.
  if (files.size() > 1) {
    PrintLine(stderr, CommandLine::tr("korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.")
                          .arg(files.at(1)));
    return ExitBadCommandLine;
  }
  if (!files.isEmpty()) view.experiment = files.first();
  return std::nullopt;
}

// Empty if the option is absent or its name is unknown; HandleCommandLine turns the second case
// into an error. If the option is repeated, the last value counts.
std::optional<Language> RequestedLanguage(const QStringList& arguments) {
  // Parsed as the whole command line is, so every spelling of the option
  // counts; an error elsewhere on the line is reported later, in the language
  // found here.
  Options options;
  options.parser.parse(arguments);
  if (!options.parser.isSet(options.lang)) return std::nullopt;
  return LanguageNamed(options.parser.value(options.lang));
}

// Tests only whether a display is named, not whether it answers. A named display that refuses the
// connection is caught by DisplayMessages instead.
std::optional<int> CheckDisplayNamed(const QStringList& arguments) {
  if (PlatformChosen(arguments) || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return std::nullopt;
  }
  PrintLine(stderr, CommandLine::tr("korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."));
  return ExitNoDisplay;
}

// Call with true before the connection is tried and with false afterwards, strictly in pairs. A
// second true in a row would store DisplayMessages as its own predecessor, and each message passed
// on would then call itself without end.
void ExpectDisplayConnection(bool expecting) {
  expectingDisplay = expecting;
  if (expecting) {
    previousHandler = qInstallMessageHandler(DisplayMessages);
  } else {
    qInstallMessageHandler(previousHandler);
  }
}

}  // namespace korvando
