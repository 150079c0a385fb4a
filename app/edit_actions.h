#pragma once

// The user's own cube in the main window: the commands of the "Правка" menu (undo,
// redo, typed moves, the colour editor, facelet strings through the clipboard) and
// the log shown in letters ("Вид" → "Буквенная запись ходов").

#include <QObject>
#include <string>

#include "run/window_ops.h"

class CCubeDlg;
class CRunControl;

class CEditActions : public QObject {
  Q_OBJECT

 public:
  CEditActions(CCubeDlg& dlg, CRunControl& run);

  // The commands that change the cube do nothing while a worker runs.
  void ShowState(const RunState& state);

  // The log box's side of the letter notation. ShownPiece gives a piece appended to
  // the log as it is shown (in letters when chosen, "letters" checked); LogReset
  // forgets the log.
  std::string ShownPiece(const std::string& piece);
  void LogReset();
  bool Letters() const;

  void OnUndo();
  void OnRedo();
  void OnMoves();
  void OnColours();
  void OnCopyFacelets();
  void OnPasteFacelets();
  // Switches the log between digits and letters and shows it again in full.
  void OnLetters();

 private:
  CCubeDlg& m_dlg;
  CRunControl& m_run;
  RunState m_state;
  // The log as written since the last New, and its unfinished last line: the box
  // is built again from it when the notation changes.
  std::string m_sLog;
  std::string m_sLine;
};
