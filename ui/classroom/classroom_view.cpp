// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view: its actions and menu, zoom and fit, full screen, the
// picture to the clipboard or a file, and the About text.
#include "ui/classroom/classroom_view.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cmath>

#include "display/frame.h"
#include "front/guide_texts.h"
#include "ui/classroom/focus_outline.h"
#include "ui/classroom/quick_guide.h"
#include "ui/files/atomic_save.h"
#include "ui/files/experiment_file.h"
#include "ui/files/experiments.h"
#include "ui/files/print_picture.h"
#include "ui/lab/lab_panel.h"
#include "ui/settings/translations.h"
#include "ui/version.h"
#include "ui/window/form1.h"
#include "ui/window/raster_image.h"

namespace korvando {

namespace {

constexpr double ZoomStep = 0.25;  // Ctrl+Plus and Ctrl+Minus
constexpr double FitStep = 0.05;   // the fit picks a multiple of this

// The desktop's keys for a standard command, and `extra` where they lack it.
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, const QList<QKeySequence>& extra) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  for (const QKeySequence& key : extra)
    if (!keys.contains(key)) keys.append(key);
  return keys;
}

// Wide enough for its longest text beside its longest shortcut, at any font
// size: some styles size a menu's check column and margins in fixed pixels
// but its texts in the font, and then cut a long text in the middle.
void WidenForItsTexts(QMenu& menu) {
  const QFontMetrics metrics(menu.font());
  int text = 0, shortcut = 0;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    text = std::max(text, metrics.horizontalAdvance(QString(action->text()).remove(QLatin1Char('&'))));
    shortcut = std::max(shortcut, metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText)));
  }
  menu.setMinimumWidth(text + shortcut + 4 * metrics.height());
}

// The user's folder of that kind, or the home folder where it does not
// exist: a dialog handed a missing folder offers its name as the file's.
QString ExistingFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// Qt's own file dialog (where the desktop offers none) takes the zoomed font,
// but sizes its columns and icons in fixed pixels: the columns follow their
// headings and contents here, the icons the zoom.
void ReadableAtTheZoom(QFileDialog& dialog, double zoom) {
  const QSize icon = QSize(16, 16) * zoom;
  for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) view->setIconSize(icon);
  for (QToolButton* button : dialog.findChildren<QToolButton*>()) button->setIconSize(icon);
  for (QAbstractButton* button : dialog.findChildren<QPushButton*>()) button->setIconSize(icon);
}

// The program as assistive technology sees it: its windows, and besides them
// the menus that are open. Qt leaves pop-ups out of the program's children,
// so a screen reader walking the tree would find no open menu.
class ProgramAccessible final : public QAccessibleApplication {
 public:
  int childCount() const override { return QAccessibleApplication::childCount() + static_cast<int>(OpenMenus().size()); }
  QAccessibleInterface* child(int index) const override {
    const int windows = QAccessibleApplication::childCount();
    if (index < windows) return QAccessibleApplication::child(index);
    const QList<QMenu*> menus = OpenMenus();
    return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index - windows)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int window = QAccessibleApplication::indexOfChild(child);
    if (window >= 0 || child == nullptr) return window;
    const auto index = OpenMenus().indexOf(qobject_cast<QMenu*>(child->object()));
    return index < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(index);
  }

 private:
  static QList<QMenu*> OpenMenus() {
    QList<QMenu*> menus;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && menu->isVisible()) menus.append(menu);
    return menus;
  }
};

QAccessibleInterface* ProgramAccessibleFor(const QString&, QObject* object) {
  return object == qApp && object != nullptr ? new ProgramAccessible : nullptr;
}

}  // namespace

