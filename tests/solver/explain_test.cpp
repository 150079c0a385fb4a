// Each step in words: every case the stages can report has its text, every text over
// many plans is whole, and the places a step names are true of the cube before it, as
// its stickers show.
#include "learn/explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "learn/place.h"
#include "model/cube.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "solver/solver.h"
#include "tests/solver/solver_probe.h"

namespace {

// The places as plan prints them.
std::string Name(const std::optional<learn::Place>& place) {
  return place ? learn::PlaceName(*place) : std::string();
}
std::vector<std::string> Names(const std::vector<learn::Place>& places) {
  std::vector<std::string> names;
  for (const learn::Place& place : places) names.push_back(learn::PlaceName(place));
  return names;
}

// The stickers of the place named by letters ("DFR"), as colour codes, sorted; the
// lattice slot is found from the letters alone.
CCube::Slot SlotOfName(const std::string& name) {
  CCube::Slot s{1, 1, 1};
  for (const char c : name) {
    switch (c) {
      case 'U': s.y = 2; break;
      case 'D': s.y = 0; break;
      case 'F': s.z = 2; break;
      case 'B': s.z = 0; break;
      case 'R': s.x = 2; break;
      case 'L': s.x = 0; break;
      default: ADD_FAILURE() << "bad letter in " << name;
    }
  }
  return s;
}

int FaceOfLetter(char c) {
  return LetterFace(c);
}

// The colours of the piece standing at the named place.
std::multiset<int> ColoursAt(const CCube& cube, const std::string& name) {
  const CCube::Slot s = SlotOfName(name);
  std::multiset<int> colours;
  for (const char c : name) colours.insert(cube.GetCubieColor(s.x, s.y, s.z, FaceOfLetter(c) - 1));
  return colours;
}

// The centre colours of the faces the named place touches: the colours of the piece
// whose home it is.
std::multiset<int> CentresOf(const CCube& cube, const std::string& name) {
  std::multiset<int> colours;
  for (const char c : name) colours.insert(cube.GetSticker(FaceOfLetter(c), 5) - 1);
  return colours;
}

// The colour on the named place's sticker that faces `face`.
int StickerAt(const CCube& cube, const std::string& name, int face) {
  const CCube::Slot s = SlotOfName(name);
  return cube.GetCubieColor(s.x, s.y, s.z, face - 1);
}

bool WellFormedName(const std::string& name) {
  static const std::set<std::string> kNames = {"UF",  "UR",  "UB", "UL",  "DF",  "DR",  "DB",  "DL",  "FR",
                                               "FL",  "BR",  "BL", "UFR", "UFL", "UBR", "UBL", "DFR", "DFL",
                                               "DBR", "DBL", "U",  "D",   "F",   "B",   "R",   "L"};
  return kNames.count(name) == 1;
}

// A text with every slot filled: no braces or percent signs left, no doubled or
// stray blanks, and an ending full stop.
void ExpectWhole(const std::string& text, const std::string& where) {
  EXPECT_FALSE(text.empty()) << where;
  EXPECT_EQ(text.find_first_of("{}%"), std::string::npos) << where << ": " << text;
  EXPECT_EQ(text.find("  "), std::string::npos) << where << ": " << text;
  EXPECT_EQ(text.find(" ,"), std::string::npos) << where << ": " << text;
  if (!text.empty()) {
    EXPECT_NE(text.front(), ' ') << where;
    EXPECT_EQ(text.back(), '.') << where << ": " << text;
  }
}

// What the driver's rows can record for a step: the cases each stage's looks report
// with the formula they emit, and the steps that play nothing or only a search turn,
// each at the phases whose rows take them.
struct StepKey {
  int stage, caseFound, formula, phase;
};
std::vector<StepKey> DriverSteps() {
  std::vector<StepKey> keys;
  for (const int stage : {0, 1}) {
    for (int k = 1; k <= 25; ++k) keys.push_back({stage, k, k, 0});
    for (int phase = 25; phase <= 27; ++phase) {
      keys.push_back({stage, 25, 25, phase});
      keys.push_back({stage, 0, 0, phase});
    }
    for (int phase = 1; phase <= 24; ++phase) keys.push_back({stage, 0, 0, phase});
    keys.push_back({stage, 0, 0, 28});
  }
  for (int k = 1; k <= 8; ++k) {
    keys.push_back({2, k, k, 0});
    for (int phase = 9; phase <= 11; ++phase) keys.push_back({2, k, 0, phase});
  }
  keys.push_back({2, 13, 13, 0});
  for (int phase = 9; phase <= 11; ++phase) keys.push_back({2, 13, 13, phase});
  for (int k = 9; k <= 12; ++k) keys.push_back({2, k, k, 12});
  for (const int phase : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17}) keys.push_back({2, 0, 0, phase});
  for (int k = 1; k <= 7; ++k) keys.push_back({3, k, k, 0});
  for (int phase = 0; phase <= 8; ++phase) keys.push_back({3, 0, 0, phase});
  for (int k = 1; k <= 3; ++k) keys.push_back({4, k, k, 0});
  for (int k = 4; k <= 5; ++k) keys.push_back({4, k, k, 4});
  keys.push_back({4, 6, 6, 7});
  for (int phase = 0; phase <= 8; ++phase) keys.push_back({4, 0, 0, phase});
  for (int k = 1; k <= 3; ++k) keys.push_back({5, k, k, 0});
  for (int k = 4; k <= 5; ++k) keys.push_back({5, k, k, 4});
  for (int phase = 0; phase <= 7; ++phase) keys.push_back({5, 0, 0, phase});
  for (const int phase : {0, 4, 8, 12}) {
    keys.push_back({6, 1, 1, phase});
    keys.push_back({6, 2, 2, phase});
    keys.push_back({6, 0, 0, phase});
  }
  for (int phase = 1; phase <= 17; ++phase) {
    if (phase % 4 != 0) keys.push_back({6, 0, 3, phase});
  }
  for (int phase = 13; phase <= 17; ++phase) keys.push_back({6, 3, 0, phase});
  keys.push_back({6, 0, 0, 18});
  return keys;
}

