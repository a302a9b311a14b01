<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de_DE">
<context>
    <name>AtomicSave</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>Resim oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Startet an das Fenster angepasst.</source>
        <translation>Pencereye sığdırılmış olarak başlar.</translation>
    </message>
    <message>
        <source>Startet im Vollbild.</source>
        <translation>Tam ekranda başlar.</translation>
    </message>
    <message>
        <source>Korvando – interaktive Simulation einer mechanischen Wellenmaschine.</source>
        <translation>Korvando – mekanik bir dalga makinesinin etkileşimli simülasyonu.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar.</source>
        <translation>korvando: Hiçbir ekrana ulaşılamıyor.</translation>
    </message>
    <message>
        <source>korvando: Die Anzeige „%1“ ist nicht erreichbar.</source>
        <translation>korvando: “%1” ekranına ulaşılamıyor.</translation>
    </message>
    <message>
        <source>korvando: %1 „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: %1 “korvando --help” seçenekleri gösterir.</translation>
    </message>
    <message>
        <source>korvando: Unerwartetes Argument „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Beklenmeyen argüman: “%1”. “korvando --help” seçenekleri gösterir.</translation>
    </message>
    <message>
        <source>korvando: Keine Anzeige ist erreichbar: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>korvando: Hiçbir ekrana ulaşılamıyor: ne DISPLAY ne de WAYLAND_DISPLAY ayarlı.</translation>
    </message>
    <message>
        <source>Startet mit dem Zoomfaktor F (%1 bis %2).</source>
        <translation>F yakınlaştırma çarpanıyla başlar (%1 ile %2 arası).</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit: N Zyklen je Sekunde (%1 bis %2; 0: so schnell wie möglich).</source>
        <translation>Sabit hız: saniyede N döngü (%1 ile %2 arası; 0: olabildiğince hızlı).</translation>
    </message>
    <message>
        <source>korvando: --zoom erwartet eine Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --zoom %1 ile %2 arasında bir sayı bekler, “%3” değil.</translation>
    </message>
    <message>
        <source>korvando: --cycle-rate erwartet 0 oder eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>korvando: --cycle-rate 0 veya %1 ile %2 arasında bir tam sayı bekler, “%3” değil.</translation>
    </message>
    <message>
        <source>Startet mit der Laboransicht.</source>
        <translation>Laboratuvar görünümüyle başlar.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>deney</translation>
    </message>
    <message>
        <source>[Versuch.korvando]</source>
        <translation>[deney.korvando]</translation>
    </message>
    <message>
        <source>korvando: Die Qt-Plattform „%1“ ist nicht vorhanden (vorhanden: %2).</source>
        <translation>korvando: “%1” Qt platformu kurulu değil (kurulu olanlar: %2).</translation>
    </message>
    <message>
        <source>korvando: QT_SCALE_FACTOR „%1“ ist kein brauchbarer Maßstab (mehr als 0 bis %2); das Programm läuft im Maßstab 1.</source>
        <translation>korvando: QT_SCALE_FACTOR “%1” kullanılabilir bir ölçek değil (0’ın üstünde, en çok %2); program 1 ölçeğinde çalışır.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. Einen Versuch, dessen Name mit „-“ beginnt, öffnet „korvando -- %1“ oder „korvando ./%1“; „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Bilinmeyen seçenek: “%1”. Adı “-” ile başlayan bir deneyi “korvando -- %1” veya “korvando ./%1” açar; “korvando --help” seçenekleri gösterir.</translation>
    </message>
    <message>
        <source>korvando: Unbekannte Option „%1“. „korvando --help“ zeigt die Optionen.</source>
        <translation>korvando: Bilinmeyen seçenek: “%1”. “korvando --help” seçenekleri gösterir.</translation>
    </message>
    <message>
        <source>Ein Versuch (.korvando) oder ein Link auf einen Versuch („…korvando.html#experiment=…“), der beim Start geöffnet wird.</source>
        <translation>Başlangıçta açılacak bir deney (.korvando) veya bir deneye bağlantı (“…korvando.html#experiment=…”).</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1; ohne die Option die Sprache der Arbeitsumgebung.</source>
        <translation>Arayüz dili: %1; seçenek verilmezse masaüstü ortamının dili.</translation>
    </message>
    <message>
        <source>korvando: --lang erwartet einen dieser Codes: %1; nicht „%2“.</source>
        <translation>korvando: --lang şu kodlardan birini bekler: %1; “%2” değil.</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>Der Wert „%1“ ist keine ganze Zahl.</source>
        <translation>“%1” değeri bir tam sayı değil.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ liegt nicht zwischen %2 und %3.</source>
        <translation>“%1” değeri %2 ile %3 arasında değil.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist nicht true oder false.</source>
        <translation>“%1” değeri true veya false değil.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist keine Zahl.</source>
        <translation>“%1” değeri bir sayı değil.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist kein Text.</source>
        <translation>“%1” değeri bir metin değil.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ fehlt.</source>
        <translation>“%1” değeri eksik.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Dosya bir deney değil: geçerli bir JSON nesnesi değil.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Dosya bir Korvando deneyi değil (“format” değeri eksik veya yanlış).</translation>
    </message>
    <message>
        <source>Die Version %1 des Versuchs ist unbekannt; diese Fassung liest Version %2.</source>
        <translation>Deneyin %1 sürümü bilinmiyor; bu sürüm %2 sürümünü okur.</translation>
    </message>
    <message>
        <source>Der Wert „boundary“ ist nicht „running wave“, „fixed end“ oder „loose end“.</source>
        <translation>“boundary” değeri “running wave”, “fixed end” veya “loose end” değil.</translation>
    </message>
    <message>
        <source>Der Wert „cycleRate“ ist nicht 0 und nicht zwischen %1 und %2.</source>
        <translation>“cycleRate” değeri 0 değil ve %1 ile %2 arasında da değil.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>“%1” dosyası yok.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>“%1” sıradan bir dosya değil.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.</source>
        <translation>“%1” dosyası 1 MB’tan büyük, bu yüzden bir deney değil.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>“%1” dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Versuch: kein gültiges JSON-Objekt.</source>
        <translation>Bağlantı bir deney içermiyor: geçerli bir JSON nesnesi değil.</translation>
    </message>
    <message>
        <source>Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch).</source>
        <translation>Bağlantı bir Korvando deneyi içermiyor (“format” değeri eksik veya yanlış).</translation>
    </message>
    <message>
        <source>Der Link enthält ein Nullzeichen und damit keinen Versuch.</source>
        <translation>Bağlantı bir NUL karakteri içeriyor, bu yüzden deney içermiyor.</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullzeichen und ist damit kein Versuch.</source>
        <translation>Dosya bir NUL karakteri içeriyor, bu yüzden bir deney değil.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ ist mit %2 zu groß für eine Zahl.</source>
        <translation>“%1” değeri %2 ile bir sayı için çok büyük.</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Laufende Welle</source>
        <translation>İlerleyen dalga</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Sabit uçta duran dalga</translation>
    </message>
    <message>
        <source>Stehende Welle am losen Ende</source>
        <translation>Serbest uçta duran dalga</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am festen Ende</source>
        <translation>Bir atmanın sabit uçtan yansıması</translation>
    </message>
    <message>
        <source>Reflexion eines Pulses am losen Ende</source>
        <translation>Bir atmanın serbest uçtan yansıması</translation>
    </message>
    <message>
        <source>Puls in ein schwereres Medium</source>
        <translation>Daha ağır ortama geçen atma</translation>
    </message>
    <message>
        <source>Puls in ein leichteres Medium</source>
        <translation>Daha hafif ortama geçen atma</translation>
    </message>
    <message>
        <source>Angepasstes Ende: kein Echo</source>
        <translation>Uyumlu uç: yankı yok</translation>
    </message>
    <message>
        <source>Stehende Welle in zwei Medien</source>
        <translation>İki ortamda duran dalga</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bild für den Druck als SVG speichern …</source>
        <translation>Baskı için resmi SVG olarak kaydet…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem neuen Start.</source>
        <translation>Çalışmayı bitirir ve bilgi sayfasını, yeni bir başlangıçtaki gibi, yeni bir zincirin üzerinde gösterir.</translation>
    </message>
    <message>
        <source>Hierher scrollen</source>
        <translation>Buraya kaydır</translation>
    </message>
    <message>
        <source>Linker Rand</source>
        <translation>Sol kenar</translation>
    </message>
    <message>
        <source>Rechter Rand</source>
        <translation>Sağ kenar</translation>
    </message>
    <message>
        <source>Eine Seite nach links</source>
        <translation>Bir sayfa sola</translation>
    </message>
    <message>
        <source>Eine Seite nach rechts</source>
        <translation>Bir sayfa sağa</translation>
    </message>
    <message>
        <source>Nach links scrollen</source>
        <translation>Sola kaydır</translation>
    </message>
    <message>
        <source>Nach rechts scrollen</source>
        <translation>Sağa kaydır</translation>
    </message>
    <message>
        <source>Neue Version – neu laden</source>
        <translation>Yeni sürüm – yeniden yükle</translation>
    </message>
    <message>
        <source>Rechnertempo, hier %1/s</source>
        <translation>Bilgisayar temposu, burada %1/s</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht der Link zu diesem Versuch: %1</source>
        <translation>Bu deneyin bağlantısı panoda: %1</translation>
    </message>
    <message>
        <source>Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1</source>
        <translation>Bu deneyin bağlantısı adres çubuğunda, oradan kopyalanabilir: %1</translation>
    </message>
    <message>
        <source>Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.</source>
        <translation>Bu sayfa bu bilgisayardaki bir dosyadır: bağlantı deneyi yalnızca bu bilgisayardaki bu dosyada açar. Paylaşmak için sayfayı bir öğrenme platformuna veya bir web sunucusuna koyun ve bağlantıyı orada kopyalayın.</translation>
    </message>
    <message numerus="yes">
        <source>Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.</source>
        <translation>
            <numerusform>Deneyde, sayfanın sunmadığı bilgisayar temposu seçili: burada saniyede %n döngüyle sabit ilerler. Kaydedilince ve bağlantı olarak, başka bir tempo seçilene kadar bilgisayar temposunu korur.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>korvando: „%1“ ist keine gewöhnliche Datei; die Einstellungen bleiben die voreingestellten und werden nicht gespeichert.</source>
        <translation>korvando: “%1” sıradan bir dosya değil; ayarlar varsayılan olarak kalır ve kaydedilmez.</translation>
    </message>
    <message>
        <source>korvando: Die Einstellungen konnten nicht in „%1“ geschrieben werden.</source>
        <translation>korvando: Ayarlar “%1” dosyasına yazılamadı.</translation>
    </message>
</context>
<context>
    <name>korvando::AnimationDescription</name>
    <message>
        <source>Die Simulation ist nicht gestartet.</source>
        <translation>Simülasyon başlatılmadı.</translation>
    </message>
    <message>
        <source>Die Simulation läuft.</source>
        <translation>Simülasyon çalışıyor.</translation>
    </message>
    <message>
        <source>Die Simulation ist angehalten.</source>
        <translation>Simülasyon duraklatıldı.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird harmonisch angeregt.</source>
        <translation>İlk sarkaç harmonik olarak uyarılıyor.</translation>
    </message>
    <message>
        <source>Das erste Pendel folgt einer Störung, einem einzelnen Puls.</source>
        <translation>İlk sarkaç bir bozulmayı, tek bir atmayı izliyor.</translation>
    </message>
    <message>
        <source>Das erste Pendel klingt ohne Anregung ab.</source>
        <translation>İlk sarkaç uyarılmadan sönüyor.</translation>
    </message>
    <message>
        <source>Das erste Pendel wird von Hand geführt.</source>
        <translation>İlk sarkaç elle hareket ettiriliyor.</translation>
    </message>
    <message>
        <source>Fortlaufende Welle.</source>
        <translation>İlerleyen dalga.</translation>
    </message>
    <message>
        <source>Festes Ende.</source>
        <translation>Sabit uç.</translation>
    </message>
    <message>
        <source>Loses Ende.</source>
        <translation>Serbest uç.</translation>
    </message>
    <message>
        <source>Blenden an: links bis Pendel %1, rechts ab Pendel %2.</source>
        <translation>Perdeler açık: solda %1. sarkaca kadar, sağda %2. sarkaçtan itibaren.</translation>
    </message>
    <message>
        <source>Markierungslinien bei Pendel %1 und Pendel %2.</source>
        <translation>İşaret çizgileri %1. ve %2. sarkaçta.</translation>
    </message>
</context>
<context>
    <name>korvando::ClassroomView</name>
    <message>
        <source>Vergrößern</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Gerçek boyut</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>Gleichmäßige Geschwindigkeit</source>
        <translation>Sabit hız</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Resmi kaydet…</translation>
    </message>
    <message>
        <source>Über Korvando</source>
        <translation>Korvando hakkında</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Resim “%1” olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>Korvando.png</source>
        <translation>Korvando.png</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Laboratuvar görünümü</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern …</source>
        <translation>Resmi baskı için kaydet…</translation>
    </message>
    <message>
        <source>Bild für den Druck speichern</source>
        <translation>Resmi baskı için kaydet</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png);;SVG-Grafiken (*.svg)</source>
        <translation>PNG resimleri (*.png);;SVG grafikleri (*.svg)</translation>
    </message>
    <message>
        <source>Korvando-Druck.png</source>
        <translation>Korvando-baskı.png</translation>
    </message>
    <message>
        <source>Versuch speichern …</source>
        <translation>Deneyi kaydet…</translation>
    </message>
    <message>
        <source>Versuch öffnen …</source>
        <translation>Deney aç…</translation>
    </message>
    <message>
        <source>Versuch speichern</source>
        <translation>Deneyi kaydet</translation>
    </message>
    <message>
        <source>Der Versuch konnte nicht unter „%1“ gespeichert werden.</source>
        <translation>Deney “%1” olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>Versuch öffnen</source>
        <translation>Deney aç</translation>
    </message>
    <message>
        <source>Der Versuch „%1“ wurde nicht geöffnet.</source>
        <translation>“%1” deneyi açılmadı.</translation>
    </message>
    <message>
        <source>Korvando-Versuche (*.korvando)</source>
        <translation>Korvando deneyleri (*.korvando)</translation>
    </message>
    <message>
        <source>Versuch.korvando</source>
        <translation>Deney.korvando</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Deneyler</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Kısa kılavuz</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).</source>
        <translation>Tüm pencereyi bir kademe büyük gösterir (dörtte bir oranında).</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster eine Stufe kleiner.</source>
        <translation>Tüm pencereyi bir kademe küçük gösterir.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster wieder in seiner Originalgröße.</source>
        <translation>Pencereyi yeniden gerçek boyutunda gösterir.</translation>
    </message>
    <message>
        <source>Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.</source>
        <translation>Boyutu pencereye uydurur ve siz kendiniz yakınlaştırana veya uzaklaştırana kadar onu izler.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.</source>
        <translation>Pencereyi tüm ekranda gösterir; Esc geri döner.</translation>
    </message>
    <message>
        <source>Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den Verlauf an den Markierungslinien.</source>
        <translation>Sağda ölçüm değerlerini, sönümü, makine temposunu, tek adımı, kronometreyi ve işaret çizgilerindeki değişimi gösterir.</translation>
    </message>
    <message>
        <source>Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.</source>
        <translation>Dalga her bilgisayarda aynı hızda ilerler, ekranın hızında karelerle.</translation>
    </message>
    <message>
        <source>Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.</source>
        <translation>Zincirin resmini işaret çizgileriyle birlikte panoya koyar.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Kette als PNG-Datei.</source>
        <translation>Zincirin resmini PNG dosyası olarak kaydeder.</translation>
    </message>
    <message>
        <source>Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.</source>
        <translation>Resmi bir çalışma yaprağı için kaydeder: büyük ve açık renkli, PNG veya SVG olarak.</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.</source>
        <translation>Kaydedilmiş bir deneyi açar: kaydırıcılar, sınır koşulu, çizgiler ve görünüm.</translation>
    </message>
    <message>
        <source>Speichert die Einstellungen des Versuchs in eine Datei.</source>
        <translation>Deneyin ayarlarını bir dosyaya kaydeder.</translation>
    </message>
    <message>
        <source>Diese Seite.</source>
        <translation>Bu sayfa.</translation>
    </message>
    <message>
        <source>Version und Lizenz.</source>
        <translation>Sürüm ve lisans.</translation>
    </message>
    <message>
        <source>Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation.</source>
        <translation>Hazır deneyler: kaydırıcıları ve sınır koşulunu ayarlar ve simülasyonu başlatır.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Eine interaktive Simulation einer mechanischen Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe von Kugeln.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Was jeder Knopf, jeder Regler und jede Taste tut, sagt die Kurzanleitung: F1 oder im Kontextmenü.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Korvando %1&lt;/b&gt;&lt;p&gt;Mekanik bir dalga makinesinin etkileşimli simülasyonu: bir sıra top olarak gösterilen, bağlaşık burulma sarkaçlarından oluşan bir zincir.&lt;/p&gt;&lt;p&gt;Lisans: GNU General Public License, sürüm 3 veya sonrası (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Her düğmenin, her kaydırıcının ve her tuşun ne yaptığını kısa kılavuz anlatır: F1 veya bağlam menüsünde.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 – Korvando</source>
        <translation>%1 – Korvando</translation>
    </message>
    <message>
        <source>Druckbild mit Bildunterschrift</source>
        <translation>Alt yazılı baskı resmi</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den Bildschirm lesbar ist.</source>
        <translation>Ayarları ve zamanı baskı resminin altına yazar, böylece resim ekran olmadan da okunabilir.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Ölçüm değerlerini kopyala</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Ölçüm değerlerini kaydet…</translation>
    </message>
    <message>
        <source>Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die Zwischenablage (für eine Tabellenkalkulation).</source>
        <translation>Laboratuvar görünümündeki grafiğin ölçüm değerlerini tablo olarak panoya koyar (bir hesap tablosu için).</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.</source>
        <translation>Laboratuvar görünümündeki grafiğin ölçüm değerlerini CSV dosyası olarak kaydeder.</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Ölçüm değerlerini kaydet</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht unter „%1“ gespeichert werden.</source>
        <translation>Ölçüm değerleri “%1” olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tabloları (*.csv)</translation>
    </message>
    <message>
        <source>Messwerte.csv</source>
        <translation>Ölçüm_değerleri.csv</translation>
    </message>
    <message>
        <source>Druckbild mit den Diagrammen</source>
        <translation>Grafikli baskı resmi</translation>
    </message>
    <message>
        <source>Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.</source>
        <translation>Laboratuvar görünümünün gösterilen sayfasındaki grafikleri baskı resminin altına koyar.</translation>
    </message>
    <message>
        <source>Der Versuch aus dem Link wurde nicht geöffnet.</source>
        <translation>Bağlantıdaki deney açılmadı.</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.</source>
        <translation>Deneyi bağlantı olarak panoya koyar: korvando.html adresinin sonuna eklendiğinde deneyi tarayıcıda açar, “korvando” ise komut satırından açar.</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Bağlantı kopyalandı</translation>
    </message>
    <message>
        <source>In der Zwischenablage steht dieser Versuch als Teil eines Links: %1
An die Adresse der Browser-Ausgabe angehängt öffnet er den Versuch dort; dieses Programm öffnet ihn auch von seiner Befehlszeile.</source>
        <translation>Bu deney bir bağlantının parçası olarak panoda: %1
Tarayıcı sürümünün adresine eklendiğinde deneyi orada açar; bu program da onu kendi komut satırından açar.</translation>
    </message>
    <message>
        <source>wie vorher fortsetzen</source>
        <translation>kaldığı yerden devam</translation>
    </message>
    <message>
        <source>Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn.</source>
        <translation>Deneyi son “Çıkış” anındaki hâliyle yeniden açar ve başlatır.</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Tek adım</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters; sie gilt sofort und beim nächsten Start.</source>
        <translation>Pencerenin dili; hemen ve bir sonraki başlangıçta geçerli olur.</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.</source>
        <translation>Simülasyonun ne kadar hızlı ilerlediği, ağır çekimde de (×0,1, ×0,25, …); ×1’de ve başlangıçtaki simülasyon hızında bir zaman birimi bir saniyedir.</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht ihn wählt, sonst um ein Bild).</source>
        <translation>Duraklatır ve simülasyonu bir adım ilerletir (laboratuvar görünümünün seçtiği kadar, yoksa bir kare).</translation>
    </message>
