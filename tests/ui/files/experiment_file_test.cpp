// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files: a saved experiment opened in a fresh window sets every
// control as it was; a broken file says in one sentence what is wrong and
// changes nothing.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <sys/stat.h>

#include "form_fixture.h"
#include "form_script.h"
#include "ui/files/experiment_file.h"
#include "ui/lab/lab_panel.h"
#include "ui/settings/view_settings.h"

namespace korvando {
namespace {

using testing::FormTest;

class ExperimentTest : public FormTest {
 protected:
  // A setting far from the start: every value of the file differs from it.
  void SetUpExperiment() {
    view->SetZoom(1.5);
    view->SetLab(true);
    view->Panel()->DampingSlider->setValue(261);
    view->SetCycleRate(1000);
    form->ScrollBar1->setValue(150);
    form->ScrollBar2->setValue(12);
    form->ScrollBar3->setValue(900);
    form->ScrollBar4->setValue(20);
    form->RadioButton3->click();
    form->ScrollBar5->setValue(200);
    form->ScrollBar6->setValue(700);
    form->RadioButton4->click();
    view->Panel()->ChooseOmega(15.004);  // the slider's 150 shown
  }
  QString Write(const QByteArray& content, const char* name = "versuch.korvando") {
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(ExperimentTest, ASavedExperimentOpensInAFreshWindowWithEveryControlAsItWas) {
  SetUpExperiment();
  const Experiment saved = view->CurrentExperiment();
  const QString path = dir.filePath(QStringLiteral("welle.korvando"));
  ASSERT_TRUE(view->SaveExperiment(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("\"format\": \"korvando-experiment\"")) << text.toStdString();
  EXPECT_TRUE(text.contains("\"version\": 1"));

  Program secondProgram;
  TForm1& second = secondProgram.Window();
  ClassroomView* secondView = &secondProgram.View();
  ASSERT_NE(secondView->CurrentExperiment(), saved);
  ASSERT_TRUE(secondView->OpenExperiment(path));
  EXPECT_EQ(secondView->CurrentExperiment(), saved);
  // Through the controls, so the window shows what is set.
  EXPECT_EQ(second.ScrollBar1->value(), 150);
  EXPECT_TRUE(second.RadioButton3->isChecked());
  EXPECT_TRUE(second.RadioButton4->isChecked());
  EXPECT_EQ(second.Panel1->geometry().x(), qRound(8 * 1.5));  // the left shutter from the area's left edge
  EXPECT_TRUE(secondView->Lab());
  EXPECT_EQ(secondView->Panel()->TempoBox->currentText(), QStringLiteral("×0,5"));
  EXPECT_DOUBLE_EQ(second.Machine().ViscousDamping, ViscousDampingOf(261));
  EXPECT_EQ(second.Machine().LabOmega, 15.004);
  EXPECT_EQ(secondView->Zoom(), 1.5);
}

// A file keeps a fitted view fitted (its zoom is a suggestion for a window
// that is not fitted), and the window's title names the file.
// Nothing lost by "Ende ": the experiment as it was at the close is kept in
// the experiment file's format, and the next start offers it on the info
// page; "wie vorher fortsetzen" sets it up again and starts the run.
TEST_F(ExperimentTest, TheNextStartOffersTheExperimentAsItWasAtTheEnd) {
  const QString kept = dir.filePath(QStringLiteral("last.korvando"));
  view->KeepLastExperimentIn(kept);
  ASSERT_NE(view->ResumeButton(), nullptr);
  EXPECT_FALSE(view->ResumeButton()->isVisibleTo(form->Panel7)) << "nothing kept yet";
  SetUpExperiment();
  const Experiment before = view->CurrentExperiment();
  form->Button2->click();  // "Ende "
  QString error;
  const std::optional<Experiment> written = ReadExperiment(kept, error);
  ASSERT_TRUE(written) << error.toStdString();
  EXPECT_EQ(*written, before);

  Program next;
  TForm1& window = next.Window();
  ASSERT_TRUE(testing::ShowAndActivate(window));
  ClassroomView& again = next.View();
  again.KeepLastExperimentIn(kept);
  ASSERT_TRUE(again.ResumeButton()->isVisible()) << "offered on the info page";
  EXPECT_EQ(again.ResumeButton()->parentWidget(), window.Panel7);
  EXPECT_EQ(again.ResumeButton()->text(), QStringLiteral("wie vorher fortsetzen"));
  EXPECT_NE(again.CurrentExperiment(), before) << "a fresh start";
  testing::FormScript script(window);
  bool running = false;
  script.script[5] = [&] {
    running = window.Machine().LoopActive && !window.TheSession().InfoShown();
    EXPECT_EQ(again.CurrentExperiment(), before);
  };
  script.script[6] = [&] { window.Button2->click(); };
  again.ResumeButton()->click();
  for (int i = 0; i < 50 && script.passes < 6; ++i) QApplication::processEvents();
  EXPECT_TRUE(running) << "the run started";
}

TEST_F(ExperimentTest, AFittedViewStaysFittedAndTheTitleNamesTheFile) {
  SetUpExperiment();
  const QString path = dir.filePath(QStringLiteral("welle.korvando"));
  ASSERT_TRUE(view->SaveExperiment(path));  // zoom 1.5 in the file
  view->SetZoom(1.0);
  form->resize(2100, 1500);
  view->SetFit(true);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const double fitted = view->Zoom();
  ASSERT_GT(fitted, 1.5);
  ASSERT_TRUE(view->OpenExperiment(path));
  EXPECT_TRUE(view->Fit());
  EXPECT_DOUBLE_EQ(view->Zoom(), view->FitZoom());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("welle.korvando – Korvando"));
  EXPECT_EQ(form->ScrollBar1->value(), 150) << "the experiment itself is set";
}

struct BrokenCase {
  const char* name;
  QByteArray content;  // empty: made by the test
  const char* says;    // a part of the message
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

QByteArray Valid() {
  return R"({"format": "korvando-experiment", "version": 1, "frequency": 106, "amplitude": 8, "coupling": 600,
             "speed": 50, "leftMarker": 8, "rightMarker": 1008, "boundary": "running wave", "shutters": false,
             "damping": 0, "cycleRate": 0, "lab": false, "zoom": 1})";
}
QByteArray With(const char* from, const char* to) { return Valid().replace(from, to); }

class BrokenFile : public ExperimentTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFile, SaysWhichValueIsWrongAndChangesNothing) {
  const BrokenCase& c = GetParam();
  SetUpExperiment();
  const Experiment before = view->CurrentExperiment();
  QString path;
  const std::string name = c.name;
  if (name == "TooLarge") {
    path = Write(Valid() + QByteArray(ExperimentMaxBytes, ' '));
  } else if (name == "ADirectory") {
    path = dir.filePath(QStringLiteral("folder.korvando"));
    ASSERT_TRUE(QDir().mkdir(path));
  } else if (name == "APipe") {
    path = dir.filePath(QStringLiteral("pipe.korvando"));
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
  } else if (name == "Missing") {
    path = dir.filePath(QStringLiteral("none.korvando"));
  } else {
    path = Write(c.content);
  }
  EXPECT_FALSE(view->OpenExperiment(path));
  auto* message = form->findChild<QMessageBox*>(QStringLiteral("ExperimentFailed"));
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->informativeText().contains(QString::fromUtf8(c.says))) << message->informativeText().toStdString();
  EXPECT_EQ(message->informativeText().count(u'.'), 1 + message->informativeText().count(QStringLiteral(".korvando")))
      << "one sentence";
  EXPECT_EQ(view->CurrentExperiment(), before);
  message->close();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFile,
    ::testing::Values(BrokenCase{"NotJson", "Hallo", "kein gültiges JSON-Objekt"},
                      BrokenCase{"AnArray", "[1, 2]", "kein gültiges JSON-Objekt"},
                      BrokenCase{"OtherFormat", With("korvando-experiment", "other"), "„format“"},
                      BrokenCase{"UnknownVersion", With("\"version\": 1", "\"version\": 3"), "Version 3"},
                      BrokenCase{"MissingValue", With("\"coupling\": 600,", ""), "„coupling“ fehlt"},
                      BrokenCase{"WrongType", With("\"frequency\": 106", "\"frequency\": \"hoch\""), "„frequency“ ist keine ganze Zahl"},
                      BrokenCase{"NotWhole", With("\"amplitude\": 8", "\"amplitude\": 8.5"), "„amplitude“ ist keine ganze Zahl"},
                      BrokenCase{"OutOfRange", With("\"coupling\": 600", "\"coupling\": 5000"), "„coupling“ liegt nicht zwischen 200 und 2000"},
                      BrokenCase{"MarkerOutOfRange", With("\"leftMarker\": 8", "\"leftMarker\": -3"), "„leftMarker“"},
                      BrokenCase{"UnknownBoundary", With("running wave", "open end"), "„boundary“"},
                      BrokenCase{"FlagNotBoolean", With("\"shutters\": false", "\"shutters\": 1"), "„shutters“ ist nicht true oder false"},
                      BrokenCase{"DampingOutOfRange", With("\"damping\": 0", "\"damping\": 101"), "„damping“"},
                      BrokenCase{"BadCycleRate", With("\"cycleRate\": 0", "\"cycleRate\": 50"), "„cycleRate“"},
                      BrokenCase{"ZoomTooLarge", With("\"zoom\": 1", "\"zoom\": 9"), "„zoom“ liegt nicht zwischen 1 und 4"},
                      BrokenCase{"TooLarge", {}, "größer als 1 MB"},
                      BrokenCase{"ADirectory", {}, "keine gewöhnliche Datei"},
                      BrokenCase{"APipe", {}, "keine gewöhnliche Datei"},
                      BrokenCase{"Missing", {}, "gibt es nicht"},
                      // The JSON reader alone would stop at the NUL and open what is before it.
                      BrokenCase{"NulAfterTheDocument", Valid() + QByteArray("\0 junk", 6), "ein Nullzeichen"},
                      BrokenCase{"NumberTooLarge", With("\"damping\": 0", "\"damping\": 0, \"gamma\": 1e999"),
                                 "„gamma“ ist mit 1e999 zu groß für eine Zahl"},
                      BrokenCase{"VersionTooLarge", With("\"version\": 1", "\"version\": 1e23"), "Version 1e23 "}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A setup from the browser edition's link, given to the window as a file's
// name is (the command line's argument): applied as a file is, and a broken
// link changes nothing and says what is wrong.
TEST_F(ExperimentTest, ALinkOpensAsAFileDoesAndABrokenOneChangesNothing) {
  SetUpExperiment();
  const Experiment saved = view->CurrentExperiment();
  // "Link kopieren": the fragment on the clipboard, which reads back as the setup.
  view->CopyLink();
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith(QStringLiteral("#experiment="))) << copied.toStdString();
  // Said, and what: the start of the link's part, and where it opens.
  auto* said = form->findChild<QMessageBox*>(QStringLiteral("LinkCopied"));
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(said->text(), QStringLiteral("Link kopiert"));
  EXPECT_TRUE(said->informativeText().contains(copied.left(40))) << said->informativeText().toStdString();
  EXPECT_TRUE(said->informativeText().contains(QStringLiteral("Browser-Ausgabe")));
  said->close();
  ExperimentError fault;
  const auto fromClipboard = ParseExperimentLink(copied.toStdString(), fault);
  ASSERT_TRUE(fromClipboard);
  EXPECT_EQ(*fromClipboard, saved);
  const std::string fragment = ExperimentLinkFragment(saved);
  Program secondProgram;
  ClassroomView& second = secondProgram.View();
  const Experiment before = second.CurrentExperiment();
  const QString title = secondProgram.Window().windowTitle();
  Experiment wrong;
  wrong.controls.coupling = 9;
  const QString broken = QStringLiteral("file:///media/stick/korvando.html#") +
                         QString::fromStdString(ExperimentLinkFragment(wrong));
  EXPECT_FALSE(second.OpenExperiment(broken));
  auto* message = secondProgram.Window().findChild<QMessageBox*>(QStringLiteral("ExperimentFailed"));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), QStringLiteral("Der Versuch aus dem Link wurde nicht geöffnet."));
  EXPECT_EQ(message->informativeText(), QStringLiteral("Der Wert „coupling“ liegt nicht zwischen 200 und 2000."));
  message->close();
  EXPECT_EQ(second.CurrentExperiment(), before);
  ASSERT_TRUE(second.OpenExperiment(QStringLiteral("https://schule.example/korvando.html#") +
                                    QString::fromStdString(fragment)));
  EXPECT_EQ(second.CurrentExperiment(), saved);
  EXPECT_EQ(secondProgram.Window().windowTitle(), title) << "a link names no file";
}

