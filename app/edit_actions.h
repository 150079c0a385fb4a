#pragma once

// The user's own cube in the main window: the "Правка" menu (undo, redo, typed moves,
// the colour editor, facelet strings through the clipboard), turns by hand from the
// keyboard, and the log shown in letters ("Вид" → "Буквенная запись ходов").

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QString>
#include <string>

#include "run/window_ops.h"

class CCubeDlg;
class CRunControl;
class QAction;
class QWidget;

namespace ids {
// Menu commands of this part; each is also the object name of its action.
inline constexpr int kMenuUndo = 170;
inline constexpr int kMenuRedo = 171;
inline constexpr int kMenuMoves = 172;
inline constexpr int kMenuColours = 173;
inline constexpr int kMenuCopyFacelets = 174;
inline constexpr int kMenuPasteFacelets = 175;
inline constexpr int kMenuLetters = 176;
}  // namespace ids

class CEditActions : public QObject {
  Q_OBJECT

 public:
  // Adds the menu items to the window's menu bar and watches its keys.
  CEditActions(CCubeDlg& dlg, CRunControl& run);

  // Watches the 3D view's mouse for drags across a face's stickers (after the view
  // exists; none without OpenGL).
  void AttachView(QWidget* view);

  // The run state on the items: each is available only while no worker runs, undo
  // and redo only with an entry to go to.
  void ShowState(const RunState& state);

  // Whether the log is shown in letters.
  bool Letters() const;

  void OnUndo();
  void OnRedo();
  void OnMoves();
  void OnColours();
  void OnCopyFacelets();
  void OnPasteFacelets();
  // Switches the log panel between digits and letters.
  void OnLetters();

  QAction* Action(int id) const { return m_actions.value(id); }

  // The face and direction a key turns, or face 0: U R F D L B and 1..6 (also where a
  // Russian layout puts Г К А В Д И, and the shifted digits of a US keyboard); Shift
  // turns counter-clockwise.
  static int KeyFace(int key, Qt::KeyboardModifiers modifiers, bool* dir);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A left-button drag that began on a sticker: it turns at most one face, once it
  // has gone far enough to tell its direction; one that began off the cube is the
  // view's own.
  bool ViewMouse(QEvent* event);
  struct Drag {
    bool active = false;
    bool turned = false;
    int face = 0;
    int sticker = 0;
    QPointF start;
  };
  Drag m_drag;
  QWidget* m_pView = nullptr;

  CCubeDlg& m_dlg;
  CRunControl& m_run;
  QHash<int, QAction*> m_actions;
  RunState m_state;
};