</context>
<context>
    <name>korvando::LabPanel</name>
    <message>
        <source>Laboransicht</source>
        <translation>Laboratuvar görünümü</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Sönüm</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Maschinentempo</source>
        <translation>Makine temposu</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Tek adım</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stoppuhr starten</source>
        <translation>Kronometreyi başlat</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Stoppuhr zurücksetzen</source>
        <translation>Kronometreyi sıfırla</translation>
    </message>
    <message>
        <source>Weg-Zeit-Diagramm</source>
        <translation>Konum-zaman grafiği</translation>
    </message>
    <message>
        <source>Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit</source>
        <translation>Dalga hızı c = zaman birimi başına %1 sarkaç aralığı</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 Pendelabstände</source>
        <translation>Dalga boyu λ = %1 sarkaç aralığı</translation>
    </message>
    <message>
        <source>Markierungen bei %1 und %2 Pendelabständen, Abstand %3</source>
        <translation>İşaretler %1 ve %2 sarkaç aralığında, aralarında %3</translation>
    </message>
    <message>
        <source>blau: Pendel %1, rot: Pendel %2</source>
        <translation>mavi: %1. sarkaç, kırmızı: %2. sarkaç</translation>
    </message>
    <message>
        <source>Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten</source>
        <translation>%1. sarkacın (mavi) ve %2. sarkacın (kırmızı) son %3 zaman birimindeki uzanımı</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stoppuhr anhalten</source>
        <translation>Kronometreyi durdur</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Deneyler</translation>
    </message>
    <message>
        <source>Versuch starten …</source>
        <translation>Bir deney başlat…</translation>
    </message>
    <message>
        <source>So schnell, wie dieser Rechner kann: ein Schritt und ein Bild nach dem anderen, daher nicht auf jedem Rechner gleich schnell.</source>
        <translation>Bu bilgisayar ne kadar hızlı yapabiliyorsa: bir adım ve bir kare art arda, bu yüzden her bilgisayarda aynı hızda değil.</translation>
    </message>
    <message>
        <source>Zeit t in Zeiteinheiten</source>
        <translation>zaman birimi cinsinden zaman t</translation>
    </message>
    <message>
        <source>x in Anzeigeeinheiten</source>
        <translation>ekran birimi cinsinden x</translation>
    </message>
    <message>
        <source>Hält an und rückt die Simulation um die gewählte Schrittweite weiter.</source>
        <translation>Duraklatır ve simülasyonu seçilen adım kadar ilerletir.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Schrittweite des Einzelschritts</source>
        <translation>Tek adımın büyüklüğü</translation>
    </message>
    <message>
        <source>ein Bild</source>
        <translation>bir kare</translation>
    </message>
    <message>
        <source>ein Zyklus (Δt)</source>
        <translation>bir döngü (Δt)</translation>
    </message>
    <message>
        <source>%1 Zeiteinheiten</source>
        <translation>%1 zaman birimi</translation>
    </message>
    <message>
        <source>1 Zeiteinheit</source>
        <translation>1 zaman birimi</translation>
    </message>
    <message>
        <source>Frequenz ω = %1 1/Zeiteinheit,
