// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view on the real window: the zoom keys wherever the focus is,
// the fit to the window, the context menu during a run, and the frame to the
// clipboard and to a file.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QAction>
#include <QLineEdit>
#include <QHeaderView>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <functional>

#include "display/frame.h"
#include "display/plot.h"
#include "display/pictures.h"
#include "form_fixture.h"
#include "ui/files/print_picture.h"
#include "ui/lab/lab_panel.h"
#include "ui/window/info_page.h"
#include "form_script.h"

namespace korvando {
namespace {

using testing::FormScript;
using testing::FormTest;
using testing::ViewOf;

struct KeyCase {
  const char* name;
  std::function<void(TForm1&)> arrange;
  QKeySequence key;
  double zoom;  // afterwards
  bool fit;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ViewKeys : public FormTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys act wherever the focus is, and the focused slider keeps its value.
TEST_P(ViewKeys, SetTheZoomAndLeaveTheFocusedControlAlone) {
  const KeyCase& c = GetParam();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  c.arrange(*form);
  form->ScrollBar1->setFocus();
  const int value = form->ScrollBar1->value();
  QTest::keySequence(QApplication::focusWidget(), c.key);
  EXPECT_DOUBLE_EQ(view->Zoom(), c.zoom);
  EXPECT_EQ(view->Fit(), c.fit);
  EXPECT_EQ(form->ScrollBar1->value(), value);
}

void Nothing(TForm1&) {}

INSTANTIATE_TEST_SUITE_P(
    Keys, ViewKeys,
    ::testing::Values(
        KeyCase{"CtrlPlusZoomsInAQuarter", Nothing, QKeySequence(Qt::CTRL | Qt::Key_Plus), 1.25, false},
        KeyCase{"CtrlEqualsZoomsInToo", Nothing, QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.25, false},
        KeyCase{"CtrlMinusStaysAtOne", Nothing, QKeySequence(Qt::CTRL | Qt::Key_Minus), 1.0, false},
        KeyCase{"CtrlMinusFromTwo", [](TForm1& f) { ViewOf(f).SetZoom(2.0); }, QKeySequence(Qt::CTRL | Qt::Key_Minus), 1.75,
                false},
        KeyCase{"CtrlPlusStopsAtFour", [](TForm1& f) { ViewOf(f).SetZoom(4.0); }, QKeySequence(Qt::CTRL | Qt::Key_Plus), 4.0,
                false},
        KeyCase{"CtrlZeroGoesBackToOneToOne", [](TForm1& f) { ViewOf(f).SetZoom(3.0); }, QKeySequence(Qt::CTRL | Qt::Key_0),
                1.0, false},
        // 1600 × 1000: 1600 / 1010 = 1.58, 1000 / 689 = 1.45, so 1.45.
        KeyCase{"CtrlFFitsTheWindow", [](TForm1& f) { f.resize(1600, 1000); }, QKeySequence(Qt::CTRL | Qt::Key_F),
                1.45, true},
        KeyCase{"AZoomKeyEndsTheFit",
                [](TForm1& f) {
                  f.resize(1600, 1000);
                  ViewOf(f).SetFit(true);
                },
                QKeySequence(Qt::CTRL | Qt::Key_Plus), 1.5, false},
        KeyCase{"EscapeOutsideFullScreenDoesNothing", [](TForm1& f) { ViewOf(f).SetZoom(2.0); },
                QKeySequence(Qt::Key_Escape), 2.0, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A flood of view keys in one event pass (a held key, keys from another
// program) lays the window out for the first of them and once more for the
// sum of the rest as the pass ends, not once per key; the menu's ticks say
// at once what was asked for.
TEST_F(FormTest, ViewKeysInOneEventPassAreLaidOutOnceMoreAsTheyEnd) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  form->HideInfoPage();
  QApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  testing::CountingSink frames(form->Renderer());
  for (int i = 0; i < 1000; ++i) {
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Minus));
  }
  for (int i = 0; i < 3; ++i) QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Plus));
  for (int i = 0; i < 3; ++i) QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_L));
  EXPECT_EQ(frames.shown, 1) << "the first key is shown at once, the rest wait for the pass to end";
  for (const QAction* entry : view->ViewMenu()->actions()) {
    if (entry->text() == QStringLiteral("Laboransicht")) {
      EXPECT_TRUE(entry->isChecked());
    }
  }
  EXPECT_FALSE(view->Lab()) << "not shown yet";
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view->Zoom(), 1.75);
  EXPECT_TRUE(view->Lab());
  EXPECT_EQ(frames.shown, 2);
  // The next key, in a pass of its own, is shown at once again.
  QApplication::processEvents();
  QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_DOUBLE_EQ(view->Zoom(), 1.5);
}

