// zlt: the cube as the 162 digits of a cube file.
#include <iostream>

#include "cli/commands.h"
#include "cli/cube_args.h"
#include "model/cube.h"

namespace cli {

int CmdZlt(const Args& args) {
  CCube cube;
  if (const int status = CubeFromArgs(args, cube); status != 0) return status;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) std::cout << cube.GetCubieColor(x, y, z, s);
  std::cout << '\n';
  return 0;
}

}  // namespace cli
