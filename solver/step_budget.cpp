#include "solver/step_budget.h"

void CStepBudget::Reset() {
  for (int& s : steps) s = 0;
}

int CStepBudget::GroupOf(int stage) {
  if (stage < 0 || stage > 6) return -1;
  return stage < 3 ? stage : 3;
}

bool CStepBudget::Count(int stageBefore, int /*stageAfter*/) {
  // The step that ends a stage belongs to the stage it ends, so only the stage
  // before the step matters.
  const int group = GroupOf(stageBefore);
  if (group < 0) return true;
  ++steps[group];
  return steps[group] <= kBounds[group];
}
