// TForm1, the program's one window: its controls at their fixed positions,
// start-up, the seams to the run loop and the renderer, and the handlers.
#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <functional>

#include "display/frame.h"
#include "display/raster.h"
#include "sim/run_loop.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTextDocument;

namespace korvando {

// The animation area: shows FrameBitmap, at once through ShowFrame and again
// whenever the window system repaints it, so it never shows anything but the
// last composed frame.
class PaintBox final : public QWidget, public FrameSink {
 public:
  explicit PaintBox(QWidget* parent);
  void ShowFrameBitmap(const Raster& frame) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Wrap(const Raster& frame);
  QImage image_;  // wraps FrameBitmap's pixels without a copy
  const Pixel* wrapped_ = nullptr;
};

// A marker line or shutter: a sunken 2-pixel edge, a raised 1-pixel bevel and
// the fill. At a width of 2 only the edge's shading shows.
class MarkerPanel final : public QWidget {
 public:
  explicit MarkerPanel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A horizontal slider whose keys move it as a desktop scroll bar's do: Right,
// Down and Page Down towards the maximum, Left, Up and Page Up towards the
// minimum, Home and End to the ends. A focused slider marks its thumb, and its
// right-click menu opens without stopping the run loop.
class Slider final : public QScrollBar {
 public:
  explicit Slider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

  // The open right-click menu, or nullptr.
  QMenu* OpenMenu() const { return menu_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int ValueAt(int x) const;
  QPointer<QMenu> menu_;
};

// A radio button that is a Tab stop of its own, whether it is checked or not
// (Qt's exclusive buttons otherwise share one stop per group).
class RadioButton final : public QRadioButton {
 public:
  RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

class TForm1 final : public QWidget, public RunLoopHost {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The client layout's size; scroll bars appear when the window is smaller.
  static constexpr QSize ClientSize{1010, 689};

  // RunLoopHost: what the run loop reads and calls.
  ControlPositions ReadControls() override;
  void RenderFrame() override;
  void PumpMessages() override;
  void WaitForMessages() override;

  // Lets a test stand between the run loop and the window; nullptr restores
  // the window itself.
  void SetRunLoopHost(RunLoopHost* host);
  RunLoopHost& LoopHost() { return *loopHost_; }

  bool FormActivated() const { return activated_; }
  QWidget* ClientArea() const { return client_; }

  // Controls, named by kind and number, in creation order.
  QLabel* Image1 = nullptr;
  PaintBox* PaintBox1 = nullptr;
  MarkerPanel* Panel1 = nullptr;
  MarkerPanel* Panel2 = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* Label5 = nullptr;
  QScrollBar* ScrollBar5 = nullptr;
  QScrollBar* ScrollBar6 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QPushButton* Button9 = nullptr;
  QPushButton* Button10 = nullptr;
  QFrame* Panel4 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label4 = nullptr;
  QScrollBar* ScrollBar3 = nullptr;
  QScrollBar* ScrollBar2 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QScrollBar* ScrollBar4 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QFrame* Panel5 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button1 = nullptr;
  QFrame* Panel6 = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QFrame* Panel8 = nullptr;
  QLabel* Label8 = nullptr;
  QPushButton* Button11 = nullptr;
  QFrame* Panel7 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* Button8 = nullptr;

  // Window handlers.
  void FormCreate();
  void FormActivate();
  void FormCloseQuery(bool& canClose);

  // Command handlers.
  void Button8Click();
  void Button1Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button11Click();
  void Button2Click();

  // Marker handlers.
  void ScrollBar5Change();
  void ScrollBar6Change();
  void Button9Click();
  void Button10Click();
  void RadioButton4Click();
  void RadioButton5Click();

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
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
  // call that arrived meanwhile. False when this call was only counted.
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
  int pumpLevel_ = 0;
  SerialHandler simulationCalls_;
  SerialHandler nullCalls_;
  SerialHandler shuttersOffCalls_;
};

// The info page: its rich text from the built-in source, and that text laid
// out into the 761 × 581 picture.
void LoadInfoPage(QTextDocument& document);
QImage RenderInfoPicture(QTextDocument& document);

// Converts a picture into the raster layer's pixel format.
Raster RasterFromImage(const QImage& image);

}  // namespace korvando
