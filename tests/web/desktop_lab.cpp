// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's side of the browser test: the real program on Qt's
// offscreen platform saves an experiment it was set up with, gives its link,
// or opens an experiment file and prints its lab view's readouts.
// Usage:
//   desktop_lab LANG save FILE FREQUENCY AMPLITUDE COUPLING SPEED BOUNDARY LEFT RIGHT SHUTTERS DAMPING
//     (BOUNDARY 0 running wave, 1 fixed end, 2 loose end; DAMPING the lab's
//     slider position): the window set so through its controls, the lab view
//     on, saved as the desktop saves; prints its link fragment.
//   desktop_lab LANG readings FILE: opens FILE as the desktop does and prints
//     the lab view's readouts, one "name<TAB>text" a line (newlines as \n):
//     the measurements' page, then the resonances' page and its
//     eigenfrequencies ("ModeN"), what its charts write beside their fields
//     ("CurveBoxWritten", "BarsBoxWritten"), then the worksheet picture's
//     caption.
//   desktop_lab LANG shown FILE OUT.png / print FILE OUT.png: opens FILE and
//     saves the animation as shown, or the worksheet picture, as the desktop
//     saves them (the window at zoom 1, the chain at rest).
//   desktop_lab LANG print-extras FILE OUT.png measurements|resonances: the
//     worksheet picture with its caption and the diagrams of that lab page.
//   desktop_lab LANG guide -: prints the quick guide's HTML.
//   desktop_lab LANG read FILE: reads FILE as the desktop opens it and prints
//     "opened", or the sentence that says why it is refused.
//   desktop_lab LANG names -: prints each named control's name as a screen
//     reader reads it (its accessible name, else its caption), one
//     "objectName<TAB>name" a line.
// LANG is a language's code (de, en, fr, …).
#include <QApplication>
#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>

#include "ui/classroom/classroom_view.h"
#include "ui/classroom/quick_guide.h"
#include "ui/files/experiment_file.h"
#include "ui/lab/lab_panel.h"
#include "ui/settings/translations.h"
#include "ui/startup/program.h"
#include "ui/window/controls.h"
#include "ui/window/form1.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "desktop_lab: %s\n", what);
  return 2;
}

void Show(korvando::TForm1& form) {
  form.show();
  for (int i = 0; i < 20 && !form.FormActivated(); ++i) QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 4) return Fail("usage: desktop_lab LANG save|readings FILE …");
  const QString mode = QString::fromLocal8Bit(argv[2]);
  const QString file = QString::fromLocal8Bit(argv[3]);
  korvando::InstallTranslations(
      app, korvando::LanguageNamed(QString::fromLocal8Bit(argv[1])).value_or(korvando::Language::German));
  korvando::Program program;
  korvando::TForm1& form = program.Window();
  korvando::ClassroomView& view = program.View();
  Show(form);

  if (mode == QLatin1String("save")) {
    if (argc != 13) return Fail("save needs FILE and nine numbers");
    int v[9];
    for (int i = 0; i < 9; ++i) v[i] = std::atoi(argv[4 + i]);
    view.SetLab(true);
    form.ScrollBar1->setValue(v[0]);
    form.ScrollBar2->setValue(v[1]);
    form.ScrollBar3->setValue(v[2]);
    form.ScrollBar4->setValue(v[3]);
    (v[4] == 1 ? form.RadioButton2 : v[4] == 2 ? form.RadioButton3 : form.RadioButton1)->click();
    form.ScrollBar5->setValue(v[5]);
    form.ScrollBar6->setValue(v[6]);
    (v[7] != 0 ? form.RadioButton4 : form.RadioButton5)->click();
    view.Panel()->DampingSlider->setValue(v[8]);
    QApplication::processEvents();
    if (!view.SaveExperiment(file)) return Fail("not saved");
    view.CopyLink();
    std::printf("%s\n", QGuiApplication::clipboard()->text().toUtf8().constData());
    return 0;
  }
  if (mode == QLatin1String("read")) {
    QString error;
    const bool opened = korvando::ReadExperiment(file, error).has_value();
    std::printf("%s\n", opened ? "opened" : error.toUtf8().constData());
    return 0;
  }
  if (mode == QLatin1String("readings")) {
    if (!view.OpenExperiment(file)) return Fail("not opened");
    view.SetLab(true);
    korvando::LabPanel& panel = *view.Panel();
    const auto print = [](const QString& name, QString text) {
      std::printf("%s\t%s\n", name.toUtf8().constData(),
                  text.replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8().constData());
    };
    panel.Refresh();
    for (QLabel* label : panel.MeasurementsPage->findChildren<QLabel*>()) {
      if (label->objectName().endsWith(QLatin1String("Reading"))) print(label->objectName(), label->text());
    }
    panel.ShowResonances(true);
    for (QLabel* label : panel.ResonancePage->findChildren<QLabel*>()) {
      const QString name = label->objectName();
      if (name.endsWith(QLatin1String("Reading")) || name.startsWith(QLatin1String("Curve")) ||
          name.startsWith(QLatin1String("Bars"))) {
        print(name, label->text());
      }
    }
    // What the charts write beside their fields: the numbers up the side and
    // along the bottom, then the axes' names, one "|" between each.
    for (const korvando::ChartBox* box : {panel.Curve, panel.Bars}) {
      QStringList written;
      for (const korvando::ChartBox::Written& w : box->Writing()) written << w.text;
      print(box->objectName() + QStringLiteral("Written"), written.join(QLatin1Char('|')));
    }
    for (int i = 0; i < panel.ModeList->count(); ++i) print(QStringLiteral("Mode%1").arg(i + 1), panel.ModeList->item(i)->text());
    print(QStringLiteral("PrintCaption"), korvando::LabPanel::SettingsCaption(form.TheSession()));
    return 0;
  }
  if (mode == QLatin1String("shown") || mode == QLatin1String("print")) {
    if (argc != 5 || !view.OpenExperiment(file)) return Fail("not opened");
    view.SetZoom(1.0);
    QApplication::processEvents();
    const QString out = QString::fromLocal8Bit(argv[4]);
    return (mode == QLatin1String("shown") ? view.SaveFrame(out) : view.SavePrintPicture(out)) ? 0 : Fail("not saved");
  }
  if (mode == QLatin1String("print-extras")) {
    if (argc != 6 || !view.OpenExperiment(file)) return Fail("not opened");
    view.SetZoom(1.0);
    view.SetLab(true);
    view.Panel()->ShowResonances(QString::fromLocal8Bit(argv[5]) == QLatin1String("resonances"));
    view.SetPrintCaptioned(true);
    view.SetPrintWithDiagrams(true);
    QApplication::processEvents();
    return view.SavePrintPicture(QString::fromLocal8Bit(argv[4])) ? 0 : Fail("not saved");
  }
  if (mode == QLatin1String("guide")) {
    std::printf("%s\n", korvando::QuickGuide::Html(form, *view.ViewMenu()).toUtf8().constData());
    return 0;
  }
  if (mode == QLatin1String("names")) {
    for (const QWidget* w : form.findChildren<QWidget*>()) {
      if (w->objectName().isEmpty()) continue;
      QString name = w->accessibleName();
      if (name.isEmpty()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) name = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) name = button->text();
      }
      std::printf("%s\t%s\n", qPrintable(w->objectName()), name.simplified().toUtf8().constData());
    }
    return 0;
  }
  return Fail("unknown mode");
}
