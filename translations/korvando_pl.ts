<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>Nie udało się utworzyć obrazu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Uruchamia program dopasowany do okna.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Uruchamia program na pełnym ekranie.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – interaktywna symulacja mechanicznej maszyny falowej.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando: Żaden ekran nie jest osiągalny.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando: Ekran „%1” nie jest osiągalny.</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: %1 „korvando --help” pokazuje opcje.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Nieoczekiwany argument „%1”. „korvando --help” pokazuje opcje.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando: Żaden ekran nie jest osiągalny: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>Uruchamia ze współczynnikiem powiększenia F (od %1 do %2).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Stała prędkość: N cykli na sekundę (od %1 do %2; 0: tak szybko, jak to możliwe).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --zoom oczekuje liczby od %1 do %2, a nie „%3”.</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --cycle-rate oczekuje 0 lub liczby całkowitej od %1 do %2, a nie „%3”.</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Uruchamia z widokiem laboratorium.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>doświadczenie</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[doświadczenie.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando: Platforma Qt „%1” nie jest zainstalowana (zainstalowane: %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando: QT_SCALE_FACTOR „%1” nie jest użyteczną skalą (powyżej 0 do %2); program działa w skali 1.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Nieznana opcja „%1”. Doświadczenie, którego nazwa zaczyna się od „-”, otwiera „korvando -- %1” lub „korvando ./%1”; „korvando --help” pokazuje opcje.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Nieznana opcja „%1”. „korvando --help” pokazuje opcje.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>Doświadczenie (.korvando) lub link do doświadczenia („…korvando.html#experiment=…”), otwierane przy starcie.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Język interfejsu: %1; bez tej opcji język środowiska pulpitu.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando: --lang oczekuje jednego z tych kodów: %1; a nie „%2”.</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>Wartość „%1” nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>Wartość „%1” nie leży między %2 a %3.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>Wartość „%1” nie jest true ani false.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>Wartość „%1” nie jest liczbą.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>Wartość „%1” nie jest tekstem.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>Brak wartości „%1”.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Plik nie jest doświadczeniem: to nie jest poprawny obiekt JSON.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Plik nie jest doświadczeniem Korvando (brak wartości „format” lub jest błędna).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>Wersja %1 doświadczenia jest nieznana; to wydanie czyta wersję %2.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>Wartość „boundary” nie jest „running wave”, „fixed end” ani „loose end”.</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>Wartość „cycleRate” nie jest 0 i nie leży między %1 a %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>Plik „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>„%1” nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>Plik „%1” jest większy niż 1 MB, więc nie jest doświadczeniem.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Link nie zawiera doświadczenia: to nie jest poprawny obiekt JSON.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Link nie zawiera doświadczenia Korvando (brak wartości „format” lub jest błędna).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>Link zawiera znak NUL, więc nie zawiera doświadczenia.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>Plik zawiera znak NUL, więc nie jest doświadczeniem.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>Wartość „%1”, %2, jest za duża na liczbę.</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Laufende Welle</source>
        <translation>Fala bieżąca</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Fala stojąca przy końcu sztywnym</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Fala stojąca przy końcu swobodnym</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>Odbicie impulsu od końca sztywnego</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>Odbicie impulsu od końca swobodnego</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Impuls do cięższego ośrodka</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Impuls do lżejszego ośrodka</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Koniec dopasowany: bez echa</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>Fala stojąca w dwóch ośrodkach</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Zapisz obraz do druku jako SVG…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Kończy przebieg i pokazuje stronę informacyjną nad nowym łańcuchem, jak po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Przewiń tutaj</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Lewa krawędź</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Prawa krawędź</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Strona w lewo</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Strona w prawo</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Przewiń w prawo</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>Nowa wersja – odśwież</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Tempo komputera, tu %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>Link do tego doświadczenia jest w schowku: %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>Link do tego doświadczenia jest w pasku adresu, do skopiowania stamtąd: %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>Ta strona jest plikiem na tym komputerze: link otwiera doświadczenie tylko w tym pliku na tym komputerze. Aby je udostępnić, umieść stronę na platformie e-learningowej lub serwerze WWW i tam skopiuj link.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>Doświadczenie ma tempo komputera, którego strona nie ma: tutaj biegnie stale %n cykl na sekundę. Zapisane i jako link zachowuje tempo komputera, dopóki nie zostanie wybrane inne.</numerusform>
            <numerusform>Doświadczenie ma tempo komputera, którego strona nie ma: tutaj biegnie stale %n cykle na sekundę. Zapisane i jako link zachowuje tempo komputera, dopóki nie zostanie wybrane inne.</numerusform>
            <numerusform>Doświadczenie ma tempo komputera, którego strona nie ma: tutaj biegnie stale %n cykli na sekundę. Zapisane i jako link zachowuje tempo komputera, dopóki nie zostanie wybrane inne.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando: „%1” nie jest zwykłym plikiem; ustawienia pozostają domyślne i nie są zapisywane.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando: Nie udało się zapisać ustawień w „%1”.</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>Symulacja nie została uruchomiona.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>Symulacja trwa.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>Symulacja jest wstrzymana.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>Pierwsze wahadło jest pobudzane harmonicznie.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>Pierwsze wahadło podąża za zaburzeniem, pojedynczym impulsem.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>Pierwsze wahadło wygasa bez pobudzania.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>Pierwsze wahadło jest prowadzone ręką.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>Fala bieżąca.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Koniec sztywny.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Koniec swobodny.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Przesłony włączone: z lewej do wahadła %1, z prawej od wahadła %2.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>Linie znacznikowe przy wahadle %1 i wahadle %2.</translation>
    </message>
</context>
<context>
    <name>korvando::ClassroomView</name>
    <message>
        <source>Vergrößern</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Rozmiar oryginalny</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Stała prędkość</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Zapisz obraz…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>O programie Korvando</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Nie udało się zapisać obrazu jako „%1”.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Widok laboratorium</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Zapisz obraz do druku…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Zapisz obraz do druku</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>Obrazy PNG (*.png);;Grafika SVG (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-druk.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Zapisz doświadczenie…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Otwórz doświadczenie…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Zapisz doświadczenie</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Nie udało się zapisać doświadczenia jako „%1”.</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Otwórz doświadczenie</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>Doświadczenie „%1” nie zostało otwarte.</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Doświadczenia Korvando (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Doświadczenie.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Doświadczenia</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Krótka instrukcja</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Pokazuje całe okno o stopień większe (o jedną czwartą).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Pokazuje całe okno o stopień mniejsze.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Pokazuje okno znowu w oryginalnym rozmiarze.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Dopasowuje rozmiar do okna i podąża za nim, dopóki sam nie powiększysz lub nie pomniejszysz.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Pokazuje okno na całym ekranie; Esc wraca.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Pokazuje z prawej wyniki pomiarów, tłumienie, tempo maszyny, pojedynczy krok, stoper i przebieg na liniach znacznikowych.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>Fala biegnie na każdym komputerze tak samo szybko, w klatkach w rytmie ekranu.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Kopiuje do schowka obraz łańcucha z liniami znacznikowymi.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Zapisuje obraz łańcucha jako plik PNG.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Zapisuje obraz do karty pracy: duży i jasny, jako PNG lub SVG.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Otwiera zapisane doświadczenie: suwaki, warunek brzegowy, linie i widok.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Zapisuje ustawienia doświadczenia do pliku.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>Ta strona.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Wersja i licencja.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Gotowe doświadczenia: ustawiają suwaki i warunek brzegowy i uruchamiają symulację.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Interaktywna symulacja mechanicznej maszyny falowej: łańcuch sprzężonych wahadeł torsyjnych, przedstawiony jako rząd kulek.&lt;/p&gt;&lt;p&gt;Licencja: GNU General Public License, wersja 3 lub późniejsza (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Co robi każdy przycisk, każdy suwak i każdy klawisz, mówi krótka instrukcja: F1 lub w menu kontekstowym.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Obraz do druku z podpisem</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Wypisuje ustawienia i czas pod obrazem do druku, aby był czytelny bez ekranu.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Kopiuj wyniki pomiarów</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Zapisz wyniki pomiarów…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Kopiuje do schowka wyniki pomiarów z wykresu widoku laboratorium jako tabelę (do arkusza kalkulacyjnego).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Zapisuje wyniki pomiarów z wykresu widoku laboratorium jako plik CSV.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Zapisz wyniki pomiarów</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>Nie udało się zapisać wyników pomiarów jako „%1”.</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Tabele CSV (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Wyniki_pomiarów.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Obraz do druku z wykresami</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Umieszcza wykresy pokazanej strony widoku laboratorium pod obrazem do druku.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>Doświadczenie z linku nie zostało otwarte.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Kopiuje doświadczenie do schowka jako link: dołączony do adresu korvando.html otwiera je w przeglądarce, a „korvando” otwiera je z wiersza poleceń.</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Link skopiowany</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>W schowku jest to doświadczenie jako część linku: %1
Dołączony do adresu wersji przeglądarkowej otwiera tam doświadczenie; ten program otwiera je także z wiersza poleceń.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>kontynuuj jak wcześniej</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Ponownie otwiera doświadczenie w stanie z ostatniego „Koniec” i je uruchamia.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Pojedynczy krok</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>Język okna; obowiązuje od razu i przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>Jak szybko biegnie symulacja, także w zwolnionym tempie (×0,1, ×0,25, …); przy ×1 i początkowej prędkości symulacji jednostka czasu to jedna sekunda.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Wstrzymuje i przesuwa symulację o jeden krok (tak daleko, jak wybiera widok laboratorium, w przeciwnym razie o jedną klatkę).</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Widok laboratorium</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Tłumienie</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Tempo maszyny</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Pojedynczy krok</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stoppuhr starten</source>
        <translation>Uruchom stoper</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zeruj</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Wyzeruj stoper</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Wykres wychylenia od czasu</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Prędkość fali c = %1 odstępu między wahadłami na jednostkę czasu</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Długość fali λ = %1 odstępu między wahadłami</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>Znaczniki przy %1 i %2 odstępu między wahadłami, odległość %3</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>niebieski: wahadło %1, czerwony: wahadło %2</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>Wychylenie wahadła %1 (niebieski) i wahadła %2 (czerwony) w ostatnich %3 jednostkach czasu</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stoppuhr anhalten</source>
        <translation>Zatrzymaj stoper</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Doświadczenia</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Uruchom doświadczenie…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>Tak szybko, jak może ten komputer: krok i klatka jedno po drugim, dlatego nie na każdym komputerze tak samo szybko.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>czas t w jednostkach czasu</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>x w jednostkach ekranu</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Wstrzymuje i przesuwa symulację o wybrany krok.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>Wielkość pojedynczego kroku</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>jedna klatka</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>jeden cykl (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 jednostki czasu</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 jednostka czasu</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Częstość ω = %1 1/jednostkę czasu,
f = ω/2π = %2 1/jednostkę czasu</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Amplituda A = %1 jednostki ekranu</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Sprzężenie k = %1 1/jednostkę czasu²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Krok czasowy Δt = %1 jednostki czasu</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Okres T = %1 jednostki czasu</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>brak fali: ω powyżej częstości granicznej 2√k = %1 1/jednostkę czasu</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Tłumienie γ = %1 1/jednostkę czasu</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Stoper %1 jednostki czasu</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>fala bieżąca</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>koniec sztywny</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>koniec swobodny</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 jednostki czasu · ω = %2 1/jednostkę czasu (f = %3 1/jednostkę czasu) · A = %4 · k = %5 · %6 · γ = %7 1/jednostkę czasu · znaczniki przy %8 i %9 odstępu między wahadłami</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Rezonanse</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Pokazuje częstości własne, krzywą rezonansową i drgania własne.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Częstości własne</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Wybrana częstość własna: pobudzanie drga dokładnie z nią.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Częstość ω pobudzania</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>jak suwak</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>Suwak „Częstotliwość” znów określa pobudzanie.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Krzywa rezonansowa</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Drgania własne</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>brak: fala bieżąca wybiega z obrazu i nie jest odbijana</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>brak fali: ω powyżej częstości granicznej</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Energia E = %1 (ruch %2, sprzężenie %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>Krzywa rezonansowa wahadła %1</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Drgania własne od 1 do %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>brak przy fali bieżącej</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>najsilniejsze: drganie własne %1</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/jednostkę czasu)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (jednostki czasu)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>x wahadła %1 (jednostki ekranu)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Zmierz</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Mierzy punkty krzywej rezonansowej na kopiach łańcucha, podczas gdy symulacja trwa dalej.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Postęp pomiaru</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>łańcuch spoczywa</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>z impulsem</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Stoper z impulsem</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>Impuls uruchamia stoper; zatrzymuje się on, gdy grzbiet impulsu dotrze do prawej linii znacznikowej. Strona „Rezonanse” podaje wtedy jego prędkość.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Energia E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Wykres energii od czasu</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>niebieski: ruch, czerwony: sprzęż., czarny: suma</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energia łańcucha (ruch niebieski, sprzężenie czerwony, suma czarny) w ostatnich %1 jednostkach czasu</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>obliczona amplituda wahadła %1 na amplitudę pobudzania</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>zmierzona amplituda wahadła %1 na amplitudę pobudzania</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>energia kinetyczna</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>energia sprzężenia</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Do obliczenia zostaje jeszcze co najmniej %1 jednostki czasu łańcucha.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%1 z %2 punktów nieustalonych: rysowane puste, poza tabelą.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>v w odstępach wahadeł na jednostkę czasu:
fazowa (fala harmoniczna) ω·λ/2π = %1
grupowa (paczka falowa) √k·cos(π/λ) = %2
fale długie i impuls √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Do obliczenia zostaje jeszcze co najwyżej %1 jednostki czasu łańcucha.</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Impuls 1–%1: v = s / t = %2 odstępów /
(%3 − %4) jedn. czasu = %5</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>idealne końce</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>Na końcu sztywnym i swobodnym bez tłumienia wahadeł 61–65: impuls zachowuje tam swoją energię, poza tłumieniem γ.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Czas t = %1 jednostki czasu (po %2 s)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Czas t = %1 jednostki czasu (tempo maszyny)</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 odstępu</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Wybierz częstość własną: wtedy fala stojąca jest gotowa.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>węzły najwyżej %1 % strzałek,
przy γ = %2 i A = %3;
ustala się po ok. %4 jedn. czasu</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Pomiar przerwany: przesunięto prawą linię znacznikową.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Pomiar przerwany: zmieniono warunek brzegowy.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Pomiar przerwany: zmieniono sprzężenie.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Pomiar przerwany: zmieniono tłumienie.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Pomiar przerwany: przełączono idealne końce.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>Nie przyjęto: ω leży między %1 a %2, najwyższą częstością łańcucha przy k = %3.</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Ośrodki</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>Pokazuje drugi ośrodek, granicę ośrodków i ich wartości.</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>ustaw falę stojącą</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Wprowadza łańcuch w ustaloną falę stojącą wybranej częstości własnej: lekko tłumioną, ze strzałkami o amplitudzie jednej jednostki ekranu.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>niech narasta</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Uruchamia tę samą falę stojącą ze spoczynku: narasta ona w podanym czasie.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>Drugi ośrodek</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Znowu pokazuje pomiary.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>drugi ośrodek od granicy</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>Od granicy wahadła mają bezwładność m₂, a sprężyny sprzężenie k₂.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Granica przy wahadle</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Bezwładność m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Sprzężenie k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>koniec dopasowany</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>Na końcu swobodnym ostatnie wahadło ma tłumik c = Z swojego ośrodka: fala wybiega bez echa.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>wył.: łańcuch to jeden ośrodek</translation>
    </message>
    <message>
        <source>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</source>
        <translation>Ośrodek 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</translation>
    </message>
    <message>
        <source>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</source>
        <translation>Ośrodek 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</translation>
    </message>
    <message>
        <source>lange Wellen: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</source>
        <translation>fale długie: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</translation>
    </message>
    <message>
        <source>bei ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</source>
        <translation>przy ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</translation>
    </message>
    <message>
        <source>bei ω = %1 läuft keine Welle über den Übergang</source>
        <translation>przy ω = %1 żadna fala nie przechodzi przez granicę</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Częstości własne, koniec sztywny:
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>koniec swobodny: ω = %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Zyklen je Sekunde</source>
        <translation>
            <numerusform>%n cykl na sekundę</numerusform>
            <numerusform>%n cykle na sekundę</numerusform>
            <numerusform>%n cykli na sekundę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.</source>
        <translation>
            <numerusform>Stale %n cykl na sekundę, na każdym komputerze tak samo szybko.</numerusform>
            <numerusform>Stale %n cykle na sekundę, na każdym komputerze tak samo szybko.</numerusform>
            <numerusform>Stale %n cykli na sekundę, na każdym komputerze tak samo szybko.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Pomiar przerwany: zmieniono ośrodek.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>amplituda na amplitudę pobudzania</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>amplituda w % najsilniejszego</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>czerwony: pobudzanie, szary: częstości własne</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>niebieski: ośrodek 1, czerwony: ośrodek 2, czarny: suma</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energia w ośrodku 1 (niebieski), w ośrodku 2 (czerwony) i suma (czarny) w ostatnich %1 jednostkach czasu</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>zmierzone impulsem: r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>zmierzone impulsem od granicy przy wahadle %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>drugi ośrodek od wahadła %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Zamyka stronę informacyjną i uruchamia symulację z łańcuchem w spoczynku.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>Włącza i wyłącza harmoniczne pobudzanie pierwszego wahadła.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>Pojedynczy impuls: ustawia duże sprzężenie i dużą amplitudę i raz wychyla pierwsze wahadło.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Natychmiast zatrzymuje wszystkie wahadła, także podczas pauzy.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Wstrzymuje symulację i ją wznawia.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Pokazuje stronę informacyjną; łańcuch zatrzymuje się, oba pobudzenia są wyłączone.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Kończy program.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>Częstotliwość harmonicznego pobudzania.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>Jak daleko pobudzanie wychyla pierwsze wahadło.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>Jak silnie sprzężone są sąsiednie wahadła: im silniej, tym szybciej biegnie fala.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>Ile czasu symulacji przesuwa jeden krok.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>Fala wybiega z obrazu z prawej i nie wraca.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>Ostatnie wahadło jest unieruchomione: fala odbija się ze zmianą fazy.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>Ostatnie wahadło jest swobodne: fala odbija się bez zmiany fazy.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>Dwa suwaki przesuwają lewą i prawą linię znacznikową.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Przywraca lewą linię do lewej krawędzi, prawą do prawej.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Poszerza linie w przesłony, które zakrywają łańcuch na lewo i na prawo od nich, i znów je zwęża.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>Ta krótka instrukcja</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Opuść pełny ekran</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>Do następnego, do poprzedniego elementu sterującego; żółta ramka pokazuje, gdzie jesteś.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Naciska przycisk w ramce lub wybiera pole opcji.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Strzałki, Page Up/Down</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Przesuwają suwak w ramce o jeden krok.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Przesuwają suwak na jego koniec.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Kliknięcie</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>Na przycisku: naciska go; w polu opcji: wybiera je.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Prawy klik w oknie</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Otwiera menu z powyższymi pozycjami.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Prawy klik na suwaku</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>Jego własne menu: w to miejsce, na końce, kroki.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>Przeciągnij kulkę 1</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>Podczas symulacji: prowadzi pierwsze wahadło ręką; puszczenie je uwalnia.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Przeciągnij linię znacznikową</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Przesuwa linię (z jej przesłoną) jak jej suwak.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Krótka instrukcja</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>Korvando pokazuje łańcuch sprzężonych wahadeł torsyjnych jako rząd kulek. Pierwsze wahadło jest pobudzane, fala biegnie w prawo i na końcu odbija się albo wybiega.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Przyciski i suwaki</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Otwiera menu: widok laboratorium, tempo, pojedynczy krok, obrazy, pomiary, doświadczenia, otwórz, zapisz, link, krótka instrukcja.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Długie naciśnięcie palcem</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>Na łańcuchu lub stronie informacyjnej, tam gdzie niczego nie chwyta: otwiera menu jak prawy klik.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Menu (przycisk „Menu”, prawy klik lub długie naciśnięcie)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Mysz i palec</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Widok laboratorium</translation>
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
        <translation>Animacja łańcucha wahadeł</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>Znaczniki</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Lewa linia znacznikowa</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Prawa linia znacznikowa</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Przesłony wł.</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Przesłony wył.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Reset lewej</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Reset prawej</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Prędkość symulacji</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Częst.</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <translation>Sprzęż.</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>fala bieżąca</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>k. sztywny</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>k. swobodny</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>ZERO</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>harmoniczne pobudzanie pierwszego wahadła</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>harmoniczne pobudzanie pierwszego wahadła włączone</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>harmoniczne pobudzanie pierwszego wahadła wyłączone</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Störung an: ein einzelner Puls</source>
        <translation>uruchom pojedynczy impuls</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Projekt Korvando, 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Symulacja</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Sprzężenie</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Prędkość symulacji</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
