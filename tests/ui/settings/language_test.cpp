// SPDX-License-Identifier: GPL-3.0-or-later
// The window in every language it speaks: the captions each language gives,
// every caption fitting its box, the info page of each language, and each
// read back from its picture where tesseract reads that language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QInputDevice>
#include <QListWidget>
#include <QLineEdit>
#include <QPainter>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <tuple>

#include "control_table.h"
#include "form_fixture.h"
#include "ui/classroom/classroom_view.h"
#include "ui/window/form1.h"
#include "ui/window/info_page.h"
#include "ui/lab/lab_panel.h"
#include "ui/settings/translations.h"
#include "ui/settings/view_settings.h"
#include "ui/window/zoomed_layout.h"

namespace korvando {

std::string NameOf(Language language) { return CodeOf(language).toStdString(); }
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
  if (const QString shots = qEnvironmentVariable("KORVANDO_SHOTS"); !shots.isEmpty()) {
    form->ClientArea()->grab().save(QStringLiteral("%1/%2-window-info.png").arg(shots, CodeOf(GetParam())));
    form->HideInfoPage();
    form->ClientArea()->grab().save(QStringLiteral("%1/%2-window.png").arg(shots, CodeOf(GetParam())));
  }
  int captions = 0;
  for (const QWidget* w : form->ClientArea()->findChildren<QWidget*>()) {
    if (CaptionOf(w).isEmpty()) continue;
    ++captions;
    const QString misfit = Misfit(w);
    EXPECT_TRUE(misfit.isEmpty()) << w->objectName().toStdString() << " \"" << CaptionOf(w).toStdString()
                                  << "\": " << misfit.toStdString();
  }
  EXPECT_EQ(captions, 26);  // 8 labels, 13 push buttons (two of them "Menü"), 5 radio buttons
}

// The lab view's captions and readouts, in the states whose texts are the
// longest: the running stopwatch, the marker lines far apart, every tempo.
TEST_P(LanguageTest, EveryCaptionOfTheLabViewFitsItsBox) {
  view->SetLab(true);
  LabPanel& panel = *view->Panel();
  // Numbers as the language writes them.
  EXPECT_TRUE(panel.WavelengthReading->text().contains(GetParam() == Language::English ? QStringLiteral("14.4")
                                                                                       : QStringLiteral("14,4")))
      << panel.WavelengthReading->text().toStdString();
  if (GetParam() == Language::English) {
    EXPECT_EQ(panel.WavelengthReading->text(), QStringLiteral("Wavelength λ = 14.4 pendulum spacings"));
  } else if (GetParam() == Language::German) {
    EXPECT_EQ(panel.WavelengthReading->text(), QStringLiteral("Wellenlänge λ = 14,4 Pendelabstände"));
  }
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
  // on the resonances' page 6 buttons and 2 labels, and 7 readouts once it
  // shows; on the media page 4 labels, a button, two check boxes and the readout.
  EXPECT_EQ(captions, 2 * (21 + 8 + 8) + 7);
  const QComboBox* tempo = panel.TempoBox;
  for (int i = 0; i < tempo->count(); ++i) {
    EXPECT_LT(tempo->fontMetrics().horizontalAdvance(tempo->itemText(i)), tempo->width() - 30)
        << tempo->itemText(i).toStdString();
  }
}

