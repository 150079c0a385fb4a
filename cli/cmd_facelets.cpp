// facelets, and the --facelets option of the commands that take a cube: the 54-letter
// text of a cube in the face order U R F D L B.
#include <algorithm>
#include <iostream>

#include "cli/common.h"
#include "cli/console_window.h"
#include "cli/core_words.h"
#include "cli/language.h"
#include "model/cube.h"
#include "model/facelets.h"
#include "run/facelets_input.h"

namespace cli {

int ReadFaceletsArgument(const std::string& text, CCube& cube, bool keepUnsolvable) {
  const FaceletsReading reading = ReadFacelets(text, cube);
  switch (reading.verdict) {
    case FaceletsVerdict::kOk: return 0;
    case FaceletsVerdict::kMalformed:
      std::cerr << kAppName << ": " << CoreWords(reading.message) << '\n';
      return kUsage;
    case FaceletsVerdict::kUnsolvable:
      if (keepUnsolvable) return 0;
      std::cerr << kAppName << ": " << CoreWords(reading.message) << '\n';
      return kUnsolvable;
  }
  return kUsage;
}

int TakeFaceletsOption(Args& args, CCube& cube, bool keepUnsolvable) {
  const auto at = std::find(args.begin(), args.end(), "--facelets");
  if (at == args.end()) return 0;
  if (at + 1 == args.end()) {
    std::cerr << kAppName << ": " << Tr("Cli", "после --facelets нужна строка из 54 букв") << '\n';
    return kUsage;
  }
  const std::string text = *(at + 1);
  args.erase(at, at + 2);
  for (const std::string& a : args) {
    if (a == "--facelets" || a == "--zlt") {
      std::cerr << kAppName << ": " << Tr("Cli", "кубик задаётся один раз: --zlt ФАЙЛ или --facelets СТРОКА")
                << '\n';
      return kUsage;
    }
  }
  return ReadFaceletsArgument(text, cube, keepUnsolvable);
}

int CmdFacelets(const Args& args) {
  CCube cube;
  if (const int status = CubeFromArgs(args, cube); status != 0) return status;
  std::cout << FormatFacelets(cube) << '\n';
  return 0;
}

}  // namespace cli
