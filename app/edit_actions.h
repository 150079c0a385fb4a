#pragma once

// The user's own cube in the main window: the commands of the "Правка" menu (undo,
// redo, typed moves, the colour editor, facelet strings through the clipboard).

#include <QObject>

#include "run/window_ops.h"

class CCubeDlg;
class CRunControl;

class CEditActions : public QObject {
  Q_OBJECT

 public:
  CEditActions(CCubeDlg& dlg, CRunControl& run);

  // The commands that change the cube do nothing while a worker runs.
  void ShowState(const RunState& state);

  void OnUndo();
  void OnRedo();
  void OnMoves();
  void OnColours();
  void OnCopyFacelets();
  void OnPasteFacelets();

 private:
  CCubeDlg& m_dlg;
  CRunControl& m_run;
  RunState m_state;
};
