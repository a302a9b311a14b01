// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view: zoom and fit, full screen, the steady speed, the lab
// view and the remembered settings. Its menu, its pictures and its
// experiments are in classroom_menu.cpp, classroom_pictures.cpp and
// classroom_experiments.cpp.
#include "ui/classroom/classroom_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollArea>
#include <QToolTip>
#include <cmath>

#include "display/frame.h"
#include "front/hands.h"
#include "front/ready_experiments.h"
#include "ui/classroom/focus_outline.h"
#include "ui/lab/lab_panel.h"
#include "ui/window/form1.h"

namespace korvando {

namespace {

constexpr double ZoomStep = 0.25;  // Ctrl+Plus and Ctrl+Minus
constexpr double FitStep = 0.05;   // the fit picks a multiple of this

}  // namespace

ClassroomView::ClassroomView(TForm1& form) : QObject(&form), form_(form) {
  CreateActions();
  CreateMenu();
  ScalePopups(Zoom());
  outline_ = new FocusOutline(*form.ClientArea(), [&form] { return form.LayoutZoom(); }, this);
  form.installEventFilter(this);
  for (QPushButton* button : form.MenuOpeners()) {
    connect(button, &QPushButton::clicked, this, [this, button] { OpenMenuBelow(*button); });
  }
  // Qt hands a touch screen's press to widgets as a mouse press: watched for
  // the whole program, kept to the form's own widgets.
  longPress_.setSingleShot(true);
  longPress_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
  connect(&longPress_, &QTimer::timeout, this, [this] {
    if (!form_.Machine().HandHeld) viewMenu_->popup(longPressAt_);
  });
  qApp->installEventFilter(this);
  // A right click on a button or a radio button opens the menu, but Qt gives
  // the press the keyboard focus first: it goes back where it was.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (givingFocusBack_ || old == nullptr || now == nullptr || buttons != Qt::RightButton) return;
    if (qobject_cast<QAbstractButton*>(now) == nullptr || now->window() != &form_ || old->window() != &form_) return;
    givingFocusBack_ = true;
    old->setFocus(Qt::OtherFocusReason);
    givingFocusBack_ = false;
  });
}

void ClassroomView::WatchLongPress(QObject* watched, QEvent* event) {
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (event->type() != QEvent::MouseButtonPress) {
    const int moved = (mouse->globalPosition().toPoint() - longPressAt_).manhattanLength();
    if (event->type() != QEvent::MouseMove || moved >= QApplication::startDragDistance()) longPress_.stop();
    return;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  // A press goes on from the widget under it to each parent that leaves it:
  // the client's widgets decide, and those round the client leave it be.
  QWidget* client = form_.ClientArea();
  if (widget == nullptr || (widget != client && !client->isAncestorOf(widget))) return;
  longPress_.stop();
  if (mouse->button() != Qt::LeftButton || mouse->device() == nullptr ||
      mouse->device()->type() != QInputDevice::DeviceType::TouchScreen) {
    return;
  }
  // A control a click focuses works the press itself; a line or the ball a
  // finger takes is held, not a menu.
  if (widget->focusPolicy() & Qt::ClickFocus) return;
  const QPointF at = form_.Layout().LayoutPoint(widget->mapTo(client, mouse->position().toPoint()));
  const double row = at.y() - form_.LayoutRect(form_.AnimationArea()).top();
  if (!form_.TheSession().InfoShown() && row >= 0 && row < FrameHeight &&
      form_.TheSession().GripAt(at.x(), row, true, FingerReach(Zoom())) != Grip::None) {
    return;
  }
  longPressAt_ = mouse->globalPosition().toPoint();
  longPress_.start();
}

bool ClassroomView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
    if (type == QEvent::MouseButtonPress || longPress_.isActive()) WatchLongPress(watched, event);
    return false;
  }
  if (watched != &form_) return false;
  switch (event->type()) {
    case QEvent::ContextMenu: {
      // Right click anywhere but on a slider (which has its own menu), or the
      // Menu key: shown with popup(), never in a modal loop of its own.
      const auto* request = static_cast<QContextMenuEvent*>(event);
      const QPoint at = request->reason() == QContextMenuEvent::Mouse
                            ? request->globalPos()
                            : form_.AnimationArea()->mapToGlobal(form_.AnimationArea()->rect().center());
      viewMenu_->popup(at);
      return true;
    }
    case QEvent::Resize:
      // While fitted, the zoom follows the window's size (from the event
      // loop, not inside the resize).
      if (fit_ && !fitQueued_) {
        fitQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
              fitQueued_ = false;
              ApplyFit();
            },
            Qt::QueuedConnection);
      }
      return false;
    case QEvent::Close:
      // What the last keys asked for is what the next start shows.
      ShowWanted();
      KeepLastExperiment();
      return false;
    case QEvent::WindowStateChange:
      fullScreenAction_->setChecked(form_.isFullScreen());
      leaveFullScreenAction_->setEnabled(form_.isFullScreen());
      return false;
    default: return false;
  }
}

double ClassroomView::Zoom() const { return form_.LayoutZoom(); }

void ClassroomView::SetZoom(double zoom) {
  zoom = ViewSettings::ClampZoom(zoom);
  if (zoom == Zoom()) return;
  form_.ScaleLayout(zoom);
  ScalePopups(zoom);
}

// Menus, message boxes, the file dialogs, the About box and the quick guide
// are read from as far away as the window: their font at the zoom too.
void ClassroomView::ScalePopups(double zoom) {
  QFont font = popupFont_;
  font.setPixelSize(std::max(1, qRound(QFontInfo(popupFont_).pixelSize() * zoom)));
  // The desktop's theme may name a font of its own for menus and message
  // boxes, which goes before the one for every dialog.
  for (const char* kind : {"QMenu", "QDialog", "QMessageBox"}) QApplication::setFont(font, kind);
  QToolTip::setFont(font);
  // A menu made with a parent keeps the font it had: this one and its
  // submenus ("Versuche") are told.
  if (viewMenu_ != nullptr) {
    viewMenu_->setFont(font);
    for (QMenu* submenu : viewMenu_->findChildren<QMenu*>()) submenu->setFont(font);
  }
}

