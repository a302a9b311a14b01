// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment documents without a window: what is written reads back as it
// was, and every fault of a document is found and named, the first one first.
#include <gtest/gtest.h>

#include <string>

#include "sim/experiment.h"
#include "sim/experiment_messages.h"

namespace korvando {
namespace {

using Kind = ExperimentError::Kind;

std::string Valid() {
  return R"({"format": "korvando-experiment", "version": 1, "frequency": 106, "amplitude": 8, "coupling": 600,
             "speed": 50, "leftMarker": 8, "rightMarker": 1008, "boundary": "running wave", "shutters": false,
             "damping": 0, "cycleRate": 0, "lab": false, "zoom": 1})";
}
std::string With(const std::string& from, const std::string& to) {
  std::string document = Valid();
  document.replace(document.find(from), from.size(), to);
  return document;
}

// The speed out of range and, later, the lab view not a flag.
std::string TwoFaults() {
  std::string document = With("\"speed\": 50", "\"speed\": 0");
  const std::string lab = "\"lab\": false";
  document.replace(document.find(lab), lab.size(), "\"lab\": 0");
  return document;
}

TEST(ExperimentDocument, WhatIsWrittenReadsBackAsItWas) {
  Experiment e;
  e.controls = {.frequency = 150, .amplitude = 12, .coupling = 900, .speed = 20};
  e.controls.Check(Boundary::LooseEnd);
  e.leftMarker = 200;
  e.rightMarker = 700;
  e.shutters = true;
  e.gamma = 0.0123;  // between the fiftieths "damping" holds
  e.omega = 1.184;
  e.driveAmplitude = 0.0299;  // a standing wave's, below the slider's least
  e.cycleRate = 1000;
  e.lab = true;
  e.zoom = 1.5;
  e.idealEnds = true;
  const std::string json = ExperimentJson(e);
  EXPECT_NE(json.find("\"format\": \"korvando-experiment\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"boundary\": \"loose end\""), std::string::npos);
  EXPECT_EQ(json.back(), '\n');
  ExperimentError error;
  const auto read = ParseExperiment(json, error);
  ASSERT_TRUE(read) << static_cast<int>(error.kind) << " " << error.key;
  EXPECT_EQ(*read, e);
  EXPECT_EQ(error.kind, Kind::None);
}

TEST(ExperimentDocument, TheStartSettingsAndWholeNumbersWrittenWithAPointAreAnExperiment) {
  ExperimentError error;
  EXPECT_EQ(ParseExperiment(Valid(), error), Experiment{});
  const auto point = ParseExperiment(With("\"frequency\": 106", "\"frequency\": 106.0"), error);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->controls.frequency, 106);
}

