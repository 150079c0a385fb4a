#include <cstdio>

#include "app/cube_app.h"

int main(int argc, char** argv) {
  if (!CCubeApp::HasDisplay()) {
    std::fputs(
        "mirvalda: no display to open the window on (DISPLAY is not set); run it in a desktop session\n",
        stderr);
    return 1;
  }
  CCubeApp app(argc, argv);
  return app.Run();
}
