#include "app/hand_turns.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

#include "app/cube_dlg.h"
#include "model/move.h"
#include "run/run_control.h"
#include "view/face_drag.h"

CHandTurns::CHandTurns(CCubeDlg& dlg, CRunControl& run) : QObject(&dlg), m_dlg(dlg), m_run(run) {
  // Keys that no control takes reach the window.
  m_dlg.installEventFilter(this);
}

void CHandTurns::AttachView(QWidget* view) {
  m_pView = view;
  if (view != nullptr) view->installEventFilter(this);
}

void CHandTurns::ShowState(const RunState& state) {
  m_state = state;
}

int CHandTurns::KeyFace(int key, Qt::KeyboardModifiers modifiers, bool* dir) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const bool shift = (modifiers & Qt::ShiftModifier) != 0;
  // Letters and where a Russian layout has them: U Г, R К, F А, D В, L Д, B И.
  const std::pair<int, char> letters[] = {
      {Qt::Key_U, 'U'}, {Qt::Key_R, 'R'}, {Qt::Key_F, 'F'}, {Qt::Key_D, 'D'},
      {Qt::Key_L, 'L'}, {Qt::Key_B, 'B'}, {0x0413, 'U'},    {0x041A, 'R'},
      {0x0410, 'F'},    {0x0412, 'D'},    {0x0414, 'L'},    {0x0418, 'B'},
  };
  for (const auto& [k, letter] : letters) {
    if (key == k) {
      *dir = !shift;
      return LetterFace(letter);
    }
  }
  if (key >= Qt::Key_1 && key <= Qt::Key_6) {
    *dir = !shift;
    return key - Qt::Key_0;
  }
  // Shift with a digit gives the symbol above it on a US keyboard.
  const int shifted[] = {Qt::Key_Exclam, Qt::Key_At,      Qt::Key_NumberSign,
                         Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum};
  for (int face = 1; face <= 6; ++face) {
    if (key == shifted[face - 1] && shift) {
      *dir = false;
      return face;
    }
  }
  return 0;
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
      const std::optional<view::StickerHit> hit = m_dlg.PickSticker(at.toPoint());
      if (!hit) return false;  // off the cube: the view turns
      m_drag = {true, false, hit->face, hit->sticker, at};
      return true;
    }
    case QEvent::MouseMove: {
      if (!m_drag.active) return false;
      if (m_drag.turned || (at - m_drag.start).manhattanLength() < kMinPixels) return true;
      view::Vec3 drag;
      if (!view::DragOnFace(m_dlg.Camera(), static_cast<float>(m_pView->width()),
                            static_cast<float>(m_pView->height()), m_drag.face,
                            static_cast<float>(m_drag.start.x()), static_cast<float>(m_drag.start.y()),
                            static_cast<float>(at.x()), static_cast<float>(at.y()), &drag))
        return true;
      // One turn per drag; a middle layer gives none.
      const view::FaceTurn turn = view::TurnForDrag(m_drag.face, m_drag.sticker, drag, 0.0f);
      m_drag.turned = true;
      if (turn.face != 0) m_run.OnTurn(turn.face, turn.dir);
      return true;
    }
    case QEvent::MouseButtonRelease: {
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
  const int face = KeyFace(key->key(), key->modifiers(), &dir);
  if (face == 0) return false;
  // A held key would queue turns faster than they can be watched.
  if (!key->isAutoRepeat() && m_state.commands.edit) m_run.OnTurn(face, dir);
  return true;
}

bool CHandTurns::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pView && m_pView != nullptr) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
      return ViewMouse(event);
    return QObject::eventFilter(watched, event);
  }
  if (watched == &m_dlg && event->type() == QEvent::KeyPress && Key(event)) return true;
  return QObject::eventFilter(watched, event);
}
