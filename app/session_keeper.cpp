#include "app/session_keeper.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <mutex>

#include "app/cube_dlg.h"
#include "app/window_actions.h"
#include "run/cube_file.h"
#include "run/run_control.h"

CSessionKeeper::CSessionKeeper(CCubeDlg& dlg, CRunControl& run) : m_dlg(dlg), m_run(run) {}

WindowSettings CSessionKeeper::CurrentSettings() const {
  WindowSettings out;
  out.delayMs = m_run.State().delayMs;
  out.logShown = m_dlg.Actions().LogPanel()->isChecked();
  out.logLetters = m_dlg.Actions().Letters()->isChecked();
  out.position = m_dlg.pos();
  out.size = m_dlg.size();
  const view::Quat& q = m_dlg.Camera().Orientation();
  out.orientation = {q.w, q.x, q.y, q.z};
  out.distance = m_dlg.Camera().Distance();
  out.lastFolder = m_sLastFolder;
  return out;
}

void CSessionKeeper::Restore() {
  const WindowSettings s = LoadSettings();
  m_run.OnDelay(s.delayMs);
  // Through the items, so that the log box follows their check marks.
  m_dlg.Actions().LogPanel()->setChecked(s.logShown);
  m_dlg.Actions().Letters()->setChecked(s.logLetters);
  view::CCamera& camera = m_dlg.Camera();
  camera.SetOrientation(view::Quat{s.orientation[0], s.orientation[1], s.orientation[2], s.orientation[3]});
  camera.SetDistance(s.distance);
  m_sLastFolder = s.lastFolder;
  if (s.size) m_dlg.resize(*s.size);
  // Only where a screen still shows the window's top left corner: a monitor may
  // have gone since.
  if (s.position) {
    for (const QScreen* screen : QGuiApplication::screens())
      if (screen->availableGeometry().contains(*s.position)) {
        m_dlg.move(*s.position);
        break;
      }
  }

  // A kept cube that cannot be read (damaged, or from a newer program) is left
  // aside without a word: the session starts with the solved cube, as a first
  // one does, and the file is replaced on closing.
  m_run.RestoreFile(QFile::encodeName(KeptCubeFile()).toStdString());
}

void CSessionKeeper::Keep() {
  SaveSettings(CurrentSettings());
  QDir().mkpath(StateFolder());
  std::lock_guard lock(m_run.CubeMutex());
  SaveCubeFile(QFile::encodeName(KeptCubeFile()).toStdString(), m_run.Cube());
}

QString CSessionKeeper::StartFolder() const {
  if (!m_sLastFolder.isEmpty() && QFileInfo(m_sLastFolder).isDir()) return m_sLastFolder;
  return QDir::homePath();
}

void CSessionKeeper::FileChosen(const QString& path) {
  m_sLastFolder = QFileInfo(path).absolutePath();
}
