/*
 * Reads the options that choose a starting cube and builds that cube. TakeCubeOption handles one
 * option, so a command with options of its own can call it from its own loop; ReadCubeSource is
 * the plain loop, leaving the other arguments as moves. CubeFromArgs joins the two halves: options
 * and moves are parsed first, and only then does BuildCube touch the cube.
 */
#include "cli/cube_args.h"

#include <charconv>
#include <iostream>

#include "cli/console_window.h"
#include "cli/language.h"
#include "i18n/message_words.h"
#include "model/cube.h"
#include "run/cube_file.h"
#include "run/facelets_input.h"
#include "run/shuffle.h"

namespace cli {

namespace {

bool ParseSeconds(const std::string& text, std::int64_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Covers all three kinds, so a second source is refused even when it is of another kind.
bool Given(const CubeSource& source) {
  return source.shuffle || source.zlt || source.facelets;
}

}  // namespace

// Returns nothing when args[i] is not a cube option and i has not moved, 0 when the option was
// stored, and otherwise the exit status. On success i rests on the value, so the caller's own ++i
// goes past it: with "--zlt a.zlt R", i goes from 0 to 1 and the loop continues at R.
std::optional<int> TakeCubeOption(const Args& args, std::size_t& i, CubeSource& source) {
  const std::string& a = args[i];
  if (a != "--shuffle" && a != "--zlt" && a != "--facelets") return std::nullopt;
  const bool hasValue = i + 1 < args.size();
  if (a == "--shuffle") {
    std::int64_t seconds = 0;
    if (!hasValue || !ParseSeconds(args[++i], seconds))
      return UsageError(Tr("Cli", "после --shuffle нужно одно число: календарное время в секундах."));
    if (Given(source)) return UsageError(Tr("Cli", "кубик задаётся один раз: --shuffle, --zlt или --facelets."));
    source.shuffle = seconds;
  } else if (a == "--zlt") {
    if (!hasValue) return UsageError(Tr("Cli", "после --zlt нужно одно имя файла."));
    if (Given(source)) return UsageError(Tr("Cli", "кубик задаётся один раз: --shuffle, --zlt или --facelets."));
    source.zlt = args[++i];
  } else {
    if (!hasValue) return UsageError(Tr("Cli", "после --facelets нужна одна строка из 54 букв."));
    if (Given(source)) return UsageError(Tr("Cli", "кубик задаётся один раз: --shuffle, --zlt или --facelets."));
    source.facelets = args[++i];
  }
  return 0;
}

int ReadCubeSource(const Args& args, CubeSource& source, Args& rest) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The condition asks whether a status is present, not whether it is nonzero: a stored 0 still
    // enters the branch, which keeps the option out of rest.
    if (const std::optional<int> status = TakeCubeOption(args, i, source)) {
      if (*status != 0) return *status;
    } else {
      rest.push_back(args[i]);
    }
  }
  return 0;
}

std::optional<MoveList> MovesFromArgs(const Args& args) {
  std::string text;
  for (const std::string& a : args) {
    text += a;
    text += ' ';
  }
  ParseResult parsed = ParseMoves(text);
  if (!parsed.ok) {
    Complain(SayMessage(MoveErrorMessage(parsed)));
    return std::nullopt;
  }
  return std::move(parsed.moves);
}

int ReadFaceletsArgument(const std::string& text, CCube& cube, bool keepUnsolvable) {
  const FaceletsReading reading = ReadFacelets(text, cube);
  switch (reading.verdict) {
    case FaceletsVerdict::kOk: return 0;
    case FaceletsVerdict::kMalformed: Complain(SayMessage(reading.message)); return kUsage;
    case FaceletsVerdict::kUnsolvable:
      // Only wrong colours are let through, without a message; a malformed string fails whatever
      // the flag says.
      if (keepUnsolvable) return 0;
      Complain(SayMessage(reading.message));
      return kUnsolvable;
  }
  return kUsage;
}

// The moves come last, on top of the chosen source, or on the solved cube if there is none.
int BuildCube(const CubeSource& source, const MoveList& moves, CCube& cube, bool keepUnsolvable) {
  cube.Init();
  if (source.zlt) {
    Message why;
    if (LoadCubeFile(*source.zlt, cube, &why) != LoadResult::kOk) {
      std::cerr << kAppName << ": " << SayMessage(Message::Of(MessageId::kOpenFailed, {why})) << '\n';
      return kFileError;
    }
  }
  // The window shuffles the cube it shows; here that is the solved one.
  if (source.shuffle) PlayMoves(cube, ShuffleMoves(*source.shuffle));
  if (source.facelets) {
    if (const int status = ReadFaceletsArgument(*source.facelets, cube, keepUnsolvable); status != 0)
      return status;
  }
  PlayMoves(cube, moves);
  return 0;
}

int CubeFromArgs(const Args& args, CCube& cube, bool keepUnsolvable) {
  CubeSource source;
  Args rest;
  if (const int status = ReadCubeSource(args, source, rest); status != 0) return status;
  const std::optional<MoveList> moves = MovesFromArgs(rest);
  if (!moves) return kUsage;
  return BuildCube(source, *moves, cube, keepUnsolvable);
}

}  // namespace cli
