#pragma once

// The window operations for mirvalda-cli: no window at all. Error boxes go to stderr
// as "mirvalda-cli: text" and message boxes are kept for the command to print, both
// returning at once; the file dialogs answer with the file named on the command line;
// drawing does nothing.

#include <map>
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

  void SetControlText(int, const std::string&) override {}
  void EnableControl(int, bool) override {}
  void EnableMenuItem(int, bool) override {}
  void CheckMenuItem(int id, bool checked) override;
  bool IsMenuItemChecked(int id) override;
  void ShowLog(bool) override {}
  // The run control keeps the log itself; the tool prints it once the run is over.
  void SetLogText(const std::string&) override {}
  void AppendLogText(const std::string&) override {}
  void RequestRepaint() override {}
  void DrawNow() override {}
  void MessageBox(const std::string& text, const std::string& caption) override;
  void ErrorBox(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile() override { return m_openFile; }
  std::optional<std::string> ChooseSaveFile() override { return m_saveFile; }
  void EndProgram() override;

 private:
  mutable std::mutex m_mutex;
  std::map<int, bool> m_checked;
  bool m_hadError = false;
  std::vector<std::string> m_messages;
  std::optional<std::string> m_openFile;
  std::optional<std::string> m_saveFile;
};

}  // namespace cli
