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

inline ExperimentMessageText ExperimentErrorText(const ExperimentError& error) {
  using Kind = ExperimentError::Kind;
  const std::string& key = error.key;
  switch (error.kind) {
    case Kind::None: break;
    case Kind::NotAnObject:
      return {QT_TRANSLATE_NOOP("ExperimentFile", "Die Datei ist kein Versuch: kein gültiges JSON-Objekt."), {}};
    case Kind::NotAnExperiment:
      return {QT_TRANSLATE_NOOP("ExperimentFile",
                                "Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch)."),
              {}};
    case Kind::UnknownVersion:
      return {QT_TRANSLATE_NOOP("ExperimentFile",
                                "Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2."),
              {error.found, std::to_string(ExperimentVersion)}};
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
