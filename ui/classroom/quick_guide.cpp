// SPDX-License-Identifier: GPL-3.0-or-later
// The quick guide's page: a table of the window's controls, one of the menu's
// entries, one of the keys and one of the mouse, and the dialog that shows it.
#include "ui/classroom/quick_guide.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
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

#include "front/guide_texts.h"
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

// The rows' words are the ones the browser edition's guide has too
// (front/guide_texts.h); the controls are named by their captions.
QString QuickGuide::Html(TForm1& f, const QMenu& menu) {
  const auto caption = [&f](const char* name) {
    const QWidget* w = f.findChild<QWidget*>(QLatin1String(name));
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return Caption(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    return w != nullptr ? Caption(w->accessibleName()) : QString();
  };
  const auto text = [](const char* source) { return QCoreApplication::translate(GuideContext, source); };

  QString controls;
  for (const GuideControlRow& row : GuideControlRows) {
    QString what = caption(row.first);
    if (row.second[0] != '\0') what += (row.labelled ? QStringLiteral(": ") : QStringLiteral(" / ")) + caption(row.second);
    controls += Row(what, text(row.does));
  }

  QString menuRows, keys;
  MenuRows(menu, menuRows, keys);
  for (const GuideRow& row : GuideKeyRows) {
    keys += Row(row.named ? QString::fromLatin1(row.what) : text(row.what), text(row.does));
  }
  QString mouse;
  for (const GuideRow& row : GuideMouseRows) mouse += Row(text(row.what), text(row.does));

  QString html = QStringLiteral("<h2>%1</h2><p>%2</p>").arg(text(GuideTitle).toHtmlEscaped(), text(GuideIntro).toHtmlEscaped());
  html += Table(text(GuideControlsHeading), controls);
  html += Table(text(GuideMenuHeading), menuRows);
  html += Table(text(GuideKeysHeading), keys);
  html += Table(text(GuideMouseHeading), mouse);
  QString lab;
  for (const GuideLabRow& row : GuideLabRows()) {
    lab += Row(QCoreApplication::translate("korvando::LabPanel", row.what),
               QCoreApplication::translate("korvando::LabPanel", row.does));
  }
  html += Table(text(GuideLabHeading), lab);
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
