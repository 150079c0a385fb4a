/*
 * Keeps an attempt as the list of cubes passed through, the start first and one more for each
 * quarter turn. Follow extends or shortens that list, then Judge works out progress, the turn
 * budget and the lesson's next step from it. Stuck, Hint and Mask only read what Judge left, so a
 * change to the list must be followed by Judge.
 */
#include "learn/practice_session.h"

#include <algorithm>

#include "learn/roles.h"
#include "solver/plan.h"

namespace learn {

namespace {

constexpr int kStages = 7;
// A typed sequence may run this far ahead of the window before it looks.
constexpr int kTurnsAhead = 3;

Lesson LessonOf(const CCube& cube) {
  return MakeLesson(PlanSolution(cube));
}

CCube Turned(CCube cube, const Move& move) {
  cube.TurnFace(move.face, move.dir);
  return cube;
}

// Exactly `depth` quarter turns that take `from` to `to`, if there are.
std::optional<std::vector<Move>> TurnsBetween(const CCube& from, const CCube& to, int depth) {
  // Twelve turns are tried at each level, so a search of depth 3 can compare up to 1728 cubes.
  if (depth == 0) return from == to ? std::optional(std::vector<Move>()) : std::nullopt;
  for (int face = 1; face <= 6; ++face)
    for (const bool dir : {true, false}) {
      if (auto rest = TurnsBetween(Turned(from, {face, dir}), to, depth - 1)) {
        rest->insert(rest->begin(), Move{face, dir});
        return rest;
      }
    }
  return std::nullopt;
}

// The fewest quarter turns from `from` to `to`, up to kTurnsAhead.
std::optional<std::vector<Move>> FewestTurns(const CCube& from, const CCube& to) {
  // Shallow depths come first because one turn also equals three the other way, which would
  // otherwise be recorded as three.
  for (int depth = 1; depth <= kTurnsAhead; ++depth)
    if (auto turns = TurnsBetween(from, to, depth)) return turns;
  return std::nullopt;
}

// The pieces of the stage done, counted only while the earlier stages stand.
int Counted(const StageProgress& p) {
  // -1 ranks below a stage with nothing done, so rebuilding broken earlier stages counts as a gain
  // over it.
  return p.earlierIntact ? p.done : -1;
}

}  // namespace

PracticeSession::PracticeSession(const CCube& start, int stage)
    : m_nStage(stage < 0 ? FirstOpenStage(start) : std::min(stage, kStages)), m_path{start} {
  if (m_nStage < kStages) {
    for (const LessonStep& step : LessonOf(start).steps) {
      if (step.stage != m_nStage) continue;
      m_nLessonTurns += static_cast<int>(step.moves.size());
      // A step without a formula leaves the pointer null, so the stage's first step that has one
      // supplies it.
      if (m_pCaseFormula == nullptr) m_pCaseFormula = step.formula;
    }
  }
  Judge();
}

PracticeSession::Change PracticeSession::Follow(const CCube& cube, bool takenBack) {
  if (cube == m_path.back()) return Change::kNone;
  if (!takenBack) {
    if (const std::optional<std::vector<Move>> turns = FewestTurns(m_path.back(), cube)) {
      for (const Move& move : *turns) m_path.push_back(Turned(m_path.back(), move));
      Judge();
      return Change::kTurn;
    }
  }
  // The search starts just before the last cube and takes the latest match, so the fewest turns
  // are dropped.
  for (std::size_t i = m_path.size() - 1; i-- > 0;) {
    if (m_path[i] == cube) {
      m_path.resize(i + 1);
      // Later indexes will be filled by other cubes, whose budgets must be worked out afresh.
      std::erase_if(m_budgets, [i](const auto& kv) { return kv.first > i; });
      Judge();
      return Change::kBack;
    }
  }
  return Change::kOther;
}

void PracticeSession::Judge() {
  m_progress = JudgeStage(m_path.back(), m_nStage);
  // JudgeStage knows no stage 7 and reports it as incomplete.
  if (m_nStage >= kStages) m_progress.complete = true;
  // The last turn after which one more piece stood done than ever before on the way.
  std::size_t at = 0;
  // With counts 1, -1, 1, 2 along the way, at ends as 3: regaining a lost piece is no progress.
  int best = Counted(JudgeStage(m_path.front(), m_nStage));
  for (std::size_t i = 1; i < m_path.size(); ++i) {
    const int counted = Counted(JudgeStage(m_path[i], m_nStage));
    if (counted > best) {
      best = counted;
      at = i;
    }
  }
  // A new piece: the hints begin again from the first.
  if (at > m_nProgressAt) m_nHintLevel = 0;
  m_nProgressAt = at;
  if (!m_progress.complete && !m_budgets.contains(at)) m_budgets[at] = TurnsToNextPiece(at);

  m_next.reset();
  if (m_progress.complete) return;
  const Lesson lesson = LessonOf(m_path.back());
  // The step may belong to an earlier stage when the learner has disturbed it; the hints then lead
  // through the repair.
  if (!lesson.steps.empty() && lesson.steps.front().stage <= m_nStage) m_next = lesson.steps.front();
}

int PracticeSession::TurnsToNextPiece(std::size_t i) {
  CCube cube = m_path[i];
  const int base = Counted(JudgeStage(cube, m_nStage));
  int turns = 0;
  for (const LessonStep& step : LessonOf(cube).steps) {
    if (step.stage > m_nStage) break;
    for (const Move& move : step.moves) cube.TurnFace(move.face, move.dir);
    turns += static_cast<int>(step.moves.size());
    const StageProgress p = JudgeStage(cube, m_nStage);
    if (p.complete || Counted(p) > base) break;
  }
  return turns;
}

bool PracticeSession::Stuck() const {
  if (m_progress.complete) return false;
  const auto budget = m_budgets.find(m_nProgressAt);
  if (budget == m_budgets.end() || budget->second <= 0) return false;
  // With the last piece done at turn 4 and a budget of 7, this holds from turn 11.
  return Turns() - static_cast<int>(m_nProgressAt) >= budget->second;
}

bool PracticeSession::AskHint() {
  if (m_progress.complete || !m_next || m_nHintLevel >= 3) return false;
  ++m_nHintLevel;
  // Unlike the level, this total never falls when a new piece is done or a turn is taken back.
  ++m_nHintsUsed;
  return true;
}

PracticeHint PracticeSession::Hint() const {
  PracticeHint hint;
  if (!m_next) return hint;
  hint.level = m_nHintLevel;
  const LessonStep& step = *m_next;
  if (hint.level >= 1) hint.focus = step.at ? std::vector<Place>{*step.at} : step.focus;
  if (hint.level >= 2) {
    hint.home = step.piece;
    hint.front = step.front;
  }
  if (hint.level >= 3) {
    hint.formula = step.formula;
    hint.letters = HeldLetters(step);
    if (!step.moves.empty()) hint.next = step.moves.front();
  }
  return hint;
}

view::StageMask PracticeSession::Mask() const {
  if (m_nStage >= kStages) return {};
  const PracticeHint hint = Hint();
  return MaskOf(m_path.back(), m_nStage, PlaceBits(hint.focus), hint.home ? PlaceBit(*hint.home) : 0);
}

PracticeOutcome PracticeSession::Outcome(bool success, int seconds) const {
  PracticeOutcome out;
  out.stage = m_nStage;
  out.formula = m_pCaseFormula;
  out.success = success;
  out.hints = m_nHintsUsed;
  out.seconds = seconds;
  return out;
}

}  // namespace learn