f = ω/2π = %2 1/Zeiteinheit</source>
        <translation>Frekans ω = %1 1/zaman birimi,
f = ω/2π = %2 1/zaman birimi</translation>
    </message>
    <message>
        <source>Amplitude A = %1 Anzeigeeinheiten</source>
        <translation>Genlik A = %1 ekran birimi</translation>
    </message>
    <message>
        <source>Kopplung k = %1 1/Zeiteinheit²</source>
        <translation>Bağlaşım k = %1 1/zaman birimi²</translation>
    </message>
    <message>
        <source>Zeitschritt Δt = %1 Zeiteinheiten</source>
        <translation>Zaman adımı Δt = %1 zaman birimi</translation>
    </message>
    <message>
        <source>Periode T = %1 Zeiteinheiten</source>
        <translation>Periyot T = %1 zaman birimi</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit</source>
        <translation>dalga yok: ω, 2√k = %1 1/zaman birimi kesim frekansının üstünde</translation>
    </message>
    <message>
        <source>Dämpfung γ = %1 1/Zeiteinheit</source>
        <translation>Sönüm γ = %1 1/zaman birimi</translation>
    </message>
    <message>
        <source>Stoppuhr %1 Zeiteinheiten</source>
        <translation>Kronometre %1 zaman birimi</translation>
    </message>
    <message>
        <source>fortlaufende Welle</source>
        <translation>ilerleyen dalga</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>sabit uç</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>serbest uç</translation>
    </message>
    <message>
        <source>t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen</source>
        <translation>t = %1 zaman birimi · ω = %2 1/zaman birimi (f = %3 1/zaman birimi) · A = %4 · k = %5 · %6 · γ = %7 1/zaman birimi · işaretler %8 ve %9 sarkaç aralığında</translation>
    </message>
    <message>
        <source>Resonanzen</source>
        <translation>Rezonanslar</translation>
    </message>
    <message>
        <source>Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen.</source>
        <translation>Doğal frekansları, rezonans eğrisini ve normal modları gösterir.</translation>
    </message>
    <message>
        <source>Eigenfrequenzen</source>
        <translation>Doğal frekanslar</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.</source>
        <translation>Bir doğal frekans seçildi: uyarıcı tam olarak o frekansla salınır.</translation>
    </message>
    <message>
        <source>ω =</source>
        <translation>ω =</translation>
    </message>
    <message>
        <source>Frequenz ω der Anregung</source>
        <translation>Uyarıcının frekansı ω</translation>
    </message>
    <message>
        <source>wie der Regler</source>
        <translation>kaydırıcı gibi</translation>
    </message>
    <message>
        <source>Der Regler „Frequenz“ bestimmt die Anregung wieder.</source>
        <translation>Uyarıcıyı yeniden “Frekans” kaydırıcısı belirler.</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Rezonans eğrisi</translation>
    </message>
    <message>
        <source>Eigenschwingungen</source>
        <translation>Normal modlar</translation>
    </message>
    <message>
        <source>keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen</source>
        <translation>yok: ilerleyen dalga resimden çıkar ve yansımaz</translation>
    </message>
    <message>
        <source>keine Welle: ω über der Grenzfrequenz</source>
        <translation>dalga yok: ω kesim frekansının üstünde</translation>
    </message>
    <message>
        <source>Energie E = %1 (Bewegung %2, Kopplung %3)</source>
        <translation>Enerji E = %1 (hareket %2, bağlaşım %3)</translation>
    </message>
    <message>
        <source>Resonanzkurve von Pendel %1</source>
        <translation>%1. sarkacın rezonans eğrisi</translation>
    </message>
    <message>
        <source>Eigenschwingungen 1 bis %1</source>
        <translation>Normal modlar 1 – %1</translation>
    </message>
    <message>
        <source>keine bei der fortlaufenden Welle</source>
        <translation>ilerleyen dalgada yok</translation>
    </message>
    <message>
        <source>am stärksten: Eigenschwingung %1</source>
        <translation>en güçlü: %1. mod</translation>
    </message>
    <message>
        <source>ω (1/Zeiteinheit)</source>
        <translation>ω (1/zaman birimi)</translation>
    </message>
    <message>
        <source>t (Zeiteinheiten)</source>
        <translation>t (zaman birimi)</translation>
    </message>
    <message>
        <source>x von Pendel %1 (Anzeigeeinheiten)</source>
        <translation>%1. sarkacın x’i (ekran birimi)</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Ölç</translation>
    </message>
    <message>
        <source>Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft.</source>
        <translation>Simülasyon sürerken rezonans eğrisinin noktalarını zincirin kopyaları üzerinde ölçer.</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Ölçümün ilerlemesi</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>die Kette ruht</source>
        <translation>zincir durgun</translation>
    </message>
    <message>
        <source>mit Puls</source>
        <translation>atmayla</translation>
    </message>
    <message>
        <source>Stoppuhr mit dem Puls</source>
        <translation>Atmalı kronometre</translation>
    </message>
    <message>
        <source>Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.</source>
        <translation>Atma kronometreyi başlatır; atmanın tepesi sağ işaret çizgisine ulaştığında kronometre durur. Ardından “Rezonanslar” sayfası atmanın hızını verir.</translation>
    </message>
    <message>
        <source>Energie E</source>
        <translation>Enerji E</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Energie-Zeit-Diagramm</source>
        <translation>Enerji-zaman grafiği</translation>
    </message>
    <message>
        <source>blau: Bewegung, rot: Kopplung, schwarz: Summe</source>
        <translation>mavi: hareket, kırmızı: bağlaşım, siyah: toplam</translation>
    </message>
    <message>
        <source>Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Zincirin son %1 zaman birimindeki enerjisi (hareket mavi, bağlaşım kırmızı, toplam siyah)</translation>
    </message>
    <message>
        <source>berechnete Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>%1. sarkacın uyarıcı genliği başına hesaplanan genliği</translation>
    </message>
    <message>
        <source>gemessene Amplitude von Pendel %1 je Amplitude der Anregung</source>
        <translation>%1. sarkacın uyarıcı genliği başına ölçülen genliği</translation>
    </message>
    <message>
        <source>Bewegungsenergie</source>
        <translation>kinetik enerji</translation>
    </message>
    <message>
        <source>Kopplungsenergie</source>
        <translation>bağlaşım enerjisi</translation>
    </message>
    <message>
        <source>Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Zincirin hesaplanacak en az %1 zaman birimi kaldı.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.</source>
        <translation>%2 noktadan %1 tanesi kararlı hâle gelmedi: içi boş çizildi, tabloda yok.</translation>
    </message>
    <message>
        <source>v in Pendelabständen je Zeiteinheit:
Phase (harmonische Welle) ω·λ/2π = %1
Gruppe (Wellenpaket) √k·cos(π/λ) = %2
lange Wellen und ein Puls √k = %3</source>
        <translation>zaman birimi başına sarkaç aralığı cinsinden v:
faz (harmonik dalga) ω·λ/2π = %1
grup (dalga paketi) √k·cos(π/λ) = %2
uzun dalgalar ve bir atma √k = %3</translation>
    </message>
    <message>
        <source>Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.</source>
        <translation>Zincirin hesaplanacak en çok %1 zaman birimi kaldı.</translation>
    </message>
    <message>
        <source>Puls 1 bis %1: v = s / t = %2 Pendelabstände /
(%3 − %4) Zeiteinheiten = %5</source>
        <translation>Atma 1–%1: v = s / t = %2 sarkaç aralığı /
(%3 − %4) zaman birimi = %5</translation>
    </message>
    <message>
        <source>ideale Enden</source>
        <translation>ideal uçlar</translation>
    </message>
    <message>
        <source>Am festen und am losen Ende ohne die Dämpfung der Pendel 61 bis 65: ein Puls behält dort seine Energie, bis auf die Dämpfung γ.</source>
        <translation>Sabit ve serbest uçta 61–65 numaralı sarkaçların sönümü olmadan: bir atma orada, γ sönümü dışında enerjisini korur.</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (je %2 s)</source>
        <translation>Zaman t = %1 zaman birimi (her biri %2 s)</translation>
    </message>
    <message>
        <source>Zeit t = %1 Zeiteinheiten (Maschinentempo)</source>
        <translation>Zaman t = %1 zaman birimi (makine temposu)</translation>
    </message>
    <message>
        <source>%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände</source>
        <translation>%1.  ω = %2;  λ = %3,  λ/2 = %4 sarkaç aralığı</translation>
    </message>
    <message>
        <source>Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit.</source>
        <translation>Bir doğal frekans seçin: duran dalga hazır olur.</translation>
    </message>
    <message>
        <source>Knoten höchstens %1 % der Bäuche,