struct FaultCase {
  const char* name;
  std::string document;
  Kind kind;
  const char* key;
  double minimum = 0;
  double maximum = 0;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ExperimentFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ExperimentFault, IsFoundAndNamed) {
  const FaultCase& c = GetParam();
  ExperimentError error;
  EXPECT_FALSE(ParseExperiment(c.document, error));
  EXPECT_EQ(error.kind, c.kind);
  EXPECT_EQ(error.key, c.key);
  EXPECT_EQ(error.minimum, c.minimum);
  EXPECT_EQ(error.maximum, c.maximum);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ExperimentFault,
    ::testing::Values(
        FaultCase{"NotJson", "Hallo", Kind::NotAnObject, ""},
        FaultCase{"Empty", "", Kind::NotAnObject, ""},
        FaultCase{"AnArray", "[1, 2]", Kind::NotAnObject, ""},
        FaultCase{"TrailingText", Valid() + " x", Kind::NotAnObject, ""},
        FaultCase{"NumberTooLargeForJson", With("\"zoom\": 1", "\"zoom\": 1e400"), Kind::TooLarge, "zoom"},
        FaultCase{"GammaTooLargeForJson", With("\"damping\": 0", "\"damping\": 0, \"gamma\": 1e999"), Kind::TooLarge, "gamma"},
        FaultCase{"FrequencyTooLargeForJson", With("\"frequency\": 106", "\"frequency\": -1e999"), Kind::TooLarge, "frequency"},
        // The JSON reader alone would stop at the NUL and take what is before it.
        FaultCase{"NulAfterTheDocument", Valid() + std::string(1, '\0') + " junk", Kind::HoldsNul, ""},
        FaultCase{"NulInAText", With("running wave", std::string("running wave\0", 13)), Kind::HoldsNul, ""},
        FaultCase{"OtherFormat", With("korvando-experiment", "other"), Kind::NotAnExperiment, ""},
        FaultCase{"FormatNotAText", With("\"korvando-experiment\"", "7"), Kind::NotAnExperiment, ""},
        FaultCase{"UnknownVersion", With("\"version\": 1", "\"version\": 3"), Kind::UnknownVersion, ""},
        FaultCase{"MissingValue", With("\"coupling\": 600,", ""), Kind::Missing, "coupling"},
        FaultCase{"WrongType", With("\"frequency\": 106", "\"frequency\": \"hoch\""), Kind::NotWhole, "frequency"},
        FaultCase{"NotWhole", With("\"amplitude\": 8", "\"amplitude\": 8.5"), Kind::NotWhole, "amplitude"},
        FaultCase{"OutOfRange", With("\"coupling\": 600", "\"coupling\": 5000"), Kind::OutOfRange, "coupling", 200, 2000},
        FaultCase{"MarkerBelowRange", With("\"leftMarker\": 8", "\"leftMarker\": -3"), Kind::OutOfRange, "leftMarker", 8, 1000},
        FaultCase{"UnknownBoundary", With("running wave", "open end"), Kind::UnknownBoundary, "boundary"},
        FaultCase{"BoundaryNotAText", With("\"running wave\"", "3"), Kind::NotAText, "boundary"},
        FaultCase{"FlagNotBoolean", With("\"shutters\": false", "\"shutters\": 1"), Kind::NotAFlag, "shutters"},
        FaultCase{"IdealEndsNotBoolean", With("\"lab\": false", "\"lab\": false, \"idealEnds\": \"ja\""), Kind::NotAFlag,
                  "idealEnds"},
        FaultCase{"DampingOutOfRange", With("\"damping\": 0", "\"damping\": 101"), Kind::OutOfRange, "damping", 0, 100},
        FaultCase{"GammaOutOfRange", With("\"damping\": 0", "\"damping\": 0, \"gamma\": 2.5"), Kind::OutOfRange, "gamma", 0, 2},
        FaultCase{"GammaNotANumber", With("\"damping\": 0", "\"damping\": 0, \"gamma\": \"klein\""), Kind::NotANumber, "gamma"},
        FaultCase{"OmegaBelowItsRange", With("\"damping\": 0", "\"damping\": 0, \"omega\": 0.0001"), Kind::OutOfRange, "omega", 0.001, 48.989},
        FaultCase{"OmegaNegative", With("\"damping\": 0", "\"damping\": 0, \"omega\": -1"), Kind::OutOfRange, "omega", 0.001, 48.989},
        // Above the chain's top frequency 2√k (48.9898 at k = 600, 28.2843 at k = 200), to the field's 0.001.
        FaultCase{"OmegaAboveTheTopAt600", With("\"damping\": 0", "\"damping\": 0, \"omega\": 48.99"), Kind::OutOfRange, "omega", 0.001, 48.989},
        FaultCase{"OmegaAboveTheTopAt200", With("\"coupling\": 600", "\"coupling\": 200, \"omega\": 100"), Kind::OutOfRange, "omega", 0.001, 28.284},
        FaultCase{"DriveAmplitudeBelowItsRange", With("\"damping\": 0", "\"damping\": 0, \"driveAmplitude\": 0.0001"), Kind::OutOfRange, "driveAmplitude", 0.001, 2},
        FaultCase{"DriveAmplitudeTooLarge", With("\"damping\": 0", "\"damping\": 0, \"driveAmplitude\": 3"), Kind::OutOfRange, "driveAmplitude", 0.001, 2},
        FaultCase{"CycleRateBelowItsRange", With("\"cycleRate\": 0", "\"cycleRate\": 50"), Kind::BadCycleRate, "cycleRate", 100, 20000},
        // Far beyond any whole number a long holds: refused, never converted.
        FaultCase{"CycleRateHuge", With("\"cycleRate\": 0", "\"cycleRate\": 1e300"), Kind::BadCycleRate, "cycleRate", 100, 20000},
        FaultCase{"CycleRateNotANumber", With("\"cycleRate\": 0", "\"cycleRate\": null"), Kind::NotANumber, "cycleRate"},
        FaultCase{"ZoomTooLarge", With("\"zoom\": 1", "\"zoom\": 9"), Kind::OutOfRange, "zoom", 1, 4},
        // Two faults: the first in reading order is the one named.
        FaultCase{"FirstFaultFirst", TwoFaults(), Kind::OutOfRange, "speed", 3, 100}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// The first lab views wrote the damping in fiftieths alone; a file written
// since carries γ itself beside them, and the exact ω. Either is read, and
// the fiftieths of a written γ are its nearest.
TEST(ExperimentDocument, TheDampingIsReadAsFiftiethsOrAsGammaItself) {
  ExperimentError error;
  const auto old = ParseExperiment(With("\"damping\": 0", "\"damping\": 30"), error);
  ASSERT_TRUE(old);
  EXPECT_DOUBLE_EQ(old->gamma, 0.6);
  EXPECT_EQ(old->omega, 0.0);
  const auto exact = ParseExperiment(With("\"damping\": 0", "\"damping\": 1, \"gamma\": 0.0123, \"omega\": 1.184"), error);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->gamma, 0.0123);
  EXPECT_EQ(exact->omega, 1.184);
  Experiment e;
  e.gamma = 0.0123;
  EXPECT_NE(ExperimentJson(e).find("\"damping\": 1,"), std::string::npos) << ExperimentJson(e);
  e.gamma = 2;
  EXPECT_NE(ExperimentJson(e).find("\"damping\": 100,"), std::string::npos) << ExperimentJson(e);
}

// A link carries the experiment in its fragment: whatever address stands
// before it, it reads back as written; a file whose name holds '#' is no link.
TEST(ExperimentLink, ReadsBackAsWrittenBehindAnyAddress) {
  Experiment e;
  e.controls = {.frequency = 60, .amplitude = 2, .coupling = 619, .speed = 50};
  e.controls.Check(Boundary::FixedEnd);
  e.leftMarker = 8 + 15 * 14;  // on pendulums 14 and 27
  e.rightMarker = 8 + 15 * 27;
  e.gamma = 0.1;
  e.omega = 5.998;
  e.lab = true;
  e.idealEnds = true;
  const std::string fragment = ExperimentLinkFragment(e);
  EXPECT_EQ(fragment.rfind("experiment=", 0), 0u);
  EXPECT_EQ(fragment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=", 11),
            std::string::npos) << "nothing a link would have to escape";
  for (std::string link : {std::string("#"), std::string("file:///media/stick/korvando.html#"),
                           std::string("https://moodle.example/pluginfile.php/7/korvando.html?x=1#")}) {
    link += fragment;
    SCOPED_TRACE(link);
    EXPECT_TRUE(IsExperimentLink(link));
    ExperimentError error;
    const auto read = ParseExperimentLink(link, error);
    ASSERT_TRUE(read) << static_cast<int>(error.kind) << " " << error.key;
    EXPECT_EQ(*read, e);
  }
  // Among other parameters of the fragment, before or after them.
  for (std::string link : {std::string("#a=1&"), std::string("file:///media/stick/korvando.html#a=1&b&")}) {
    link += fragment + "&c=3";
    SCOPED_TRACE(link);
    EXPECT_TRUE(IsExperimentLink(link));
    ExperimentError error;
    const auto read = ParseExperimentLink(link, error);
    ASSERT_TRUE(read) << static_cast<int>(error.kind) << " " << error.key;
    EXPECT_EQ(*read, e);
  }
  for (const char* text : {"versuch.korvando", "./a#experiment=b.korvando", "https://example.org/#other=1", "",
                           "https://example.org/#other=1&anexperiment=x", "./a#b=1&experiment=c.korvando"}) {
    EXPECT_FALSE(IsExperimentLink(text)) << text;
  }
}

// A broken link gives no experiment and says why, as a broken file does: no
// document in it, a cut one, or a document with a wrong value (named).
TEST(ExperimentLink, ABrokenOneIsRefusedWithItsFault) {
  const std::string fragment = ExperimentLinkFragment(Experiment{});
  std::string cut = "#";
  cut += fragment.substr(0, fragment.size() / 2);
  for (const std::string& link : {std::string("#experiment="), std::string("#experiment=!!!"), cut,
                                  std::string("#nothing")}) {
    SCOPED_TRACE(link);
    ExperimentError error;
    EXPECT_FALSE(ParseExperimentLink(link, error));
    EXPECT_EQ(error.kind, Kind::NotAnObject);
  }
  Experiment bad;
  bad.controls.coupling = 9;  // below the slider's range
  ExperimentError error;
  std::string badLink = "#";
  badLink += ExperimentLinkFragment(bad);
  EXPECT_FALSE(ParseExperimentLink(badLink, error));
  EXPECT_EQ(error.kind, Kind::OutOfRange);
  EXPECT_EQ(error.key, "coupling");
  EXPECT_TRUE(error.link);
}

// A link's fault is called the link's, a file's the file's.
TEST(ExperimentLink, ItsFaultIsCalledTheLinks) {
  ExperimentError error;
  EXPECT_FALSE(ParseExperimentLink("#experiment=e30", error));  // "{}"
  EXPECT_EQ(error.kind, Kind::NotAnExperiment);
  EXPECT_TRUE(error.link);
  EXPECT_EQ(std::string(ExperimentErrorText(error).source).rfind("Der Link", 0), 0u);
  EXPECT_FALSE(ParseExperiment("{}", error));
  EXPECT_FALSE(error.link);
  EXPECT_EQ(std::string(ExperimentErrorText(error).source).rfind("Die Datei", 0), 0u);
  for (const std::string& broken : {std::string("#experiment="), std::string("#a=1")}) {
    EXPECT_FALSE(ParseExperimentLink(broken, error));
    EXPECT_EQ(std::string(ExperimentErrorText(error).source).rfind("Der Link", 0), 0u) << broken;
  }
}

// A NUL anywhere refuses a link: in its document, or in its text after the
// document, where the parameters end.
TEST(ExperimentLink, ANulAnywhereRefusesIt) {
  const std::string fragment = ExperimentLinkFragment(Experiment{});
  std::string document = ExperimentJson(Experiment{});
  document.pop_back();  // the newline
  document += std::string(1, '\0') + "junk";
  for (const std::string& link :
       {"#" + fragment + std::string(1, '\0') + "x", "#" + fragment + "&b=" + std::string(1, '\0'),
        std::string(1, '\0') + "#" + fragment}) {
    ExperimentError error;
    EXPECT_FALSE(ParseExperimentLink(link, error));
    EXPECT_EQ(error.kind, Kind::HoldsNul);
  }
  // The same bytes as a document in the link.
  std::string encoded = fragment.substr(0, 11);
  {
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char c : document) {
      bits = (bits << 8) | c;
      count += 8;
      while (count >= 6) encoded += alphabet[(bits >> (count -= 6)) & 0x3F];
    }
    if (count > 0) encoded += alphabet[(bits << (6 - count)) & 0x3F];
  }
  ExperimentError error;
  EXPECT_FALSE(ParseExperimentLink("#" + encoded, error));
  EXPECT_EQ(error.kind, Kind::HoldsNul);
}