// The pixels a text written into `place` inks, in the same coordinates:
// drawn alone, with room around it for what would run over its place.
QRect InkOf(const QFont& font, const QRect& place, int flags, const QString& text) {
  const int room = QFontMetrics(font).horizontalAdvance(text) + place.height();
  const QRect around = place.adjusted(-room, -room, room, room);
  QImage image(around.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.translate(-around.topLeft());
  painter.drawText(place, flags, text);
  painter.end();
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink.translated(around.topLeft());
}

// The resonance curve's and the mode bars' numbers and axes' names: the
// numbers in the language's format, read back as the values of their
// ticks; every text within its box, clear of the field and of each other,
// at the least zoom and at the largest.
TEST_P(LanguageTest, TheChartsNumbersAndNamesFitBesideTheirFields) {
  view->SetLab(true);
  LabPanel& panel = *view->Panel();
  form->RadioButton2->click();  // the fixed end
  panel.ShowResonances(true);
  emit panel.ModeList->itemActivated(panel.ModeList->item(2));
  // The chain takes the window's setting, as a start does.
  form->Machine().SampleParameters(form->ReadControls());
  panel.StandingWaveButton->click();  // the bars ring: their shares are numbered
  // The most damping: the curve's top is low, its amplitudes need decimals.
  panel.DampingSlider->setValue(panel.DampingSlider->maximum());
  QLocale locale = NumberLocale();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  for (const double zoom : {ViewSettings::MinZoom, ViewSettings::MaxZoom}) {
    view->SetZoom(zoom);
    panel.Refresh();
    if (const QString shots = qEnvironmentVariable("KORVANDO_SHOTS"); !shots.isEmpty()) {
      panel.grab().save(QStringLiteral("%1/%2-resonances-zoom%3.png").arg(shots, CodeOf(GetParam())).arg(zoom));
    }
    int decimals = 0;
    for (const ChartBox* box : {panel.Curve, panel.Bars}) {
      SCOPED_TRACE(::testing::Message() << box->objectName().toStdString() << " at zoom " << zoom);
      const ChartAxes& axes = box->AxesWritten();
      ASSERT_GE(axes.across.size(), 4u);
      ASSERT_GE(axes.up.size(), 3u);
      decimals += axes.upDecimals + axes.acrossDecimals;
      const std::vector<ChartBox::Written> writing = box->Writing();
      ASSERT_EQ(writing.size(), axes.up.size() + axes.across.size() + (box == panel.Curve ? 2 : 1));
      // The numbers first, up the side, then along the bottom.
      for (std::size_t i = 0; i < axes.up.size() + axes.across.size(); ++i) {
        const bool up = i < axes.up.size();
        const PlotTick& tick = up ? axes.up[i] : axes.across[i - axes.up.size()];
        const QString& text = writing[i].text;
        bool read = false;
        EXPECT_NEAR(locale.toDouble(text, &read), tick.value, 1e-9) << text.toStdString();
        EXPECT_TRUE(read) << text.toStdString();
        const int decimalsWritten =
            text.contains(locale.decimalPoint()) ? text.size() - text.indexOf(locale.decimalPoint()) - 1 : 0;
        EXPECT_EQ(decimalsWritten, up ? axes.upDecimals : axes.acrossDecimals) << text.toStdString();
        EXPECT_FALSE(text.contains(GetParam() == Language::English ? QLatin1Char(',') : QLatin1Char('.')))
            << text.toStdString();
      }
      EXPECT_GE(box->WritingFont().pixelSize(), panel.TimeReading->font().pixelSize()) << "at least the readouts' size";
      const QRect inside(QPoint(0, 0), box->size());
      const QRect field = Times(box->Field(), box->width() / static_cast<double>(box->Base().width()));
      std::vector<QRect> inked;
      for (const ChartBox::Written& w : writing) {
        const QRect ink = InkOf(box->WritingFont(), w.place, w.flags, w.text);
        EXPECT_TRUE(inside.contains(ink)) << "\"" << w.text.toStdString() << "\" clipped";
        EXPECT_FALSE(ink.intersects(field)) << "\"" << w.text.toStdString() << "\" over the field";
        for (std::size_t j = 0; j < inked.size(); ++j) {
          EXPECT_FALSE(ink.intersects(inked[j]))
              << "\"" << w.text.toStdString() << "\" over \"" << writing[j].text.toStdString() << "\"";
        }
        inked.push_back(ink);
      }
    }
    EXPECT_GT(decimals, 0) << "a number with decimals, in the language's own sign";
  }
  view->SetZoom(1.0);
}

// With a mouse each row of the list of eigenfrequencies is one line in
// every language, and four whole rows show.
TEST_P(LanguageTest, TheModeListsRowsAreOneLineAndFourShow) {
  const QList<const QInputDevice*> devices = QInputDevice::devices();
  if (std::any_of(devices.begin(), devices.end(),
                  [](const QInputDevice* d) { return d->type() == QInputDevice::DeviceType::TouchScreen; })) {
    GTEST_SKIP() << "a touch screen registered by an earlier test in this process: the list has a finger's rows";
  }
  view->SetLab(true);
  LabPanel& panel = *view->Panel();
  form->RadioButton2->click();  // the fixed end
  panel.ShowResonances(true);
  QApplication::processEvents();
  QListWidget* list = panel.ModeList;
  ASSERT_GE(list->count(), 5);
  const QRect shown = list->viewport()->rect();
  const QFontMetrics metrics(list->font());
  int whole = 0;
  for (int row = 0; row < list->count(); ++row) {
    const QListWidgetItem* item = list->item(row);
    whole += shown.contains(list->visualItemRect(item));
    EXPECT_LE(metrics.horizontalAdvance(item->text()), shown.width()) << item->text().toStdString();
  }
  EXPECT_GE(whole, 4);
}

// A handful of captions and accessible names in each language: as written
// for German, English, French and Spanish; in any other, not German's.
TEST_P(LanguageTest, CaptionsAreThoseOfTheLanguage) {
  struct Row {
    const char* control;
    const char* german;
    const char* english;
    const char* french;
    const char* spanish;
  };
  const Row rows[] = {
      {"Button5", "NULL", "ZERO", "ZÉRO", "CERO"},
      {"Button3", "Stopp", "Pause", "Pause", "Pausa"},
      {"Button2", "Ende ", "Quit", "Quitter", "Salir"},
      {"Button6", "AN", "ON", "ON", "ON"},
      {"Label1", "Frequenz", "Freq.", "Fréq.", "Frec."},
      {"Label6", "harmonische Anregung    des ersten Pendels", "harmonic drive of the first pendulum",
       "excitation harmonique du premier pendule", "excitación armónica del primer péndulo"},
      {"RadioButton1", "fortlauende Welle", "running wave", "onde progressive", "onda viajera"},
      {"RadioButton2", "festes Ende", "fixed end", "extrémité fixe", "extremo fijo"},
      {"RadioButton3", "loses Ende", "loose end", "extrémité libre", "extremo libre"},
      {"RadioButton4", "Blenden an", "Shutters on", "Caches oui", "Cortinas sí"},
      {"Label8", "Störung", "Pulse", "Impuls.", "Pulso"},
  };
  const Language language = GetParam();
  for (const Row& row : rows) {
    const QWidget* w = Control(row.control);
    ASSERT_NE(w, nullptr) << row.control;
    switch (language) {
      case Language::German: EXPECT_EQ(CaptionOf(w), QString::fromUtf8(row.german)) << row.control; break;
      case Language::English: EXPECT_EQ(CaptionOf(w), QString::fromUtf8(row.english)) << row.control; break;
      case Language::French: EXPECT_EQ(CaptionOf(w), QString::fromUtf8(row.french)) << row.control; break;
      case Language::Spanish: EXPECT_EQ(CaptionOf(w), QString::fromUtf8(row.spanish)) << row.control; break;
      default: EXPECT_NE(CaptionOf(w), QString::fromUtf8(row.german)) << row.control << " left in German"; break;
    }
  }
  // Every control's name in the language; a slider is named in full where
  // its label is short ("Freq."). The table holds German's and English's;
  // every other language names every control, and not as German does where
  // English does not either.
  for (const ControlRow& row : ControlTable()) {
    const QWidget* w = Control(row.name.toLatin1().constData());
    ASSERT_NE(w, nullptr) << row.name.toStdString();
    const QString name = (w->accessibleName().isEmpty() ? CaptionOf(w) : w->accessibleName()).trimmed();
    if (language == Language::German || language == Language::English) {
      EXPECT_EQ(name, row.NameIn(language)) << row.name.toStdString();
    } else {
      EXPECT_FALSE(name.isEmpty()) << row.name.toStdString();
    }
  }
  const QString zoomIn = view->ViewMenu()->actions().first()->text();
  if (language == Language::English) {
    EXPECT_EQ(zoomIn, QStringLiteral("Zoom In"));
  }
  if (language == Language::German) {
    EXPECT_EQ(zoomIn, QStringLiteral("Vergrößern"));
  }
  if (language != Language::German) {
    EXPECT_NE(zoomIn, QStringLiteral("Vergrößern"));
  }
}

// Tesseract's name of the language's trained data; a language without its
// pack installed is not read (the test says so and skips).
QString TesseractLanguage(Language language) {
  static const char* const names[] = {"deu", "eng", "fra", "spa", "ita", "pol", "nld", "por", "tur", "ukr"};
  return QLatin1String(names[static_cast<int>(language)]);
}
// The packs tesseract reads a language's pictures with: Ukrainian's Cyrillic
// one with the English pack too, for the Latin words among them ("Korvando",
// "Ctrl"), which the Cyrillic pack alone drops or reads as Cyrillic.
QString TesseractReading(Language language) {
  const QString pack = TesseractLanguage(language);
  return language == Language::Ukrainian ? pack + QStringLiteral("+eng") : pack;
}
QStringList TesseractLanguages() {
  QProcess list;
  list.start(QStringLiteral("tesseract"), {QStringLiteral("--list-langs")});
  if (!list.waitForFinished(30000)) return {};
  return QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The text tesseract reads from `picture` in `language`, one line of words;
// `layout` is tesseract's page segmentation (6: one block of even text).
QString Read(const QImage& picture, const QString& language, int layout = 6) {
  QTemporaryDir dir;
  const QString shot = dir.filePath(QStringLiteral("shot.png"));
  if (!picture.save(shot)) return {};
  QProcess ocr;
  // One thread: several tests read at once on a loaded machine.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
  ocr.setProcessEnvironment(environment);
  ocr.start(QStringLiteral("tesseract"), {shot, QStringLiteral("-"), QStringLiteral("-l"), language,
                                          QStringLiteral("--psm"), QString::number(layout)});
  if (!ocr.waitForFinished(180000)) return {};
  return QString::fromUtf8(ocr.readAllStandardOutput()).simplified();
}

// The words of `text` of four letters or more that `read` lacks.
QStringList WordsNotRead(const QString& text, const QString& read) {
  QStringList missing;
  for (const QString& word : text.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts)) {
    if (word.size() >= 4 && !word.contains(QRegularExpression(QStringLiteral("\\d"))) && !read.contains(word)) {
      missing << word;
    }
  }
  return missing;
}

// The info page and the lab view as a class sees them, read back by OCR in
// their language: every longer word of the info page, and of the lab view's
// readouts and labels, is there to read (none cut, none drawn over).
TEST_P(LanguageTest, InfoPageAndLabViewReadBackInTheLanguage) {
  QTextDocument page;
  LoadInfoPage(page, GetParam());
  const QImage infoPicture = RenderInfoPicture(page, 1.5);
  view->SetLab(true);
  LabPanel& panel = *view->Panel();
  panel.Refresh();
  QApplication::processEvents();
  // KORVANDO_SHOTS=DIR keeps the pictures, to be looked at (also where they cannot be read).
  if (const QString shots = qEnvironmentVariable("KORVANDO_SHOTS"); !shots.isEmpty()) {
    infoPicture.save(QStringLiteral("%1/%2-info.png").arg(shots, CodeOf(GetParam())));
    panel.grab().save(QStringLiteral("%1/%2-lab.png").arg(shots, CodeOf(GetParam())));
  }
  const QString tesseract = TesseractLanguage(GetParam());
  if (GetParam() != Language::German && !TesseractLanguages().contains(tesseract)) {
    GTEST_SKIP() << "tesseract has no \"" << tesseract.toStdString() << "\" pack (tesseract-ocr-" << tesseract.toStdString()
                 << "): " << NameOf(GetParam()) << " not read back";
  }
  // German with the English pack where Debian's German one is not installed:
  // it reads the umlauts less well, so only the words without them count.
  const QString own = TesseractReading(GetParam());
  const QString reading = TesseractLanguages().contains(tesseract) ? own : QStringLiteral("eng");
  const auto counted = [&](const QStringList& words) {
    QStringList kept;
    for (const QString& w : words)
      if (reading == own || !w.contains(QRegularExpression(QStringLiteral("[^A-Za-z]")))) kept << w;
    return kept;
  };
  // The page as one column of text in two sizes: its title above the text.
  const QString info = Read(infoPicture, reading, 4);
  ASSERT_FALSE(info.isEmpty()) << "tesseract (tesseract-ocr) runs";
  const QStringList missingInfo = counted(WordsNotRead(page.toPlainText(), info));
  EXPECT_TRUE(missingInfo.isEmpty()) << "info page, not read: " << missingInfo.join(u' ').toStdString()
                                     << "\nread: " << info.toStdString();
  // Each readout and label of the lab view from its own box, as shown: a
  // word cut at the box's edge is not read (the buttons' words are measured
  // against their boxes above).
  for (QLabel* label : panel.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const QImage shown = label->grab().toImage();
    const QString read = Read(shown.scaled(shown.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), reading);
    const QStringList missing = counted(WordsNotRead(label->text(), read));
    EXPECT_TRUE(missing.isEmpty()) << label->objectName().toStdString() << ", not read: "
                                   << missing.join(u' ').toStdString() << "\nread: " << read.toStdString();
  }
}

// A spreadsheet set up for a language: its list separator, its decimal sign
// and its locale's number, as LibreOffice's CSV filter names it.
struct Spreadsheet {
  Language language;
  char separator;
  char decimal;
  int lcid;
};
const Spreadsheet& SpreadsheetOf(Language language) {
  static const Spreadsheet spreadsheets[] = {
      {Language::German, ';', ',', 1031},  {Language::English, ',', '.', 2057}, {Language::French, ';', ',', 1036},
      {Language::Spanish, ';', ',', 3082}, {Language::Italian, ';', ',', 1040}, {Language::Polish, ';', ',', 1045},
      {Language::Dutch, ';', ',', 1043},   {Language::Portuguese, ';', ',', 2070}, {Language::Turkish, ';', ',', 1055},
      {Language::Ukrainian, ';', ',', 1058},
  };
  return *std::find_if(std::begin(spreadsheets), std::end(spreadsheets),
                       [&](const Spreadsheet& s) { return s.language == language; });
}

// The lab's trace of 2 units of time saved as CSV into `path`; 1234.5 would
// lose its digits to a group sign or split at a comma.
bool SaveTrace(ClassroomView& view, TForm1& form, const QString& path) {
  view.SetLab(true);
  for (int cycle = 0; cycle <= 4'000; ++cycle) form.Machine().Trace.Record(cycle * 0.0005, 0.25L, -1234.5L);
  return view.SaveMeasurements(path);
}

// The lab's measurements saved as CSV open as numbers in the spreadsheet of
// the window's language: told that language's list separator and decimal
// sign, as a spreadsheet set up for it is, every field of the table is a
// number, and the header's units keep their letters (read by Python's csv).
TEST_P(LanguageTest, MeasurementsOpenAsNumbersInTheLanguagesSpreadsheet) {
  const Spreadsheet& sheet = SpreadsheetOf(GetParam());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("trace.csv"));
  ASSERT_TRUE(SaveTrace(*view, *form, path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8's byte-order mark first";
  const QString header = QString::fromUtf8(bytes.mid(3, bytes.indexOf('\r') - 3));
  const QStringList columns = header.split(QLatin1Char(sheet.separator));
  ASSERT_EQ(columns.size(), 3) << header.toStdString();
  EXPECT_EQ(columns[0], QCoreApplication::translate("korvando::LabPanel", "t (Zeiteinheiten)"));

  QProcess python;
  python.start(QStringLiteral("python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import csv, sys\n"
                               "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8-sig'), delimiter=sys.argv[2]))\n"
                               "numbers = [[float(x.replace(sys.argv[3], '.')) for x in row] for row in rows[1:]]\n"
                               "print(len(rows[0]), len(numbers), numbers[-1][0], numbers[-1][1], numbers[-1][2])"),
                path, QString(QLatin1Char(sheet.separator)), QString(QLatin1Char(sheet.decimal))});
  ASSERT_TRUE(python.waitForFinished(10000));
  EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("3 401 2.0 0.25 -1234.5"))
      << python.readAllStandardError().toStdString();
}

// The same file opened by LibreOffice Calc for the language's locale, where
// it is installed (libreoffice-calc).
TEST_P(LanguageTest, MeasurementsOpenAsNumbersInLibreOfficeCalc) {
  const Spreadsheet& sheet = SpreadsheetOf(GetParam());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("trace.csv"));
  ASSERT_TRUE(SaveTrace(*view, *form, path));
  const QString firstColumn = QCoreApplication::translate("korvando::LabPanel", "t (Zeiteinheiten)");
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "no soffice (libreoffice-calc): the CSV not opened in LibreOffice Calc";
  // Converted as Calc opens it for that locale: the separator, '"' around
  // text, the character set left to Calc (the byte-order mark tells it), the
  // locale's numbers; then every cell read back from the workbook.
  QProcess calc;
  calc.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"),
                       QStringLiteral("--infilter=CSV:%1,34,,1,,%2").arg(int(sheet.separator)).arg(sheet.lcid),
                       QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"), dir.path(), path});
  ASSERT_TRUE(calc.waitForFinished(120000)) << "soffice converts";
  QProcess cells;
  cells.start(QStringLiteral("python3"),
              {QStringLiteral("-c"),
               QStringLiteral("import re, sys, zipfile, xml.etree.ElementTree as E\n"
                              "z = zipfile.ZipFile(sys.argv[1]); n = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'\n"
                              "shared = [''.join(t.itertext()) for t in E.fromstring(z.read('xl/sharedStrings.xml')).iter(n + 'si')]\n"
                              "rows = E.fromstring(z.read('xl/worksheets/sheet1.xml')).iter(n + 'row')\n"
                              "table = [[(c.get('t'), c.findtext(n + 'v')) for c in r.iter(n + 'c')] for r in rows]\n"
                              "print(shared[int(table[0][0][1])])\n"
                              "texts = [v for r in table[1:] for t, v in r if t not in (None, 'n')]\n"
                              "print(len(table) - 1, len(texts), ' '.join(v for t, v in table[-1]))"),
               dir.filePath(QStringLiteral("trace.xlsx"))});
  ASSERT_TRUE(cells.waitForFinished(10000));
  const QStringList lines = QString::fromUtf8(cells.readAllStandardOutput()).trimmed().split(u'\n');
  ASSERT_EQ(lines.size(), 2) << cells.readAllStandardError().toStdString();
  EXPECT_EQ(lines[0], firstColumn) << "the header's first cell, its letters intact";
  EXPECT_EQ(lines[1], QStringLiteral("401 0 2 0.25 -1234.5")) << "401 rows, no cell text, the last row's numbers";
}

