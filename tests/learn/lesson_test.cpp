// The lesson over many cubes: it assembles each, every step's letters for its hold
// are exactly its turns, it is short and uses one formula a case, and what its words
// claim about the pieces is what the stickers show.
#include "learn/lesson.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "learn/place.h"
#include "model/cube.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "solver/plan.h"

namespace {

using learn::Lesson;
using learn::LessonStep;
using learn::Place;

// Read from the stickers here, apart from the code under test.
bool Assembled(const CCube& cube) {
  for (int face = 1; face <= 6; ++face)
    for (int k = 1; k <= 9; ++k)
      if (cube.GetSticker(face, k) != cube.GetSticker(face, 5)) return false;
  return true;
}

// The faces of the cube as it lies around the vertical axis, each the next one to the
// right of the one before as seen from the front: F R B L.
constexpr int kRing[4] = {2, 3, 4, 5};

int RingIndex(int face) {
  for (int i = 0; i < 4; ++i)
    if (kRing[i] == face) return i;
  return -1;
}

// The learner's letter for a face of the cube as it lies, holding `front` towards them:
// worked out from the ring, not from the code under test.
char Held(int front, int face) {
  if (face == 6) return 'U';
  if (face == 1) return 'D';
  return "FRBL"[(RingIndex(face) - RingIndex(front) + 4) % 4];
}

// Letters in the hold back to quarter turns of the cube as it lies: "U2" is two turns
// clockwise, as the plan plays a half turn.
MoveList FromHeld(const std::string& letters, int front) {
  MoveList moves;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char c = letters[i];
    if (c == ' ') continue;
    int face = 0;
    for (int f = 1; f <= 6; ++f)
      if (Held(front, f) == c) face = f;
    EXPECT_NE(face, 0) << letters;
    const bool twice = i + 1 < letters.size() && letters[i + 1] == '2';
    const bool back = i + 1 < letters.size() && letters[i + 1] == '\'';
    moves.push_back(Move{face, !back});
    if (twice) moves.push_back(Move{face, true});
    if (twice || back) ++i;
  }
  return moves;
}

