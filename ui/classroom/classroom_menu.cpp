// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom view's actions, their keys and its context menu, which the
// screen reader finds open; the quick guide and the About text it opens.
#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "front/guide_texts.h"
#include "front/ready_experiments.h"
#include "ui/classroom/classroom_view.h"
#include "ui/classroom/quick_guide.h"
#include "ui/lab/lab_panel.h"
#include "ui/files/experiments.h"
#include "ui/version.h"
#include "ui/window/form1.h"

namespace korvando {

namespace {

// The desktop's keys for a standard command, and `extra` where they lack it.
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, const QList<QKeySequence>& extra) {
  // The desktop's own bindings stay in front, because QAction::shortcut() returns the first key
  // and the menu shows that one. Where the desktop has no binding, the extra keys are the whole
  // list. A key it already has is not added twice, which would otherwise list the same shortcut
  // two times.
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  for (const QKeySequence& key : extra)
    if (!keys.contains(key)) keys.append(key);
  return keys;
}

// Wide enough for its longest text beside its longest shortcut, at any font
// size: some styles size a menu's check column and margins in fixed pixels
// but its texts in the font, and then cut a long text in the middle.
void WidenForItsTexts(QMenu& menu) {
  // The menu's own font is measured at the time of the call, so the width follows a font that has
  // changed since the last opening.
  const QFontMetrics metrics(menu.font());
  int text = 0, shortcut = 0;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    // The ampersand marks the mnemonic letter and is not drawn as a character, so it must not
    // count towards the width.
    text = std::max(text, metrics.horizontalAdvance(QString(action->text()).remove(QLatin1Char('&'))));
    shortcut = std::max(shortcut, metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText)));
  }
  // The widest text and the widest shortcut may come from different entries; their sum covers the
  // worst pairing. The margin is given in font heights so that it grows with the font: text 200,
  // shortcut 60 and height 18 give 200 + 60 + 72 = 332 pixels.
  menu.setMinimumWidth(text + shortcut + 4 * metrics.height());
}

// The program as assistive technology sees it: its windows, and besides them
// the menus that are open. Qt leaves pop-ups out of the program's children,
// so a screen reader walking the tree would find no open menu.
class ProgramAccessible final : public QAccessibleApplication {
 public:
  // The children are numbered windows first, then open menus; child() and indexOfChild() must keep
  // to the same numbering. With two windows and one open menu the count is 3, and the menu has
  // index 2.
  int childCount() const override { return QAccessibleApplication::childCount() + static_cast<int>(OpenMenus().size()); }
  QAccessibleInterface* child(int index) const override {
    const int windows = QAccessibleApplication::childCount();
    if (index < windows) return QAccessibleApplication::child(index);
    const QList<QMenu*> menus = OpenMenus();
    // A menu can close between a reader's childCount() and its child() call, so an index past the
    // end yields null instead of reading beyond the list.
    return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index - windows)) : nullptr;
  }
  // The inverse of child(): the base class looks among the windows first, and a menu's position is
  // then shifted by the number of windows. An object that is not an open menu gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int window = QAccessibleApplication::indexOfChild(child);
    if (window >= 0 || child == nullptr) return window;
    const auto index = OpenMenus().indexOf(qobject_cast<QMenu*>(child->object()));
    return index < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(index);
  }

 private:
  // Collected afresh on each call, with nothing cached, so a menu's index holds only until another
  // menu opens or closes. Open submenus are top-level widgets too and are listed beside their
  // parent menu.
  static QList<QMenu*> OpenMenus() {
    QList<QMenu*> menus;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && menu->isVisible()) menus.append(menu);
    return menus;
  }
};

// Qt asks the installed factories for an object's interface. Null for everything but the
// application object lets Qt go on to its other factories, so ordinary widgets keep their usual
// interfaces. The new object passes to Qt's accessibility cache.
QAccessibleInterface* ProgramAccessibleFor(const QString&, QObject* object) {
  return object == qApp && object != nullptr ? new ProgramAccessible : nullptr;
}

}  // namespace

