// The main window between sessions: the settings and the user's cube are restored at
// start-up and kept when the window closes.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <mutex>

#include "app/cube_dlg.h"
#include "app/edit_actions.h"
#include "app/ids.h"
#include "run/cube_file.h"
#include "run/run_control.h"

void CCubeDlg::OpenFile(const QString& path) {
  // Named as the file dialog names a chosen file: in full.
  m_pRun->OnOpen(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
}

WindowSettings CCubeDlg::CurrentSettings() const {
  WindowSettings out;
  out.delayMs = m_pRun->State().delayMs;
  out.logShown = m_actions.value(ids::kMenuLogPanel)->isChecked();
  out.logLetters = m_pEdit->Letters();
  out.position = pos();
  out.size = size();
  const view::Quat& q = m_camera.Orientation();
  out.orientation = {q.w, q.x, q.y, q.z};
  out.distance = m_camera.Distance();
  out.lastFolder = m_lastFolder;
  return out;
}

void CCubeDlg::RestoreSession() {
  const WindowSettings s = LoadSettings();
  m_pRun->OnDelay(s.delayMs);
  if (s.logShown != m_actions.value(ids::kMenuLogPanel)->isChecked()) OnLogPanel();
  // Through the item, so that its check mark and the log box follow.
  if (s.logLetters != m_pEdit->Letters()) m_pEdit->Action(ids::kMenuLetters)->trigger();
  m_camera.SetOrientation(view::Quat{s.orientation[0], s.orientation[1], s.orientation[2], s.orientation[3]});
  m_camera.SetDistance(s.distance);
  m_lastFolder = s.lastFolder;
  if (s.size) resize(*s.size);
  // Only where a screen still shows the window's top left corner: a monitor may
  // have gone since.
  if (s.position) {
    for (const QScreen* screen : QGuiApplication::screens())
      if (screen->availableGeometry().contains(*s.position)) {
        move(*s.position);
        break;
      }
  }

  // A kept cube that cannot be read (damaged, or from a newer program) is left
  // aside without a word: the session starts with the solved cube, as a first
  // one does, and the file is replaced on closing.
  m_pRun->RestoreFile(QFile::encodeName(KeptCubeFile()).toStdString());
}

void CCubeDlg::KeepSession() {
  if (!m_pRun) return;
  // Nothing can be told to the user any more: the window is going. A failure
  // leaves the former files as they were.
  SaveSettings(CurrentSettings());
  QDir().mkpath(StateFolder());
  std::lock_guard lock(m_pRun->CubeMutex());
  SaveCubeFile(QFile::encodeName(KeptCubeFile()).toStdString(), m_pRun->Cube());
}

QString CCubeDlg::StartFolder() const {
  if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir()) return m_lastFolder;
  return QDir::homePath();
}
