#pragma once

// A plan of the whole assembly seen as a timeline of quarter turns: a marker stands at
// a turn boundary 0..turns (the number of the plan's turns already played), and the
// cube shows the plan's start after exactly that many turns. Formulas are the plan's
// steps that turn something; stages are the solver's stages 0..6.

#include <optional>
#include <vector>

#include "model/cube.h"
#include "model/move.h"
#include "solver/plan.h"

class CTimeline {
 public:
  // One formula of the plan: its step, and its turns [first, first + moves.size()).
  struct Formula {
    int step = 0;  // index in the plan's steps
    int stage = 0;
    int first = 0;
    int length = 0;
    int End() const { return first + length; }
  };
  // One stage's part of the timeline; a stage that turns nothing has length 0.
  struct Stage {
    int first = 0;
    int length = 0;
    int formulas = 0;  // how many formulas it plays
  };

  CTimeline() = default;
  explicit CTimeline(SolutionPlan plan);

  const SolutionPlan& Plan() const { return m_plan; }
  int Turns() const { return m_plan.turns; }
  int Marker() const { return m_nMarker; }
  // Moves the marker, clamped to 0..Turns().
  void MoveTo(int turn);

  // The cube at the marker, or at any boundary.
  CCube Cube() const { return CubeAt(m_nMarker); }
  CCube CubeAt(int turn) const;

  // The move that would be played next, and the one that was played last.
  std::optional<Move> NextMove() const;
  std::optional<Move> LastMove() const;
  // The move at turn index t (0..Turns()-1).
  Move MoveAt(int turn) const;

  const std::vector<Formula>& Formulas() const { return m_formulas; }
  const Stage& StageInfo(int stage) const { return m_stages[static_cast<std::size_t>(stage)]; }
  // The formula that the marker is in: the one that holds the next turn, or at the
  // end the last one. -1 for a plan without a turn.
  int FormulaAtMarker() const;
  // Its stage, and its number 1..n among the formulas of that stage.
  int StageAtMarker() const;
  int FormulaNumberInStage(int formula) const;

  // The turn boundaries the keys jump to: the start of the next or the previous
  // formula (the end of the plan, or its start, when there is none that way), and the
  // same for stages.
  int NextFormulaStart() const;
  int PreviousFormulaStart() const;
  int NextStageStart() const;
  int PreviousStageStart() const;

 private:
  SolutionPlan m_plan;
  std::vector<Move> m_moves;  // the plan's turns in order
  std::vector<Formula> m_formulas;
  Stage m_stages[7] = {};
  int m_nMarker = 0;
};
