/*
 * Steps the cube on screen through its solution. Plan copies the cube, solves it and hands the
 * resulting timeline to the panel and the run control. After that, buttons, the panel's marker and
 * the play timer all go through Show, which moves the marker, sends the cube to the run control
 * and refreshes words, mask and signals. State reports come back through ShowState, which closes
 * the mode or schedules a new plan. The marker in m_timeline is the shared state: hold, stage,
 * next move and explanation are worked out from it.
 */
#include "app/learn_mode.h"

#include <QAction>
#include <algorithm>
#include <mutex>
#include <vector>

#include "app/language.h"
#include "app/learn_panel.h"
#include "app/window_actions.h"
#include "learn/frame.h"
#include "learn/lesson.h"
#include "view/layer_view.h"
#include "run/reach_message.h"
#include "run/run_control.h"
#include "i18n/learn_i18n.h"
#include "solver/plan.h"

CLearnMode::CLearnMode(QWidget* parent, CWindowActions& actions, CRunControl& run, IWindowOps& ops,
                       const view::DrawOptions& options)
    : QObject(parent), m_actions(actions), m_run(run), m_ops(ops) {
  m_pPanel = new CLearnPanel(parent,
                             {actions.LearnPreviousStage(), actions.LearnPreviousFormula(), actions.LearnBack(),
                              actions.LearnNext(), actions.LearnNextFormula(), actions.LearnNextStage(),
                              actions.LearnPlay(), actions.LearnPause()},
                             options);
  m_pPanel->hide();
  connect(m_pPanel, &CLearnPanel::markerMoved, this, [this](int turn) {
    StopPlaying();
    Show(turn, false);
  });
  // The target is a member pointer applied to m_timeline when the action fires, so the connections
  // stay good after Plan assigns a new timeline.
  const auto jump = [this](QAction* action, auto target) {
    connect(action, &QAction::triggered, this, [this, target] {
      StopPlaying();
      Show((m_timeline.*target)(), false);
    });
  };
  jump(actions.LearnNextFormula(), &CTimeline::NextFormulaStart);
  jump(actions.LearnPreviousFormula(), &CTimeline::PreviousFormulaStart);
  jump(actions.LearnNextStage(), &CTimeline::NextStageStart);
  jump(actions.LearnPreviousStage(), &CTimeline::PreviousStageStart);
  connect(actions.LearnNext(), &QAction::triggered, this, &CLearnMode::Forward);
  connect(actions.LearnBack(), &QAction::triggered, this, &CLearnMode::Back);
  connect(actions.LearnPlay(), &QAction::triggered, this, &CLearnMode::Play);
  connect(actions.LearnPause(), &QAction::triggered, this, &CLearnMode::PauseOrContinue);

  m_play.setSingleShot(true);
  connect(&m_play, &QTimer::timeout, this, &CLearnMode::PlayNext);
  // Planning again waits until the command that ended the session has finished.
  m_replan.setSingleShot(true);
  connect(&m_replan, &QTimer::timeout, this, [this] {
    // The mode may have closed, or a run or new session may have begun, between the timer's start
    // and its firing.
    if (!m_bOpen || m_run.IsRunning() || m_run.Learning()) return;
    StopPlaying();
    if (!Plan()) Close();
  });
}

QWidget* CLearnMode::Panel() const {
  return m_pPanel;
}

bool CLearnMode::Open() {
  if (m_bOpen) return true;
  // Plan runs while m_bOpen is still false, so it leaves TellStage to Open, which calls it once
  // the panel is visible. The running test comes first, so no message box appears during a run.
  if (m_run.IsRunning() || !Plan()) return false;
  m_bOpen = true;
  m_pPanel->show();
  EnableCommands(true);
  emit openChanged(true);
  emit arrowChanged();
  TellStage(true);
  return true;
}

void CLearnMode::Close() {
  if (!m_bOpen) return;
  StopPlaying();
  // Cleared before OnLearnEnd: from here ShowState returns at once, so a state reported while the
  // session ends can neither close the mode twice nor start a replan.
  m_bOpen = false;
  m_run.OnLearnEnd();
  m_pPanel->hide();
  EnableCommands(false);
  m_mask = {};
  emit openChanged(false);
  emit arrowChanged();
}

