// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1, the program's one window: its controls at their fixed positions,
// start-up, the seams to the run loop and the renderer, and the handlers. It
// holds the program's session (its wave machine and the renderer that draws
// it): the handlers give the session's operations, and the window shows what
// the session holds whenever it changes.
#pragma once

#include <array>
#include <QFrame>
#include <QWidget>

#include "display/frame.h"
#include "front/session.h"
#include "sim/experiment.h"
#include "sim/run_loop.h"
#include "sim/wave_machine.h"
#include "ui/window/animation_description.h"
#include "ui/window/controls.h"
#include "ui/window/paint_box.h"
#include "ui/window/serial_handler.h"
#include "ui/window/steady_pacer.h"
#include "ui/window/zoomed_layout.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;

namespace korvando {

class InfoPageCover;

class TForm1 final : public QWidget, public RunLoopHost {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The client layout's size; scroll bars appear when the window is smaller.
  static constexpr QSize ClientSize{ClientWidth, ClientHeight};

  // The session this window shows and drives; its machine (for the run
  // loop, which alone changes it) and the renderer of its frames.
  Session& TheSession() { return session_; }
  WaveMachine& Machine() { return session_.MachineForRun(); }
  FrameRenderer& Renderer() { return session_.Renderer(); }

  // RunLoopHost: what the run loop reads and calls.
  ControlPositions ReadControls() override;
  void DrawFrame() override;
  void PumpMessages() override;
  void WaitForMessages() override;
  long CycleRate() override { return pacer_.CycleRate(); }
  long CyclesDue() override { return pacer_.CyclesDue(); }
  void WaitForNextFrame() override { pacer_.WaitForNextFrame(); }
  // The steady speed of the run (0: the plain loop).
  SteadyPacer& Pacer() { return pacer_; }

  // Lets a test stand between the run loop and the window; nullptr restores
  // the window itself.
  void SetRunLoopHost(RunLoopHost* host);
  RunLoopHost& LoopHost() { return *loopHost_; }

  bool FormActivated() const { return activated_; }
  QWidget* ClientArea() const { return client_; }
  QScrollArea* ScrollArea() const { return scrollArea_; }
  // The animation area and the marker lines or shutters over it.
  PaintBox* AnimationArea() const { return PaintBox1; }
  MarkerPanel* LeftMarkerPanel() const { return Panel1; }
  MarkerPanel* RightMarkerPanel() const { return Panel2; }
  std::array<QPushButton*, 2> MenuOpeners() const { return {MenuButton, InfoMenuButton}; }

  // The whole client area at `zoom` (on top of the screen's own pixel ratio):
  // every control's place and size, the fonts, the panel edges, the marker
  // lines, the frame and the info page. 1 is the 1 : 1 layout.
  void ScaleLayout(double zoom);
  double LayoutZoom() const { return layout_.Zoom(); }
  // The zoomed layout itself, for what is added beside the window's own controls.
  ZoomedLayout& Layout() { return layout_; }
  // A control's place in the 1 : 1 layout (markers: where their handlers put them).
  QRect LayoutRect(const QWidget* control) const { return layout_.Rect(control); }

  // Named commands for what is added around the window: each works the
  // window's own control, so the window's own handler runs (a hidden button
  // too, as a programmatic click does), and the window shows what is set.
  void Press(Command command);
  // Whether the command's button shows (of a pair, the one in its place).
  bool Offers(Command command) const;
  int Position(SliderName slider) const;
  void SetPosition(SliderName slider, int position);
  Boundary BoundaryMode() const;
  void ChooseBoundary(Boundary boundary);
  bool Shutters() const;
  void SetShutters(bool on);
  // Every control an experiment sets: sliders, boundary, marker lines, shutters.
  void Apply(const Experiment& experiment);
  void Read(Experiment& experiment);
  // Pendulum 1 taken by hand at displacement `x`: the harmonic drive is
  // released as "AUS" releases it, and "AN" shows in its place (with the
  // keyboard focus, if "AUS" had it).
  void TakeBall(double x);
  // The controls themselves, for their captions and places (the quick
  // guide, the lab view's Tab order).
  QAbstractButton* ButtonOf(Command command) const;
  QScrollBar* SliderOf(SliderName slider) const;
  QAbstractButton* BoundaryButtonOf(Boundary boundary) const;
  QAbstractButton* ShutterButtonOf(bool on) const;
  QWidget* LastWorkingControl() const;

  // What a screen reader is told about the animation, as the window shows it now.
  AnimationState ShownState() const;

  // Hides the info page as "Simulation" does, the covered controls in reach
  // of the keyboard again.
  void HideInfoPage();
  InfoPageCover& InfoCover() { return *infoCover_; }

 public:
  // The controls, in creation order (a later one lies above an earlier one),
  // each with its caption; every control's objectName is its member name.

  // On the window: the animation area and the two marker lines over it.
  QLabel* Image1 = nullptr;         // the background picture, hidden: the source of every frame
  PaintBox* PaintBox1 = nullptr;    // the animation area, 1000 × 400 at (8, 8)
  MarkerPanel* Panel1 = nullptr;    // left marker line or shutter
  MarkerPanel* Panel2 = nullptr;    // right marker line or shutter

