// The stage driver: one NextStep emits at most one formula, chosen from the cases
// the current stage's detector reports on the live cube. The detector runs once per
// step and the chosen list is built once; the tables allow asking them repeatedly,
// and the results are the same.
#include "solver/solver.h"

#include "model/cube.h"

CSolver::CSolver(CCube* c) : cube(c), phase(0), finished(false), stage(0), turnCount(0) {}

void CSolver::Reset() {
  phase = 0;
  stage = 0;
  finished = false;
  turnCount = 0;
}

namespace {

// The lowest case number of first..last present in the list, or 0 when none is.
int FirstPresent(const CaseList& cases, int first, int last) {
  int best = 0;
  for (const std::int32_t c : cases) {
    if (c >= first && c <= last && (best == 0 || c < best)) best = c;
  }
  return best;
}

bool Present(const CaseList& cases, int code) {
  for (const std::int32_t c : cases) {
    if (c == code) return true;
  }
  return false;
}

}  // namespace

MoveList CSolver::Emit(int code) {
  MoveList moves = Formula(code);
  turnCount += static_cast<std::int32_t>(moves.size());
  return moves;
}

MoveList CSolver::NextStep() {
  switch (stage) {
    case 0: return StepFirstLayer(DetectCrossCases());
    case 1: return StepFirstLayer(DetectFirstCornerCases());
    case 2: return StepMiddleEdges();
    case 3: return StepLastCross();
    case 4: return StepLastEdges();
    case 5: return StepLastCorners();
    case 6: return StepCornerTwist();
    default: return MoveList();
  }
}

// Stages 0 and 1 share their table; only the detector differs.
MoveList CSolver::StepFirstLayer(const CaseList& cases) {
  if (phase == 0) {
    const int k = FirstPresent(cases, 1, 25);
    if (k == 0) return MoveList();  // the detector always reports 25 when nothing else applies
    phase = k;
    return Emit(k);
  }
  if (phase >= 1 && phase <= 24) {
    phase = 0;
    return MoveList();
  }
  if (phase >= 25 && phase <= 27) {
    if (Present(cases, 25)) {
      ++phase;
      return Emit(25);
    }
    phase = 0;
    return MoveList();
  }
  if (phase == 28) {
    phase = 0;
    ++stage;
  }
  return MoveList();
}

MoveList CSolver::StepMiddleEdges() {
  // Only the phases that ask the detector pay for it.
  if (phase == 0) {
    const CaseList cases = DetectMiddleEdgeCases();
    const int k = FirstPresent(cases, 1, 8);
    if (k != 0) {
      phase = k;
      return Emit(k);
    }
    if (Present(cases, 13)) {
      phase = 9;
      return Emit(13);
    }
    return MoveList();
  }
  if (phase >= 1 && phase <= 8) {
    phase = 0;
    return MoveList();
  }
  if (phase >= 9 && phase <= 11) {
    const CaseList cases = DetectMiddleEdgeCases();
    if (Present(cases, 13)) {
      ++phase;
      return Emit(13);
    }
    if (FirstPresent(cases, 1, 8) != 0) phase = 0;
    return MoveList();
  }
  if (phase == 12) {
    const int k = FirstPresent(DetectMiddleEdgeCases(), 9, 12);
    if (k != 0) {
      phase = k + 4;
      return Emit(k);
    }
    phase = 17;
    return MoveList();
  }
  if (phase >= 13 && phase <= 16) {
    phase = 0;
    return MoveList();
  }
  if (phase == 17) {
    phase = 0;
    stage = 3;
  }
  return MoveList();
}

MoveList CSolver::StepLastCross() {
  if (phase == 0) {
    const int k = FirstPresent(DetectLastCrossCases(), 1, 7);
    if (k != 0) {
      phase = k;
      return Emit(k);
    }
    phase = 8;
    return MoveList();
  }
  if (phase >= 1 && phase <= 7) {
    phase = 8;
  } else if (phase == 8) {
    phase = 0;
    stage = 4;
  }
  return MoveList();
}

// Stages 4 and 5 share phases 0..6: cases 1..3, then cases 4..5, each pass a single
// look at the cube followed by one empty step.
MoveList CSolver::StepTwoPasses(CaseList (CSolver::*detect)() const) {
  if (phase == 0 || phase == 4) {
    const bool firstPass = phase == 0;
    const int k = FirstPresent((this->*detect)(), firstPass ? 1 : 4, firstPass ? 3 : 5);
    if (k != 0) {
      phase = firstPass ? k : k + 1;
      return Emit(k);
    }
    phase = firstPass ? 4 : 7;
    return MoveList();
  }
  phase = phase <= 3 ? 4 : 7;  // phases 1..3 and 5..6
  return MoveList();
}

MoveList CSolver::StepLastEdges() {
  if (phase >= 0 && phase <= 6) return StepTwoPasses(&CSolver::DetectLastEdgeCases);
  if (phase == 7) {
    phase = 8;
    if (Present(DetectLastEdgeCases(), 6)) return Emit(6);
    return MoveList();
  }
  if (phase == 8) {
    phase = 0;
    stage = 5;
  }
  return MoveList();
}

MoveList CSolver::StepLastCorners() {
  if (phase >= 0 && phase <= 6) return StepTwoPasses(&CSolver::DetectLastCornerCases);
  if (phase == 7) {
    phase = 0;
    stage = 6;
  }
  return MoveList();
}

MoveList CSolver::StepCornerTwist() {
  // Four corners, each treated at 6-2-3: phases 0, 4, 8 and 12 twist it, the
  // phase after brings the next corner there with formula 3.
  if (phase == 0 || phase == 4 || phase == 8 || phase == 12) {
    const int k = FirstPresent(DetectCornerTwistCases(), 1, 2);
    if (k != 0) {
      phase += k;
      return Emit(k);
    }
    phase += 3;
    return MoveList();
  }
  if ((phase >= 1 && phase <= 3) || (phase >= 5 && phase <= 7) || (phase >= 9 && phase <= 11)) {
    phase = (phase / 4 + 1) * 4;
    return Emit(3);
  }
  if ((phase >= 13 && phase <= 15) || phase == 16) {
    // Align the face-6 layer: at most three more turns.
    if (Present(DetectCornerTwistCases(), 3)) {
      phase = 18;
      return MoveList();
    }
    phase = phase == 16 ? 17 : 16;
    return Emit(3);
  }
  if (phase == 17) {
    phase = 18;
    if (!Present(DetectCornerTwistCases(), 3)) return Emit(3);
    return MoveList();
  }
  if (phase == 18) {
    stage = 7;
    finished = true;
  }
  return MoveList();
}
