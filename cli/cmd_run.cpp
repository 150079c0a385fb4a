// solve and save: the window's own commands and worker threads, without a window.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/common.h"
#include "cli/console_window.h"
#include "cli/core_words.h"
#include "cli/language.h"
#include "model/cube.h"
#include "run/cube_file.h"
#include "run/run_control.h"
#include "solver/reachable.h"

namespace cli {

namespace {

// Real sleeps; the calendar time stands at the seed when one is given, so that a
// shuffle repeats.
class CCliClock : public CRealClock {
 public:
  explicit CCliClock(std::optional<std::int64_t> seconds) : m_seconds(seconds) {}
  std::int64_t CalendarSeconds() override { return m_seconds ? *m_seconds : CRealClock::CalendarSeconds(); }

 private:
  std::optional<std::int64_t> m_seconds;
};

// The longest pause between turns that --delay takes: ten seconds.
constexpr int kMaxDelay = 10000;

// Succeeds only when the whole text is one number. from_chars skips no blanks and takes no plus
// sign, and comparing ptr with end refuses a tail: "12x" stops at the x and gives false, although
// value already holds 12. An empty text fails too.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

int Usage(const std::string& why) {
  std::cerr << kAppName << ": " << why << '\n';
  return kUsage;
}

// The log as the writers wrote it, each CR LF as a newline.
void PrintLog(const std::string& log) {
  std::string text;
  text.reserve(log.size());
  for (std::size_t i = 0; i < log.size(); ++i) {
    // Only a CR directly before an LF is dropped; the LF is copied on the next pass, and a lone CR
    // stays.
    if (log[i] == '\r' && i + 1 < log.size() && log[i + 1] == '\n') continue;
    text += log[i];
  }
  std::cout << text;
}

}  // namespace

// Erases the option and its value from args, so that the caller can parse what is left as moves.
// Without the option it returns 0 and leaves cube as it was.
int TakeZltOption(Args& args, CCube& cube) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--zlt") continue;
    if (i + 1 >= args.size()) return Usage(Tr("Cli", "после --zlt нужно имя файла."));
    // Copied before the erase, which would destroy or overwrite the string in args.
    const std::string path = args[i + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    // The first pair is gone by now, so another --zlt is a repeat; it is refused before the file
    // is read.
    for (const std::string& a : args) {
      if (a == "--zlt") return Usage(Tr("Cli", "--zlt можно указать только один раз."));
    }
    std::string why;
    if (LoadCubeFile(path, cube, &why) != LoadResult::kOk) {
      std::cerr << kAppName << ": " << Tr("Cli", "Ошибка при открытии.") << '\n' << CoreWords(why) << '\n';
      return kFileError;
    }
    return 0;
  }
  return 0;
}

int CmdSolve(const Args& args) {
  std::optional<std::int64_t> seed;
  std::optional<std::string> zlt;
  std::optional<std::string> facelets;
  int delay = 0;
  // Zero is a valid delay, so delay itself cannot tell whether the option was given.
  bool delayGiven = false;
  Args moveArgs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--shuffle") {
      std::int64_t seconds = 0;
      // hasValue is tested before ++i, so the index stays in range. The increment also moves past
      // the value, which the loop would otherwise take for a move.
      if (seed || !hasValue || !ParseNumber(args[++i], seconds)) {
        return Usage(Tr("Cli", "после --shuffle нужно одно число: календарное время в секундах."));
      }
      seed = seconds;
    } else if (a == "--zlt") {
      if (zlt || !hasValue) return Usage(Tr("Cli", "после --zlt нужно одно имя файла."));
      zlt = args[++i];
    } else if (a == "--facelets") {
      if (facelets || !hasValue) return Usage(Tr("Cli", "после --facelets нужна одна строка из 54 букв."));
      facelets = args[++i];
    } else if (a == "--delay") {
      if (delayGiven || !hasValue || !ParseNumber(args[++i], delay) || delay < 0 || delay > kMaxDelay) {
        return Usage(Fill(Tr("Cli", "после --delay нужно одно число миллисекунд от 0 до %1."),
                          {std::to_string(kMaxDelay)}));
      }
      delayGiven = true;
    } else {
      moveArgs.push_back(a);
    }
  }
  if (seed && zlt) return Usage(Tr("Cli", "укажите либо --shuffle, либо --zlt, но не оба."));
  if (facelets && (seed || zlt))
    return Usage(Tr("Cli", "кубик задаётся один раз: --shuffle, --zlt или --facelets."));
  // Parsed before the run control starts, so a bad move ends the command before a file is opened
  // or a turn is played.
  const std::optional<MoveList> moves = MovesFromArgs(moveArgs);
  if (!moves) return kUsage;

  // window and clock are declared before control, which gets both, so they are destroyed after it,
  // on the early returns too.
  CConsoleWindow window;
  CCliClock clock(seed);
  CRunControl control(window, &clock);
  control.Start();
  control.SetDelay(delay);
  if (zlt) {
    if (!control.OnOpen(*zlt)) return kFileError;
  }
  if (seed) {
    // The shuffle must be over before the moves below, or the two could mix.
    control.OnShuffle();
    control.WaitIdle();
  }
  if (facelets) {
    std::lock_guard lock(control.CubeMutex());
    if (const int status = ReadFaceletsArgument(*facelets, control.Cube(), false); status != 0) {
      // Nothing was played: the same closing line as for any cube that cannot be assembled.
      if (status == kUnsolvable) std::cout << "turns=0 solved=no\n";
      return status;
    }
  }
  {
    // The lock lasts only for this block: kept through WaitIdle, it would stall any worker that
    // needs the cube.
    std::lock_guard lock(control.CubeMutex());
    PlayMoves(control.Cube(), *moves);
  }
  control.OnAuto();
  control.WaitIdle();

  PrintLog(control.LogText());
  const bool solved = IsSolvedCube(control.Cube());
  // The completion box reports success; any other box told why the cube stays unassembled.
  std::ostream& messages = solved ? std::cout : std::cerr;
  for (const std::string& message : window.TakeMessages()) messages << message << '\n';
  std::cout << "turns=" << control.Solver().TurnCount() << " solved=" << (solved ? "yes" : "no") << '\n';
  return solved ? 0 : 1;
}

int CmdSave(const Args& args) {
  // The file name comes first. The empty test must precede args[0], and it also makes begin() + 1
  // below valid.
  if (args.empty() || args[0].starts_with("--")) return Usage(Tr("Cli", "после save нужно имя файла."));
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
