// SPDX-License-Identifier: GPL-3.0-or-later
// Writing, reading and checking experiment documents.
#include "sim/experiment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <nlohmann/json.hpp>

#include "sim/lab_physics.h"

namespace korvando {

namespace {

using Json = nlohmann::ordered_json;

// Gives the text that stands for a boundary in the document. ExperimentObject writes it and
// ParseExperiment compares against it, so a changed word here makes files already saved
// unreadable. RunningWave leaves the switch and shares the final return.
const char* BoundaryName(Boundary boundary) {
  switch (boundary) {
    case Boundary::FixedEnd: return "fixed end";
    case Boundary::LooseEnd: return "loose end";
    case Boundary::RunningWave: break;
  }
  return "running wave";
}

// The first lab views' damping slider, as "damping" keeps it.
constexpr SliderRange FiftiethsOfGamma{"damping", 0, 100, 0, "γ = damping / 50"};

// The type test has to come first: get<double>() throws on a value that is no number, and && keeps
// it from being reached. The value counts, not its spelling, so 8, 8.0 and 8e0 are all whole.
bool IsWhole(const Json& value) {
  return value.is_number() && value.get<double>() == std::floor(value.get<double>());
}

// Reads the values of one object in turn; the first fault is kept, and every
// read after it gives the value's start.
class Reader {
 public:
  // Both references are kept, not copied, so the document and the caller's error must outlive the
  // reader.
  Reader(const Json& object, ExperimentError& error) : object_(object), error_(error) {}

  // The reader has no flag of its own: the shared error's kind is its state, so a fault set
  // through Fail silences the reads that follow.
  bool Failed() const { return error_.kind != ExperimentError::Kind::None; }
  // Returning early keeps the first fault, so the order of the reads in ParseExperiment decides
  // which one is reported when several values are wrong.
  void Fail(ExperimentError::Kind kind, const char* key, double minimum = 0, double maximum = 0) {
    if (Failed()) return;
    error_.kind = kind;
    error_.key = key;
    error_.minimum = minimum;
    error_.maximum = maximum;
  }

  int Position(const char* key, const SliderRange& range) {
    const Json* value = Value(key);
    if (value == nullptr) return range.start;
    if (!IsWhole(*value)) {
      Fail(ExperimentError::Kind::NotWhole, key);
      return range.start;
    }
    const double number = value->get<double>();
    // Compared as a double before the cast below, since converting a double that int cannot hold
    // is undefined. With the damping range, 101 is refused with the limits 0 and 100, and 100
    // passes.
    if (number < range.minimum || number > range.maximum) {
      Fail(ExperimentError::Kind::OutOfRange, key, range.minimum, range.maximum);
      return range.start;
    }
    return static_cast<int>(number);
  }
  bool Flag(const char* key, bool start) {
    const Json* value = Value(key);
    if (value == nullptr) return start;
    // No conversion from numbers or texts: 0, 1 and "true" are refused.
    if (!value->is_boolean()) {
      Fail(ExperimentError::Kind::NotAFlag, key);
      return start;
    }
    return value->get<bool>();
  }
  bool OptionalFlag(const char* key, bool start) {
    // Asked before Flag, because Value would record an absent key as Missing. A key that is there
    // with a wrong value, null included, is still a fault.
    if (Failed() || !object_.contains(key)) return start;
    return Flag(key, start);
  }
  std::optional<double> Number(const char* key) { return NumberOf(Value(key), key); }
  // A number that may be missing.
  std::optional<double> OptionalNumber(const char* key) {
    if (Failed() || !object_.contains(key)) return std::nullopt;
    return NumberOf(Value(key), key);
  }
  std::optional<double> NumberOf(const Json* value, const char* key) {
    // A null pointer means that Value has met or just recorded a fault, so nothing is added here.
    if (value == nullptr) return std::nullopt;
    if (!value->is_number()) {
      Fail(ExperimentError::Kind::NotANumber, key);
      return std::nullopt;
    }
    return value->get<double>();
  }
  std::optional<std::string> Text(const char* key) {
    const Json* value = Value(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) {
      Fail(ExperimentError::Kind::NotAText, key);
      return std::nullopt;
    }
    return value->get<std::string>();
  }