mit γ = %2 und A = %3;
aufgeschwungen nach etwa %4 Zeiteinheiten</source>
        <translation>düğüm/karın oranı en çok %1 %,
γ = %2 ve A = %3 ile;
yaklaşık %4 zaman biriminde oluşur</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die rechte Markierungslinie wurde verschoben.</source>
        <translation>Ölçüm iptal edildi: sağ işaret çizgisi kaydırıldı.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Randbedingung wurde geändert.</source>
        <translation>Ölçüm iptal edildi: sınır koşulu değiştirildi.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Kopplung wurde geändert.</source>
        <translation>Ölçüm iptal edildi: bağlaşım değiştirildi.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die Dämpfung wurde geändert.</source>
        <translation>Ölçüm iptal edildi: sönüm değiştirildi.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: die idealen Enden wurden umgeschaltet.</source>
        <translation>Ölçüm iptal edildi: ideal uçlar açılıp kapatıldı.</translation>
    </message>
    <message>
        <source>Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3.</source>
        <translation>Uygulanmadı: ω, %1 ile zincirin k = %3 için en yüksek frekansı olan %2 arasında.</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Ortamlar</translation>
    </message>
    <message>
        <source>Zeigt das zweite Medium, den Übergang und ihre Zahlen.</source>
        <translation>İkinci ortamı, ek yerini ve bunların değerlerini gösterir.</translation>
    </message>
    <message>
        <source>stehende Welle einstellen</source>
        <translation>duran dalgayı kur</translation>
    </message>
    <message>
        <source>Setzt die Kette in die eingeschwungene stehende Welle der gewählten Eigenfrequenz: leicht gedämpft, die Bäuche eine Anzeigeeinheit weit.</source>
        <translation>Zinciri seçilen doğal frekansın kararlı duran dalgasına getirir: hafif sönümlü, karın genliği bir ekran birimi.</translation>
    </message>
    <message>
        <source>aufschwingen lassen</source>
        <translation>oluşmasını bekle</translation>
    </message>
    <message>
        <source>Startet dieselbe stehende Welle aus der Ruhe: sie schwingt in der genannten Zeit auf.</source>
        <translation>Aynı duran dalgayı durgun hâlden başlatır: dalga belirtilen sürede oluşur.</translation>
    </message>
    <message>
        <source>Zweites Medium</source>
        <translation>İkinci ortam</translation>
    </message>
    <message>
        <source>Zeigt wieder die Messwerte.</source>
        <translation>Ölçümleri yeniden gösterir.</translation>
    </message>
    <message>
        <source>zweites Medium ab dem Übergang</source>
        <translation>ek yerinden sonra ikinci ortam</translation>
    </message>
    <message>
        <source>Vom Übergang an haben die Pendel die Trägheit m₂ und die Federn die Kopplung k₂.</source>
        <translation>Ek yerinden itibaren sarkaçların eylemsizliği m₂, yayların bağlaşımı k₂ olur.</translation>
    </message>
    <message>
        <source>Übergang bei Pendel</source>
        <translation>Ek yeri: sarkaç</translation>
    </message>
    <message>
        <source>Trägheit m₂/m₁</source>
        <translation>Eylemsizlik m₂/m₁</translation>
    </message>
    <message>
        <source>Kopplung k₂/k₁</source>
        <translation>Bağlaşım k₂/k₁</translation>
    </message>
    <message>
        <source>angepasstes Ende</source>
        <translation>uyumlu uç</translation>
    </message>
    <message>
        <source>Am losen Ende trägt das letzte Pendel einen Dämpfer c = Z seines Mediums: die Welle läuft ohne Echo hinaus.</source>
        <translation>Serbest uçta son sarkaç, ortamının c = Z değerinde bir sönümleyici taşır: dalga yankısız dışarı çıkar.</translation>
    </message>
    <message>
        <source>aus: die Kette ist ein Medium</source>
        <translation>kapalı: zincir tek ortamdır</translation>
    </message>
    <message>
        <source>Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</source>
        <translation>Ortam 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2</translation>
    </message>
    <message>
        <source>Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</source>
        <translation>Ortam 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2</translation>
    </message>
    <message>
        <source>lange Wellen: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</source>
        <translation>uzun dalgalar: r = %1, t = %2,