// Russian words of a place in the hold: "низ-перед-право".
std::string HeldWords(const Place& place, int front) {
  static const std::map<char, std::string> kWords = {{'U', "верх"},  {'D', "низ"},   {'F', "перед"},
                                                     {'B', "зад"},   {'R', "право"}, {'L', "лево"}};
  std::string letters;
  for (const int f : learn::PlaceFaces(place)) letters += Held(front, f);
  const std::string order = "UDFBRL";
  std::sort(letters.begin(), letters.end(), [&](char a, char b) { return order.find(a) < order.find(b); });
  std::string words;
  for (const char c : letters) words += (words.empty() ? "" : "-") + kWords.at(c);
  return words;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Whether the piece at place stands in its home turned right: every sticker the
// colour of the centre of its face.
bool HomeAndTurned(const CCube& cube, const Place& place) {
  for (const int f : learn::PlaceFaces(place))
    if (cube.GetCubieColor(place.x, place.y, place.z, f - 1) != cube.GetSticker(f, 5) - 1) return false;
  return true;
}

struct SetCounts {
  int cubes = 0, steps = 0, lessonTurns = 0, planTurns = 0;
};

class LessonOverManyCubes : public ::testing::Test {
 protected:
  static std::vector<std::pair<SolutionPlan, Lesson>>& Cases() {
    static std::vector<std::pair<SolutionPlan, Lesson>> cases = [] {
      std::vector<std::pair<SolutionPlan, Lesson>> out;
      for (std::int64_t seed = 1; seed <= 300; ++seed) {
        CCube cube;
        PlayMoves(cube, ShuffleMoves(seed * 104729));
        SolutionPlan plan = PlanSolution(cube);
        Lesson lesson = learn::MakeLesson(plan);
        out.emplace_back(std::move(plan), std::move(lesson));
      }
      return out;
    }();
    return cases;
  }
};

TEST_F(LessonOverManyCubes, AssemblesEveryCubeAndEachStepIsItsLettersForItsHold) {
  for (const auto& [plan, lesson] : Cases()) {
    ASSERT_TRUE(plan.assembles);
    ASSERT_FALSE(lesson.steps.empty());
    CCube cube = lesson.start;
    int turn = 0;
    int front = 2;
    for (const LessonStep& step : lesson.steps) {
      EXPECT_FALSE(step.moves.empty()) << "a step that plays nothing";
      EXPECT_EQ(step.firstTurn, turn);
      EXPECT_EQ((RingIndex(front) + step.rotation) % 4, RingIndex(step.front)) << "the rotation leads to the hold";
      front = step.front;
      // The formula's letters and the adjustment, read in the hold, are the turns.
      EXPECT_EQ(FromHeld(learn::HeldLetters(step), step.front), step.moves) << learn::HeldLetters(step);
      EXPECT_LT(step.adjust, 4);
      turn += static_cast<int>(step.moves.size());
      PlayMoves(cube, step.moves);
    }
    EXPECT_EQ(turn, lesson.turns);
    EXPECT_TRUE(Assembled(cube));
    // The timeline's plan is the lesson's.
    EXPECT_EQ(CubeAtTurn(lesson.AsPlan(), lesson.turns), cube);
  }
}

TEST_F(LessonOverManyCubes, IsShortAndUsesOneFormulaACase) {
  SetCounts counts;
  std::map<std::pair<int, int>, std::set<std::string>> formulasOfCase;
  std::set<std::string> formulas;
  double ratios = 0;
  for (const auto& [plan, lesson] : Cases()) {
    ++counts.cubes;
    counts.steps += static_cast<int>(lesson.steps.size());
    ratios += static_cast<double>(lesson.turns) / plan.turns;
    for (const LessonStep& step : lesson.steps) {
      if (step.formula == nullptr) {
        // Only the last step may turn the top alone, to line it up.
        EXPECT_EQ(&step, &lesson.steps.back());
        EXPECT_NE(step.adjust, 0);
        continue;
      }
      EXPECT_GT(step.lessonCase, 0);
      formulasOfCase[{step.stage, step.lessonCase}].insert(step.formula->letters);
      formulas.insert(step.formula->letters);
    }
  }
  const double stepsPerCube = static_cast<double>(counts.steps) / counts.cubes;
  const double ratio = ratios / counts.cubes;
  RecordProperty("steps_per_cube", std::to_string(stepsPerCube));
  RecordProperty("turns_ratio", std::to_string(ratio));
  EXPECT_LE(stepsPerCube, 35.0);
  EXPECT_LE(ratio, 0.92);
  for (const auto& [key, seen] : formulasOfCase) {
    EXPECT_EQ(seen.size(), 1u) << "stage " << key.first << " case " << key.second;
  }
  EXPECT_LE(formulas.size(), 20u);
  std::printf("steps per cube %.2f, turns ratio %.3f, %zu formulas, %zu cases\n", stepsPerCube, ratio,
              formulas.size(), formulasOfCase.size());
}

// What the words say of the pieces, read back from the stickers.
TEST_F(LessonOverManyCubes, WordsAreTrueOfTheStickers) {
  int checkedPieces = 0, checkedHomes = 0, checkedCrosses = 0, checkedTwists = 0, checkedPlaces = 0;
  int checkedSearches = 0;
  for (const auto& [plan, lesson] : Cases()) {
    CCube before = lesson.start;
    for (const LessonStep& step : lesson.steps) {
      CCube ready = before;
      for (int k = 0; k < step.adjust; ++k) ready.TurnFace(6, true);
      CCube after = before;
      PlayMoves(after, step.moves);
      const std::string& text = step.text;
      EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
      // The hold: the front centre's colour is named where the cube is turned.
      if (step.rotation != 0) {
        EXPECT_TRUE(Contains(text, "(" + learn::RotationText(step.rotation) + ")")) << text;
      }
      if (step.formula != nullptr) {
        EXPECT_TRUE(Contains(text, std::string("«") + step.formula->name + "»: " + step.formula->letters)) << text;
      }
      if (step.piece && step.at && step.stage <= 2) {
        // The piece at `at` belongs at `piece`, and the step's focus holds it.
        EXPECT_EQ(learn::PieceColours(before, *step.at), learn::HomeColours(before, *step.piece)) << text;
        EXPECT_NE(std::find(step.focus.begin(), step.focus.end(), *step.at), step.focus.end()) << text;
        EXPECT_TRUE(Contains(text, "место — " + HeldWords(*step.piece, step.front)) ||
                    Contains(text, "своим местом " + HeldWords(*step.piece, step.front)) ||
                    Contains(text, "своё место " + HeldWords(*step.piece, step.front)) ||
                    Contains(text, "своём месте " + HeldWords(*step.piece, step.front)))
            << HeldWords(*step.piece, step.front) << ": " << text;
        EXPECT_TRUE(Contains(text, "на место " + HeldWords(*step.at, step.front)) ||
                    Contains(text, "на месте " + HeldWords(*step.at, step.front)))
            << text;
        ++checkedPieces;
        if (Contains(text, "После неё ребро стоит на своём месте") ||
            Contains(text, "После неё угол стоит на своём месте")) {
          EXPECT_TRUE(HomeAndTurned(after, *step.piece)) << text;
          ++checkedHomes;
        } else {
          EXPECT_FALSE(HomeAndTurned(after, *step.piece)) << text;
        }
        // The pieces the formulas take are in their slots: the stage's piece is over
        // its home before a drop, in the middle layer for an edge taken up.
        // Where the piece stands once the top is adjusted: above its home, in front, for
        // the formulas that take it down.
        const std::uint32_t readyBit = learn::FollowPieces(before, learn::PlaceBit(*step.at), ready);
        Place readyAt = *step.at;
        for (int x = 0; x < 3; ++x)
          for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z)
              if (learn::PlaceBit({x, y, z}) == readyBit) readyAt = {x, y, z};
        if (step.stage == 0 && step.lessonCase <= 2) {
          EXPECT_EQ(HeldWords(readyAt, step.front), "верх-перед") << text;
          EXPECT_EQ(HeldWords(*step.piece, step.front), "низ-перед") << text;
        }
        if (step.stage == 1 && step.lessonCase <= 3) {
          EXPECT_EQ(HeldWords(readyAt, step.front), "верх-перед-право") << text;
          EXPECT_EQ(HeldWords(*step.piece, step.front), "низ-перед-право") << text;
        }
        if (step.stage == 0 && step.lessonCase <= 2) {
          EXPECT_TRUE(Contains(text, "на место верх-перед") || Contains(text, "на месте верх-перед,")) << text;
        }
      }
      if (Contains(text, "Ни одно верхнее ребро нельзя опустить")) {
        // Every top edge carries the top colour, so none belongs in the middle layer.
        const int top = ready.GetSticker(6, 5) - 1;
        for (const Place p : {Place{1, 2, 2}, Place{2, 2, 1}, Place{1, 2, 0}, Place{0, 2, 1}}) {
          const std::vector<int> colours = learn::PieceColours(ready, p);
          EXPECT_NE(std::find(colours.begin(), colours.end(), top), colours.end()) << text;
        }
        ++checkedSearches;
      }
      if (step.stage == 3) {
        int up = 0;
        for (const Place p : {Place{1, 2, 2}, Place{2, 2, 1}, Place{1, 2, 0}, Place{0, 2, 1}})
          up += after.GetCubieColor(p.x, p.y, p.z, 5) == after.GetSticker(6, 5) - 1 ? 1 : 0;
        EXPECT_EQ(Contains(text, "крест собран"), up == 4) << text;
        // The L is held at the back left, the line from left to right.
        if (step.lessonCase == 1) {
          EXPECT_TRUE(Contains(text, "уголком: верх-зад и верх-лево") || Contains(text, "уголком: верх-лево и верх-зад"))
              << text;
        }
        if (step.lessonCase == 2) {
          EXPECT_TRUE(Contains(text, "линией: верх-право и верх-лево") || Contains(text, "линией: верх-лево и верх-право"))
              << text;
        }
        ++checkedCrosses;
      }
      if (step.stage == 4 || step.stage == 5) {
        // The places said to be done after the formula are done, and no other.
        const std::size_t from = text.find("После неё");
        ASSERT_NE(from, std::string::npos) << text;
        const std::string then = text.substr(from);
        const bool all = Contains(then, "все четыре");
        const Place edges[4] = {{1, 2, 2}, {2, 2, 1}, {1, 2, 0}, {0, 2, 1}};
        const Place corners[4] = {{2, 2, 2}, {0, 2, 2}, {2, 2, 0}, {0, 2, 0}};
        for (const Place& p : step.stage == 4 ? edges : corners) {
          const bool done = step.stage == 4 ? HomeAndTurned(after, p)
                                            : learn::PieceColours(after, p) == learn::HomeColours(after, p);
          EXPECT_EQ(all || Contains(then, HeldWords(p, step.front)), done) << HeldWords(p, step.front) << ": " << text;
        }
        ++checkedPlaces;
      }
      if (step.stage == 6 && step.formula != nullptr) {
        // The corner at the front right of the top: its top colour looks up after the step
        // exactly when the words say so.
        const Place corner{2, 2, 2};
        const int frontRight = step.front == 2 ? 2 : 0;
        ASSERT_EQ(frontRight, 2) << "the twists are held with the cube's own front";
        const bool up = after.GetCubieColor(corner.x, corner.y, corner.z, 5) == after.GetSticker(6, 5) - 1;
        EXPECT_EQ(Contains(text, "После неё угол смотрит " ) && Contains(text, "цветом вверх."), up) << text;
        ++checkedTwists;
      }
      if (Contains(text, "Кубик собран")) {
        EXPECT_TRUE(Assembled(after));
      }
      before = after;
    }
    EXPECT_TRUE(Contains(lesson.steps.back().text, "Кубик собран"));
  }
  EXPECT_GT(checkedPieces, 1000);
  EXPECT_GT(checkedHomes, 500);
  EXPECT_GT(checkedCrosses, 100);
  EXPECT_GT(checkedTwists, 100);
  EXPECT_GT(checkedPlaces, 300);
  EXPECT_GT(checkedSearches, 5);
}

