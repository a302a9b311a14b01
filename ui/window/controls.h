// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own kinds of control: marker panels, sliders and radio buttons
// that behave as the desktop's classic controls do, made in the window's look.
#pragma once

#include <QColor>
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "front/window_layout.h"
#include "sim/control_values.h"
#include "ui/window/window_look.h"

class QLabel;
class QPushButton;

namespace korvando {

// A marker line or shutter: a sunken 2-pixel edge, a raised 1-pixel bevel and
// the fill. At a width of 2 only the edge's shading shows.
class MarkerPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit MarkerPanel(QWidget* parent);
  // The width of each ring of the edge and bevel, in pixels (1 at 1 : 1).
  void SetEdge(int pixels);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int edge_ = 1;
};

// A marker panel's place in the 1 : 1 layout, from column `left`, `width`
// wide. A width of 0 or less shows nothing. A wide shutter moved to the right
// may reach past the layout, over the window's own colour.
QRect MarkerRect(int left, int width);

// A horizontal slider whose keys move it as a desktop scroll bar's do: Right,
// Down and Page Down towards the maximum, Left, Up and Page Up towards the
// minimum, Home and End to the ends. A focused slider marks its thumb, and its
// right-click menu opens without stopping the run loop.
class Slider final : public QScrollBar {
  Q_OBJECT

 public:
  explicit Slider(QWidget* parent);

  // The row of the sliders' table this slider shows. A screen reader reads
  // and sets what a position stands for (ω = 10,6, not 106).
  const SliderRange* Range() const { return range_; }
  void SetRange(const SliderRange& range) { range_ = &range; }
  double Meaning(int position) const;
  int PositionOf(double meaning) const;

  // The open right-click menu, or nullptr.
  QMenu* OpenMenu() const { return menu_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int ValueAt(int x) const;
  QPointer<QMenu> menu_;
  const SliderRange* range_ = nullptr;
};

// A radio button that is a Tab stop of its own, whether it is checked or not
// (Qt's exclusive buttons otherwise share one stop per group), and reacts to
// a click anywhere in its box. Its mark is drawn at the layout's zoom: a light
// disc, with a dark dot in it when chosen, and the caption beside it.
class RadioButton final : public QRadioButton {
  Q_OBJECT

 public:
  // The mark's diameter and the caption's left edge, at 1 : 1.
  static constexpr int MarkDiameter = 14;
  static constexpr int CaptionLeft = 20;

  RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

  void SetZoom(double zoom);
  // The mark's place in the button, at the zoom.
  QRect MarkRect() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  double zoom_ = 1.0;
};

// Shows `shown` in place of `hidden`, its partner of a button pair. A button
// that hides itself hands the keyboard focus to its partner, so the next
// Space works the partner rather than whatever follows in the tab chain.
void ShowInPlaceOf(QPushButton* shown, QPushButton* hidden);
// Focuses the first control of `window`'s tab chain that can take the focus.
void FocusFirstInTabChain(QWidget& window);

// A text of the layout's table in the window's language.
QString Translated(const LayoutText& text);
// The control `c` of the layout's table: named, placed and (for a panel,
// label, button or radio button) captioned and coloured as the table has it,
// its font set where the table names one, shown or hidden.
void Place(QWidget* w, const WindowControl& c);
QFrame* MakePanel(QWidget* parent, const WindowControl& c);
QLabel* MakeLabel(QWidget* parent, const WindowControl& c);
QPushButton* MakeButton(QWidget* parent, const WindowControl& c);
Slider* MakeSlider(QWidget* parent, const SliderRange& range, const WindowControl& c);
RadioButton* MakeRadio(QWidget* parent, const WindowControl& c);

// The window's controls as it makes them, each named `name` (its objectName)
// and placed at (left, top) in `parent`, width × height, at 1 : 1.
void Place(QWidget* w, const char* name, int left, int top, int width, int height);
// A raised panel of 1-pixel edges in `color`, made or given.
void StylePanel(QFrame* panel, const QColor& color);
QFrame* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height, const QColor& color);
// A plain-text label, its text at the top left.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& caption);
// A push button in the system's colours that is never a default button.
QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& caption);
// A slider with the range and start position of its row in the sliders'
// table, named after it, with single and page steps of 1.
Slider* MakeSlider(QWidget* parent, const SliderRange& range, int left, int top, int width, int height,
                   const QString& accessibleName);
RadioButton* MakeRadio(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QString& caption);

}  // namespace korvando