TEST(ExplainTest, EveryStepTheDriverCanTakeHasItsText) {
  for (const StepKey& key : DriverSteps()) {
    const char* text = StepTemplate(key.stage, key.caseFound, key.formula, key.phase);
    EXPECT_NE(text, nullptr) << "stage " << key.stage << " case " << key.caseFound << " formula "
                             << key.formula << " phase " << key.phase;
  }
}

// The driver itself, put at every phase of every stage on cubes from all through many
// assemblies: whatever its row records, a text is there for it.
TEST(ExplainTest, EveryOutcomeOfTheDriverHasItsText) {
  constexpr int kLastPhase[7] = {28, 28, 17, 8, 8, 7, 18};
  std::set<std::vector<int>> seen;
  for (std::int64_t seed = 1; seed <= 20; ++seed) {
    CCube start;
    PlayMoves(start, ShuffleMoves(seed * 104729));
    const SolutionPlan plan = PlanSolution(start);
    for (const PlanStep& step : plan.steps) {
      const CCube cube = CubeAtTurn(plan, step.firstTurn);
      for (int stage = 0; stage < 7; ++stage) {
        for (int phase = 0; phase <= kLastPhase[stage]; ++phase) {
          CSolver solver(&cube);
          CSolverProbe::Place(solver, stage, phase);
          solver.NextStep();
          const StepChoice choice = solver.LastChoice();
          if (seen.insert({stage, choice.caseFound, choice.formula, phase}).second) {
            EXPECT_NE(StepTemplate(stage, choice.caseFound, choice.formula, phase), nullptr)
                << "stage " << stage << " case " << choice.caseFound << " formula " << choice.formula
                << " phase " << phase;
          }
        }
      }
    }
  }
  EXPECT_GT(seen.size(), 200u);
}

