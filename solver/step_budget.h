#pragma once

// Bounds the steps of each stage group so that an arrangement no sequence of turns
// produces (only a loaded cube file gives one) cannot keep the solver going for
// ever: stages 0 to 2 can cycle without end on such a cube.
//
// Stage groups: 0, 1, 2, and 3..6 together. Bounds 40, 48, 50, 24 steps (counting the
// empty step that ends a stage): the most that any reachable arrangement needs.
class CStepBudget {
 public:
  static constexpr int kGroups = 4;
  static constexpr int kBounds[kGroups] = {40, 48, 50, 24};

  // Call whenever the solver is Reset.
  void Reset();
  // Call once after every NextStep with the solver's stage before and after the step.
  // Returns false when the step made the group of stageBefore exceed its bound: the
  // arrangement cannot be solved. Steps taken at stage 7 (finished) count nowhere.
  bool Count(int stageBefore, int stageAfter);

  // The group of a stage 0..6, or -1 for any other value.
  static int GroupOf(int stage);
  // Steps counted so far in a group 0..3.
  int Steps(int group) const { return steps[group]; }

 private:
  int steps[kGroups] = {};
};
