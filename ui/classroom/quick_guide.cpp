// SPDX-License-Identifier: GPL-3.0-or-later
// The quick guide's page: a table of the window's controls, one of the menu's
// entries, one of the keys and one of the mouse, and the dialog that shows it.
#include "ui/classroom/quick_guide.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/window/form1.h"

namespace korvando {

namespace {

QString Row(const QString& what, const QString& does) {
  return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(what.toHtmlEscaped(), does.toHtmlEscaped());
}

QString Table(const QString& head, const QString& rows) {
  return QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"4\">%2</table>").arg(head.toHtmlEscaped(), rows);
}

// A caption as the window shows it, without the menus' ellipsis.
QString Caption(QString text) {
  text.remove(u'&');
  if (text.endsWith(QStringLiteral(" …"))) text.chop(2);
  return text.trimmed();
}

// The menu's entries with what each does (a submenu's entries named in its
// line), and the keys of those that have some.
void MenuRows(const QMenu& menu, QString& rows, QString& keys) {
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const QString name = Caption(action->text());
    if (const QMenu* sub = action->menu()) {
      QStringList entries;
      for (const QAction* entry : sub->actions())
        if (!entry->isSeparator()) entries << Caption(entry->text());
      rows += Row(name, sub->whatsThis() + QStringLiteral(" (") + entries.join(QStringLiteral("; ")) + u')');
      continue;
    }
    rows += Row(name, action->whatsThis());
    QStringList shortcuts;
    for (const QKeySequence& key : action->shortcuts()) shortcuts << key.toString(QKeySequence::NativeText);
    if (!shortcuts.isEmpty()) keys += Row(shortcuts.join(QStringLiteral(", ")), Caption(action->text()));
  }
}

}  // namespace

QString QuickGuide::Html(TForm1& f, const QMenu& menu) {
  const auto caption = [](const QWidget* w) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return Caption(button != nullptr ? button->text() : w->accessibleName());
  };
  const auto pair = [&](const QWidget* a, const QWidget* b) { return caption(a) + QStringLiteral(" / ") + caption(b); };

  QString controls;
  controls += Row(caption(f.ButtonOf(Command::Simulation)), tr("Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe."));
  controls += Row(pair(f.ButtonOf(Command::An), f.ButtonOf(Command::Aus)), tr("Schaltet die harmonische Anregung des ersten Pendels ein und aus."));
  controls += Row(f.Label8->text() + QStringLiteral(": ") + caption(f.ButtonOf(Command::Pulse)),
                  tr("Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus."));
  controls += Row(caption(f.ButtonOf(Command::Null)), tr("Bringt alle Pendel sofort in Ruhe, auch während angehalten ist."));
  controls += Row(pair(f.ButtonOf(Command::Stopp), f.ButtonOf(Command::Weiter)), tr("Hält die Simulation an und setzt sie fort."));
  controls += Row(caption(f.ButtonOf(Command::Info)), tr("Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus."));
  controls += Row(caption(f.ButtonOf(Command::Ende)), tr("Beendet das Programm."));
  controls += Row(caption(f.SliderOf(SliderName::Frequency)), tr("Die Frequenz der harmonischen Anregung."));
  controls += Row(caption(f.SliderOf(SliderName::Amplitude)), tr("Wie weit die Anregung das erste Pendel auslenkt."));
  controls += Row(caption(f.SliderOf(SliderName::Coupling)), tr("Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle."));
  controls += Row(caption(f.SliderOf(SliderName::Speed)), tr("Wie viel Simulationszeit ein Schritt weiterrückt."));
  controls += Row(caption(f.BoundaryButtonOf(Boundary::RunningWave)), tr("Die Welle läuft rechts aus dem Bild und kommt nicht zurück."));
  controls += Row(caption(f.BoundaryButtonOf(Boundary::FixedEnd)), tr("Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen."));
  controls += Row(caption(f.BoundaryButtonOf(Boundary::LooseEnd)), tr("Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen."));
  controls += Row(f.Label5->text(), tr("Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie."));
  controls += Row(caption(f.ButtonOf(Command::ResetLeft)), tr("Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück."));
  controls += Row(pair(f.ShutterButtonOf(true), f.ShutterButtonOf(false)),
                  tr("Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie wieder schmal."));

  QString menuRows, keys;
  MenuRows(menu, menuRows, keys);
  keys += Row(QKeySequence(QKeySequence::HelpContents).toString(QKeySequence::NativeText), tr("Diese Kurzanleitung"));
  keys += Row(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText), tr("Vollbild verlassen"));
  keys += Row(tr("Tab, Umschalt+Tab"), tr("Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind."));
  keys += Row(tr("Leertaste"), tr("Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld."));
  keys += Row(tr("Pfeiltasten, Bild auf/ab"), tr("Bewegen den Schieberegler mit dem Rahmen um einen Schritt."));
  keys += Row(tr("Pos1, Ende"), tr("Bringen den Schieberegler an sein Ende."));

  QString mouse;
  mouse += Row(tr("Klick"), tr("Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es."));
  mouse += Row(tr("Rechtsklick ins Fenster"), tr("Öffnet das Menü mit den Einträgen oben."));
  mouse += Row(tr("Rechtsklick auf einen Schieberegler"), tr("Sein eigenes Menü: an diese Stelle, an die Enden, Schritte."));
  mouse += Row(tr("Kugel 1 ziehen"), tr("Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei."));
  mouse += Row(tr("Markierungslinie ziehen"), tr("Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler."));

  QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                     .arg(tr("Kurzanleitung").toHtmlEscaped(),
                          tr("Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste "
                             "Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen "
                             "oder läuft hinaus.")
                              .toHtmlEscaped());
  html += Table(tr("Schaltflächen und Schieberegler"), controls);
  html += Table(tr("Menü (Rechtsklick)"), menuRows);
  html += Table(tr("Tasten"), keys);
  html += Table(tr("Maus"), mouse);
  return html;
}

QuickGuide::QuickGuide(TForm1& form, const QMenu& menu) : QDialog(&form) {
  setObjectName(QStringLiteral("QuickGuide"));
  setWindowTitle(tr("Kurzanleitung"));
  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("QuickGuideText"));
  text_->setHtml(Html(form, menu));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
  // Some 50 characters wide and 40 lines high in the dialog's font (at the
  // zoom once polished), within the screen.
  ensurePolished();
  const int em = QFontInfo(font()).pixelSize();
  QSize size(em * 50, em * 44);
  if (const QScreen* screen = form.screen()) size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  resize(size);
}

}  // namespace korvando
