// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German and in English: the captions each language gives,
// every caption fitting its box, and the info page of each language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <memory>
#include <tuple>

#include "control_table.h"
#include "form_fixture.h"
#include "ui/classroom/classroom_view.h"
#include "ui/window/form1.h"
#include "ui/window/info_page.h"
#include "ui/lab/lab_panel.h"
#include "ui/settings/translations.h"

namespace korvando {

const char* NameOf(Language language) { return language == Language::English ? "English" : "German"; }
void PrintTo(Language language, std::ostream* os) { *os << NameOf(language); }

namespace testing {
namespace {

// A fresh window built in the language of the test; German again afterwards.
class LanguageTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallTranslations(*qApp, GetParam()));
    program = std::make_unique<Program>();
    form = &program->Window();
    view = &program->View();
    ShowAndActivate(*form);
  }
  void TearDown() override {
    form = nullptr;
    view = nullptr;
    program.reset();
    InstallTranslations(*qApp, Language::German);
  }
  QWidget* Control(const char* name) const { return form->findChild<QWidget*>(QLatin1String(name)); }

  std::unique_ptr<Program> program;
  TForm1* form = nullptr;
  ClassroomView* view = nullptr;
};

QString CaptionOf(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  return {};
}

// Why a control's caption does not fit its box at the control's own font;
// empty when it fits. Buttons and radio buttons have the text area their
// style gives them; a label its contents, word-wrapped where it wraps.
QString Misfit(const QWidget* w) {
  const QString text = CaptionOf(w);
  const QFontMetrics metrics = w->fontMetrics();
  const auto width = [&](const QString& s) { return std::max(metrics.horizontalAdvance(s), metrics.boundingRect(s).width()); };
  QRect area = w->contentsRect();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
    area = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, w);
    area.setTop(0);
    area.setBottom(w->height() - 1);
  }
  if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && label->wordWrap()) {
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (width(word) > area.width()) return QStringLiteral("the word \"%1\" is %2 px wide, the box %3").arg(word).arg(width(word)).arg(area.width());
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap | Qt::AlignLeft, text);
    if (needed.height() > area.height()) {
      return QStringLiteral("wrapped, it is %1 px high, the box %2").arg(needed.height()).arg(area.height());
    }
    return {};
  }
  if (width(text) > area.width()) return QStringLiteral("%1 px wide, the box %2").arg(width(text)).arg(area.width());
  if (metrics.height() > area.height()) return QStringLiteral("%1 px high, the box %2").arg(metrics.height()).arg(area.height());
  return {};
}

// Every caption of the window, the info panel's too, in the window's font.
TEST_P(LanguageTest, EveryCaptionFitsItsBox) {
  int captions = 0;
  for (const QWidget* w : form->ClientArea()->findChildren<QWidget*>()) {
    if (CaptionOf(w).isEmpty()) continue;
    ++captions;
    const QString misfit = Misfit(w);
    EXPECT_TRUE(misfit.isEmpty()) << w->objectName().toStdString() << " \"" << CaptionOf(w).toStdString()
                                  << "\": " << misfit.toStdString();
  }
  EXPECT_EQ(captions, 24);  // 8 labels, 11 push buttons, 5 radio buttons
}