TEST(ExplainTest, TextsOfManyPlansAreWholeAndTheirPlacesTrue) {
  std::set<std::string> seenKeys;
  for (std::int64_t seed = 1; seed <= 200; ++seed) {
    CCube cube;
    PlayMoves(cube, ShuffleMoves(seed * 7919));
    const SolutionPlan plan = PlanSolution(cube);
    ASSERT_TRUE(plan.assembles) << seed;
    const std::vector<StepExplanation> all = ExplainPlan(plan);
    ASSERT_EQ(all.size(), plan.steps.size());
    CCube before = plan.start;
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
      const PlanStep& step = plan.steps[i];
      const StepExplanation& e = all[i];
      const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(i + 1);
      ExpectWhole(e.goal, where + " goal");
      ExpectWhole(e.text, where + " text");
      EXPECT_FALSE(e.progress.empty()) << where;
      EXPECT_EQ(e.progress.find_first_of("{}"), std::string::npos) << where;
      for (const std::string& name : Names(e.focus))
        EXPECT_TRUE(WellFormedName(name)) << where << ": " << name;
      // A recognised case always names what it looked at.
      if (step.caseFound != 0) {
        EXPECT_FALSE(e.focus.empty()) << where;
      }
      EXPECT_EQ(Name(e.piece).empty(), Name(e.at).empty()) << where;
      if (!Name(e.at).empty()) {
        EXPECT_TRUE(WellFormedName(Name(e.piece)) && WellFormedName(Name(e.at))) << where;
        EXPECT_NE(std::find(e.focus.begin(), e.focus.end(), *e.at), e.focus.end()) << where;
        // The piece at `at` has the colours of the centres around `piece`.
        EXPECT_EQ(Name(e.piece).size(), Name(e.at).size()) << where;
        EXPECT_EQ(ColoursAt(before, Name(e.at)), CentresOf(before, Name(e.piece)))
            << where << " at " << Name(e.at);
        // The first two stages move pieces of the bottom colour, the last three pieces
        // of the top colour, the middle layer pieces of neither.
        const std::multiset<int> colours = ColoursAt(before, Name(e.at));
        const int down = before.GetSticker(1, 5) - 1;
        const int up = before.GetSticker(6, 5) - 1;
        if (step.stage <= 1) {
          EXPECT_EQ(colours.count(down), 1u) << where;
        }
        if (step.stage >= 4) {
          EXPECT_EQ(colours.count(up), 1u) << where;
        }
        if (step.stage == 2 && step.caseFound <= 8) {
          EXPECT_EQ(colours.count(down) + colours.count(up), 0u) << where;
        }
      }
      // Stages 0-2 name their piece whenever they recognised one and are not searching.
      if (step.stage <= 2 && step.caseFound != 0 && step.caseFound != 25 && step.caseFound != 13) {
        EXPECT_FALSE(Name(e.piece).empty()) << where;
      }
      // The twist of stage 6 is about the corner at UFR, its top colour showing on the
      // side the case names.
      if (step.stage == 6 && (step.caseFound == 1 || step.caseFound == 2)) {
        EXPECT_EQ(Name(e.at), "UFR") << where;
        EXPECT_EQ(StickerAt(before, "UFR", step.caseFound == 1 ? 3 : 2), before.GetSticker(6, 5) - 1)
            << where;
      }
      // The steps whose text says the piece goes home put it there: turned right, or in
      // the last corners' stage at least in its place.
      const CCube after = CubeAtTurn(plan, step.firstTurn + static_cast<int>(step.moves.size()));
      const bool goesHome =
          (step.stage == 0 && step.caseFound <= 8) || (step.stage == 1 && step.caseFound <= 12) ||
          (step.stage == 2 && step.formula >= 1 && step.formula <= 8) || step.stage == 4 || step.stage == 5;
      if (goesHome && !Name(e.piece).empty() && step.formula != 0) {
        EXPECT_EQ(ColoursAt(after, Name(e.piece)), CentresOf(after, Name(e.piece))) << where;
        if (step.stage != 5) {
          for (const char c : Name(e.piece)) {
            EXPECT_EQ(StickerAt(after, Name(e.piece), FaceOfLetter(c)),
                      after.GetSticker(FaceOfLetter(c), 5) - 1)
                << where << " " << Name(e.piece);
          }
        }
      }
      seenKeys.insert(std::to_string(step.stage) + "/" + std::to_string(step.caseFound));
      PlayMoves(before, step.moves);
    }
  }
  // The shuffles reach every stage and a good part of the cases.
  EXPECT_GT(seenKeys.size(), 60u);
}

TEST(ExplainTest, ExplainGivesThePlansOwnStep) {
  CCube cube;
  PlayMoves(cube, ShuffleMoves(12345));
  const SolutionPlan plan = PlanSolution(cube);
  const std::vector<StepExplanation> all = ExplainPlan(plan);
  for (const std::size_t i : {std::size_t{0}, plan.steps.size() / 2, plan.steps.size() - 1}) {
    const StepExplanation one = Explain(plan, i);
    EXPECT_EQ(one.text, all[i].text);
    EXPECT_EQ(one.focus, all[i].focus);
    EXPECT_EQ(one.piece, all[i].piece);
    EXPECT_EQ(one.at, all[i].at);
    EXPECT_EQ(one.progress, all[i].progress);
  }
  EXPECT_TRUE(Explain(plan, plan.steps.size()).text.empty());
}

// Hand-made positions and the exact words of one of their steps.
struct ExactCase {
  const char* moves;  // played on the solved cube
  std::size_t step;   // from 0
  const char* text;
  const char* progress;
  std::vector<std::string> focus;
  const char* piece;
  const char* at;
};

