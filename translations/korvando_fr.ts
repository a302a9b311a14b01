<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>L&apos;image n&apos;a pas pu être créée.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Démarre ajusté à la fenêtre.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Démarre en plein écran.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – simulation interactive d&apos;une machine à ondes mécanique.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando : aucun affichage n&apos;est accessible.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando : l&apos;affichage « %1 » n&apos;est pas accessible.</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando : %1 « korvando --help » affiche les options.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando : argument inattendu « %1 ». « korvando --help » affiche les options.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando : aucun affichage n&apos;est accessible : ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>Démarre avec le facteur de zoom F (%1 à %2).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Vitesse régulière : N cycles par seconde (%1 à %2 ; 0 : aussi vite que possible).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando : --zoom attend un nombre de %1 à %2, et non « %3 ».</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando : --cycle-rate attend 0 ou un nombre entier de %1 à %2, et non « %3 ».</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Démarre avec la vue laboratoire.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>expérience</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[expérience.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando : la plateforme Qt « %1 » n&apos;est pas installée (installées : %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando : QT_SCALE_FACTOR « %1 » n&apos;est pas une échelle utilisable (plus de 0 jusqu&apos;à %2) ; le programme tourne à l&apos;échelle 1.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando : option inconnue « %1 ». Une expérience dont le nom commence par « - » s&apos;ouvre avec « korvando -- %1 » ou « korvando ./%1 » ; « korvando --help » affiche les options.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando : option inconnue « %1 ». « korvando --help » affiche les options.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>Une expérience (.korvando) ou un lien vers une expérience (« …korvando.html#experiment=… ») à ouvrir au démarrage.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Langue de l&apos;interface : %1 ; sans l&apos;option, la langue du bureau.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando : --lang attend l&apos;un de ces codes : %1 ; et non « %2 ».</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>La valeur « %1 » n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>La valeur « %1 » n&apos;est pas comprise entre %2 et %3.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>La valeur « %1 » n&apos;est ni true ni false.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>La valeur « %1 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>La valeur « %1 » n&apos;est pas un texte.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>La valeur « %1 » manque.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Le fichier n&apos;est pas une expérience : ce n&apos;est pas un objet JSON valide.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Le fichier n&apos;est pas une expérience Korvando (la valeur « format » manque ou est fausse).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>La version %1 de l&apos;expérience est inconnue ; cette édition lit la version %2.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>La valeur « boundary » n&apos;est ni « running wave », ni « fixed end », ni « loose end ».</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>La valeur « cycleRate » n&apos;est ni 0 ni comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>Le fichier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>« %1 » n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>Le fichier « %1 » dépasse 1 Mo et n&apos;est donc pas une expérience.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Le fichier « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Le lien ne contient aucune expérience : ce n&apos;est pas un objet JSON valide.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Le lien ne contient aucune expérience Korvando (la valeur « format » manque ou est fausse).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>Le lien contient un caractère nul et donc aucune expérience.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>Le fichier contient un caractère nul et n&apos;est donc pas une expérience.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>La valeur « %1 », %2, est trop grande pour un nombre.</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Laufende Welle</source>
        <translation>Onde progressive</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Onde stationnaire à l&apos;extrémité fixe</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Onde stationnaire à l&apos;extrémité libre</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>Réflexion d&apos;une impulsion à l&apos;extrémité fixe</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>Réflexion d&apos;une impulsion à l&apos;extrémité libre</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Impulsion vers un milieu plus lourd</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Impulsion vers un milieu plus léger</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Extrémité adaptée : pas d&apos;écho</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>Onde stationnaire dans deux milieux</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Enregistrer l&apos;image pour l&apos;impression en SVG…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Termine la simulation et affiche la page d&apos;information sur une chaîne au repos, comme après un nouveau démarrage.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Défiler jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Page vers la gauche</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Page vers la droite</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Défiler vers la droite</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>Nouvelle version – recharger</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Rythme de l&apos;ordinateur, ici %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>Le lien vers cette expérience est dans le presse-papiers : %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>Le lien vers cette expérience est dans la barre d&apos;adresse, à copier depuis là : %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>Cette page est un fichier sur cet ordinateur : le lien n&apos;ouvre l&apos;expérience que dans ce fichier sur cet ordinateur. Pour la partager, placer la page sur une plateforme d&apos;apprentissage ou un serveur web et y copier le lien.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>L&apos;expérience a le rythme de l&apos;ordinateur, que la page n&apos;a pas : ici, elle avance régulièrement à %n cycle par seconde. Enregistrée ou en lien, elle garde le rythme de l&apos;ordinateur jusqu&apos;à ce qu&apos;un autre soit choisi.</numerusform>
            <numerusform>L&apos;expérience a le rythme de l&apos;ordinateur, que la page n&apos;a pas : ici, elle avance régulièrement à %n cycles par seconde. Enregistrée ou en lien, elle garde le rythme de l&apos;ordinateur jusqu&apos;à ce qu&apos;un autre soit choisi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando : « %1 » n&apos;est pas un fichier ordinaire ; les réglages restent ceux par défaut et ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando : les réglages n&apos;ont pas pu être écrits dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>La simulation n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>La simulation est en cours.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>La simulation est en pause.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>Le premier pendule est excité de façon harmonique.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>Le premier pendule suit une perturbation, une impulsion unique.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>Les oscillations du premier pendule s&apos;amortissent sans excitation.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>Le premier pendule est guidé à la main.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>Onde progressive.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Extrémité fixe.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Extrémité libre.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Caches en place : à gauche jusqu&apos;au pendule %1, à droite à partir du pendule %2.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>Lignes de repère aux pendules %1 et %2.</translation>
    </message>
</context>
<context>
    <name>korvando::ClassroomView</name>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Vitesse régulière</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>À propos de Korvando</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Vue laboratoire</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Enregistrer l&apos;image pour l&apos;impression…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Enregistrer l&apos;image pour l&apos;impression</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>Images PNG (*.png);;Graphiques SVG (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-impression.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Enregistrer l&apos;expérience…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Ouvrir une expérience…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Enregistrer l&apos;expérience</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>L&apos;expérience n&apos;a pas pu être enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Ouvrir une expérience</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>L&apos;expérience « %1 » n&apos;a pas été ouverte.</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Expériences Korvando (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Expérience.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Expériences</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guide rapide</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Affiche toute la fenêtre un cran plus grande (d&apos;un quart).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Affiche toute la fenêtre un cran plus petite.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Affiche à nouveau la fenêtre à sa taille d&apos;origine.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Ajuste la taille à la fenêtre et la suit jusqu&apos;à ce que vous zoomiez vous-même.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Affiche la fenêtre sur tout l&apos;écran ; Échap revient.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Affiche à droite les mesures, l&apos;amortissement, le rythme de la machine, le pas à pas, le chronomètre et l&apos;évolution aux lignes de repère.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>L&apos;onde avance à la même vitesse sur tout ordinateur, image par image au rythme de l&apos;écran.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Copie dans le presse-papiers l&apos;image de la chaîne avec les lignes de repère.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Enregistre l&apos;image de la chaîne dans un fichier PNG.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Enregistre l&apos;image pour une fiche d&apos;exercices : grande et claire, en PNG ou SVG.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Ouvre une expérience enregistrée : curseurs, condition aux limites, lignes et vue.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Enregistre les réglages de l&apos;expérience dans un fichier.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>Cette page.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Version et licence.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Expériences prêtes : règlent les curseurs et la condition aux limites et lancent la simulation.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Une simulation interactive d&apos;une machine à ondes mécanique : une chaîne de pendules de torsion couplés, représentée par une rangée de boules.&lt;/p&gt;&lt;p&gt;Licence : GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Ce que fait chaque bouton, chaque curseur et chaque touche, le guide rapide le dit : F1 ou dans le menu contextuel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Image d&apos;impression avec légende</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Écrit les réglages et le temps sous l&apos;image pour l&apos;impression, pour qu&apos;elle se lise sans l&apos;écran.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Copier les mesures</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Enregistrer les mesures…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Copie les mesures du diagramme de la vue laboratoire dans le presse-papiers sous forme de tableau (pour un tableur).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Enregistre les mesures du diagramme de la vue laboratoire dans un fichier CSV.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Enregistrer les mesures</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>Les mesures n&apos;ont pas pu être enregistrées sous « %1 ».</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Mesures.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Image d&apos;impression avec les diagrammes</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Place les diagrammes de la page affichée de la vue laboratoire sous l&apos;image pour l&apos;impression.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>L&apos;expérience du lien n&apos;a pas été ouverte.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Copie l&apos;expérience dans le presse-papiers sous forme de lien : ajouté à l&apos;adresse de korvando.html, il l&apos;ouvre dans le navigateur, et « korvando » l&apos;ouvre depuis la ligne de commande.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>La langue de la fenêtre ; elle s&apos;applique aussitôt et au prochain démarrage.</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>Cette expérience est dans le presse-papiers comme partie d&apos;un lien : %1
Ajouté à l&apos;adresse de la version navigateur, il y ouvre l&apos;expérience ; ce programme l&apos;ouvre aussi depuis sa ligne de commande.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>reprendre comme avant</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Rouvre l&apos;expérience telle qu&apos;elle était au dernier « Quitter » et la lance.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>La vitesse de la simulation, aussi au ralenti (×0,1, ×0,25, …) ; à ×1 et à la vitesse de simulation de départ, une unité de temps vaut une seconde.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Met en pause et avance la simulation d&apos;un pas (autant que la vue laboratoire le choisit, sinon d&apos;une image).</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Vue laboratoire</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Rythme de la machine</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stoppuhr starten</source>
        <translation>Démarrer le chronomètre</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Remettre le chronomètre à zéro</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Diagramme élongation-temps</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Célérité c = %1 espacements par unité de temps</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Longueur d&apos;onde λ = %1 espacements</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>Repères à %1 et %2 espacements, écart %3</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>bleu : pendule %1, rouge : pendule %2</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>Élongation du pendule %1 (bleu) et du pendule %2 (rouge) sur les %3 dernières unités de temps</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stoppuhr anhalten</source>
        <translation>Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Expériences</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Lancer une expérience…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>Aussi vite que cet ordinateur le peut : un pas et une image après l&apos;autre, donc pas à la même vitesse sur tout ordinateur.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>temps t en unités de temps</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>x en unités d&apos;affichage</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Met en pause et avance la simulation du pas choisi.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>Longueur d&apos;un pas à pas</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>une image</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>un cycle (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 unités de temps</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 unité de temps</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Fréquence ω = %1 1/unité de temps,
f = ω/2π = %2 1/unité de temps</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Amplitude A = %1 unités d&apos;affichage</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Couplage k = %1 1/unité de temps²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Pas de temps Δt = %1 unités de temps</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Période T = %1 unités de temps</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>pas d&apos;onde : ω au-dessus de la fréquence de coupure 2√k = %1 1/unité de temps</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Amortissement γ = %1 1/unité de temps</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Chronomètre %1 unités de temps</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>onde progressive</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>extrémité fixe</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>extrémité libre</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 unités de temps · ω = %2 1/unité de temps (f = %3 1/unité de temps) · A = %4 · k = %5 · %6 · γ = %7 1/unité de temps · repères à %8 et %9 espacements</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Résonances</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Affiche les fréquences propres, la courbe de résonance et les modes propres.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Fréquences propres</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Une fréquence propre choisie : l&apos;excitation oscille exactement à cette fréquence.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Fréquence ω de l&apos;excitation</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>comme le curseur</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>Le curseur « Fréquence » règle de nouveau l&apos;excitation.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Courbe de résonance</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Modes propres</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>aucune : l&apos;onde progressive sort de l&apos;image et n&apos;est pas réfléchie</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>pas d&apos;onde : ω au-dessus de la fréquence de coupure</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Énergie E = %1 (mouvement %2, couplage %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>Courbe de résonance du pendule %1</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Modes propres 1 à %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>aucun pour l&apos;onde progressive</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>le plus fort : mode propre %1</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/unité de temps)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (unités de temps)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>x du pendule %1 (unités d&apos;affichage)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Mesure des points de la courbe de résonance sur des copies de la chaîne pendant que la simulation continue.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Avancement de la mesure</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>la chaîne est au repos</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>avec impulsion</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Chronomètre avec l&apos;impulsion</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>L&apos;impulsion démarre le chronomètre ; il s&apos;arrête quand sa crête atteint la ligne de repère de droite. La page « Résonances » donne alors sa célérité.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Énergie E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Diagramme énergie-temps</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>bleu : mouvement, rouge : couplage, noir : somme</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Énergie de la chaîne (mouvement en bleu, couplage en rouge, somme en noir) sur les %1 dernières unités de temps</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>amplitude calculée du pendule %1 par amplitude de l&apos;excitation</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>amplitude mesurée du pendule %1 par amplitude de l&apos;excitation</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>énergie cinétique</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>énergie de couplage</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Encore au moins %1 unités de temps de la chaîne à calculer.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%1 points sur %2 non stabilisés : dessinés creux, absents du tableau.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>v en espacements par unité de temps :
phase (onde harmonique) ω·λ/2π = %1
groupe (paquet d&apos;ondes) √k·cos(π/λ) = %2
ondes longues et impulsion √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Encore au plus %1 unités de temps de la chaîne à calculer.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Temps t = %1 u. de temps (%2 s chacune)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Temps t = %1 u. de temps (rythme machine)</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 espacements</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Choisir une fréquence propre : une onde stationnaire est alors prête.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>nœuds au plus %1 % des ventres,
avec γ = %2 et A = %3 ;
établie après environ %4 unités de temps</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Impulsion 1 à %1 : v = s / t = %2 espacements /
(%3 − %4) unités de temps = %5</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Mesure interrompue : la ligne de repère de droite a été déplacée.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Mesure interrompue : la condition aux limites a été modifiée.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Mesure interrompue : le couplage a été modifié.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Mesure interrompue : l&apos;amortissement a été modifié.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Mesure interrompue : les extrémités idéales ont été basculées.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>Non appliqué : ω est entre %1 et %2, la fréquence la plus haute de la chaîne pour k = %3.</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Milieux</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>Affiche le second milieu, la jonction et leurs valeurs.</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>bouts idéaux</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>Aux extrémités fixe et libre sans l&apos;amortissement des pendules 61 à 65 : une impulsion y conserve son énergie, à l&apos;amortissement γ près.</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>créer l&apos;onde stationnaire</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Met la chaîne dans l&apos;onde stationnaire établie de la fréquence propre choisie : faiblement amortie, ventres d&apos;une unité d&apos;affichage.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>laisser s&apos;établir</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Lance la même onde stationnaire depuis le repos : elle s&apos;établit dans le temps indiqué.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>Second milieu</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Affiche de nouveau les mesures.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>second milieu après la jonction</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>À partir de la jonction, les pendules ont l&apos;inertie m₂ et les ressorts le couplage k₂.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Jonction au pendule</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Inertie m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Couplage k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>extrémité adaptée</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>À l&apos;extrémité libre, le dernier pendule porte un amortisseur c = Z de son milieu : l&apos;onde sort sans écho.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>non : la chaîne est un seul milieu</translation>
    </message>
    <message>
        <source>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</source>
        <translation>Milieu 1 : v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</translation>
    </message>
    <message>
        <source>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</source>
        <translation>Milieu 2 : v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</translation>
    </message>
    <message>
        <source>lange Wellen: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</source>
        <translation>ondes longues : r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</translation>
    </message>
    <message>
        <source>bei ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</source>
        <translation>à ω = %1 : r(ω) = %2, t(ω) = %3,
R + T = %4</translation>
    </message>
    <message>
        <source>bei ω = %1 läuft keine Welle über den Übergang</source>
        <translation>à ω = %1, aucune onde ne franchit la jonction</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Fréquences propres, extrémité fixe :
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>extrémité libre : ω = %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Zyklen je Sekunde</source>
        <translation>
            <numerusform>%n cycle par seconde</numerusform>
            <numerusform>%n cycles par seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.</source>
        <translation>
            <numerusform>Régulièrement %n cycle par seconde, à la même vitesse sur tout ordinateur.</numerusform>
            <numerusform>Régulièrement %n cycles par seconde, à la même vitesse sur tout ordinateur.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Mesure interrompue : le milieu a été modifié.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>amplitude par amplitude de l&apos;excitation</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>amplitude en % du plus fort</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>rouge : l&apos;excitation, gris : fréquences propres</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>bleu : milieu 1, rouge : milieu 2, noir : somme</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Énergie dans le milieu 1 (bleu), dans le milieu 2 (rouge) et somme (noir) sur les %1 dernières unités de temps</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>mesuré avec une impulsion : r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>mesuré avec une impulsion dès la jonction au pendule %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>second milieu dès le pendule %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Ferme la page d&apos;information et lance la simulation avec la chaîne au repos.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>Active et coupe l&apos;excitation harmonique du premier pendule.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>Une impulsion unique : règle un couplage et une amplitude élevés et écarte une fois le premier pendule.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Met aussitôt tous les pendules au repos, même en pause.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Met la simulation en pause et la reprend.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Affiche la page d&apos;information ; la chaîne revient au repos, les deux excitations sont coupées.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>La fréquence de l&apos;excitation harmonique.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>De combien l&apos;excitation écarte le premier pendule.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>La force du couplage entre pendules voisins : plus il est fort, plus l&apos;onde est rapide.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>De combien de temps simulé avance un pas.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>L&apos;onde sort de l&apos;image à droite et ne revient pas.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>Le dernier pendule est maintenu : l&apos;onde est réfléchie avec un saut de phase.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>Le dernier pendule est libre : l&apos;onde est réfléchie sans saut de phase.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>Les deux curseurs déplacent la ligne de repère de gauche et celle de droite.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Ramène la ligne de gauche au bord gauche, celle de droite au bord droit.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Élargit les lignes en caches qui masquent la chaîne à leur gauche et à leur droite, puis les rend à nouveau étroites.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>Ce guide rapide</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>Vers l&apos;élément suivant, précédent ; un cadre jaune montre où vous êtes.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Appuie sur le bouton encadré ou choisit le bouton radio encadré.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Flèches, Page préc./suiv.</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Déplacent d&apos;un pas le curseur encadré.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Amènent le curseur à son extrémité.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>Sur un bouton : l&apos;actionne ; dans la case d&apos;un bouton radio : le choisit.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Clic droit dans la fenêtre</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Ouvre le menu avec les entrées ci-dessus.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Clic droit sur un curseur</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>Son propre menu : à cet endroit, aux extrémités, par pas.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>Tirer la boule 1</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>Pendant la simulation : guide le premier pendule à la main ; le relâcher le libère.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Tirer une ligne de repère</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Déplace la ligne (avec son cache) comme son curseur.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guide rapide</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>Korvando montre une chaîne de pendules de torsion couplés sous forme d&apos;une rangée de boules. Le premier pendule est excité, l&apos;onde se propage vers la droite et se réfléchit à l&apos;extrémité ou sort de l&apos;image.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Boutons et curseurs</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Ouvre le menu : vue laboratoire, rythme, pas à pas, images, mesures, expériences, ouvrir, enregistrer, lien, guide rapide.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Appui long du doigt</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>Sur la chaîne ou la page d&apos;information, là où il ne saisit rien : ouvre le menu comme un clic droit.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Menu (bouton « Menu », clic droit ou appui long)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Souris et doigt</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Vue laboratoire</translation>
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
        <translation>Animation de la chaîne de pendules</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>Lignes de repère</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Ligne de repère gauche</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Ligne de repère droite</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Caches oui</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Caches non</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Reset gauche</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Reset droite</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Vitesse de simulation</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <translation>Couplage</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>onde progressive</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>extrémité fixe</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>extrémité libre</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>ZÉRO</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>excitation harmonique du premier pendule</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>excitation harmonique du premier pendule en marche</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>excitation harmonique du premier pendule arrêtée</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Impuls.</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Störung an: ein einzelner Puls</source>
        <translation>Lancer une impulsion unique</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Projet Korvando, 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Couplage</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Vitesse de simulation</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
