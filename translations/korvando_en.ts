<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>The picture could not be made.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Displays this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Displays the version and exits.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Starts fitted to the window.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Starts in full screen.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – interactive simulation of a mechanical wave machine.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando: No display can be reached.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando: The display “%1” cannot be reached.</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: %1 “korvando --help” shows the options.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Unexpected argument “%1”. “korvando --help” shows the options.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando: No display can be reached: neither DISPLAY nor WAYLAND_DISPLAY is set.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>Starts with the zoom factor F (%1 to %2).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Steady speed: N cycles per second (%1 to %2; 0: as fast as possible).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --zoom expects a number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --cycle-rate expects 0 or a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Starts with the lab view.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>experiment</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[experiment.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando: The Qt platform “%1” is not installed (installed: %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando: QT_SCALE_FACTOR “%1” is not a usable scale (above 0 up to %2); the program runs at scale 1.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Unknown option “%1”. An experiment whose name begins with “-” opens with “korvando -- %1” or “korvando ./%1”; “korvando --help” shows the options.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Unknown option “%1”. “korvando --help” shows the options.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>An experiment (.korvando) or a link to an experiment (“…korvando.html#experiment=…”) to open at start.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Language of the user interface: %1; without the option, the language of the desktop.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando: --lang expects one of these codes: %1; not “%2”.</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>The value “%1” is not a whole number.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>The value “%1” does not lie between %2 and %3.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>The value “%1” is not true or false.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>The value “%1” is not a number.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>The value “%1” is not a text.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>The value “%1” is missing.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>The file is no experiment: not a valid JSON object.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>The file is no Korvando experiment (the value “format” is missing or wrong).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>The experiment’s version %1 is unknown; this release reads version %2.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>The value “boundary” is not “running wave”, “fixed end” or “loose end”.</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>The value “cycleRate” is neither 0 nor between %1 and %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>“%1” is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>The file “%1” is larger than 1 MB and so no experiment.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>The file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>The link holds no experiment: not a valid JSON object.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>The link holds no Korvando experiment (the value “format” is missing or wrong).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>The link holds a NUL character and so no experiment.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>The file holds a NUL character and so is no experiment.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>The value “%1”, %2, is too large for a number.</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Laufende Welle</source>
        <translation>Running wave</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Standing wave at a fixed end</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Standing wave at a loose end</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>A pulse reflected at a fixed end</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>A pulse reflected at a loose end</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Pulse into a heavier medium</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Pulse into a lighter medium</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Matched end: no echo</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>Standing wave in two media</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Save Picture for Printing as SVG…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Ends the run and shows the info page over a fresh chain, as after a new start.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Scroll here</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Left edge</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Right edge</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Page left</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Page right</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Scroll left</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Scroll right</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>New version – reload</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Computer&apos;s tempo, here %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>The link to this experiment is on the clipboard: %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>The link to this experiment is in the address bar, to be copied from there: %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>This page is a file on this computer: the link opens the experiment only in this file on this computer. To share it, put the page on a learning platform or a web server and copy the link there.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>The experiment has the computer&apos;s own tempo, which the page does not have: here it runs steadily at %n cycle per second. Saved and as a link it keeps the computer&apos;s own tempo until another is chosen.</numerusform>
            <numerusform>The experiment has the computer&apos;s own tempo, which the page does not have: here it runs steadily at %n cycles per second. Saved and as a link it keeps the computer&apos;s own tempo until another is chosen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando: “%1” is not a regular file; the settings stay at their defaults and are not saved.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando: The settings could not be written to “%1”.</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>The simulation has not started.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>The simulation is running.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>The simulation is paused.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>The first pendulum is driven harmonically.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>The first pendulum follows a disturbance, a single pulse.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>The first pendulum dies away without a drive.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>The first pendulum is moved by hand.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>Running wave.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Fixed end.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Loose end.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Shutters on: on the left up to pendulum %1, on the right from pendulum %2.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>Marker lines at pendulum %1 and pendulum %2.</translation>
    </message>
</context>
<context>
    <name>korvando::ClassroomView</name>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Steady Speed</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>About Korvando</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>The picture could not be saved as “%1”.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Lab view</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Save Picture for Printing…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Save Picture for Printing</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>PNG images (*.png);;SVG graphics (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-print.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Save Experiment…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Open Experiment…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Save Experiment</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>The experiment could not be saved as “%1”.</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Open Experiment</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>The experiment “%1” was not opened.</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Korvando experiments (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Experiment.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Experiments</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Quick guide</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Shows the whole window one step larger (by a quarter).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Shows the whole window one step smaller.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Shows the window at its original size again.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Fits the size to the window and follows it until you zoom in or out yourself.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Shows the window across the whole screen; Esc returns.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Shows readings, damping, machine tempo, single step, stopwatch and the trace at the marker lines on the right.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>The wave runs equally fast on every computer, in frames at the screen&apos;s rate.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Puts the picture of the chain with the marker lines on the clipboard.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Saves the picture of the chain as a PNG file.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Saves the picture for a worksheet: large and light, as PNG or SVG.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Opens a saved experiment: sliders, boundary, lines and view.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Saves the experiment&apos;s settings to a file.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>This page.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Version and licence.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Ready-made experiments: set the sliders and the boundary and start the simulation.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;An interactive simulation of a mechanical wave machine: a chain of coupled torsion pendulums, shown as a row of balls.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;What every button, slider and key does is told in the quick guide: F1 or in the context menu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Print Picture with Caption</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Writes the settings and the time below the picture for printing, so that it can be read without the screen.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Copy Measurements</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Save Measurements…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Puts the measurements of the lab view&apos;s diagram on the clipboard as a table (for a spreadsheet).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Saves the measurements of the lab view&apos;s diagram as a CSV file.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Save Measurements</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>The measurements could not be saved as “%1”.</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Measurements.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Print Picture with the Diagrams</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Puts the diagrams of the lab view&apos;s page shown below the picture for printing.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>The experiment from the link was not opened.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Puts the experiment on the clipboard as a link: appended to the address of korvando.html it opens it in the browser, and “korvando” opens it from the command line.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>The window&apos;s language; it applies at once and at the next start.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>How fast the simulation runs, also in slow motion (×0.1, ×0.25, …); at ×1 and the starting simulation speed one unit of time is one second.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Pauses and moves the simulation on by one step (as far as the lab view chooses, otherwise by one frame).</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Link copied</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>This experiment is on the clipboard as part of a link: %1
Appended to the browser edition&apos;s address it opens the experiment there; this program opens it from its command line too.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>continue as before</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Opens the experiment again as it was at the last “Quit”, and starts it.</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Lab view</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Damping</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Machine tempo</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stoppuhr starten</source>
        <translation>Start stopwatch</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Reset stopwatch</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Displacement–time diagram</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Wave speed c = %1 pendulum spacings per unit of time</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Wavelength λ = %1 pendulum spacings</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>Marker lines at %1 and %2 pendulum spacings, %3 apart</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>blue: pendulum %1, red: pendulum %2</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>Displacement of pendulum %1 (blue) and pendulum %2 (red) over the last %3 units of time</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stoppuhr anhalten</source>
        <translation>Stop stopwatch</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Experiments</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Start an experiment…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>As fast as this computer can: one step and one frame after the other, so not equally fast on every computer.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>time t in units of time</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>x in display units</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Pauses and advances the simulation by the chosen step size.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step size</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>How far a single step goes</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>one frame</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>one cycle (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 units of time</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 unit of time</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Frequency ω = %1 1/unit of time,
f = ω/2π = %2 1/unit of time</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Amplitude A = %1 display units</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Coupling k = %1 1/unit of time²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Time step Δt = %1 units of time</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Period T = %1 units of time</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>no wave: ω above the cut-off frequency 2√k = %1 1/unit of time</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Damping γ = %1 1/unit of time</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Stopwatch %1 units of time</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>running wave</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>fixed end</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>loose end</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 units of time · ω = %2 1/unit of time (f = %3 1/unit of time) · A = %4 · k = %5 · %6 · γ = %7 1/unit of time · marker lines at %8 and %9 pendulum spacings</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Resonances</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Shows the eigenfrequencies, the resonance curve and the normal modes.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Eigenfrequencies</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Choose an eigenfrequency: the drive swings at exactly that frequency.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Drive frequency ω</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>as the slider</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>The “Frequency” slider sets the drive again.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Resonance curve</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Normal modes</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>none: the running wave leaves the picture and is not reflected</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>no wave: ω above the cut-off frequency</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Energy E = %1 (motion %2, coupling %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>Resonance curve of pendulum %1</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Normal modes 1 to %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>none for the running wave</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>strongest: mode %1</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/unit of time)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (units of time)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>x of pendulum %1 (display units)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Measures points of the resonance curve on copies of the chain while the simulation goes on.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Progress of the measurement</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>the chain is at rest</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>with pulse</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Stopwatch with the pulse</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>The pulse starts the stopwatch; it stops when the crest reaches the right marker line. The “Resonances” page then gives the pulse’s speed.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Energy E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Energy–time diagram</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>blue: motion, red: coupling, black: total</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energy of the chain (motion blue, coupling red, total black) over the last %1 units of time</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>computed amplitude of pendulum %1 per drive amplitude</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>measured amplitude of pendulum %1 per drive amplitude</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>kinetic energy</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>coupling energy</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>At least %1 more units of time of the chain to compute.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%1 of %2 points not settled: drawn hollow, left out of the table.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>v in pendulum spacings per unit of time:
phase (a harmonic wave) ω·λ/2π = %1
group (a wave packet) √k·cos(π/λ) = %2
long waves and a pulse √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>At most %1 more units of time of the chain to compute.</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Pulse 1 to %1: v = s / t = %2 spacings /
(%3 − %4) time units = %5</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>ideal ends</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>At the fixed and the loose end without the damping of pendulums 61 to 65: a pulse keeps its energy there, but for the damping γ.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Time t = %1 units of time (%2 s each)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Time t = %1 units of time (machine tempo)</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Measurement stopped: the right marker line was moved.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Measurement stopped: the boundary was changed.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Measurement stopped: the coupling was changed.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Measurement stopped: the damping was changed.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Measurement stopped: the ideal ends were switched.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>Not taken: ω lies between %1 and %2, the chain’s top frequency at k = %3.</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 spacings</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Choose an eigenfrequency: then a standing wave is ready.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>nodes at most %1 % of the antinodes,
with γ = %2 and A = %3;
built up after about %4 units of time</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>set up standing wave</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Sets the chain into the settled standing wave of the chosen eigenfrequency: lightly damped, its antinodes swinging one display unit.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>let it build up</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Starts the same standing wave from rest: it builds up in the time named.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>off: the chain is one medium</translation>
    </message>
    <message>
        <source>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</source>
        <translation>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</translation>
    </message>
    <message>
        <source>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</source>
        <translation>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</translation>
    </message>
    <message>
        <source>lange Wellen: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</source>
        <translation>long waves: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</translation>
    </message>
    <message>
        <source>bei ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</source>
        <translation>at ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</translation>
    </message>
    <message>
        <source>bei ω = %1 läuft keine Welle über den Übergang</source>
        <translation>at ω = %1 no wave crosses the junction</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Eigenfrequencies, fixed end:
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>loose end: ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>Shows the second medium, the junction and their numbers.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>Second medium</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Shows the measurements again.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>second medium from the junction</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>From the junction on the pendulums have the inertia m₂ and the springs the coupling k₂.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Junction at pendulum</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Inertia m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Coupling k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>matched end</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>At the loose end the last pendulum carries a damper c = Z of its medium: the wave runs out without an echo.</translation>
    </message>
    <message numerus="yes">
        <source>%n Zyklen je Sekunde</source>
        <translation>
            <numerusform>%n cycle per second</numerusform>
            <numerusform>%n cycles per second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.</source>
        <translation>
            <numerusform>A steady %n cycle per second, equally fast on every computer.</numerusform>
            <numerusform>A steady %n cycles per second, equally fast on every computer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Measurement stopped: the medium was changed.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>amplitude per drive amplitude</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>amplitude in % of the strongest</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>red: the drive, grey: eigenfrequencies</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>blue: medium 1, red: medium 2, black: total</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energy in medium 1 (blue), in medium 2 (red) and total (black) over the last %1 units of time</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>measured with a pulse: r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>measured with a pulse from junction at pendulum %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>second medium from pendulum %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Closes the info page and starts the simulation with the chain at rest.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>Switches the harmonic drive of the first pendulum on and off.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>A single pulse: sets a strong coupling and a large amplitude and swings the first pendulum once.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Puts every pendulum at rest at once, also while paused.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Pauses the simulation and resumes it.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Shows the info page; the chain comes to rest, both drives are off.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>The frequency of the harmonic drive.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>How far the drive swings the first pendulum.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>How strongly neighbouring pendulums are coupled: the stronger, the faster the wave runs.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>How much simulated time one step advances.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>The wave runs out of the picture on the right and does not come back.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>The last pendulum is held: the wave is reflected with a phase jump.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>The last pendulum is free: the wave is reflected without a phase jump.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>The two sliders move the left and the right marker line.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Brings the left line back to the left edge, the right one to the right edge.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Widens the lines into shutters that hide the chain to their left and right, and makes them narrow again.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>This quick guide</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>To the next, to the previous control; a yellow frame shows where you are.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Presses the framed button or chooses the framed radio button.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Arrow keys, Page Up/Down</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Move the framed slider by one step.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Move the slider to its ends.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>On a button: presses it; in a radio button&apos;s box: chooses it.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Right click in the window</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Opens the menu with the entries above.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Right click on a slider</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>Its own menu: to this place, to the ends, steps.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>Drag ball 1</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>While the simulation runs: moves the first pendulum by hand; letting go frees it.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Drag a marker line</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Moves the line (with its shutter) as its slider does.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Quick guide</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>Korvando shows a chain of coupled torsion pendulums as a row of balls. The first pendulum is driven, the wave runs to the right and is reflected at the end or runs out.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Buttons and sliders</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Opens the menu: lab view, tempo, single step, pictures, measurements, experiments, open, save, link, quick guide.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Long press with a finger</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>On the chain or the info page, where it takes nothing: opens the menu as a right click does.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Menu (the “Menu” button, a right click or a long press)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Mouse and finger</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Lab view</translation>
    </message>
</context>
<context>
    <name>korvando::TForm1</name>
    <message>
        <source>Korvando</source>
        <translation>Korvando</translation>
    </message>
    <message>
        <source>Animation der Pendelkette</source>
        <translation>Animation of the pendulum chain</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>Marker lines</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Left marker line</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Right marker line</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Shutters on</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Shutters off</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Reset left</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Reset right</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <translation>Coupling</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>running wave</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>fixed end</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>loose end</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>ZERO</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>harmonic drive of the first pendulum</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>harmonic drive of the first pendulum on</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>harmonic drive of the first pendulum off</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Störung an: ein einzelner Puls</source>
        <translation>start a single pulse</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Korvando Project, 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Coupling</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
