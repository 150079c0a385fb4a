#include "app/session_keeper.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>
#include <mutex>

#include "app/window_actions.h"
#include "run/cube_file.h"
#include "run/run_control.h"
#include "view/camera.h"

CSessionKeeper::CSessionKeeper(QWidget& window, view::CCamera& camera, CWindowActions& actions,
                               CRunControl& run)
    : m_window(window), m_camera(camera), m_actions(actions), m_run(run) {
  m_keepSoon.setSingleShot(true);
  m_keepSoon.setInterval(kSettleMs);
  QObject::connect(&m_keepSoon, &QTimer::timeout, this, [this] {
    // Nothing is written under a worker; the state it leaves when it ends is a
    // change again, but its last one may come just before it has quite ended.
    if (m_run.IsRunning()) {
      m_keepSoon.start();
      return;
    }
    Keep();
  });
  m_window.installEventFilter(this);
  for (QAction* action : {m_actions.LogPanel(), m_actions.Letters(), m_actions.ShowAll(), m_actions.MachineSteps()})
    QObject::connect(action, &QAction::toggled, this, [this] { Changed(); });
}

void CSessionKeeper::SetGuides(std::vector<IKeptGuide*> guides) {
  m_guides = std::move(guides);
}

void CSessionKeeper::Changed() {
  m_keepSoon.start();
}

bool CSessionKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) Changed();
  return false;
}

WindowSettings CSessionKeeper::CurrentSettings() const {
  WindowSettings out;
  out.delayMs = m_run.State().delayMs;
  out.logShown = m_actions.LogPanel()->isChecked();
  out.logLetters = m_actions.Letters()->isChecked();
  out.stickerLetters = m_actions.StickerLetters()->isChecked();
  out.orange = m_actions.Orange()->isChecked();
  out.hiddenFaces = m_actions.HiddenFaces()->isChecked();
  out.showAll = m_actions.ShowAll()->isChecked();
  out.machineSteps = m_actions.MachineSteps()->isChecked();
  out.position = m_window.pos();
  out.size = m_window.size();
  const view::Quat& q = m_camera.Orientation();
  out.orientation = {q.w, q.x, q.y, q.z};
  out.distance = m_camera.Distance();
  out.lastFolder = m_sLastFolder;
  out.language = m_sLanguage;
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
  m_actions.HiddenFaces()->setChecked(s.hiddenFaces);
  m_actions.ShowAll()->setChecked(s.showAll);
  m_actions.MachineSteps()->setChecked(s.machineSteps);
  view::CCamera& camera = m_camera;
  camera.SetOrientation(view::Quat{s.orientation[0], s.orientation[1], s.orientation[2], s.orientation[3]});
  camera.SetDistance(s.distance);
  m_sLastFolder = s.lastFolder;
  m_sLanguage = s.language;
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

  // A kept cube that cannot be read (damaged, or from a newer program) is set aside,
  // not overwritten: the user may still want it. The session starts with the solved
  // cube, as a first one does, and the log says why.
  const QString kept = KeptCubeFile();
  if (!m_run.RestoreFile(QFile::encodeName(kept).toStdString()) && QFileInfo(kept).isFile() && SetAside(kept))
    m_run.OnNote(LogNote::kKeptDamaged);
  RestoreGuide();
}

void CSessionKeeper::RestoreGuide() {
  const QString path = KeptGuideFile();
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return;
  std::optional<KeptGuide> guide;
  // Only a regular file is read: a named pipe in its place would hold the start up.
  if (info.isFile()) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = file.read(static_cast<qint64>(kKeptGuideReadLimit) + 1);
      guide = ParseKeptGuide(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
  }
  if (guide)
    for (IKeptGuide* each : m_guides)
      if (each->Resume(*guide)) return;
  // The cube shown stays the kept one; what could not be used is not thrown away.
  SetAside(path);
}

bool CSessionKeeper::SetAside(const QString& path) {
  const QFileInfo info(path);
  const QString stem =
      info.dir().filePath(info.completeBaseName() + QLatin1Char('-') +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hhmmss")));
  // Two in the same second keep apart too.
  const QString suffix = QLatin1Char('.') + info.suffix() + QStringLiteral(".damaged");
  QString aside = stem + suffix;
  for (int n = 2; QFileInfo::exists(aside); ++n) aside = stem + QStringLiteral("-%1").arg(n) + suffix;
  return QFile::rename(path, aside);
}

void CSessionKeeper::Keep() {
  KeepAll(false);
}

void CSessionKeeper::KeepOnClose() {
  KeepAll(true);
}

void CSessionKeeper::KeepAll(bool closing) {
  m_keepSoon.stop();
  SaveSettings(CurrentSettings());
  QDir().mkpath(StateFolder());
  {
    std::lock_guard lock(m_run.CubeMutex());
    SaveCubeFile(QFile::encodeName(KeptCubeFile()).toStdString(), m_run.Cube());
  }
  KeepGuide(closing);
}

void CSessionKeeper::KeepGuide(bool closing) {
  std::optional<KeptGuide> open;
  if (!closing)
    for (const IKeptGuide* guide : m_guides)
      if ((open = guide->Kept())) break;
  const QString path = KeptGuideFile();
  if (!open) {
    // Only the program's own file: anything else in its place is left alone.
    if (QFileInfo(path).isFile()) QFile::remove(path);
    return;
  }
  // Written beside and renamed over the former one, as the cube is: a crash leaves
  // the whole former file or the whole new one.
  QSaveFile file(path);
  const std::string text = KeptGuideText(*open);
  if (!file.open(QIODevice::WriteOnly)) return;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return;
  }
  file.commit();
}

QString CSessionKeeper::StartFolder() const {
  if (!m_sLastFolder.isEmpty() && QFileInfo(m_sLastFolder).isDir()) return m_sLastFolder;
  return QDir::homePath();
}

void CSessionKeeper::FileChosen(const QString& path) {
  m_sLastFolder = QFileInfo(path).absolutePath();
  m_sLastFile = QFileInfo(path).absoluteFilePath();
}

QString CSessionKeeper::LastFileName() const {
  const QFileInfo last(m_sLastFile);
  if (m_sLastFile.isEmpty() || last.absolutePath() != QFileInfo(StartFolder()).absoluteFilePath()) return {};
  return last.fileName();
}

void CSessionKeeper::SetLanguage(const QString& code) {
  m_sLanguage = code;
}
