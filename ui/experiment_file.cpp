// SPDX-License-Identifier: GPL-3.0-or-later
// Writing, reading and checking experiment files.
#include "ui/experiment_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "ui/classroom_view.h"
#include "ui/form1.h"
#include "ui/lab_panel.h"
#include "ui/view_settings.h"

namespace korvando {

namespace {

// The file's texts, translated in the context "ExperimentFile".
class ExperimentFile {
  Q_DECLARE_TR_FUNCTIONS(ExperimentFile)
};

// These names are part of the file format: ExperimentJson writes them and ParseExperiment compares
// with them. They are therefore not translated, and changing one makes saved files with the old
// name unreadable.
const char* BoundaryName(Boundary boundary) {
  switch (boundary) {
    case Boundary::FixedEnd: return "fixed end";
    case Boundary::LooseEnd: return "loose end";
    case Boundary::RunningWave: break;
  }
  return "running wave";
}

// If neither end is checked, the wave runs on. The fixed end is asked first, the same order
// ApplyExperiment uses to choose its button.
Boundary BoundaryOf(const ControlPositions& c) {
  return c.fixedEnd ? Boundary::FixedEnd : c.looseEnd ? Boundary::LooseEnd : Boundary::RunningWave;
}

// Reads the values of one document in turn; the first fault is kept.
class Reader {
 public:
  // Keeps a reference, not a copy, so the object must outlive the reader.
  explicit Reader(const QJsonObject& object) : object_(object) {}
  // Empty as long as everything read was valid. After a fault the methods still return values, but
  // these are only fillers, so the caller must look here before using them.
  QString error;

  // Returns a whole number within the slider's range, or the slider's start position after any
  // fault, including one from an earlier key.
  int Position(const char* key, const SliderRange& range) {
    const QJsonValue value = Value(key);
    if (!error.isEmpty()) return range.start;
    const double number = value.toDouble();
    // JSON has only one kind of number, so wholeness is tested on the double: 12.0 passes as 12,
    // 12.5 fails. The range is tested before the cast below, because converting a double that does
    // not fit an int is undefined.
    if (!value.isDouble() || number != std::floor(number)) {
      Fail(ExperimentFile::tr("Der Wert „%1“ ist keine ganze Zahl.").arg(QLatin1String(key)));
    } else if (number < range.minimum || number > range.maximum) {
      Fail(ExperimentFile::tr("Der Wert „%1“ liegt nicht zwischen %2 und %3.")
               .arg(QLatin1String(key))
               .arg(range.minimum)
               .arg(range.maximum));
    }
    return error.isEmpty() ? static_cast<int>(number) : range.start;
  }
  bool Flag(const char* key) {
    const QJsonValue value = Value(key);
    if (error.isEmpty() && !value.isBool()) Fail(ExperimentFile::tr("Der Wert „%1“ ist nicht true oder false.").arg(QLatin1String(key)));
    return value.toBool();
  }
  double Number(const char* key) {
    const QJsonValue value = Value(key);
    if (error.isEmpty() && !value.isDouble()) Fail(ExperimentFile::tr("Der Wert „%1“ ist keine Zahl.").arg(QLatin1String(key)));
    return value.toDouble();
  }
  QString Text(const char* key) {
    const QJsonValue value = Value(key);
    if (error.isEmpty() && !value.isString()) Fail(ExperimentFile::tr("Der Wert „%1“ ist kein Text.").arg(QLatin1String(key)));
    return value.toString();
  }
  // Later faults are dropped, so the message names the first bad value in reading order.
  void Fail(const QString& why) {
    if (error.isEmpty()) error = why;
  }

 private:
  // Only an absent key counts as missing. A key set to null is found, and then fails the caller's
  // type test with that message.
  QJsonValue Value(const char* key) {
    const QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined()) Fail(ExperimentFile::tr("Der Wert „%1“ fehlt.").arg(QLatin1String(key)));
    return value;
  }
  const QJsonObject& object_;
};

}  // namespace

