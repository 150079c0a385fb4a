#pragma once

#include "solver/solver.h"

// Puts a solver at a stage and phase directly, as no sequence of steps would: to try
// one row of a table, or a phase that no row lists.
class CSolverProbe {
 public:
  static void Place(CSolver& solver, int stage, int phase) {
    solver.stage = stage;
    solver.phase = phase;
  }
};