// Creates the actions and binds their keys and handlers. It has to run before CreateMenu(), which
// puts these same actions into the menu.
void ClassroomView::CreateActions() {
  // Open menus in the tree a screen reader walks, from the first view on.
  static const bool menusReadable = [] {
    // The initialiser of a function-local static runs once per process, so a further view does not
    // install the factory again.
    QAccessible::installFactory(ProgramAccessibleFor);
    return true;
  }();
  Q_UNUSED(menusReadable);
  // The view owns the action, but it is also added to the window: its shortcut then works while
  // the menu is closed. The handlers hang on triggered, which setChecked() does not emit, so code
  // can bring a check mark up to date without setting off the command.
  auto make = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    form_.addAction(action);
    return action;
  };
  // Ctrl and = is included because on many keyboards the plus sign is Shift and that same key.
  zoomInAction_ = make(tr("Vergrößern"),
                       Keys(QKeySequence::ZoomIn, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
                       [this] { StepZoom(+1); });
  zoomOutAction_ = make(tr("Verkleinern"), Keys(QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
                        [this] { StepZoom(-1); });
  // Fit is switched off in the same request that sets the zoom, since a fitted view would not keep
  // a fixed size.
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
  // Without a text and not placed in the menu: this action exists for its key alone.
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
  // The handlers of this action and the next do nothing. The check marks themselves are the
  // setting, read by PrintExtrasNow() when a print picture is saved.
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
  stepAction_ = make(tr("Einzelschritt"), {}, [this] { SingleStep(); });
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
       std::pair{stepAction_, "Einzelschritt"},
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
    // The entry's German source text is the key for the lookup, not the translated action text, so
    // the two must be changed together with the guide's texts. tr() translates the explanation
    // found.
    action->setWhatsThis(tr(MenuEntryDoes(entry)));
  }
}

