#pragma once

// The fixture shared by the run control's tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "model/cube.h"
#include "model/move.h"
#include "recording_window.h"
#include "run/cube_file.h"
#include "run/run_control.h"
#include "solver/reachable.h"

// The three step commands, for tests that hold for each of them.
struct StepCommand {
  const char* name;
  void (CRunControl::*command)();
};
inline void PrintTo(const StepCommand& c, std::ostream* os) {
  *os << c.name;
}
inline const StepCommand kStepCommands[] = {
    {"small", &CRunControl::OnSmallStep}, {"big", &CRunControl::OnBigStep}, {"auto", &CRunControl::OnAuto}};

// From the solved cube, the first step of the assembly plays three turns or more.
inline constexpr const char* kThreeTurnFirstBatch = "2 3";

// The log split at CR LF; the piece after the last CR LF comes last (empty when the
// log ends with a line end).
inline std::vector<std::string> Lines(const std::string& log) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(log.substr(start, end - start));
  }
  lines.push_back(log.substr(start));
  return lines;
}

// Polls a condition that no notification announces (the worker's own state).
inline bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Runs f on a helper thread. If it does not return in time the test cannot go on
// (the call cannot be undone), so the program ends with a message instead of hanging.
inline void MustReturn(const std::function<void()>& f, const char* what) {
  std::promise<void> done;
  std::future<void> returned = done.get_future();
  std::thread helper([&] {
    f();
    done.set_value();
  });
  if (returned.wait_for(kTimeout) != std::future_status::ready) {
    std::fprintf(stderr, "%s did not return within %lld s\n", what, static_cast<long long>(kTimeout.count()));
    std::abort();
  }
  helper.join();
}

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override { ctl.Start(); }

  // Waits for the running worker to end; fails instead of hanging.
  void Finish() { ASSERT_TRUE(ctl.WaitIdleFor(kTimeout)) << "the worker did not end"; }

  void SmallStep() {
    ctl.OnSmallStep();
    Finish();
  }

  // Turns played on the cube behind the solver's back, as the command-line tool does.
  void Scramble(const char* moves) {
    const ParseResult parsed = ParseMoves(moves);
    ASSERT_TRUE(parsed.ok);
    std::lock_guard lock(ctl.CubeMutex());
    PlayMoves(ctl.Cube(), parsed.moves);
  }

  // Declared before the control: a worker may use them until the control is gone.
  CRecordingWindow window;
  CTestClock clock;
  CRunControl ctl{window, &clock};
};