// A link's parameter in any place of its fragment, behind any address, is
// read as a link; a name as long as a pasted document is cut in the message,
// which names it once in the heading and once in the reason, each short.
TEST_F(ExperimentTest, ALinkIsReadAmongOtherParametersAndALongNameIsCut) {
  SetUpExperiment();
  const Experiment saved = view->CurrentExperiment();
  const QString fragment = QString::fromStdString(ExperimentLinkFragment(saved));
  for (const QString& link : {QStringLiteral("#a=1&") + fragment,
                              QStringLiteral("file:///media/stick/korvando.html#a=1&") + fragment + QStringLiteral("&b=2")}) {
    Program other;
    ASSERT_TRUE(other.View().OpenExperiment(link)) << link.left(60).toStdString();
    EXPECT_EQ(other.View().CurrentExperiment(), saved);
  }
  const QString name = QStringLiteral("Anfang") + QString(117760, u'x') + QStringLiteral("Ende.korvando");
  EXPECT_FALSE(view->OpenExperiment(dir.filePath(name)));
  auto* message = form->findChild<QMessageBox*>(QStringLiteral("ExperimentFailed"));
  ASSERT_NE(message, nullptr);
  for (const QString& said : {message->text(), message->informativeText()}) {
    EXPECT_LT(said.size(), 200) << said.left(200).toStdString();
    EXPECT_TRUE(said.contains(u'…'));
    EXPECT_TRUE(said.contains(QStringLiteral("Ende.korvando")));
  }
  EXPECT_TRUE(message->text().contains(QStringLiteral("„Anfang")));
  message->close();
}

