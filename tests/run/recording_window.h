#pragma once

// Headless doubles for the run control's tests: a window that records every
// operation and keeps the state a real window would show, and a clock whose time
// stands still and whose sleeps return at once unless a test holds one.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

#include "run/ids.h"
#include "run/run_control.h"
#include "run/window_ops.h"

inline constexpr std::chrono::seconds kTimeout{30};

struct Call {
  std::string op;
  int id = 0;
  bool flag = false;
  std::string text;
  std::string caption;
};

struct Message {
  std::string text;
  std::string caption;
  friend bool operator==(const Message&, const Message&) = default;
  friend void PrintTo(const Message& m, std::ostream* os) { *os << m.caption << ": " << m.text; }
};

class CRecordingWindow : public IWindowOps {
 public:
  CRecordingWindow() {
    // As the menu template has them.
    m_checked[ids::kMenuDelay100] = true;
    m_checked[ids::kMenuLogPanel] = true;
  }

  // ---- IWindowOps ----
  void SetControlText(int id, const std::string& text) override {
    std::lock_guard lock(m_mutex);
    m_text[id] = text;
    Record({"SetControlText", id, false, text, {}});
  }
  void EnableControl(int id, bool enable) override {
    std::lock_guard lock(m_mutex);
    m_controlEnabled[id] = enable;
    Record({"EnableControl", id, enable, {}, {}});
  }
  void EnableMenuItem(int id, bool enable) override {
    std::lock_guard lock(m_mutex);
    m_menuEnabled[id] = enable;
    Record({"EnableMenuItem", id, enable, {}, {}});
  }
  void CheckMenuItem(int id, bool checked) override {
    std::lock_guard lock(m_mutex);
    m_checked[id] = checked;
    Record({"CheckMenuItem", id, checked, {}, {}});
  }
  bool IsMenuItemChecked(int id) override {
    std::lock_guard lock(m_mutex);
    Record({"IsMenuItemChecked", id, false, {}, {}});
    return m_checked[id];
  }
  void ShowLog(bool show) override {
    std::lock_guard lock(m_mutex);
    m_logShown = show;
    Record({"ShowLog", 0, show, {}, {}});
  }
  void SetLogText(const std::string& text) override {
    std::lock_guard lock(m_mutex);
    m_box = text;
    Record({"SetLogText", 0, false, text, {}});
  }
  void AppendLogText(const std::string& piece) override {
    std::lock_guard lock(m_mutex);
    m_box += piece;
    Record({"AppendLogText", 0, false, piece, {}});
  }
  void RequestRepaint() override {
    std::lock_guard lock(m_mutex);
    ++m_repaints;
    Record({"RequestRepaint", 0, false, {}, {}});
  }
  void DrawNow() override {
    std::lock_guard lock(m_mutex);
    Record({"DrawNow", 0, false, {}, {}});
  }
  void MessageBox(const std::string& text, const std::string& caption) override {
    std::unique_lock lock(m_mutex);
    m_messages.push_back({text, caption});
    Record({"MessageBox", 0, false, text, caption});
    if (m_blockMessages && !m_closing) {
      m_messageBlocked = true;
      m_changed.notify_all();
      m_changed.wait(lock, [this] { return m_closing; });
      m_messageBlocked = false;
    }
  }
  void ErrorBox(const std::string& text) override {
    std::lock_guard lock(m_mutex);
    m_errors.push_back(text);
    Record({"ErrorBox", 0, false, text, {}});
  }
  std::optional<std::string> ChooseOpenFile() override {
    std::lock_guard lock(m_mutex);
    Record({"ChooseOpenFile", 0, false, {}, {}});
    return Next(m_openChoices);
  }
  std::optional<std::string> ChooseSaveFile() override {
    std::lock_guard lock(m_mutex);
    Record({"ChooseSaveFile", 0, false, {}, {}});
    return Next(m_saveChoices);
  }
  void EndProgram() override {
    std::lock_guard lock(m_mutex);
    m_ended = true;
    Record({"EndProgram", 0, false, {}, {}});
  }

  // ---- Scripting ----
  // What the next file dialogs answer; nothing queued means the user cancels.
  void QueueOpenFile(std::optional<std::string> path) {
    std::lock_guard lock(m_mutex);
    m_openChoices.push_back(std::move(path));
  }
  void QueueSaveFile(std::optional<std::string> path) {
    std::lock_guard lock(m_mutex);
    m_saveChoices.push_back(std::move(path));
  }
  // Message boxes stay open (the user does not answer) until Close().
  void BlockMessageBoxes() {
    std::lock_guard lock(m_mutex);
    m_blockMessages = true;
  }
  // The window is closing: a blocked box and every later one return at once.
  void Close() {
    std::lock_guard lock(m_mutex);
    m_closing = true;
    m_changed.notify_all();
  }