// The lab view's captions and readouts, in the states whose texts are the
// longest: the running stopwatch, the marker lines far apart, every tempo.
TEST_P(LanguageTest, EveryCaptionOfTheLabViewFitsItsBox) {
  view->SetLab(true);
  LabPanel& panel = *view->Panel();
  // Numbers as the language writes them.
  EXPECT_EQ(panel.WavelengthReading->text(), GetParam() == Language::English
                                                 ? QStringLiteral("Wavelength λ = 14.4 pendulum spacings")
                                                 : QStringLiteral("Wellenlänge λ = 14,4 Pendelabstände"));
  form->ScrollBar5->setValue(8);
  form->ScrollBar6->setValue(1008);
  form->ScrollBar3->setValue(1700);
  form->ScrollBar4->setValue(3);
  int captions = 0;
  form->RadioButton2->click();  // the fixed end: the resonance page's longest texts
  form->TheSession().SetMedium({true, 33, 4.0, 1.0});  // the media readout's every line
  for (const bool stopwatchRunning : {false, true}) {
    if (stopwatchRunning) panel.StopwatchButton->click();
    panel.ShowResonances(stopwatchRunning);
    panel.Refresh();
    for (const QWidget* w : panel.findChildren<QWidget*>()) {
      if (CaptionOf(w).isEmpty()) continue;
      ++captions;
      const QString misfit = Misfit(w);
      EXPECT_TRUE(misfit.isEmpty()) << w->objectName().toStdString() << " \"" << CaptionOf(w).toStdString()
                                    << "\": " << misfit.toStdString();
    }
  }
  // 14 labels, 5 push buttons and two check boxes on the measurements' page;
  // on the resonances' page 4 buttons and 2 labels, and 6 readouts once it
  // shows; on the media page 4 labels, a button, two check boxes and the readout.
  EXPECT_EQ(captions, 2 * (21 + 6 + 8) + 6);
  const QComboBox* tempo = panel.TempoBox;
  for (int i = 0; i < tempo->count(); ++i) {
    EXPECT_LT(tempo->fontMetrics().horizontalAdvance(tempo->itemText(i)), tempo->width() - 30)
        << tempo->itemText(i).toStdString();
  }
}

// A handful of captions and accessible names in each language.
TEST_P(LanguageTest, CaptionsAreThoseOfTheLanguage) {
  struct Row {
    const char* control;
    const char* german;
    const char* english;
  };
  const Row rows[] = {
      {"Button5", "NULL", "ZERO"},
      {"Button3", "Stopp", "Pause"},
      {"Button2", "Ende ", "Quit"},
      {"Button6", "AN", "ON"},
      {"Label1", "Frequenz", "Freq."},
      {"Label6", "harmonische Anregung    des ersten Pendels", "harmonic drive of the first pendulum"},
      {"RadioButton1", "fortlauende Welle", "running wave"},
      {"RadioButton4", "Blenden an", "Shutters on"},
      {"Label8", "Störung", "Pulse"},
  };
  for (const Row& row : rows) {
    const QWidget* w = Control(row.control);
    ASSERT_NE(w, nullptr) << row.control;
    EXPECT_EQ(CaptionOf(w), QString::fromUtf8(GetParam() == Language::English ? row.english : row.german))
        << row.control;
  }
  // Every control's name in the language; a slider is named in full where
  // its label is short ("Freq.").
  for (const ControlRow& row : ControlTable()) {
    const QWidget* w = Control(row.name.toLatin1().constData());
    ASSERT_NE(w, nullptr) << row.name.toStdString();
    const QString name = w->accessibleName().isEmpty() ? CaptionOf(w) : w->accessibleName();
    EXPECT_EQ(name.trimmed(), row.NameIn(GetParam())) << row.name.toStdString();
  }
  EXPECT_EQ(view->ViewMenu()->actions().first()->text(),
            GetParam() == Language::English ? QStringLiteral("Zoom In") : QStringLiteral("Vergrößern"));
}

// On a projector's zoom the menu is read in full: no entry is cut in the
// middle to fit beside the shortcuts (read back from the picture by OCR).
TEST_P(LanguageTest, TheMenusLongestEntryIsReadInFullAtAProjectorsZoom) {
  view->SetZoom(3.75);
  QMenu* menu = view->ViewMenu();
  menu->popup(form->mapToGlobal(QPoint(100, 100)));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_TRUE(menu->isVisible());
  QTemporaryDir dir;
  const QString shot = dir.filePath(QStringLiteral("menu.png"));
  ASSERT_TRUE(menu->grab().save(shot));
  menu->close();
  QProcess ocr;
  ocr.start(QStringLiteral("tesseract"), {shot, QStringLiteral("-"), QStringLiteral("--psm"), QStringLiteral("6")});
  ASSERT_TRUE(ocr.waitForFinished(30000)) << "tesseract (tesseract-ocr) runs";
  const QString read = QString::fromUtf8(ocr.readAllStandardOutput()).simplified();
  const QStringList entries = GetParam() == Language::English
                                  ? QStringList{"Save Picture for Printing", "Print Picture with Caption"}
                                  : QStringList{"Druck speichern", "Druckbild mit Bildunterschrift"};
  for (const QString& words : entries) {
    EXPECT_TRUE(read.contains(words)) << words.toStdString() << " not in: " << read.toStdString();
  }
}