// While fitted the zoom follows the window, and the layout fits it without
// scroll bars, in the middle of the window; unfitted it is at the top left.
TEST_F(FormTest, FitFollowsTheWindowAndNeedsNoScrollBars) {
  auto* area = form->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  view->SetFit(true);
  for (const QSize size : {QSize(2100, 1500), QSize(1300, 800), QSize(900, 600)}) {
    SCOPED_TRACE(size.width());
    form->resize(size);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const double want = std::clamp(
        std::floor(std::min(size.width() / 1010.0, size.height() / 689.0) / 0.05 + 1e-9) * 0.05, 1.0, 4.0);
    EXPECT_DOUBLE_EQ(view->Zoom(), want);
    if (want > 1.0) {
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(area->verticalScrollBar()->isVisible());
      // The layout's corner, seen from the animation area at (8, 8).
      const QPoint corner = form->PaintBox1->mapTo(area->viewport(), QPoint()) - QPoint(1, 1) * qRound(8 * want);
      const QRect layout(corner, QSize(qRound(1010 * want), qRound(689 * want)));
      const QRect viewport = area->viewport()->rect();
      EXPECT_LE(std::abs(layout.left() - (viewport.right() - layout.right())), 1) << "centred across";
      EXPECT_LE(std::abs(layout.top() - (viewport.bottom() - layout.bottom())), 1) << "centred up and down";
    }
  }
  view->SetFit(false);
  form->resize(1600, 1200);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view->Zoom(), 1.0) << "no longer follows";
  EXPECT_EQ(form->PaintBox1->mapTo(area->viewport(), QPoint()), QPoint(8, 8)) << "at the top left";
}

// The info page is typeset at the device scale: its picture has the zoomed
// number of pixels, not an enlargement of the 1 : 1 page.
TEST_F(FormTest, InfoPageIsTypesetAtTheZoom) {
  view->SetZoom(2.0);
  const QPixmap page = form->Image2->pixmap();
  const double dpr = form->devicePixelRatioF();
  EXPECT_EQ(page.size(), QSize(qRound(761 * 2 * dpr), qRound(581 * 2 * dpr)));
  EXPECT_EQ(form->Image2->geometry(), QRect(256, 32, 1522, 1162));
  QTextDocument text;
  LoadInfoPage(text);
  EXPECT_NE(RenderInfoPicture(text, 2.0), RenderInfoPicture(text, 1.0).scaled(1522, 1162));
}

// The context menu speaks German and leaves the run going while it is open.
TEST_F(FormTest, ViewMenuIsGermanAndDoesNotHoldTheRun) {
  FormScript script(*form);
  QTimer::singleShot(5000, form, [] {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  long framesAtOpen = 0;
  script.script[3] = [&] { form->Button6->click(); };
  script.script[10] = [&] {
    const QPoint at(300, 200);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, form->PaintBox1->mapToGlobal(at));
    QApplication::sendEvent(form->PaintBox1, &event);
    framesAtOpen = script.frames;
  };
  script.script[200] = [&] {
    EXPECT_GT(script.frames, framesAtOpen + 150);
    QMenu* menu = view->ViewMenu();
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"Vergrößern", "Verkleinern", "Originalgröße", "An Fenster anpassen", "Vollbild",
                                  "Laboransicht", "Gleichmäßige Geschwindigkeit", "Tempo", "Einzelschritt", "Bild kopieren", "Bild speichern …", "Bild für den Druck speichern …",
                                  "Druckbild mit Bildunterschrift", "Druckbild mit den Diagrammen", "Messwerte kopieren", "Messwerte speichern …", "Versuche", "Versuch öffnen …", "Versuch speichern …", "Link kopieren", "Kurzanleitung", "Über Korvando", "Sprache"}));
    menu->close();
  };
  script.script[300] = [&] { form->Button2->click(); };
  form->Button8->click();
}

