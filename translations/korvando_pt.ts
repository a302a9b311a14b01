<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>Não foi possível criar a imagem.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Inicia ajustado à janela.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Inicia em ecrã inteiro.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – simulação interativa de uma máquina de ondas mecânica.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando: Nenhum ecrã está acessível.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando: O ecrã «%1» não está acessível.</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: %1 «korvando --help» mostra as opções.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Argumento inesperado «%1». «korvando --help» mostra as opções.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando: Nenhum ecrã está acessível: nem DISPLAY nem WAYLAND_DISPLAY estão definidos.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>Inicia com o fator de zoom F (%1 a %2).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Velocidade constante: N ciclos por segundo (%1 a %2; 0: o mais rápido possível).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --zoom espera um número de %1 a %2, não «%3».</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --cycle-rate espera 0 ou um número inteiro de %1 a %2, não «%3».</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Inicia com a vista de laboratório.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>experiência</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[experiência.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando: A plataforma Qt «%1» não está instalada (instaladas: %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando: QT_SCALE_FACTOR «%1» não é uma escala utilizável (acima de 0 até %2); o programa funciona à escala 1.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Opção desconhecida «%1». Uma experiência cujo nome começa por «-» abre-se com «korvando -- %1» ou «korvando ./%1»; «korvando --help» mostra as opções.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Opção desconhecida «%1». «korvando --help» mostra as opções.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>Uma experiência (.korvando) ou uma ligação para uma experiência («…korvando.html#experiment=…») a abrir no início.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Idioma da interface: %1; sem a opção, o idioma do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando: --lang espera um destes códigos: %1; não «%2».</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>O valor «%1» não é um número inteiro.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>O valor «%1» não está entre %2 e %3.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>O valor «%1» não é true nem false.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>O valor «%1» não é um número.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>O valor «%1» não é um texto.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>Falta o valor «%1».</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>O ficheiro não é uma experiência: não é um objeto JSON válido.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>O ficheiro não é uma experiência do Korvando (o valor «format» falta ou está errado).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>A versão %1 da experiência é desconhecida; esta edição lê a versão %2.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>O valor «boundary» não é «running wave», «fixed end» nem «loose end».</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>O valor «cycleRate» não é 0 nem está entre %1 e %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>O ficheiro «%1» não existe.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>«%1» não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>O ficheiro «%1» tem mais de 1 MB e, portanto, não é uma experiência.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Não é possível ler o ficheiro «%1»: %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>A ligação não contém nenhuma experiência: não é um objeto JSON válido.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>A ligação não contém nenhuma experiência do Korvando (o valor «format» falta ou está errado).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>A ligação contém um carácter nulo e, portanto, nenhuma experiência.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>O ficheiro contém um carácter nulo e, portanto, não é uma experiência.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>O valor «%1», %2, é demasiado grande para um número.</translation>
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
        <translation>Onda estacionária com extremidade fixa</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Onda estacionária com extremidade livre</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>Reflexão de um pulso na extremidade fixa</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>Reflexão de um pulso na extremidade livre</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Pulso para um meio mais pesado</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Pulso para um meio mais leve</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Extremidade adaptada: sem eco</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>Onda estacionária em dois meios</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Guardar imagem para impressão como SVG…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Termina a execução e mostra a página de informação sobre uma cadeia nova, como após um novo início.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Deslocar para aqui</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Extremidade esquerda</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Extremidade direita</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Página para a esquerda</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Página para a direita</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Deslocar para a esquerda</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Deslocar para a direita</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>Nova versão – recarregar</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Ritmo do computador, aqui %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>A ligação para esta experiência está na área de transferência: %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>A ligação para esta experiência está na barra de endereço, para copiar daí: %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>Esta página é um ficheiro neste computador: a ligação abre a experiência apenas neste ficheiro neste computador. Para a partilhar, colocar a página numa plataforma de aprendizagem ou num servidor web e copiar aí a ligação.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>A experiência tem o ritmo do computador, que a página não tem: aqui avança de forma constante a %n ciclo por segundo. Guardada e como ligação, mantém o ritmo do computador até ser escolhido outro.</numerusform>
            <numerusform>A experiência tem o ritmo do computador, que a página não tem: aqui avança de forma constante a %n ciclos por segundo. Guardada e como ligação, mantém o ritmo do computador até ser escolhido outro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando: «%1» não é um ficheiro normal; as definições ficam as predefinidas e não são guardadas.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando: Não foi possível escrever as definições em «%1».</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>A simulação não foi iniciada.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>A simulação está a decorrer.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>A simulação está em pausa.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>O primeiro pêndulo é excitado harmonicamente.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>O primeiro pêndulo segue uma perturbação, um único pulso.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>O primeiro pêndulo amortece sem excitação.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>O primeiro pêndulo é movido à mão.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>Onda progressiva.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Extremidade fixa.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Extremidade livre.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Anteparos ligados: à esquerda até ao pêndulo %1, à direita a partir do pêndulo %2.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>Linhas de marcação no pêndulo %1 e no pêndulo %2.</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Velocidade constante</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Guardar imagem…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>Acerca do Korvando</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Não foi possível guardar a imagem como «%1».</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Vista de laboratório</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Guardar imagem para impressão…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Guardar imagem para impressão</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>Imagens PNG (*.png);;Gráficos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-impressão.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Guardar experiência…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Abrir experiência…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Guardar experiência</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Não foi possível guardar a experiência como «%1».</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Abrir experiência</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>A experiência «%1» não foi aberta.</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Experiências do Korvando (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Experiência.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Experiências</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guia rápido</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Mostra toda a janela um nível maior (um quarto).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Mostra toda a janela um nível menor.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Mostra a janela de novo no tamanho original.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Ajusta o tamanho à janela e acompanha-a, até que amplie ou reduza por si.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Mostra a janela no ecrã inteiro; Esc regressa.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Mostra à direita valores medidos, amortecimento, ritmo da máquina, passo único, cronómetro e a evolução nas linhas de marcação.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>A onda avança igualmente depressa em qualquer computador, em imagens ao ritmo do ecrã.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Coloca a imagem da cadeia com as linhas de marcação na área de transferência.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Guarda a imagem da cadeia como ficheiro PNG.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Guarda a imagem para uma ficha de trabalho: grande e clara, como PNG ou SVG.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Abre uma experiência guardada: barras deslizantes, condição de fronteira, linhas e vista.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Guarda as definições da experiência num ficheiro.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>Esta página.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Versão e licença.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Experiências prontas: ajustam as barras deslizantes e a condição de fronteira e iniciam a simulação.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Uma simulação interativa de uma máquina de ondas mecânica: uma cadeia de pêndulos de torção acoplados, representada como uma fila de esferas.&lt;/p&gt;&lt;p&gt;Licença: GNU General Public License, versão 3 ou posterior (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;O que cada botão, cada barra deslizante e cada tecla faz é explicado no guia rápido: F1 ou no menu de contexto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Imagem de impressão com legenda</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Escreve as definições e o tempo por baixo da imagem para impressão, para que se leia sem o ecrã.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Copiar valores medidos</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Guardar valores medidos…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Coloca os valores medidos do gráfico da vista de laboratório na área de transferência como tabela (para uma folha de cálculo).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Guarda os valores medidos do gráfico da vista de laboratório como ficheiro CSV.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Guardar valores medidos</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>Não foi possível guardar os valores medidos como «%1».</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Tabelas CSV (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Valores_medidos.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Imagem de impressão com os gráficos</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Coloca os gráficos da página mostrada da vista de laboratório por baixo da imagem para impressão.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>A experiência da ligação não foi aberta.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copiar ligação</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Coloca a experiência na área de transferência como ligação: acrescentada ao endereço de korvando.html abre-a no navegador, e «korvando» abre-a a partir da linha de comandos.</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Ligação copiada</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>Esta experiência está na área de transferência como parte de uma ligação: %1
Acrescentada ao endereço da versão para navegador, abre lá a experiência; este programa também a abre a partir da sua linha de comandos.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>continuar como antes</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Reabre a experiência como estava no último «Sair» e inicia-a.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Passo único</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>O idioma da janela; aplica-se de imediato e no próximo início.</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>A rapidez com que a simulação avança, também em câmara lenta (×0,1, ×0,25, …); com ×1 e a velocidade da simulação inicial, uma unidade de tempo é um segundo.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Pausa e avança a simulação um passo (tanto quanto a vista de laboratório escolher; caso contrário, uma imagem).</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Vista de laboratório</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Amortecimento</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Ritmo da máquina</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Passo único</translation>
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
        <translation>Repor</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Repor cronómetro</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Gráfico posição-tempo</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Velocidade da onda c = %1 distâncias entre pêndulos por unidade de tempo</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Comprimento de onda λ = %1 distâncias entre pêndulos</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>Marcas a %1 e %2 distâncias entre pêndulos, separação %3</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>azul: pêndulo %1, vermelho: pêndulo %2</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>Elongação do pêndulo %1 (azul) e do pêndulo %2 (vermelho) nas últimas %3 unidades de tempo</translation>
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
        <translation>Experiências</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Iniciar uma experiência…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>Tão depressa quanto este computador consegue: um passo e uma imagem após outra, por isso não igualmente depressa em todos os computadores.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>tempo t em unidades de tempo</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>x em unidades de ecrã</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Pausa e avança a simulação o passo escolhido.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>Tamanho do passo único</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>uma imagem</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>um ciclo (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 unid. de tempo</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 unidade de tempo</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Frequência ω = %1 1/unidade de tempo,
f = ω/2π = %2 1/unidade de tempo</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Amplitude A = %1 unidades de ecrã</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Acoplamento k = %1 1/unidade de tempo²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Passo Δt = %1 unidades de tempo</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Período T = %1 unidades de tempo</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>sem onda: ω acima da frequência de corte 2√k = %1 1/unidade de tempo</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Amortecimento γ = %1 1/unidade de tempo</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Cronómetro %1 unidades de tempo</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>onda progressiva</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>extremidade fixa</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>extremidade livre</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 unidades de tempo · ω = %2 1/unidade de tempo (f = %3 1/unidade de tempo) · A = %4 · k = %5 · %6 · γ = %7 1/unidade de tempo · marcas a %8 e %9 distâncias entre pêndulos</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Ressonâncias</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Mostra as frequências próprias, a curva de ressonância e os modos normais.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Frequências próprias</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Escolhida uma frequência própria: a excitação oscila exatamente com ela.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Frequência ω da excitação</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>como a barra</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>A barra «Frequência» volta a determinar a excitação.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Curva de ressonância</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Modos normais</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>nenhuma: a onda progressiva sai da imagem e não é refletida</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>sem onda: ω acima da frequência de corte</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Energia E = %1 (movimento %2, acoplamento %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>Curva de ressonância do pêndulo %1</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Modos normais 1 a %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>nenhum na onda progressiva</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>o mais forte: modo %1</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/unidade de tempo)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (unidades de tempo)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>x do pêndulo %1 (unidades de ecrã)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Mede pontos da curva de ressonância em cópias da cadeia, enquanto a simulação continua.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Progresso da medição</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>a cadeia está em repouso</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>com pulso</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Cronómetro com o pulso</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>O pulso inicia o cronómetro; este para quando a crista do pulso atinge a linha de marcação direita. A página «Ressonâncias» indica então a sua velocidade.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Energia E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Gráfico energia-tempo</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>azul: movimento, vermelho: acopl., preto: soma</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energia da cadeia (movimento azul, acoplamento vermelho, soma preto) nas últimas %1 unidades de tempo</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>amplitude calculada do pêndulo %1 por amplitude da excitação</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>amplitude medida do pêndulo %1 por amplitude da excitação</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>energia cinética</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>energia de acoplamento</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Falta calcular pelo menos %1 unidades de tempo da cadeia.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%1 de %2 pontos não estabilizados: desenhados ocos, fora da tabela.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>v em dist. entre pêndulos por unidade de tempo:
fase (onda harmónica) ω·λ/2π = %1
grupo (pacote de ondas) √k·cos(π/λ) = %2
ondas longas e um pulso √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Falta calcular no máximo %1 unidades de tempo da cadeia.</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Pulso 1 a %1: v = s / t = %2 distâncias /
(%3 − %4) unid. de tempo = %5</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>extremos ideais</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>Na extremidade fixa e na livre sem o amortecimento dos pêndulos 61 a 65: aí um pulso conserva a sua energia, exceto o amortecimento γ.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Tempo t = %1 unid. de tempo (%2 s cada)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Tempo t = %1 unid. de tempo (ritmo máquina)</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 distâncias</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Escolher uma frequência própria: fica então pronta uma onda estacionária.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>nodos no máximo %1 % dos ventres,
com γ = %2 e A = %3;
estabelecida após cerca de %4 unid. de tempo</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Medição interrompida: a linha de marcação direita foi movida.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Medição interrompida: a condição de fronteira foi alterada.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Medição interrompida: o acoplamento foi alterado.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Medição interrompida: o amortecimento foi alterado.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Medição interrompida: os extremos ideais foram comutados.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>Não aplicado: ω está entre %1 e %2, a frequência mais alta da cadeia com k = %3.</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Meios</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>Mostra o segundo meio, a junção e os seus valores.</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>criar onda estacionária</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Coloca a cadeia na onda estacionária já estabelecida da frequência própria escolhida: pouco amortecida, com ventres de uma unidade de ecrã.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>deixar crescer</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Inicia a mesma onda estacionária a partir do repouso: cresce até se estabelecer no tempo indicado.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>Segundo meio</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Mostra de novo as medições.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>segundo meio a partir da junção</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>A partir da junção, os pêndulos têm a inércia m₂ e as molas o acoplamento k₂.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Junção no pêndulo</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Inércia m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Acoplamento k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>extremo adaptado</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>Na extremidade livre, o último pêndulo tem um amortecedor c = Z do seu meio: a onda sai sem eco.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>não: a cadeia é um só meio</translation>
    </message>
    <message>
        <source>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</source>
        <translation>Meio 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</translation>
    </message>
    <message>
        <source>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</source>
        <translation>Meio 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</translation>
    </message>
    <message>
        <source>lange Wellen: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</source>
        <translation>ondas longas: r = %1, t = %2,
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
        <translation>a ω = %1 nenhuma onda atravessa a junção</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Frequências próprias, extremidade fixa:
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>extremidade livre: ω = %1, %2, %3</translation>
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
            <numerusform>Constante, %n ciclo por segundo, igualmente depressa em todos os computadores.</numerusform>
            <numerusform>Constante, %n ciclos por segundo, igualmente depressa em todos os computadores.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Medição interrompida: o meio foi alterado.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>amplitude por amplitude da excitação</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>amplitude em % do mais forte</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>vermelho: excitação, cinzento: freq. próprias</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>azul: meio 1, vermelho: meio 2, preto: soma</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Energia no meio 1 (azul), no meio 2 (vermelho) e soma (preto) nas últimas %1 unidades de tempo</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>medido com um pulso: r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>medido com um pulso a partir da junção no pêndulo %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>segundo meio a partir do pêndulo %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Fecha a página de informação e inicia a simulação com a cadeia em repouso.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>Liga e desliga a excitação harmónica do primeiro pêndulo.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>Um único pulso: ajusta um acoplamento forte e uma amplitude grande e desvia uma vez o primeiro pêndulo.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Põe todos os pêndulos em repouso de imediato, também em pausa.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Pausa a simulação e retoma-a.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Mostra a página de informação; a cadeia fica em repouso, as duas excitações ficam desligadas.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Termina o programa.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>A frequência da excitação harmónica.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>Quanto a excitação desvia o primeiro pêndulo.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>Quão fortemente os pêndulos vizinhos estão acoplados: quanto mais forte, mais rápida é a onda.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>Quanto tempo simulado avança um passo.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>A onda sai da imagem pela direita e não volta.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>O último pêndulo está preso: a onda é refletida com inversão de fase.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>O último pêndulo está livre: a onda é refletida sem inversão de fase.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>As duas barras deslizantes deslocam a linha de marcação esquerda e a direita.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Leva a linha esquerda de volta à extremidade esquerda, a direita à extremidade direita.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Alarga as linhas em anteparos que tapam a cadeia à sua esquerda e direita, e volta a estreitá-las.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>Este guia rápido</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Sair do ecrã inteiro</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>Para o controlo seguinte, para o anterior; uma moldura amarela mostra onde está.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Barra de espaço</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Prime o botão com a moldura ou escolhe o botão de opção.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Teclas de seta, Page Up/Down</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Movem a barra deslizante com a moldura um passo.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Levam a barra deslizante ao seu extremo.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>Num botão: prime-o; no círculo de um botão de opção: escolhe-o.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Clique direito na janela</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Abre o menu com as entradas acima.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Clique direito numa barra deslizante</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>O seu próprio menu: para este ponto, para os extremos, passos.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>Arrastar a esfera 1</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>Com a simulação a decorrer: move o primeiro pêndulo à mão; ao largar, fica livre.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Arrastar uma linha de marcação</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Desloca a linha (com o seu anteparo) como a sua barra deslizante.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guia rápido</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>O Korvando mostra uma cadeia de pêndulos de torção acoplados como uma fila de esferas. O primeiro pêndulo é excitado, a onda avança para a direita e é refletida na extremidade ou sai.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Botões e barras deslizantes</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Abre o menu: vista de laboratório, ritmo, passo único, imagens, medições, experiências, abrir, guardar, ligação, guia rápido.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Toque longo com o dedo</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>Na cadeia ou na página de informação, onde não agarra nada: abre o menu como um clique direito.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Menu (botão «Menu», clique direito ou toque longo)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Rato e dedo</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Vista de laboratório</translation>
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
        <translation>Animação da cadeia de pêndulos</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Linha de marcação esquerda</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Linha de marcação direita</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Anteparos sim</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Anteparos não</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Repor esquerda</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Repor direita</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Velocidade da simulação</translation>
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
        <translation>Acopl.</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>onda progressiva</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>extremo fixo</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>extremo livre</translation>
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
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>excitação harmónica do primeiro pêndulo</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>LIGAR</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>excitação harmónica do primeiro pêndulo ligada</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>DESLIG.</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>excitação harmónica do primeiro pêndulo desligada</translation>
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
        <translation>iniciar um único pulso</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Projeto Korvando, 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Acoplamento</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Velocidade da simulação</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
