// Practice judges a cube by the same pieces the lesson's words count, and makes its
// cases from the lesson itself, so that every case is one the lesson would meet.
#include "learn/practice.h"

#include "learn/lesson.h"
#include "learn/words.h"
#include "model/move.h"
#include "solver/plan.h"

namespace learn {

namespace {

constexpr int kStages = 7;
// Enough quarter turns to leave no trace of the solved cube.
constexpr int kScrambleTurns = 40;
// Seeds tried after the given one when a scramble happens to skip the stage.
constexpr int kTries = 64;

// A scramble of quarter turns from a 64-bit generator (SplitMix64): the same on
// every platform for the same seed, unlike the standard distributions.
CCube Scrambled(std::uint64_t seed) {
  CCube cube;
  std::uint64_t state = seed;
  int last = 0;
  for (int i = 0; i < kScrambleTurns;) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    const int face = static_cast<int>(z % 6) + 1;
    if (face == last) continue;  // two turns of one face are one turn or none
    cube.TurnFace(face, ((z >> 8) & 1) != 0);
    last = face;
    ++i;
  }
  return cube;
}

}  // namespace

StageProgress JudgeStage(const CCube& cube, int stage) {
  StageProgress out;
  if (stage < 0 || stage >= kStages) return out;
  out.stage = stage;
  out.done = StageDoneCount(cube, stage);
  out.earlierIntact = true;
  for (int s = 0; s < stage; ++s) out.earlierIntact = out.earlierIntact && StageDoneCount(cube, s) == 4;
  out.complete = out.earlierIntact && (stage == kStages - 1 ? Assembled(cube) : out.done == 4);
  return out;
}

int FirstOpenStage(const CCube& cube) {
  for (int s = 0; s < kStages; ++s)
    if (!JudgeStage(cube, s).complete) return s;
  return kStages;
}

std::optional<CCube> MakeCase(int stage, std::uint64_t seed) {
  if (stage < 0 || stage >= kStages) return std::nullopt;
  for (int t = 0; t < kTries; ++t) {
    const CCube start = Scrambled(seed + static_cast<std::uint64_t>(t));
    const Lesson lesson = MakeLesson(PlanSolution(start));
    CCube cube = start;
    for (const LessonStep& step : lesson.steps) {
      if (step.stage == stage) {
        const StageProgress p = JudgeStage(cube, stage);
        if (p.earlierIntact && !p.complete) return cube;
        break;
      }
      PlayMoves(cube, step.moves);
    }
  }
  return std::nullopt;
}

}  // namespace learn