// The current frame, at the device resolution, to the clipboard and to a PNG;
// a path that cannot be written says so and changes nothing else.
// A right click on a button or a radio button (which opens the menu) leaves
// the keyboard focus where it was, so the next Space works the same control.
TEST_F(FormTest, ARightClickOnAButtonOpensTheMenuAndLeavesTheFocus) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  form->HideInfoPage();
  QWidget* an = form->ButtonOf(Command::An);
  an->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), an);
  for (QWidget* target : {static_cast<QWidget*>(form->ButtonOf(Command::Null)),
                          static_cast<QWidget*>(form->BoundaryButtonOf(Boundary::FixedEnd))}) {
    SCOPED_TRACE(target->objectName().toStdString());
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(QApplication::focusWidget(), an);
  }
  EXPECT_FALSE(form->BoundaryButtonOf(Boundary::FixedEnd)->isChecked()) << "a right click chooses nothing";
}

TEST_F(FormTest, FrameGoesToTheClipboardAndToAFileOrSaysWhyNot) {
  view->SetZoom(1.5);
  Machine().Chain[5].X = 0.3L;
  Renderer().RenderFrame();
  const QSize frame(Renderer().FrameBitmap.Width(), Renderer().FrameBitmap.Height());
  view->CopyFrame();
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), frame);
  EXPECT_EQ(copied.pixel(15 * 5 * 3 / 2, qRound(230 * 1.5)), qRgb(255, 255, 170));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("frame.png"));
  EXPECT_TRUE(view->SaveFrame(path));
  const QImage saved(path);
  EXPECT_EQ(saved.size(), frame);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));

  EXPECT_FALSE(view->SaveFrame(dir.filePath(QStringLiteral("no/such/folder/frame.png"))));
  auto* message = form->findChild<QMessageBox*>(QStringLiteral("SaveFailed"));
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().contains(QStringLiteral("konnte nicht")));
  EXPECT_EQ(view->Zoom(), 1.5);
  EXPECT_EQ(Machine().Chain[5].X, 0.3L);
  message->close();
}

