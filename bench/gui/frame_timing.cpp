// Measures the window's drawing under a real display: the time from the start of
// the process to the first frame on screen, the memory held at idle after it, and
// the time of one RenderScene (the whole frame drawn into the view's buffer and
// finished, without showing it) and of one whole repaint of the view, over a few
// hundred frames each.
//
// It then measures the frames of an animated quarter turn and of a drag across
// learn mode's timeline, the CPU time the idle window uses, and the time from a key
// press and from a drag to the changed frame on screen.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./gui_frame_timing [frames [launch-ns [screen [samples]]]]
//
// screen: the window resized to fill the screen before measuring (a bare X server
// has no window manager to maximise it); any other word leaves it as it starts.
// samples: of each pixel of the view's buffer, 0 for one (no multisampling); the
// view's own number when not given.
//
// frames 0 stops after the first frame. launch-ns, the wall-clock time in
// nanoseconds when the program was launched (e.g. $(date +%s%N) on the command
// line), adds the time spent before main(): loading the libraries.
// gui_bare_window is the baseline of the first frame; first_frame.sh runs both.

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <numeric>
#include <string>
#include <vector>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/learn_mode.h"
#include "app/timeline_strip.h"
#include "app/window_actions.h"
#include "bench/gui/first_frame.h"
#include "run/run_control.h"
#include "run/shuffle.h"
#include "view/scene.h"

namespace {

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  std::printf("%-28s frames %zu  min %.3f ms  median %.3f ms  mean %.3f ms  p95 %.3f ms\n", what, ms.size(),
              ms.front(), ms[ms.size() / 2], mean, ms[ms.size() * 95 / 100]);
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  int frames = argc > 1 ? std::atoi(argv[1]) : 500;
  if (frames != 0) frames = std::max(10, frames);
  const long long launchNs = argc > 2 ? std::atoll(argv[2]) : 0;
  const bool fillScreen = argc > 3 && std::string(argv[3]) == "screen";
  const int samples = argc > 4 ? std::atoi(argv[4]) : view::WantedSamples();

  // A session of its own: the window starts neither from the user's kept settings and
  // cube (a size or a view of theirs would change what is measured) nor leaves its own.
  QTemporaryDir session;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(session.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(session.filePath(QStringLiteral("data"))));

