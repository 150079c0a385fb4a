#pragma once

#include <optional>
#include <string>

// Everything the run control asks of the window: the whole contract with the
// windowing toolkit. Texts are UTF-8. Every operation may be called from the window
// thread or from a worker; an implementation runs it on the window thread and
// returns when it is done, except RequestRepaint, which returns at once.
class IWindowOps {
 public:
  virtual ~IWindowOps() = default;

  // A button's caption (the pause button).
  virtual void SetControlText(int id, const std::string& text) = 0;
  // Enable or disable a button.
  virtual void EnableControl(int id, bool enable) = 0;
  // Enable a menu item, or disable and grey it.
  virtual void EnableMenuItem(int id, bool enable) = 0;
  virtual void CheckMenuItem(int id, bool checked) = 0;
  virtual bool IsMenuItemChecked(int id) = 0;
  virtual void ShowLog(bool show) = 0;

  // The log box. The run control keeps the log's text itself; the box shows it.
  // SetLogText replaces the whole text (New empties it); AppendLogText adds a piece
  // at the end, at a cost that does not grow with the length of the log.
  virtual void SetLogText(const std::string& text) = 0;
  virtual void AppendLogText(const std::string& piece) = 0;

  // Ask for the 3D view to be painted later by the window thread; returns at once.
  virtual void RequestRepaint() = 0;
  // Paint the 3D view now (called on the window thread only).
  virtual void DrawNow() = 0;

  // Modal box owned by the main window, with one OK button; returns when closed.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // Modal box with the error icon, captioned with the application's name.
  virtual void ErrorBox(const std::string& text) = 0;

  // File choice for Open (an existing file) and Save (asks before overwriting).
  // Nothing when the user cancels.
  virtual std::optional<std::string> ChooseOpenFile() = 0;
  virtual std::optional<std::string> ChooseSaveFile() = 0;

  // End the program with exit status 0.
  virtual void EndProgram() = 0;
};
