#pragma once

// The session replay's only contact with the run control: every command and query
// that the replay makes goes through one of these functions, so that a change of
// the run control's interface changes only the few lines here and none of the
// transcripts.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

#include "model/cube.h"
#include "model/move.h"
#include "run/cube_file.h"
#include "run/run_control.h"
#include "session_replay.h"

namespace session {

// The most undo entries kept (the long sessions go past it).
inline constexpr std::size_t kHistoryDepth = CRunControl::kHistoryDepth;

inline void Start(CRunControl& ctl) {
  ctl.Start();
}
inline void New(CRunControl& ctl) {
  ctl.OnNew();
}
// Open of a file the user chose.
inline void Open(CRunControl& ctl, CReplayWindow& /*window*/, const std::string& path) {
  ctl.OnOpen(path);
}
// Save to a file the user chose.
inline void Save(CRunControl& ctl, CReplayWindow& /*window*/, const std::string& path) {
  ctl.OnSave(path);
}
inline void SmallStep(CRunControl& ctl) {
  ctl.OnSmallStep();
}
inline void BigStep(CRunControl& ctl) {
  ctl.OnBigStep();
}
inline void Auto(CRunControl& ctl) {
  ctl.OnAuto();
}
inline void Shuffle(CRunControl& ctl) {
  ctl.OnShuffle();
}
inline void Pause(CRunControl& ctl) {
  ctl.OnPause();
}
inline void Turn(CRunControl& ctl, int face, bool dir) {
  ctl.OnTurn(face, dir);
}
inline void PlayMoves(CRunControl& ctl, const MoveList& moves) {
  ctl.OnPlayMoves(moves);
}
inline void StopMoves(CRunControl& ctl) {
  ctl.OnStopRun();
}
// The colour editor's change (or any whole arrangement with its log note).
inline void SetCube(CRunControl& ctl, const CCube& cube, LogNote note) {
  ctl.OnSetCube(cube, note);
}
inline void Undo(CRunControl& ctl) {
  ctl.OnUndo();
}
inline void Redo(CRunControl& ctl) {
  ctl.OnRedo();
}
inline void Delay(CRunControl& ctl, int ms) {
  ctl.OnDelay(ms);
}

// ---- Queries ----
inline bool WaitIdleFor(CRunControl& ctl, std::chrono::milliseconds timeout) {
  return ctl.WaitIdleFor(timeout);
}
inline bool IsRunning(const CRunControl& ctl) {
  return ctl.IsRunning();
}
inline bool IsPauseWaiting(const CRunControl& ctl) {
  return ctl.IsPauseWaiting();
}
inline std::string LogText(const CRunControl& ctl) {
  return ctl.LogText();
}
inline bool CanUndo(const CRunControl& ctl) {
  return ctl.CanUndo();
}
inline bool CanRedo(const CRunControl& ctl) {
  return ctl.CanRedo();
}
// Only while no worker runs.
inline CCube CubeCopy(CRunControl& ctl) {
  std::lock_guard lock(ctl.CubeMutex());
  return ctl.Cube();
}
inline std::string CubeText(CRunControl& ctl) {
  return CubeFileText(CubeCopy(ctl));
}

}  // namespace session