TEST(ExplainTest, ExactTextsOfHandMadePositions) {
  const ExactCase cases[] = {
      {"2 2",
       0,
       "На месте верх-перед, прямо над своим местом низ-перед, стоит бело-синее ребро белым цветом вверх. "
       "Два "
       "поворота боковой грани опускают его на место белым цветом вниз.",
       "ребро 4 из 4",
       {"UF"},
       "DF",
       "UF"},
      {"2",
       0,
       "На месте перед-лево, в среднем слое, стоит бело-синее ребро белым цветом влево. Боковая грань "
       "поднимает его "
       "в верхний слой, верх отводит его в сторону, и грань возвращается; опустить его на место низ-перед "
       "помогут "
       "следующие шаги.",
       "ребро 4 из 4",
       {"FL"},
       "DF",
       "FL"},
      {"2",
       1,
       "Формула сыграна: снова смотрим на кубик, какое ребро ставить дальше.",
       "ребро 4 из 4",
       {},
       "",
       ""},
      {"3 6 3'",
       0,
       "Поворачиваем верх, пока нужное ребро не встанет над своим местом; если крест уже собран, верх "
       "сделает полный "
       "оборот и вернётся.",
       "все четыре ребра на месте",
       {"UF", "UR", "UB", "UL"},
       "",
       ""},
      {"6 5' 6 6 5 6 5' 6 5",
       18,
       "На месте верх-право стоит сине-жёлтое ребро, а его место — верх-перед. Девять поворотов переставляют "
       "рёбра "
       "верхнего слоя, и оно встаёт на своё место; нижние слои на время разберутся и вернутся.",
       "ребро 3 из 4",
       {"UR"},
       "UF",
       "UR"},
      {"3' 2' 5' 2 3 2' 5 2",
       22,
       "На месте верх-перед-лево стоит сине-пурпурно-жёлтый угол, а его место — верх-перед-право. Восемь "
       "поворотов "
       "переставляют три угла верхнего слоя по кругу, и он встаёт на своё место, пусть пока и повёрнутым; "
       "нижние "
       "слои на время разберутся и вернутся.",
       "угол 2 из 4",
       {"UFL"},
       "UFR",
       "UFL"},
  };
  for (const ExactCase& c : cases) {
    CCube cube;
    PlayMoves(cube, ParseMoves(c.moves).moves);
    const SolutionPlan plan = PlanSolution(cube);
    ASSERT_LT(c.step, plan.steps.size()) << c.moves;
    const StepExplanation e = Explain(plan, c.step);
    EXPECT_EQ(e.text, c.text) << c.moves;
    EXPECT_EQ(e.progress, c.progress) << c.moves;
    EXPECT_EQ(Names(e.focus), c.focus) << c.moves;
    EXPECT_EQ(Name(e.piece), c.piece) << c.moves;
    EXPECT_EQ(Name(e.at), c.at) << c.moves;
  }
}

// The goal names the colours of the centres, not fixed ones: the same cube seen with
// other centres (every code moved on by one) says so.
TEST(ExplainTest, GoalReadsTheCentres) {
  CCube cube;
  PlayMoves(cube, ParseMoves("2 2").moves);
  EXPECT_EQ(
      Explain(PlanSolution(cube), 0).goal,
      "Собираем крест на нижней грани: четыре ребра с белым цветом внизу, второй цвет каждого совпадает с "
      "центром боковой грани.");
  SolutionPlan plan = PlanSolution(cube);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int side = 0; side < 6; ++side) {
          plan.start.SetCubieColor(x, y, z, side, (plan.start.GetCubieColor(x, y, z, side) + 1) % 6);
        }
  const StepExplanation e = Explain(plan, 0);
  EXPECT_EQ(
      e.goal,
      "Собираем крест на нижней грани: четыре ребра с синим цветом внизу, второй цвет каждого совпадает с "
      "центром боковой грани.");
  EXPECT_EQ(e.text,
            "На месте верх-перед, прямо над своим местом низ-перед, стоит сине-пурпурное ребро синим цветом "
            "вверх. Два "
            "поворота боковой грани опускают его на место синим цветом вниз.");
}

TEST(ExplainTest, MovesInWords) {
  const struct {
    Move move;
    const char* words;
  } cases[] = {
      {{3, true}, "R — правая грань по часовой стрелке, если смотреть на неё"},
      {{6, false}, "U' — верхняя грань против часовой стрелки, если смотреть на неё"},
      {{2, true}, "F — передняя грань по часовой стрелке, если смотреть на неё"},
      {{1, false}, "D' — нижняя грань против часовой стрелки, если смотреть на неё"},
      {{5, true}, "L — левая грань по часовой стрелке, если смотреть на неё"},
      {{4, false}, "B' — задняя грань против часовой стрелки, если смотреть на неё"},
  };
  for (const auto& c : cases) EXPECT_EQ(MoveInWords(c.move), c.words);
}

}  // namespace