void ClassroomView::StepZoom(int direction) {
  Want([direction](WantedView& wanted) {
    // To the next quarter up or down, also from a fitted zoom between them.
    const double quarters = wanted.zoom / ZoomStep;
    const double steps = direction > 0 ? std::floor(quarters + 1e-9) + 1 : std::ceil(quarters - 1e-9) - 1;
    wanted.zoom = ViewSettings::ClampZoom(steps * ZoomStep);
    wanted.fit = false;
  });
}

ClassroomView::WantedView ClassroomView::Wanted() const {
  return wanted_.value_or(WantedView{.zoom = Zoom(), .fit = Fit(), .lab = Lab(), .fullScreen = form_.isFullScreen()});
}

// Changes what is wanted so far; the menu's ticks say it at once.
void ClassroomView::Want(const std::function<void(WantedView&)>& change) {
  WantedView wanted = Wanted();
  change(wanted);
  wanted_ = wanted;
  fitAction_->setChecked(wanted.fit);
  labAction_->setChecked(wanted.lab);
  fullScreenAction_->setChecked(wanted.fullScreen);
  if (!passGoingOn_) ShowWanted();
}

void ClassroomView::ShowWanted() {
  if (!wanted_) return;
  const WantedView wanted = *wanted_;
  wanted_.reset();
  SetLab(wanted.lab);
  SetFit(wanted.fit);
  if (!wanted.fit) SetZoom(wanted.zoom);
  SetFullScreen(wanted.fullScreen);
  emit ViewChanged();
  // Its end comes after every key the window system has handed over with
  // this one.
  if (!passGoingOn_) QMetaObject::invokeMethod(this, &ClassroomView::PassOver, Qt::QueuedConnection);
  passGoingOn_ = true;
}

// What keys came meanwhile is shown now, and this pass ends in its turn.
void ClassroomView::PassOver() {
  passGoingOn_ = false;
  ShowWanted();
}

void ClassroomView::SetFit(bool on) {
  fit_ = on;
  fitAction_->setChecked(on);
  // Fitted, the layout sits in the middle of the window with the window
  // colour around it; otherwise at the top left.
  form_.Layout().SetCentred(on);
  if (on) ApplyFit();
}

// The largest zoom, in steps of 0.05, at which the whole layout fits the
// window's area without scroll bars.
double ClassroomView::FitZoom() const {
  const QSize area = form_.ScrollArea()->size();
  const QSize layout = form_.Layout().Size();
  const double fits = std::min(area.width() / static_cast<double>(layout.width()),
                               area.height() / static_cast<double>(layout.height()));
  return ViewSettings::ClampZoom(std::floor(fits / FitStep + 1e-9) * FitStep);
}

void ClassroomView::ApplyFit() {
  if (fit_) SetZoom(FitZoom());
}

void ClassroomView::SetFullScreen(bool on) {
  if (on == form_.isFullScreen()) return;
  if (on) {
    stateBeforeFullScreen_ = form_.windowState() & ~Qt::WindowFullScreen;
    form_.setWindowState(form_.windowState() | Qt::WindowFullScreen);
  } else {
    form_.setWindowState(stateBeforeFullScreen_);
  }
  fullScreenAction_->setChecked(on);
  leaveFullScreenAction_->setEnabled(on);
}

long ClassroomView::CycleRate() const { return form_.Pacer().CycleRate(); }

void ClassroomView::SetCycleRate(long rate) {
  form_.Pacer().SetCycleRate(rate);
  form_.TheSession().SetCycleRate(CycleRate());
  steadyAction_->setChecked(CycleRate() > 0);
  emit CycleRateChanged(CycleRate());
}

void ClassroomView::ChooseCycleRate(long rate) {
  SetCycleRate(rate);
  emit ViewChanged();
}

bool ClassroomView::Lab() const { return lab_ != nullptr && !lab_->isHidden(); }

// With the lab view the layout is wider, which a fit takes in at once.
void ClassroomView::SetLab(bool on) {
  labAction_->setChecked(on);
  if (on == Lab()) return;
  if (on && lab_ == nullptr) {
    lab_ = new LabPanel(form_, form_.TheSession());
    connect(lab_, &LabPanel::TempoChosen, this, &ClassroomView::ChooseCycleRate);
    connect(lab_, &LabPanel::ExperimentChosen, this,
            [this](int index) { StartExperiment(ReadyExperiments().at(static_cast<std::size_t>(index))); });
    connect(this, &ClassroomView::CycleRateChanged, lab_, &LabPanel::ShowTempo);
  }
  form_.Layout().SetSize(on ? LabPanel::LayoutSize : TForm1::ClientSize);
  lab_->SetShown(on);
  ApplyFit();
}

ViewSettings ClassroomView::Settings() const {
  return {.zoom = Zoom(), .fit = Fit(), .cycleRate = CycleRate(), .lab = Lab()};
}

void ClassroomView::Apply(const ViewSettings& settings) {
  SetZoom(settings.zoom);
  SetLab(settings.lab);
  SetFit(settings.fit);
  SetCycleRate(settings.cycleRate);
}

void ClassroomView::KeepSettingsIn(SettingsKeeper& keeper) {
  connect(this, &ClassroomView::ViewChanged, &keeper, [this, &keeper] { keeper.Remember(Settings()); });
}

}  // namespace korvando