bool CLearnMode::Plan() {
  CCube cube;
  {
    // The lock covers only the copy; solving works on the local cube and holds up no other user of
    // the mutex.
    std::lock_guard lock(m_run.CubeMutex());
    cube = m_run.Cube();
  }
  SolutionPlan plan = PlanSolution(cube);
  // Refused before any member is changed, so the old timeline and words are still whole when the
  // caller gets false.
  if (plan.rule != ReachRule::kReachable) {
    m_ops.MessageBox(ReachMessage(plan.rule), Message::Of(MessageId::kCaption));
    return false;
  }
  const bool assembled = plan.alreadyAssembled;
  const bool machine = m_actions.MachineSteps()->isChecked();
  learn::LessonTrack track = learn::TrackOf(plan, machine, &TranslateLearnText);
  m_bLesson = !machine && !assembled;
  m_explained = std::move(track.words);
  m_fronts = std::move(track.fronts);
  m_outro = QString::fromStdString(track.outro);
  // 0 means no hold has been shown yet, so a hold from the previous plan cannot leak into
  // FrontAtMarker.
  m_nShownFront = 0;
  m_timeline = CTimeline(std::move(track.plan));
  m_pPanel->SetHolds(m_bLesson ? m_fronts : std::vector<int>(), track.names);
  m_pPanel->SetTimeline(&m_timeline);
  m_pPanel->SetNote(assembled ? tr("Кубик уже собран.") : QString());
  m_run.OnLearnBegin();
  ShowExplanation();
  UpdateMask();
  emit arrowChanged();
  // True only when replanning; during Open the flag is not set yet.
  if (m_bOpen) TellStage(true);
  return true;
}

int CLearnMode::FrontAtMarker() const {
  const int formula = m_timeline.FormulaAtMarker();
  // With no formula at the marker the last hold shown is kept, so the view does not turn; 2 stands
  // in if none was shown.
  if (formula < 0) return m_nShownFront != 0 ? m_nShownFront : 2;
  const std::size_t step = static_cast<std::size_t>(m_timeline.Formulas()[static_cast<std::size_t>(formula)].step);
  return step < m_fronts.size() ? m_fronts[step] : 2;
}

view::Quat CLearnMode::WantedView() const {
  if (m_bLesson) return view::HoldView(FrontAtMarker());
  const int stage = m_timeline.Marker() >= m_timeline.Turns() ? 7 : m_timeline.StageAtMarker();
  return view::LayerView(stage);
}

void CLearnMode::TellStage(bool always) {
  if (m_bLesson) {
    const int front = FrontAtMarker();
    // Tested apart from the stage, since the hold can change between steps of one stage.
    if (always || front != m_nShownFront) {
      m_nShownFront = front;
      emit holdChanged();
    }
  }
  const int stage = learn::FrameAt(m_timeline, m_explained).stage;
  if (!always && stage == m_nToldStage) return;
  m_nToldStage = stage;
  emit stageChanged(stage);
}

void CLearnMode::ShowState(const RunState& state) {
  // Reports with learning set belong to the session still going on and need no answer.
  if (!m_bOpen || state.learning) return;
  if (state.kind != RunKind::kIdle) {
    // A step or a run: it has ended the session already.
    Close();
  } else {
    // Zero delay fires once control is back in the event loop. Further reports before then restart
    // the same timer, so they lead to one plan.
    m_replan.start(0);
  }
}

std::optional<int> CLearnMode::ShownStage() const {
  if (m_timeline.Marker() >= m_timeline.Turns()) return 7;
  return m_timeline.StageAtMarker();
}

std::optional<Move> CLearnMode::NextMove() const {
  if (!m_bOpen) return std::nullopt;
  return m_timeline.NextMove();
}

int CLearnMode::PaceMs() const {
  return m_pPanel->PaceMs();
}

void CLearnMode::SetPaceMs(int ms) {
  m_pPanel->SetPaceMs(ms);
}


void CLearnMode::Forward() {
  StopPlaying();
  Show(m_timeline.Marker() + 1, true);
}

void CLearnMode::Back() {
  StopPlaying();
  Show(m_timeline.Marker() - 1, true);
}

void CLearnMode::JumpTo(int turn) {
  StopPlaying();
  Show(turn, false);
}

void CLearnMode::Play() {
  if (!m_bOpen || m_timeline.Marker() >= m_timeline.Turns()) return;
  m_bPlaying = true;
  PlayNext();
}

void CLearnMode::PauseOrContinue() {
  if (!m_bPlaying) return;
  if (m_play.isActive()) {
    // m_bPlaying stays true, which is how the next call knows to continue; it then plays a turn at
    // once instead of waiting out the rest of the pause.
    m_play.stop();
  } else {
    PlayNext();
  }
}

void CLearnMode::PlayNext() {
  if (!m_bOpen || m_timeline.Marker() >= m_timeline.Turns()) {
    StopPlaying();
    return;
  }
  Show(m_timeline.Marker() + 1, true);
  // Armed after the last turn too: the next timeout finds the marker at the end and stops playing.
  // The pace is read anew for each turn.
  m_play.start(PaceMs());
}

void CLearnMode::StopPlaying() {
  m_bPlaying = false;
  m_play.stop();
}