// On a projector's zoom the menu is read in full: no entry is cut in the
// middle to fit beside the shortcuts (read back from the picture by OCR).
// The zoom is one whose window the screen holds (ctest runs it as
// ui_projector on a large screen); on a smaller one Qt lays the menu out in
// columns past the screen's edge, which no class at that zoom sees.
TEST_P(LanguageTest, TheMenusLongestEntryIsReadInFullAtAProjectorsZoom) {
  constexpr double zoom = 3.75;
  const QSize screen = form->screen()->availableGeometry().size();
  if (screen.width() < TForm1::ClientSize.width() * zoom || screen.height() < TForm1::ClientSize.height() * zoom) {
    GTEST_SKIP() << "the screen (" << screen.width() << "x" << screen.height() << ") does not hold the window at " << zoom
                 << ": run on a projector's screen (ctest -R ui_projector)";
  }
  if (GetParam() != Language::German && GetParam() != Language::English) {
    const QString tesseract = TesseractLanguage(GetParam());
    if (!TesseractLanguages().contains(tesseract)) {
      GTEST_SKIP() << "tesseract has no \"" << tesseract.toStdString() << "\" pack: " << NameOf(GetParam())
                   << "'s menu not read back";
    }
  }
  view->SetZoom(zoom);
  // In the working view and in the lab view, where the measurements' entries
  // are enabled: a greyed entry is not what a class reads.
  for (const bool lab : {false, true}) {
    SCOPED_TRACE(lab ? "lab view" : "working view");
    view->SetLab(lab);
    QMenu* menu = view->ViewMenu();
    menu->popup(form->mapToGlobal(QPoint(100, 100)));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    // Every entry in one column on the screen: the picture holds them all.
    EXPECT_EQ(menu->size(), menu->sizeHint());
    EXPECT_TRUE(menu->screen()->availableGeometry().contains(menu->geometry()))
        << menu->geometry().width() << "x" << menu->geometry().height();
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("menu.png"));
    ASSERT_TRUE(menu->grab().save(shot));
    if (const QString shots = qEnvironmentVariable("KORVANDO_SHOTS"); !shots.isEmpty()) {
      menu->grab().save(QStringLiteral("%1/%2-menu%3.png").arg(shots, CodeOf(GetParam()), lab ? "-lab" : ""));
    }
    menu->close();
    QProcess ocr;
    const bool ownPack = GetParam() != Language::German && GetParam() != Language::English;
    QStringList arguments{shot, QStringLiteral("-"), QStringLiteral("--psm"), QStringLiteral("6")};
    if (ownPack) arguments << QStringLiteral("-l") << TesseractReading(GetParam());
    // One thread: tesseract's threads wait on one another when the machine is loaded.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    ocr.setProcessEnvironment(environment);
    ocr.start(QStringLiteral("tesseract"), arguments);
    ASSERT_TRUE(ocr.waitForFinished(30000)) << "tesseract (tesseract-ocr) runs";
    const QString read = QString::fromUtf8(ocr.readAllStandardOutput()).simplified();
    // In another language: its two longest entries a class can choose, as the menu names them.
    QStringList longest;
    for (const QAction* action : menu->actions()) {
      if (action->isVisible() && action->isEnabled()) longest << action->text().remove(QStringLiteral(" …")).remove(u'…');
    }
    std::sort(longest.begin(), longest.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QStringList entries = GetParam() == Language::English  ? QStringList{"Save Picture for Printing", "Print Picture with Caption"}
                                : GetParam() == Language::German ? QStringList{"Druck speichern", "Druckbild mit Bildunterschrift"}
                                                                 : longest.mid(0, 2);
    for (const QString& words : entries) {
      EXPECT_TRUE(read.contains(words)) << words.toStdString() << " not in: " << read.toStdString();
    }
  }
}

