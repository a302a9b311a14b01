// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1's layout and start-up.
#include "ui/window/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSessionManager>
#include <QWindow>

#include "ui/window/info_cover.h"
#include "ui/window/info_page.h"
#include "ui/window/raster_image.h"
#include "ui/window/restored_bounds.h"

namespace korvando {

// --- TForm1 ------------------------------------------------------------------

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setWindowTitle(tr("Korvando"));
  setWindowIcon(ProgramIcon());

  const QPalette palette = WindowPalette(this->palette());
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(WindowFont(13, false));

  client_ = new QWidget;
  client_->setMinimumSize(ClientSize);
  client_->resize(ClientSize);
  client_->setAutoFillBackground(true);
  client_->setPalette(palette);
  CreateControls();
  scrollArea_ = ScrollAreaAround(*this, *client_, palette);
  layout_.Record(client_, ClientSize);

  ConnectHandlers();
  FocusFirstInTabChain(*this);  // as a desktop dialog does, for the first activation
  // While the info page shows, the controls under it take no focus.
  infoCover_ = new InfoPageCover(*Panel7, *client_, *Button8);

  // Restored bounds; the program shows the window maximized. Until the window
  // manager tells its frame sizes, they are taken as the client's.
  move(RestoredWindowBounds.topLeft());
  resize(RestoredWindowBounds.size());
  new RestoredBounds(*this, RestoredWindowBounds);

  FormCreate();
  session_.Renderer().SetFrameSink(PaintBox1);
}

// The animation area goes with the other controls, before the renderer: no
// frame may reach it once it is gone (a test's sink, too, may outlive it).
TForm1::~TForm1() { session_.Renderer().SetFrameSink(nullptr); }

// Every control from the layout's table; what the table does not hold (the
// pictures, the sliders' ranges, the start of the radio groups, the
// buttons' descriptions) is set here.
void TForm1::CreateControls() {
  QWidget* w = client_;
  const auto c = [](const char* name) -> const WindowControl& { return ControlNamed(name); };

  const QImage background(QStringLiteral(":/background.png"));
  background_ = RasterFromImage(background);
  Image1 = new QLabel(w);
  Image1->setPixmap(QPixmap::fromImage(background));
  Place(Image1, c("Image1"));  // only the source of every frame's background

  PaintBox1 = new PaintBox(w);
  Place(PaintBox1, c("PaintBox1"));

  Panel1 = new MarkerPanel(w);
  Place(Panel1, c("Panel1"));
  Panel2 = new MarkerPanel(w);
  Place(Panel2, c("Panel2"));

  Panel3 = MakePanel(w, c("Panel3"));
  Label5 = MakeLabel(Panel3, c("Label5"));
  ScrollBar5 = MakeSlider(Panel3, LeftMarkerSlider, c("ScrollBar5"));
  ScrollBar6 = MakeSlider(Panel3, RightMarkerSlider, c("ScrollBar6"));
  RadioButton4 = MakeRadio(Panel3, c("RadioButton4"));
  RadioButton5 = MakeRadio(Panel3, c("RadioButton5"));
  RadioButton5->setChecked(true);
  Button9 = MakeButton(Panel3, c("Button9"));
  Button10 = MakeButton(Panel3, c("Button10"));

  Panel4 = MakePanel(w, c("Panel4"));
  Label3 = MakeLabel(Panel4, c("Label3"));
  Label2 = MakeLabel(Panel4, c("Label2"));
  Label1 = MakeLabel(Panel4, c("Label1"));
  Label4 = MakeLabel(Panel4, c("Label4"));
  ScrollBar3 = MakeSlider(Panel4, CouplingSlider, c("ScrollBar3"));
  ScrollBar2 = MakeSlider(Panel4, AmplitudeSlider, c("ScrollBar2"));
  ScrollBar1 = MakeSlider(Panel4, FrequencySlider, c("ScrollBar1"));
  ScrollBar4 = MakeSlider(Panel4, SpeedSlider, c("ScrollBar4"));
  RadioButton1 = MakeRadio(Panel4, c("RadioButton1"));
  RadioButton1->setChecked(true);
  RadioButton2 = MakeRadio(Panel4, c("RadioButton2"));
  RadioButton3 = MakeRadio(Panel4, c("RadioButton3"));

  Panel5 = MakePanel(w, c("Panel5"));
  Button5 = MakeButton(Panel5, c("Button5"));
  Button3 = MakeButton(Panel5, c("Button3"));
  Button4 = MakeButton(Panel5, c("Button4"));
  Button2 = MakeButton(Panel5, c("Button2"));
  Button1 = MakeButton(Panel5, c("Button1"));
  Panel6 = MakePanel(Panel5, c("Panel6"));
  Label6 = MakeLabel(Panel6, c("Label6"));
  Label6->setWordWrap(true);
  Button6 = MakeButton(Panel6, c("Button6"));
  Button6->setAccessibleDescription(tr("harmonische Anregung des ersten Pendels an"));
  Button7 = MakeButton(Panel6, c("Button7"));
  Button7->setAccessibleDescription(tr("harmonische Anregung des ersten Pendels aus"));
  Panel8 = MakePanel(Panel5, c("Panel8"));
  Label8 = MakeLabel(Panel8, c("Label8"));
  Button11 = MakeButton(Panel8, c("Button11"));
  Button11->setAccessibleDescription(tr("Störung an: ein einzelner Puls"));

  Panel7 = MakePanel(w, c("Panel7"));
  Image2 = new QLabel(Panel7);
  ShowInfoPicture(*Image2, LayoutZoom());
  Place(Image2, c("Image2"));
  Label7 = MakeLabel(Panel7, c("Label7"));
  Button8 = MakeButton(Panel7, c("Button8"));

  MenuButton = MakeButton(Panel5, MenuButtons[0]);
  InfoMenuButton = MakeButton(Panel7, MenuButtons[1]);
  for (QPushButton* b : MenuOpeners()) b->setFocusPolicy(Qt::NoFocus);
}