// The pictures hold the marker lines and shutters as the window shows them;
// the one for printing is white with dark lines, 2000 pixels wide, or SVG;
// a failed save leaves an existing file as it was and says so.
TEST_F(FormTest, PicturesHoldTheMarkerLinesAndThePrintedOneIsWhiteWithDarkLines) {
  form->HideInfoPage();
  form->ScrollBar5->setValue(8 + 300);
  form->ScrollBar6->setValue(8 + 600);
  Machine().Chain[10].X = 0.5L;
  Renderer().RenderFrame();
  const double s = Renderer().FrameScale();
  const QImage shown = view->ShownPicture().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(Renderer().FrameBitmap.Width(), Renderer().FrameBitmap.Height()));
  EXPECT_NE(shown.pixel(qRound(300 * s), qRound(100 * s)), qRgb(128, 128, 128)) << "the left line";
  EXPECT_NE(shown.pixel(qRound(600 * s), qRound(100 * s)), qRgb(128, 128, 128)) << "the right line";
  EXPECT_EQ(shown.pixel(qRound(450 * s), qRound(100 * s)), qRgb(128, 128, 128));
  view->CopyFrame();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);

  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("print.png"));
  ASSERT_TRUE(view->SavePrintPicture(png));
  const QImage print = QImage(png).convertToFormat(QImage::Format_RGB32);
  EXPECT_GE(print.width(), 2000);
  EXPECT_EQ(print.pixel(100, 100), qRgb(255, 255, 255)) << "a white field";
  EXPECT_LT(qGray(print.pixel(2 * 300 + 2, 300)), 60) << "the left line dark";
  EXPECT_LT(qGray(print.pixel(2 * 600 + 2, 300)), 60) << "the right line dark";
  EXPECT_LT(qGray(print.pixel(2 * 457, 2 * 200)), 60) << "the rest line dark, between balls 30 and 31";
  EXPECT_GT(qGray(print.pixel(2 * 150, 2 * 250)), 200) << "ball 10's light fill";
  EXPECT_LT(qGray(print.pixel(2 * 150, 2 * 245 + 1)), 128) << "and its dark outline";
  int dark = 0;
  for (int y = 0; y < print.height(); ++y)
    for (int x = 0; x < print.width(); ++x) dark += qGray(print.pixel(x, y)) < 128;
  EXPECT_LT(dark, print.width() * print.height() / 20) << "little toner";

  const QString svg = dir.filePath(QStringLiteral("print.svg"));
  ASSERT_TRUE(view->SavePrintPicture(svg));
  QFile svgFile(svg);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  const QByteArray document = svgFile.readAll();
  EXPECT_TRUE(document.contains("<svg")) << "vector graphics";
  EXPECT_GE(document.count("<path") + document.count("<ellipse") + document.count("<circle"), 66);

  // An existing file that cannot be replaced stays as it was.
  const QString locked = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkdir(locked));
  const QString existing = locked + QStringLiteral("/frame.png");
  ASSERT_TRUE(shown.save(existing));
  const QByteArray before = [&] { QFile f(existing); f.open(QIODevice::ReadOnly); return f.readAll(); }();
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
  const bool root = QFileInfo(locked).isWritable();  // root writes anyway
  if (!root) {
    EXPECT_FALSE(view->SaveFrame(existing));
    auto* message = form->findChild<QMessageBox*>(QStringLiteral("SaveFailed"));
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->informativeText().isEmpty()) << "the reason";
    message->close();
  }
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// At a projector's zoom the file dialog's column headings are read in full
// (the columns as wide as their headings), and a missing documents folder
// is not offered as the file's name.
TEST_F(FormTest, TheFileDialogsHeadingsAreReadInFullAtTheZoom) {
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("HOME");
  qputenv("HOME", home.path().toLocal8Bit());  // no Documents folder in it
  view->SetZoom(3.0);
  QAction* open = nullptr;
  for (QAction* a : view->ViewMenu()->actions())
    if (a->text() == QStringLiteral("Versuch öffnen …")) open = a;
  ASSERT_NE(open, nullptr);
  open->trigger();
  auto* dialog = form->findChild<QFileDialog*>();
  ASSERT_NE(dialog, nullptr);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  qputenv("HOME", oldHome);
  auto* header = dialog->findChild<QHeaderView*>();
  ASSERT_NE(header, nullptr) << "Qt's own dialog";
  const QFontMetrics metrics = header->fontMetrics();
  for (int section = 0; section < header->count(); ++section) {
    const QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
    SCOPED_TRACE(heading.toStdString());
    if (header->isSectionHidden(section)) continue;
    EXPECT_GE(header->sectionSize(section), metrics.horizontalAdvance(heading));
  }
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), QString());
  dialog->close();
}

