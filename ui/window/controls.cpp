// SPDX-License-Identifier: GPL-3.0-or-later
// Marker panels, sliders and radio buttons.
#include "ui/window/controls.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

#include "ui/settings/translations.h"
#include "display/pictures.h"
#include "ui/window/raster_image.h"

namespace korvando {

// Every control is named after its member, so Qt's tools and tests find it.
void Place(QWidget* w, const char* name, int left, int top, int width, int height) {
  w->setObjectName(QLatin1String(name));
  w->setGeometry(left, top, width, height);
}

QString Translated(const LayoutText& text) {
  // An empty text gives an empty string without a lookup, so a control with no caption or
  // accessible text stays blank.
  if (text.Empty()) return {};
  // Qt looks a text up by context, source and comment together, so an empty comment is passed as
  // none. The answer is in the language installed at this moment; a control already made keeps its
  // words when the language changes later.
  return QCoreApplication::translate(LayoutContext, text.source, text.comment[0] != '\0' ? text.comment : nullptr);
}

// Geometry and object name come first, then what the table may leave open: a font size of 0 keeps
// the inherited font, and an empty accessible text keeps the name the widget already has.
void Place(QWidget* w, const WindowControl& c) {
  Place(w, c.name, c.left, c.top, c.width, c.height);
  if (c.fontSize > 0) w->setFont(WindowFont(c.fontSize, c.bold));
  if (!c.accessible.Empty()) w->setAccessibleName(Translated(c.accessible));
  // Hiding a child explicitly keeps it hidden when its parent is shown later; one marked as shown
  // appears together with its parent.
  w->setVisible(c.shown);
}

namespace {

// A control made by its maker, then given what the table has for it.
template <typename W>
W* Placed(W* w, const WindowControl& c) {
  Place(w, c);
  return w;
}

}  // namespace

QFrame* MakePanel(QWidget* parent, const WindowControl& c) {
  // The inner call takes the overload with loose values further down; Placed then sets the same
  // geometry again and adds font, accessible name and visibility.
  return Placed(MakePanel(parent, c.name, c.left, c.top, c.width, c.height, QColor::fromRgb(c.color)), c);
}

QLabel* MakeLabel(QWidget* parent, const WindowControl& c) {
  return Placed(MakeLabel(parent, c.name, c.left, c.top, c.width, c.height, Translated(c.caption)), c);
}

QPushButton* MakeButton(QWidget* parent, const WindowControl& c) {
  return Placed(MakeButton(parent, c.name, c.left, c.top, c.width, c.height, Translated(c.caption)), c);
}

Slider* MakeSlider(QWidget* parent, const SliderRange& range, const WindowControl& c) {
  // The inner maker names the slider after its range row, then Placed renames it to c.name, so
  // that name is the one it ends up with.
  return Placed(MakeSlider(parent, range, c.left, c.top, c.width, c.height, Translated(c.accessible)), c);
}

RadioButton* MakeRadio(QWidget* parent, const WindowControl& c) {
  return Placed(MakeRadio(parent, c.name, c.left, c.top, c.width, c.height, Translated(c.caption)), c);
}

void StylePanel(QFrame* panel, const QColor& color) {
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, color);
  panel->setPalette(palette);
  // A child widget does not paint its own background by default; without this the colour set in
  // the palette would not show.
  panel->setAutoFillBackground(true);
}

QFrame* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height, const QColor& color) {
  auto* panel = new QFrame(parent);
  StylePanel(panel, color);
  Place(panel, name, left, top, width, height);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  // Left to itself, a label guesses whether its text is rich text; this way a caption with angle
  // brackets is shown as written.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(label, name, left, top, width, height);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  // The system's button colours: dark text on the light face.
  button->setPalette(QApplication::style()->standardPalette());
  // Keeps Enter from pressing a button merely because it sits in a dialog.
  button->setAutoDefault(false);
  button->setDefault(false);
  Place(button, name, left, top, width, height);
  return button;
}

// A slider with the range and start position of its row in the sliders'
// table, named after it.
Slider* MakeSlider(QWidget* parent, const SliderRange& range, int left, int top, int width, int height,
                   const QString& accessibleName) {
  auto* slider = new Slider(parent);
  // The range has to come before the value, since setValue clamps to the range in force: with Qt's
  // initial 0 to 99, a start of 150 would end up as 99.
  slider->setRange(range.minimum, range.maximum);
  slider->setValue(range.start);
  slider->setSingleStep(1);
  // The page step also sets the thumb's length, which a scroll bar draws in proportion to its page
  // step and range.
  slider->setPageStep(1);
  // A scroll bar takes no focus by itself; the key handling and the focus mark below depend on
  // this.
  slider->setFocusPolicy(Qt::StrongFocus);
  slider->setAccessibleName(accessibleName);
  slider->SetRange(range);
  Place(slider, range.name, left, top, width, height);
  return slider;
}

RadioButton* MakeRadio(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& caption) {
  auto* radio = new RadioButton(caption, parent);
  Place(radio, name, left, top, width, height);
  return radio;
}

