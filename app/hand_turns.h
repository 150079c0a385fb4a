#pragma once

// Turns by hand in the main window: a face key (U R F D L B, 1..6, and where a
// Russian layout puts those letters) or a drag across a face's stickers in the 3D
// view turns that face, while no run is going. Esc stops a typed sequence being
// played.

#include <QObject>
#include <QPointF>

#include "run/window_ops.h"

class CCubeView;
class IGuide;
class CRunControl;
class QWidget;

class CHandTurns : public QObject {
  Q_OBJECT

 public:
  // Watches the keys that reach the window; a drag picks its sticker in view.
  CHandTurns(QWidget& window, const CCubeView& view, CRunControl& run);

  // Watches the 3D view's mouse (after the view exists; none without OpenGL).
  void AttachView(QWidget* view);

  // Turns by hand only while the run state allows the user's own changes.
  void ShowState(const RunState& state);
  // While guide is open, the face keys name the faces as the learner sees the cube
  // now: F the face towards them, R the one on their right; elsewhere the cube's own.
  void SetHeldKeys(const IGuide* guide) { m_pHeldKeys = guide; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A left-button drag that began on a sticker: it turns at most one face, once it
  // has gone far enough to tell its direction; one that began off the cube is the
  // view's own.
  bool ViewMouse(QEvent* event);
  bool Key(QEvent* event);

  struct Drag {
    bool active = false;
    bool turned = false;
    int face = 0;
    int sticker = 0;
    QPointF start;
  };
  Drag m_drag;
  QWidget* m_pView = nullptr;

  QWidget& m_window;
  const CCubeView& m_view;
  CRunControl& m_run;
  RunState m_state;
  const IGuide* m_pHeldKeys = nullptr;
};
