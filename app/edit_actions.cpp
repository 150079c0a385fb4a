/*
 * Carries out the edit commands on the run control's cube. Commands that open a dialog or paste
 * check the state last given to ShowState, so it must be kept up to date; undo and redo go
 * straight to the run control. The cube is read under its mutex, and changes are handed to the run
 * control, not written here.
 */
#include "app/edit_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <mutex>

#include "app/colour_editor.h"
#include "app/moves_dialog.h"
#include "app/window_actions.h"
#include "model/facelets.h"
#include "run/facelets_input.h"
#include "run/run_control.h"

CEditActions::CEditActions(QWidget& window, IWindowOps& ops, CRunControl& run,
                           const view::DrawOptions& drawOptions)
    : QObject(&window), m_window(window), m_ops(ops), m_run(run), m_drawOptions(drawOptions) {}

void CEditActions::ShowState(const RunState& state) {
  m_state = state;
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
  CMovesDialog dialog(&m_window);
  if (dialog.exec() == QDialog::Accepted) m_run.OnPlayMoves(dialog.Moves());
}

void CEditActions::OnColours() {
  if (!m_state.commands.edit) return;
  CCube current;
  {
    // A copy is taken so that the lock is not held while the modal editor is open.
    std::lock_guard lock(m_run.CubeMutex());
    current = m_run.Cube();
  }
  CColourEditor editor(current, &m_window, m_drawOptions);
  // Accepting the dialog is not enough: a cube that cannot be reached by turns is not passed on.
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
  // Blanks and line ends copied along with the string are cut off before it is read.
  const std::string text = QGuiApplication::clipboard()->text().trimmed().toStdString();
  CCube cube;
  const FaceletsReading reading = ReadFacelets(text, cube);
  // A string whose cube cannot be assembled is refused as well: the user learns why,
  // and the cube stays as it was.
  if (reading.verdict != FaceletsVerdict::kOk) {
    m_ops.ErrorBox(reading.message);
    return;
  }
  m_run.OnSetCube(cube, LogNote::kPasted);
}
