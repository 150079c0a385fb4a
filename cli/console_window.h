#pragma once

// cli/: mirvalda-cli, a front end without a display over model/, solver/ and run/.
// It uses no toolkit and no OpenGL.
//
// The window operations for mirvalda-cli: no window at all. Error boxes go to stderr
// as "mirvalda-cli: text" and message boxes are kept for the command to print, both
// returning at once; the file dialogs answer with the file named on the command line;
// the run state, the log and drawing are not shown (the tool prints the run
// control's log once the run is over).

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "run/window_ops.h"

namespace cli {

// The caption of error boxes: the executable's base name.
inline constexpr const char* kAppName = "mirvalda-cli";

class CConsoleWindow : public IWindowOps {
 public:
  // What the next open or save dialog answers; nothing set means the user cancels.
  void SetOpenFile(std::string path) { m_openFile = std::move(path); }
  void SetSaveFile(std::string path) { m_saveFile = std::move(path); }
  // An error box was shown (a file could not be read or written).
  bool HadError() const;
  // The message boxes shown so far, each as "caption: text", and forgets them. Only
  // the command knows whether they report success (stdout) or a failure (stderr).
  std::vector<std::string> TakeMessages();

  void StateChanged(const RunState&) override {}
  void LogReset() override {}
  void LogAppend(const std::string&) override {}
  void TurnPlayed(int, bool, int) override {}
  void DrawNow() override {}
  void MessageBox(const std::string& text, const std::string& caption) override;
  void ErrorBox(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile() override { return m_openFile; }
  std::optional<std::string> ChooseSaveFile() override { return m_saveFile; }
  void EndProgram() override;

 private:
  mutable std::mutex m_mutex;
  bool m_bHadError = false;
  std::vector<std::string> m_messages;
  std::optional<std::string> m_openFile;
  std::optional<std::string> m_saveFile;
};

}  // namespace cli
