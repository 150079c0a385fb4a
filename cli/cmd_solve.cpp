// solve: the window's own automatic run and worker threads, without a window.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/console_window.h"
#include "cli/cube_args.h"
#include "cli/language.h"
#include "i18n/message_words.h"
#include "model/cube.h"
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

bool ParseDelay(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= 0 && value <= kMaxDelay;
}

// The log as the writers wrote it, each CR LF as a newline.
void PrintLog(const std::string& log) {
  std::string text;
  text.reserve(log.size());
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i] == '\r' && i + 1 < log.size() && log[i + 1] == '\n') continue;
    text += log[i];
  }
  std::cout << text;
}

}  // namespace

int CmdSolve(const Args& args) {
  CubeSource source;
  int delay = 0;
  bool delayGiven = false;
  Args moveArgs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const std::optional<int> status = TakeCubeOption(args, i, source)) {
      if (*status != 0) return *status;
    } else if (args[i] == "--delay") {
      if (delayGiven || i + 1 >= args.size() || !ParseDelay(args[++i], delay)) {
        return UsageError(Fill(Tr("Cli", "после --delay нужно одно число миллисекунд от 0 до %1."),
                               {std::to_string(kMaxDelay)}));
      }
      delayGiven = true;
    } else {
      moveArgs.push_back(args[i]);
    }
  }
  const std::optional<MoveList> moves = MovesFromArgs(moveArgs);
  if (!moves) return kUsage;

  CConsoleWindow window;
  CCliClock clock(source.shuffle);
  CRunControl control(window, &clock);
  control.Start();
  control.SetDelay(delay);
  // Through the window's own commands, so that the log says what they did.
  if (source.zlt) {
    if (!control.OnOpen(*source.zlt)) return kFileError;
  }
  if (source.shuffle) {
    control.OnShuffle();
    control.WaitIdle();
  }
  if (source.facelets) {
    std::lock_guard lock(control.CubeMutex());
    if (const int status = ReadFaceletsArgument(*source.facelets, control.Cube(), false); status != 0) {
      // Nothing was played: the same closing line as for any cube that cannot be assembled.
      if (status == kUnsolvable) std::cout << "turns=0 solved=no\n";
      return status;
    }
  }
  {
    std::lock_guard lock(control.CubeMutex());
    PlayMoves(control.Cube(), *moves);
  }
  control.OnAuto();
  control.WaitIdle();

  PrintLog(control.LogText());
  const bool solved = IsSolvedCube(control.Cube());
  // The completion box reports success, on stdout as the log is, in the log's words;
  // any other box told the user why the cube stays unassembled.
  for (const CConsoleWindow::Box& box : window.TakeMessages()) {
    if (solved) {
      std::cout << MessageText(box.caption) << ": " << MessageText(box.text) << '\n';
    } else {
      std::cerr << SayMessage(box.caption) << ": " << SayMessage(box.text) << '\n';
    }
  }
  std::cout << "turns=" << control.Solver().TurnCount() << " solved=" << (solved ? "yes" : "no") << '\n';
  return solved ? 0 : 1;
}

}  // namespace cli
