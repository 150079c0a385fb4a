#pragma once

// Learn mode ("Вид" → "Обучение"): the whole solution of the cube on screen as a
// timeline to step and scrub. The plan is worked out on a copy when learn mode opens;
// the cube shows the plan's start after exactly as many of its turns as the marker
// says, and the view draws an arrow for the next one. The other commands keep their
// meaning: any of them that changes the cube ends the session (the run control writes
// its line), after which learn mode plans the new cube; a run closes learn mode.

#include <QObject>
#include <QTimer>
#include <optional>

#include "app/guide.h"
#include "app/session_keeper.h"
#include "learn/explain.h"
#include "learn/timeline.h"
#include "model/move.h"
#include "run/window_ops.h"
#include "view/camera.h"
#include "view/stage_mask.h"

class CLearnPanel;
class CRunControl;
class CWindowActions;
class QWidget;

class CLearnMode : public QObject, public IGuide, public IKeptGuide {
  Q_OBJECT

 public:
  // The panel is made as a child of parent and stays hidden while learn mode is
  // closed; boxes are shown through ops.
  CLearnMode(QWidget* parent, CWindowActions& actions, CRunControl& run, IWindowOps& ops,
             const view::DrawOptions& options = {});

  // The strip, the formula, the buttons and the pace, to be placed under the view.
  QWidget* Panel() const override;
  bool IsOpen() const override { return m_bOpen; }

  // Plans the cube on screen and shows the panel. A cube that cannot be assembled
  // gets the same message as an automatic run and learn mode stays closed (false).
  bool Open() override;
  // Leaves the cube as the timeline shows it (the run control makes the session one
  // undo entry and one log line) and hides the panel.
  void Close() override;
  // The run state: another command has ended the session, so the new cube is planned
  // afresh; a run has started, so learn mode closes.
  void ShowState(const RunState& state) override;

  const CTimeline& Timeline() const { return m_timeline; }
  // The view for the marker: the lesson's hold at its step, the stage's layer for the
  // machine's steps.
  view::Quat WantedView() const;
  bool ShowsLesson() const { return m_bLesson; }
  // The face of the cube as it lies that the step at the marker is held with.
  int FrontAtMarker() const;
  // The words shown for the step at the marker.
  QString Explanation() const;
  // The pieces that matter for the step at the marker: its stage's roles, its pieces
  // where its formula has taken them so far, and its piece's home. Off while closed
  // and at the end of the plan.
  view::StageMask Mask() const override { return m_mask; }
  // The quarter turn the arrow shows: the next one of the plan, while open.
  std::optional<Move> NextMove() const override;
  // The stage of the formula at the marker, 7 at the end of the plan.
  std::optional<int> ShownStage() const override;
  // The pause after a turn while stepping and playing, 250..3000 ms; the view's
  // animation takes most of it.
  int PaceMs() const;
  void SetPaceMs(int ms);
  bool Playing() const { return m_play.isActive() || m_bPlaying; }

  // The commands, also on the keys and the panel's buttons.
  void Forward();
  void Back();
  void JumpTo(int turn);
  void Play();
  void PauseOrContinue();

  // The session kept with the cube: the cube it began with and the marker.
  std::optional<KeptGuide> Kept() const override;
  // Plans the kept start again and opens at its marker.
  bool Resume(const KeptGuide& kept) override;

 signals:
  // Learn mode opened or closed (the "Обучение" check mark follows it).
  void openChanged(bool open);
  // The arrow may have changed: the view draws again.
  void arrowChanged();
  // Learn mode opened, planned anew, or its marker crossed into another stage: the
  // stage the formula at the marker belongs to (7 at the end of the plan).
  void stageChanged(int stage);
  // The step at the marker is held another way: the view turns to the new hold.
  void holdChanged();

 private:
  // Puts the cube at turn; one turn from the marker is animated when animate.
  void Show(int turn, bool animate);
  // Plans the cube on screen and begins the run control's session.
  bool Plan();
  void StopPlaying();
  void PlayNext();
  void EnableCommands(bool open);
  // Emits stageChanged when the stage at the marker is not the one last told.
  void TellStage(bool always);
  // The words for the step at the marker.
  void ShowExplanation();
  void UpdateMask();

  CWindowActions& m_actions;
  CRunControl& m_run;
  IWindowOps& m_ops;
  CTimeline m_timeline;
  bool m_bOpen = false;
  bool m_bPlaying = false;  // played by F5 (a pause holds it without ending it)
  QTimer m_play;
  QTimer m_replan;
  int m_nToldStage = -1;

  // The strip, the formula, the words, the buttons and the pace.
  CLearnPanel* m_pPanel = nullptr;
  std::vector<StepExplanation> m_explained;
  // The hold of each step shown (2, the cube as it lies, for the machine's steps),
  // whether the steps are the lesson's, and the hold the view was last turned to.
  std::vector<int> m_fronts;
  bool m_bLesson = false;
  // What the lesson says after a stage's last step, above the net.
  QString m_outro;
  int m_nShownFront = 0;
  view::StageMask m_mask;
};
