#include "app/session_keeper.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <mutex>

#include "app/window_actions.h"
#include "run/cube_file.h"
#include "run/run_control.h"
#include "view/camera.h"

CSessionKeeper::CSessionKeeper(QWidget& window, view::CCamera& camera, CWindowActions& actions, CRunControl& run)
    : m_window(window), m_camera(camera), m_actions(actions), m_run(run) {}

WindowSettings CSessionKeeper::CurrentSettings() const {
  WindowSettings out;
  out.delayMs = m_run.State().delayMs;
  out.logShown = m_actions.LogPanel()->isChecked();
  out.logLetters = m_actions.Letters()->isChecked();
  out.stickerLetters = m_actions.StickerLetters()->isChecked();
  out.orange = m_actions.Orange()->isChecked();
  out.position = m_window.pos();
  out.size = m_window.size();
  const view::Quat& q = m_camera.Orientation();
  out.orientation = {q.w, q.x, q.y, q.z};
  out.distance = m_camera.Distance();
  out.lastFolder = m_sLastFolder;
  return out;
}

void CSessionKeeper::Restore() {
  const WindowSettings s = LoadSettings();
  m_run.OnDelay(s.delayMs);
  // Through the items, so that the log box follows their check marks.
  m_actions.LogPanel()->setChecked(s.logShown);
  m_actions.Letters()->setChecked(s.logLetters);
  m_actions.StickerLetters()->setChecked(s.stickerLetters);
  m_actions.Orange()->setChecked(s.orange);
  view::CCamera& camera = m_camera;
  camera.SetOrientation(view::Quat{s.orientation[0], s.orientation[1], s.orientation[2], s.orientation[3]});
  camera.SetDistance(s.distance);
  m_sLastFolder = s.lastFolder;
  if (s.size) m_window.resize(*s.size);
  // Only where a screen still shows the window's top left corner: a monitor may
  // have gone since.
  if (s.position) {
    for (const QScreen* screen : QGuiApplication::screens())
      if (screen->availableGeometry().contains(*s.position)) {
        m_window.move(*s.position);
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
