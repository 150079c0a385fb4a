// The learn session's record on its own: what each kind allows and the line it leaves.
#include "run/learn_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const std::vector<Move> kR = {{3, true}};
const std::vector<Move> kRU = {{3, true}, {6, true}};

TEST(LearnSession, EachKindLeavesItsLine) {
  const struct {
    const char* name;
    CLearnSession::Kind kind;
    bool repaintFirst;  // a repaint before the turns are shown
    std::optional<LogRecord> line;
  } cases[] = {
      {"learn", CLearnSession::Kind::kLearn, false, LogRecord::Learned(kRU)},
      // Learn mode has no repaint: it is refused and leaves no mark.
      {"learn, repaint refused", CLearnSession::Kind::kLearn, true, LogRecord::Learned(kRU)},
      {"follow", CLearnSession::Kind::kFollow, false, LogRecord::Followed(kRU, {})},
      {"follow, repainted", CLearnSession::Kind::kFollow, true, LogRecord::Followed(kRU, {0, 1})},
  };
  for (const auto& c : cases) {
    CLearnSession session;
    EXPECT_FALSE(session.Show(kR)) << c.name;
    ASSERT_TRUE(session.Begin(c.kind)) << c.name;
    EXPECT_FALSE(session.Begin(CLearnSession::Kind::kLearn)) << c.name;
    EXPECT_TRUE(session.Open()) << c.name;
    const bool follows = c.kind == CLearnSession::Kind::kFollow;
    if (c.repaintFirst) {
      EXPECT_EQ(session.Repaint(), follows) << c.name;
    }
    EXPECT_TRUE(session.Show(kR)) << c.name;
    if (c.repaintFirst) {
      EXPECT_EQ(session.Repaint(), follows) << c.name;
    }
    EXPECT_TRUE(session.Show(kRU)) << c.name;
    EXPECT_EQ(session.End(), c.line) << c.name;
    EXPECT_FALSE(session.Open()) << c.name;
    EXPECT_EQ(session.End(), std::nullopt) << c.name;
  }
}

// A session that shows no turn and repaints nothing leaves no line, and the next one
// starts afresh.
TEST(LearnSession, NothingShownNoLine) {
  CLearnSession session;
  ASSERT_TRUE(session.Begin(CLearnSession::Kind::kFollow));
  EXPECT_TRUE(session.Show({}));
  EXPECT_EQ(session.End(), std::nullopt);
  ASSERT_TRUE(session.Begin(CLearnSession::Kind::kLearn));
  EXPECT_EQ(session.End(), std::nullopt);
}

}  // namespace
