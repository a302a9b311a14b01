// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1, the program's one window: its controls at their fixed positions,
// start-up, the seams to the run loop and the renderer, and the handlers.
#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "display/raster.h"
#include "sim/run_loop.h"
#include "sim/steady_clock.h"
#include "ui/controls.h"
#include "ui/paint_box.h"
#include "ui/translations.h"

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTextDocument;

namespace korvando {

// What a screen reader is told about the animation: whether the run goes on,
// what drives the first pendulum, the boundary mode and where the marker
// lines stand (as the nearest pendulum shown).
struct AnimationState {
  enum class Run { NotStarted, Running, Paused } run = Run::NotStarted;
  enum class Drive { Harmonic, Pulse, Decaying } drive = Drive::Decaying;
  enum class Boundary { RunningWave, FixedEnd, LooseEnd } boundary = Boundary::RunningWave;
  bool shutters = false;
  int leftPendulum = 1;
  int rightPendulum = 1;
  bool operator==(const AnimationState&) const = default;
};

// The animation's description in the window's language.
QString DescribeAnimation(const AnimationState& state);

// The pendulum shown nearest to a marker line at column `x` of the animation
// area (pendulum i stands at 15 i; 1 to 66 are shown).
int PendulumAtColumn(int x);

class TForm1 final : public QWidget, public RunLoopHost {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The client layout's size; scroll bars appear when the window is smaller.
  static constexpr QSize ClientSize{1010, 689};

  // RunLoopHost: what the run loop reads and calls.
  ControlPositions ReadControls() override;
  void DrawFrame() override;
  void PumpMessages() override;
  void WaitForMessages() override;
  long CycleRate() override { return cycleRate_; }
  long CyclesDue() override;
  void WaitForNextFrame() override;

  // Steady speed: N cycles per second of wall time (100 to 20000), or 0 for
  // one cycle per event pass as fast as the machine allows. Takes effect at
  // once, also while the run goes on.
  void SetCycleRate(long rate);

  // Lets a test stand between the run loop and the window; nullptr restores
  // the window itself.
  void SetRunLoopHost(RunLoopHost* host);
  RunLoopHost& LoopHost() { return *loopHost_; }

  bool FormActivated() const { return activated_; }
  QWidget* ClientArea() const { return client_; }

  // The zoom of the whole client area, 1 to 4, on top of the screen's own
  // pixel ratio: every control's place and size, the fonts, the panel edges,
  // the marker lines and the animation scale by it. 1 is the 1 : 1 layout.
  static constexpr double MinZoom = 1.0;
  static constexpr double MaxZoom = 4.0;
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);
  // A control's place in the 1 : 1 layout (markers: where their handlers put them).
  QRect LayoutRect(const QWidget* control) const;

  // The classroom view: fit the zoom to the window (and keep it fitted while
  // it is on), full screen, the frame to the clipboard or a PNG file.
  bool Fit() const;
  void SetFit(bool on);
  double FitZoom() const;
  void SetFullScreen(bool on);
  void CopyFrame();
  // False, with a message to the user, when the file cannot be written.
  bool SaveFrame(const QString& path);
  QMenu* ViewMenu() const { return viewMenu_; }

  // The animation's state as the window shows it now, and its description
  // brought up to date when that state has changed: after every command,
  // boundary and marker change, and when the run starts and ends.
  AnimationState CurrentAnimationState() const;
  void UpdateAnimationDescription();

 signals:
  // The user changed the zoom or the fit choice (to be remembered).
  void ViewChanged();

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
  Slider* ScrollBar5 = nullptr;          // left marker line, 8..1000
  Slider* ScrollBar6 = nullptr;          // right marker line, 8..1008
  RadioButton* RadioButton4 = nullptr;   // "Blenden an"
  RadioButton* RadioButton5 = nullptr;   // "Blenden aus"
  QPushButton* Button9 = nullptr;        // "Reset" of the left line
  QPushButton* Button10 = nullptr;       // "Reset" of the right line

  // Panel4, the parameters: four sliders read by the run loop every cycle and
  // the boundary mode.
  QFrame* Panel4 = nullptr;
  QLabel* Label3 = nullptr;              // "Simulationsgeschwindigkeit"
  QLabel* Label2 = nullptr;              // "Amplitude"
  QLabel* Label1 = nullptr;              // "Frequenz"
  QLabel* Label4 = nullptr;              // "Kopplung"
  Slider* ScrollBar3 = nullptr;          // coupling, 200..2000
  Slider* ScrollBar2 = nullptr;          // amplitude, 2..20 (tenths of a display unit)
  Slider* ScrollBar1 = nullptr;          // frequency, 30..200
  Slider* ScrollBar4 = nullptr;          // simulation speed (time step), 3..100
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

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A handler that processes events itself runs one call at a time: a call
  // that arrives while that handler's own events are being processed is
  // counted and runs after it, so a flood of clicks never nests handlers
  // without bound. `level` is the event-processing level its events run at
  // (0: not processing).
  struct SerialHandler {
    int level = 0;
    int pending = 0;
  };
  // Runs `before`, processes events, runs `after`, then once more for every
  // call that arrived meanwhile, unless the program is told to end. False
  // when this call was only counted.
  bool RunSerially(SerialHandler& handler, const std::function<void()>& before,
                   const std::function<void()>& after);
  // Processes events from inside a handler, one level deeper.
  void PumpNested();

  // Exactly one button of each pair shows; the keyboard focus goes with it.
  void ShowStopp();
  void ShowWeiter();
  void ShowAN();
  void ShowAUS();

  void CreateControls();
  void CreateViewActions();
  void StepZoom(int direction);
  void ApplyFit();
  void AskWhereToSave();
  void ShowAbout();
  void RecordLayout();
  void ApplyZoom();
  void RenderInfoPage();
  // Places a control at `rect` of the 1 : 1 layout, scaled by the zoom.
  void PlaceAt(QWidget* control, const QRect& rect);
  void ConnectHandlers();
  void RequestFirstActivation();
  void FocusFirstControl();
  void ApplyRestoredBounds();

  QScrollArea* scrollArea_ = nullptr;
  QWidget* client_ = nullptr;
  Raster background_;  // Image1's picture, the source of every frame's background
  RunLoopHost* loopHost_ = this;
  bool activated_ = false;
  bool activationQueued_ = false;
  bool restoredBoundsPending_ = true;  // the first restore places the window's frame
  QElapsedTimer sinceRestore_;
  QMargins restoredFrame_;             // the frame sizes the restored bounds were fitted to
  // Every control's 1 : 1 place and, where it has a font of its own, that
  // font's pixel size and weight (0: the parent's font).
  struct Placement {
    QRect rect;
    int fontPixels = 0;
    bool bold = false;
  };
  std::map<const QWidget*, Placement> layout_;
  double zoom_ = 1.0;
  long cycleRate_ = 0;
  SteadyClock steadyClock_;
  QElapsedTimer wallClock_;
  bool steadyClockStale_ = true;  // the next count starts afresh (after a pause, a switch, at start)
  qint64 nextFrameNs_ = 0;
  QTimer* frameTimer_ = nullptr;  // wakes the wait for the next frame
  bool fit_ = false;
  bool fitQueued_ = false;
  Qt::WindowStates stateBeforeFullScreen_ = Qt::WindowMaximized;
  bool screenWatched_ = false;
  std::optional<AnimationState> described_;
  QMenu* viewMenu_ = nullptr;
  QAction* zoomInAction_ = nullptr;
  QAction* zoomOutAction_ = nullptr;
  QAction* zoomResetAction_ = nullptr;
  QAction* fitAction_ = nullptr;
  QAction* steadyAction_ = nullptr;
  QAction* fullScreenAction_ = nullptr;
  QAction* leaveFullScreenAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  int pumpLevel_ = 0;
  SerialHandler simulationCalls_;
  SerialHandler nullCalls_;
  SerialHandler shuttersOffCalls_;
};

// The info page: its rich text from the built-in page of the language, and
// that text laid out into the 761 × 581 picture.
void LoadInfoPage(QTextDocument& document, Language language = CurrentLanguage());
// At a device scale s the picture is round(761 s) × round(581 s) pixels, the
// text typeset at that resolution.
QImage RenderInfoPicture(QTextDocument& document, double scale = 1.0);

// Converts a picture into the raster layer's pixel format.
Raster RasterFromImage(const QImage& image);

}  // namespace korvando
