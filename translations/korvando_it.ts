<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>Non è stato possibile creare l’immagine.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Si avvia adattato alla finestra.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Si avvia a schermo intero.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – simulazione interattiva di una macchina delle onde meccanica.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando: nessuno schermo raggiungibile.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando: lo schermo «%1» non è raggiungibile.</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: %1 «korvando --help» mostra le opzioni.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: argomento inatteso «%1». «korvando --help» mostra le opzioni.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando: nessuno schermo raggiungibile: né DISPLAY né WAYLAND_DISPLAY sono impostati.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>Si avvia con il fattore di zoom F (da %1 a %2).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Velocità costante: N cicli al secondo (da %1 a %2; 0: il più veloce possibile).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --zoom richiede un numero da %1 a %2, non «%3».</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --cycle-rate richiede 0 o un numero intero da %1 a %2, non «%3».</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Si avvia con la vista di laboratorio.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>esperimento</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[esperimento.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando: la piattaforma Qt «%1» non è installata (installate: %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando: QT_SCALE_FACTOR «%1» non è una scala utilizzabile (oltre 0 fino a %2); il programma usa la scala 1.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: opzione sconosciuta «%1». Un esperimento il cui nome inizia con «-» si apre con «korvando -- %1» o «korvando ./%1»; «korvando --help» mostra le opzioni.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: opzione sconosciuta «%1». «korvando --help» mostra le opzioni.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>Un esperimento (.korvando) o un link a un esperimento («…korvando.html#experiment=…») da aprire all’avvio.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Lingua dell’interfaccia: %1; senza l’opzione, la lingua dell’ambiente desktop.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando: --lang richiede uno di questi codici: %1; non «%2».</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>Il valore «%1» non è un numero intero.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>Il valore «%1» non è compreso tra %2 e %3.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>Il valore «%1» non è true o false.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>Il valore «%1» non è un numero.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>Il valore «%1» non è un testo.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>Manca il valore «%1».</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Il file non è un esperimento: non è un oggetto JSON valido.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Il file non è un esperimento di Korvando (il valore «format» manca o è errato).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>La versione %1 dell’esperimento è sconosciuta; questa edizione legge la versione %2.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>Il valore «boundary» non è «running wave», «fixed end» o «loose end».</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>Il valore «cycleRate» non è 0 e non è compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>Il file «%1» non esiste.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>«%1» non è un file regolare.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>Il file «%1» è più grande di 1 MB e quindi non è un esperimento.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Il file «%1» non può essere letto: %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Il link non contiene alcun esperimento: non è un oggetto JSON valido.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Il link non contiene alcun esperimento di Korvando (il valore «format» manca o è errato).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>Il link contiene un carattere nullo e quindi nessun esperimento.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>Il file contiene un carattere nullo e quindi non è un esperimento.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>Il valore «%1», %2, è troppo grande per un numero.</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Laufende Welle</source>
        <translation>Onda progressiva</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Onda stazionaria con estremo fisso</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Onda stazionaria con estremo libero</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>Riflessione di un impulso all’estremo fisso</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>Riflessione di un impulso all’estremo libero</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Impulso verso un mezzo più pesante</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Impulso verso un mezzo più leggero</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Estremo adattato: nessuna eco</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>Onda stazionaria in due mezzi</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Salva immagine per la stampa come SVG…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Termina la simulazione e mostra la pagina informativa sopra una catena nuova, come dopo un nuovo avvio.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Scorri qui</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Bordo sinistro</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Bordo destro</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Pagina a sinistra</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Pagina a destra</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>Nuova versione – ricarica</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Ritmo del computer, qui %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>Negli appunti c’è il link a questo esperimento: %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>Il link a questo esperimento è nella barra degli indirizzi, da copiare da lì: %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>Questa pagina è un file su questo computer: il link apre l’esperimento solo in questo file su questo computer. Per condividerlo, mettere la pagina su una piattaforma didattica o un server web e copiare lì il link.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>L’esperimento ha il ritmo del computer, che la pagina non ha: qui procede costante a %n ciclo al secondo. Salvato e come link mantiene il ritmo del computer finché non se ne sceglie un altro.</numerusform>
            <numerusform>L’esperimento ha il ritmo del computer, che la pagina non ha: qui procede costante a %n cicli al secondo. Salvato e come link mantiene il ritmo del computer finché non se ne sceglie un altro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando: «%1» non è un file regolare; le impostazioni restano quelle predefinite e non vengono salvate.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando: non è stato possibile scrivere le impostazioni in «%1».</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>La simulazione non è avviata.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>La simulazione è in corso.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>La simulazione è in pausa.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>Il primo pendolo è eccitato armonicamente.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>Il primo pendolo segue una perturbazione, un singolo impulso.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>Il primo pendolo si smorza senza eccitazione.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>Il primo pendolo è guidato a mano.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>Onda progressiva.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Estremo fisso.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Estremo libero.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Schermi attivi: a sinistra fino al pendolo %1, a destra dal pendolo %2.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>Linee di riferimento al pendolo %1 e al pendolo %2.</translation>
    </message>
</context>
<context>
    <name>korvando::ClassroomView</name>
    <message>
        <source>Vergrößern</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Velocità costante</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>Informazioni su Korvando</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Non è stato possibile salvare l’immagine come «%1».</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Vista di laboratorio</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Salva immagine per la stampa…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Salva immagine per la stampa</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>Immagini PNG (*.png);;Grafica SVG (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-stampa.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Salva esperimento…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Apri esperimento…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Salva esperimento</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Non è stato possibile salvare l’esperimento come «%1».</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Apri esperimento</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>L’esperimento «%1» non è stato aperto.</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Esperimenti Korvando (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Esperimento.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Esperimenti</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Mostra tutta la finestra un livello più grande (di un quarto).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Mostra tutta la finestra un livello più piccola.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Mostra di nuovo la finestra nella dimensione originale.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Adatta la dimensione alla finestra e la segue, finché non ingrandisci o riduci tu stesso.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Mostra la finestra a schermo intero; Esc torna indietro.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Mostra a destra valori misurati, smorzamento, ritmo della macchina, passo singolo, cronometro e l’andamento alle linee di riferimento.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>L’onda procede alla stessa velocità su ogni computer, a fotogrammi al ritmo dello schermo.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Copia negli appunti l’immagine della catena con le linee di riferimento.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Salva l’immagine della catena come file PNG.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Salva l’immagine per una scheda di lavoro: grande e chiara, come PNG o SVG.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Apre un esperimento salvato: cursori, condizione al contorno, linee e vista.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Salva in un file le impostazioni dell’esperimento.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>Questa pagina.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Versione e licenza.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Esperimenti pronti: impostano i cursori e la condizione al contorno e avviano la simulazione.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Una simulazione interattiva di una macchina delle onde meccanica: una catena di pendoli di torsione accoppiati, rappresentata come una fila di sfere.&lt;/p&gt;&lt;p&gt;Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Che cosa fa ogni pulsante, ogni cursore e ogni tasto lo dice la guida rapida: F1 o nel menu contestuale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Immagine di stampa con didascalia</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Scrive le impostazioni e il tempo sotto l’immagine per la stampa, così che sia leggibile senza lo schermo.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Copia valori misurati</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Salva valori misurati…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Copia negli appunti i valori misurati del diagramma della vista di laboratorio come tabella (per un foglio di calcolo).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Salva i valori misurati del diagramma della vista di laboratorio come file CSV.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Salva valori misurati</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>Non è stato possibile salvare i valori misurati come «%1».</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Tabelle CSV (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Valori_misurati.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Immagine di stampa con i diagrammi</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Mette i diagrammi della pagina mostrata della vista di laboratorio sotto l’immagine per la stampa.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>L’esperimento del link non è stato aperto.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Copia negli appunti l’esperimento come link: aggiunto all’indirizzo di korvando.html lo apre nel browser, e «korvando» lo apre dalla riga di comando.</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>Negli appunti c’è questo esperimento come parte di un link: %1
Aggiunto all’indirizzo della versione per browser, apre lì l’esperimento; questo programma lo apre anche dalla sua riga di comando.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>continua come prima</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Riapre l’esperimento com’era all’ultimo «Esci» e lo avvia.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Passo singolo</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>La lingua della finestra; vale subito e al prossimo avvio.</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>Quanto velocemente procede la simulazione, anche al rallentatore (×0,1, ×0,25, …); a ×1 e con la velocità di simulazione iniziale un’unità di tempo è un secondo.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Mette in pausa e fa avanzare la simulazione di un passo (quanto lo sceglie la vista di laboratorio, altrimenti di un fotogramma).</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Vista di laboratorio</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Ritmo della macchina</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Passo singolo</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stoppuhr starten</source>
        <translation>Avvia cronometro</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Azzera cronometro</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Diagramma spostamento-tempo</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Velocità dell’onda c = %1 distanze tra pendoli per unità di tempo</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Lunghezza d’onda λ = %1 distanze tra pendoli</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>Linee a %1 e %2 distanze tra pendoli, distanza %3</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>blu: pendolo %1, rosso: pendolo %2</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>Spostamento del pendolo %1 (blu) e del pendolo %2 (rosso) nelle ultime %3 unità di tempo</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stoppuhr anhalten</source>
        <translation>Ferma cronometro</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Esperimenti</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Avvia un esperimento…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>Il più veloce possibile per questo computer: un passo e un fotogramma dopo l’altro, quindi non alla stessa velocità su ogni computer.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>tempo t in unità di tempo</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>x in unità dello schermo</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Mette in pausa e fa avanzare la simulazione del passo scelto.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>Ampiezza del passo singolo</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>un fotogramma</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>un ciclo (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 unità di tempo</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 unità di tempo</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Frequenza ω = %1 1/unità di tempo,
f = ω/2π = %2 1/unità di tempo</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Ampiezza A = %1 unità dello schermo</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Accoppiamento k = %1 1/unità di tempo²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Passo temporale Δt = %1 unità di tempo</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Periodo T = %1 unità di tempo</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>nessuna onda: ω sopra la frequenza di taglio 2√k = %1 1/unità di tempo</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Smorzamento γ = %1 1/unità di tempo</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Cronometro %1 unità di tempo</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>onda progressiva</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>estremo fisso</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>estremo libero</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 unità di tempo · ω = %2 1/unità di tempo (f = %3 1/unità di tempo) · A = %4 · k = %5 · %6 · γ = %7 1/unità di tempo · linee a %8 e %9 distanze tra pendoli</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Risonanze</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Mostra le frequenze proprie, la curva di risonanza e i modi normali.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Frequenze proprie</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Scelta una frequenza propria: l’eccitazione oscilla esattamente a quella frequenza.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Frequenza ω dell’eccitazione</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>come il cursore</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>Il cursore «Frequenza» determina di nuovo l’eccitazione.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Curva di risonanza</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Modi normali</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>nessuno: l’onda progressiva esce dall’immagine e non viene riflessa</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>nessuna onda: ω sopra la frequenza di taglio</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Energia E = %1 (moto %2, accoppiamento %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>Curva di risonanza del pendolo %1</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Modi normali da 1 a %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>nessuno con l’onda progressiva</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>il più forte: modo %1</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/unità di tempo)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (unità di tempo)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>x del pendolo %1 (unità dello schermo)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Misura punti della curva di risonanza su copie della catena, mentre la simulazione continua.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Avanzamento della misura</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>la catena è ferma</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>a impulso</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Cronometro con l’impulso</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>L’impulso avvia il cronometro; si ferma quando la sua cresta raggiunge la linea di riferimento destra. La pagina «Risonanze» indica poi la sua velocità.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Energia E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagramma</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Diagramma energia-tempo</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>blu: moto, rosso: accoppiamento, nero: somma</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energia della catena (moto blu, accoppiamento rosso, somma nero) nelle ultime %1 unità di tempo</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>ampiezza calcolata del pendolo %1 per ampiezza dell’eccitazione</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>ampiezza misurata del pendolo %1 per ampiezza dell’eccitazione</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>energia cinetica</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>energia di accoppiamento</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Restano da calcolare almeno %1 unità di tempo della catena.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%1 di %2 punti non a regime: disegnati vuoti, esclusi dalla tabella.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>v in distanze tra pendoli per unità di tempo:
fase (onda armonica) ω·λ/2π = %1
gruppo (pacchetto d’onde) √k·cos(π/λ) = %2
onde lunghe e un impulso √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Restano da calcolare al massimo %1 unità di tempo della catena.</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Impulso 1–%1: v = s / t = %2 distanze /
(%3 − %4) unità di tempo = %5</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>estremi ideali</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>All’estremo fisso e a quello libero senza lo smorzamento dei pendoli da 61 a 65: lì un impulso conserva la sua energia, salvo lo smorzamento γ.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Tempo t = %1 u. di tempo (%2 s l’una)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Tempo t = %1 u. di tempo (ritmo macchina)</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 distanze</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Scegliere una frequenza propria: poi è pronta un’onda stazionaria.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>nodi al massimo il %1 % dei ventri,
con γ = %2 e A = %3;
a regime dopo circa %4 unità di tempo</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Misura interrotta: la linea di riferimento destra è stata spostata.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Misura interrotta: la condizione al contorno è stata cambiata.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Misura interrotta: l’accoppiamento è stato cambiato.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Misura interrotta: lo smorzamento è stato cambiato.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Misura interrotta: gli estremi ideali sono stati commutati.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>Non applicato: ω è tra %1 e %2, la frequenza più alta della catena con k = %3.</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Mezzi</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>Mostra il secondo mezzo, la giunzione e i loro valori.</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>imposta onda stazionaria</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Porta la catena nell’onda stazionaria a regime della frequenza propria scelta: poco smorzata, ventri di un’unità dello schermo.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>lasciar crescere</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Avvia la stessa onda stazionaria da ferma: cresce fino a regime nel tempo indicato.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>Secondo mezzo</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Mostra di nuovo i valori misurati.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>secondo mezzo dalla giunzione</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>Dalla giunzione in poi i pendoli hanno l’inerzia m₂ e le molle l’accoppiamento k₂.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Giunzione al pendolo</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Inerzia m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Accoppiamento k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>estremo adattato</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>All’estremo libero l’ultimo pendolo porta uno smorzatore c = Z del suo mezzo: l’onda esce senza eco.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>no: la catena è un solo mezzo</translation>
    </message>
    <message>
        <source>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</source>
        <translation>Mezzo 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</translation>
    </message>
    <message>
        <source>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</source>
        <translation>Mezzo 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</translation>
    </message>
    <message>
        <source>lange Wellen: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</source>
        <translation>onde lunghe: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</translation>
    </message>
    <message>
        <source>bei ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</source>
        <translation>a ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</translation>
    </message>
    <message>
        <source>bei ω = %1 läuft keine Welle über den Übergang</source>
        <translation>a ω = %1 nessuna onda attraversa la giunzione</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Frequenze proprie, estremo fisso:
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>estremo libero: ω = %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Zyklen je Sekunde</source>
        <translation>
            <numerusform>%n ciclo al secondo</numerusform>
            <numerusform>%n cicli al secondo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.</source>
        <translation>
            <numerusform>Costante, %n ciclo al secondo, alla stessa velocità su ogni computer.</numerusform>
            <numerusform>Costante, %n cicli al secondo, alla stessa velocità su ogni computer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Misura interrotta: il mezzo è stato cambiato.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>ampiezza per ampiezza dell’eccitazione</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>ampiezza in % del più forte</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>rosso: l’eccitazione, grigio: frequenze proprie</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>blu: mezzo 1, rosso: mezzo 2, nero: somma</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energia nel mezzo 1 (blu), nel mezzo 2 (rosso) e somma (nero) nelle ultime %1 unità di tempo</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>misurato con un impulso: r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>misurato con un impulso dalla giunzione al pendolo %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>secondo mezzo dal pendolo %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Chiude la pagina informativa e avvia la simulazione con la catena ferma.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>Attiva e disattiva l’eccitazione armonica del primo pendolo.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>Un singolo impulso: imposta un accoppiamento e un’ampiezza grandi e sposta una volta il primo pendolo.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Ferma subito tutti i pendoli, anche in pausa.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Mette in pausa la simulazione e la riprende.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Mostra la pagina informativa; la catena si ferma, entrambe le eccitazioni sono spente.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Termina il programma.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>La frequenza dell’eccitazione armonica.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>Di quanto l’eccitazione sposta il primo pendolo.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>Quanto sono accoppiati i pendoli vicini: più forte è l’accoppiamento, più veloce corre l’onda.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>Quanto tempo simulato fa avanzare un passo.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>L’onda esce dall’immagine a destra e non ritorna.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>L’ultimo pendolo è bloccato: l’onda viene riflessa con salto di fase.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>L’ultimo pendolo è libero: l’onda viene riflessa senza salto di fase.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>I due cursori spostano la linea di riferimento sinistra e quella destra.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Riporta la linea sinistra al bordo sinistro, quella destra al bordo destro.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Allarga le linee in schermi che coprono la catena alla loro sinistra e destra, e le rende di nuovo sottili.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>Questa guida rapida</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Esci dallo schermo intero</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>Al controllo successivo, a quello precedente; una cornice gialla mostra dove sei.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Barra spaziatrice</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Preme il pulsante con la cornice o sceglie il pulsante di opzione.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Tasti freccia, Pag su/giù</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Spostano di un passo il cursore con la cornice.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, Fine</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Portano il cursore a un suo estremo.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>Su un pulsante: lo preme; nella casella di un pulsante di opzione: lo sceglie.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Clic destro nella finestra</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Apre il menu con le voci qui sopra.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Clic destro su un cursore</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>Il suo menu: a questo punto, agli estremi, passi.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>Trascina la sfera 1</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>Mentre la simulazione è in corso: guida a mano il primo pendolo; rilasciarlo lo libera.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Trascina una linea di riferimento</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Sposta la linea (con il suo schermo) come il suo cursore.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>Korvando mostra una catena di pendoli di torsione accoppiati come una fila di sfere. Il primo pendolo viene eccitato, l’onda corre verso destra e all’estremo viene riflessa o esce.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Pulsanti e cursori</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Apre il menu: vista di laboratorio, ritmo, passo singolo, immagini, valori misurati, esperimenti, apri, salva, link, guida rapida.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Pressione prolungata col dito</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>Sulla catena o sulla pagina informativa, dove non afferra nulla: apre il menu come un clic destro.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Menu (pulsante «Menu», clic destro o pressione prolungata)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Mouse e dito</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Vista di laboratorio</translation>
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
        <translation>Animazione della catena di pendoli</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>Linee di rif.</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Linea di riferimento sinistra</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Linea di riferimento destra</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Schermi sì</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Schermi no</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Reset sinistra</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Reset destra</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Velocità di simulazione</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <translation>Accopp.</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>onda progressiva</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>estremo fisso</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>estremo libero</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>ZERO</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>eccitazione armonica del primo pendolo</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>eccitazione armonica del primo pendolo attiva</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>eccitazione armonica del primo pendolo disattiva</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Impulso</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Störung an: ein einzelner Puls</source>
        <translation>avvia un singolo impulso</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Progetto Korvando, 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulazione</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Accoppiamento</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Velocità di simulazione</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
