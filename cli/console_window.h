#pragma once

// cli/: mirvalda-cli, a front end without a display over model/, solver/ and run/.
// It uses no toolkit and no OpenGL.
//
// The window operations for mirvalda-cli: no window at all. Error boxes go to stderr
// as "mirvalda-cli: text", in the user's language, and message boxes are kept for the
// command to print, both
// returning at once; the run state, the log and drawing are not shown (the tool
// prints the run control's log once the run is over).

#include <mutex>
#include <string>
#include <vector>

#include "run/window_ops.h"

namespace cli {

// The caption of error boxes: the executable's base name.
inline constexpr const char* kAppName = "mirvalda-cli";

class CConsoleWindow : public IWindowOps {
 public:
  struct Box {
    ::Message caption;
    ::Message text;
  };
  // The message boxes shown so far, and forgets them. Only the command knows whether
  // they report success (stdout, in the log's Russian) or a failure (stderr, in the
  // user's language).
  std::vector<Box> TakeMessages();

  void StateChanged(const RunState&) override {}
  void LogCleared() override {}
  void LogAdded(const LogRecord&) override {}
  void LogUpdated(const LogRecord&) override {}
  void TurnPlayed(int, bool, int) override {}
  void DrawNow() override {}
  void MessageBox(const ::Message& text, const ::Message& caption) override;
  void ErrorBox(const ::Message& text) override;

 private:
  mutable std::mutex m_mutex;
  std::vector<Box> m_messages;
};

}  // namespace cli
