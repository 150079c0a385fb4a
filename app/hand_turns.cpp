/*
 * Filters the events of two widgets, the window's for keys and the attached view's for the mouse,
 * and passes the turns they mean to the run control. A true answer from the filter swallows the
 * event: a drag begun on a sticker is kept from the view, one begun beside the cube goes on to it.
 * Keys and drags both obey the state last given to ShowState.
 */
#include "app/hand_turns.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

#include "app/cube_view.h"
#include "app/face_keys.h"
#include "app/guide.h"
#include "model/move.h"
#include "run/run_control.h"
#include "view/face_drag.h"
#include "view/layer_view.h"

CHandTurns::CHandTurns(QWidget& window, const CCubeView& view, CRunControl& run)
    : QObject(&window), m_window(window), m_view(view), m_run(run) {
  // Keys that no control takes reach the window.
  m_window.installEventFilter(this);
}

void CHandTurns::AttachView(QWidget* view) {
  m_pView = view;
  if (view != nullptr) view->installEventFilter(this);
}

void CHandTurns::ShowState(const RunState& state) {
  m_state = state;
}

bool CHandTurns::ViewMouse(QEvent* event) {
  // Far enough on the screen to tell a drag's direction from a shaky click.
  constexpr qreal kMinPixels = 10.0;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = mouse->position();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      m_drag = {};
      if (mouse->button() != Qt::LeftButton || !m_state.commands.edit) return false;
      const std::optional<view::StickerHit> hit = m_view.PickSticker(at.toPoint());
      if (!hit) return false;  // off the cube: the view turns
      m_drag = {true, false, hit->face, hit->sticker, at};
      return true;
    }
    case QEvent::MouseMove: {
      if (!m_drag.active) return false;
      // Measured from the press as |dx| + |dy|: 6 across and 3 down make 9, still a click, while 6
      // and 4 make 10 and go on.
      if (m_drag.turned || (at - m_drag.start).manhattanLength() < kMinPixels) return true;
      view::Vec3 drag;
      // While no direction can be told, turned stays false and the next move tries again from the
      // same start.
      if (!view::DragOnFace(m_view.Camera(), static_cast<float>(m_pView->width()),
                            static_cast<float>(m_pView->height()), m_drag.face,
                            static_cast<float>(m_drag.start.x()), static_cast<float>(m_drag.start.y()),
                            static_cast<float>(at.x()), static_cast<float>(at.y()), &drag))
        return true;
      // One turn per drag; a middle layer gives none.
      const view::FaceTurn turn = view::TurnForDrag(m_drag.face, m_drag.sticker, drag, 0.0f);
      // Set even when no face results, so a middle layer's drag is not judged again before the
      // next press.
      m_drag.turned = true;
      if (turn.face != 0) m_run.OnTurn(turn.face, turn.dir);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      // Read before the reset, so that the release goes where its press went.
      const bool mine = m_drag.active;
      m_drag = {};
      return mine;
    }
    default: return false;
  }
}

bool CHandTurns::Key(QEvent* event) {
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool stoppable =
      m_state.kind == RunKind::kMoves || m_state.kind == RunKind::kAuto || m_state.kind == RunKind::kBigStep;
  if (key->key() == Qt::Key_Escape && stoppable) {
    m_run.OnStopRun();
    return true;
  }
  bool dir = true;
  int face = KeyFace(key->key(), key->modifiers(), &dir);
  if (face == 0) return false;
  if (m_pHeldKeys != nullptr && m_pHeldKeys->IsOpen())
    face = view::FaceSeenAs(m_view.Heading(), FaceLetter(face));
  // A held key would queue turns faster than they can be watched.
  if (!key->isAutoRepeat() && m_state.commands.edit) m_run.OnTurn(face, dir);
  // A face key is used up even when it turns nothing, as on a repeat or during a run.
  return true;
}

bool CHandTurns::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pView && m_pView != nullptr) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
      return ViewMouse(event);
    return QObject::eventFilter(watched, event);
  }
  if (watched == &m_window && event->type() == QEvent::KeyPress && Key(event)) return true;
  return QObject::eventFilter(watched, event);
}
