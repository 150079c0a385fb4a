#pragma once

// The assembly told as a person does it: the plan's formulas, each played from a hold
// in which the same case is always written the same way, the search turns of the top
// folded into one short adjustment before the formula they lead to, and nothing that
// plays nothing. The cube is held with the top up all the way (the cross is built at
// the bottom); a change of hold is a whole-cube turn about the vertical axis.

#include <optional>
#include <string>
#include <vector>

#include "learn/explain.h"
#include "learn/place.h"
#include "model/cube.h"
#include "model/move.h"
#include "solver/plan.h"

namespace learn {

// One formula of the method in the learner's letters (F the face towards them, R the
// one on their right), with its short name.
struct LessonFormula {
  const char* letters;  // "R U R'"
  const char* name;     // "угол вниз справа", said through the translator
};

struct LessonStep {
  int stage = 0;       // 0..6, the solver's stage
  int lessonCase = 0;  // the case within the stage, from 1; 0 for a step that only turns the top
  int part = 1;        // a formula played several times in a row: which time, of `parts`
  int parts = 1;
  int front = 2;     // the face of the cube as it lies (2 F, 3 R, 4 B, 5 L) held towards the learner
  int rotation = 0;  // quarter turns of the whole cube, as U turns it, from the previous hold: 0..3
  int adjust = 0;    // quarter turns of the top before the formula, clockwise: 0..3
  const LessonFormula* formula = nullptr;  // none for a step that only turns the top
  MoveList moves;                          // the step's quarter turns, in the letters of the cube as it lies
  int firstTurn = 0;                       // index of the step's first turn, from 0
  int planStep = -1;  // the plan's step its formula comes from; -1 for a step that only turns the top
  std::optional<Place> piece;  // where the piece the step is about belongs; none if none
  std::optional<Place> at;     // where that piece stands before the step, the top not yet adjusted
  std::vector<Place> focus;    // where the pieces the step is about stand before it
  std::string text;            // what to find, how to hold, how far to turn the top, what to expect
  std::string progress;        // "рёбер на месте: 2 из 4"
};

// What a stage says before its first step and after its last.
struct LessonStage {
  int stage = 0;
  int firstStep = 0;  // the first of its steps in the lesson
  int steps = 0;
  std::string intro;     // the goal, what it looks like when done, its formulas by name
  std::string formulas;  // its formulas by name alone
  std::string outro;  // "Теперь кубик должен выглядеть так:"
};

struct Lesson {
  CCube start;
  std::vector<LessonStep> steps;
  std::vector<LessonStage> stages;  // the stages that have steps, in order
  int turns = 0;                    // quarter turns of all the steps
  // The lesson as a plan of steps, each one lesson step, for a timeline: the cube at
  // every turn is the lesson's.
  SolutionPlan AsPlan() const;
};

// The lesson of a plan that assembles its cube (plan.assembles); an empty lesson for
// any other plan and for an assembled cube.
Lesson MakeLesson(const SolutionPlan& plan, TextTranslator tr = nullptr);

// The step's formula with the adjustment before it, in the learner's letters for the
// step's hold: "U2 R U R'".
std::string HeldLetters(const LessonStep& step);
// The letters of moves as seen from a hold with `front` towards the learner; runs of
// one face are written as one turn ("U U" is "U2").
std::string HeldLetters(const MoveList& moves, int front);
// "y", "y2", "y'", or "" for no turn.
std::string RotationText(int quarterTurns);
// "U", "U2", "U'", or "" for none.
std::string AdjustText(int quarterTurns);
// The face of the cube as it lies that a learner holding `front` towards them calls
// `letter` (one of U D F B R L); 0 for any other letter.
int HeldFace(int front, char letter);

// The move as the learner names it in a hold with `front` towards them: its face is
// the learner's (R is the face on their right), its direction the same.
Move HeldMove(const Move& move, int front);

// What learn mode and follow-along step through: the lesson, or the machine's own
// plan for those who watch the automatic assembly turn by turn.
struct LessonTrack {
  SolutionPlan plan;                    // one step per step shown
  std::vector<StepExplanation> words;   // the words of each step
  std::vector<int> fronts;              // the hold of each step (2, the cube as it lies, for the machine's)
  std::vector<std::string> names;       // the formula's name of each step, said; empty for none
  std::string outro;                    // what the lesson says after a stage's last step; empty for the machine's
};
LessonTrack TrackOf(const SolutionPlan& plan, bool machineSteps, TextTranslator tr = nullptr);

// Every formula of the method, each once.
const std::vector<LessonFormula>& LessonFormulas();

// A case of the method as the learner practises it: a stage and the formula that
// solves it there. The lesson's cases of one stage that share a formula are one case.
struct MethodCase {
  int stage = 0;
  const LessonFormula* formula = nullptr;
  // Some case of the stage begins with this formula, so that it can be the stage's
  // first step; false for a formula played only after another one.
  bool opens = false;
};
// Every case of the method, each once, in the lesson's order: by stage, then by the
// lesson's number of the first case it solves.
const std::vector<MethodCase>& MethodCases();

}  // namespace learn
