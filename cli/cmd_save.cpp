// save: the cube after moves from the solved one, written by the window's Save command.
#include <mutex>
#include <optional>

#include "cli/commands.h"
#include "cli/console_window.h"
#include "cli/cube_args.h"
#include "cli/language.h"
#include "model/cube.h"
#include "run/run_control.h"

namespace cli {

int CmdSave(const Args& args) {
  if (args.empty() || args[0].starts_with("--")) return UsageError(Tr("Cli", "после save нужно имя файла."));
  const std::optional<MoveList> moves = MovesFromArgs(Args(args.begin() + 1, args.end()));
  if (!moves) return kUsage;
  CConsoleWindow window;
  CRunControl control(window);
  control.Start();
  {
    std::lock_guard lock(control.CubeMutex());
    PlayMoves(control.Cube(), *moves);
  }
  return control.OnSave(args[0]) ? 0 : kFileError;
}

}  // namespace cli