// With the caption on, the picture for printing carries the settings and
// the time below the animation, in the PNG and in the SVG; off, it is the
// animation alone.
TEST_F(FormTest, ThePrintPictureCarriesACaptionWhenAskedTo) {
  form->HideInfoPage();
  form->RadioButton2->click();  // fixed end
  form->ScrollBar5->setValue(8 + 15 * 14);
  Machine().SimTime = 12.3456L;
  EXPECT_FALSE(view->PrintCaptioned());
  view->SetPrintCaptioned(true);
  const QString caption = LabPanel::SettingsCaption(form->TheSession());
  EXPECT_EQ(caption, QStringLiteral("t = 12,346 Zeiteinheiten · ω = 10,6 1/Zeiteinheit (f = 1,69 1/Zeiteinheit) · "
                                    "A = 0,8 · k = 600 · festes Ende · γ = 0 1/Zeiteinheit · Markierungen bei "
                                    "14,0 und 66,7 Pendelabständen"));
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("print.png"));
  ASSERT_TRUE(view->SavePrintPicture(png));
  const QImage print = QImage(png).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(print.size(), QSize(2000, 2 * (400 + CaptionHeight)));
  int ink = 0;
  for (int y = 2 * 402; y < print.height(); ++y)
    for (int x = 0; x < print.width(); ++x) ink += qGray(print.pixel(x, y)) < 128;
  EXPECT_GT(ink, 2000) << "the caption's letters";
  const QString svg = dir.filePath(QStringLiteral("print.svg"));
  ASSERT_TRUE(view->SavePrintPicture(svg));
  QFile svgFile(svg);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(svgFile.readAll()).contains(QStringLiteral("festes Ende")));
  // With a second medium the caption names it after the settings.
  form->TheSession().SetLab(true);
  form->TheSession().SetMedium({true, 33, 4, 1});
  EXPECT_TRUE(LabPanel::SettingsCaption(form->TheSession())
                  .endsWith(QStringLiteral(" · zweites Medium ab Pendel 33: m₂/m₁ = 4,00, k₂/k₁ = 1,00, r = -0,333, "
                                           "t = 0,667")))
      << LabPanel::SettingsCaption(form->TheSession()).toStdString();
  ASSERT_TRUE(view->SavePrintPicture(svg));
  QFile mediaSvg(svg);
  ASSERT_TRUE(mediaSvg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(mediaSvg.readAll()).contains(QStringLiteral("zweites Medium ab Pendel 33")));
  view->SetPrintCaptioned(false);
  ASSERT_TRUE(view->SavePrintPicture(png));
  EXPECT_EQ(QImage(png).size(), QSize(2000, 800));
}

// With the diagrams asked for and the lab view shown, the worksheet picture
// carries the diagram of the page shown below the animation, its field the
// same pixels as the panel draws (at the picture's resolution), under its
// title; the resonances' page gives its two charts. Without the lab view the
// picture is the animation alone.
TEST_F(FormTest, ThePrintPictureCarriesTheLabViewsDiagramsWhenAskedTo) {
  form->HideInfoPage();
  view->SetLab(true);
  LabPanel& panel = *view->Panel();
  for (int cycle = 0; cycle <= 24'000; ++cycle) {
    Machine().Trace.Record(cycle * 0.0005, 0.8L * std::sin(10.6L * cycle * 0.0005), 1.2L);
  }
  panel.Refresh();
  view->SetPrintWithDiagrams(true);
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("print.png"));
  ASSERT_TRUE(view->SavePrintPicture(png));
  const QImage print = QImage(png).convertToFormat(QImage::Format_RGB32);
  const int band = DiagramGap + DiagramTitleHeight + PlotBox::Size.height() + DiagramNoteHeight + DiagramGap / 2;
  ASSERT_EQ(print.size(), QSize(2000, 2 * (400 + band)));
  // The field where the diagram stands, pixel for pixel as display/ draws it.
  Raster field(2 * PlotWidth, 2 * PlotHeight);
  DrawPlot(field, Machine().Trace);
  const QPoint at(2 * (DiagramGap / 2 + PlotBox::Field.x()), 2 * (400 + DiagramGap + DiagramTitleHeight));
  int same = 0;
  for (int y = 0; y < field.Height(); y += 3)
    for (int x = 0; x < field.Width(); x += 3) same += (print.pixel(at.x() + x, at.y() + y) & 0xFFFFFF) == (field.At(x, y) & 0xFFFFFF);
  EXPECT_EQ(same, ((field.Height() + 2) / 3) * ((field.Width() + 2) / 3));
  int ink = 0;  // the title and the numbers, black on white
  for (int y = 2 * 400 + 4; y < at.y(); ++y)
    for (int x = 0; x < 600; ++x) ink += qGray(print.pixel(x, y)) < 80;
  EXPECT_GT(ink, 300) << "the title";

  panel.ShowResonances(true);
  ASSERT_TRUE(view->SavePrintPicture(png));
  const int chartBand = DiagramGap + DiagramTitleHeight + panel.Curve->Base().height() + DiagramNoteHeight + DiagramGap / 2;
  EXPECT_EQ(QImage(png).size(), QSize(2000, 2 * (400 + chartBand)));
  const QString svg = dir.filePath(QStringLiteral("print.svg"));
  ASSERT_TRUE(view->SavePrintPicture(svg));
  QFile svgFile(svg);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  const QString document = QString::fromUtf8(svgFile.readAll());
  EXPECT_TRUE(document.contains(QStringLiteral("Resonanzkurve von Pendel 66")));
  EXPECT_EQ(document.count(QStringLiteral("<image")), 2) << "the two charts";

  view->SetLab(false);
  ASSERT_TRUE(view->SavePrintPicture(png));
  EXPECT_EQ(QImage(png).size(), QSize(2000, 800));
}

