// The learner's words in English: every text translated, with the same slots, and the
// explanations of real assemblies filled in with no Russian word or open slot left.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <set>
#include <string>

#include "learn/explain.h"
#include "learn/lesson.h"
#include "model/cube.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "i18n/learn_i18n.h"
#include "solver/plan.h"

namespace {

QTranslator& English() {
  static QTranslator translator;
  return translator;
}

std::string InEnglish(const char* context, const char* text) {
  return English().translate(context, text).toStdString();
}

bool HasCyrillic(const std::string& text) {
  return QString::fromStdString(text).contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
}

// The slots in braces: "{dIns}", "{1}".
std::multiset<std::string> Slots(const std::string& text) {
  std::multiset<std::string> found;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    found.insert(text.substr(open, close - open + 1));
  }
  return found;
}

std::set<std::string> SlotNames(const std::string& text) {
  const std::multiset<std::string> all = Slots(text);
  return {all.begin(), all.end()};
}

class LearnEnglishTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(English().load(QStringLiteral(":/i18n/mirvalda-learn_en.qm"))); }
};

TEST_F(LearnEnglishTest, EveryTextHasItsTranslationWithTheSameSlots) {
  const std::vector<LearnText> texts = LearnTexts();
  ASSERT_GT(texts.size(), 100u);
  for (const LearnText& t : texts) {
    SCOPED_TRACE(std::string(t.context) + ": " + t.text);
    const std::string english = InEnglish(t.context, t.text);
    ASSERT_FALSE(english.empty());
    EXPECT_FALSE(HasCyrillic(english)) << english;
    EXPECT_EQ(SlotNames(english), SlotNames(t.text)) << english;
  }
}

TEST_F(LearnEnglishTest, MovesInWords) {
  const struct {
    Move move;
    const char* words;
  } cases[] = {
      {{3, true}, "R — turn the right face clockwise, as seen facing it"},
      {{6, false}, "U' — turn the top face anticlockwise, as seen facing it"},
      {{1, false}, "D' — turn the bottom face anticlockwise, as seen facing it"},
      {{4, true}, "B — turn the back face clockwise, as seen facing it"},
  };
  for (const auto& c : cases) EXPECT_EQ(MoveInWords(c.move, InEnglish), c.words);
  // Without a translator the words stay the program's own.
  EXPECT_EQ(MoveInWords({3, true}), "R — правая грань по часовой стрелке, если смотреть на неё");
}

TEST_F(LearnEnglishTest, FirstStepOfAKnownCube) {
  CCube cube;
  PlayMoves(cube, ParseMoves("R U F").moves);
  const SolutionPlan plan = PlanSolution(cube);
  const StepExplanation e = Explain(plan, 0, InEnglish);
  EXPECT_EQ(e.text,
            "In the front-left slot, in the middle layer, sits the white-blue edge with white facing left. "
            "The side face lifts it into the top layer, the top moves it aside, and the face turns back; the "
            "next steps will bring it down to bottom-front.");
  EXPECT_EQ(e.progress, "edge 3 of 4");
  // The places the plan gives are the same letters in every language.
  EXPECT_EQ(e.piece, Explain(plan, 0).piece);
  EXPECT_EQ(e.at, Explain(plan, 0).at);
}

// Scrambled cubes as the window scrambles them: every step of every assembly in English,
// each field filled where the Russian one is.
TEST_F(LearnEnglishTest, ScrambledCubesLeaveNoRussianAndNoOpenSlot) {
  std::set<std::string> stagesSeen;  // the goals said
  for (std::int64_t seed = 1; seed <= 150; ++seed) {
    CCube cube;
    PlayMoves(cube, ShuffleMoves(seed * 7919));
    const SolutionPlan plan = PlanSolution(cube);
    ASSERT_TRUE(plan.assembles) << seed;
    const std::vector<StepExplanation> english = ExplainPlan(plan, InEnglish);
    const std::vector<StepExplanation> russian = ExplainPlan(plan);
    ASSERT_EQ(english.size(), russian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(i) + ": " + russian[i].text);
      for (const std::string* field : {&english[i].goal, &english[i].text, &english[i].progress}) {
        EXPECT_FALSE(HasCyrillic(*field)) << *field;
        EXPECT_EQ(field->find_first_of("{}"), std::string::npos) << *field;
      }
      EXPECT_EQ(english[i].text.empty(), russian[i].text.empty());
      EXPECT_FALSE(english[i].goal.empty());
      EXPECT_FALSE(english[i].progress.empty());
      EXPECT_EQ(english[i].focus, russian[i].focus);
      stagesSeen.insert(russian[i].goal);
    }
  }
  // Every stage was explained.
  EXPECT_EQ(stagesSeen.size(), 7u);
}

// As a window does it: the translation installed in the application, the explanations
// said through it.
TEST(LearnTranslationTest, InstalledInTheApplication) {
  int argc = 1;
  char name[] = "learn_english_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  EXPECT_EQ(MoveInWords({3, true}, TranslateLearnText),
            "R — правая грань по часовой стрелке, если смотреть на неё");
  EXPECT_FALSE(InstallLearnTranslation(QStringLiteral("de")));
  ASSERT_TRUE(InstallLearnTranslation(QStringLiteral("en")));
  EXPECT_EQ(MoveInWords({3, true}, TranslateLearnText),
            "R — turn the right face clockwise, as seen facing it");
}

}  // namespace

// The lesson of real assemblies, said in English: every text translated, no Russian
// word or open slot left, in the steps and in the stages' words alike.
TEST_F(LearnEnglishTest, LessonsOfRealAssembliesAreWhollyEnglish) {
  for (std::int64_t seed = 1; seed <= 60; ++seed) {
    CCube cube;
    PlayMoves(cube, ShuffleMoves(seed * 6151));
    const learn::Lesson lesson = learn::MakeLesson(PlanSolution(cube), InEnglish);
    ASSERT_FALSE(lesson.steps.empty());
    for (const learn::LessonStep& step : lesson.steps) {
      for (const std::string& text : {step.text, step.progress}) {
        EXPECT_FALSE(HasCyrillic(text)) << text;
        EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
      }
    }
    for (const learn::LessonStage& stage : lesson.stages) {
      for (const std::string& text : {stage.intro, stage.outro}) {
        EXPECT_FALSE(HasCyrillic(text)) << text;
        EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
      }
    }
  }
}
