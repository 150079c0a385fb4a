#pragma once

// solver/: the assembler, the reachability check and the step bounds. It reads the
// cube of model/ and uses the standard library only: no toolkit, no drawing, no threads.

#include <cstdint>

#include "model/move.h"

class CCube;

// What the row behind one NextStep chose. The solver keeps it for whoever shows the
// assembly step by step; it plays no part in the next step.
struct StepChoice {
  // The case k that the deciding row's look found; 0 when that row looks for none or
  // found none of its cases.
  std::int32_t caseFound = 0;
  // The code of the formula returned, in the variant of the stage the step was taken
  // in; 0 when the list is empty.
  std::int32_t formula = 0;
};

// The layer-by-layer assembler. It never turns the cube: each NextStep reads the
// stickers afresh and returns the next formula to play (or nothing). Its only memory
// is the stage it is in and how far it has got in that stage's pass (the phase).
class CSolver {
 public:
  // The cube is not owned and must outlive the solver.
  explicit CSolver(const CCube* cube);
  virtual ~CSolver() = default;

  // Back to stage 0, phase 0, not finished, no turns counted, no choice; the cube stays.
  void Reset();
  // One row of the current stage's table: a formula's whole move list, or an empty
  // list. Empty and unchanged at stage 7 and at a phase that no row lists.
  MoveList NextStep();

  const CCube* Cube() const { return cube; }
  // Position within the current stage's pass.
  std::int32_t Phase() const { return phase; }
  // True once the pass of stage 6 has ended (stage 7); not a check of the cube.
  bool Finished() const { return finished; }
  // 0..6, and 7 once finished.
  std::int32_t Stage() const { return stage; }
  // Quarter turns in every list NextStep returned since construction or Reset.
  std::int32_t TurnCount() const { return turnCount; }
  // What the last NextStep chose; {0, 0} before the first one and after a step that
  // did nothing (stage 7, a phase that no row lists).
  StepChoice LastChoice() const { return lastChoice; }

 private:
  // The tests place a solver at any stage and phase, including ones no table lists.
  friend class CSolverProbe;

  const CCube* cube;
  std::int32_t phase = 0;
  bool finished = false;
  std::int32_t stage = 0;
  std::int32_t turnCount = 0;
  StepChoice lastChoice;
};