// The hold's letters, from the ring of side faces: a table of holds.
TEST(LessonHold, LettersOfEachHold) {
  const struct {
    int front;
    const char* letters;  // the learner's F R B L U D, as faces of the cube as it lies
    int faces[6];
  } cases[] = {
      {2, "FRBLUD", {2, 3, 4, 5, 6, 1}},
      {3, "FRBLUD", {3, 4, 5, 2, 6, 1}},
      {4, "FRBLUD", {4, 5, 2, 3, 6, 1}},
      {5, "FRBLUD", {5, 2, 3, 4, 6, 1}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(learn::HeldFace(c.front, c.letters[i]), c.faces[i]) << c.front;
  }
  // "R U R'" held with the right face in front is B U B' of the cube as it lies.
  EXPECT_EQ(learn::HeldLetters(ParseMoves("4 6 4'").moves, 3), "R U R'");
  EXPECT_EQ(learn::HeldLetters(ParseMoves("6 6 6").moves, 2), "U'");
  EXPECT_EQ(learn::HeldLetters(ParseMoves("6 6 6 6 2").moves, 2), "F");
}

TEST(LessonEdges, AssembledAndUnreachableCubesGiveNoSteps) {
  EXPECT_TRUE(learn::MakeLesson(PlanSolution(CCube())).steps.empty());
  CCube twisted;
  twisted.SetCubieColor(2, 2, 2, 5, twisted.GetCubieColor(2, 2, 2, 1));
  EXPECT_TRUE(learn::MakeLesson(PlanSolution(twisted)).steps.empty());
}

}  // namespace