  CCubeApp app(argc, argv);
  CCubeDlg dlg;
  if (dlg.View() == nullptr) {
    std::fputs("no OpenGL context\n", stderr);
    return 1;
  }
  if (samples != view::WantedSamples()) {
    // Before the view is first shown: its buffer is made then.
    QSurfaceFormat format = dlg.View()->format();
    format.setSamples(samples);
    dlg.View()->setFormat(format);
  }
  firstframe::CFirstFrame first(dlg.View(), sinceMain, launchNs);
  int swaps = 0;
  if (fillScreen) dlg.resize(dlg.screen()->availableGeometry().size());
  QObject::connect(dlg.View(), &CGLView::frameSwapped, &dlg, [&] { ++swaps; });
  dlg.show();
  std::printf("window: %dx%d\n", dlg.width(), dlg.height());
  if (!first.Wait()) return 1;
  if (frames == 0) return 0;
  {
    // What the OpenGL gave: the samples of the buffer the view draws into.
    dlg.View()->makeCurrent();
    GLint given = 0;
    QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_SAMPLES, &given);
    dlg.View()->doneCurrent();
    std::printf("samples: %d asked, %d given\n", samples, given);
  }

  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };

  std::vector<double> render;
  dlg.View()->makeCurrent();
  for (int i = 0; i < frames; ++i) {
    const auto t = Clock::now();
    dlg.View3D().RenderScene();
    render.push_back(ms(Clock::now() - t));
  }
  dlg.View()->doneCurrent();
  Report("RenderScene", render);

  // A view button's redraw: from the request to the frame composed on screen. The
  // toolkit paints at once unless the previous frame is still being presented.
  std::vector<double> repaint;
  int immediate = 0;
  int drawnAtOnce = 0;
  for (int i = 0; i < frames; ++i) {
    const int before = swaps;
    const int drawnBefore = dlg.View3D().FramesDrawn();
    const auto t = Clock::now();
    dlg.View3D().OnViewLeft();
    if (swaps > before) ++immediate;
    if (dlg.View3D().FramesDrawn() > drawnBefore) ++drawnAtOnce;
    if (!QTest::qWaitFor([&] { return swaps > before; }, 10000)) {
      std::fputs("a frame did not come\n", stderr);
      return 1;
    }
    repaint.push_back(ms(Clock::now() - t));
  }
  Report("view button to frame shown", repaint);
  std::printf("%d of %d frames were drawn, %d shown, before the button's handler returned\n", drawnAtOnce,
              frames, immediate);
  const int drawnBefore = dlg.View3D().FramesDrawn();
  QTest::qWait(200);
  std::printf("frames drawn again while idle: %d\n", dlg.View3D().FramesDrawn() - drawnBefore);
  std::printf("view %dx%d logical, ratio %.1f\n", dlg.View()->width(), dlg.View()->height(),
              dlg.View()->devicePixelRatioF());

  // An animated quarter turn at the 500 ms pace: 250 ms of movement. Each frame's
  // interval on screen and its drawing time.
  {
    std::vector<double> intervals;
    int turnFrames = 0;
    const int turns = std::max(4, frames / 50);
    for (int i = 0; i < turns; ++i) {
      {
        std::lock_guard lock(dlg.RunControl().CubeMutex());
        dlg.RunControl().Cube().TurnFace(3, true);
      }
      dlg.TurnPlayed(3, true, 500);
      auto last = Clock::now();
      int seen = swaps;
      if (!QTest::qWaitFor([&] { return dlg.View3D().Animating(); }, 1000))
        std::fputs("a turn did not start\n", stderr);
      while (dlg.View3D().Animating()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (swaps != seen) {
          const auto now = Clock::now();
          intervals.push_back(ms(now - last));
          last = now;
          seen = swaps;
          ++turnFrames;
        }
      }
    }
    Report("animated frame interval", intervals);
    std::printf("%.1f frames per 250 ms turn\n", static_cast<double>(turnFrames) / turns);
  }

  // Learn mode: a drag across the whole timeline, a mouse move per turn boundary as
  // soon as the frame before it is on screen. Each frame's interval on screen, to set
  // beside the animated turn's.
  {
    dlg.RunControl().OnSetCube(
        [] {
          CCube cube;
          PlayMoves(cube, ShuffleMoves(12345));
          return cube;
        }(),
        LogNote::kPasted);
    dlg.Actions().Learn()->trigger();
    QTest::qWait(800);  // the view's own turn to the first stage's layer
    CTimelineStrip* strip = dlg.findChild<CTimelineStrip*>(QStringLiteral("learnStrip"));
    const int turns = dlg.Learn().Timeline().Turns();
    const auto mouse = [strip](QEvent::Type type, int x, Qt::MouseButtons buttons) {
      const QPointF at(x, strip->height() / 2);
      QMouseEvent event(type, at, strip->mapToGlobal(at),
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(strip, &event);
    };
    std::vector<double> intervals;
    mouse(QEvent::MouseButtonPress, strip->BoundaryX(0), Qt::LeftButton);
    auto last = Clock::now();
    for (int turn = 1; turn <= turns; ++turn) {
      const int seen = swaps;
      mouse(QEvent::MouseMove, strip->BoundaryX(turn), Qt::LeftButton);
      if (!QTest::qWaitFor([&] { return swaps != seen; }, 1000)) continue;
      const auto now = Clock::now();
      intervals.push_back(ms(now - last));
      last = now;
    }
    mouse(QEvent::MouseButtonRelease, strip->BoundaryX(turns), Qt::NoButton);
    if (!intervals.empty()) Report("timeline scrub interval", intervals);
    std::printf("timeline of %d turns, at turn %d after the drag\n", turns, dlg.Learn().Timeline().Marker());
    dlg.Actions().Learn()->trigger();
    // The view's own turn to the last stage's layer ends before the idle time begins.
    QTest::qWait(1000);
  }

  // CPU time while idle.
  {
    QTest::qWait(300);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const int drawn = dlg.View3D().FramesDrawn();
    // A plain event loop: QTest::qWait would wake every few milliseconds itself.
    QEventLoop idle;
    QTimer::singleShot(3000, &idle, &QEventLoop::quit);
    idle.exec();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const auto cpu = [](const rusage& r) {
      return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
             (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    };
    std::printf("idle: %.2f ms CPU per second, %d frames drawn in 3 s\n", (cpu(after) - cpu(before)) / 3.0,
                dlg.View3D().FramesDrawn() - drawn);
  }

  // From a key on the focused view, and from one step of a drag, to the frame shown.
  {
    dlg.activateWindow();
    dlg.View()->setFocus();
    QTest::qWait(100);
    std::vector<double> key;
    std::vector<double> drag;
    // Off the cube: a drag that starts on a sticker turns that face, not the view.
    QPoint at(dlg.View()->width() / 10, dlg.View()->height() / 10);
    for (int i = 0; i < frames / 2; ++i) {
      int before = swaps;
      auto t = Clock::now();
      QTest::keyClick(dlg.View(), Qt::Key_Left);
      if (!QTest::qWaitFor([&] { return swaps > before; }, 10000)) std::fputs("no frame came\n", stderr);
      key.push_back(ms(Clock::now() - t));

      before = swaps;
      t = Clock::now();
      const QPoint to = at + QPoint(i % 2 == 0 ? 3 : -3, 0);
      if (i == 0) {
        QMouseEvent press(QEvent::MouseButtonPress, at, dlg.View()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.View(), &press);
      }
      QMouseEvent move(QEvent::MouseMove, to, dlg.View()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(dlg.View(), &move);
      at = to;
      if (!QTest::qWaitFor([&] { return swaps > before; }, 10000)) std::fputs("no frame came\n", stderr);
      drag.push_back(ms(Clock::now() - t));
    }
    Report("arrow key to frame shown", key);
    Report("drag step to frame shown", drag);
  }
  return 0;
}
