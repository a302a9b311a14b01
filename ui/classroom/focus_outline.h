// SPDX-License-Identifier: GPL-3.0-or-later
// A focus mark seen from the back row: while the keyboard moves the focus, the
// focused control has a ring round(2 · zoom) pixels wide around it in a bright
// colour, beside the style's own mark. A mouse press puts it away until Tab
// moves the focus again, so a window worked by mouse looks as ever.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;

namespace korvando {

class FocusOutline final : public QObject {
  Q_OBJECT

 public:
  static inline const QColor Color{255, 214, 0};

  // A ring over the controls of `client`, whose layout is shown at `zoom()`.
  // The ring itself is made the first time it shows.
  FocusOutline(QWidget& client, std::function<double()> zoom, QObject* parent);
  ~FocusOutline() override;

  // The ring's width at the current zoom.
  int Width() const;
  // The control the ring is around, or nullptr while none shows.
  QWidget* Target() const;
  // The ring's outer bounds in the client area.
  QRect Bounds() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* control);
  void Place();
  void Hide();

  QWidget& client_;
  std::function<double()> zoom_;
  QPointer<QWidget> target_;
  QPointer<QWidget> ring_;
  bool byKeyboard_ = false;
};

}  // namespace korvando
