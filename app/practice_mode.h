#pragma once

// Practice ("Вид" → "Тренировка"): the learner assembles the next stage of the cube on
// screen with their own turns (the face keys, a drag on the view, typed moves), and
// practice follows the cube as it changes: how many of the stage's pieces are done by
// the stage's goal, whatever the way; when the learner gets nowhere, a sentence that
// says so; hints on request, one level after another; and at the end the time, the
// turns against the lesson's and the hints used. "Другой случай" puts a new case of a
// chosen stage on the cube, as opening a file would.
//
// Nothing here is a session of the run control: every turn is the learner's own, one
// undo entry and one log line as anywhere else. A run of the assembler closes practice.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/guide.h"
#include "learn/mastery.h"
#include "learn/practice_session.h"
#include "model/move.h"
#include "run/window_ops.h"
#include "view/stage_mask.h"

class CMasteryTable;
class CPracticePanel;
class QDialog;
class CRunControl;
class CWindowActions;
class QWidget;

class CPracticeMode : public QObject, public IGuide {
  Q_OBJECT

 public:
  // The panel is a child of parent, hidden while closed; boxes go through ops. Its
  // commands are the practice actions of actions, enabled while it is open.
  CPracticeMode(QWidget* parent, CWindowActions& actions, CRunControl& run, IWindowOps& ops);

  QWidget* Panel() const override;
  bool IsOpen() const override { return m_bOpen; }
  // Begins an attempt at the next stage of the cube on screen; a cube that cannot be
  // assembled gets the message and practice stays closed (false).
  bool Open() override;
  void Close() override;
  // A run of the assembler closes practice; any other change of the cube is followed
  // once the command that made it has finished.
  void ShowState(const RunState& state) override;

  // The arrow: the lesson's next turn, at the third hint.
  std::optional<Move> NextMove() const override;
  // The stage's pieces in colour, the earlier stages' paler, the hint's outlines.
  view::StageMask Mask() const override;
  std::optional<int> ShownStage() const override;

  // The practice keys (hint, y, y', Backspace) act while the focus is in widget (the
  // view) or in the panel.
  void AttachKeys(QWidget* widget);

  // The cube on screen may have changed: an undo (takenBack), or anything else.
  void CubeChanged(bool takenBack = false);
  // A quarter turn was played on the cube on screen (by hand, or typed).
  void TurnPlayed(const Move& move);
  // The commands, also on the panel's buttons and the keys.
  void Hint();
  void NextStage();
  // A case of stage 0..6 made from seed, put on the cube as the user's change; stage
  // -1: the case the learner is least sure of ("Самое слабое").
  void NewCase(int stage, std::uint64_t seed);
  // What the learner has mastered, as kept in the settings folder.
  const learn::Mastery& Mastery() const { return m_mastery; }
  // "Освоено": a window of its own with the table, kept up to date while open.
  QDialog* ShowMastery();

  const learn::PracticeSession& Session() const { return m_session; }
  // The panel's head and words as they stand (for assistive tools and tests).
  QString Head() const;
  QString Words() const;

 signals:
  void openChanged(bool open);
  // The arrow or the mask may have changed: the view draws again.
  void arrowChanged();
  // The second hint: the view turns to the lesson's hold, `front` towards the learner.
  void holdWanted(int front);
  // y (1) or y' (-1): the view turns as the cube would in the learner's hands.
  void holdTurnWanted(int quarters);
  // An attempt has ended, done or given up (another case, another cube, practice
  // closed): what it came to, for the learner's record.
  void attemptEnded(const learn::PracticeOutcome& outcome);

 private:
  CCube CubeOnScreen() const;
  // Ends the attempt so far (if any) and begins session.
  void Begin(learn::PracticeSession session);
  // The one place an attempt's outcome is produced: once per attempt, on success or
  // when one with turns or hints made is left unfinished.
  void EndAttempt(bool success);
  void ShowWords();
  // An attempt's outcome into the record, written at once.
  void Record(const learn::PracticeOutcome& outcome);

  CWindowActions& m_actions;
  CRunControl& m_run;
  IWindowOps& m_ops;
  CPracticePanel* m_pPanel = nullptr;
  bool m_bOpen = false;
  learn::PracticeSession m_session;
  QElapsedTimer m_clock;
  int m_nSeconds = 0;
  bool m_bEnded = false;
  // Follows the cube once the command that changed it has finished.
  QTimer m_follow;
  // The turns told and not yet followed: the worker that plays a typed sequence may
  // be turns ahead of the window.
  std::vector<Move> m_played;
  learn::Mastery m_mastery;
  QDialog* m_pMasteryDlg = nullptr;
  CMasteryTable* m_pMasteryTable = nullptr;
};