  // Panel3, the marker strip below the parameter panels.
  QFrame* Panel3 = nullptr;
  QLabel* Label5 = nullptr;              // "Markierungslinien"
  Slider* ScrollBar5 = nullptr;          // left marker line (LeftMarkerSlider)
  Slider* ScrollBar6 = nullptr;          // right marker line (RightMarkerSlider)
  RadioButton* RadioButton4 = nullptr;   // "Blenden an"
  RadioButton* RadioButton5 = nullptr;   // "Blenden aus"
  QPushButton* Button9 = nullptr;        // "Reset" of the left line
  QPushButton* Button10 = nullptr;       // "Reset" of the right line

  // Panel4, the parameters: four sliders read by the run loop every cycle and
  // the boundary mode. The sliders' ranges and start positions are those of
  // the table in sim/control_values.h.
  QFrame* Panel4 = nullptr;
  QLabel* Label3 = nullptr;              // "Simulationsgeschwindigkeit"
  QLabel* Label2 = nullptr;              // "Amplitude"
  QLabel* Label1 = nullptr;              // "Frequenz"
  QLabel* Label4 = nullptr;              // "Kopplung"
  Slider* ScrollBar3 = nullptr;          // coupling (CouplingSlider)
  Slider* ScrollBar2 = nullptr;          // amplitude (AmplitudeSlider)
  Slider* ScrollBar1 = nullptr;          // frequency (FrequencySlider)
  Slider* ScrollBar4 = nullptr;          // simulation speed, the time step (SpeedSlider)
  RadioButton* RadioButton1 = nullptr;   // "fortlauende Welle"
  RadioButton* RadioButton2 = nullptr;   // "festes Ende"
  RadioButton* RadioButton3 = nullptr;   // "loses Ende"

  // Panel5, the commands.
  QFrame* Panel5 = nullptr;
  QPushButton* Button5 = nullptr;        // "NULL"
  QPushButton* Button3 = nullptr;        // "Stopp", in the place of "Weiter"
  QPushButton* Button4 = nullptr;        // "Weiter", in the place of "Stopp"
  QPushButton* Button2 = nullptr;        // "Ende "
  QPushButton* Button1 = nullptr;        // "Info"
  QFrame* Panel6 = nullptr;              // the harmonic drive box
  QLabel* Label6 = nullptr;              // "harmonische Anregung    des ersten Pendels"
  QPushButton* Button6 = nullptr;        // "AN", in the place of "AUS"
  QPushButton* Button7 = nullptr;        // "AUS", in the place of "AN"
  QFrame* Panel8 = nullptr;              // the pulse box
  QLabel* Label8 = nullptr;              // "Störung"
  QPushButton* Button11 = nullptr;       // "An": the single pulse

  // Panel7, the info panel over everything else at start.
  QFrame* Panel7 = nullptr;
  QLabel* Image2 = nullptr;              // the info picture
  QLabel* Label7 = nullptr;              // the credit line
  QPushButton* Button8 = nullptr;        // "Simulation"

  // The buttons that open the classroom view's menu, in the working window
  // and on the info page; no Tab stops.
  QPushButton* MenuButton = nullptr;
  QPushButton* InfoMenuButton = nullptr;

  // Window handlers.
  void FormCreate();
  void FormActivate();
  void FormCloseQuery(bool& canClose);

  // Command handlers.
  void Button8Click();   // "Simulation"
  void Button1Click();   // "Info"
  void Button3Click();   // "Stopp"
  void Button4Click();   // "Weiter"
  void Button5Click();   // "NULL"
  void Button6Click();   // "AN"
  void Button7Click();   // "AUS"
  void Button11Click();  // "An" (pulse)
  void Button2Click();   // "Ende "

  // Marker handlers.
  void ScrollBar5Change();
  void ScrollBar6Change();
  void Button9Click();        // left "Reset"
  void Button10Click();       // right "Reset"
  void RadioButton4Click();   // "Blenden an"
  void RadioButton5Click();   // "Blenden aus"

 signals:
  // The boundary mode, the shutters or a marker line changed.
  void ShownStateChanged();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Exactly one button of each pair shows; the keyboard focus goes with it.
  void ShowStopp();
  void ShowWeiter();
  void ShowAN();
  void ShowAUS();

  // The controls as the session has them: the sliders, the radio buttons,
  // the button pairs and the marker panels.
  void ShowSession();
  void PlaceMarkers();

  void CreateControls();
  void ConnectHandlers();
  void RequestFirstActivation();

  Session session_;
  SteadyPacer pacer_{session_.MachineForRun(), *this};
  ZoomedLayout layout_;
  QScrollArea* scrollArea_ = nullptr;
  QWidget* client_ = nullptr;
  Raster background_;  // Image1's picture, the source of every frame's background
  RunLoopHost* loopHost_ = this;
  bool activated_ = false;
  bool activationQueued_ = false;
  bool screenWatched_ = false;
  InfoPageCover* infoCover_ = nullptr;  // owned by Panel7
  HandlerPump pump_{[this] { LoopHost().PumpMessages(); },
                    [this] { return session_.Machine().QuitRequested || session_.Machine().Closing; }};
  HandlerPump::Handler simulationCalls_;
  HandlerPump::Handler nullCalls_;
  HandlerPump::Handler shuttersOffCalls_;
};

}  // namespace korvando