// Swaps two buttons without losing the keyboard focus. The focus is read first, because hiding a
// focused button makes Qt pass it on, and `shown` has to be visible before it can take it. Asking
// the window for its focus widget also works while that window is not the active one.
void ShowInPlaceOf(QPushButton* shown, QPushButton* hidden) {
  const bool hadFocus = hidden->window()->focusWidget() == hidden;
  shown->show();
  if (hadFocus) shown->setFocus(Qt::OtherFocusReason);
  hidden->hide();
}

void FocusFirstInTabChain(QWidget& window) {
  // The focus chain is a ring, so coming back to the window means that no widget qualified; the
  // focus then stays where it was.
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    // Widgets that take focus by click alone are passed over. isVisibleTo, unlike isVisible, also
    // gives the right answer before the window itself is on screen.
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

// --- Slider ------------------------------------------------------------------

double Slider::Meaning(int position) const {
  // A scale function in the row wins over perUnit. Otherwise position 25 with perUnit 100 means
  // 0.25, and without a row the position stands for itself.
  if (range_ != nullptr && range_->meaningOf != nullptr) return range_->meaningOf(position);
  return range_ != nullptr ? position / static_cast<double>(range_->perUnit) : position;
}

int Slider::PositionOf(double meaning) const {
  // The inverse of Meaning. The two functions are tested separately, so a row that has meaningOf
  // needs a matching positionOf as well.
  if (range_ != nullptr && range_->positionOf != nullptr) return range_->positionOf(meaning);
  // Rounded, not cut off: 0.29 times 100 is slightly below 29 in floating point and would
  // otherwise give position 28. The result is not limited to the slider's range here.
  return static_cast<int>(std::lround(range_ != nullptr ? meaning * range_->perUnit : meaning));
}

namespace {

// A slider for assistive technology: a scroll bar whose value is what its
// position stands for, in the window's language as text.
class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SliderAccessible(Slider* slider) : QAccessibleWidget(slider, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Qt finds the value interface through this call. The cast matters because the class has two
    // bases and a void pointer cannot be adjusted afterwards.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Value) return QAccessibleWidget::text(t);
    const SliderRange* range = slider()->Range();
    const double meaning = slider()->Meaning(slider()->value());
    // A row with significant digits uses those and ignores its decimals; without a row the number
    // is shown whole.
    if (range != nullptr && range->significant > 0) return SignificantNumber(meaning, range->significant);
    return NumberLocale().toString(meaning, 'f', range != nullptr ? range->decimals : 0);
  }

  QVariant currentValue() const override { return slider()->Meaning(slider()->value()); }
  // The value arrives as a meaning, not a position; setValue then clamps it to the range.
  void setCurrentValue(const QVariant& value) override { slider()->setValue(slider()->PositionOf(value.toDouble())); }
  QVariant maximumValue() const override { return slider()->Meaning(slider()->maximum()); }
  QVariant minimumValue() const override { return slider()->Meaning(slider()->minimum()); }
  QVariant minimumStepSize() const override {
    // On a logarithmic scale the smallest step is the first one past none.
    if (slider()->Range() != nullptr && slider()->Range()->meaningOf != nullptr) {
      return slider()->Meaning(slider()->minimum() + 1) - slider()->Meaning(slider()->minimum());
    }
    // On a linear scale this is 1 / perUnit, for example 0.01 with perUnit 100, wherever the range
    // begins.
    return slider()->Meaning(1) - slider()->Meaning(0);
  }

 private:
  Slider* slider() const { return static_cast<Slider*>(widget()); }
};

QAccessibleInterface* SliderAccessibleFor(const QString& className, QObject* object) {
  auto* slider = qobject_cast<Slider*>(object);
  // The literal must match the class's full name with its namespace, or sliders fall back to Qt's
  // own scroll bar interface, which reports bare positions. Null leaves other classes to Qt's
  // other factories.
  return className == QLatin1String("korvando::Slider") && slider != nullptr ? new SliderAccessible(slider) : nullptr;
}

}  // namespace

Slider::Slider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  // A static local, so the factory is installed once, when the first slider is made.
  static const bool installed = [] {
    QAccessible::installFactory(SliderAccessibleFor);
    return true;
  }();
  Q_UNUSED(installed);
}

void Slider::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    // Returns early so that QScrollBar decides whether the key is accepted; accepting it below
    // would keep it from the parent widgets.
    default: QScrollBar::keyPressEvent(event); return;
  }
  triggerAction(action);
  event->accept();
}

// A focused slider draws a dotted mark inside its thumb.
void Slider::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  QPainter painter(this);
  QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
  painter.setPen(pen);
  // A one-pixel outline reaches one pixel beyond its rectangle's width. For a thumb on columns 0
  // to 19 it runs from 2 to 17, leaving two pixels free on both sides.
  painter.drawRect(thumb.adjusted(2, 2, -3, -3));
}

