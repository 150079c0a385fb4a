/*
 * Turns command arguments into a cube in two stages. ReadCubeSource sorts the words into a
 * CubeSource and a list of the rest; BuildCube then makes the cube that source describes and plays
 * the moves on it. Parsing the moves lies between the two and is left to the caller. A failure is
 * reported on stderr and comes back as a status for the caller to pass on.
 */
#include "cli/cube_source.h"

#include <charconv>
#include <iostream>

#include "cli/console_window.h"
#include "cli/core_words.h"
#include "cli/language.h"
#include "model/cube.h"
#include "run/cube_file.h"
#include "run/shuffle.h"

namespace cli {

namespace {

int Usage(const std::string& why) {
  std::cerr << kAppName << ": " << why << '\n';
  return kUsage;
}

// from_chars takes no leading blank or plus sign and reports overflow through ec. The test against
// end refuses a tail: "12x" reads 12 but stops at x.
bool ParseSeconds(const std::string& text, std::int64_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace

int ReadCubeSource(const Args& args, CubeSource& source, Args& rest) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--shuffle") {
      std::int64_t seconds = 0;
      // The tests run left to right, so ++i is reached only when a value exists.
      if (source.shuffle || !hasValue || !ParseSeconds(args[++i], seconds)) {
        return Usage(Tr("Cli", "после --shuffle нужно одно число: календарное время в секундах."));
      }
      source.shuffle = seconds;
    } else if (a == "--zlt") {
      if (source.zlt || !hasValue) return Usage(Tr("Cli", "после --zlt нужно одно имя файла."));
      source.zlt = args[++i];
    } else if (a == "--facelets") {
      if (source.facelets || !hasValue)
        return Usage(Tr("Cli", "после --facelets нужна одна строка из 54 букв."));
      source.facelets = args[++i];
    } else {
      rest.push_back(a);
    }
  }
  // Checked after the loop, so the order of the options does not matter.
  if (source.shuffle && source.zlt) return Usage(Tr("Cli", "укажите либо --shuffle, либо --zlt, но не оба."));
  if (source.facelets && (source.shuffle || source.zlt)) {
    return Usage(Tr("Cli", "кубик задаётся один раз: --shuffle, --zlt или --facelets."));
  }
  return 0;
}

int BuildCube(const CubeSource& source, const MoveList& moves, CCube& cube) {
  cube.Init();
  if (source.zlt) {
    std::string why;
    if (LoadCubeFile(*source.zlt, cube, &why) != LoadResult::kOk) {
      std::cerr << kAppName << ": " << Tr("Cli", "Ошибка при открытии.") << '\n' << CoreWords(why) << '\n';
      return kFileError;
    }
  }
  // The window shuffles the cube it shows; solve's is the solved one.
  if (source.shuffle) PlayMoves(cube, ShuffleMoves(*source.shuffle));
  if (source.facelets) {
    if (const int status = ReadFaceletsArgument(*source.facelets, cube, false); status != 0) return status;
  }
  // Played last, so the moves turn whichever cube was set up above.
  PlayMoves(cube, moves);
  return 0;
}

}  // namespace cli
