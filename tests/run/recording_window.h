#pragma once

// Headless doubles for the run control's tests: a window that records every
// operation and keeps what a real window would show (the newest run state, the log
// text built from the records it was told about, the turns), and a clock whose time stands still and whose
// sleeps return at once unless a test holds one.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

#include "model/move.h"
#include "run/run_control.h"
#include "run/move_log.h"
#include "run/window_ops.h"

inline constexpr std::chrono::seconds kTimeout{30};

// One window operation, in the order the window got them.
struct Call {
  std::string op;
  std::string text;
  std::string caption;
};

// A message box as the user reads it in Russian.
struct ShownBox {
  std::string text;
  std::string caption;
  friend bool operator==(const ShownBox&, const ShownBox&) = default;
  friend void PrintTo(const ShownBox& m, std::ostream* os) { *os << m.caption << ": " << m.text; }
};

// A turn the window was told about, with the pause that follows it.
struct PlayedTurn {
  Move move;
  int delayMs;
};

inline void PrintTo(RunKind kind, std::ostream* os) {
  static const char* const names[] = {"idle", "shuffle", "small step", "big step", "auto", "moves"};
  *os << names[static_cast<int>(kind)];
}
inline void PrintTo(const RunCommands& c, std::ostream* os) {
  *os << "{file " << c.file << ", small " << c.smallStep << ", big " << c.bigStep << ", auto " << c.autoRun
      << ", shuffle " << c.shuffle << ", pause " << c.pause << ", edit " << c.edit << "}";
}

class CRecordingWindow : public IWindowOps {
 public:
  // ---- IWindowOps ----
  void StateChanged(const RunState& state) override {
    std::lock_guard lock(m_mutex);
    m_states.push_back(state);
    // As the window does: an older state that arrives late is not shown.
    if (state.revision > m_state.revision) m_state = state;
    Record({"StateChanged", {}, {}});
  }
  void LogCleared() override {
    std::lock_guard lock(m_mutex);
    m_box.clear();
    m_last.reset();
    Record({"LogCleared", {}, {}});
  }
  // The text each record adds, as a log panel shows it growing: a whole record, or
  // the piece by which the last one grew.
  void LogAdded(const LogRecord& record) override {
    std::lock_guard lock(m_mutex);
    const std::string piece = RenderLogRecord(record);
    m_box += piece;
    m_last = record;
    Record({"LogAdded", piece, {}});
  }
  void LogUpdated(const LogRecord& record) override {
    std::lock_guard lock(m_mutex);
    const std::string before = m_last ? RenderLogRecord(*m_last) : std::string();
    const std::string after = RenderLogRecord(record);
    const std::string piece = after.starts_with(before) ? after.substr(before.size()) : "<not grown> " + after;
    m_box += piece;
    m_last = record;
    Record({"LogUpdated", piece, {}});
  }
  void TurnPlayed(int face, bool dir, int delayMs) override {
    std::lock_guard lock(m_mutex);
    m_turns.push_back({Move{face, dir}, delayMs});
    Record({"TurnPlayed", MoveText(Move{face, dir}), {}});
  }
  void DrawNow() override {
    std::lock_guard lock(m_mutex);
    Record({"DrawNow", {}, {}});
  }
  void MessageBox(const ::Message& message, const ::Message& title) override {
    const std::string text = MessageText(message);
    const std::string caption = MessageText(title);
    std::unique_lock lock(m_mutex);
    m_messages.push_back({text, caption});
    Record({"MessageBox", text, caption});
    if (m_bBlockMessages && !m_bClosing) {
      m_bMessageBlocked = true;
      m_changed.notify_all();
      m_changed.wait(lock, [this] { return m_bClosing; });
      m_bMessageBlocked = false;
    }
  }
  void ErrorBox(const ::Message& message) override {
    const std::string text = MessageText(message);
    std::lock_guard lock(m_mutex);
    m_errors.push_back(text);
    Record({"ErrorBox", text, {}});
  }

  // ---- Scripting ----
  // Message boxes stay open (the user does not answer) until Close().
  void BlockMessageBoxes() {
    std::lock_guard lock(m_mutex);
    m_bBlockMessages = true;
  }
  // The window is closing: a blocked box and every later one return at once.
  void Close() {
    std::lock_guard lock(m_mutex);
    m_bClosing = true;
    m_changed.notify_all();
  }