// Each language has its own info page, laid out in the same picture: the
// English one must not run off it either, and says what the German one says.
TEST_P(LanguageTest, InfoPageFitsThePictureInItsLanguage) {
  QTextDocument text;
  LoadInfoPage(text, GetParam());
  const QString plain = text.toPlainText();
  EXPECT_TRUE(plain.contains(GetParam() == Language::English ? QStringLiteral("Euler–Cauchy method")
                                                             : QStringLiteral("Euler-Cauchy-Verfahren")));
  const QImage page = RenderInfoPicture(text);
  for (int x = 0; x < page.width(); ++x)
    for (int y = page.height() - 12; y < page.height(); ++y) ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  for (int y = 0; y < page.height(); ++y)
    for (int x = page.width() - 12; x < page.width(); ++x) ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  // The window shows the page of its language, and a screen reader reads it.
  EXPECT_EQ(form->Image2->accessibleDescription(), plain.simplified());
}

// The English window is the German one but for the words: every pixel that
// differs lies inside a control with a caption (or the info page's picture),
// at start with the info panel and with the working area after it.
TEST(LanguageLayout, EnglishDiffersFromGermanOnlyInsideCaptions) {
  struct Shots {
    QImage info, working;
    QRegion words;  // where the captions and the info page are, in client coordinates
  };
  const auto shoot = [](Language language) {
    EXPECT_TRUE(InstallTranslations(*qApp, language));
    Shots shots;
    {
      Program program;
      TForm1& form = program.Window();
      ShowAndActivate(form);
      const QRect client(QPoint(0, 0), TForm1::ClientSize);
      shots.info = form.ClientArea()->grab(client).toImage();
      form.HideInfoPage();
      shots.working = form.ClientArea()->grab(client).toImage();
      for (const QWidget* w : form.ClientArea()->findChildren<QWidget*>()) {
        if (!CaptionOf(w).isEmpty() || w == form.Image2) {
          shots.words += QRect(w->mapTo(form.ClientArea(), QPoint(0, 0)), w->size());
        }
      }
    }
    return shots;
  };
  const Shots german = shoot(Language::German);
  const Shots english = shoot(Language::English);
  InstallTranslations(*qApp, Language::German);
  ASSERT_EQ(german.words, english.words);
  for (const auto& [g, e, state] : {std::tuple{&german.info, &english.info, "info page"},
                                    std::tuple{&german.working, &english.working, "working area"}}) {
    ASSERT_EQ(g->size(), e->size());
    int differing = 0;
    for (int y = 0; y < g->height(); ++y) {
      for (int x = 0; x < g->width(); ++x) {
        if (g->pixel(x, y) == e->pixel(x, y)) continue;
        ++differing;
        ASSERT_TRUE(german.words.contains(QPoint(x, y))) << state << ": " << x << "," << y << " outside every caption";
      }
    }
    EXPECT_GT(differing, 1000) << state << ": the words differ";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::Values(Language::German, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) { return NameOf(info.param); });

// The user's UI languages, most wanted first, as Qt reports them.
TEST(LanguageFor, EnglishOnlyWhenItComesBeforeGerman) {
  struct Row {
    QStringList uiLanguages;
    Language expected;
  };
  const Row rows[] = {
      {{}, Language::German},
      {{"C"}, Language::German},
      {{"de-DE", "de-Latn-DE", "de"}, Language::German},
      {{"en-US", "en-Latn-US", "en"}, Language::English},
      {{"en_GB.UTF-8"}, Language::English},
      {{"fr-FR", "fr", "en-US", "en"}, Language::English},
      {{"fr-FR", "fr"}, Language::German},
      {{"de-AT", "en-US"}, Language::German},
      {{"es", "de", "en"}, Language::German},
      {{"english"}, Language::German},  // a language code, not a word
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LanguageFor(row.uiLanguages), row.expected) << row.uiLanguages.join(u',').toStdString();
  }
}

}  // namespace
}  // namespace testing
}  // namespace korvando
