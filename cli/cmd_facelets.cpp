// facelets: the cube as its 54-letter facelet string, in the face order U R F D L B.
#include <iostream>

#include "cli/commands.h"
#include "cli/cube_args.h"
#include "model/cube.h"
#include "model/facelets.h"

namespace cli {

int CmdFacelets(const Args& args) {
  CCube cube;
  if (const int status = CubeFromArgs(args, cube); status != 0) return status;
  std::cout << FormatFacelets(cube) << '\n';
  return 0;
}

}  // namespace cli