// Each language has its own info page, laid out in the same picture: the
// English one must not run off it either, and says what the German one says.
TEST_P(LanguageTest, InfoPageFitsThePictureInItsLanguage) {
  QTextDocument text;
  LoadInfoPage(text, GetParam());
  const QString plain = text.toPlainText();
  QTextDocument german;
  LoadInfoPage(german, Language::German);
  if (GetParam() == Language::English) {
    EXPECT_TRUE(plain.contains(QStringLiteral("Euler–Cauchy method")));
  }
  if (GetParam() == Language::German) {
    EXPECT_TRUE(plain.contains(QStringLiteral("Euler-Cauchy-Verfahren")));
  }
  // Its own words, the German page's numbers and equations.
  if (GetParam() != Language::German) {
    EXPECT_NE(plain, german.toPlainText());
  }
  for (const QString& same : {QStringLiteral("65"), QStringLiteral("60"), QStringLiteral("Korvando"),
                              QString(QChar(0x1E8D))}) {
    EXPECT_TRUE(plain.contains(same)) << same.toStdString();
  }
  const QImage page = RenderInfoPicture(text);
  for (int x = 0; x < page.width(); ++x)
    for (int y = page.height() - 12; y < page.height(); ++y) ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  for (int y = 0; y < page.height(); ++y)
    for (int x = page.width() - 12; x < page.width(); ++x) ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  // The window shows the page of its language, and a screen reader reads it.
  EXPECT_EQ(form->Image2->accessibleDescription(), plain.simplified());
}

