#include "app/edit_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <mutex>

#include "app/colour_editor.h"
#include "app/cube_dlg.h"
#include "app/moves_dialog.h"
#include "app/window_actions.h"
#include "model/facelets.h"
#include "run/facelets_input.h"
#include "run/log_letters.h"
#include "run/run_control.h"

namespace {

// The log box shows its text in capitals and one line per CR LF.
QString Shown(const std::string& text) {
  QString shown = QString::fromStdString(text).toUpper();
  shown.remove(QLatin1Char('\r'));
  return shown;
}

}  // namespace

CEditActions::CEditActions(CCubeDlg& dlg, CRunControl& run) : QObject(&dlg), m_dlg(dlg), m_run(run) {}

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
    m_run.OnSetCube(editor.Result(), "Раскрашен.\r\n");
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
  m_run.OnSetCube(cube, "Строка вставлена.\r\n");
}

// ---- The log in letters -----------------------------------------------------------------

bool CEditActions::Letters() const {
  return m_dlg.Actions().Letters()->isChecked();
}

std::string CEditActions::ShownPiece(const std::string& piece) {
  const std::string shown = Letters() ? LogPieceToLetters(m_sLine, piece) : piece;
  m_sLog += piece;
  const std::size_t end = piece.rfind('\n');
  if (end == std::string::npos) {
    m_sLine += piece;
  } else {
    m_sLine = piece.substr(end + 1);
  }
  return shown;
}

void CEditActions::LogReset() {
  m_sLog.clear();
  m_sLine.clear();
}

void CEditActions::OnLetters() {
  QPlainTextEdit* box = m_dlg.LogBox();
  QScrollBar* bar = box->verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  const int position = bar->value();
  box->setPlainText(Shown(Letters() ? LogToLetters(m_sLog) : m_sLog));
  // The same place in the log as before: the lines are the same, only their moves
  // read differently.
  bar->setValue(atEnd ? bar->maximum() : position);
}
