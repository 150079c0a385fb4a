#include <cstdio>
#include <cstring>

#include "app/cube_app.h"

namespace {

constexpr int kNoInfoOption = -1;

// GNU-style answers that need no display: they come before the toolkit, which would
// abort without one. Returns the exit status once answered (1 if the answer could
// not be written, e.g. to a full disk), else kNoInfoOption.
int AnswerInfoOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) break;
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      std::fputs(
          "Использование: mirvalda [ПАРАМЕТР] [ФАЙЛ]\n"
          "Показывает кубик 3×3×3 в объёме и собирает его по слоям: по одной формуле,\n"
          "по одному этапу или целиком, с паузой и задержкой между поворотами.\n"
          "ФАЙЛ (кубик .zlt) открывается при запуске, как по команде «Открыть».\n"
          "Без него окно показывает кубик, оставленный при прошлом выходе.\n"
          "\n"
          "  -h, --help     показать эту справку и выйти\n"
          "      --version  показать версию и выйти\n"
          "\n"
          "Окну нужен графический экран (переменная DISPLAY или WAYLAND_DISPLAY).\n"
          "Та же сборка без окна: mirvalda-cli --help.\n",
          stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (std::strcmp(arg, "--version") == 0) {
      std::fputs("mirvalda " MIRVALDA_VERSION "\n", stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
  }
  return kNoInfoOption;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = AnswerInfoOption(argc, argv); status != kNoInfoOption) return status;
  if (!CCubeApp::HasDisplay()) {
    std::fputs("mirvalda: нет графического экрана для окна (переменная DISPLAY не задана)\n", stderr);
    return 1;
  }
  CCubeApp app(argc, argv);
  return app.Run();
}