// --- Zoom --------------------------------------------------------------------

// Every place, size, font and edge from the 1 : 1 layout times the zoom; the
// frame and the info page composed anew at the device scale.
void TForm1::ScaleLayout(double zoom) {
  setFont(WindowFont(Times(13, zoom), false));
  layout_.Apply(zoom);
  session_.Renderer().SetFrameScale(zoom * devicePixelRatioF());
  session_.Renderer().RenderFrame();
  ShowInfoPicture(*Image2, LayoutZoom());
}

void TForm1::ConnectHandlers() {
  connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
  connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
  connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
  // The parameter sliders and the boundary have no handler of their own: the
  // session holds them for the run loop to read.
  for (const SliderName slider : {SliderName::Frequency, SliderName::Amplitude, SliderName::Coupling, SliderName::Speed}) {
    connect(SliderOf(slider), &QScrollBar::valueChanged, this,
            [this, slider](int position) { session_.SetPosition(slider, position); });
  }
  for (const Boundary boundary : {Boundary::RunningWave, Boundary::FixedEnd, Boundary::LooseEnd}) {
    connect(BoundaryButtonOf(boundary), &QAbstractButton::toggled, this, [this, boundary](bool checked) {
      if (checked) session_.ChooseBoundary(boundary);
    });
  }
  session_.OnChanged([this] { ShowSession(); });
  connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);
  connect(ScrollBar6, &QScrollBar::valueChanged, this, &TForm1::ScrollBar6Change);
  // A radio button's handler runs only when it becomes checked.
  connect(RadioButton4, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RadioButton4Click();
  });
  connect(RadioButton5, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RadioButton5Click();
  });
  // Whatever tells what the window shows (the screen reader's description)
  // hears of a new boundary, shutter state or marker line after the window's
  // own handlers have run.
  for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
    connect(radio, &QRadioButton::toggled, this, &TForm1::ShownStateChanged);
  for (QScrollBar* marker : {ScrollBar5, ScrollBar6})
    connect(marker, &QScrollBar::valueChanged, this, &TForm1::ShownStateChanged);
  // The session manager's query before log-off asks the window like a close.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
    bool canClose = true;
    FormCloseQuery(canClose);
  });
}

void TForm1::FormCreate() {
  // Qt composes every widget repaint in its backing store: the window is
  // double-buffered already, and WA_PaintOnScreen stays off.
  setAttribute(Qt::WA_PaintOnScreen, false);
  // The machine starts as a fresh program's (its members' initial values).
  session_.Renderer().CreateFrameBitmap(background_);
  // On a screen of a higher pixel density the frame is composed at its
  // resolution from the start.
  if (devicePixelRatioF() != 1.0) ScaleLayout(LayoutZoom());
}

bool TForm1::event(QEvent* e) {
  // Moved to a screen of another pixel density: compose at its resolution.
  if (e->type() == QEvent::Show && windowHandle() != nullptr && !screenWatched_) {
    screenWatched_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { ScaleLayout(LayoutZoom()); });
  }
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) RequestFirstActivation();
  return QWidget::event(e);
}

// The first activation runs once. Under an X server without a window manager
// the window may never be activated, so its first showing counts as well; the
// handler runs from the event loop, outside the event that asked for it.
void TForm1::RequestFirstActivation() {
  if (activated_ || activationQueued_) return;
  activationQueued_ = true;
  QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
}

void TForm1::FormActivate() {
  if (activated_) return;
  activated_ = true;
  pump_.PumpNested();
  session_.Press(Command::Null);  // the chain at rest, shown
}

void TForm1::closeEvent(QCloseEvent* e) {
  bool canClose = true;
  FormCloseQuery(canClose);
  // The window stays on screen until the program ends: the run loop, if
  // active, finishes its event pass and returns, then the main loop ends.
  e->ignore();
  if (canClose) QCoreApplication::exit(0);
}

ControlPositions TForm1::ReadControls() { return session_.Controls(); }

// At a steady speed only what changed goes to the screen; the plain loop
// shows every frame whole.
void TForm1::DrawFrame() {
  if (pacer_.CycleRate() > 0) {
    session_.Renderer().RenderChanges();
  } else {
    session_.Renderer().RenderFrame();
  }
}

void TForm1::PumpMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TForm1::WaitForMessages() {
  pacer_.Restart();  // paused time is not owed to the steady speed
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TForm1::SetRunLoopHost(RunLoopHost* host) { loopHost_ = host != nullptr ? host : this; }

}  // namespace korvando
