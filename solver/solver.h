#pragma once

#include <cstdint>
#include <list>

#include "model/move.h"

class CCube;

// Case numbers reported by a stage detector, in the order of its tests.
using CaseList = std::list<std::int32_t>;

// The layer-by-layer assembler. It never turns the cube: each NextStep reads the
// stickers afresh and returns the next formula to play (or nothing).
class CSolver {
 public:
  CCube* cube;
  std::int32_t phase;
  bool finished;
  std::int32_t stage;
  std::int32_t turnCount;

  explicit CSolver(CCube* c);
  virtual ~CSolver() = default;

  void Reset();
  MoveList NextStep();

  // Formula library.
  MoveList Formula(int code) const;
  void AddMove(MoveList& list, int face, bool dir) const;
  bool HasCase(int code, CaseList cases) const;
  bool SameColors(int a, int b, int c, int d, int e, int f) const;

  // Stage detectors.
  CaseList DetectCrossCases() const;
  CaseList DetectFirstCornerCases() const;
  CaseList DetectMiddleEdgeCases() const;
  CaseList DetectLastCrossCases() const;
  CaseList DetectLastEdgeCases() const;
  CaseList DetectLastCornerCases() const;
  CaseList DetectCornerTwistCases() const;

 private:
  // Builds formula `code` of the current stage and adds its length to turnCount.
  MoveList Emit(int code);
  // One step of each stage's table.
  MoveList StepFirstLayer(const CaseList& cases);
  MoveList StepMiddleEdges();
  MoveList StepLastCross();
  MoveList StepTwoPasses(CaseList (CSolver::*detect)() const);
  MoveList StepLastEdges();
  MoveList StepLastCorners();
  MoveList StepCornerTwist();
};
