<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>De afbeelding kon niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Start aangepast aan het venster.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Start op volledig scherm.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – interactieve simulatie van een mechanische golfmachine.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando: Er is geen beeldscherm bereikbaar.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando: Het beeldscherm “%1” is niet bereikbaar.</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: %1 “korvando --help” toont de opties.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Onverwacht argument “%1”. “korvando --help” toont de opties.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando: Er is geen beeldscherm bereikbaar: DISPLAY noch WAYLAND_DISPLAY is ingesteld.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>Start met de zoomfactor F (%1 tot %2).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Gelijkmatige snelheid: N cycli per seconde (%1 tot %2; 0: zo snel mogelijk).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --zoom verwacht een getal van %1 tot %2, niet “%3”.</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --cycle-rate verwacht 0 of een geheel getal van %1 tot %2, niet “%3”.</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Start met de laboratoriumweergave.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>proef</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[proef.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando: Het Qt-platform “%1” is niet aanwezig (aanwezig: %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando: QT_SCALE_FACTOR “%1” is geen bruikbare schaal (meer dan 0 tot %2); het programma draait op schaal 1.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Onbekende optie “%1”. Een proef waarvan de naam met “-” begint, opent met “korvando -- %1” of “korvando ./%1”; “korvando --help” toont de opties.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Onbekende optie “%1”. “korvando --help” toont de opties.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>Een proef (.korvando) of een link naar een proef (“…korvando.html#experiment=…”) die bij de start wordt geopend.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Taal van de gebruikersinterface: %1; zonder de optie de taal van de werkomgeving.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando: --lang verwacht een van deze codes: %1; niet “%2”.</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>De waarde “%1” is geen geheel getal.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>De waarde “%1” ligt niet tussen %2 en %3.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>De waarde “%1” is niet true of false.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>De waarde “%1” is geen getal.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>De waarde “%1” is geen tekst.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>De waarde “%1” ontbreekt.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Het bestand is geen proef: geen geldig JSON-object.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Het bestand is geen Korvando-proef (de waarde “format” ontbreekt of is onjuist).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>Versie %1 van de proef is onbekend; deze uitgave leest versie %2.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>De waarde “boundary” is niet “running wave”, “fixed end” of “loose end”.</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>De waarde “cycleRate” is niet 0 en ligt niet tussen %1 en %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>Het bestand “%1” bestaat niet.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>“%1” is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>Het bestand “%1” is groter dan 1 MB en dus geen proef.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Het bestand “%1” kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>De link bevat geen proef: geen geldig JSON-object.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>De link bevat geen Korvando-proef (de waarde “format” ontbreekt of is onjuist).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>De link bevat een nulteken en dus geen proef.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>Het bestand bevat een nulteken en is dus geen proef.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>De waarde “%1” is met %2 te groot voor een getal.</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Laufende Welle</source>
        <translation>Lopende golf</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Staande golf bij een vast uiteinde</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Staande golf bij een los uiteinde</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>Puls teruggekaatst aan een vast uiteinde</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>Puls teruggekaatst aan een los uiteinde</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Puls naar een zwaarder medium</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Puls naar een lichter medium</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Aangepast uiteinde: geen echo</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>Staande golf in twee media</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Afbeelding voor afdrukken opslaan als SVG…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Beëindigt de simulatie en toont de infopagina boven een nieuwe keten, zoals na een nieuwe start.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Hierheen schuiven</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Linkerrand</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Rechterrand</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Pagina naar links</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Pagina naar rechts</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Naar links schuiven</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Naar rechts schuiven</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>Nieuwe versie – herladen</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Computertempo, hier %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>De link naar deze proef staat op het klembord: %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>De link naar deze proef staat in de adresbalk, om daar te kopiëren: %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>Deze pagina is een bestand op deze computer: de link opent de proef alleen in dit bestand op deze computer. Om te delen: zet de pagina op een leerplatform of een webserver en kopieer daar de link.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>De proef heeft het computertempo, dat de pagina niet heeft: hier loopt hij gelijkmatig met %n cyclus per seconde. Opgeslagen en als link houdt hij het computertempo, tot er een ander is gekozen.</numerusform>
            <numerusform>De proef heeft het computertempo, dat de pagina niet heeft: hier loopt hij gelijkmatig met %n cycli per seconde. Opgeslagen en als link houdt hij het computertempo, tot er een ander is gekozen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando: “%1” is geen gewoon bestand; de instellingen blijven de standaardinstellingen en worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando: De instellingen konden niet in “%1” worden geschreven.</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>De simulatie is niet gestart.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>De simulatie loopt.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>De simulatie is gepauzeerd.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>De eerste slinger wordt harmonisch aangedreven.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>De eerste slinger volgt een verstoring, één puls.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>De eerste slinger dempt uit zonder aandrijving.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>De eerste slinger wordt met de hand bewogen.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>Lopende golf.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Vast uiteinde.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Los uiteinde.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Schermen aan: links tot slinger %1, rechts vanaf slinger %2.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>Markeerlijnen bij slinger %1 en slinger %2.</translation>
    </message>
</context>
<context>
    <name>korvando::ClassroomView</name>
    <message>
        <source>Vergrößern</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Ware grootte</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Aanpassen aan venster</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Gelijkmatige snelheid</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Afbeelding opslaan…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>Over Korvando</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>De afbeelding kon niet als “%1” worden opgeslagen.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Laboratoriumweergave</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Afbeelding voor afdrukken opslaan…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Afbeelding voor afdrukken opslaan</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>PNG-afbeeldingen (*.png);;SVG-afbeeldingen (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-afdruk.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Proef opslaan…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Proef openen…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Proef opslaan</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>De proef kon niet als “%1” worden opgeslagen.</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Proef openen</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>De proef “%1” is niet geopend.</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Korvando-proeven (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Proef.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Proeven</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Korte handleiding</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Toont het hele venster een stap groter (met een kwart).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Toont het hele venster een stap kleiner.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Toont het venster weer op ware grootte.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Past de grootte aan het venster aan en volgt het, tot je zelf in- of uitzoomt.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Toont het venster over het hele scherm; Esc keert terug.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Toont rechts meetwaarden, demping, machinetempo, enkele stap, stopwatch en het verloop bij de markeerlijnen.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>De golf loopt op elke computer even snel, in beelden in het ritme van het scherm.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Zet de afbeelding van de keten met de markeerlijnen op het klembord.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Slaat de afbeelding van de keten op als PNG-bestand.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Slaat de afbeelding op voor een werkblad: groot en licht, als PNG of SVG.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Opent een opgeslagen proef: schuifregelaars, randvoorwaarde, lijnen en weergave.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Slaat de instellingen van de proef op in een bestand.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>Deze pagina.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Versie en licentie.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Kant-en-klare proeven: stellen de schuifregelaars en de randvoorwaarde in en starten de simulatie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Een interactieve simulatie van een mechanische golfmachine: een keten van gekoppelde torsieslingers, weergegeven als een rij bolletjes.&lt;/p&gt;&lt;p&gt;Licentie: GNU General Public License, versie 3 of later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Wat elke knop, elke schuifregelaar en elke toets doet, vertelt de korte handleiding: F1 of in het contextmenu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Afdrukbeeld met onderschrift</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Schrijft de instellingen en de tijd onder de afbeelding voor afdrukken, zodat die zonder het scherm leesbaar is.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Meetwaarden kopiëren</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Meetwaarden opslaan…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Zet de meetwaarden van het diagram van de laboratoriumweergave als tabel op het klembord (voor een rekenblad).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Slaat de meetwaarden van het diagram van de laboratoriumweergave op als CSV-bestand.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Meetwaarden opslaan</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>De meetwaarden konden niet als “%1” worden opgeslagen.</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV-tabellen (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Meetwaarden.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Afdrukbeeld met de diagrammen</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Zet de diagrammen van de getoonde pagina van de laboratoriumweergave onder de afbeelding voor afdrukken.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>De proef uit de link is niet geopend.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Zet de proef als link op het klembord: achter het adres van korvando.html geplakt opent hij de proef in de browser, en “korvando” opent hem vanaf de opdrachtregel.</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Link gekopieerd</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>Deze proef staat op het klembord als deel van een link: %1
Achter het adres van de browserversie geplakt opent hij de proef daar; dit programma opent hem ook vanaf zijn opdrachtregel.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>verder zoals eerder</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Opent de proef weer zoals hij was bij het laatste “Einde”, en start hem.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Enkele stap</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>De taal van het venster; die geldt meteen en bij de volgende start.</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>Hoe snel de simulatie loopt, ook vertraagd (×0,1, ×0,25, …); bij ×1 en de simulatiesnelheid bij de start is een tijdseenheid één seconde.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Pauzeert en zet de simulatie één stap verder (zo ver als de laboratoriumweergave kiest, anders één beeld).</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Laboratoriumweergave</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Meetwaarden</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Demping</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Machinetempo</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Enkele stap</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stoppuhr starten</source>
        <translation>Stopwatch starten</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Nulstellen</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Stopwatch nulstellen</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Uitwijking-tijddiagram</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Golfsnelheid c = %1 slingerafstanden per tijdseenheid</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Golflengte λ = %1 slingerafstanden</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>Markeringen bij %1 en %2 slingerafstanden, afstand %3</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>blauw: slinger %1, rood: slinger %2</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>Uitwijking van slinger %1 (blauw) en slinger %2 (rood) over de laatste %3 tijdseenheden</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stoppuhr anhalten</source>
        <translation>Stopwatch stoppen</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Proeven</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Proef starten…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>Zo snel als deze computer kan: de ene stap en het ene beeld na het andere, dus niet op elke computer even snel.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>tijd t in tijdseenheden</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>x in beeldeenheden</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Pauzeert en zet de simulatie de gekozen stapgrootte verder.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Stapgrootte</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>Stapgrootte van de enkele stap</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>één beeld</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>één cyclus (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 tijdseenheden</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 tijdseenheid</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Frequentie ω = %1 1/tijdseenheid,
f = ω/2π = %2 1/tijdseenheid</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Amplitude A = %1 beeldeenheden</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Koppeling k = %1 1/tijdseenheid²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Tijdstap Δt = %1 tijdseenheden</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Periode T = %1 tijdseenheden</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>geen golf: ω boven de grensfrequentie 2√k = %1 1/tijdseenheid</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Demping γ = %1 1/tijdseenheid</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Stopwatch %1 tijdseenheden</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>lopende golf</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>vast uiteinde</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>los uiteinde</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 tijdseenheden · ω = %2 1/tijdseenheid (f = %3 1/tijdseenheid) · A = %4 · k = %5 · %6 · γ = %7 1/tijdseenheid · markeringen bij %8 en %9 slingerafstanden</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Resonanties</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Toont de eigenfrequenties, de resonantiekromme en de eigentrillingen.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Eigenfrequenties</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Een eigenfrequentie gekozen: de aandrijving trilt precies met die frequentie.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Frequentie ω van de aandrijving</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>als de regelaar</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>De schuifregelaar “Frequentie” bepaalt de aandrijving weer.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Resonantiekromme</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Eigentrillingen</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>geen: de lopende golf loopt het beeld uit en wordt niet teruggekaatst</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>geen golf: ω boven de grensfrequentie</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Energie E = %1 (beweging %2, koppeling %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>Resonantiekromme van slinger %1</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Eigentrillingen 1 tot %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>geen bij de lopende golf</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>het sterkst: eigentrilling %1</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/tijdseenheid)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (tijdseenheden)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>x van slinger %1 (beeldeenheden)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Meten</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Meet punten van de resonantiekromme aan kopieën van de keten, terwijl de simulatie doorloopt.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Voortgang van de meting</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>de keten is in rust</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>met puls</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Stopwatch met de puls</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>De puls start de stopwatch; die stopt wanneer de top van de puls de rechter markeerlijn bereikt. De pagina “Resonanties” noemt dan zijn snelheid.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Energie E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Energie-tijddiagram</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>blauw: beweging, rood: koppeling, zwart: som</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energie van de keten (beweging blauw, koppeling rood, som zwart) over de laatste %1 tijdseenheden</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>berekende amplitude van slinger %1 per amplitude van de aandrijving</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>gemeten amplitude van slinger %1 per amplitude van de aandrijving</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>bewegingsenergie</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>koppelingsenergie</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Nog minstens %1 tijdseenheden van de keten te berekenen.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%1 van %2 punten niet stabiel: hol getekend, niet in de tabel.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>v in slingerafstanden per tijdseenheid:
fase (harmonische golf) ω·λ/2π = %1
groep (golfpakket) √k·cos(π/λ) = %2
lange golven en een puls √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Nog hoogstens %1 tijdseenheden van de keten te berekenen.</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Puls 1 tot %1: v = s / t = %2 slingerafstanden /
(%3 − %4) tijdseenheden = %5</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>ideale uiteinden</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>Aan het vaste en het losse uiteinde zonder de demping van slingers 61 tot 65: een puls houdt daar zijn energie, op de demping γ na.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Tijd t = %1 tijdseenheden (elk %2 s)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Tijd t = %1 tijdseenheden (machinetempo)</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 slingerafstanden</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Kies een eigenfrequentie: dan staat er een staande golf klaar.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>knopen hoogstens %1 % van de buiken,
met γ = %2 en A = %3;
opgebouwd na ongeveer %4 tijdseenheden</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Meting afgebroken: de rechter markeerlijn is verschoven.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Meting afgebroken: de randvoorwaarde is gewijzigd.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Meting afgebroken: de koppeling is gewijzigd.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Meting afgebroken: de demping is gewijzigd.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Meting afgebroken: de ideale uiteinden zijn omgeschakeld.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>Niet overgenomen: ω ligt tussen %1 en %2, de hoogste frequentie van de keten bij k = %3.</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>Toont het tweede medium, de overgang en hun getallen.</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>staande golf instellen</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Zet de keten in de stabiele staande golf van de gekozen eigenfrequentie: licht gedempt, met buiken van één beeldeenheid.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>laten opbouwen</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Start dezelfde staande golf vanuit rust: die bouwt zich op in de genoemde tijd.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>Tweede medium</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Toont weer de meetwaarden.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>tweede medium vanaf de overgang</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>Vanaf de overgang hebben de slingers de traagheid m₂ en de veren de koppeling k₂.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Overgang bij slinger</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Traagheid m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Koppeling k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>aangepast uiteinde</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>Aan het losse uiteinde draagt de laatste slinger een demper c = Z van zijn medium: de golf loopt zonder echo weg.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>uit: de keten is één medium</translation>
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
        <translation>lange golven: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</translation>
    </message>
    <message>
        <source>bei ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</source>
        <translation>bij ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</translation>
    </message>
    <message>
        <source>bei ω = %1 läuft keine Welle über den Übergang</source>
        <translation>bij ω = %1 loopt geen golf over de overgang</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Eigenfrequenties, vast uiteinde:
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>los uiteinde: ω = %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Zyklen je Sekunde</source>
        <translation>
            <numerusform>%n cyclus per seconde</numerusform>
            <numerusform>%n cycli per seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.</source>
        <translation>
            <numerusform>Gelijkmatig %n cyclus per seconde, op elke computer even snel.</numerusform>
            <numerusform>Gelijkmatig %n cycli per seconde, op elke computer even snel.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Meting afgebroken: het medium is gewijzigd.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>amplitude per amplitude van de aandrijving</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>amplitude in % van de sterkste</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>rood: de aandrijving, grijs: eigenfrequenties</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>blauw: medium 1, rood: medium 2, zwart: som</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energie in medium 1 (blauw), in medium 2 (rood) en som (zwart) over de laatste %1 tijdseenheden</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>gemeten met een puls: r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>gemeten met een puls vanaf overgang bij slinger %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>tweede medium vanaf slinger %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Sluit de infopagina en start de simulatie met de keten in rust.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>Zet de harmonische aandrijving van de eerste slinger aan en uit.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>Eén puls: stelt een sterke koppeling en een grote amplitude in en laat de eerste slinger één keer uitwijken.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Brengt alle slingers meteen tot rust, ook als de simulatie gepauzeerd is.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Pauzeert de simulatie en zet haar voort.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Toont de infopagina; de keten komt tot rust, beide aandrijvingen staan uit.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Beëindigt het programma.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>De frequentie van de harmonische aandrijving.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>Hoe ver de aandrijving de eerste slinger laat uitwijken.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>Hoe sterk naburige slingers gekoppeld zijn: hoe sterker, hoe sneller de golf loopt.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>Hoeveel simulatietijd één stap verder gaat.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>De golf loopt rechts het beeld uit en komt niet terug.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>De laatste slinger zit vast: de golf wordt met een fasesprong teruggekaatst.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>De laatste slinger is vrij: de golf wordt zonder fasesprong teruggekaatst.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>De twee schuifregelaars verschuiven de linker en de rechter markeerlijn.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Brengt de linker lijn terug naar de linkerrand, de rechter naar de rechterrand.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Verbreedt de lijnen tot schermen die de keten links en rechts ervan afdekken, en maakt ze weer smal.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>Deze korte handleiding</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>Naar het volgende, naar het vorige bedieningselement; een geel kader toont waar je bent.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Spatiebalk</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Drukt op de knop met het kader of kiest het keuzerondje.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Pijltjestoetsen, Page Up/Down</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Verschuiven de schuifregelaar met het kader één stap.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Brengen de schuifregelaar naar zijn uiteinde.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>Op een knop: drukt erop; in het rondje van een keuzerondje: kiest het.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Rechtsklik in het venster</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Opent het menu met de items hierboven.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Rechtsklik op een schuifregelaar</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>Zijn eigen menu: naar deze plek, naar de uiteinden, stappen.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>Bol 1 slepen</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>Terwijl de simulatie loopt: beweegt de eerste slinger met de hand; loslaten geeft hem vrij.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Markeerlijn slepen</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Verschuift de lijn (met haar scherm) zoals haar schuifregelaar.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Korte handleiding</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>Korvando toont een keten van gekoppelde torsieslingers als een rij bolletjes. De eerste slinger wordt aangedreven, de golf loopt naar rechts en wordt aan het uiteinde teruggekaatst of loopt eruit.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Knoppen en schuifregelaars</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Opent het menu: laboratoriumweergave, tempo, enkele stap, afbeeldingen, meetwaarden, proeven, openen, opslaan, link, korte handleiding.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Lang drukken met de vinger</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>Op de keten of de infopagina, waar hij niets pakt: opent het menu zoals een rechtsklik.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Menu (knop “Menu”, rechtsklik of lang drukken)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Muis en vinger</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Laboratoriumweergave</translation>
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
        <translation>Animatie van de slingerketen</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>Markeerlijnen</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Linker markeerlijn</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Rechter markeerlijn</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Schermen aan</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Schermen uit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Reset links</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Reset rechts</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulatiesnelheid</translation>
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
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>lopende golf</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>vast uiteinde</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>los uiteinde</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>NUL</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>harmonische aandrijving van de eerste slinger</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>harmonische aandrijving van de eerste slinger aan</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>harmonische aandrijving van de eerste slinger uit</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Störung an: ein einzelner Puls</source>
        <translation>één puls starten</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Korvando-project, 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulatie</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Simulatiesnelheid</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