// The window in every other language is the German one but for the words:
// every pixel that differs lies inside a control with a caption (or the info
// page's picture), at start with the info panel and with the working area
// after it.
TEST(LanguageLayout, EveryLanguageDiffersFromGermanOnlyInsideCaptions) {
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
  for (const Language language : AvailableLanguages()) {
    if (language == Language::German) continue;
    SCOPED_TRACE(NameOf(language));
    const Shots other = shoot(language);
    ASSERT_EQ(german.words, other.words);
    for (const auto& [g, e, state] : {std::tuple{&german.info, &other.info, "info page"},
                                      std::tuple{&german.working, &other.working, "working area"}}) {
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
  InstallTranslations(*qApp, Language::German);
}

// The menu's languages: each by its own name, the window's own checked and
// the only one; another chosen goes to the program (which makes the window
// anew in it), the window's own again does nothing.
TEST_P(LanguageTest, TheMenuOffersEveryLanguageByItsOwnName) {
  QMenu* menu = view->LanguageMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(view->ViewMenu()->actions().contains(menu->menuAction()));
  QStringList names, checked;
  for (const QAction* action : menu->actions()) {
    names << action->text();
    if (action->isChecked()) checked << action->text();
  }
  QStringList expected;
  for (const Language language : AvailableLanguages()) expected << NativeNameOf(language);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(checked, QStringList{NativeNameOf(GetParam())});
  EXPECT_TRUE(names.contains(QStringLiteral("Deutsch")) && names.contains(QStringLiteral("English")) &&
              names.contains(QStringLiteral("Français")) && names.contains(QStringLiteral("Español")));
  std::vector<Language> chosen;
  view->SetLanguageChooser([&chosen](Language language) { chosen.push_back(language); });
  const Language other = GetParam() == Language::German ? Language::French : Language::German;
  for (QAction* action : menu->actions()) {
    if (action->text() == NativeNameOf(GetParam()) || action->text() == NativeNameOf(other)) action->trigger();
  }
  EXPECT_EQ(chosen, std::vector<Language>{other});
}

// Qt's own texts in the window's language: a message box's standard button
// and a line edit's context menu, as Qt's translations (qtbase) give them.
TEST_P(LanguageTest, QtsOwnButtonsAndMenusSpeakTheLanguage) {
  struct Row {
    Language language;
    const char* cancel;
    const char* selectAll;
  };
  const Row rows[] = {
      {Language::German, "Abbrechen", "Alles auswählen"},   {Language::English, "Cancel", "Select All"},
      {Language::French, "Annuler", "Tout sélectionner"},  {Language::Spanish, "Cancelar", "Seleccionar todo"},
      {Language::Italian, "Annulla", "Seleziona tutto"},   {Language::Polish, "Anuluj", "Zaznacz wszystko"},
      {Language::Dutch, "Annuleren", "Alles selecteren"},  {Language::Portuguese, "Cancelar", "Selecionar tudo"},
      {Language::Turkish, "İptal", "Tümünü Seç"},          {Language::Ukrainian, "Скасувати", "Виділити все"},
  };
  const auto row = std::find_if(std::begin(rows), std::end(rows), [](const Row& r) { return r.language == GetParam(); });
  ASSERT_NE(row, std::end(rows)) << NameOf(GetParam());
  QMessageBox box(QMessageBox::Question, QStringLiteral("Korvando"), QStringLiteral("?"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  const QAbstractButton* cancel = box.button(QMessageBox::Cancel);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text().remove(u'&'), QString::fromUtf8(row->cancel));
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) entries << action->text().section(u'\t', 0, 0).remove(u'&');
  EXPECT_TRUE(entries.contains(QString::fromUtf8(row->selectAll))) << entries.join(u'|').toStdString();
}

// A tempo's count in the plural form its language gives it: Polish and
// Ukrainian have three (1 cykl, 2 cykle, 5 cykli; 22 cykle, but 101 cykli
// and 101 цикл); German and English are written as the code says.
TEST(PluralForms, TheTemposCountTakesItsLanguagesForm) {
  struct Row {
    Language language;
    long count;
    const char* meaning;  // of any count
    const char* shown;    // in the tempo box, a steady rate the box does not list
  };
  const Row rows[] = {
      {Language::Polish, 1, "Stale 1 cykl na sekundę, na każdym komputerze tak samo szybko.", nullptr},
      {Language::Polish, 2, "Stale 2 cykle na sekundę, na każdym komputerze tak samo szybko.", nullptr},
      {Language::Polish, 5, "Stale 5 cykli na sekundę, na każdym komputerze tak samo szybko.", nullptr},
      {Language::Polish, 22, "Stale 22 cykle na sekundę, na każdym komputerze tak samo szybko.", nullptr},
      {Language::Polish, 101, "Stale 101 cykli na sekundę, na każdym komputerze tak samo szybko.", "101 cykli na sekundę"},
      {Language::Polish, 122, "Stale 122 cykle na sekundę, na każdym komputerze tak samo szybko.", "122 cykle na sekundę"},
      {Language::Polish, 112, "Stale 112 cykli na sekundę, na każdym komputerze tak samo szybko.", "112 cykli na sekundę"},
      {Language::Ukrainian, 1, "Рівномірно 1 цикл за секунду, на кожному комп’ютері однаково швидко.", nullptr},
      {Language::Ukrainian, 2, "Рівномірно 2 цикли за секунду, на кожному комп’ютері однаково швидко.", nullptr},
      {Language::Ukrainian, 5, "Рівномірно 5 циклів за секунду, на кожному комп’ютері однаково швидко.", nullptr},
      {Language::Ukrainian, 22, "Рівномірно 22 цикли за секунду, на кожному комп’ютері однаково швидко.", nullptr},
      {Language::Ukrainian, 101, "Рівномірно 101 цикл за секунду, на кожному комп’ютері однаково швидко.", "101 цикл за секунду"},
      {Language::Ukrainian, 111, "Рівномірно 111 циклів за секунду, на кожному комп’ютері однаково швидко.", "111 циклів за секунду"},
      {Language::Ukrainian, 122, "Рівномірно 122 цикли за секунду, на кожному комп’ютері однаково швидко.", "122 цикли за секунду"},
      {Language::English, 1, "A steady 1 cycle per second, equally fast on every computer.", nullptr},
      {Language::English, 101, "A steady 101 cycles per second, equally fast on every computer.", "101 cycles per second"},
      {Language::German, 101, "Gleichmäßig 101 Zyklen je Sekunde, auf jedem Rechner gleich schnell.", "101 Zyklen je Sekunde"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(NameOf(row.language) + " " + std::to_string(row.count));
    ASSERT_TRUE(InstallTranslations(*qApp, row.language));
    EXPECT_EQ(LabPanel::TempoMeaning(row.count), QString::fromUtf8(row.meaning));
    if (row.shown == nullptr) continue;
    Program program;
    program.View().SetLab(true);
    program.View().SetCycleRate(row.count);
    const QComboBox* box = program.View().Panel()->TempoBox;
    EXPECT_EQ(box->currentText(), QString::fromUtf8(row.shown));
    EXPECT_EQ(box->accessibleDescription(), QString::fromUtf8(row.meaning));
  }
  InstallTranslations(*qApp, Language::German);
}

// Every language the program has a translation of: one the other edition
// gains is tested here without more.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(AvailableLanguages()),
                         [](const ::testing::TestParamInfo<Language>& info) { return NameOf(info.param); });

// The ten for which the program is made: French and Spanish among them
// always, and each code names its language.
TEST(AvailableLanguages, GermanFirstThenTheTranslations) {
  const QList<Language> available = AvailableLanguages();
  ASSERT_GE(available.size(), 4);
  EXPECT_EQ(available.first(), Language::German);
  for (const Language language : {Language::English, Language::French, Language::Spanish}) {
    EXPECT_TRUE(available.contains(language)) << NameOf(language);
  }
  for (const Language language : available) {
    EXPECT_EQ(LanguageNamed(CodeOf(language)), language) << NameOf(language);
    EXPECT_EQ(LocaleOf(language).name().left(2), CodeOf(language)) << NameOf(language);
  }
  EXPECT_EQ(NativeNameOf(Language::French), QStringLiteral("Français"));
  EXPECT_EQ(LanguageNamed(u"ja"), std::nullopt);
}

// The user's UI languages, most wanted first, as Qt reports them: the first
// the program speaks.
TEST(LanguageFor, TheFirstLanguageTheProgramSpeaks) {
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
      {{"fr-FR", "fr", "en-US", "en"}, Language::French},
      {{"ja-JP", "ja", "en-US", "en"}, Language::English},  // one it does not speak is passed over
      {{"ja-JP", "ja"}, Language::German},
      {{"fr_CA.UTF-8"}, Language::French},
      {{"de-AT", "en-US"}, Language::German},
      {{"es", "de", "en"}, Language::Spanish},
      {{"es-MX", "fr"}, Language::Spanish},
      {{"english"}, Language::German},  // a language code, not a word
      {{"français"}, Language::German},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LanguageFor(row.uiLanguages), row.expected) << row.uiLanguages.join(u',').toStdString();
  }
}

}  // namespace
}  // namespace testing
}  // namespace korvando
