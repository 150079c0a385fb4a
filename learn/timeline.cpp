/*
 * Lays a plan out as one list of quarter turns and answers questions about a marker on it. The
 * constructor derives the moves, the formulas and the seven stage spans once; after that MoveTo
 * changes nothing but the marker, and the queries compute their answers from it or from the turn
 * passed in. Boundary 4 has move 3 behind it and move 4 ahead.
 */
#include "learn/timeline.h"

#include <algorithm>
#include <utility>

CTimeline::CTimeline(SolutionPlan plan) : m_plan(std::move(plan)) {
  for (std::size_t i = 0; i < m_plan.steps.size(); ++i) {
    const PlanStep& step = m_plan.steps[i];
    for (const Move& move : step.moves) m_moves.push_back(move);
    if (step.moves.empty()) continue;
    const int length = static_cast<int>(step.moves.size());
    m_formulas.push_back({static_cast<int>(i), step.stage, step.firstTurn, length});
    Stage& stage = m_stages[std::clamp(step.stage, 0, 6)];
    if (stage.formulas == 0) stage.first = step.firstTurn;
    // From the stage's first formula to the end of its latest: formulas at 4 with 3 turns and at 7
    // with 4 give 7 + 4 - 4 = 7.
    stage.length = step.firstTurn + length - stage.first;
    ++stage.formulas;
  }
  // A stage without a turn sits where the next one begins.
  int next = Turns();
  // Backwards, so that several empty stages in a row all get the start of the next one that turns
  // something, or Turns() at the end.
  for (int s = 6; s >= 0; --s) {
    if (m_stages[s].formulas == 0) m_stages[s].first = next;
    next = m_stages[s].first;
  }
}

void CTimeline::MoveTo(int turn) {
  m_nMarker = std::clamp(turn, 0, Turns());
}

CCube CTimeline::CubeAt(int turn) const {
  return CubeAtTurn(m_plan, turn);
}

Move CTimeline::MoveAt(int turn) const {
  return m_moves[static_cast<std::size_t>(std::clamp(turn, 0, Turns() - 1))];
}

std::optional<Move> CTimeline::NextMove() const {
  if (m_nMarker >= Turns()) return std::nullopt;
  return MoveAt(m_nMarker);
}

std::optional<Move> CTimeline::LastMove() const {
  if (m_nMarker <= 0) return std::nullopt;
  return MoveAt(m_nMarker - 1);
}

int CTimeline::FormulaAtMarker() const {
  if (m_formulas.empty()) return -1;
  // The first formula that ends after the marker holds the next turn.
  const auto it = std::upper_bound(m_formulas.begin(), m_formulas.end(), m_nMarker,
                                   [](int turn, const Formula& f) { return turn < f.End(); });
  // With formulas [0, 4) and [4, 7), marker 4 finds the second; marker 7 finds none and stays in
  // the last.
  if (it == m_formulas.end()) return static_cast<int>(m_formulas.size()) - 1;
  return static_cast<int>(it - m_formulas.begin());
}

int CTimeline::StageAtMarker() const {
  const int formula = FormulaAtMarker();
  return formula < 0 ? 0 : m_formulas[static_cast<std::size_t>(formula)].stage;
}

int CTimeline::FormulaNumberInStage(int formula) const {
  if (formula < 0 || formula >= static_cast<int>(m_formulas.size())) return 0;
  const int stage = m_formulas[static_cast<std::size_t>(formula)].stage;
  int number = 0;
  for (int i = 0; i <= formula; ++i) number += m_formulas[static_cast<std::size_t>(i)].stage == stage ? 1 : 0;
  return number;
}

int CTimeline::NextFormulaStart() const {
  for (const Formula& f : m_formulas)
    if (f.first > m_nMarker) return f.first;
  return Turns();
}

// The comparison is strict: from inside a formula this goes to its own start, and from there to
// the one before.
int CTimeline::PreviousFormulaStart() const {
  for (auto it = m_formulas.rbegin(); it != m_formulas.rend(); ++it)
    if (it->first < m_nMarker) return it->first;
  return 0;
}

int CTimeline::NextStageStart() const {
  for (const Stage& stage : m_stages)
    if (stage.formulas > 0 && stage.first > m_nMarker) return stage.first;
  return Turns();
}

int CTimeline::PreviousStageStart() const {
  for (int s = 6; s >= 0; --s)
    if (m_stages[s].formulas > 0 && m_stages[s].first < m_nMarker) return m_stages[s].first;
  return 0;
}
