<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>Не вдалося створити зображення.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Показує цю довідку і завершує роботу.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Показує версію і завершує роботу.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Запускається, підігнавшись до вікна.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Запускається на повний екран.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – інтерактивна модель механічної хвильової машини.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando: Жоден дисплей недоступний.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando: Дисплей «%1» недоступний.</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: %1 «korvando --help» показує параметри.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Неочікуваний аргумент «%1». «korvando --help» показує параметри.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando: Жоден дисплей недоступний: не задано ні DISPLAY, ні WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>Запускається з коефіцієнтом масштабу F (від %1 до %2).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Рівномірна швидкість: N циклів за секунду (від %1 до %2; 0: якомога швидше).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --zoom очікує число від %1 до %2, а не «%3».</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --cycle-rate очікує 0 або ціле число від %1 до %2, а не «%3».</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Запускається з лабораторним виглядом.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>дослід</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[дослід.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando: Платформу Qt «%1» не встановлено (встановлені: %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando: QT_SCALE_FACTOR «%1» не є придатним масштабом (більше 0 до %2); програма працює в масштабі 1.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Невідомий параметр «%1». Дослід, назва якого починається з «-», відкриває «korvando -- %1» або «korvando ./%1»; «korvando --help» показує параметри.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Невідомий параметр «%1». «korvando --help» показує параметри.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>Дослід (.korvando) або посилання на дослід («…korvando.html#experiment=…»), що відкривається під час запуску.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Мова інтерфейсу: %1; без параметра — мова робочого середовища.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando: --lang очікує один із цих кодів: %1; а не «%2».</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>Значення «%1» не є цілим числом.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>Значення «%1» не лежить між %2 і %3.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>Значення «%1» не є true або false.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>Значення «%1» не є числом.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>Значення «%1» не є текстом.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>Значення «%1» відсутнє.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Файл не є дослідом: це не коректний об’єкт JSON.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Файл не є дослідом Korvando (значення «format» відсутнє або хибне).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>Версія %1 досліду невідома; ця редакція читає версію %2.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>Значення «boundary» не є «running wave», «fixed end» чи «loose end».</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>Значення «cycleRate» не дорівнює 0 і не лежить між %1 і %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>Файлу «%1» не існує.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>«%1» не є звичайним файлом.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>Файл «%1» більший за 1 МБ, тож це не дослід.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Не вдається прочитати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Посилання не містить досліду: це не коректний об’єкт JSON.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Посилання не містить досліду Korvando (значення «format» відсутнє або хибне).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>Посилання містить нульовий символ, а отже, не містить досліду.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>Файл містить нульовий символ, а отже, не є дослідом.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>Значення «%1», %2, завелике для числа.</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Laufende Welle</source>
        <translation>Біжуча хвиля</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Стояча хвиля із закріпленим кінцем</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Стояча хвиля з вільним кінцем</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>Відбиття імпульсу від закріпленого кінця</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>Відбиття імпульсу від вільного кінця</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Імпульс у важче середовище</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Імпульс у легше середовище</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Узгоджений кінець: без відлуння</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>Стояча хвиля у двох середовищах</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Зберегти зображення для друку як SVG…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Завершує роботу моделі й показує інформаційну сторінку над новим ланцюжком, як після нового запуску.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Прокрутити сюди</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Лівий край</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Правий край</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Сторінка ліворуч</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Сторінка праворуч</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Прокрутити ліворуч</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Прокрутити праворуч</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>Нова версія – оновити</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Темп комп’ютера, тут %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>Посилання на цей дослід у буфері обміну: %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>Посилання на цей дослід — в адресному рядку, скопіюйте його звідти: %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>Ця сторінка — файл на цьому комп’ютері: посилання відкриває дослід лише в цьому файлі на цьому комп’ютері. Щоб поділитися, розмістіть сторінку на навчальній платформі або вебсервері й скопіюйте посилання там.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>Дослід має темп комп’ютера, якого сторінка не має: тут він іде рівномірно, %n цикл за секунду. Збережений і як посилання він зберігає темп комп’ютера, доки не вибрано інший.</numerusform>
            <numerusform>Дослід має темп комп’ютера, якого сторінка не має: тут він іде рівномірно, %n цикли за секунду. Збережений і як посилання він зберігає темп комп’ютера, доки не вибрано інший.</numerusform>
            <numerusform>Дослід має темп комп’ютера, якого сторінка не має: тут він іде рівномірно, %n циклів за секунду. Збережений і як посилання він зберігає темп комп’ютера, доки не вибрано інший.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando: «%1» не є звичайним файлом; налаштування залишаються типовими і не зберігаються.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando: Не вдалося записати налаштування до «%1».</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>Модель не запущено.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>Модель працює.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>Модель призупинено.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>Перший маятник збуджується гармонічно.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>Перший маятник слідує за збуренням, одним імпульсом.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>Перший маятник загасає без збудження.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>Перший маятник ведуть рукою.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>Біжуча хвиля.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Закріплений кінець.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Вільний кінець.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Шторки ввімкнено: ліворуч до маятника %1, праворуч від маятника %2.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>Лінії-мітки біля маятника %1 і маятника %2.</translation>
    </message>
</context>
<context>
    <name>korvando::ClassroomView</name>
    <message>
        <source>Vergrößern</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Початковий розмір</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Підігнати до вікна</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Рівномірна швидкість</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Зберегти зображення…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>Про Korvando</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Не вдалося зберегти зображення як «%1».</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Лабораторний вигляд</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Зберегти зображення для друку…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Зберегти зображення для друку</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>Зображення PNG (*.png);;Графіка SVG (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-друк.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Зберегти дослід…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Відкрити дослід…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Зберегти дослід</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Не вдалося зберегти дослід як «%1».</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Відкрити дослід</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>Дослід «%1» не відкрито.</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Досліди Korvando (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Дослід.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Досліди</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Коротка довідка</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Показує все вікно на крок більшим (на чверть).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Показує все вікно на крок меншим.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Знову показує вікно в початковому розмірі.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Підганяє розмір до вікна і стежить за ним, доки ви самі не збільшите чи не зменшите.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Показує вікно на весь екран; Esc повертає назад.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Показує праворуч виміри, загасання, темп машини, один крок, секундомір і перебіг на лініях-мітках.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>Хвиля біжить на кожному комп’ютері однаково швидко, кадрами в ритмі екрана.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Кладе зображення ланцюжка з лініями-мітками до буфера обміну.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Зберігає зображення ланцюжка як файл PNG.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Зберігає зображення для робочого аркуша: велике і світле, як PNG або SVG.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Відкриває збережений дослід: повзунки, граничну умову, лінії та вигляд.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Зберігає налаштування досліду у файл.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>Ця сторінка.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Версія і ліцензія.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Готові досліди: встановлюють повзунки і граничну умову та запускають модель.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Інтерактивна модель механічної хвильової машини: ланцюжок зв’язаних крутильних маятників, показаний як ряд кульок.&lt;/p&gt;&lt;p&gt;Ліцензія: GNU General Public License, версія 3 або пізніша (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Що робить кожна кнопка, кожен повзунок і кожна клавіша, пояснює коротка довідка: F1 або в контекстному меню.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Зображення для друку з підписом</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Пише налаштування і час під зображенням для друку, щоб його можна було прочитати без екрана.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Копіювати виміри</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Зберегти виміри…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Кладе виміри з діаграми лабораторного вигляду до буфера обміну як таблицю (для електронної таблиці).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Зберігає виміри з діаграми лабораторного вигляду як файл CSV.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Зберегти виміри</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>Не вдалося зберегти виміри як «%1».</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Таблиці CSV (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Виміри.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Зображення для друку з діаграмами</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Ставить діаграми показаної сторінки лабораторного вигляду під зображення для друку.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>Дослід із посилання не відкрито.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Кладе дослід до буфера обміну як посилання: доданий до адреси korvando.html, він відкриває дослід у браузері, а «korvando» відкриває його з командного рядка.</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Посилання скопійовано</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>Цей дослід у буфері обміну як частина посилання: %1
Доданий до адреси браузерної версії, він відкриває там дослід; ця програма теж відкриває його зі свого командного рядка.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>продовжити як раніше</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Знову відкриває дослід таким, яким він був при останньому «Вихід», і запускає його.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Один крок</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>Мова вікна; діє одразу і під час наступного запуску.</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>Як швидко йде модель, також уповільнено (×0,1, ×0,25, …); при ×1 і початковій швидкості моделі одна одиниця часу — одна секунда.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Призупиняє і просуває модель на один крок (настільки, наскільки вибирає лабораторний вигляд, інакше на один кадр).</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Лабораторний вигляд</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Виміри</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Загасання</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Темп машини</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Один крок</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stoppuhr starten</source>
        <translation>Запустити секундомір</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Скинути секундомір</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Графік зміщення від часу</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Швидкість хвилі c = %1 відстані між маятниками за одиницю часу</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Довжина хвилі λ = %1 відстані між маятниками</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>Мітки на %1 і %2 відстанях між маятниками, відстань %3</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>синій: маятник %1, червоний: маятник %2</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>Зміщення маятника %1 (синій) і маятника %2 (червоний) за останні %3 одиниць часу</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stoppuhr anhalten</source>
        <translation>Зупинити секундомір</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Досліди</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Запустити дослід…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>Так швидко, як може цей комп’ютер: крок і кадр один за одним, тому не на кожному комп’ютері однаково швидко.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>час t в одиницях часу</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>x в одиницях екрана</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Призупиняє і просуває модель на вибраний крок.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>Величина одного кроку</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>один кадр</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>один цикл (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 одиниці часу</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 одиниця часу</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Частота ω = %1 1/одиницю часу,
f = ω/2π = %2 1/одиницю часу</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Амплітуда A = %1 одиниці екрана</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Зв’язок k = %1 1/одиницю часу²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Крок часу Δt = %1 одиниці часу</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Період T = %1 одиниці часу</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>хвилі немає: ω вище граничної частоти 2√k = %1 1/одиницю часу</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Загасання γ = %1 1/одиницю часу</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Секундомір %1 одиниці часу</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>біжуча хвиля</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>закріплений кінець</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>вільний кінець</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 одиниці часу · ω = %2 1/одиницю часу (f = %3 1/одиницю часу) · A = %4 · k = %5 · %6 · γ = %7 1/одиницю часу · мітки на %8 і %9 відстанях між маятниками</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Резонанси</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Показує власні частоти, резонансну криву і власні коливання.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Власні частоти</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Вибрано власну частоту: збудження коливається точно з нею.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Частота ω збудження</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>як повзунок</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>Повзунок «Частота» знову визначає збудження.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Резонансна крива</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Власні коливання</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>немає: біжуча хвиля виходить за зображення і не відбивається</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>хвилі немає: ω вище граничної частоти</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Енергія E = %1 (рух %2, зв’язок %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>Резонансна крива маятника %1</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Власні коливання від 1 до %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>немає для біжучої хвилі</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>найсильніше: власне коливання %1</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/одиницю часу)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (одиниці часу)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>x маятника %1 (одиниці екрана)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Виміряти</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Вимірює точки резонансної кривої на копіях ланцюжка, поки модель працює далі.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Хід вимірювання</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>ланцюжок у спокої</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>імпульсом</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Секундомір з імпульсом</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>Імпульс запускає секундомір; той зупиняється, коли гребінь імпульсу досягає правої лінії-мітки. Сторінка «Резонанси» тоді називає його швидкість.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Енергія E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Діаграма</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Графік енергії від часу</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>синій: рух, червоний: зв’язок, чорний: сума</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Енергія ланцюжка (рух синій, зв’язок червоний, сума чорний) за останні %1 одиниць часу</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>обчислена амплітуда маятника %1 на амплітуду збудження</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>виміряна амплітуда маятника %1 на амплітуду збудження</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>кінетична енергія</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>енергія зв’язку</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Ще щонайменше %1 одиниці часу ланцюжка для обчислення.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%1 з %2 точок не усталились: намальовані порожніми, поза таблицею.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>v у відстанях між маятниками за од. часу:
фазова (гармонічна хвиля) ω·λ/2π = %1
групова (хвильовий пакет) √k·cos(π/λ) = %2
довгі хвилі та імпульс √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Ще щонайбільше %1 одиниці часу ланцюжка для обчислення.</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Імпульс 1–%1: v = s / t = %2 відстаней /
(%3 − %4) од. часу = %5</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>ідеальні кінці</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>На закріпленому і вільному кінці без загасання маятників 61–65: імпульс зберігає там свою енергію, крім загасання γ.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Час t = %1 одиниці часу (по %2 s)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Час t = %1 одиниці часу (темп машини)</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 відстані</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Виберіть власну частоту: тоді стояча хвиля буде готова.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>вузли не більше %1 % пучностей,
при γ = %2 і A = %3;
усталюється приблизно за %4 одиниці часу</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Вимірювання перервано: праву лінію-мітку зсунуто.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Вимірювання перервано: граничну умову змінено.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Вимірювання перервано: зв’язок змінено.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Вимірювання перервано: загасання змінено.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Вимірювання перервано: ідеальні кінці перемкнено.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>Не прийнято: ω лежить між %1 і %2, найвищою частотою ланцюжка при k = %3.</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Середовища</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>Показує друге середовище, межу та їхні значення.</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>задати стоячу хвилю</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Переводить ланцюжок в усталену стоячу хвилю вибраної власної частоти: слабке загасання, пучності в одну одиницю екрана.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>дати розгойдатися</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Запускає ту саму стоячу хвилю зі спокою: вона розгойдується за вказаний час.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>Друге середовище</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Знову показує виміри.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>друге середовище від межі</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>Від межі маятники мають інертність m₂, а пружини — зв’язок k₂.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Межа біля маятника</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Інертність m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Зв’язок k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>узгоджений кінець</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>На вільному кінці останній маятник має демпфер c = Z свого середовища: хвиля виходить без відлуння.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>вимк.: ланцюжок — одне середовище</translation>
    </message>
    <message>
        <source>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</source>
        <translation>Середовище 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</translation>
    </message>
    <message>
        <source>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</source>
        <translation>Середовище 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</translation>
    </message>
    <message>
        <source>lange Wellen: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</source>
        <translation>довгі хвилі: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</translation>
    </message>
    <message>
        <source>bei ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</source>
        <translation>при ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</translation>
    </message>
    <message>
        <source>bei ω = %1 läuft keine Welle über den Übergang</source>
        <translation>при ω = %1 жодна хвиля не проходить через межу</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Власні частоти, закріплений кінець:
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>вільний кінець: ω = %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Zyklen je Sekunde</source>
        <translation>
            <numerusform>%n цикл за секунду</numerusform>
            <numerusform>%n цикли за секунду</numerusform>
            <numerusform>%n циклів за секунду</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.</source>
        <translation>
            <numerusform>Рівномірно %n цикл за секунду, на кожному комп’ютері однаково швидко.</numerusform>
            <numerusform>Рівномірно %n цикли за секунду, на кожному комп’ютері однаково швидко.</numerusform>
            <numerusform>Рівномірно %n циклів за секунду, на кожному комп’ютері однаково швидко.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Вимірювання перервано: середовище змінено.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>амплітуда на амплітуду збудження</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>амплітуда у % від найсильнішого</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>червоний: збудження, сірий: власні частоти</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>синій: середовище 1, червоний: середовище 2, чорний: сума</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Енергія в середовищі 1 (синій), у середовищі 2 (червоний) і сума (чорний) за останні %1 одиниць часу</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>виміряно імпульсом: r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>виміряно імпульсом від межі біля маятника %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>друге середовище від маятника %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Закриває інформаційну сторінку і запускає модель з ланцюжком у спокої.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>Вмикає і вимикає гармонічне збудження першого маятника.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>Один імпульс: встановлює сильний зв’язок і велику амплітуду та один раз відхиляє перший маятник.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Одразу зупиняє всі маятники, також під час паузи.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Призупиняє модель і продовжує її.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Показує інформаційну сторінку; ланцюжок заспокоюється, обидва збудження вимкнені.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Завершує програму.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>Частота гармонічного збудження.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>Наскільки збудження відхиляє перший маятник.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>Наскільки сильно зв’язані сусідні маятники: що сильніше, то швидше біжить хвиля.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>Скільки модельного часу просуває один крок.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>Хвиля виходить праворуч за зображення і не повертається.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>Останній маятник закріплено: хвиля відбивається зі стрибком фази.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>Останній маятник вільний: хвиля відбивається без стрибка фази.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>Два повзунки зсувають ліву і праву лінії-мітки.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Повертає ліву лінію до лівого краю, праву — до правого.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Розширює лінії до шторок, які закривають ланцюжок ліворуч і праворуч від них, і знову робить їх вузькими.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>Ця коротка довідка</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Вийти з повного екрана</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>До наступного, до попереднього елемента керування; жовта рамка показує, де ви.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Натискає кнопку з рамкою або вибирає перемикач.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Стрілки, Page Up/Down</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Зсувають повзунок із рамкою на один крок.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Переводять повзунок у крайнє положення.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Клацання</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>На кнопці: натискає її; у полі перемикача: вибирає його.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Правий клік у вікні</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Відкриває меню з пунктами вище.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Правий клік на повзунку</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>Його власне меню: сюди, до кінців, кроки.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>Перетягнути кульку 1</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>Поки модель працює: веде перший маятник рукою; якщо відпустити, він вільний.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Перетягнути лінію-мітку</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Зсуває лінію (з її шторкою), як її повзунок.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Коротка довідка</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>Korvando показує ланцюжок зв’язаних крутильних маятників як ряд кульок. Перший маятник збуджується, хвиля біжить праворуч і на кінці відбивається або виходить.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Кнопки і повзунки</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Відкриває меню: лабораторний вигляд, темп, один крок, зображення, виміри, досліди, відкрити, зберегти, посилання, коротка довідка.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Довге натискання пальцем</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>На ланцюжку або інформаційній сторінці, де він нічого не захоплює: відкриває меню, як правий клік.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Меню (кнопка «Меню», правий клік або довге натискання)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Миша і палець</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Лабораторний вигляд</translation>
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
        <translation>Анімація ланцюжка маятників</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>Лінії-мітки</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Ліва лінія-мітка</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Права лінія-мітка</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Шторки увімк.</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Шторки вимк.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скид.</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Скинути ліву</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Скинути праву</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Швидкість моделі</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <translation>Зв’язок</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>біжуча хвиля</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>закр. кінець</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>вільн. кінець</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>НУЛЬ</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>гармонічне збудження першого маятника</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>УВІМК.</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>гармонічне збудження першого маятника ввімкнено</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>ВИМК.</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>гармонічне збудження першого маятника вимкнено</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Імпульс</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Störung an: ein einzelner Puls</source>
        <translation>запустити один імпульс</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Проєкт Korvando, 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Зв’язок</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Швидкість моделі</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Меню</translation>
    </message>
</context>
</TS>
