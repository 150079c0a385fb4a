// The stage driver: each stage's pass is a table of rows, one small loop reads them.
// One NextStep carries out the row that lists the current phase: it may look for
// cases on the live cube, emits at most one formula, and sets the next phase (and
// on the last row of a stage, the next stage).
#include "solver/solver.h"

#include <iterator>
#include <optional>
#include <span>

#include "model/cube.h"
#include "solver/detectors.h"
#include "solver/formulas.h"

namespace {

// How an outcome sets the phase: phase := (phase, or 0) + (k, or 0) + add, where k is
// the case that the row's look found.
struct PhaseRule {
  int add;
  bool plusPhase;
  bool plusK;
};
// phase := n
constexpr PhaseRule Set(int n) {
  return {n, false, false};
}
// phase := k + n
constexpr PhaseRule SetK(int n) {
  return {n, false, true};
}
// phase := phase + n
constexpr PhaseRule Add(int n) {
  return {n, true, false};
}
// phase := phase + k
constexpr PhaseRule AddK() {
  return {0, true, true};
}

constexpr int NextPhase(const PhaseRule& rule, int phase, int k) {
  return (rule.plusPhase ? phase : 0) + (rule.plusK ? k : 0) + rule.add;
}

// The formula an outcome emits: a code, nothing, or the case k that the look found.
constexpr int kNone = 0;
constexpr int kEmitK = -1;

constexpr bool kNextStage = true;

struct Outcome {
  int emit = kNone;
  PhaseRule phase = Add(0);
  bool nextStage = false;   // stage := stage + 1, after the phase is set
  bool tryNextRow = false;  // a second look in the same phase: the row below decides
};
// On a miss: the next row, which lists the same phases, looks for other cases.
constexpr Outcome kTryNextRow{kNone, Add(0), false, true};

struct Range {
  int first, last;
};
// A row that looks for nothing always takes its hit outcome.
constexpr Range kNoLook{0, 0};

struct PhaseRow {
  Range phases;
  // The cases to look for: a hit is the first present case k of first..last, tried in
  // increasing order; a miss is none of them present.
  Range cases;
  Outcome hit;
  Outcome miss = {};  // by default: nothing emitted, the phase unchanged
};

struct StageTable {
  CaseList (*detect)(const CCube&);
  std::span<const PhaseRow> rows;
  int lastPhase;  // the rows list exactly the phases 0..lastPhase
};

// clang-format off

// Stages 0 and 1. The detector reports 25 whenever none of 1..24 applies, so the look
// at phase 0 always hits.
constexpr PhaseRow kFirstLayerRows[] = {
    // phases    look for    on a hit                    on a miss
    {{ 0,  0},   { 1, 25},   {kEmitK, SetK(0)}},
    {{ 1, 24},   kNoLook,    {kNone, Set(0)}},
    {{25, 27},   {25, 25},   {25, Add(1)},               {kNone, Set(0)}},
    {{28, 28},   kNoLook,    {kNone, Set(0), kNextStage}},
};

// Stage 2. Insertions first; with nothing to insert, up to four search turns; then
// the first unsolved slot gets an edge of face 6. At phases 0 and 9..11 one of the
// two looks always hits: the detector reports 13 exactly when none of 1..8 holds.
constexpr PhaseRow kMiddleEdgeRows[] = {
    // phases    look for    on a hit                    on a miss
    {{ 0,  0},   { 1,  8},   {kEmitK, SetK(0)},          kTryNextRow},
    {{ 0,  0},   {13, 13},   {13, Set(9)}},
    {{ 1,  8},   kNoLook,    {kNone, Set(0)}},
    {{ 9, 11},   {13, 13},   {13, Add(1)},               kTryNextRow},
    {{ 9, 11},   { 1,  8},   {kNone, Set(0)}},
    {{12, 12},   { 9, 12},   {kEmitK, SetK(4)},          {kNone, Set(17)}},
    {{13, 16},   kNoLook,    {kNone, Set(0)}},
    {{17, 17},   kNoLook,    {kNone, Set(0), kNextStage}},
};

// Stage 3: one formula at most, chosen by the pattern of the face-6 edges.
constexpr PhaseRow kLastCrossRows[] = {
    // phases    look for    on a hit                    on a miss
    {{ 0,  0},   { 1,  7},   {kEmitK, SetK(0)},          {kNone, Set(8)}},
    {{ 1,  7},   kNoLook,    {kNone, Set(8)}},
    {{ 8,  8},   kNoLook,    {kNone, Set(0), kNextStage}},
};

// Stage 4: the face-6 edge of colour 2, then of colour 3, then of colour 4, each
// brought above its side face in one pass.
constexpr PhaseRow kLastEdgeRows[] = {
    // phases    look for    on a hit                    on a miss
    {{ 0,  0},   { 1,  3},   {kEmitK, SetK(0)},          {kNone, Set(4)}},
    {{ 1,  3},   kNoLook,    {kNone, Set(4)}},
    {{ 4,  4},   { 4,  5},   {kEmitK, SetK(1)},          {kNone, Set(7)}},
    {{ 5,  6},   kNoLook,    {kNone, Set(7)}},
    {{ 7,  7},   { 6,  6},   {6, Set(8)},                {kNone, Set(8)}},
    {{ 8,  8},   kNoLook,    {kNone, Set(0), kNextStage}},
};

// Stage 5: the corner of colours 2, 3, 6, then the one of colours 3, 4, 6.
constexpr PhaseRow kLastCornerRows[] = {
    // phases    look for    on a hit                    on a miss
    {{ 0,  0},   { 1,  3},   {kEmitK, SetK(0)},          {kNone, Set(4)}},
    {{ 1,  3},   kNoLook,    {kNone, Set(4)}},
    {{ 4,  4},   { 4,  5},   {kEmitK, SetK(1)},          {kNone, Set(7)}},
    {{ 5,  6},   kNoLook,    {kNone, Set(7)}},
    {{ 7,  7},   kNoLook,    {kNone, Set(0), kNextStage}},
};

// Stage 6: each corner in turn is twisted at 6-2-3 (phases 0, 4, 8, 12) and formula 3
// brings the next one there; then face 6 is aligned with at most three more turns.
// The stage ends whether or not the alignment was reached; the phase stays 18.
constexpr PhaseRow kCornerTwistRows[] = {
    // phases    look for    on a hit                    on a miss
    {{ 0,  0},   { 1,  2},   {kEmitK, AddK()},           {kNone, Add(3)}},
    {{ 1,  3},   kNoLook,    {3, Set(4)}},
    {{ 4,  4},   { 1,  2},   {kEmitK, AddK()},           {kNone, Add(3)}},
    {{ 5,  7},   kNoLook,    {3, Set(8)}},
    {{ 8,  8},   { 1,  2},   {kEmitK, AddK()},           {kNone, Add(3)}},
    {{ 9, 11},   kNoLook,    {3, Set(12)}},
    {{12, 12},   { 1,  2},   {kEmitK, AddK()},           {kNone, Add(3)}},
    {{13, 15},   { 3,  3},   {kNone, Set(18)},           {3, Set(16)}},
    {{16, 16},   { 3,  3},   {kNone, Set(18)},           {3, Set(17)}},
    {{17, 17},   { 3,  3},   {kNone, Set(18)},           {3, Set(18)}},
    {{18, 18},   kNoLook,    {kNone, Add(0), kNextStage}},
};

// kStages[stage]: its detector, its rows, and the last phase they list.
constexpr StageTable kStages[] = {
    {DetectCrossCases,       kFirstLayerRows,  28},
    {DetectFirstCornerCases, kFirstLayerRows,  28},
    {DetectMiddleEdgeCases,  kMiddleEdgeRows,  17},
    {DetectLastCrossCases,   kLastCrossRows,    8},
    {DetectLastEdgeCases,    kLastEdgeRows,     8},
    {DetectLastCornerCases,  kLastCornerRows,   7},
    {DetectCornerTwistCases, kCornerTwistRows, 18},
};

// clang-format on

constexpr int kStageCount = static_cast<int>(std::size(kStages));  // the stage after the last is "finished"

constexpr bool Lists(const PhaseRow& row, int phase) {
  return phase >= row.phases.first && phase <= row.phases.last;
}

constexpr bool Looks(const PhaseRow& row) {
  return row.cases.first != kNoLook.first;
}

// What a reader of the tables relies on: each phase 0..lastPhase is listed by one row,
// or by a run of rows that pass a miss on to the next; every phase an outcome can set
// is listed again; only a looking row uses k; the row that ends a stage emits nothing,
// so every formula is taken in the variant of the stage whose table emits it.
constexpr bool OutcomeFits(const Outcome& outcome, const PhaseRow& row, bool mayUseK, int lastPhase) {
  if (outcome.tryNextRow) return true;
  if (!mayUseK && (outcome.emit == kEmitK || outcome.phase.plusK)) return false;
  if (outcome.nextStage && outcome.emit != kNone) return false;
  for (int phase = row.phases.first; phase <= row.phases.last; ++phase) {
    for (int k = row.cases.first; k <= row.cases.last; ++k) {
      const int next = NextPhase(outcome.phase, phase, k);
      if (next < 0 || next > lastPhase) return false;
    }
  }
  return true;
}

constexpr bool WellFormed(const StageTable& table) {
  const std::span<const PhaseRow> rows = table.rows;
  for (int phase = 0; phase <= table.lastPhase; ++phase) {
    std::size_t i = 0;
    while (i < rows.size() && !Lists(rows[i], phase)) ++i;
    if (i == rows.size()) return false;
    while (rows[i].miss.tryNextRow) {
      if (++i == rows.size() || !Lists(rows[i], phase)) return false;
    }
    while (++i < rows.size()) {
      if (Lists(rows[i], phase)) return false;
    }
  }
  for (const PhaseRow& row : rows) {
    if (row.phases.first < 0 || row.phases.first > row.phases.last || row.phases.last > table.lastPhase) {
      return false;
    }
    if (Looks(row) && (row.cases.first < 1 || row.cases.first > row.cases.last)) return false;
    if (!Looks(row) && row.miss.tryNextRow) return false;
    if (!OutcomeFits(row.hit, row, Looks(row), table.lastPhase)) return false;
    if (!OutcomeFits(row.miss, row, false, table.lastPhase)) return false;
  }
  return true;
}

constexpr bool AllWellFormed() {
  for (const StageTable& table : kStages) {
    if (!WellFormed(table)) return false;
  }
  return true;
}
static_assert(AllWellFormed());

// The first present case of the range, tried in increasing order; 0 when none is.
int FirstPresent(const CaseList& cases, Range look) {
  for (int k = look.first; k <= look.last; ++k) {
    if (HasCase(k, cases)) return k;
  }
  return 0;
}

}  // namespace

