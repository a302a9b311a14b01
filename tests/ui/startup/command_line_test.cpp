// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the real program, answered without a display: a table of
// arguments and environments with the exit status and the first line printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace korvando {
namespace {

// One run of the program and what it must answer. The expected text is looked for on one stream
// only, and the other stream must stay empty.
struct CommandLineCase {
  const char* name;
  QStringList arguments;
  // Left empty, DISPLAY stays unset instead of being set to an empty value.
  QString display;  // DISPLAY for the run; empty: none, and no platform chosen
  int exitCode;
  const char* firstLine;  // a regular expression for the first line printed
  bool toStandardOutput;
  int lines;  // lines printed in all; 0: any number
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

// The environment of a run: no display, and the language settings given
// (each "NAME=value"), none inherited.
QProcessEnvironment Environment(const QStringList& language) {
  // Starts from the inherited environment so that whatever else the program needs to run, such as
  // its library paths, stays in place.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // An inherited QT_QPA_PLATFORM such as "offscreen" would let the program start without a
  // display, and the cases that expect a refusal would fail.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    env.remove(QString::fromLatin1(name));
  // Splits at the first '=' only, so a value may itself contain one: "LANG=en_US.UTF-8" gives LANG
  // and en_US.UTF-8.
  for (const QString& setting : language) env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
  // No language remembered from a run of the user's own; "remembered=fr"
  // stands for a settings file whose menu choice was French.
  static const QTemporaryDir noSettings;
  // Static, because a QTemporaryDir deletes its directory when destroyed: a local one would be
  // gone on return, before the program is started.
  static const QTemporaryDir frenchChosen;
  const bool french = language.contains(QStringLiteral("remembered=fr"));
  if (french) {
    // QFile creates no directories. mkpath also succeeds when the path is already there, as it is
    // for the second French case.
    QDir(frenchChosen.path()).mkpath(QStringLiteral("Korvando"));
    QFile file(frenchChosen.filePath(QStringLiteral("Korvando/korvando.conf")));
    // WriteOnly truncates, so a repeated call leaves the same content. The file is flushed and
    // closed at the end of this block, before any run reads it.
    if (file.open(QIODevice::WriteOnly)) file.write("[General]\nlanguage=fr\n");
  }
  // The marker went in with the real settings above; the program itself must not see it.
  env.remove(QStringLiteral("remembered"));
  // Set for every run, also when no choice is remembered, so that the user's own configuration
  // directory is never the one used.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), french ? frenchChosen.path() : noSettings.path());
  return env;
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ExitsWithItsStatusAndSaysSoInOneClearLine) {
  const CommandLineCase& c = GetParam();
  QProcess program;
  // The C locale names no language and so gives German, which the expected messages are written
  // in; its UTF-8 encoding lets umlauts and „ “ be printed.
  QProcessEnvironment env = Environment({QStringLiteral("LANG=C.UTF-8")});
  if (!c.display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), c.display);
  program.setProcessEnvironment(env);
  // Started directly and not through a shell, so each argument arrives exactly as the table has
  // it.
  program.start(QStringLiteral(KORVANDO_BINARY_DEFAULT), c.arguments);
  // False after ten seconds, and also if the program could not be started; the checks below would
  // then mean nothing, so the test ends here.
  ASSERT_TRUE(program.waitForFinished(10000));
  // The exit code is only meaningful after a normal exit.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort, no core dump";
  EXPECT_EQ(program.exitCode(), c.exitCode);
  const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  const QString& text = c.toStandardOutput ? out : err;
  // A stray warning on the other stream fails the case, even if the expected line is right.
  EXPECT_TRUE((c.toStandardOutput ? err : out).isEmpty()) << (c.toStandardOutput ? err : out).toStdString();
  // Skipping empty parts drops the piece after the final newline: "a\n" counts as one line, not
  // two.
  const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  // The match may begin anywhere in the line, so the patterns carry their own ^ and, where the end
  // matters, $.
  EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.firstLine)).match(lines.first()).hasMatch())
      << lines.first().toStdString();
  if (c.lines > 0) {
    EXPECT_EQ(lines.size(), c.lines) << text.toStdString();
  }
}

// Status 0 is for help and version, 2 for arguments refused, 1 for a display or platform that
// cannot be used. With DISPLAY :4711 and -display :999 the message must name :999, which shows
// that the option wins. The names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandLineCase{"Help", {"--help"}, {}, 0, "^Aufruf: .*korvando \\[Optionen\\] \\[Versuch\\.korvando\\]$", true, 0},
        CommandLineCase{"ShortHelp", {"-h"}, {}, 0, "^Aufruf: ", true, 0},
        CommandLineCase{"Version", {"--version"}, {}, 0, "^korvando " KORVANDO_VERSION "$", true, 1},
        CommandLineCase{"UnknownOption", {"--bogus"}, {}, 2, "^korvando: .*bogus.*korvando --help", false, 1},
        // Quoted as given, with the two ways to open a file of such a name.
        CommandLineCase{"FileNamedLikeAnOption", {"-dash.korvando"}, {}, 2,
                        "^korvando: .*„-dash\\.korvando“.*„korvando -- -dash\\.korvando“.*„korvando \\./-dash\\.korvando“",
                        false, 1},
        CommandLineCase{"SecondFile", {"a.korvando", "file.txt"}, {}, 2, "^korvando: .*file\\.txt", false, 1},
        CommandLineCase{"NoDisplayNamed", {}, {}, 1, "^korvando: Keine Anzeige .*DISPLAY", false, 1},
        CommandLineCase{"DisplayRefusesTheConnection", {}, ":4711", 1, "^korvando: .*„:4711“", false, 1},
        CommandLineCase{"DisplayOptionOverTheEnvironment", {"-display", ":999"}, ":4711", 1, "^korvando: .*„:999“", false, 1},
        CommandLineCase{"DisplayOptionAlone", {"--display", ":998"}, {}, 1, "^korvando: .*„:998“", false, 1},
        CommandLineCase{"PlatformPluginMissing", {"-platform", "bogus"}, ":4711", 1,
                        "^korvando: Die Qt-Plattform „bogus“ ist nicht vorhanden \\(vorhanden: .*xcb.*\\)\\.$", false, 1},
        CommandLineCase{"LanguageNotOffered", {"--lang", "ja"}, {}, 2, "^korvando: --lang .*de, en, .*„ja“", false, 1},
        CommandLineCase{"LanguageMissing", {"--lang"}, {}, 2, "^korvando: .*lang.*korvando --help", false, 1}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