// The exact ω is read up to the top the field has at the file's coupling.
TEST(ExperimentDocument, AnExactOmegaUpToTheFieldsTopIsRead) {
  for (const auto& [coupling, top] : {std::pair{600, 48.989}, std::pair{200, 28.284}, std::pair{2000, 89.442}}) {
    const std::string omega = std::to_string(top);
    ExperimentError error;
    const auto e = ParseExperiment(With("\"coupling\": 600", "\"coupling\": " + std::to_string(coupling) +
                                                              ", \"omega\": " + omega),
                                   error);
    ASSERT_TRUE(e) << coupling << ": " << static_cast<int>(error.kind);
    EXPECT_EQ(e->omega, top);
  }
}

// A value no double holds, or a version too large for one, is named as the
// document writes it; a long one is cut for the message, keeping its ends.
TEST(ExperimentDocument, ANumberTooLargeIsNamedAsWritten) {
  struct Case {
    std::string document;
    Kind kind;
    std::string found;
  };
  const std::string digits(400, '9');
  for (const Case& c : {Case{With("\"zoom\": 1", "\"zoom\": 1e999"), Kind::TooLarge, "1e999"},
                        Case{With("\"zoom\": 1", "\"zoom\": -1E+400"), Kind::TooLarge, "-1E+400"},
                        Case{With("\"zoom\": 1", "\"zoom\": " + digits + "e9"), Kind::TooLarge, digits + "e9"},
                        Case{With("\"version\": 1", "\"version\": 1e23"), Kind::UnknownVersion, "1e23"},
                        Case{With("\"version\": 1", "\"version\": 99999999999999999999999"), Kind::UnknownVersion,
                             "99999999999999999999999"},
                        Case{With("\"version\": 1", "\"version\": 3.0"), Kind::UnknownVersion, "3.0"}}) {
    SCOPED_TRACE(c.found);
    ExperimentError error;
    EXPECT_FALSE(ParseExperiment(c.document, error));
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_EQ(error.found, c.found);
    const ExperimentMessageText text = ExperimentErrorText(error);
    ASSERT_FALSE(text.args.empty());
    const std::string& said = c.kind == Kind::TooLarge ? text.args[1] : text.args[0];
    if (c.found.size() <= 80) {
      EXPECT_EQ(said, c.found);
    } else {
      EXPECT_EQ(said.substr(0, 39), c.found.substr(0, 39));
      EXPECT_EQ(said.substr(said.size() - 39), c.found.substr(c.found.size() - 39));
      EXPECT_NE(said.find("…"), std::string::npos);
    }
  }
}