// Reads the state from the controls themselves, so it holds what the window shows at this moment.
Experiment CurrentExperiment(TForm1& form, ClassroomView& view) {
  Experiment e;
  e.controls = form.ReadControls();
  e.leftMarker = form.ScrollBar5->value();
  e.rightMarker = form.ScrollBar6->value();
  e.shutters = form.RadioButton4->isChecked();
  // Until the lab view has been made there is no damping slider, and the start position stands in
  // for it. ApplyExperiment relies on the same convention.
  e.damping = view.Panel() != nullptr ? view.Panel()->DampingSlider->value() : DampingSlider.start;
  e.cycleRate = view.CycleRate();
  e.lab = view.Lab();
  e.zoom = view.Zoom();
  return e;
}

// Sets the controls rather than the simulation, so their own handlers carry the values on. Nothing
// is checked here: the values are expected to have passed ParseExperiment or to come from
// CurrentExperiment.
void ApplyExperiment(const Experiment& e, TForm1& form, ClassroomView& view) {
  // An experiment stores a zoom factor but no fit, so fitting to the window is ended before the
  // zoom is set.
  view.SetFit(false);
  view.SetZoom(e.zoom);
  // The damping slider lives in the lab view, made the first time it is asked for.
  if (e.lab || e.damping != DampingSlider.start || view.Panel() != nullptr) {
    // The lab view is switched on first so that Panel() has something to return. The condition
    // includes an existing panel because its slider may still hold another damping, which has to
    // be reset even when the experiment has the start value.
    view.SetLab(true);
    view.Panel()->DampingSlider->setValue(e.damping);
  }
  // Puts the lab view into its stored state. An experiment with damping but without the lab
  // switches it on above and off again here.
  view.SetLab(e.lab);
  form.ScrollBar1->setValue(e.controls.frequency);
  form.ScrollBar2->setValue(e.controls.amplitude);
  form.ScrollBar3->setValue(e.controls.coupling);
  form.ScrollBar4->setValue(e.controls.speed);
  QRadioButton* boundary = e.controls.fixedEnd   ? form.RadioButton2
                           : e.controls.looseEnd ? form.RadioButton3
                                                 : form.RadioButton1;
  // Only the chosen button is set; unchecking the others is left to the radio buttons' own
  // exclusion.
  boundary->setChecked(true);
  form.ScrollBar5->setValue(e.leftMarker);
  form.ScrollBar6->setValue(e.rightMarker);
  (e.shutters ? form.RadioButton4 : form.RadioButton5)->setChecked(true);
  view.SetCycleRate(e.cycleRate);
}