 private:
  // The gate the typed reads go through. It looks nothing up after a fault and records an absent
  // key as Missing. The pointer it gives leads into the document itself and is not owned.
  const Json* Value(const char* key) {
    if (Failed()) return nullptr;
    const auto it = object_.find(key);
    if (it == object_.end()) {
      Fail(ExperimentError::Kind::Missing, key);
      return nullptr;
    }
    return &*it;
  }
  const Json& object_;
  ExperimentError& error_;
};

// What a parse into values loses, read from the document's events: the
// version's number as written, and the top-level value a number too large
// for a double stood in, with the number as written.
class AsWritten final : public nlohmann::json_sax<Json> {
 public:
  std::string lastKey;    // the top-level key read last
  std::string overflown;  // the number too large, as written; empty if none
  std::string versionText;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t& written) override {
    // The parser hands over a number's text only for floating-point numbers, which is also how it
    // reads whole numbers too large for 64 bits. Depth 1 is the inside of the outermost object, so
    // a "version" in a nested object is passed over.
    if (depth_ == 1 && lastKey == "version") versionText = written;
    return true;
  }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t& name) override {
    // Keys of nested objects leave lastKey alone, so it still names the top-level value being
    // read.
    if (depth_ == 1) lastKey = name;
    return true;
  }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
    // 406: a number the parser read but no double holds.
    if (e.id == 406 && depth_ == 1) overflown = token;
    return false;
  }

 private:
  // Objects and arrays both count. In {"a": [1e999]} the number stands at depth 2, so it is not
  // taken for the value of "a" itself.
  bool Enter() {
    ++depth_;
    return true;
  }
  bool Leave() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

AsWritten ReadAsWritten(std::string_view document) {
  AsWritten events;
  // The result is not needed: when the parse stops at a fault, the events still hold what was
  // gathered up to there.
  Json::sax_parse(document.begin(), document.end(), &events);
  return events;
}

}  // namespace

namespace {

// Builds the one object that both the file and the link are written from. The ordered JSON type
// keeps the keys in the order of these assignments. A key added or renamed here needs the same
// change in ParseExperiment.
Json ExperimentObject(const Experiment& e) {
  Json o;
  o["format"] = ExperimentFormat;
  // The condition covers both features written at the end of this function, so their keys appear
  // only under version 2, the one version for which the reader looks at them.
  o["version"] = e.medium.on || e.matchedEnd ? ExperimentVersion : ExperimentPlainVersion;
  o["frequency"] = e.controls.frequency;
  o["amplitude"] = e.controls.amplitude;
  o["coupling"] = e.controls.coupling;
  o["speed"] = e.controls.speed;
  o["leftMarker"] = e.leftMarker;
  o["rightMarker"] = e.rightMarker;
  o["boundary"] = BoundaryName(e.controls.Checked());
  o["shutters"] = e.shutters;
  // The nearest fiftieth, for readers that know only "damping"; the clamp keeps it within the 0 to
  // 100 that Position accepts. A gamma of 0.123 gives 6.15 and is written as 6, which alone would
  // read back as 0.12; the exact value follows as "gamma".
  o["damping"] = std::lround(std::clamp(e.gamma * 50, 0.0, 100.0));
  o["gamma"] = e.gamma;
  o["omega"] = e.omega;
  o["idealEnds"] = e.idealEnds;
  o["driveAmplitude"] = e.driveAmplitude;
  o["cycleRate"] = e.cycleRate;
  o["lab"] = e.lab;
  o["zoom"] = e.zoom;
  // Left out when the medium is off, since the mere presence of "junction" switches it on when
  // read.
  if (e.medium.on) {
    o["junction"] = e.medium.junction;
    o["massRatio"] = e.medium.massRatio;
    o["couplingRatio"] = e.medium.couplingRatio;
  }
  if (e.matchedEnd) o["matchedEnd"] = true;
  return o;
}

constexpr char Base64Url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Collects bytes in `bits` and hands out six bits at a time, the highest first; `count` is how
// many low bits are still to be written. The two bytes {" (0x7B 0x22) give the indices 30 and 50,
// then the last four bits 0010 filled up to 001000, index 8: "eyI".
std::string ToBase64Url(std::string_view bytes) {
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  // Unsigned, because a negative char would widen to a number full of leading ones and overwrite
  // the bits already collected.
  for (const unsigned char c : bytes) {
    bits = (bits << 8) | c;
    count += 8;
    // A loop, as four bits left over and eight new ones make two characters.
    while (count >= 6) {
      count -= 6;
      out += Base64Url[(bits >> count) & 0x3F];
    }
  }
  // Two or four bits can be left; zeros fill them up to six. No '=' is added.
  if (count > 0) out += Base64Url[(bits << (6 - count)) & 0x3F];
  return out;
}

// Nothing for a text that is no base64url (padding '=' is allowed and ignored).
std::optional<std::string> FromBase64Url(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    // strchr also finds the terminating zero of the alphabet, so a NUL in the text would get the
    // index 64; the next line therefore tests for it separately.
    const char* at = std::strchr(Base64Url, c);
    if (c == '\0' || at == nullptr) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(at - Base64Url);
    count += 6;
    // One test is enough: at most six bits are waiting, and six more make twelve, less than two
    // bytes.
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  // Bits that fill no whole byte are dropped: "eyI" holds 18 bits, giving two bytes and two bits
  // of filling.
  return out;
}

}  // namespace

