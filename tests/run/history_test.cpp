// Undo and redo as values: whole cubes, compared as cubes.
#include "run/history.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/cube.h"

namespace {

// The cube after the first n turns of a fixed sequence: each differs from the one
// before by a quarter turn, so every change is an entry.
CCube Nth(int n) {
  CCube cube;
  for (int i = 0; i < n; ++i) cube.TurnFace(1 + i % 6, i % 5 != 0);
  return cube;
}

// Plays `count` changes through the history, as the run control does for each one.
CCube Changes(CHistory& history, CCube cube, int from, int count) {
  for (int i = from; i < from + count; ++i) {
    history.Begin(cube);
    cube = Nth(i + 1);
    history.Commit(cube);
  }
  return cube;
}

TEST(History, AChangeThatChangesNothingIsNoEntryAndKeepsRedo) {
  CHistory history;
  CCube cube = Changes(history, CCube(), 0, 2);
  cube = *history.Undo(cube);
  ASSERT_TRUE(history.CanRedo());
  history.Begin(cube);
  history.Commit(cube);
  EXPECT_TRUE(history.CanRedo());
  EXPECT_EQ(*history.Redo(cube), Nth(2));
}

TEST(History, AChangeDropsRedo) {
  CHistory history;
  CCube cube = Changes(history, CCube(), 0, 2);
  cube = *history.Undo(cube);
  history.Begin(cube);
  cube.TurnFace(6, true);
  history.Commit(cube);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.Redo(cube).has_value());
}

// Full both ways: every undo and then every redo goes through the very entries, and
// the last redo is the newest cube.
TEST(History, AtFullDepthUndoAllThenRedoAll) {
  const int depth = static_cast<int>(CHistory::kDepth);
  CHistory history;
  CCube cube = Changes(history, CCube(), 0, depth + 5);
  std::vector<CCube> undone;
  while (history.CanUndo()) {
    cube = *history.Undo(cube);
    undone.push_back(cube);
  }
  ASSERT_EQ(static_cast<int>(undone.size()), depth);
  EXPECT_EQ(cube, Nth(5)) << "the oldest entries were dropped";
  for (int i = depth - 2; i >= 0; --i) {
    cube = *history.Redo(cube);
    EXPECT_EQ(cube, undone[static_cast<std::size_t>(i)]);
  }
  cube = *history.Redo(cube);
  EXPECT_EQ(cube, Nth(depth + 5));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_TRUE(history.CanUndo());
}

TEST(History, NothingToGoTo) {
  CHistory history;
  const CCube cube = Nth(3);
  EXPECT_FALSE(history.Undo(cube).has_value());
  EXPECT_FALSE(history.Redo(cube).has_value());
  history.Commit(Nth(4));  // no change begun: nothing kept
  EXPECT_FALSE(history.CanUndo());
}

}  // namespace
