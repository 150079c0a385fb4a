#pragma once

// The user's own cube in the main window: the commands of the "Правка" menu (undo,
// redo, typed moves, the colour editor, facelet strings through the clipboard).

#include <QObject>

#include "run/window_ops.h"

class CRunControl;
class QWidget;
namespace view {
struct DrawOptions;
}

class CEditActions : public QObject {
  Q_OBJECT

 public:
  // The dialogs are parented to window; errors go through ops; the colour editor
  // draws its net with the window's current drawing options.
  CEditActions(QWidget& window, IWindowOps& ops, CRunControl& run, const view::DrawOptions& drawOptions);

  // The commands that change the cube do nothing while a worker runs.
  void ShowState(const RunState& state);

  void OnUndo();
  void OnRedo();
  void OnMoves();
  void OnColours();
  void OnCopyFacelets();
  void OnPasteFacelets();

 private:
  QWidget& m_window;
  IWindowOps& m_ops;
  CRunControl& m_run;
  const view::DrawOptions& m_drawOptions;
  RunState m_state;
};
