// The baseline of the first-frame measurement: the least a window with an OpenGL
// surface costs on this machine. One top-level widget holding one empty
// QOpenGLWidget, nothing else, launched and timed as gui_frame_timing times the
// program's window.
//
// With "quad", the surface draws one coloured square with the depth test on, as
// the program's view draws each of its quads: what drawing anything at all adds to
// the first frame (the renderer prepares its drawing on the first use).
//
//   ./gui_bare_window [launch-ns [WIDTHxHEIGHT [quad]]]

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bench/gui/first_frame.h"

namespace {

// The entry points are looked up at run time, so that the baseline links exactly
// what it always linked.
class CQuadSurface : public QOpenGLWidget {
 public:
  using QOpenGLWidget::QOpenGLWidget;

 protected:
  void paintGL() override {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    const auto fn = [context](const char* name) { return context->getProcAddress(name); };
    using Enum = void (*)(unsigned);
    using Clear = void (*)(unsigned);
    using Colour = void (*)(float, float, float);
    using Vertex = void (*)(float, float, float);
    using Void = void (*)();
    const auto enable = reinterpret_cast<Enum>(fn("glEnable"));
    const auto clear = reinterpret_cast<Clear>(fn("glClear"));
    const auto begin = reinterpret_cast<Enum>(fn("glBegin"));
    const auto colour = reinterpret_cast<Colour>(fn("glColor3f"));
    const auto vertex = reinterpret_cast<Vertex>(fn("glVertex3f"));
    const auto end = reinterpret_cast<Void>(fn("glEnd"));
    const auto finish = reinterpret_cast<Void>(fn("glFinish"));
    if (!enable || !clear || !begin || !colour || !vertex || !end || !finish) return;
    constexpr unsigned kDepthTest = 0x0B71;
    constexpr unsigned kColourAndDepth = 0x00004000 | 0x00000100;
    constexpr unsigned kQuads = 0x0007;
    enable(kDepthTest);
    clear(kColourAndDepth);
    colour(0.0f, 0.0f, 1.0f);
    begin(kQuads);
    vertex(-0.5f, -0.5f, 0.0f);
    vertex(0.5f, -0.5f, 0.0f);
    vertex(0.5f, 0.5f, 0.0f);
    vertex(-0.5f, 0.5f, 0.0f);
    end();
    finish();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  const long long launchNs = argc > 1 ? std::atoll(argv[1]) : 0;
  int width = 960;
  int height = 680;
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);
  const bool quad = argc > 3 && std::strcmp(argv[3], "quad") == 0;

  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(width, height);
  QOpenGLWidget* surface = quad ? new CQuadSurface(&window) : new QOpenGLWidget(&window);
  surface->setGeometry(0, 0, width, height);
  firstframe::CFirstFrame first(surface, sinceMain, launchNs);
  window.show();
  return first.Wait() ? 0 : 1;
}