void CLearnMode::Show(int turn, bool animate) {
  if (!m_bOpen) return;
  const int from = m_timeline.Marker();
  m_timeline.MoveTo(turn);
  // Read back rather than taken from turn: everything below follows where the marker really went,
  // and an unmoved marker changes nothing.
  const int to = m_timeline.Marker();
  if (to == from) return;
  std::optional<Move> animated;
  // MoveAt(i) leads from marker i to i + 1. Going from 4 to 5 animates MoveAt(4); going back from
  // 5 to 4 animates the same move with dir flipped.
  if (animate && to == from + 1) animated = m_timeline.MoveAt(from);
  if (animate && to == from - 1) animated = Move{m_timeline.MoveAt(to).face, !m_timeline.MoveAt(to).dir};
  std::vector<Move> played;
  played.reserve(static_cast<std::size_t>(to));
  // The list is rebuilt from the plan's start each time: marker 3 gives moves 0, 1 and 2,
  // whichever way it was reached.
  for (int i = 0; i < to; ++i) played.push_back(m_timeline.MoveAt(i));
  m_run.OnLearnShow(m_timeline.Cube(), played, animated, PaceMs());
  m_pPanel->SetMarker(to);
  ShowExplanation();
  UpdateMask();
  emit arrowChanged();
  TellStage(false);
}

void CLearnMode::EnableCommands(bool open) {
  m_actions.ShowLearnMode(open);
}

QString CLearnMode::Explanation() const {
  return m_pPanel->Explanation();
}

void CLearnMode::ShowExplanation() {
  const learn::LearnFrame frame = learn::FrameAt(m_timeline, m_explained);
  // Where the lesson's turns leave a stage, the cube as it should look now: to compare
  // with the learner's own before going on.
  const bool stageEnd = m_bLesson && frame.endedStage >= 0 && !m_outro.isEmpty();
  m_pPanel->ShowNet(stageEnd ? &frame.cube : nullptr);
  if (frame.step < 0) {
    // A plan without turns gets no words here, as Plan's note already says the cube is assembled.
    QString text = m_timeline.Turns() > 0 ? tr("Кубик собран.") : QString();
    if (stageEnd) text += QLatin1Char(' ') + m_outro;
    m_pPanel->SetExplanation(text);
    return;
  }
  const StepExplanation& words = frame.words;
  QString text = stageEnd ? m_outro + QStringLiteral("\n\n") : QString();
  text += QString::fromStdString(words.goal);
  if (!words.progress.empty())
    text += QStringLiteral(" (") + QString::fromStdString(words.progress) + QLatin1Char(')');
  text += QLatin1Char('\n') + QString::fromStdString(words.text);
  if (const auto next = frame.next)
    text += tr("\nСледующий поворот: ") +
            QString::fromStdString(MoveInWords(m_bLesson ? learn::HeldMove(*next, FrontAtMarker()) : *next,
                                               &TranslateLearnText)) +
            QLatin1Char('.');
  m_pPanel->SetExplanation(text);
}

void CLearnMode::UpdateMask() {
  m_mask = learn::FrameAt(m_timeline, m_explained).mask;
}

std::optional<KeptGuide> CLearnMode::Kept() const {
  if (!m_bOpen) return std::nullopt;
  KeptGuide kept;
  kept.mode = KeptGuide::Mode::kLearn;
  kept.start = m_timeline.Plan().start;
  kept.repainted = kept.start;
  kept.marker = m_timeline.Marker();
  return kept;
}

bool CLearnMode::Resume(const KeptGuide& kept) {
  if (kept.mode != KeptGuide::Mode::kLearn || m_bOpen || m_run.IsRunning()) return false;
  // The steps are the start's own, as Open shows them, and at the marker they show the
  // cube kept with it.
  const SolutionPlan own = PlanSolution(kept.start);
  if (own.rule != ReachRule::kReachable) return false;
  const SolutionPlan plan = learn::TrackOf(own, m_actions.MachineSteps()->isChecked()).plan;
  if (kept.marker > plan.turns) return false;
  CCube shown;
  {
    std::lock_guard lock(m_run.CubeMutex());
    shown = m_run.Cube();
  }
  // The steps depend on the machine steps check mark, so a changed setting can put another cube at
  // the same marker; such a session is refused before anything is altered.
  if (!(CubeAtTurn(plan, kept.marker) == shown)) return false;
  // The session begins on its start again, so that its end is one undo entry back
  // to it and one log line, as without the restart.
  m_run.RestoreCube(kept.start);
  // Open plans whatever cube the run control holds, hence the restore before it; if it fails, the
  // cube that was on screen is put back.
  if (!Open()) {
    m_run.RestoreCube(shown);
    return false;
  }
  JumpTo(kept.marker);
  return true;
}