// A file that cannot be written says so, and an existing file of that name
// stays as it was.
TEST_F(ExperimentTest, AFailedSaveSaysSoAndLeavesNoFile) {
  const QString path = dir.filePath(QStringLiteral("no/such/folder/versuch.korvando"));
  EXPECT_FALSE(view->SaveExperiment(path));
  auto* message = form->findChild<QMessageBox*>(QStringLiteral("SaveFailed"));
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->text().contains(QStringLiteral("Versuch")));
  EXPECT_FALSE(QFile::exists(path));
  message->close();
}

// A settings file that is not a regular file is never opened: a pipe would
// hold the start for good, a device would be read. A keeper that may not
// write leaves it as it is.
TEST(SettingsFile, OnlyAMissingOrRegularFileIsUsedAndANonRegularOneIsNeverWritten) {
  QTemporaryDir dir;
  const QString regular = dir.filePath(QStringLiteral("korvando.conf"));
  QFile(regular).open(QIODevice::WriteOnly);
  const QString pipe = dir.filePath(QStringLiteral("pipe.conf"));
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  EXPECT_TRUE(SettingsFileUsable(regular));
  EXPECT_TRUE(SettingsFileUsable(dir.filePath(QStringLiteral("none.conf"))));
  EXPECT_FALSE(SettingsFileUsable(pipe));
  EXPECT_FALSE(SettingsFileUsable(dir.path()));
  EXPECT_FALSE(SettingsFileUsable(QStringLiteral("/dev/zero")));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("unused")));
  {
    SettingsKeeper keeper(ViewSettings{}, false);
    keeper.Remember(ViewSettings{.zoom = 2.0});
    keeper.WritePending();
    EXPECT_EQ(keeper.Writes(), 0);
  }
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("unused"))));
}

}  // namespace
}  // namespace korvando
