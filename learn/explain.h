#pragma once

// Each step of a plan in words, for a learner: the stage's goal, what the stage
// recognised on the cube before the step and what the formula does about it, how far
// the stage has got, and which places of the cube the step is about. The words are
// data (explain.cpp), filled with the colours and places read from the cube.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "learn/place.h"
#include "model/move.h"
#include "solver/plan.h"

// Places are values (learn/place.h); learn::PlaceName names them for output.
struct StepExplanation {
  std::string goal;                   // the stage's goal, one sentence
  std::string text;                   // the situation, what the step does, what to expect
  std::string progress;               // "ребро 2 из 4": the stage's pieces home before the step
  std::vector<learn::Place> focus;    // the places whose stickers the recognised case looked at
  std::optional<learn::Place> piece;  // where the piece the step is about belongs; none if none
  std::optional<learn::Place> at;     // where that piece is before the step; none if none
};

// Says a text in the reader's language: given the text's context and its Russian
// words, returns the translation, slots in braces kept. Without one (nullptr) the
// words stay Russian.
using TextTranslator = std::string (*)(const char* context, const char* text);

// The explanation of plan.steps[step]; an empty one past the last step.
StepExplanation Explain(const SolutionPlan& plan, std::size_t step, TextTranslator tr = nullptr);
// All the steps at once, in order: what Explain gives for each, in one pass.
std::vector<StepExplanation> ExplainPlan(const SolutionPlan& plan, TextTranslator tr = nullptr);

// "R — правая грань по часовой стрелке, если смотреть на неё".
std::string MoveInWords(const Move& move, TextTranslator tr = nullptr);

// Every text the explanations are made of, with its context: what a translation
// must cover.
struct LearnText {
  const char* context;
  const char* text;
};
std::vector<LearnText> LearnTexts();

// The text template for a step of `stage` that found `caseFound`, played `formula`
// and was taken at `phase` of the stage's pass; nullptr when there is none.
const char* StepTemplate(int stage, int caseFound, int formula, int phase);