// The context menu, in groups: the view, the lab view and the tempo, the
// pictures and measurements, the experiments, the help.
void ClassroomView::CreateMenu() {
  // The window is the parent and so deletes the menu. The guide is later built from this menu, so
  // it must exist before ShowGuide() is called.
  viewMenu_ = new QMenu(&form_);
  viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
  viewMenu_->addActions({zoomInAction_, zoomOutAction_, zoomResetAction_, fitAction_, fullScreenAction_});
  viewMenu_->addSeparator();
  viewMenu_->addActions({labAction_, steadyAction_});
  // The tempo and the single step, also without the lab view.
  tempoMenu_ = viewMenu_->addMenu(tr("Tempo"));
  tempoMenu_->setObjectName(QStringLiteral("TempoMenu"));
  tempoMenu_->setWhatsThis(tr(MenuEntryDoes("Tempo")));
  // An action group is exclusive by default, so picking one tempo unchecks the one before.
  auto* tempos = new QActionGroup(tempoMenu_);
  for (const long rate : LabPanel::Tempos) {
    QAction* tempo = tempoMenu_->addAction(LabPanel::TempoName(rate), this, [this, rate] { ChooseCycleRate(rate); });
    tempo->setCheckable(true);
    // Stored as qlonglong to match the toLongLong() that reads it back when the menu opens.
    tempo->setData(static_cast<qlonglong>(rate));
    tempos->addAction(tempo);
  }
  connect(tempoMenu_, &QMenu::aboutToShow, this, [this] {
    // The rate can also change outside this menu, for instance through an opened experiment, so
    // the marks are set at each opening. A rate that is not in the list leaves no entry checked.
    for (QAction* tempo : tempoMenu_->actions()) tempo->setChecked(tempo->data().toLongLong() == CycleRate());
  });
  viewMenu_->addAction(stepAction_);
  viewMenu_->addSeparator();
  viewMenu_->addActions({copyAction_, saveAction_, printAction_, captionAction_, diagramsAction_});
  viewMenu_->addActions({copyMeasurementsAction_, saveMeasurementsAction_});
  // The measurements are the lab view's.
  connect(viewMenu_, &QMenu::aboutToShow, this, [this] {
    // The lab view can come and go between two openings, so the state is renewed here. The
    // handlers still check Lab() themselves.
    copyMeasurementsAction_->setEnabled(Lab());
    saveMeasurementsAction_->setEnabled(Lab());
    diagramsAction_->setEnabled(Lab());
  });
  viewMenu_->addSeparator();
  QMenu* ready = viewMenu_->addMenu(tr("Versuche"));
  ready->setObjectName(QStringLiteral("ReadyExperiments"));
  // aboutToShow comes before the menu is laid out, so the new width already counts for this
  // opening. The language menu does not exist yet and is connected at the end.
  for (QMenu* menu : {viewMenu_, ready, tempoMenu_}) connect(menu, &QMenu::aboutToShow, menu, [menu] { WidenForItsTexts(*menu); });
  ready->setWhatsThis(tr("Fertige Versuche: stellen Regler und Randbedingung ein und starten die Simulation."));
  for (const ReadyExperiment& experiment : ReadyExperiments()) {
    // The handler keeps a reference to the experiment, not a copy, so the list behind
    // ReadyExperiments() has to live as long as the menu.
    ready->addAction(NameOf(experiment), this, [this, &experiment] { StartExperiment(experiment); });
  }
  viewMenu_->addActions({openExperimentAction_, saveExperimentAction_, linkAction_});
  viewMenu_->addSeparator();
  viewMenu_->addActions({guideAction_, aboutAction_});
  languageMenu_ = viewMenu_->addMenu(tr("Sprache"));
  languageMenu_->setObjectName(QStringLiteral("Languages"));
  languageMenu_->setWhatsThis(tr("Die Sprache des Fensters; sie gilt sofort und beim nächsten Start."));
  auto* languages = new QActionGroup(languageMenu_);
  for (const Language language : AvailableLanguages()) {
    QAction* action = languageMenu_->addAction(NativeNameOf(language));
    // The name is built from the language code, so it stays the same whatever language the window
    // speaks.
    action->setObjectName(QStringLiteral("Language-") + CodeOf(language));
    action->setCheckable(true);
    action->setChecked(language == CurrentLanguage());
    languages->addAction(action);
    // Choosing the current language again does nothing, and chooseLanguage_ may be unset, in which
    // case a choice has no effect.
    connect(action, &QAction::triggered, this, [this, language] {
      if (language != CurrentLanguage() && chooseLanguage_) chooseLanguage_(language);
    });
  }
  connect(languageMenu_, &QMenu::aboutToShow, languageMenu_, [menu = languageMenu_] { WidenForItsTexts(*menu); });
}

// popup() returns at once, unlike exec(), so the caller is not held while the menu is open. The
// point is the button's lower left corner in screen coordinates.
void ClassroomView::OpenMenuBelow(const QWidget& button) {
  viewMenu_->popup(button.mapToGlobal(QPoint(0, button.height())));
}

// As the lab view's "Einzelschritt" goes, or a frame's step without it.
void ClassroomView::SingleStep() {
  // The test is whether the panel exists, not whether Lab() is on: once there is a panel, its
  // chosen step size applies.
  form_.TheSession().SingleStep(lab_ != nullptr ? lab_->ChosenStepSize() : StepSize::Frame,
                                form_.Pacer().CyclesPerFrame());
}

void ClassroomView::ShowGuide() {
  // An open guide is reused. Since the guide deletes itself on closing, this test relies on guide_
  // being null again afterwards.
  if (guide_ == nullptr) {
    guide_ = new QuickGuide(form_, *viewMenu_);
    guide_->setAttribute(Qt::WA_DeleteOnClose);  // made anew at the next zoom and language
  }
  // show() alone would leave a guide that is already open behind the other windows, so it is also
  // raised and given the focus.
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
  // open() shows the box modal to the window and returns at once, so the box must live on the heap
  // and delete itself when closed.
  box->open();
}

}  // namespace korvando