// A text in a message is cut to 80 characters, not bytes: a name of umlauts
// stays whole characters, a short one stays as it is.
TEST(ExperimentMessage, ALongTextIsCutInItsMiddleToEightyCharacters) {
  EXPECT_EQ(ShortenedForMessage("Versuch.korvando"), "Versuch.korvando");
  const std::string eighty(80, 'x');
  EXPECT_EQ(ShortenedForMessage(eighty), eighty);
  std::string umlauts;
  for (int i = 0; i < 40000; ++i) umlauts += "ä";
  const std::string cut = ShortenedForMessage("Anfang" + umlauts + "Ende");
  EXPECT_EQ(cut.rfind("Anfang", 0), 0u);
  EXPECT_EQ(cut.substr(cut.size() - 4), "Ende");
  std::size_t characters = 0;
  for (const char c : cut) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  EXPECT_EQ(characters, 79u);
  EXPECT_EQ(cut.size(), 6 + 4 + 3 + 2 * (79u - 1 - 6 - 4)) << "whole umlauts of two bytes each, and the ellipsis";
}

struct MediaDocumentCase {
  const char* name;
  const char* version;
  const char* added;  // keys after "zoom"
  bool read;
  SecondMedium medium;
  bool matchedEnd;
};

// A second medium and a matched end are read from version 2 alone: a
// version 1 document reads as before, whatever else it holds; the medium's
// limits hold.
TEST(ExperimentDocument, ReadsTheSecondMediumAndTheMatchedEndFromVersionTwo) {
  for (const MediaDocumentCase& c : {
           MediaDocumentCase{"medium", "2", R"(, "junction": 20, "massRatio": 4, "couplingRatio": 0.5)", true,
                             {true, 20, 4, 0.5}, false},
           MediaDocumentCase{"matched end", "2", R"(, "matchedEnd": true)", true, {}, true},
           MediaDocumentCase{"version 1 ignores them", "1", R"(, "junction": 20, "massRatio": 4, "couplingRatio": 1)",
                             true, {}, false},
           MediaDocumentCase{"junction out of range", "2", R"(, "junction": 61, "massRatio": 4, "couplingRatio": 1)",
                             false, {}, false},
           MediaDocumentCase{"ratio out of range", "2", R"(, "junction": 20, "massRatio": 4.5, "couplingRatio": 1)",
                             false, {}, false},
           MediaDocumentCase{"ratio missing", "2", R"(, "junction": 20, "massRatio": 2)", false, {}, false}}) {
    SCOPED_TRACE(c.name);
    std::string doc = With("\"version\": 1", std::string("\"version\": ") + c.version);
    doc.insert(doc.rfind('}'), c.added);
    ExperimentError error;
    const auto e = ParseExperiment(doc, error);
    ASSERT_EQ(e.has_value(), c.read) << static_cast<int>(error.kind) << " " << error.key;
    if (!e) continue;
    EXPECT_EQ(e->medium, c.medium);
    EXPECT_EQ(e->matchedEnd, c.matchedEnd);
  }
}