ClassroomView::ClassroomView(TForm1& form) : QObject(&form), form_(form) {
  static const bool menusReadable = [] {
    QAccessible::installFactory(ProgramAccessibleFor);
    return true;
  }();
  Q_UNUSED(menusReadable);
  CreateActions();
  ScalePopups(Zoom());
  outline_ = new FocusOutline(*form.ClientArea(), [&form] { return form.LayoutZoom(); }, this);
  form.installEventFilter(this);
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

void ClassroomView::CreateActions() {
  auto make = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    form_.addAction(action);
    return action;
  };
  zoomInAction_ = make(tr("Vergrößern"),
                       Keys(QKeySequence::ZoomIn, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
                       [this] { StepZoom(+1); });
  zoomOutAction_ = make(tr("Verkleinern"), Keys(QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
                        [this] { StepZoom(-1); });
  zoomResetAction_ = make(tr("Originalgröße"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
    Want([](WantedView& wanted) {
      wanted.fit = false;
      wanted.zoom = 1.0;
    });
  });
  fitAction_ = make(tr("An Fenster anpassen"), {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this](bool on) {
    Want([on](WantedView& wanted) { wanted.fit = on; });
  });
  fitAction_->setCheckable(true);
  steadyAction_ = make(tr("Gleichmäßige Geschwindigkeit"), {}, [this](bool on) { ChooseCycleRate(on ? MenuCycleRate : 0); });
  steadyAction_->setCheckable(true);
  fullScreenAction_ = make(tr("Vollbild"), Keys(QKeySequence::FullScreen, {QKeySequence(Qt::Key_F11)}),
                           [this](bool on) { Want([on](WantedView& wanted) { wanted.fullScreen = on; }); });
  fullScreenAction_->setCheckable(true);
  labAction_ = make(tr("Laboransicht"), {QKeySequence(Qt::CTRL | Qt::Key_L)}, [this](bool on) {
    Want([on](WantedView& wanted) { wanted.lab = on; });
  });
  labAction_->setCheckable(true);
  leaveFullScreenAction_ = make(QString(), {QKeySequence(Qt::Key_Escape)}, [this] {
    Want([](WantedView& wanted) { wanted.fullScreen = false; });
  });
  leaveFullScreenAction_->setEnabled(false);  // Escape is taken only while in full screen
  copyAction_ = make(tr("Bild kopieren"), Keys(QKeySequence::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)}),
                     [this] { CopyFrame(); });
  saveAction_ = make(tr("Bild speichern …"), Keys(QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)}),
                     [this] { AskWhereToSave(false); });
  printAction_ = make(tr("Bild für den Druck speichern …"), {}, [this] { AskWhereToSave(true); });
  copyMeasurementsAction_ = make(tr("Messwerte kopieren"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                                 [this] { CopyMeasurements(); });
  saveMeasurementsAction_ = make(tr("Messwerte speichern …"), {}, [this] { AskWhereToSaveMeasurements(); });
  captionAction_ = make(tr("Druckbild mit Bildunterschrift"), {}, [] {});
  captionAction_->setCheckable(true);
  diagramsAction_ = make(tr("Druckbild mit den Diagrammen"), {}, [] {});
  diagramsAction_->setCheckable(true);
  saveExperimentAction_ = make(tr("Versuch speichern …"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                               [this] { AskForExperiment(true); });
  linkAction_ = make(tr("Link kopieren"), {}, [this] { CopyLink(); });
  openExperimentAction_ = make(tr("Versuch öffnen …"), Keys(QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)}),
                               [this] { AskForExperiment(false); });
  guideAction_ = make(tr("Kurzanleitung"), Keys(QKeySequence::HelpContents, {QKeySequence(Qt::Key_F1)}),
                      [this] { ShowGuide(); });
  aboutAction_ = make(tr("Über Korvando"), {}, [this] { ShowAbout(); });
  // What each entry does, as the quick guide lists it (worded once for both
  // editions, front/guide_texts.h).
  for (const auto& [action, entry] :
       {std::pair{zoomInAction_, "Vergrößern"},
       std::pair{zoomOutAction_, "Verkleinern"},
       std::pair{zoomResetAction_, "Originalgröße"},
       std::pair{fitAction_, "An Fenster anpassen"},
       std::pair{fullScreenAction_, "Vollbild"},
       std::pair{labAction_, "Laboransicht"},
       std::pair{steadyAction_, "Gleichmäßige Geschwindigkeit"},
       std::pair{copyAction_, "Bild kopieren"},
       std::pair{saveAction_, "Bild speichern …"},
       std::pair{printAction_, "Bild für den Druck speichern …"},
       std::pair{copyMeasurementsAction_, "Messwerte kopieren"},
       std::pair{saveMeasurementsAction_, "Messwerte speichern …"},
       std::pair{captionAction_, "Druckbild mit Bildunterschrift"},
       std::pair{diagramsAction_, "Druckbild mit den Diagrammen"},
       std::pair{openExperimentAction_, "Versuch öffnen …"},
       std::pair{saveExperimentAction_, "Versuch speichern …"},
       std::pair{linkAction_, "Link kopieren"},
       std::pair{guideAction_, "Kurzanleitung"},
       std::pair{aboutAction_, "Über Korvando"}}) {
    action->setWhatsThis(tr(MenuEntryDoes(entry)));
  }

  viewMenu_ = new QMenu(&form_);
  viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
  viewMenu_->addActions({zoomInAction_, zoomOutAction_, zoomResetAction_, fitAction_, fullScreenAction_});
  viewMenu_->addSeparator();
  viewMenu_->addActions({labAction_, steadyAction_});
  viewMenu_->addSeparator();
  viewMenu_->addActions({copyAction_, saveAction_, printAction_, captionAction_, diagramsAction_});
  viewMenu_->addActions({copyMeasurementsAction_, saveMeasurementsAction_});
  // The measurements are the lab view's.
  connect(viewMenu_, &QMenu::aboutToShow, this, [this] {
    copyMeasurementsAction_->setEnabled(Lab());
    saveMeasurementsAction_->setEnabled(Lab());
    diagramsAction_->setEnabled(Lab());
  });
  viewMenu_->addSeparator();
  QMenu* ready = viewMenu_->addMenu(tr("Versuche"));
  ready->setObjectName(QStringLiteral("ReadyExperiments"));
  for (QMenu* menu : {viewMenu_, ready}) connect(menu, &QMenu::aboutToShow, menu, [menu] { WidenForItsTexts(*menu); });
  ready->setWhatsThis(tr("Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation."));
  for (const ReadyExperiment& experiment : ReadyExperiments()) {
    ready->addAction(NameOf(experiment), this, [this, &experiment] { StartExperiment(experiment); });
  }
  viewMenu_->addActions({openExperimentAction_, saveExperimentAction_, linkAction_});
  viewMenu_->addSeparator();
  viewMenu_->addActions({guideAction_, aboutAction_});
}

