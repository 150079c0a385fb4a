// The program's window under a Wayland compositor that leaves the title bar to the
// program (weston's headless backend, started by weston_run.sh): the title bar on the
// screen, the cube drawn, a key turn, a drag, and the end of the program. Each test
// runs the window as the program does (CCubeApp::Run) and acts on it once it shows.

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <map>
#include <mutex>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/image_export.h"
#include "app/settings.h"
#include "model/facelets.h"
#include "model/move.h"
#include "run/run_control.h"
#include "tests/app/gui_helpers.h"
#include "view/camera.h"

namespace {

constexpr int kLong = 60000;
// weston_run.sh gives the screen this background and no panel.
constexpr QRgb kBackground = qRgb(0x20, 0x40, 0x60);
constexpr QRgb kBlue = qRgb(0, 0, 255);

QRgb Rgb(QRgb pixel) {
  return pixel | 0xff000000u;
}

// The whole screen as the compositor shows it; a null image if it could not be had.
QImage Screenshot() {
  QTemporaryDir dir;
  QProcess shooter;
  shooter.setWorkingDirectory(dir.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
  const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
  if (shots.isEmpty()) return {};
  return QImage(dir.filePath(shots.front())).convertToFormat(QImage::Format_RGB32);
}

// Takes screenshots until one satisfies holds, or until timeoutMs have gone without
// one; the compositor shows a window's frames a little after the window draws them.
bool WaitForScreen(const std::function<bool(const QImage&)>& holds, int timeoutMs = 10000) {
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    const QImage screen = Screenshot();
    if (!screen.isNull() && holds(screen)) return true;
    if (deadline.hasExpired()) return false;
    QTest::qWait(100);
  }
}

// The smallest rectangle that holds every pixel of the screen other than the bare
// background: the window, with whatever the program draws around it (weston_run.sh
// shows no panel, and there is no pointer to draw).
QRect Covered(const QImage& screen) {
  QRect covered;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (Rgb(screen.pixel(x, y)) != kBackground) covered |= QRect(x, y, 1, 1);
  return covered;
}

// Pixels of picture that the screen does not show with the picture's top-left pixel
// at `at`; all of them where it does not hold the picture at all.
int Differing(const QImage& screen, const QImage& picture, QPoint at) {
  if (!screen.rect().contains(QRect(at, picture.size()))) return picture.width() * picture.height();
  int differing = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (Rgb(screen.pixel(at + QPoint(x, y))) != Rgb(picture.pixel(x, y))) ++differing;
  return differing;
}

// Pixels of the bare background in a part of the screen.
int Bare(const QImage& screen, const QRect& part) {
  int bare = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      if (Rgb(screen.pixel(x, y)) == kBackground) ++bare;
  return bare;
}

// Pixels of a part of the screen that differ from its most common colour.
int Drawn(const QImage& screen, const QRect& part) {
  std::map<QRgb, int> counts;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) ++counts[Rgb(screen.pixel(x, y))];
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return part.width() * part.height() - most;
}

std::string Facelets(CCubeDlg& dlg) {
  std::lock_guard lock(dlg.RunControl().CubeMutex());
  return FormatFacelets(dlg.RunControl().Cube());
}

std::string FaceletsAfter(const char* moves) {
  CCube cube;
  PlayMoves(cube, ParseMoves(moves).moves);
  return FormatFacelets(cube);
}

}  // namespace

class WaylandTest : public QObject {
  Q_OBJECT

 private:
  bool m_bOpenGL = false;

  // Runs the program's window until it closes and gives the program's exit status;
  // act gets the window once it is on the screen. A window that act leaves open is
  // closed afterwards, also when a check in act has failed.
  static int RunWindow(const std::function<void(CCubeDlg&)>& act) {
    ClearStoredState();
    WhenModal<CCubeDlg>([act](CCubeDlg* dlg) {
      [&] {
        QVERIFY2(QTest::qWaitForWindowExposed(dlg, kLong), "the window did not show");
        act(*dlg);
      }();
      if (dlg->isVisible()) dlg->close();
    });
    return static_cast<CCubeApp*>(qApp)->Run(QStringList{QStringLiteral("mirvalda")});
  }