// The slider value whose thumb is centred on column x.
int Slider::ValueAt(int x) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
  const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  const int span = groove.width() - thumb.width();
  // The thumb's left edge travels over span. With a groove 200 wide at x 20 and a thumb of 40,
  // span is 160; x 120 gives 80, which is 50 on a range of 0 to 100. Columns beyond either end
  // give the minimum or maximum.
  return QStyle::sliderValueFromPosition(minimum(), maximum(), x - groove.x() - thumb.width() / 2, span);
}

// The usual scroll-bar menu, in Qt's own (translated) words. It is shown with
// popup(), not exec(): a modal menu would hold the run loop while it is open.
void Slider::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_) menu_->close();
  auto* menu = new QMenu(this);
  menu->setFont(QApplication::font("QMenu"));  // the classroom view's, at the zoom
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // These are Qt's own source texts and context; a changed word would find no translation and
  // appear in English.
  const auto text = [](const char* source) { return QCoreApplication::translate("QScrollBar", source); };
  const auto add = [&](const char* source, auto act) { connect(menu->addAction(text(source)), &QAction::triggered, this, act); };
  const int here = ValueAt(event->pos().x());
  // `here` is worked out beforehand and captured by value, because popup() returns at once and
  // this method is over by the time an entry is chosen.
  add("Scroll here", [this, here] { setValue(here); });
  menu->addSeparator();
  add("Left edge", [this] { triggerAction(SliderToMinimum); });
  add("Right edge", [this] { triggerAction(SliderToMaximum); });
  menu->addSeparator();
  add("Page left", [this] { triggerAction(SliderPageStepSub); });
  add("Page right", [this] { triggerAction(SliderPageStepAdd); });
  menu->addSeparator();
  add("Scroll left", [this] { triggerAction(SliderSingleStepSub); });
  add("Scroll right", [this] { triggerAction(SliderSingleStepAdd); });
  menu_ = menu;
  menu->popup(event->globalPos());
  event->accept();
}

// --- RadioButton -------------------------------------------------------------

// Qt's exclusive buttons take the Tab stop away from their siblings when one
// of them gets the focus; skipping that keeps one stop per button.
void RadioButton::focusInEvent(QFocusEvent* event) { QWidget::focusInEvent(event); }

void RadioButton::SetZoom(double zoom) {
  zoom_ = zoom;
  update();
}

// The whole rectangle reacts to a click, including the space beside the caption.
bool RadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

QRect RadioButton::MarkRect() const {
  // At least one pixel at any zoom. A mark of 13 in a height of 20 starts at row 3.
  const int d = std::max(1, qRound(MarkDiameter * zoom_));
  return {0, (height() - d) / 2, d, d};
}

void RadioButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The disc: light, with a dark rim of the panels' edge width; darker while
  // pressed, grey when the button is disabled.
  const QRectF mark = MarkRect();
  // Whole pixels, never below one: zoom 1.25 gives 1, zoom 1.5 gives 2.
  const qreal rim = std::max(1.0, std::round(zoom_));
  const QColor disc = !isEnabled() ? QColor(190, 190, 190) : isDown() ? QColor(215, 215, 215) : QColor(255, 255, 255);
  const QColor dark = isEnabled() ? QColor(20, 20, 20) : QColor(110, 110, 110);
  p.setPen(QPen(dark, rim));
  p.setBrush(disc);
  // The pen straddles the outline, so the ellipse moves in by half the rim to keep its outer edge
  // within the mark.
  p.drawEllipse(mark.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
  if (isChecked()) {
    const qreal dot = mark.width() * 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(QRectF(mark.center().x() - dot / 2, mark.center().y() - dot / 2, dot, dot));
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  // The caption as the style lays it out, and the style's focus mark round it.
  const QRect caption(qRound(CaptionLeft * zoom_), 0, width() - qRound(CaptionLeft * zoom_), height());
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
  style()->drawItemText(&p, caption, flags, palette(), isEnabled(), text(), QPalette::WindowText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus mark hugs the text with two pixels to spare on either side, cut to the widget's
    // own area.
    focus.rect = style()->itemTextRect(fontMetrics(), caption, flags, isEnabled(), text()).adjusted(-2, 0, 2, 0) &
                 rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

// --- MarkerPanel -------------------------------------------------------------

QRect MarkerRect(int left, int width) { return QRect(left, MarkerTop, std::max(width, 0), MarkerHeight); }

MarkerPanel::MarkerPanel(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background first, so paintEvent has to cover the whole widget, which
  // it does with an image of the widget's size.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Drawn by display/, as the browser edition and the pictures draw it.
void MarkerPanel::paintEvent(QPaintEvent*) {
  // The raster keeps at least one pixel each way even when the panel has shrunk to nothing.
  Raster pixels(std::max(1, width()), std::max(1, height()));
  DrawMarkerPanel(pixels, 0, 0, width(), height(), edge_);
  QPainter painter(this);
  painter.drawImage(0, 0, WrapRaster(pixels));
}

void MarkerPanel::SetEdge(int pixels) {
  // Zero and negative widths become 1, so the edge does not vanish at a small zoom.
  edge_ = std::max(pixels, 1);
  update();
}

}  // namespace korvando