  // ---- Inspection ----
  std::vector<Call> Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
  }
  std::size_t CallCount() const {
    std::lock_guard lock(m_mutex);
    return m_calls.size();
  }
  void ClearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
  }
  std::string Box() const {
    std::lock_guard lock(m_mutex);
    return m_box;
  }
  bool ControlEnabled(int id) const { return Get(m_controlEnabled, id, true); }
  bool MenuEnabled(int id) const { return Get(m_menuEnabled, id, true); }
  bool MenuChecked(int id) const { return Get(m_checked, id, false); }
  std::string ControlText(int id) const { return Get(m_text, id, std::string()); }
  bool LogShown() const {
    std::lock_guard lock(m_mutex);
    return m_logShown;
  }
  std::vector<Message> Messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
  }
  std::vector<std::string> Errors() const {
    std::lock_guard lock(m_mutex);
    return m_errors;
  }
  int Repaints() const {
    std::lock_guard lock(m_mutex);
    return m_repaints;
  }
  bool Ended() const {
    std::lock_guard lock(m_mutex);
    return m_ended;
  }
  // Waits until a message box is held open by BlockMessageBoxes.
  bool WaitMessageBlocked() {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kTimeout, [this] { return m_messageBlocked; });
  }

 private:
  void Record(Call call) { m_calls.push_back(std::move(call)); }

  template <typename T>
  T Get(const std::map<int, T>& map, int id, T fallback) const {
    std::lock_guard lock(m_mutex);
    const auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
  }

  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<std::string> next = std::move(queue.front());
    queue.pop_front();
    return next;
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Call> m_calls;
  std::map<int, std::string> m_text;
  std::map<int, bool> m_controlEnabled;
  std::map<int, bool> m_menuEnabled;
  std::map<int, bool> m_checked;
  bool m_logShown = true;
  std::string m_box;
  int m_repaints = 0;
  std::vector<Message> m_messages;
  std::vector<std::string> m_errors;
  std::deque<std::optional<std::string>> m_openChoices;
  std::deque<std::optional<std::string>> m_saveChoices;
  bool m_blockMessages = false;
  bool m_messageBlocked = false;
  bool m_closing = false;
  bool m_ended = false;
};

// Time stands still at `seconds`; sleeps are recorded and return at once, except
// the one a test holds with HoldAt, which waits for Release or a stop request.
class CTestClock : public IRunClock {
 public:
  std::int64_t CalendarSeconds() override { return m_seconds.load(); }

  bool Sleep(int ms, std::stop_token stop) override {
    std::unique_lock lock(m_mutex);
    m_sleeps.push_back(ms);
    if (static_cast<int>(m_sleeps.size()) == m_holdAt) {
      m_held = true;
      m_changed.notify_all();
      m_changed.wait(lock, stop, [this] { return m_released; });
      m_held = false;
      m_heldEndedByStop = stop.stop_requested() && !m_released;
    }
    return !stop.stop_requested();
  }

  void SetSeconds(std::int64_t s) { m_seconds = s; }

  // Holds the n-th sleep from now on (1-based).
  void HoldAt(int n) {
    std::lock_guard lock(m_mutex);
    m_holdAt = static_cast<int>(m_sleeps.size()) + n;
    m_released = false;
  }
  bool WaitHeld() {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kTimeout, [this] { return m_held; });
  }
  void Release() {
    std::lock_guard lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
  }
  bool HeldEndedByStop() const {
    std::lock_guard lock(m_mutex);
    return m_heldEndedByStop;
  }
  std::vector<int> Sleeps() const {
    std::lock_guard lock(m_mutex);
    return m_sleeps;
  }
  void ClearSleeps() {
    std::lock_guard lock(m_mutex);
    m_sleeps.clear();
    m_holdAt = 0;
  }

 private:
  std::atomic<std::int64_t> m_seconds{1'000'000'000};
  mutable std::mutex m_mutex;
  std::condition_variable_any m_changed;
  std::vector<int> m_sleeps;
  int m_holdAt = 0;
  bool m_held = false;
  bool m_released = false;
  bool m_heldEndedByStop = false;
};