bool ClassroomView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &form_) return false;
  switch (event->type()) {
    case QEvent::ContextMenu: {
      // Right click anywhere but on a slider (which has its own menu), or the
      // Menu key: shown with popup(), never in a modal loop of its own.
      const auto* request = static_cast<QContextMenuEvent*>(event);
      const QPoint at = request->reason() == QContextMenuEvent::Mouse
                            ? request->globalPos()
                            : form_.PaintBox1->mapToGlobal(form_.PaintBox1->rect().center());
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

// The frame, and over it the marker lines and shutters where the window
// shows them, at the screen's resolution.
QImage ClassroomView::ShownPicture() const {
  QImage picture = WrapRaster(form_.Renderer().FrameBitmap).copy();  // the frame goes on changing
  const double dpr = form_.devicePixelRatioF();
  picture.setDevicePixelRatio(dpr);
  QPainter painter(&picture);
  const QPoint area = form_.PaintBox1->pos();
  for (QWidget* panel : {static_cast<QWidget*>(form_.Panel1), static_cast<QWidget*>(form_.Panel2)}) {
    if (panel->isVisible() && panel->width() > 0) panel->render(&painter, panel->pos() - area);
  }
  painter.end();
  picture.setDevicePixelRatio(1.0);
  return picture;
}

void ClassroomView::CopyFrame() { QGuiApplication::clipboard()->setImage(ShownPicture()); }

bool ClassroomView::SaveFrame(const QString& path) {
  return SaveAtomically(form_, path, tr("Bild speichern"), tr("Das Bild konnte nicht unter „%1“ gespeichert werden."),
                  [this](QIODevice& file) { return ShownPicture().save(&file, "PNG"); });
}

bool ClassroomView::SaveExperiment(const QString& path) {
  return SaveAtomically(form_, path, tr("Versuch speichern"), tr("Der Versuch konnte nicht unter „%1“ gespeichert werden."),
                        [this](QIODevice& file) {
                          const QByteArray json = QByteArray::fromStdString(ExperimentJson(CurrentExperiment()));
                          return file.write(json) == json.size();
                        });
}

Experiment ClassroomView::CurrentExperiment() const {
  Experiment e = form_.TheSession().CurrentExperiment();
  e.cycleRate = CycleRate();
  e.zoom = Zoom();
  return e;
}

void ClassroomView::Apply(const Experiment& e) { ApplyExperiment(e, true); }

// An experiment sets the experiment, not the view: a fitted or full-screen
// view stays so, and the zoom a file names is only a suggestion, taken by a
// window that is not fitted.
void ClassroomView::ApplyExperiment(const Experiment& e, bool suggestsZoom) {
  if (suggestsZoom && !fit_) SetZoom(e.zoom);
  form_.TheSession().ApplyExperiment(e);
  ShowSessionsLab();
}

// The lab view and the tempo as the session has them after an experiment.
void ClassroomView::ShowSessionsLab() {
  SetLab(form_.TheSession().Lab());
  if (lab_ != nullptr) lab_->TakeDamping();
  SetCycleRate(form_.TheSession().CycleRate());
}

void ClassroomView::StartExperiment(const ReadyExperiment& experiment) {
  const bool start = form_.TheSession().StartReady(experiment);
  ShowSessionsLab();
  // Not started yet: "Simulation", from the event loop (its handler runs the loop).
  if (start) {
    QTimer::singleShot(0, &form_, [this] {
      if (!form_.Machine().LoopActive) form_.Press(Command::Simulation);
    });
  }
}

bool ClassroomView::OpenExperiment(const QString& path) {
  QString error;
  const bool link = IsExperimentLink(path.toStdString());
  std::optional<Experiment> experiment;
  if (link) {
    // A link from the browser edition: the experiment in its fragment.
    ExperimentError fault;
    experiment = ParseExperimentLink(path.toStdString(), fault);
    error = ExperimentMessage(fault);
  } else {
    experiment = ReadExperiment(path, error);
  }
  if (!experiment) {
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Versuch öffnen"),
                                link ? tr("Der Versuch aus dem Link wurde nicht geöffnet.")
                                     : tr("Der Versuch „%1“ wurde nicht geöffnet.").arg(QFileInfo(path).fileName()),
                                QMessageBox::Ok, &form_);
    box->setInformativeText(error);
    box->setObjectName(QStringLiteral("ExperimentFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
  }
  Apply(*experiment);
  if (!link) form_.setWindowTitle(tr("%1 – Korvando").arg(QFileInfo(path).fileName()));
  emit ViewChanged();
  return true;
}

// The fragment alone ("#experiment=…"): the browser edition's address is
// wherever the class has it.
void ClassroomView::CopyLink() {
  QGuiApplication::clipboard()->setText(QLatin1Char('#') + QString::fromStdString(ExperimentLinkFragment(CurrentExperiment())));
}

bool ClassroomView::PrintCaptioned() const { return captionAction_->isChecked(); }
void ClassroomView::SetPrintCaptioned(bool on) { captionAction_->setChecked(on); }

// Tab-separated with the window's decimal sign, as a spreadsheet takes a
// pasted table.
void ClassroomView::CopyMeasurements() {
  if (!Lab()) return;
  const char decimal = NumberLocale().decimalPoint().at(0).toLatin1();
  QGuiApplication::clipboard()->setText(QString::fromStdString(lab_->MeasurementTable(ClipboardStyle(decimal))));
}

bool ClassroomView::SaveMeasurements(const QString& path) {
  if (!Lab()) return false;
  return SaveAtomically(form_, path, tr("Messwerte speichern"),
                        tr("Die Messwerte konnten nicht unter „%1“ gespeichert werden."), [this](QIODevice& file) {
                          const std::string table = lab_->MeasurementTable(CsvStyle);
                          return file.write(table.data(), static_cast<qint64>(table.size())) ==
                                 static_cast<qint64>(table.size());
                        });
}

void ClassroomView::AskWhereToSaveMeasurements() {
  if (!Lab()) return;
  auto* dialog = new QFileDialog(&form_, tr("Messwerte speichern"), ExistingFolder(QStandardPaths::DocumentsLocation),
                                 tr("CSV-Tabellen (*.csv)"));
  ReadableAtTheZoom(*dialog, Zoom());
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("csv"));
  dialog->selectFile(tr("Messwerte.csv"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, &ClassroomView::SaveMeasurements);
  dialog->open();
}

// With the caption on: the settings and the time under the worksheet picture;
// with the diagrams on and the lab view shown, its page's diagrams.
PrintExtras ClassroomView::PrintExtrasNow() const {
  PrintExtras extras;
  if (captionAction_->isChecked()) extras.caption = LabPanel::SettingsCaption(form_.TheSession());
  if (diagramsAction_->isChecked() && Lab()) extras.diagrams = lab_->PrintDiagrams();
  return extras;
}

bool ClassroomView::PrintWithDiagrams() const { return diagramsAction_->isChecked(); }
void ClassroomView::SetPrintWithDiagrams(bool on) { diagramsAction_->setChecked(on); }

bool ClassroomView::SavePrintPicture(const QString& path) {
  const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
  return SaveAtomically(form_, path, tr("Bild für den Druck speichern"),
                        tr("Das Bild konnte nicht unter „%1“ gespeichert werden."), [this, svg](QIODevice& file) {
    const PrintExtras extras = PrintExtrasNow();
    if (svg) {
      const QByteArray document = PrintSvg(form_, extras);
      return file.write(document) == document.size();
    }
    return PrintImage(form_, extras).save(&file, "PNG");
  });
}

void ClassroomView::AskWhereToSave(bool forPrinting) {
  auto* dialog = new QFileDialog(&form_, forPrinting ? tr("Bild für den Druck speichern") : tr("Bild speichern"),
                                 ExistingFolder(QStandardPaths::PicturesLocation),
                                 forPrinting ? tr("PNG-Bilder (*.png);;SVG-Grafiken (*.svg)") : tr("PNG-Bilder (*.png)"));
  ReadableAtTheZoom(*dialog, Zoom());
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("png"));
  dialog->selectFile(forPrinting ? tr("Korvando-Druck.png") : tr("Korvando.png"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
    dialog->setDefaultSuffix(filter.contains(QLatin1String("*.svg")) ? QStringLiteral("svg") : QStringLiteral("png"));
  });
  connect(dialog, &QFileDialog::fileSelected, this, [this, forPrinting](const QString& path) {
    if (forPrinting) {
      SavePrintPicture(path);
    } else {
      SaveFrame(path);
    }
  });
  dialog->open();
}

void ClassroomView::AskForExperiment(bool save) {
  auto* dialog = new QFileDialog(&form_, save ? tr("Versuch speichern") : tr("Versuch öffnen"),
                                 ExistingFolder(QStandardPaths::DocumentsLocation), tr("Korvando-Versuche (*.korvando)"));
  ReadableAtTheZoom(*dialog, Zoom());
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(QStringLiteral("korvando"));
  if (save) dialog->selectFile(tr("Versuch.korvando"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, [this, save](const QString& path) {
    if (save) {
      SaveExperiment(path);
    } else {
      OpenExperiment(path);
    }
  });
  dialog->open();
}

void ClassroomView::ShowGuide() {
  if (guide_ == nullptr) {
    guide_ = new QuickGuide(form_, *viewMenu_);
    guide_->setAttribute(Qt::WA_DeleteOnClose);  // made anew at the next zoom and language
  }
  guide_->show();
  guide_->raise();
  guide_->activateWindow();
}

void ClassroomView::ShowAbout() {
  auto* box = new QMessageBox(QMessageBox::Information, tr("Über Korvando"),
                              tr("<b>Korvando %1</b><p>Eine interaktive Simulation einer mechanischen "
                                 "Wellenmaschine: eine Kette gekoppelter Torsionspendel, dargestellt als Reihe "
                                 "von Kugeln.</p><p>Lizenz: GNU General Public License, Version 3 oder später "
                                 "(GPL-3.0-or-later).</p><p>Was jeder Knopf, jeder Regler und jede Taste tut, "
                                 "sagt die Kurzanleitung: F1 oder im Kontextmenü.</p>")
                                  .arg(QLatin1String(ProgramVersion)),
                              QMessageBox::Ok, &form_);
  box->setObjectName(QStringLiteral("About"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace korvando
