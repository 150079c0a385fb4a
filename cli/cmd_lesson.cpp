// lesson: the assembly as a person plays it, worked out on a copy of the cube.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/planned_cube.h"
#include "cli/language.h"
#include "learn/lesson.h"
#include "learn/place.h"
#include "learn/words.h"
#include "model/cube.h"
#include "model/facelets.h"
#include "solver/plan.h"

namespace cli {

namespace {

std::string Quarters(const MoveList& moves) {
  return FormatMovesLetters(moves);
}

void PrintStepJson(std::ostream& out, int number, const learn::LessonStep& step) {
  out << "{\"kind\":\"step\",\"step\":" << number << ",\"stage\":" << step.stage + 1 << ",\"case\":" << step.lessonCase
      << ",\"front\":\"" << FaceLetter(step.front) << "\",\"rotation\":\"" << learn::RotationText(step.rotation)
      << "\",\"adjust\":\"" << learn::AdjustText(step.adjust) << "\",\"formula\":";
  PrintJsonString(out, step.formula != nullptr ? step.formula->letters : "");
  out << ",\"name\":";
  PrintJsonString(out, step.formula != nullptr ? LearnText("LessonFormula", step.formula->name) : "");
  out << ",\"moves\":\"" << Quarters(step.moves) << "\",\"turn\":" << step.firstTurn;
  if (step.piece && step.at) {
    out << ",\"piece\":";
    PrintJsonString(out, learn::PlaceName(*step.piece));
    out << ",\"at\":";
    PrintJsonString(out, learn::PlaceName(*step.at));
  }
  out << ",\"focus\":[";
  for (std::size_t i = 0; i < step.focus.size(); ++i) {
    if (i != 0) out << ',';
    PrintJsonString(out, learn::PlaceName(step.focus[i]));
  }
  out << "],\"text\":";
  PrintJsonString(out, step.text);
  out << "}\n";
}

// "Шаг 3. Держим: R к себе, y. Верх: U2. «правая тройка»: R U R'".
void PrintStep(std::ostream& out, int number, const learn::LessonStep& step) {
  out << Fill(Tr("Lesson", "Шаг %1"), {std::to_string(number)});
  if (step.rotation != 0) out << Fill(Tr("Lesson", ", кубик целиком: %1"), {learn::RotationText(step.rotation)});
  if (step.adjust != 0) out << Fill(Tr("Lesson", ", верх: %1"), {learn::AdjustText(step.adjust)});
  if (step.formula != nullptr) {
    out << Fill(Tr("Lesson", ", «%1»: %2"), {LearnText("LessonFormula", step.formula->name), step.formula->letters});
  }
  out << '\n' << "    " << step.text << '\n';
}

// The cube as the usual net in facelet letters, each face the letter of its centre's
// face: U above F, L F R B in a row, D below F.
void PrintNet(std::ostream& out, const std::string& facelets, const char* indent) {
  // Where each face begins in the string (U R F D L B).
  const auto row = [&](std::size_t face, int r) { return facelets.substr(face * 9 + static_cast<std::size_t>(r) * 3, 3); };
  for (int r = 0; r < 3; ++r) out << indent << "   " << row(0, r) << '\n';
  for (int r = 0; r < 3; ++r) out << indent << row(4, r) << row(2, r) << row(1, r) << row(5, r) << '\n';
  for (int r = 0; r < 3; ++r) out << indent << "   " << row(3, r) << '\n';
}

// "U — жёлтый, R — красный, …": which colour each letter of the net stands for.
void PrintNetColours(std::ostream& out, const CCube& cube, const char* indent) {
  out << indent;
  for (int i = 0; i < 6; ++i) {
    const int face = kFaceletFaces[i];
    if (i != 0) out << ", ";
    out << FaceLetter(face) << " — "
        << learn::ColourWord(learn::CentreColour(cube, face), learn::ColourForm::kNom, LearnText);
  }
  out << '\n';
}

}  // namespace

int CmdLesson(const Args& args) {
  int status = 0;
  const std::optional<PlannedCube> planned = PlanCubeOfArgs(args, status);
  if (!planned) return status;
  const SolutionPlan& plan = planned->plan;
  const bool json = planned->json;
  const learn::Lesson lesson = learn::MakeLesson(plan, LearnText);
  CCube cube = lesson.start;
  int number = 0;
  for (const learn::LessonStage& stage : lesson.stages) {
    if (json) {
      std::cout << "{\"kind\":\"stage\",\"stage\":" << stage.stage + 1 << ",\"text\":";
      PrintJsonString(std::cout, stage.intro);
      std::cout << "}\n";
    } else {
      std::cout << Fill(Tr("Lesson", "Этап %1. %2"), {std::to_string(stage.stage + 1), stage.intro}) << '\n';
    }
    for (int i = stage.firstStep; i < stage.firstStep + stage.steps; ++i) {
      const learn::LessonStep& step = lesson.steps[static_cast<std::size_t>(i)];
      if (json) {
        PrintStepJson(std::cout, ++number, step);
      } else {
        PrintStep(std::cout, ++number, step);
      }
      PlayMoves(cube, step.moves);
    }
    // The stage ends with the cube as it should look now, to compare with one's own.
    const std::string facelets = FormatFacelets(cube);
    if (json) {
      std::cout << "{\"kind\":\"stage_end\",\"stage\":" << stage.stage + 1 << ",\"text\":";
      PrintJsonString(std::cout, stage.outro);
      std::cout << ",\"facelets\":\"" << facelets << "\"}\n";
    } else {
      std::cout << "    " << stage.outro << '\n';
      PrintNet(std::cout, facelets, "    ");
      PrintNetColours(std::cout, cube, "    ");
    }
  }
  return 0;
}

}  // namespace cli
