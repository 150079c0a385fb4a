#include <cstdio>

#include "app/cube_app.h"

int main(int argc, char** argv) {
  if (!CCubeApp::HasDisplay()) {
    std::fputs("mirvalda: нет графического экрана для окна (переменная DISPLAY не задана)\n", stderr);
    return 1;
  }
  CCubeApp app(argc, argv);
  return app.Run();
}
