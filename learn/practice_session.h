#pragma once

// One attempt at a stage in practice: the cube it began with, the learner's turns as
// the cube on screen shows them, how far the stage has got by its goal (any correct way
// counts), when to offer a hint, the hints asked for, and what the attempt comes to.
// No toolkit: the window shows it and keeps the time.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "learn/lesson.h"
#include "learn/place.h"
#include "learn/practice.h"
#include "model/cube.h"
#include "model/move.h"
#include "view/stage_mask.h"

namespace learn {

// What the hints show, from the lesson of the cube as it is now; each level adds to the
// one before.
struct PracticeHint {
  int level = 0;                // 0 none asked, 1 the piece, 2 its home and the hold, 3 the formula
  // 1: where the piece the lesson takes next stands now (the pieces the step is about,
  // for a step about no one piece)
  std::vector<Place> focus;
  std::optional<Place> home;    // 2: where it belongs
  int front = 2;                // 2: the face held towards the learner (2 F, 3 R, 4 B, 5 L)
  const LessonFormula* formula = nullptr;  // 3: the step's formula; none for one that only turns the top
  std::string letters;          // 3: its letters in that hold, the top's adjustment first
  std::optional<Move> next;     // 3: the lesson's next quarter turn, in the cube's own letters
};

// What one attempt came to, to be kept with the learner's record.
struct PracticeOutcome {
  int stage = 0;                            // 0..6
  const LessonFormula* formula = nullptr;   // the lesson's formula of the case on the starting cube
  bool success = false;
  int hints = 0;                            // hint levels asked for, all told
  int seconds = 0;
};

class PracticeSession {
 public:
  // How the cube on screen came to be what Follow was given.
  enum class Change {
    kNone,   // the same cube
    kTurn,   // one or more of the learner's quarter turns on from the last
    kBack,   // back to a cube on the way (undo)
    kOther,  // any other cube: the attempt is over
  };

  PracticeSession() = default;
  // An attempt at `stage` (0..6) on start; -1 takes the cube's first open stage (7,
  // nothing to practise, for an assembled cube).
  explicit PracticeSession(const CCube& start, int stage = -1);

  int Stage() const { return m_nStage; }
  const CCube& Start() const { return m_path.front(); }
  const CCube& Cube() const { return m_path.back(); }

  // The cube on screen now. Up to three quarter turns on from the last cube are taken
  // as the learner's (a typed sequence may run ahead of the window); takenBack (undo)
  // goes back to the cube on the way that it shows, a turn of the learner's own that
  // leads back there counts as a turn.
  Change Follow(const CCube& cube, bool takenBack = false);

  // The learner's turns from the start, less those taken back.
  int Turns() const { return static_cast<int>(m_path.size()) - 1; }
  StageProgress Progress() const { return m_progress; }
  bool Complete() const { return m_progress.complete; }
  // The learner has made as many turns as the lesson's steps need for the next piece
  // and got no further: time to offer a hint.
  bool Stuck() const;
  // The quarter turns the lesson takes for the stage from the start.
  int LessonTurns() const { return m_nLessonTurns; }
  // The lesson's formula of the case: that of the stage's first step on the start.
  const LessonFormula* CaseFormula() const { return m_pCaseFormula; }

  // The next hint level, each only after the one before; false when there is none
  // (all three shown, or the stage done).
  bool AskHint();
  int HintsUsed() const { return m_nHintsUsed; }
  // The hint at its level for the cube as it is now (the lesson planned again after
  // every turn); level 0 while none has been asked for since the last piece.
  PracticeHint Hint() const;
  // The stage's pieces in colour, the earlier stages' paler, the hint's piece and its
  // home outlined.
  view::StageMask Mask() const;

  PracticeOutcome Outcome(bool success, int seconds) const;

 private:
  // Judges the cube at the end of the way and plans its lesson.
  void Judge();
  // Turns the lesson needs from the cube at path index i until one more of the stage's
  // pieces is done.
  int TurnsToNextPiece(std::size_t i);

  int m_nStage = 7;
  std::vector<CCube> m_path = {CCube()};
  StageProgress m_progress;
  // Where on the way the last piece was done, and the most pieces done by then.
  std::size_t m_nProgressAt = 0;
  std::map<std::size_t, int> m_budgets;
  int m_nLessonTurns = 0;
  const LessonFormula* m_pCaseFormula = nullptr;
  int m_nHintLevel = 0;
  int m_nHintsUsed = 0;
  // The lesson's next step from the cube as it is; none once the stage is done.
  std::optional<LessonStep> m_next;
};

}  // namespace learn