// A document with a second medium or a matched end is written as version 2
// and reads back the same; one with neither stays version 1.
TEST(ExperimentDocument, WritesVersionTwoOnlyForTheSecondMediumOrTheMatchedEnd) {
  Experiment plain, medium, matched;
  medium.medium = {true, 12, 0.25, 3.0};
  matched.matchedEnd = true;
  for (const auto& [e, version] : {std::pair{plain, 1}, std::pair{medium, 2}, std::pair{matched, 2}}) {
    const std::string text = ExperimentJson(e);
    EXPECT_NE(text.find("\"version\": " + std::to_string(version)), std::string::npos) << text;
    ExperimentError error;
    const auto back = ParseExperiment(text, error);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, e);
  }
}

// A version is a whole number; a later one is named as written, anything
// else is no version at all.
TEST(ExperimentDocument, AVersionIsAWholeNumberAndAnUnknownOneIsShownAsWritten) {
  ExperimentError error;
  EXPECT_FALSE(ParseExperiment(With("\"version\": 1", "\"version\": 3"), error));
  EXPECT_EQ(error.kind, Kind::UnknownVersion);
  EXPECT_EQ(error.found, "3");
  for (const char* notWhole : {"\"1\"", "{}", "2.5", "null", "true"}) {
    EXPECT_FALSE(ParseExperiment(With("\"version\": 1", std::string("\"version\": ") + notWhole), error)) << notWhole;
    EXPECT_EQ(error.kind, Kind::NotWhole) << notWhole;
    EXPECT_EQ(error.key, "version");
  }
  EXPECT_FALSE(ParseExperiment(With("\"version\": 1, ", ""), error));
  EXPECT_EQ(error.kind, Kind::Missing);
  EXPECT_EQ(error.key, "version");
}

}  // namespace
}  // namespace korvando
