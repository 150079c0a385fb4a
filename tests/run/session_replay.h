#pragma once

// Seeded sessions of user commands, played against the run control with the
// recording window and the test clock, each written down as a transcript: one line
// per command with everything the run control showed during it. The transcripts are
// kept as hashes in session_replay_golden.txt, and
// session_replay_test.cpp replays every seed against them (its header says how to
// rewrite the file and how to look at a transcript).
//
// Every call of the run control's commands and queries is in session_adapter.h;
// this driver only decides what to do and writes down what happened.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "recording_window.h"

// The recording window, also keeping every operation as a line of the transcript,
// with the thread it came from: the session's own thread ("main") or a worker.
// Operations of the two are kept apart, as their order across threads is not fixed
// everywhere.
class CReplayWindow : public CRecordingWindow {
 public:
  struct Event {
    bool main = true;
    // A message or error box, also listed on its own in the transcript.
    bool box = false;
    std::string text;
  };

  void StateChanged(const RunState& state) override;
  void LogCleared() override;
  void LogAdded(const LogRecord& record) override;
  void LogUpdated(const LogRecord& record) override;
  void TurnPlayed(int face, bool dir, int delayMs) override;
  void DrawNow() override;
  void MessageBox(const Message& text, const Message& caption) override;
  void ErrorBox(const Message& text) override;
  // While set, a state handed out by the session's own thread is written down only
  // by its pause flag and pace: it was taken while a worker ran on, so the rest of
  // it depends on how far the worker had got (the pause that lets a waiting
  // automatic run go on).
  void SetRacy(bool racy);
  // The operations since the last call, in the order each thread made them.
  std::vector<Event> TakeEvents();

 private:
  void Note(std::string text, bool box = false);

  const std::thread::id m_main = std::this_thread::get_id();
  std::mutex m_eventMutex;
  std::vector<Event> m_events;
  // The last log record the window got, to write down what a grown one added.
  std::optional<LogRecord> m_last;
  bool m_bRacy = false;
};

// A run state as the transcript writes it, without its revision.
std::string StateText(const RunState& state);

// The 64-bit FNV-1a hash of the bytes.
std::uint64_t Fnv1a64(std::string_view bytes);

// The seeds of the golden file: 1..300 (20..40 commands each) and a few long
// sessions (1001..) that go past the undo history's depth.
std::vector<std::uint64_t> ReplaySeeds();

struct ReplayResult {
  std::string transcript;
  // How often each command and a few outcomes occurred, to check that the seeds
  // reach every path they are meant to.
  std::map<std::string, int> coverage;
  // Empty, or why the session stopped early (a worker that did not end).
  std::string failure;
};

// Plays one seeded session. folder is an empty folder of its own for the session's
// files; tmpRoot, a prefix of it, is written "<tmp>" wherever a message names it,
// so that the transcript does not depend on where the temporary files went.
ReplayResult ReplaySession(std::uint64_t seed, const std::string& folder, const std::string& tmpRoot);