 private slots:
  void initTestCase() {
    // weston_run.sh names the platform: "wayland", or "wayland-egl" as some set it.
    QVERIFY(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    m_bOpenGL = LoadAndPinOpenGL();
    if (!m_bOpenGL) qWarning("no OpenGL context under this compositor: the picture is not checked");
  }

  // The title bar, drawn by the program itself, is on the screen above the menu bar
  // from the start, without anything in the window changing first: the menu bar
  // shows below a band as high as the title bar, and the band has the title and the
  // buttons drawn on it.
  void titleBarIsOnTheScreen() {
    int bare = -1;
    int drawn = 0;
    const int status = RunWindow([&](CCubeDlg& dlg) {
      const QMargins margins = dlg.windowHandle()->frameMargins();
      QVERIFY2(margins.top() > 0, "the toolkit makes no room for a title bar");
      const QImage menu = dlg.MenuBar()->grab().toImage();
      WaitForScreen([&](const QImage& screen) {
        const QRect covered = Covered(screen);
        const QPoint menuAt =
            covered.topLeft() + QPoint(margins.left(), margins.top()) + dlg.MenuBar()->pos();
        // A few pixels' slack for colours rounded on the way to the screen.
        if (Differing(screen, menu, menuAt) > menu.width()) return false;
        // The corners of the title bar are rounded: its ends are left out.
        const QRect band(covered.left() + 8, covered.top(), covered.width() - 16, margins.top());
        bare = Bare(screen, band);
        drawn = Drawn(screen, band);
        return true;
      });
    });
    QCOMPARE(status, 0);
    QVERIFY2(bare >= 0, "the menu bar is not on the screen below a band as high as the title bar");
    QCOMPARE(bare, 0);
    QVERIFY2(drawn > 300, qPrintable(QStringLiteral("%1 pixels drawn on the title bar").arg(drawn)));
  }

  // The picture that "Сохранить изображение…" writes, and the screen, show the
  // start-up view: the blue face in the middle.
  void cubeIsDrawn() {
    if (!m_bOpenGL) QSKIP("no OpenGL context under this compositor: no picture to check");
    const int status = RunWindow([](CCubeDlg& dlg) {
      CGLView* view = dlg.View();
      QVERIFY(view != nullptr);
      const QSize size = view->size() * view->devicePixelRatio();
      const QImage picture = RenderViewImage(
          view, [&] { dlg.View3D().DrawFrame(size.width(), size.height()); }, size, false);
      QVERIFY(!picture.isNull());
      QCOMPARE(Rgb(picture.pixel(size.width() / 2, size.height() / 2)), kBlue);
      QCOMPARE(Rgb(picture.pixel(1, 1)), qRgb(0, 0, 0));

      // The client area begins inside the frame's left border and below the title bar.
      const QMargins margins = dlg.windowHandle()->frameMargins();
      const QPoint middle = view->mapTo(&dlg, view->rect().center()) + QPoint(margins.left(), margins.top());
      QVERIFY2(WaitForScreen([&](const QImage& screen) {
                 return Rgb(screen.pixel(Covered(screen).topLeft() + middle)) == kBlue;
               }),
               "the compositor does not show the blue face in the middle of the view");
    });
    QCOMPARE(status, 0);
  }

  // Keys given to the window, as the platform gives the compositor's key events: R
  // turns the right face, Shift+F the front one counter-clockwise, and the log panel
  // says so. (Weston's headless backend has no keyboard, so it makes no window
  // active, and a Wayland program cannot make itself active.)
  void keysTurnFaces() {
    const int status = RunWindow([](CCubeDlg& dlg) {
      auto* log = Named<QPlainTextEdit>(dlg, QStringLiteral("log"));
      QCOMPARE(log->toPlainText(), QString());
      QTest::keyClick(dlg.windowHandle(), Qt::Key_R);
      QTRY_COMPARE_WITH_TIMEOUT(log->toPlainText(), QStringLiteral("ВРУЧНУЮ: 3 \n"), kLong);
      QTest::keyClick(dlg.windowHandle(), Qt::Key_F, Qt::ShiftModifier);
      QTRY_COMPARE_WITH_TIMEOUT(log->toPlainText(), QStringLiteral("ВРУЧНУЮ: 3 \nВРУЧНУЮ: 2' \n"), kLong);
      QCOMPARE(Facelets(dlg), FaceletsAfter("R F'"));
    });
    QCOMPARE(status, 0);
  }

  // A left-button drag that starts off the cube turns the view and not the cube.
  void dragOffTheCubeTurnsTheView() {
    if (!m_bOpenGL) QSKIP("no OpenGL view to drag on");
    const int status = RunWindow([](CCubeDlg& dlg) {
      QVERIFY(dlg.View() != nullptr);
      QWindow* window = dlg.windowHandle();
      const QPoint from = dlg.View()->mapTo(&dlg, QPoint(20, 20));
      QVERIFY(!dlg.View3D().PickSticker(QPoint(20, 20)));
      const view::Quat before = dlg.View3D().Camera().Orientation();
      QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
      for (int i = 1; i <= 8; ++i) QTest::mouseMove(window, from + QPoint(10 * i, 5 * i));
      QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(80, 40));
      const view::Quat after = dlg.View3D().Camera().Orientation();
      QVERIFY2(std::abs(after.w - before.w) > 0.01f, "the view did not turn");
      QCOMPARE(Facelets(dlg), FormatFacelets(CCube()));
      QCOMPARE(dlg.RunControl().LogText(), std::string());
    });
    QCOMPARE(status, 0);
  }

  // However the window is closed, the worker is stopped, the window goes, the cube
  // is kept for the next session and the program ends normally.
  void closingEndsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close") << "close";
    QTest::newRow("exit") << "exit";
  }
  void closingEndsTheProgram() {
    QFETCH(QString, how);
    bool closed = false;
    bool stopped = false;
    const int status = RunWindow([&](CCubeDlg& dlg) {
      dlg.RunControl().SetDelay(100);
      dlg.RunControl().OnShuffle();
      QVERIFY(dlg.RunControl().IsRunning());
      if (how == "close")
        dlg.close();
      else
        Named<QAction>(dlg, QStringLiteral("exit"))->trigger();
      closed = !dlg.isVisible();
      stopped = !dlg.RunControl().IsRunning();
    });
    QCOMPARE(status, 0);
    QVERIFY(closed);
    QVERIFY(stopped);
    QVERIFY(QFileInfo::exists(KeptCubeFile()));
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  WaylandTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "wayland_test.moc"