// The keys must match those ParseExperiment reads, where each of them is required. QJsonObject
// sorts by key, so the order of these lines does not show in the file.
QByteArray ExperimentJson(const Experiment& e) {
  QJsonObject o;
  o.insert(QStringLiteral("format"), QLatin1String(ExperimentFormat));
  o.insert(QStringLiteral("version"), ExperimentVersion);
  o.insert(QStringLiteral("frequency"), e.controls.frequency);
  o.insert(QStringLiteral("amplitude"), e.controls.amplitude);
  o.insert(QStringLiteral("coupling"), e.controls.coupling);
  o.insert(QStringLiteral("speed"), e.controls.speed);
  o.insert(QStringLiteral("leftMarker"), e.leftMarker);
  o.insert(QStringLiteral("rightMarker"), e.rightMarker);
  o.insert(QStringLiteral("boundary"), QLatin1String(BoundaryName(BoundaryOf(e.controls))));
  o.insert(QStringLiteral("shutters"), e.shutters);
  o.insert(QStringLiteral("damping"), e.damping);
  // QJsonValue has no constructor for long, and the call would be ambiguous without the cast.
  o.insert(QStringLiteral("cycleRate"), static_cast<qint64>(e.cycleRate));
  o.insert(QStringLiteral("lab"), e.lab);
  o.insert(QStringLiteral("zoom"), e.zoom);
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Gives either a complete, checked experiment or nothing with the reason in `error`, which is left
// untouched on success. Format and version are settled first, since the keys below have a known
// meaning only for this version.
std::optional<Experiment> ParseExperiment(const QByteArray& document, QString& error) {
  QJsonParseError parse{};
  const QJsonDocument json = QJsonDocument::fromJson(document, &parse);
  // A document such as [1, 2] is valid JSON but not an object, and is refused too.
  if (parse.error != QJsonParseError::NoError || !json.isObject()) {
    error = ExperimentFile::tr("Die Datei ist kein Versuch: kein gültiges JSON-Objekt.");
    return std::nullopt;
  }
  const QJsonObject o = json.object();
  if (o.value(QStringLiteral("format")).toString() != QLatin1String(ExperimentFormat)) {
    error = ExperimentFile::tr("Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).");
    return std::nullopt;
  }
  // Compared as JSON values, so the type counts: the right number written as text is refused. The
  // message shows whatever stood there.
  if (o.value(QStringLiteral("version")) != QJsonValue(ExperimentVersion)) {
    error = ExperimentFile::tr("Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.")
                .arg(o.value(QStringLiteral("version")).toVariant().toString())
                .arg(ExperimentVersion);
    return std::nullopt;
  }
  // From here on every value is read even after a fault; the reader keeps the first message, and
  // the single test at the end decides.
  Reader r(o);
  Experiment e;
  e.controls.frequency = r.Position("frequency", FrequencySlider);
  e.controls.amplitude = r.Position("amplitude", AmplitudeSlider);
  e.controls.coupling = r.Position("coupling", CouplingSlider);
  e.controls.speed = r.Position("speed", SpeedSlider);
  e.leftMarker = r.Position("leftMarker", LeftMarkerSlider);
  e.rightMarker = r.Position("rightMarker", RightMarkerSlider);
  const QString boundary = r.Text("boundary");
  if (r.error.isEmpty()) {
    // Check is called only for the two ends. For the running wave the controls stay as a new
    // Experiment has them, so that default must remain the running wave.
    if (boundary == QLatin1String(BoundaryName(Boundary::FixedEnd))) {
      e.controls.Check(Boundary::FixedEnd);
    } else if (boundary == QLatin1String(BoundaryName(Boundary::LooseEnd))) {
      e.controls.Check(Boundary::LooseEnd);
    } else if (boundary != QLatin1String(BoundaryName(Boundary::RunningWave))) {
      r.Fail(ExperimentFile::tr("Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“."));
    }
  }
  e.shutters = r.Flag("shutters");
  e.damping = r.Position("damping", DampingSlider);
  const double rate = r.Number("cycleRate");
  // Wholeness is tested beside the range because the cast drops the fraction: 2.5 would otherwise
  // be judged as 2.
  if (r.error.isEmpty() && (rate != std::floor(rate) || !ViewSettings::ValidCycleRate(static_cast<long>(rate)))) {
    r.Fail(ExperimentFile::tr("Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.")
               .arg(MinCycleRate)
               .arg(MaxCycleRate));
  }
  e.cycleRate = static_cast<long>(rate);
  e.lab = r.Flag("lab");
  e.zoom = r.Number("zoom");
  if (r.error.isEmpty() && !ViewSettings::ValidZoom(e.zoom)) {
    r.Fail(ExperimentFile::tr("Der Wert „zoom“ liegt nicht zwischen %1 und %2.")
               .arg(ViewSettings::MinZoom)
               .arg(ViewSettings::MaxZoom));
  }
  // Nothing read above may leave the function before this test, since after a fault `e` holds
  // fillers.
  if (!r.error.isEmpty()) {
    error = r.error;
    return std::nullopt;
  }
  return e;
}

// The tests go from existence to kind to size before the file is opened, each with its own
// message. Faults in the content are reported by ParseExperiment through the same `error`.
std::optional<Experiment> ReadExperiment(const QString& path, QString& error) {
  // Only a regular file is opened: a pipe would hold the program, a device
  // would be read without end.
  const QFileInfo info(path);
  if (!info.exists()) {
    error = ExperimentFile::tr("Die Datei „%1“ gibt es nicht.").arg(path);
    return std::nullopt;
  }
  if (!info.isFile()) {
    error = ExperimentFile::tr("„%1“ ist keine gewöhnliche Datei.").arg(path);
    return std::nullopt;
  }
  // A file of exactly the maximum size is still accepted.
  if (info.size() > ExperimentMaxBytes) {
    error = ExperimentFile::tr("Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.").arg(path);
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = ExperimentFile::tr("Die Datei „%1“ kann nicht gelesen werden: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  // The read has its own limit, so memory stays bounded even if the file grows after its size was
  // asked.
  return ParseExperiment(file.read(ExperimentMaxBytes + 1), error);
}

}  // namespace korvando
