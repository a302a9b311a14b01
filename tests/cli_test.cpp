// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the real program, answered without a display: a table of
// arguments and environments with the exit status and the first line printed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace korvando {
namespace {

// Starts the built program once per table row in a controlled environment, then compares exit
// code, output stream and text with the row. Answers to help and version requests belong on
// standard output with status 0. Rejected arguments give status 2 and a missing or refused display
// status 1, both reported on standard error.
struct CommandLineCase {
  const char* name;
  QStringList arguments;
  QString display;  // DISPLAY for the run; empty: none, and no platform chosen
  int exitCode;
  const char* firstLine;  // a regular expression for the first line printed
  bool toStandardOutput;
  int lines;  // lines printed in all; 0: any number
};
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ExitsWithItsStatusAndSaysSoInOneClearLine) {
  const CommandLineCase& c = GetParam();
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child inherits the tester's environment, so a desktop session's variables would otherwise
  // let it find a display and change the result.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  if (!c.display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), c.display);
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(KORVANDO_BINARY_DEFAULT), c.arguments);
  // False on a timeout of 10 seconds and also when the program could not be started; the checks
  // below mean nothing then.
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort, no core dump";
  EXPECT_EQ(program.exitCode(), c.exitCode);
  const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  const QString& text = c.toStandardOutput ? out : err;
  // The stream not chosen must stay empty, so a message sent to the wrong one fails here.
  EXPECT_TRUE((c.toStandardOutput ? err : out).isEmpty()) << (c.toStandardOutput ? err : out).toStdString();
  // Skipping empty parts keeps the final newline from counting as a line: "a\n" gives one, not
  // two.
  const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Must stop the test, since first() below may not be called on an empty list.
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.firstLine)).match(lines.first()).hasMatch())
      << lines.first().toStdString();
  if (c.lines > 0) {
    EXPECT_EQ(lines.size(), c.lines) << text.toStdString();
  }
}

// KORVANDO_VERSION is joined into the pattern as a string literal, so its dots match any
// character.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandLineCase{"Help", {"--help"}, {}, 0, "^Aufruf: .*korvando \\[Optionen\\]$", true, 0},
        CommandLineCase{"ShortHelp", {"-h"}, {}, 0, "^Aufruf: ", true, 0},
        CommandLineCase{"Version", {"--version"}, {}, 0, "^korvando " KORVANDO_VERSION "$", true, 1},
        CommandLineCase{"UnknownOption", {"--bogus"}, {}, 2, "^korvando: .*bogus.*korvando --help", false, 1},
        CommandLineCase{"UnexpectedArgument", {"file.txt"}, {}, 2, "^korvando: .*file\\.txt", false, 1},
        CommandLineCase{"NoDisplayNamed", {}, {}, 1, "^korvando: Keine Anzeige .*DISPLAY", false, 1},
        CommandLineCase{"DisplayRefusesTheConnection", {}, ":4711", 1, "^korvando: .*„:4711“", false, 1}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvando

int main(int argc, char** argv) {
  // QCoreApplication needs no display, so the tests themselves run without one.
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
