// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's panel, laid out once for both editions: its place right of
// the window's layout, and every control of its two pages at 1 : 1 in the
// panel with its caption, its name for a screen reader, what it does and its
// tool tip, as German source texts of the one translation source (context
// "korvando::LabPanel"). What a control holds (its entries, its readout) is
// the edition's and the session's.
#pragma once

#include <array>
#include <string_view>

#include "display/plot.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace korvando {

struct LabRect {
  int left, top, width, height;
};

// The panel in the window's client at 1 : 1, and the layout's size with it.
inline constexpr LabRect LabArea{1018, 8, 300, 681};
inline constexpr int LabLayoutWidth = 1326;
inline constexpr int LabLayoutHeight = 689;

struct LabControl {
  const char* name;  // the desktop's objectName, the page's element id
  LabRect place;     // in its page, which is the panel's size
  const char* caption = nullptr;
  const char* accessible = nullptr;   // its name for a screen reader, where that is not its caption
  const char* description = nullptr;  // what it does, for a screen reader
  const char* tip = nullptr;          // its tool tip
};

// The list of eigenfrequencies' text with a mouse, as the page's list has it
// (page.css): small enough that a row is one line and four rows show; with a
// touch screen a row is a finger's target high in the panel's own size.
inline constexpr int ModeListFontSize = 11;

// A readout across the panel, `height` rows of 16 pixels high.
constexpr LabControl Reading(const char* name, int top, int height = 16) { return {name, {8, top, 284, height}}; }