std::string ExperimentJson(const Experiment& e) { return ExperimentObject(e).dump(4) + "\n"; }

std::string ExperimentLinkFragment(const Experiment& e) {
  // Compact, without the indentation of ExperimentJson, which keeps the link short.
  return std::string(ExperimentLinkKey) + ToBase64Url(ExperimentObject(e).dump());
}

namespace {

// The document of the fragment's parameter "experiment=", in whatever place
// among the fragment's parameters; none if the fragment has no such one.
std::optional<std::string_view> LinkParameter(std::string_view fragment) {
  // Takes one parameter per round and cuts it off. For "a=1&experiment=eyI" the first round drops
  // "a=1&" and the second returns "eyI". The first match wins. The result is a view into the
  // caller's text and lives no longer than it.
  while (true) {
    const std::size_t end = fragment.find('&');
    const std::string_view parameter = fragment.substr(0, end);
    // A parameter shorter than the key gives a shorter piece, which simply compares unequal.
    if (parameter.substr(0, std::strlen(ExperimentLinkKey)) == ExperimentLinkKey) {
      return parameter.substr(std::strlen(ExperimentLinkKey));
    }
    if (end == std::string_view::npos) return std::nullopt;
    fragment.remove_prefix(end + 1);
  }
}

}  // namespace

bool IsExperimentLink(std::string_view text) {
  const std::size_t hash = text.find('#');
  if (hash == std::string_view::npos || !LinkParameter(text.substr(hash + 1))) return false;
  // A fragment alone, or an address (a path with '#' in its name is a file).
  return hash == 0 || text.substr(0, hash).find("://") != std::string_view::npos;
}

std::optional<Experiment> ParseExperimentLink(std::string_view link, ExperimentError& error) {
  error = {};
  // Set before the checks, so the early returns below already report a link's fault.
  error.link = true;
  if (link.find('\0') != std::string_view::npos) {
    error.kind = ExperimentError::Kind::HoldsNul;
    return std::nullopt;
  }
  // Without a '#' the whole text is taken as the fragment, so the result of ExperimentLinkFragment
  // can be passed in as it is.
  const std::string_view fragment = link.substr(link.find('#') == std::string_view::npos ? 0 : link.find('#') + 1);
  const auto parameter = LinkParameter(fragment);
  const auto document = parameter ? FromBase64Url(*parameter) : std::nullopt;
  // The limit applies to the decoded bytes and is kept here, as ParseExperiment has none of its
  // own.
  if (!document || static_cast<long>(document->size()) > ExperimentMaxBytes) {
    error.kind = ExperimentError::Kind::NotAnObject;
    return std::nullopt;
  }
  auto experiment = ParseExperiment(*document, error);
  // Needed again, because ParseExperiment begins by resetting the whole error.
  error.link = true;
  return experiment;
}

