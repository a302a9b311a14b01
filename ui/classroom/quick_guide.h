// SPDX-License-Identifier: GPL-3.0-or-later
// The quick guide (F1): what every button, slider and menu entry does, and
// every key and mouse action, in the window's language and at the zoom.
#pragma once

#include <QDialog>
#include <QString>

class QMenu;
class QTextBrowser;

namespace korvando {

class TForm1;

class QuickGuide final : public QDialog {
  Q_OBJECT

 public:
  // The window's controls give the captions, `menu`'s entries (with their
  // "What's this" texts and keys) the menu's part and most of the keys.
  QuickGuide(TForm1& form, const QMenu& menu);

  // The guide as it shows, as HTML.
  static QString Html(TForm1& form, const QMenu& menu);

 private:
  QTextBrowser* text_ = nullptr;
};

}  // namespace korvando
