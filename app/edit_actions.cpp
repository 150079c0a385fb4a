#include "app/edit_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <mutex>

#include "app/colour_editor.h"
#include "app/cube_dlg.h"
#include "app/log_panel.h"
#include "app/moves_dialog.h"
#include "model/facelets.h"
#include "run/facelets_input.h"
#include "run/run_control.h"
#include "view/face_drag.h"

namespace {

QMenu* FindMenu(QMenuBar* bar, const QString& title) {
  for (QAction* action : bar->actions()) {
    if (action->menu() != nullptr && action->text().remove(QLatin1Char('&')) == title) return action->menu();
  }
  return nullptr;
}

}  // namespace

CEditActions::CEditActions(CCubeDlg& dlg, CRunControl& run) : QObject(&dlg), m_dlg(dlg), m_run(run) {
  QMenuBar* bar = m_dlg.MenuBar();
  auto* edit = new QMenu(QStringLiteral("Правка"), bar);
  // Right after "Файл", where a desktop user looks for it.
  const QList<QAction*> menus = bar->actions();
  bar->insertMenu(menus.size() > 1 ? menus.at(1) : nullptr, edit);

  const auto add = [this](QMenu* menu, int id, const char* text, QList<QKeySequence> keys,
                          void (CEditActions::*fn)()) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::number(id));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, fn);
    m_actions.insert(id, action);
  };
  add(edit, ids::kMenuUndo, "Отменить", {QKeySequence::Undo}, &CEditActions::OnUndo);
  add(edit, ids::kMenuRedo, "Повторить",
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
      &CEditActions::OnRedo);
  edit->addSeparator();
  add(edit, ids::kMenuMoves, "Ввести ходы…", {QKeySequence(Qt::CTRL | Qt::Key_M)}, &CEditActions::OnMoves);
  add(edit, ids::kMenuColours, "Раскрасить кубик…", {QKeySequence(Qt::CTRL | Qt::Key_E)},
      &CEditActions::OnColours);
  edit->addSeparator();
  // Not Ctrl+C and Ctrl+V: those copy the text selected in the log box.
  add(edit, ids::kMenuCopyFacelets, "Копировать как строку", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
      &CEditActions::OnCopyFacelets);
  add(edit, ids::kMenuPasteFacelets, "Вставить строку", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
      &CEditActions::OnPasteFacelets);

  if (QMenu* view = FindMenu(bar, QStringLiteral("Вид"))) {
    add(view, ids::kMenuLetters, "Буквенная запись ходов", {}, &CEditActions::OnLetters);
    m_actions.value(ids::kMenuLetters)->setCheckable(true);
  }
  // Keys that no control takes reach the window: turns by hand, and Esc for a
  // sequence being played.
  m_dlg.installEventFilter(this);
}

void CEditActions::AttachView(QWidget* view) {
  m_pView = view;
  if (view != nullptr) view->installEventFilter(this);
}

void CEditActions::ShowState(const RunState& state) {
  m_state = state;
  const bool idle = state.commands.edit;
  for (int id : {ids::kMenuMoves, ids::kMenuColours, ids::kMenuPasteFacelets})
    m_actions.value(id)->setEnabled(idle);
  m_actions.value(ids::kMenuUndo)->setEnabled(idle && state.canUndo);
  m_actions.value(ids::kMenuRedo)->setEnabled(idle && state.canRedo);
}

// ---- Commands ------------------------------------------------------------------------

void CEditActions::OnUndo() {
  m_run.OnUndo();
}

void CEditActions::OnRedo() {
  m_run.OnRedo();
}

void CEditActions::OnMoves() {
  if (!m_state.commands.edit) return;
  CMovesDialog dialog(&m_dlg);
  if (dialog.exec() == QDialog::Accepted) m_run.OnPlayMoves(dialog.Moves());
}

void CEditActions::OnColours() {
  if (!m_state.commands.edit) return;
  CCube current;
  {
    std::lock_guard lock(m_run.CubeMutex());
    current = m_run.Cube();
  }
  CColourEditor editor(current, &m_dlg);
  if (editor.exec() == QDialog::Accepted && editor.Report().rule == ReachRule::kReachable)
    m_run.OnSetCube(editor.Result(), LogNote::kPainted);
}

void CEditActions::OnCopyFacelets() {
  std::string text;
  {
    std::lock_guard lock(m_run.CubeMutex());
    text = FormatFacelets(m_run.Cube());
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void CEditActions::OnPasteFacelets() {
  if (!m_state.commands.edit) return;
  const std::string text = QGuiApplication::clipboard()->text().trimmed().toStdString();
  CCube cube;
  const FaceletsReading reading = ReadFacelets(text, cube);
  // A string whose cube cannot be assembled is refused as well: the user learns why,
  // and the cube stays as it was.
  if (reading.verdict != FaceletsVerdict::kOk) {
    m_dlg.ErrorBox(reading.message);
    return;
  }
  m_run.OnSetCube(cube, LogNote::kPasted);
}

// ---- The log in letters -----------------------------------------------------------------

bool CEditActions::Letters() const {
  const QAction* action = m_actions.value(ids::kMenuLetters);
  return action != nullptr && action->isChecked();
}

void CEditActions::OnLetters() {
  m_dlg.LogPanel()->SetLetters(Letters());
}

// ---- Keys ------------------------------------------------------------------------------

int CEditActions::KeyFace(int key, Qt::KeyboardModifiers modifiers, bool* dir) {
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

bool CEditActions::ViewMouse(QEvent* event) {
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

bool CEditActions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pView && m_pView != nullptr) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
      return ViewMouse(event);
    return QObject::eventFilter(watched, event);
  }
  if (watched != &m_dlg || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool stoppable =
      m_state.kind == RunKind::kMoves || m_state.kind == RunKind::kAuto || m_state.kind == RunKind::kBigStep;
  if (key->key() == Qt::Key_Escape && stoppable) {
    m_run.OnStopRun();
    return true;
  }
  bool dir = true;
  const int face = KeyFace(key->key(), key->modifiers(), &dir);
  if (face == 0) return QObject::eventFilter(watched, event);
  // A held key would queue turns faster than they can be watched.
  if (!key->isAutoRepeat() && m_state.commands.edit) m_run.OnTurn(face, dir);
  return true;
}