R = r² = %3, T = (Z₂/Z₁)·t² = %4</translation>
    </message>
    <message>
        <source>bei ω = %1: r(ω) = %2, t(ω) = %3,
R + T = %4</source>
        <translation>ω = %1 için: r(ω) = %2, t(ω) = %3,
R + T = %4</translation>
    </message>
    <message>
        <source>bei ω = %1 läuft keine Welle über den Übergang</source>
        <translation>ω = %1 için ek yerinden dalga geçmez</translation>
    </message>
    <message>
        <source>Eigenfrequenzen, festes Ende:
ω = %1, %2, %3</source>
        <translation>Öz frekanslar, sabit uç:
ω = %1, %2, %3</translation>
    </message>
    <message>
        <source>loses Ende: ω = %1, %2, %3</source>
        <translation>serbest uç: ω = %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Zyklen je Sekunde</source>
        <translation>
            <numerusform>saniyede %n döngü</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.</source>
        <translation>
            <numerusform>Sabit olarak saniyede %n döngü, her bilgisayarda aynı hızda.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.  ω = %2</source>
        <translation>%1.  ω = %2</translation>
    </message>
    <message>
        <source>Messung abgebrochen: das Medium wurde geändert.</source>
        <translation>Ölçüm durduruldu: ortam değiştirildi.</translation>
    </message>
    <message>
        <source>Amplitude je Amplitude der Anregung</source>
        <translation>uyarıcı genliği başına genlik</translation>
    </message>
    <message>
        <source>Amplitude in % der stärksten</source>
        <translation>genlik (en güçlüye göre %)</translation>
    </message>
    <message>
        <source>rot: die Anregung, grau: Eigenfrequenzen</source>
        <translation>kırmızı: uyarıcı, gri: doğal frekanslar</translation>
    </message>
    <message>
        <source>blau: Medium 1, rot: Medium 2, schwarz: Summe</source>
        <translation>mavi: ortam 1, kırmızı: ortam 2, siyah: toplam</translation>
    </message>
    <message>
        <source>Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 Zeiteinheiten</source>
        <translation>Ortam 1&apos;deki (mavi), ortam 2&apos;deki (kırmızı) enerji ve toplam (siyah), son %1 zaman biriminde</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen: r = %1, t = %2</source>
        <translation>bir atmayla ölçülen: r = %1, t = %2</translation>
    </message>
    <message>
        <source>mit einem Puls gemessen ab Übergang bei Pendel %1</source>
        <translation>bir atmayla ölçüm, ek yeri en az sarkaç %1</translation>
    </message>
    <message>
        <source>zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</source>
        <translation>ikinci ortam, sarkaç %1 ile başlar: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5</translation>
    </message>
