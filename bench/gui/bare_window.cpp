// The baseline of the first-frame measurement: the least a window with an OpenGL
// surface costs on this machine. One top-level widget holding one empty
// QOpenGLWidget, nothing else, launched and timed as gui_frame_timing times the
// program's window.
//
//   ./gui_bare_window [launch-ns [WIDTHxHEIGHT]]

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "bench/gui/first_frame.h"

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  const long long launchNs = argc > 1 ? std::atoll(argv[1]) : 0;
  int width = 960;
  int height = 680;
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);

  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(width, height);
  auto* surface = new QOpenGLWidget(&window);
  surface->setGeometry(0, 0, width, height);
  firstframe::CFirstFrame first(surface, sinceMain, launchNs);
  window.show();
  return first.Wait() ? 0 : 1;
}