  // ---- Inspection ----
  std::vector<Call> Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
  }
  // The names of the operations, in order.
  std::vector<std::string> Ops() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> ops;
    for (const Call& c : m_calls) ops.push_back(c.op);
    return ops;
  }
  std::size_t CallCount() const {
    std::lock_guard lock(m_mutex);
    return m_calls.size();
  }
  void ClearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
    m_states.clear();
  }
  // The state on show: the newest one the window got.
  RunState State() const {
    std::lock_guard lock(m_mutex);
    return m_state;
  }
  // Every state the window got, in the order it got them (since ClearCalls).
  std::vector<RunState> States() const {
    std::lock_guard lock(m_mutex);
    return m_states;
  }
  std::string Box() const {
    std::lock_guard lock(m_mutex);
    return m_box;
  }
  std::vector<PlayedTurn> Turns() const {
    std::lock_guard lock(m_mutex);
    return m_turns;
  }
  MoveList TurnMoves() const {
    std::lock_guard lock(m_mutex);
    MoveList moves;
    for (const PlayedTurn& t : m_turns) moves.push_back(t.move);
    return moves;
  }
  int TurnCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_turns.size());
  }
  void ClearTurns() {
    std::lock_guard lock(m_mutex);
    m_turns.clear();
  }
  std::vector<ShownBox> Messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
  }
  std::vector<std::string> Errors() const {
    std::lock_guard lock(m_mutex);
    return m_errors;
  }
  // Waits until a message box is held open by BlockMessageBoxes.
  bool WaitMessageBlocked() {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kTimeout, [this] { return m_bMessageBlocked; });
  }

 private:
  void Record(Call call) { m_calls.push_back(std::move(call)); }

  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Call> m_calls;
  RunState m_state;
  std::vector<RunState> m_states;
  std::string m_box;
  std::optional<LogRecord> m_last;
  std::vector<PlayedTurn> m_turns;
  std::vector<ShownBox> m_messages;
  std::vector<std::string> m_errors;
  bool m_bBlockMessages = false;
  bool m_bMessageBlocked = false;
  bool m_bClosing = false;
};

// Time stands still at `seconds`; sleeps are recorded and return at once, except
// the one a test holds with HoldAt, which waits for Release or a stop request.
class CTestClock : public IRunClock {
 public:
  std::int64_t CalendarSeconds() override { return m_nSeconds.load(); }

  bool Sleep(int ms, std::stop_token stop) override {
    std::unique_lock lock(m_mutex);
    m_sleeps.push_back(ms);
    if (static_cast<int>(m_sleeps.size()) == m_nHoldAt) {
      m_bHeld = true;
      m_changed.notify_all();
      m_changed.wait(lock, stop, [this] { return m_bReleased; });
      m_bHeld = false;
      m_bHeldEndedByStop = stop.stop_requested() && !m_bReleased;
    }
    return !stop.stop_requested();
  }

  void SetSeconds(std::int64_t s) { m_nSeconds = s; }

  // Holds the n-th sleep from now on (1-based).
  void HoldAt(int n) {
    std::lock_guard lock(m_mutex);
    m_nHoldAt = static_cast<int>(m_sleeps.size()) + n;
    m_bReleased = false;
  }
  bool WaitHeld() {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kTimeout, [this] { return m_bHeld; });
  }
  void Release() {
    std::lock_guard lock(m_mutex);
    m_bReleased = true;
    m_changed.notify_all();
  }
  bool HeldEndedByStop() const {
    std::lock_guard lock(m_mutex);
    return m_bHeldEndedByStop;
  }
  std::vector<int> Sleeps() const {
    std::lock_guard lock(m_mutex);
    return m_sleeps;
  }
  void ClearSleeps() {
    std::lock_guard lock(m_mutex);
    m_sleeps.clear();
    m_nHoldAt = 0;
  }

 private:
  std::atomic<std::int64_t> m_nSeconds{1'000'000'000};
  mutable std::mutex m_mutex;
  std::condition_variable_any m_changed;
  std::vector<int> m_sleeps;
  int m_nHoldAt = 0;
  bool m_bHeld = false;
  bool m_bReleased = false;
  bool m_bHeldEndedByStop = false;
};