</context>
<context>
    <name>korvando::QuickGuide</name>
    <message>
        <source>Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.</source>
        <translation>Bilgi sayfasını kapatır ve simülasyonu durgun zincirle başlatır.</translation>
    </message>
    <message>
        <source>Schaltet die harmonische Anregung des ersten Pendels ein und aus.</source>
        <translation>İlk sarkacın harmonik uyarımını açar ve kapatır.</translation>
    </message>
    <message>
        <source>Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.</source>
        <translation>Tek bir atma: güçlü bir bağlaşım ve büyük bir genlik ayarlar ve ilk sarkacı bir kez saptırır.</translation>
    </message>
    <message>
        <source>Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.</source>
        <translation>Tüm sarkaçları hemen durdurur, duraklatılmışken de.</translation>
    </message>
    <message>
        <source>Hält die Simulation an und setzt sie fort.</source>
        <translation>Simülasyonu duraklatır ve sürdürür.</translation>
    </message>
    <message>
        <source>Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.</source>
        <translation>Bilgi sayfasını gösterir; zincir durur, iki uyarım da kapalıdır.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Programı sonlandırır.</translation>
    </message>
    <message>
        <source>Die Frequenz der harmonischen Anregung.</source>
        <translation>Harmonik uyarımın frekansı.</translation>
    </message>
    <message>
        <source>Wie weit die Anregung das erste Pendel auslenkt.</source>
        <translation>Uyarımın ilk sarkacı ne kadar saptırdığı.</translation>
    </message>
    <message>
        <source>Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.</source>
        <translation>Komşu sarkaçların ne kadar güçlü bağlaşık olduğu: ne kadar güçlüyse dalga o kadar hızlı ilerler.</translation>
    </message>
    <message>
        <source>Wie viel Simulationszeit ein Schritt weiterrückt.</source>
        <translation>Bir adımın simülasyon zamanını ne kadar ilerlettiği.</translation>
    </message>
    <message>
        <source>Die Welle läuft rechts aus dem Bild und kommt nicht zurück.</source>
        <translation>Dalga sağdan resimden çıkar ve geri gelmez.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.</source>
        <translation>Son sarkaç sabitlenmiştir: dalga faz değişimiyle yansır.</translation>
    </message>
    <message>
        <source>Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.</source>
        <translation>Son sarkaç serbesttir: dalga faz değişimi olmadan yansır.</translation>
    </message>
    <message>
        <source>Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.</source>
        <translation>İki kaydırıcı sol ve sağ işaret çizgisini kaydırır.</translation>
    </message>
    <message>
        <source>Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.</source>
        <translation>Sol çizgiyi sol kenara, sağ çizgiyi sağ kenara geri getirir.</translation>
    </message>
    <message>
        <source>Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal.</source>
        <translation>Çizgileri, zinciri sollarında ve sağlarında örten perdelere genişletir ve yeniden daraltır.</translation>
    </message>
    <message>
        <source>Diese Kurzanleitung</source>
        <translation>Bu kısa kılavuz</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.</source>
        <translation>Sonraki, önceki denetime; sarı bir çerçeve nerede olduğunuzu gösterir.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Boşluk tuşu</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.</source>
        <translation>Çerçeveli düğmeye basar veya seçenek düğmesini seçer.</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab</source>
        <translation>Ok tuşları, Page Up/Down</translation>
    </message>
    <message>
        <source>Bewegen den Schieberegler mit dem Rahmen um einen Schritt.</source>
        <translation>Çerçeveli kaydırıcıyı bir adım hareket ettirir.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Bringen den Schieberegler an sein Ende.</source>
        <translation>Kaydırıcıyı ucuna götürür.</translation>
    </message>
    <message>
        <source>Klick</source>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.</source>
        <translation>Bir düğmeye: ona basar; bir seçenek düğmesinin kutusuna: onu seçer.</translation>
    </message>
    <message>
        <source>Rechtsklick ins Fenster</source>
        <translation>Pencereye sağ tıklama</translation>
    </message>
    <message>
        <source>Öffnet das Menü mit den Einträgen oben.</source>
        <translation>Yukarıdaki girişleri içeren menüyü açar.</translation>
    </message>
    <message>
        <source>Rechtsklick auf einen Schieberegler</source>
        <translation>Bir kaydırıcıya sağ tıklama</translation>
    </message>
    <message>
        <source>Sein eigenes Menü: an diese Stelle, an die Enden, Schritte.</source>
        <translation>Kendi menüsü: bu noktaya, uçlara, adımlar.</translation>
    </message>
    <message>
        <source>Kugel 1 ziehen</source>
        <translation>1. topu sürükle</translation>
    </message>
    <message>
        <source>Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.</source>
        <translation>Simülasyon çalışırken: ilk sarkacı elle hareket ettirir; bırakınca serbest kalır.</translation>
    </message>
    <message>
        <source>Markierungslinie ziehen</source>
        <translation>Bir işaret çizgisini sürükle</translation>
    </message>
    <message>
        <source>Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.</source>
        <translation>Çizgiyi (perdesiyle birlikte) kaydırıcısı gibi kaydırır.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Kısa kılavuz</translation>
    </message>
    <message>
        <source>Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen oder läuft hinaus.</source>
        <translation>Korvando, bağlaşık burulma sarkaçlarından oluşan bir zinciri bir sıra top olarak gösterir. İlk sarkaç uyarılır, dalga sağa ilerler ve uçta yansır ya da dışarı çıkar.</translation>
    </message>
    <message>
        <source>Schaltflächen und Schieberegler</source>
        <translation>Düğmeler ve kaydırıcılar</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, Speichern, Link, Kurzanleitung.</source>
        <translation>Menüyü açar: laboratuvar görünümü, tempo, tek adım, resimler, ölçümler, deneyler, aç, kaydet, bağlantı, kısa kılavuz.</translation>
    </message>
    <message>
        <source>Langer Druck mit dem Finger</source>
        <translation>Parmakla uzun basma</translation>
    </message>
    <message>
        <source>Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.</source>
        <translation>Zincirde veya bilgi sayfasında, hiçbir şey tutmadığı yerde: menüyü sağ tıklama gibi açar.</translation>
    </message>
    <message>
        <source>Menü (Knopf „Menü“, Rechtsklick oder langer Druck)</source>
        <translation>Menü (“Menü” düğmesi, sağ tıklama veya uzun basma)</translation>
    </message>
    <message>
        <source>Maus und Finger</source>
        <translation>Fare ve parmak</translation>
    </message>
    <message>
        <source>Laboransicht</source>
        <translation>Laboratuvar görünümü</translation>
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
        <translation>Sarkaç zincirinin animasyonu</translation>
    </message>
    <message>
        <source>Markierungslinien</source>
        <translation>İşaret çizgileri</translation>
    </message>
    <message>
        <source>Markierungslinien links</source>
        <translation>Sol işaret çizgisi</translation>
    </message>
    <message>
        <source>Markierungslinien rechts</source>
        <translation>Sağ işaret çizgisi</translation>
    </message>
    <message>
        <source>Blenden an</source>
        <translation>Perdeler açık</translation>
    </message>
    <message>
        <source>Blenden aus</source>
        <translation>Perdeler kapalı</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset links</source>
        <translation>Solu sıfırla</translation>
    </message>
    <message>
        <source>Reset rechts</source>
        <translation>Sağı sıfırla</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simülasyon hızı</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Genlik</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <translation>Bağlaşım</translation>
    </message>
    <message>
        <source>fortlauende Welle</source>
        <translation>ilerleyen dalga</translation>
    </message>
    <message>
        <source>festes Ende</source>
        <translation>sabit uç</translation>
    </message>
    <message>
        <source>loses Ende</source>
        <translation>serbest uç</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>SIFIR</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Ende </source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>harmonische Anregung    des ersten Pendels</source>
        <translation>ilk sarkacın harmonik uyarımı</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>AÇ</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels an</source>
        <translation>ilk sarkacın harmonik uyarımı açık</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>KAPAT</translation>
    </message>
    <message>
        <source>harmonische Anregung des ersten Pendels aus</source>
        <translation>ilk sarkacın harmonik uyarımı kapalı</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Atma</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Störung an: ein einzelner Puls</source>
        <translation>tek bir atma başlat</translation>
    </message>
    <message>
        <source>Korvando-Projekt, 2026</source>
        <translation>Korvando Projesi, 2026</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simülasyon</translation>
    </message>
    <message>
        <source>Kopplung</source>
        <comment>slider</comment>
        <translation>Bağlaşım</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <comment>slider</comment>
        <translation>Genlik</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <comment>slider</comment>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <comment>slider</comment>
        <translation>Simülasyon hızı</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menü</translation>
    </message>
</context>
</TS>
