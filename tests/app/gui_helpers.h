#pragma once

#include <dlfcn.h>
#include <link.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/settings.h"
#include "run/run_control.h"

// Modal boxes and dialogs run their own event loop inside the command that opened
// them, so a test cannot wait for them from its own code: it arranges beforehand
// for a timer to act on the first modal widget of type T that shows up.
template <class T>
void WhenModal(std::function<void(T*)> act, int timeoutMs = 60000) {
  auto* timer = new QTimer(qApp);
  const QDeadlineTimer deadline(timeoutMs);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, act = std::move(act)] {
    T* found = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget()) found = qobject_cast<T*>(modal);
    if (found == nullptr && !deadline.hasExpired()) return;
    timer->stop();
    timer->deleteLater();
    if (found != nullptr) act(found);
  });
  timer->start(20);
}

// Keeps every library loaded so far in memory until the process ends. The OpenGL
// drivers are unloaded when the display closes, and the leak checker would then
// take what their globals still hold for leaks.
inline void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

// Loads the OpenGL drivers once and keeps them (see PinLoadedLibraries); false when
// no context can be had on this display.
inline bool LoadAndPinOpenGL() {
  QOpenGLContext context;
  if (!context.create()) return false;
  QOffscreenSurface surface;
  surface.create();
  if (!context.makeCurrent(&surface)) return false;
  context.doneCurrent();
  PinLoadedLibraries();
  return true;
}

// The window reads and writes its settings and keeps the cube in the user's folders.
// A test program points both at a folder of its own, made afresh for each run, so
// that neither a developer's settings nor a former run change a test's outcome.
// Called first in main, before the toolkit reads the environment.
inline void IsolateStoredState() {
  static QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
}

// Forgets what a former window of this test program kept: settings and cube.
inline void ClearStoredState() {
  QDir(QFileInfo(SettingsFile()).absolutePath()).removeRecursively();
  QDir(StateFolder()).removeRecursively();
}

// A control or command of the main window by its object name ("pauseButton",
// "pause", "log"); a missing one ends the test program at once, naming it.
template <class T>
T* Named(const QObject& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  if (found == nullptr) qFatal("no %s named \"%s\"", T::staticMetaObject.className(), qPrintable(name));
  return found;
}

// The main window, shown and exposed on the screen; null if it never was.
inline std::unique_ptr<CCubeDlg> ShowWindow() {
  auto dlg = std::make_unique<CCubeDlg>();
  dlg->show();
  if (!QTest::qWaitForWindowExposed(dlg.get())) return nullptr;
  return dlg;
}

// A fresh main window with nothing kept from before, shown and active, so that keys
// reach it; null if it never became so.
inline std::unique_ptr<CCubeDlg> ShowActiveWindow() {
  ClearStoredState();
  auto dlg = ShowWindow();
  if (dlg == nullptr) return nullptr;
  dlg->activateWindow();
  if (!QTest::qWaitForWindowActive(dlg.get())) return nullptr;
  return dlg;
}

// The cube on screen, read under the run control's lock.
inline CCube CubeOf(CCubeDlg& dlg) {
  std::lock_guard lock(dlg.RunControl().CubeMutex());
  return dlg.RunControl().Cube();
}

// A key pressed where the keyboard's focus is: on the window when nothing has it.
inline void PressKey(CCubeDlg& dlg, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dlg, Qt::Key(key), modifiers);
}

// The menu of the window's menu bar with this title ("&Вид"); null if there is none.
inline QMenu* MenuTitled(CCubeDlg& dlg, const QString& title) {
  for (QAction* menu : dlg.MenuBar()->actions())
    if (menu->text() == title) return menu->menu();
  return nullptr;
}

// The window as the user sees it, saved as NAME.png in the folder MIRVALDA_SHOTS
// names, after settleMs for what is moving; nothing when it names none. The view's
// frames are shown by a window of its own, which a widget's picture leaves out: its
// frame is drawn in where it stands.
inline void SaveShot(CCubeDlg& dlg, const char* name, int settleMs) {
  const QByteArray folder = qgetenv("MIRVALDA_SHOTS");
  if (folder.isEmpty()) return;
  QTest::qWait(settleMs);
  QPixmap shot = dlg.grab();
  if (CGLView* view = dlg.View()) {
    QPainter painter(&shot);
    painter.drawImage(QRect(view->mapTo(&dlg, QPoint(0, 0)), view->size()), view->grabFramebuffer());
  }
  shot.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png"));
}
