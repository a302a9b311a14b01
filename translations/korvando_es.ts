<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>No se pudo crear la imagen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Se inicia ajustado a la ventana.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Se inicia en pantalla completa.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – simulación interactiva de una máquina de ondas mecánica.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando: No se puede acceder a ninguna pantalla.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando: No se puede acceder a la pantalla «%1».</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: %1 «korvando --help» muestra las opciones.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Argumento inesperado «%1». «korvando --help» muestra las opciones.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando: No se puede acceder a ninguna pantalla: no están definidos ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>Se inicia con el factor de zoom F (%1 a %2).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Velocidad constante: N ciclos por segundo (%1 a %2; 0: lo más rápido posible).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --zoom espera un número de %1 a %2, no «%3».</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --cycle-rate espera 0 o un número entero de %1 a %2, no «%3».</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Se inicia con la vista de laboratorio.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>experimento</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[experimento.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando: La plataforma Qt «%1» no está instalada (instaladas: %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando: QT_SCALE_FACTOR «%1» no es una escala utilizable (más de 0 hasta %2); el programa funciona a escala 1.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Opción desconocida «%1». Un experimento cuyo nombre empieza por «-» se abre con «korvando -- %1» o «korvando ./%1»; «korvando --help» muestra las opciones.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Opción desconocida «%1». «korvando --help» muestra las opciones.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>Un experimento (.korvando) o un enlace a un experimento («…korvando.html#experiment=…») que se abre al iniciar.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Idioma de la interfaz: %1; sin la opción, el idioma del escritorio.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando: --lang espera uno de estos códigos: %1; no «%2».</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>El valor «%1» no es un número entero.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>El valor «%1» no está entre %2 y %3.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>El valor «%1» no es true ni false.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>El valor «%1» no es un número.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>El valor «%1» no es un texto.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>Falta el valor «%1».</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>El archivo no es un experimento: no es un objeto JSON válido.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>El archivo no es un experimento de Korvando (falta el valor «format» o es incorrecto).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>La versión %1 del experimento es desconocida; esta edición lee la versión %2.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>El valor «boundary» no es «running wave», «fixed end» ni «loose end».</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>El valor «cycleRate» no es 0 ni está entre %1 y %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>«%1» no es un archivo normal.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>El archivo «%1» ocupa más de 1 MB y, por tanto, no es un experimento.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>El enlace no contiene ningún experimento: no es un objeto JSON válido.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>El enlace no contiene ningún experimento de Korvando (falta el valor «format» o es incorrecto).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>El enlace contiene un carácter nulo y, por tanto, ningún experimento.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>El archivo contiene un carácter nulo y, por tanto, no es un experimento.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>El valor «%1», %2, es demasiado grande para un número.</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Laufende Welle</source>
        <translation>Onda viajera</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Onda estacionaria en el extremo fijo</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Onda estacionaria en el extremo libre</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>Reflexión de un pulso en el extremo fijo</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>Reflexión de un pulso en el extremo libre</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Pulso hacia un medio más pesado</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Pulso hacia un medio más ligero</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Extremo adaptado: sin eco</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>Onda estacionaria en dos medios</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Guardar imagen para imprimir como SVG…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Termina la simulación y muestra la página de información sobre una cadena en reposo, como tras un nuevo inicio.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Desplazar hasta aquí</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Una página a la izquierda</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Una página a la derecha</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Desplazar a la derecha</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>Nueva versión – recargar</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Ritmo del ordenador, aquí %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>El enlace a este experimento está en el portapapeles: %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>El enlace a este experimento está en la barra de direcciones, para copiarlo desde allí: %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>Esta página es un archivo en este ordenador: el enlace abre el experimento solo en este archivo de este ordenador. Para compartirlo, subir la página a una plataforma educativa o a un servidor web y copiar allí el enlace.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>El experimento tiene el ritmo del ordenador, que la página no tiene: aquí avanza de forma constante a %n ciclo por segundo. Guardado y como enlace conserva el ritmo del ordenador hasta que se elija otro.</numerusform>
            <numerusform>El experimento tiene el ritmo del ordenador, que la página no tiene: aquí avanza de forma constante a %n ciclos por segundo. Guardado y como enlace conserva el ritmo del ordenador hasta que se elija otro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando: «%1» no es un archivo normal; los ajustes quedan en sus valores predeterminados y no se guardan.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando: No se pudieron escribir los ajustes en «%1».</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>La simulación no ha comenzado.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>La simulación está en marcha.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>La simulación está en pausa.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>El primer péndulo recibe una excitación armónica.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>El primer péndulo sigue una perturbación, un único pulso.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>El primer péndulo se amortigua sin excitación.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>El primer péndulo se mueve a mano.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>Onda viajera.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Extremo fijo.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Extremo libre.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Cortinas puestas: a la izquierda hasta el péndulo %1, a la derecha desde el péndulo %2.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>Líneas de marca en el péndulo %1 y el péndulo %2.</translation>
    </message>
</context>
<context>
    <name>korvando::ClassroomView</name>
    <message>
        <source>Vergrößern</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Velocidad constante</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>Acerca de Korvando</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>No se pudo guardar la imagen como «%1».</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Vista de laboratorio</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Guardar imagen para imprimir…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Guardar imagen para imprimir</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>Imágenes PNG (*.png);;Gráficos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-impresion.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Guardar experimento…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Abrir experimento…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Guardar experimento</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>No se pudo guardar el experimento como «%1».</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Abrir experimento</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>No se abrió el experimento «%1».</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Experimentos de Korvando (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Experimento.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Experimentos</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guía rápida</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Muestra toda la ventana un paso más grande (en una cuarta parte).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Muestra toda la ventana un paso más pequeña.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Vuelve a mostrar la ventana en su tamaño original.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Ajusta el tamaño a la ventana y la sigue hasta que usted amplíe o reduzca.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Muestra la ventana en toda la pantalla; Esc vuelve.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Muestra a la derecha las medidas, el amortiguamiento, el ritmo de la máquina, el paso a paso, el cronómetro y la evolución en las líneas de marca.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>La onda avanza igual de rápido en cualquier ordenador, en imágenes al ritmo de la pantalla.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Copia en el portapapeles la imagen de la cadena con las líneas de marca.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Guarda la imagen de la cadena como archivo PNG.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Guarda la imagen para una hoja de trabajo: grande y clara, como PNG o SVG.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Abre un experimento guardado: controles deslizantes, condición de contorno, líneas y vista.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Guarda los ajustes del experimento en un archivo.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>Esta página.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Versión y licencia.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Experimentos preparados: ajustan los controles y la condición de contorno e inician la simulación.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Una simulación interactiva de una máquina de ondas mecánica: una cadena de péndulos de torsión acoplados, representada como una fila de bolas.&lt;/p&gt;&lt;p&gt;Licencia: GNU General Public License, versión 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Lo que hace cada botón, cada control deslizante y cada tecla lo explica la guía rápida: F1 o en el menú contextual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Imagen de impresión con pie</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Escribe los ajustes y el tiempo bajo la imagen para imprimir, para que se entienda sin la pantalla.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Copiar medidas</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Guardar medidas…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Copia las medidas del diagrama de la vista de laboratorio en el portapapeles como tabla (para una hoja de cálculo).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Guarda las medidas del diagrama de la vista de laboratorio como archivo CSV.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Guardar medidas</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>No se pudieron guardar las medidas como «%1».</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Tablas CSV (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Medidas.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Imagen de impresión con los diagramas</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Coloca los diagramas de la página mostrada de la vista de laboratorio bajo la imagen para imprimir.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>No se abrió el experimento del enlace.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Copia el experimento en el portapapeles como enlace: añadido a la dirección de korvando.html lo abre en el navegador, y «korvando» lo abre desde la línea de órdenes.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>El idioma de la ventana; se aplica al instante y en el próximo inicio.</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>Este experimento está en el portapapeles como parte de un enlace: %1
Añadido a la dirección de la versión para navegador, abre allí el experimento; este programa también lo abre desde su línea de órdenes.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>continuar como antes</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Vuelve a abrir el experimento como estaba en el último «Salir» y lo inicia.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>Lo rápido que avanza la simulación, también a cámara lenta (×0,1, ×0,25, …); con ×1 y la velocidad de simulación inicial, una unidad de tiempo es un segundo.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Pausa y avanza la simulación un paso (lo que elija la vista de laboratorio; si no, una imagen).</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Vista de laboratorio</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Amortiguamiento</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Ritmo de la máquina</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stoppuhr starten</source>
        <translation>Iniciar cronómetro</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Poner a cero el cronómetro</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Diagrama elongación-tiempo</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Velocidad de la onda c = %1 separaciones por unidad de tiempo</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Longitud de onda λ = %1 separaciones</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>Marcas en %1 y %2 separaciones, distancia %3</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>azul: péndulo %1, rojo: péndulo %2</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>Elongación del péndulo %1 (azul) y del péndulo %2 (rojo) en las últimas %3 unidades de tiempo</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stoppuhr anhalten</source>
        <translation>Parar cronómetro</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Experimentos</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Iniciar un experimento…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>Tan rápido como pueda este ordenador: un paso y una imagen tras otra, así que no igual de rápido en cualquier ordenador.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>tiempo t en unidades de tiempo</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>x en unidades de pantalla</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Pausa y avanza la simulación el paso elegido.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>Longitud del paso a paso</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>una imagen</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>un ciclo (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 unidades de tiempo</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 unidad de tiempo</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Frecuencia ω = %1 1/unidad de tiempo,
f = ω/2π = %2 1/unidad de tiempo</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Amplitud A = %1 unidades de pantalla</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Acoplamiento k = %1 1/unidad de tiempo²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Paso temporal Δt = %1 unidades de tiempo</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Periodo T = %1 unidades de tiempo</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>no hay onda: ω por encima de la frecuencia de corte 2√k = %1 1/unidad de tiempo</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Amortiguamiento γ = %1 1/unidad de tiempo</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Cronómetro %1 unidades de tiempo</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>onda viajera</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>extremo fijo</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>extremo libre</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 unidades de tiempo · ω = %2 1/unidad de tiempo (f = %3 1/unidad de tiempo) · A = %4 · k = %5 · %6 · γ = %7 1/unidad de tiempo · marcas en %8 y %9 separaciones</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Resonancias</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Muestra las frecuencias propias, la curva de resonancia y los modos normales.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Frecuencias propias</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Elegida una frecuencia propia: la excitación oscila exactamente con ella.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Frecuencia ω de la excitación</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>como el control</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>El control «Frecuencia» vuelve a fijar la excitación.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Curva de resonancia</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Modos normales</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>ninguna: la onda viajera sale de la imagen y no se refleja</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>no hay onda: ω por encima de la frecuencia de corte</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Energía E = %1 (movimiento %2, acoplamiento %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>Curva de resonancia del péndulo %1</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Modos normales 1 a %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>ninguno con la onda viajera</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>el más fuerte: modo %1</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/unidad de tiempo)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (unidades de tiempo)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>x del péndulo %1 (unidades de pantalla)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Mide puntos de la curva de resonancia en copias de la cadena mientras la simulación continúa.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Progreso de la medida</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>la cadena está en reposo</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>con pulso</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Cronómetro con el pulso</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>El pulso pone en marcha el cronómetro; se detiene cuando su cresta llega a la línea de marca derecha. La página «Resonancias» da entonces su velocidad.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Energía E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Diagrama energía-tiempo</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>azul: movimiento, rojo: acoplamiento, negro: suma</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energía de la cadena (movimiento en azul, acoplamiento en rojo, suma en negro) en las últimas %1 unidades de tiempo</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>amplitud calculada del péndulo %1 por amplitud de la excitación</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>amplitud medida del péndulo %1 por amplitud de la excitación</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>energía cinética</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>energía de acoplamiento</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Quedan al menos %1 unidades de tiempo de la cadena por calcular.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%1 de %2 puntos sin estabilizar: dibujados huecos, fuera de la tabla.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>v en separaciones por unidad de tiempo:
fase (onda armónica) ω·λ/2π = %1
grupo (paquete de ondas) √k·cos(π/λ) = %2
ondas largas y un pulso √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Quedan como mucho %1 unidades de tiempo de la cadena por calcular.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Tiempo t = %1 u. de tiempo (%2 s cada una)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Tiempo t = %1 u. de tiempo (ritmo máquina)</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 separaciones</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Elegir una frecuencia propia: así queda lista una onda estacionaria.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>nodos como máximo el %1 % de los vientres,
con γ = %2 y A = %3;
establecida tras unas %4 unidades de tiempo</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Pulso 1 a %1: v = s / t = %2 separaciones /
(%3 − %4) unidades de tiempo = %5</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Medida interrumpida: se movió la línea de marca derecha.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Medida interrumpida: se cambió la condición de contorno.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Medida interrumpida: se cambió el acoplamiento.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Medida interrumpida: se cambió el amortiguamiento.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Medida interrumpida: se conmutaron los extremos ideales.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>No aplicado: ω está entre %1 y %2, la frecuencia más alta de la cadena con k = %3.</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>Muestra el segundo medio, la unión y sus valores.</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>extr. ideales</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>En el extremo fijo y en el libre sin el amortiguamiento de los péndulos 61 a 65: un pulso conserva allí su energía, salvo el amortiguamiento γ.</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>crear onda estacionaria</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Pone la cadena en la onda estacionaria ya establecida de la frecuencia propia elegida: poco amortiguada, con vientres de una unidad de pantalla.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>dejar que se forme</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Inicia la misma onda estacionaria desde el reposo: se forma en el tiempo indicado.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>Segundo medio</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Vuelve a mostrar las medidas.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>segundo medio desde la unión</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>Desde la unión, los péndulos tienen la inercia m₂ y los muelles el acoplamiento k₂.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Unión en el péndulo</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Inercia m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Acoplamiento k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>extremo adaptado</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>En el extremo libre, el último péndulo lleva un amortiguador c = Z de su medio: la onda sale sin eco.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>no: la cadena es un solo medio</translation>
    </message>
    <message>
        <source>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</source>
        <translation>Medio 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</translation>
    </message>
    <message>
        <source>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</source>
        <translation>Medio 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</translation>
    </message>
    <message>
        <source>lange Wellen: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</source>
        <translation>ondas largas: r = %1, t = %2,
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
        <translation>a ω = %1 ninguna onda cruza la unión</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Frecuencias propias, extremo fijo:
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>extremo libre: ω = %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Zyklen je Sekunde</source>
        <translation>
            <numerusform>%n ciclo por segundo</numerusform>
            <numerusform>%n ciclos por segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.</source>
        <translation>
            <numerusform>Constante: %n ciclo por segundo, igual de rápido en cualquier ordenador.</numerusform>
            <numerusform>Constante: %n ciclos por segundo, igual de rápido en cualquier ordenador.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Medición interrumpida: se cambió el medio.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>amplitud por amplitud de la excitación</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>amplitud en % del más fuerte</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>rojo: la excitación, gris: frecuencias propias</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>azul: medio 1, rojo: medio 2, negro: suma</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energía en el medio 1 (azul), en el medio 2 (rojo) y suma (negro) en las últimas %1 unidades de tiempo</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>medido con un pulso: r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>medido con un pulso desde la unión en el péndulo %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>segundo medio desde el péndulo %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Cierra la página de información e inicia la simulación con la cadena en reposo.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>Activa y desactiva la excitación armónica del primer péndulo.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>Un único pulso: ajusta un acoplamiento y una amplitud grandes y desplaza una vez el primer péndulo.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Pone en reposo todos los péndulos al instante, también en pausa.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Pausa la simulación y la reanuda.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Muestra la página de información; la cadena queda en reposo, las dos excitaciones se apagan.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>La frecuencia de la excitación armónica.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>Cuánto desplaza la excitación el primer péndulo.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>Lo fuerte que es el acoplamiento entre péndulos vecinos: cuanto más fuerte, más rápida va la onda.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>Cuánto tiempo simulado avanza un paso.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>La onda sale de la imagen por la derecha y no vuelve.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>El último péndulo está sujeto: la onda se refleja con un salto de fase.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>El último péndulo está libre: la onda se refleja sin salto de fase.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>Los dos controles deslizantes mueven la línea de marca izquierda y la derecha.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Lleva la línea izquierda al borde izquierdo y la derecha al borde derecho.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Ensancha las líneas en cortinas que tapan la cadena a su izquierda y a su derecha, y las vuelve a estrechar.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>Esta guía rápida</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>Al elemento siguiente, al anterior; un marco amarillo muestra dónde está.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Pulsa el botón enmarcado o elige el botón de opción enmarcado.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Flechas, Re Pág/Av Pág</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Mueven un paso el control deslizante enmarcado.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Llevan el control deslizante a su extremo.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>Sobre un botón: lo pulsa; en la casilla de un botón de opción: lo elige.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Clic derecho en la ventana</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Abre el menú con las entradas de arriba.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Clic derecho en un control deslizante</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>Su propio menú: a este lugar, a los extremos, por pasos.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>Arrastrar la bola 1</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>Mientras la simulación avanza: mueve el primer péndulo a mano; al soltarlo queda libre.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Arrastrar una línea de marca</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Mueve la línea (con su cortina) como su control deslizante.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guía rápida</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>Korvando muestra una cadena de péndulos de torsión acoplados como una fila de bolas. El primer péndulo recibe la excitación, la onda avanza hacia la derecha y se refleja en el extremo o sale de la imagen.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Botones y controles deslizantes</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Abre el menú: vista de laboratorio, ritmo, paso a paso, imágenes, medidas, experimentos, abrir, guardar, enlace, guía rápida.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Pulsación larga con el dedo</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>En la cadena o la página de información, donde no agarra nada: abre el menú como un clic derecho.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Menú (botón «Menú», clic derecho o pulsación larga)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Ratón y dedo</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Vista de laboratorio</translation>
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
        <translation>Animación de la cadena de péndulos</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>Líneas de marca</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Línea de marca izquierda</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Línea de marca derecha</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Cortinas sí</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Cortinas no</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Reset izq.</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Reset der.</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Velocidad de simulación</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <translation>Acoplam.</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>onda viajera</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>extremo fijo</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>extremo libre</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>CERO</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>excitación armónica del primer péndulo</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>excitación armónica del primer péndulo activada</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>excitación armónica del primer péndulo desactivada</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Störung an: ein einzelner Puls</source>
        <translation>iniciar un único pulso</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Proyecto Korvando 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Acoplamiento</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Velocidad de simulación</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menú</translation>
    </message>
</context>
</TS>
