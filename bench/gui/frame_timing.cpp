// Measures the window's drawing under a real display: the time from the start of
// the process to the first frame on screen, the memory held at idle after it, and
// the time of one RenderScene (the cube drawn and finished, without the toolkit's
// composition) and of one whole repaint of the view, over a few hundred frames each.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./gui_frame_timing [frames [launch-ns]]
//
// frames 0 stops after the first frame. launch-ns, the wall-clock time in
// nanoseconds when the program was launched (e.g. $(date +%s%N) on the command
// line), adds the time spent before main(): loading the libraries.
// gui_bare_window is the baseline of the first frame; first_frame.sh runs both.

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

#include "app/cube_app.h"
#include "app/gl_view.h"
#include "app/cube_dlg.h"
#include "bench/gui/first_frame.h"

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
  firstframe::CFirstFrame first(dlg.View(), sinceMain, launchNs);
  int swaps = 0;
  QObject::connect(dlg.View(), &QOpenGLWidget::frameSwapped, &dlg, [&] { ++swaps; });
  dlg.show();
  std::printf("window: %dx%d\n", dlg.width(), dlg.height());
  if (!first.Wait()) return 1;
  if (frames == 0) return 0;

  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };

  std::vector<double> render;
  dlg.View()->makeCurrent();
  for (int i = 0; i < frames; ++i) {
    const auto t = Clock::now();
    dlg.RenderScene();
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
    const int drawnBefore = dlg.FramesDrawn();
    const auto t = Clock::now();
    dlg.OnViewLeft();
    if (swaps > before) ++immediate;
    if (dlg.FramesDrawn() > drawnBefore) ++drawnAtOnce;
    if (!QTest::qWaitFor([&] { return swaps > before; }, 10000)) {
      std::fputs("a frame did not come\n", stderr);
      return 1;
    }
    repaint.push_back(ms(Clock::now() - t));
  }
  Report("view button to frame shown", repaint);
  std::printf("%d of %d frames were drawn, %d shown, before the button's handler returned\n", drawnAtOnce,
              frames, immediate);
  const int drawnBefore = dlg.FramesDrawn();
  QTest::qWait(200);
  std::printf("frames drawn again while idle: %d\n", dlg.FramesDrawn() - drawnBefore);
  return 0;
}