inline constexpr auto LabControls = std::to_array<LabControl>({
    // The measurements' page.
    {"MeasurementsPage", {0, 0, LabArea.width, LabArea.height}},
    {"MeasurementsLabel", {8, 8, 84, 16}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Messwerte")},
    {"MediaPageButton", {96, 4, 94, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Medien"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Zeigt das zweite Medium, den Übergang und ihre Zahlen.")},
    {"ResonancePageButton", {196, 4, 96, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Resonanzen"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.")},
    Reading("FrequencyReading", 28, 32),
    Reading("AmplitudeReading", 60),
    Reading("CouplingReading", 76),
    Reading("TimeStepReading", 92),
    Reading("TimeReading", 108),
    Reading("PeriodReading", 124),
    Reading("SpeedReading", 140, 32),
    Reading("WavelengthReading", 172, 32),
    Reading("MarkerReading", 204, 32),
    Reading("DampingReading", 240),
    {"DampingSlider", {8, 258, 176, 12}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Dämpfung")},
    {"IdealEndsBox", {192, 252, 100, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "ideale Enden"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine "
                       "Energie, bis auf die Dämpfung γ."),
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine "
                       "Energie, bis auf die Dämpfung γ.")},
    {"TempoLabel", {8, 282, 60, 16}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Tempo")},
    {"TempoBox", {72, 278, 220, 22}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Tempo")},
    {"StepButton", {8, 306, 130, 25}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Einzelschritt"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Hält an und rückt die Simulation um die gewählte Schrittweite weiter.")},
    {"StepSizeBox", {146, 308, 146, 22}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Schrittweite"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Schrittweite des Einzelschritts")},
    Reading("StopwatchReading", 340),
    {"StopwatchButton", {8, 358, 84, 25}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Starten"),
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Stoppuhr starten")},
    {"StopwatchResetButton", {98, 358, 100, 25}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Zurücksetzen"),
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Stoppuhr zurücksetzen")},
    {"StopwatchPulseBox", {204, 358, 88, 25}, QT_TRANSLATE_NOOP("korvando::LabPanel", "mit Puls"),
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Stoppuhr mit dem Puls"),
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie "
                       "erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit."),
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie "
                       "erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.")},
    {"ExperimentBox", {8, 392, 284, 22}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Versuche")},
    {"DiagramBox", {8, 420, 284, 22}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Diagramm")},
    Reading("PlotLegend", 444),
    {"PlotBox", {8, 462, 284, 212}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Weg-Zeit-Diagramm")},
    // The diagram's field within it, where display/ draws; the numbers and the
    // axes' names are written around it.
    {"PlotField", {30, 0, PlotWidth, PlotHeight}},

    // The resonances' page.
    {"ResonancePage", {0, 0, LabArea.width, LabArea.height}},
    {"ResonanceLabel", {8, 8, 180, 16}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Resonanzen")},
    {"MeasurementsPageButton", {196, 4, 96, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Messwerte")},
    {"ModeList", {8, 30, 284, 76}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Eigenfrequenzen"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.")},
    {"StandingWaveButton", {8, 110, 150, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "stehende Welle einstellen"),
     nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: "
                       "leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.")},
    {"BuildUpButton", {162, 110, 130, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "aufschwingen lassen"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.")},
    Reading("StandingWaveReading", 134, 48),
    {"OmegaLabel", {8, 190, 30, 16}, QT_TRANSLATE_NOOP("korvando::LabPanel", "ω =")},
    {"OmegaBox", {40, 186, 120, 22}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Frequenz ω der Anregung")},
    {"SliderOmegaButton", {168, 186, 124, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "wie der Regler"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Der Regler „Frequenz“ bestimmt die Anregung wieder.")},
    Reading("WaveSpeedsReading", 214, 96),
    Reading("EnergyReading", 312, 32),
    Reading("CurveLabel", 346),
    {"CurveBox", {8, 364, 284, 140}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Resonanzkurve")},
    // The curve's field within it, where display/ draws: above it the
    // amplitude's name, on its left the amplitudes, below it the ω and
    // their name.
    {"CurveField", {36, 14, 248, 98}},
    Reading("CurveScale", 506),
    Reading("BarsLabel", 524),
    {"BarsBox", {8, 542, 284, 90}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Eigenschwingungen")},
    // The bars' field: above it the amplitude's name, on its left the
    // amplitudes, below it the modes' numbers (named by the heading above).
    {"BarsField", {36, 14, 248, 62}},
    Reading("BarsScale", 636),
    {"MeasureButton", {8, 656, 90, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Messen"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.")},
    {"MeasureProgress", {104, 658, 110, 18}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Fortschritt der Messung")},
    {"CancelMeasureButton", {220, 656, 72, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Abbrechen")},

    // The media's page: a second medium from a junction pendulum on.
    {"MediaPage", {0, 0, LabArea.width, LabArea.height}},
    {"MediaLabel", {8, 8, 180, 16}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Zweites Medium")},
    {"MediaBackButton", {196, 4, 96, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Messwerte"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel", "Zeigt wieder die Messwerte.")},
    {"MediumBox", {8, 32, 284, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "zweites Medium ab dem Übergang"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂."),
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.")},
    {"JunctionLabel", {8, 62, 150, 16}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Übergang bei Pendel")},
    {"JunctionBox", {160, 58, 132, 22}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Übergang bei Pendel")},
    {"MassRatioLabel", {8, 90, 150, 16}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Trägheit m₂/m₁")},
    {"MassRatioBox", {160, 86, 132, 22}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Trägheit m₂/m₁")},
    {"CouplingRatioLabel", {8, 118, 150, 16}, QT_TRANSLATE_NOOP("korvando::LabPanel", "Kopplung k₂/k₁")},
    {"CouplingRatioBox", {160, 114, 132, 22}, nullptr, QT_TRANSLATE_NOOP("korvando::LabPanel", "Kopplung k₂/k₁")},
    Reading("MediaReading", 146, 210),
    {"MatchedEndBox", {8, 360, 284, 22}, QT_TRANSLATE_NOOP("korvando::LabPanel", "angepasstes Ende"), nullptr,
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft "
                       "ohne Echo hinaus."),
     QT_TRANSLATE_NOOP("korvando::LabPanel",
                       "Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft "
                       "ohne Echo hinaus.")},
});

// The control of that name; a name the table lacks is a fault of the code
// that asks, found by the tests that build both panels.
constexpr const LabControl& LabControlNamed(std::string_view name) {
  for (const LabControl& c : LabControls) {
    if (name == c.name) return c;
  }
  return LabControls.front();
}

}  // namespace korvando