// Balls of a large swing stay within the animation's area: none drawn over
// the diagrams or the caption below it.
TEST_F(FormTest, ThePrintPictureKeepsTheAnimationWithinItsArea) {
  form->HideInfoPage();
  view->SetLab(true);
  view->SetPrintWithDiagrams(true);
  view->SetPrintCaptioned(true);
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("print.png"));
  ASSERT_TRUE(view->SavePrintPicture(png));
  const QImage atRest = QImage(png).convertToFormat(QImage::Format_RGB32);
  // Beyond the area's bottom, across it, and within it.
  for (int i = 1; i <= RunningWaveCount; ++i) Machine().Chain[static_cast<std::size_t>(i)].X = 0.5L * (i % 8);
  ASSERT_TRUE(view->SavePrintPicture(png));
  const QImage swinging = QImage(png).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(swinging.size(), atRest.size());
  ASSERT_GT(swinging.height(), 2 * FrameHeight) << "the diagrams and the caption below the area";
  const auto Differing = [&](int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < swinging.width(); ++x) n += swinging.pixel(x, y) != atRest.pixel(x, y);
    return n;
  };
  EXPECT_GT(Differing(0, 2 * FrameHeight), 0) << "the balls moved within the area";
  EXPECT_EQ(Differing(2 * FrameHeight, swinging.height()), 0) << "and nothing below it";
}

// On a full file system, or one with less room left than the picture needs,
// a picture is not saved as a 0-byte or cut file: the save fails, says that
// the disk is full (as the system words it), and leaves no file. Needs a
// small file system of its own, which only root can mount; elsewhere the
// test is skipped.
struct FullDiskCase {
  const char* name;
  bool forPrinting;
  int roomLeft;  // bytes: a page, less than the print picture needs
};
void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FullDisk : public FormTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, APictureIsNotSavedAndTheMessageSaysTheDiskIsFull) {
  const FullDiskCase& c = GetParam();
  QTemporaryDir dir;
  const QString tiny = dir.filePath(QStringLiteral("tiny"));
  ASSERT_TRUE(QDir().mkdir(tiny));
  if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                  QStringLiteral("size=512k"), QStringLiteral("tmpfs"), tiny}) != 0) {
    GTEST_SKIP() << "no small file system can be mounted here";
  }
  {
    QFile fill(tiny + QStringLiteral("/fill"));
    ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    while (fill.write(block) == block.size() && fill.flush()) {
    }
    fill.close();
    if (c.roomLeft > 0) fill.resize(fill.size() - c.roomLeft);
  }
  form->HideInfoPage();
  const QString path = tiny + QStringLiteral("/picture.png");
  const bool saved = c.forPrinting ? view->SavePrintPicture(path) : view->SaveFrame(path);
  const QStringList left = QDir(tiny).entryList(QDir::Files);
  auto* message = form->findChild<QMessageBox*>(QStringLiteral("SaveFailed"));
  const QString reason = message != nullptr ? message->informativeText() : QString();
  QProcess::execute(QStringLiteral("umount"), {tiny});
  EXPECT_FALSE(saved);
  EXPECT_EQ(left, QStringList{QStringLiteral("fill")}) << "no 0-byte or cut file, no temporary one";
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(reason, QCoreApplication::translate("QIODevice", "No space left on device"));
  message->close();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FullDisk,
    ::testing::Values(FullDiskCase{"FrameOnAFullDisk", false, 0}, FullDiskCase{"PrintOnAFullDisk", true, 0},
                      FullDiskCase{"PrintWithSomeRoomLeft", true, 4096}),
    [](const ::testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvando
