// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view around the window's layout: zoom, fit to the window, full
// screen, the lab view, the picture to the clipboard or a file, experiments
// (ready-made, saved and opened), the steady speed, the quick guide and the
// About text, reached through a context menu and keys. Nothing here changes
// the simulation but through the window's own commands, and nothing waits in
// a modal loop: the run goes on while a menu or dialog shows.
#pragma once

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>

#include "sim/experiment.h"
#include "ui/files/print_picture.h"
#include "ui/settings/translations.h"
#include "ui/settings/view_settings.h"

class QAction;
class QMenu;

class QPushButton;

namespace korvando {

class FocusOutline;
class LabPanel;
class QuickGuide;
class TForm1;
struct ReadyExperiment;

class ClassroomView final : public QObject {
  Q_OBJECT

 public:
  // Adds the view's menu and keys to `form`, which owns the view. The
  // program's assembly makes the one view (ui/startup/program.h).
  explicit ClassroomView(TForm1& form);

  // The zoom of the whole window (ViewSettings' limits, clamped to them).
  double Zoom() const;
  void SetZoom(double zoom);

  // Fit: the largest zoom, in steps of 0.05, at which the whole layout fits
  // the window without scroll bars; while on it follows the window's size.
  bool Fit() const { return fit_; }
  void SetFit(bool on);
  double FitZoom() const;

  void SetFullScreen(bool on);

  // The steady speed: cycles per second of wall time, 0 for the plain loop.
  long CycleRate() const;
  void SetCycleRate(long rate);
  // The same as the user's choice, remembered for the next start.
  void ChooseCycleRate(long rate);

  // The lab view beside the layout (made the first time it shows).
  bool Lab() const;
  void SetLab(bool on);
  LabPanel* Panel() const { return lab_; }

  // The animation as the window shows it (the frame with its marker lines
  // and shutters), to the clipboard or a PNG file; the same moment drawn for
  // printing, as a PNG 2000 pixels wide or, for a name ending in .svg, as SVG.
  // Saving is atomic; false, with a message to the user, when the file
  // cannot be written (an existing file stays as it was).
  QImage ShownPicture() const;
  void CopyFrame();
  bool SaveFrame(const QString& path);
  bool SavePrintPicture(const QString& path);
  // Whether the picture for printing carries the settings and the time in a
  // caption below it (the menu's tick).
  bool PrintCaptioned() const;
  // Whether it carries the diagrams of the lab view's page below it, while
  // the lab view shows (the menu's tick).
  bool PrintWithDiagrams() const;
  void SetPrintWithDiagrams(bool on);
  // The lab view's measurements (the diagram of the page it shows): to the
  // clipboard as a table, or to a CSV file (atomically; false, with a
  // message, when it cannot be written). Nothing without the lab view.
  void CopyMeasurements();
  // "Link kopieren": the experiment as a link's fragment on the clipboard,
  // which the browser edition and the command line open.
  void CopyLink();
  bool SaveMeasurements(const QString& path);
  void SetPrintCaptioned(bool on);

  // The experiment as the window and the view stand now, and both set to an
  // experiment: the window through its controls (so it shows what is set),
  // the damping on the machine, the tempo and the lab view here; a fitted
  // view stays fitted, else it takes the experiment's zoom.
  Experiment CurrentExperiment() const;
  void Apply(const Experiment& experiment);
  // A ready-made experiment: set (the zoom and the fit as they are), the
  // chain at rest, its time from 0, and started (the run too, when it has not
  // started).
  void StartExperiment(const ReadyExperiment& experiment);

  // Experiment files: saved atomically (a failure says so and leaves an
  // existing file as it was); opened only when every value checks, else one
  // message says which value is wrong and nothing changes. The window's title
  // names the file opened.
  bool SaveExperiment(const QString& path);
  bool OpenExperiment(const QString& path);

  QMenu* ViewMenu() const { return viewMenu_; }
  // The menu's languages: each by its own name, the window's own checked;
  // choosing another hands it to `choose` (the program makes the window anew
  // in it and remembers it).
  QMenu* LanguageMenu() const { return languageMenu_; }
  void SetLanguageChooser(std::function<void(Language)> choose) { chooseLanguage_ = std::move(choose); }

  // Every remembered setting as the view stands now, and all of them at once.
  ViewSettings Settings() const;
  void Apply(const ViewSettings& settings);
  // From now on every change the user makes goes to `keeper`.
  void KeepSettingsIn(SettingsKeeper& keeper);
  // Nothing lost by "Ende ": the experiment as it is at every close kept in
  // the file `path` (the experiment file's format), and one kept there
  // before offered on the info page as "wie vorher fortsetzen".
  void KeepLastExperimentIn(const QString& path);
  QPushButton* ResumeButton() const { return resume_; }

 signals:
  // The user changed a remembered setting.
  void ViewChanged();
  // The steady speed changed, from wherever.
  void CycleRateChanged(long rate);

 protected:
  // The form's context menu, its resizes (for the fit) and its window state;
  // a finger's long press on the window, which opens the menu too.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the view keys ask for. Keys can come faster than the window can be
  // laid out anew (a held key, a flood from another program): the first of
  // an event pass is shown at once, the rest of that pass only as the last
  // of them leaves it, so a close or a signal behind them is never kept
  // waiting and nothing piles up.
  struct WantedView {
    double zoom;
    bool fit;
    bool lab;
    bool fullScreen;
  };
  WantedView Wanted() const;
  void Want(const std::function<void(WantedView&)>& change);
  void ShowWanted();
  void PassOver();

  // The zoom, the fit and the pop-ups' font (classroom_view.cpp).
  void StepZoom(int direction);
  void ApplyFit();
  void ScalePopups(double zoom);
  // The actions with their keys, the menu and the help (classroom_menu.cpp).
  void CreateActions();
  void CreateMenu();
  void ShowAbout();
  void ShowGuide();
  // The menu under one of its buttons.
  void OpenMenuBelow(const QWidget& button);
  void SingleStep();
  // The pictures and the measurements (classroom_pictures.cpp).
  void AskWhereToSave(bool forPrinting);
  PrintExtras PrintExtrasNow() const;
  void AskWhereToSaveMeasurements();
  // The experiments (classroom_experiments.cpp).
  void AskForExperiment(bool save);
  void ApplyExperiment(const Experiment& experiment, bool suggestsZoom);
  void KeepLastExperiment();
  void Resume();
  QString lastExperiment_;
  QPushButton* resume_ = nullptr;
  void ShowSessionsLab();

  TForm1& form_;
  const QFont popupFont_ = QApplication::font();  // the desktop's, for the zoom 1
  bool fit_ = false;
  bool givingFocusBack_ = false;  // a right click's focus is being given back
  bool fitQueued_ = false;
  std::optional<WantedView> wanted_;  // not shown yet
  bool passGoingOn_ = false;           // a key of this event pass has been shown
  Qt::WindowStates stateBeforeFullScreen_ = Qt::WindowMaximized;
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
  QAction* printAction_ = nullptr;
  QAction* captionAction_ = nullptr;
  QAction* diagramsAction_ = nullptr;
  QAction* copyMeasurementsAction_ = nullptr;
  QAction* saveMeasurementsAction_ = nullptr;
  QAction* saveExperimentAction_ = nullptr;
  QAction* openExperimentAction_ = nullptr;
  QAction* linkAction_ = nullptr;
  QAction* guideAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  std::function<void(Language)> chooseLanguage_;
  QAction* labAction_ = nullptr;
  QAction* stepAction_ = nullptr;
  QMenu* tempoMenu_ = nullptr;
  LabPanel* lab_ = nullptr;
  FocusOutline* outline_ = nullptr;
  QPointer<QuickGuide> guide_;
  // A finger held still on the window where it takes nothing: the menu opens
  // at the long press's time, where the finger is.
  void WatchLongPress(QObject* watched, QEvent* event);
  QTimer longPress_;
  QPoint longPressAt_;  // global
};

}  // namespace korvando