// The language the user's settings give, as the help shows it: Qt's own
// words ("Aufruf:"/"Usage:") and the program's, from one choice.
struct LocaleCase {
  const char* name;
  QStringList settings;
  QStringList arguments;
  // Must be one of the keys in the test's table of helps.
  const char* language;  // the help's: "de", "en", "fr", "es"
};
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class Locale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(Locale, HelpIsInTheLanguageTheSettingsAskFor) {
  const LocaleCase& c = GetParam();
  QProcess program;
  program.setProcessEnvironment(Environment(c.settings));
  // --help comes first, so in {"--help", "--lang", "en"} the language still has to take effect
  // although it follows the request for help.
  program.start(QStringLiteral(KORVANDO_BINARY_DEFAULT), QStringList{QStringLiteral("--help")} + c.arguments);
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitCode(), 0);
  // Empty parts are kept here, so the description must be directly on the second line.
  const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
  ASSERT_GE(lines.size(), 2);
  struct Help {
    const char* language;
    const char* usage;  // Qt's own word
    const char* description;
  };
  const Help helps[] = {
      {"de", "Aufruf: ", "Korvando – interaktive Simulation einer mechanischen Wellenmaschine."},
      {"en", "Usage: ", "Korvando – interactive simulation of a mechanical wave machine."},
      {"fr", "Utilisation : ", "Korvando – simulation interactive d'une machine à ondes mécanique."},
      {"es", "Uso: ", "Korvando – simulación interactiva de una máquina de ondas mecánica."},
  };
  // Compares as string_view, since == on two char pointers would compare addresses.
  const Help* help = std::find_if(std::begin(helps), std::end(helps),
                                  [&](const Help& h) { return std::string_view(h.language) == c.language; });
  // Stops before the end pointer is dereferenced below if a case names a language without an
  // entry.
  ASSERT_NE(help, std::end(helps)) << c.language;
  EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(help->usage))) << lines[0].toStdString();
  EXPECT_EQ(lines[1], QString::fromUtf8(help->description));
  EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), QString());
}

// Together the rows fix the order of precedence: LC_ALL over LC_MESSAGES over LANG, and LANGUAGE
// as a list tried from the left. "ja:en" passes over ja and gives English; "ja" alone falls back
// to German.
INSTANTIATE_TEST_SUITE_P(
    Settings, Locale,
    ::testing::Values(LocaleCase{"Unset", {}, {}, "de"},
                      LocaleCase{"C", {"LANG=C"}, {}, "de"},
                      LocaleCase{"POSIX", {"LC_ALL=POSIX"}, {}, "de"},
                      LocaleCase{"German", {"LANG=de_DE.UTF-8"}, {}, "de"},
                      LocaleCase{"English", {"LANG=en_US.UTF-8"}, {}, "en"},
                      LocaleCase{"EnglishBeforeGerman", {"LANGUAGE=en:de"}, {}, "en"},
                      LocaleCase{"FrenchThenEnglish", {"LANGUAGE=fr:en"}, {}, "fr"},
                      LocaleCase{"FrenchOnly", {"LANGUAGE=fr"}, {}, "fr"},
                      LocaleCase{"Spanish", {"LANG=es_ES.UTF-8"}, {}, "es"},
                      LocaleCase{"UnspokenThenEnglish", {"LANGUAGE=ja:en"}, {}, "en"},
                      LocaleCase{"UnspokenOnly", {"LANGUAGE=ja"}, {}, "de"},
                      LocaleCase{"GermanBeforeEnglish", {"LANGUAGE=de:en", "LANG=en_US.UTF-8"}, {}, "de"},
                      LocaleCase{"MessagesOverLang", {"LC_MESSAGES=en_GB.UTF-8", "LANG=de_DE.UTF-8"}, {}, "en"},
                      LocaleCase{"AllOverMessages", {"LC_ALL=de_AT.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, {}, "de"},
                      LocaleCase{"AskedForEnglish", {"LANG=de_DE.UTF-8"}, {"--lang", "en"}, "en"},
                      LocaleCase{"AskedForGerman", {"LANG=en_US.UTF-8"}, {"--lang=de"}, "de"},
                      LocaleCase{"AskedForSpanish", {"LANG=fr_FR.UTF-8"}, {"--lang", "es"}, "es"},
                      LocaleCase{"AskedSingleDash", {"LANG=C"}, {"-lang", "en"}, "en"},
                      // The menu's last choice over the desktop's language, --lang over both.
                      LocaleCase{"ChosenInTheMenu", {"LANG=en_US.UTF-8", "remembered=fr"}, {}, "fr"},
                      LocaleCase{"AskedOverChosen", {"LANG=en_US.UTF-8", "remembered=fr"}, {"--lang", "es"}, "es"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvando

int main(int argc, char** argv) {
  // Exists before the first test and outlives the last. Being a core application, it needs no
  // display for the test process itself.
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