CSolver::CSolver(const CCube* c) : cube(c) {}

void CSolver::Reset() {
  phase = 0;
  stage = 0;
  finished = false;
  turnCount = 0;
  lastChoice = {};
}

MoveList CSolver::NextStep() {
  lastChoice = {};
  if (stage < 0 || stage >= kStageCount) return MoveList();
  const StageTable& table = kStages[stage];
  // The detector runs at most once per step, and only when a row looks; its answer
  // depends on the cube alone, which does not change within a step.
  std::optional<CaseList> cases;
  for (const PhaseRow& row : table.rows) {
    if (!Lists(row, phase)) continue;
    int k = 0;
    bool hit = true;
    if (Looks(row)) {
      if (!cases) cases = table.detect(*cube);
      k = FirstPresent(*cases, row.cases);
      hit = k != 0;
    }
    const Outcome& outcome = hit ? row.hit : row.miss;
    if (outcome.tryNextRow) continue;

    const int code = outcome.emit == kEmitK ? k : outcome.emit;
    MoveList moves = code == kNone ? MoveList() : Formula(stage, code);
    lastChoice = {k, moves.empty() ? 0 : code};
    turnCount += static_cast<std::int32_t>(moves.size());
    phase = NextPhase(outcome.phase, phase, k);
    if (outcome.nextStage) {
      ++stage;
      finished = stage == kStageCount;
    }
    return moves;
  }
  return MoveList();  // a phase that no row lists: nothing changes
}
