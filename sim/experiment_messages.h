// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with an experiment document, in the sentence a front end
// shows: the German source text of the one translation source (context
// "ExperimentFile"; the macro below is the one Qt Linguist reads) and the
// values for its %1, %2, … in turn. Both editions word a fault so.
#pragma once

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "sim/experiment.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace korvando {

inline constexpr char ExperimentMessageContext[] = "ExperimentFile";

struct ExperimentMessageText {
  const char* source = "";
  std::vector<std::string> args;
};

namespace detail {
// A limit as the message writes it: the shortest that reads back, a point.
inline std::string LimitText(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.precision(15);
  out << value;
  return out.str();
}
}  // namespace detail

// A text as a message shows it: at most `most` characters (not bytes), a
// longer one cut in its middle, so a name of a hundred thousand characters
// reads as its start and its end.
inline std::string ShortenedForMessage(const std::string& text, std::size_t most = 80) {
  std::vector<std::size_t> starts;  // of each UTF-8 character
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  if (starts.size() <= most) return text;
  const std::size_t half = (most - 1) / 2;
  return text.substr(0, starts[half]) + "…" + text.substr(starts[starts.size() - half]);
}

inline ExperimentMessageText ExperimentErrorText(const ExperimentError& error) {
  using Kind = ExperimentError::Kind;
  const std::string& key = error.key;
  switch (error.kind) {
    case Kind::None: break;
    case Kind::NotAnObject:
      if (error.link) {
        return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Link enthält keinen Versuch: kein gültiges JSON-Objekt."), {}};
      }
      return {QT_TRANSLATE_NOOP("ExperimentFile", "Die Datei ist kein Versuch: kein gültiges JSON-Objekt."), {}};
    case Kind::NotAnExperiment:
      if (error.link) {
        return {
            QT_TRANSLATE_NOOP("ExperimentFile",
                              "Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch)."),
            {}};
      }
      return {QT_TRANSLATE_NOOP("ExperimentFile",
                                "Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch)."),
              {}};
    case Kind::HoldsNul:
      if (error.link) {
        return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Link enthält ein Nullzeichen und damit keinen Versuch."), {}};
      }
      return {QT_TRANSLATE_NOOP("ExperimentFile", "Die Datei enthält ein Nullzeichen und ist damit kein Versuch."), {}};
    case Kind::TooLarge:
      return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Wert „%1“ ist mit %2 zu groß für eine Zahl."),
              {ShortenedForMessage(key), ShortenedForMessage(error.found)}};
    case Kind::UnknownVersion:
      return {QT_TRANSLATE_NOOP("ExperimentFile",
                                "Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2."),
              {ShortenedForMessage(error.found), std::to_string(ExperimentVersion)}};
    case Kind::Missing: return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Wert „%1“ fehlt."), {key}};
    case Kind::NotWhole: return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Wert „%1“ ist keine ganze Zahl."), {key}};
    case Kind::OutOfRange:
      return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Wert „%1“ liegt nicht zwischen %2 und %3."),
              {key, detail::LimitText(error.minimum), detail::LimitText(error.maximum)}};
    case Kind::NotAFlag:
      return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Wert „%1“ ist nicht true oder false."), {key}};
    case Kind::NotANumber: return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Wert „%1“ ist keine Zahl."), {key}};
    case Kind::NotAText: return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Wert „%1“ ist kein Text."), {key}};
    case Kind::UnknownBoundary:
      return {QT_TRANSLATE_NOOP("ExperimentFile",
                                "Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“."),
              {}};
    case Kind::BadCycleRate:
      return {QT_TRANSLATE_NOOP("ExperimentFile", "Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2."),
              {detail::LimitText(error.minimum), detail::LimitText(error.maximum)}};
  }
  return {};
}

}  // namespace korvando