// Works in two stages. Syntax, "format" and "version" each return at once, since nothing after
// them makes sense without them. The settings are then read straight through a Reader, and its
// fault is asked for once at the end.
std::optional<Experiment> ParseExperiment(std::string_view document, ExperimentError& error) {
  error = {};
  // The JSON reader would take a NUL for the end and ignore what follows.
  if (document.find('\0') != std::string_view::npos) {
    error.kind = ExperimentError::Kind::HoldsNul;
    return std::nullopt;
  }
  // No exceptions: a document that does not parse is a discarded value.
  const Json json = Json::parse(document.begin(), document.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error.kind = ExperimentError::Kind::NotAnObject;
    // JSON that is valid but no object, such as a list, has no such number to look for and stays
    // NotAnObject.
    if (json.is_discarded()) {
      // A number no double holds is named with its value.
      const AsWritten events = ReadAsWritten(document);
      if (!events.overflown.empty()) {
        error.kind = ExperimentError::Kind::TooLarge;
        error.key = events.lastKey;
        error.found = events.overflown;
      }
    }
    return std::nullopt;
  }
  const auto format = json.find("format");
  // The order of the tests matters: the iterator is used only if the key was found, and read as a
  // string only if it is one.
  if (format == json.end() || !format->is_string() || format->get<std::string>() != ExperimentFormat) {
    error.kind = ExperimentError::Kind::NotAnExperiment;
    return std::nullopt;
  }
  // The version is a whole number; one other than ours is a later format.
  const auto version = json.find("version");
  if (version == json.end()) {
    error.kind = ExperimentError::Kind::Missing;
    error.key = "version";
    return std::nullopt;
  }
  if (!IsWhole(*version)) {
    error.kind = ExperimentError::Kind::NotWhole;
    error.key = "version";
    return std::nullopt;
  }
  if (version->get<double>() != ExperimentVersion && version->get<double>() != ExperimentPlainVersion) {
    error.kind = ExperimentError::Kind::UnknownVersion;
    // As written: a double would show 1e23 as 9.999999999999999e+22.
    const std::string written = version->is_number_float() ? ReadAsWritten(document).versionText : "";
    error.found = written.empty() ? version->dump() : written;
    return std::nullopt;
  }
  // No fault is recorded up to here, so the reader starts with a clear error.
  Reader r(json, error);
  Experiment e;
  e.controls.frequency = r.Position("frequency", FrequencySlider);
  e.controls.amplitude = r.Position("amplitude", AmplitudeSlider);
  // Must be read before "omega", whose upper limit depends on it. If the coupling is faulty, the
  // later optional read gives nothing, so ω is never judged by the start value.
  e.controls.coupling = r.Position("coupling", CouplingSlider);
  e.controls.speed = r.Position("speed", SpeedSlider);
  e.leftMarker = r.Position("leftMarker", LeftMarkerSlider);
  e.rightMarker = r.Position("rightMarker", RightMarkerSlider);
  if (const auto boundary = r.Text("boundary")) {
    if (*boundary == BoundaryName(Boundary::FixedEnd)) {
      e.controls.Check(Boundary::FixedEnd);
    } else if (*boundary == BoundaryName(Boundary::LooseEnd)) {
      e.controls.Check(Boundary::LooseEnd);
    } else if (*boundary != BoundaryName(Boundary::RunningWave)) {
      r.Fail(ExperimentError::Kind::UnknownBoundary, "boundary");
    }
  }
  e.shutters = r.Flag("shutters", false);
  // Required even where "gamma" is there too. Dividing by 50.0 keeps the fraction: 7 gives 0.14,
  // where whole-number division would give 0.
  e.gamma = r.Position("damping", FiftiethsOfGamma) / 50.0;
  if (const auto gamma = r.OptionalNumber("gamma")) {
    // A valid "gamma" replaces the value from "damping"; the two are not compared.
    if (GammaSetting.Valid(*gamma)) {
      e.gamma = *gamma;
    } else {
      r.Fail(ExperimentError::Kind::OutOfRange, "gamma", GammaSetting.minimum, GammaSetting.maximum);
    }
  }
  if (const auto omega = r.OptionalNumber("omega")) {
    // The limits the lab's own field has at the file's coupling.
    if (*omega == 0 || ExactOmegaValid(*omega, e.controls.coupling)) {
      e.omega = *omega;
    } else {
      r.Fail(ExperimentError::Kind::OutOfRange, "omega", ExactOmegaBottom, ExactOmegaTop(e.controls.coupling));
    }
  }
  if (const auto amplitude = r.OptionalNumber("driveAmplitude")) {
    if (*amplitude == 0 || LabAmplitudeSetting.Valid(*amplitude)) {
      e.driveAmplitude = *amplitude;
    } else {
      r.Fail(ExperimentError::Kind::OutOfRange, "driveAmplitude", LabAmplitudeSetting.minimum,
             LabAmplitudeSetting.maximum);
    }
  }
  if (const auto rate = r.Number("cycleRate")) {
    // Within the limits as a double first: a huge number never reaches the conversion.
    const bool valid = *rate == std::floor(*rate) && std::fabs(*rate) <= CycleRateSetting.maximum &&
                       CycleRateSetting.Valid(static_cast<long>(*rate));
    if (valid) {
      e.cycleRate = static_cast<long>(*rate);
    } else {
      r.Fail(ExperimentError::Kind::BadCycleRate, "cycleRate", CycleRateSetting.minimum, CycleRateSetting.maximum);
    }
  }
  // Files written before the ideal ends have none.
  e.idealEnds = r.OptionalFlag(IdealEndsSetting.key, IdealEndsSetting.start);
  // A second medium and a matched end come only with version 2.
  if (version->get<double>() == ExperimentVersion) {
    // This key decides for the whole medium: without it, ratios in the document are not looked at.
    if (const auto junction = r.OptionalNumber("junction")) {
      e.medium.on = true;
      // Checked as a double before the cast. A fraction is reported with the limits as well, as
      // OutOfRange rather than NotWhole.
      if (*junction == std::floor(*junction) && *junction >= LeastJunction && *junction <= MostJunction) {
        e.medium.junction = static_cast<int>(*junction);
      } else {
        r.Fail(ExperimentError::Kind::OutOfRange, "junction", LeastJunction, MostJunction);
      }
      // The pointers lead into `e`, so one loop body checks and stores both ratios.
      for (auto [key, ratio] : {std::pair{"massRatio", &e.medium.massRatio}, std::pair{"couplingRatio", &e.medium.couplingRatio}}) {
        // Number, not OptionalNumber: once a junction is given, both ratios must be there.
        const auto value = r.Number(key);
        if (value && *value >= LeastMediumRatio && *value <= MostMediumRatio) {
          *ratio = *value;
        } else if (value) {
          // Reached only with a number outside the limits; an absent or mistyped one was already
          // recorded by the reader.
          r.Fail(ExperimentError::Kind::OutOfRange, key, LeastMediumRatio, MostMediumRatio);
        }
      }
    }
    e.matchedEnd = r.OptionalFlag("matchedEnd", false);
  }
  e.lab = r.Flag("lab", LabSetting.start);
  if (const auto zoom = r.Number("zoom")) {
    if (ZoomSetting.Valid(*zoom)) {
      e.zoom = *zoom;
    } else {
      r.Fail(ExperimentError::Kind::OutOfRange, "zoom", ZoomSetting.minimum, ZoomSetting.maximum);
    }
  }
  // After a fault `e` is a mixture of read values and start values, so it must not leave this
  // function.
  if (r.Failed()) return std::nullopt;
  return e;
}

}  // namespace korvando
