#pragma once

// "Собрать свой кубик": the learner assembles a real cube in their hands, one turn at
// a time, with the cube on screen as the pattern. First how to hold it (the colours of
// the centres below and in front), then for each turn the arrow, the letter and the
// words; the learner turns their own cube and says so (Space, "Сделал"). At the end of
// every stage the learner compares their cube with the picture; a cube that differs is
// repainted in the colour editor and planned again from there.
//
// The whole session is one learn session of the run control: one undo entry back to
// the cube it began with, and one log line. Any other command that changes the cube,
// or a run, ends it; the cube stays as it is on leaving.

#include <QObject>
#include <optional>
#include <vector>

#include "app/guide.h"
#include "app/session_keeper.h"
#include "learn/explain.h"
#include "learn/timeline.h"
#include "model/move.h"
#include "run/window_ops.h"
#include "view/camera.h"
#include "view/cube_draw.h"
#include "view/stage_mask.h"

class CFollowPanel;
class CRunControl;
class CWindowActions;
class QWidget;

class CFollowAlong : public QObject, public IGuide, public IKeptGuide {
  Q_OBJECT

 public:
  // How far the learner has got: holding the cube, turning, comparing at the end of a
  // stage, or done.
  enum class Phase { kHold, kTurn, kCheck, kDone };

  // The panel is a child of parent, hidden while closed; boxes go through ops; the
  // colour editor draws the stickers with options (the window's, which it keeps).
  // Its commands are the follow-along actions of actions, enabled while it is open.
  CFollowAlong(QWidget* parent, CWindowActions& actions, CRunControl& run, IWindowOps& ops,
               const view::DrawOptions& options);

  QWidget* Panel() const override;
  bool IsOpen() const override { return m_bOpen; }
  Phase CurrentPhase() const { return m_phase; }
  const CTimeline& Timeline() const { return m_timeline; }
  // The stage whose end is being compared, 0..6; -1 outside a check.
  int CheckedStage() const { return m_phase == Phase::kCheck ? m_nChecked : -1; }

  // Space, Enter and Backspace act on the learner's turns and checks while the focus is
  // in widget (the view) or in the panel itself; the panel's buttons keep their own keys.
  void AttachKeys(QWidget* widget);

  // Plans the cube on screen and shows how to hold it. A cube that cannot be assembled
  // gets the same message as elsewhere and nothing opens (false). The caller has closed
  // learn mode.
  bool Open() override;
  // Leaves the cube as it is now.
  void Close() override;
  // Another command ended the session, or a run began: follow-along closes.
  void ShowState(const RunState& state) override;

  // The turn the arrow shows: the next one, while the learner is turning.
  std::optional<Move> NextMove() const override;
  // The stage the panel names, so that the status line names the same one: the turn's
  // stage while turning, the stage just checked, the assembled cube at the end; none
  // while the learner takes the hold.
  std::optional<int> ShownStage() const override;
  // The mask the view draws the cube with: at a stage check, that stage's (its own
  // pieces in colour, the earlier stages' paler, the later ones grey); none while
  // the learner turns, whose cube in hand shows every colour.
  view::StageMask Mask() const override;

  // The view the phase wants: the hold, the turn's hold or layer, the checked stage's
  // layer. "Исходный вид" comes back to it.
  view::Quat WantedView() const;

  // "белый центр вниз, синий к себе" for the cube on screen.
  QString HoldWords() const;
  // All the panel's words as they stand (for assistive tools and tests).
  QString Words() const;

  // The commands, also on the panel's buttons and the keys.
  // Space: the hold taken, or a turn made; nothing at a check, which takes an explicit
  // answer.
  void Done();
  // Backspace: one turn back (from a check, the stage's last turn again).
  void Back();
  // "Показать ещё раз": the last turn made, animated again.
  void ShowAgain();
  // At a check (Enter): the learner's cube looks the same, go on.
  void Same();
  // At a check: it does not; the colour editor opens on the cube expected, and what the
  // learner paints is planned again. A cube that cannot be assembled gets the message
  // and the learner stays at the check.
  void Differs();

  // The session kept with the cube: its start, the phase, the turns made and the
  // repaints.
  std::optional<KeptGuide> Kept() const override;
  // Plans the last repaint (or the start) again and opens where the learner was.
  bool Resume(const KeptGuide& kept) override;

 signals:
  void openChanged(bool open);
  // The arrow or the picture changed: the view draws again.
  void arrowChanged();
  // The view should show the cube from q (the learner's hold, or a stage's layer).
  void viewWanted(const view::Quat& q);

 private:
  // Puts the plan's cube at the marker on the run control's cube; animated, if any, is
  // the one turn from the cube shown before.
  void ShowCube(std::optional<Move> animated);
  // Takes plan as the learner's plan from its start.
  void TakePlan(SolutionPlan plan);
  // The words and the buttons for the phase.
  void ShowPhase();
  // The stage of the plan's turn `turn` (7 past the last one).
  int StageOfTurn(int turn) const;
  // The lesson's hold at a turn, and the view for it (the stage's layer for the
  // machine's steps).
  int FrontOfTurn(int turn) const;
  view::Quat ViewOfTurn(int turn) const;

  CWindowActions& m_actions;
  CRunControl& m_run;
  IWindowOps& m_ops;
  const view::DrawOptions& m_options;
  CTimeline m_timeline;
  std::vector<StepExplanation> m_explained;
  std::vector<int> m_fronts;
  bool m_bLesson = false;
  bool m_bOpen = false;
  Phase m_phase = Phase::kHold;
  int m_nChecked = -1;
  // Every turn the learner made in this session, across repaints (the log line).
  std::vector<Move> m_made;
  // The cube the session began with, and where the learner repainted (counts of
  // m_made before each): kept with the cube.
  CCube m_start;
  std::vector<std::size_t> m_repaints;

  // The view, whose keys are the learner's.
  QWidget* m_pKeys = nullptr;
  // The words, the buttons and, at a check, the cube's net.
  CFollowPanel* m_pPanel = nullptr;
};
