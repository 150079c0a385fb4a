/*
 * Leads a learner through solving a real cube, one turn at a time. TakePlan makes a timeline out
 * of a solution plan; the phases then go from the hold to the turns, to a check after the last
 * turn of each stage, and at the end to done. ShowPhase writes the panel and sets the commands
 * from the phase and the timeline's marker, so it follows each change of either. The marker, the
 * turns made and the repaints must stay in step, because Kept saves them and Resume rebuilds the
 * session from them. The cube on screen changes through the run control's learning calls, which
 * belong between OnLearnBegin and OnLearnEnd.
 */
#include "app/follow_along.h"

#include <QAction>
#include <mutex>

#include "app/colour_editor.h"
#include "app/follow_panel.h"
#include "app/stage_names.h"
#include "app/window_actions.h"
#include "learn/frame.h"
#include "learn/lesson.h"
#include "learn/roles.h"
#include "run/reach_message.h"
#include "run/run_control.h"
#include "i18n/learn_i18n.h"
#include "solver/plan.h"
#include "view/layer_view.h"

namespace {

// A turn on screen takes about this long: slow enough to follow with the eyes.
constexpr int kTurnMs = 700;

// The names of the colour codes 0..5 as the subject of "центр" (orange for code 2 when
// the view shows it orange).
const char* const kCentreColours[6] = {
    QT_TRANSLATE_NOOP("CFollowAlong", "белый"),     QT_TRANSLATE_NOOP("CFollowAlong", "синий"),
    QT_TRANSLATE_NOOP("CFollowAlong", "пурпурный"), QT_TRANSLATE_NOOP("CFollowAlong", "зелёный"),
    QT_TRANSLATE_NOOP("CFollowAlong", "красный"),   QT_TRANSLATE_NOOP("CFollowAlong", "жёлтый"),
};
const char* const kOrangeCentre = QT_TRANSLATE_NOOP("CFollowAlong", "оранжевый");

// The learner's hold seen from the front, a little from above and from the right, so
// that the top and the right face show as well.
view::Quat HoldView() {
  // Starts from the reset camera each time, tilts it about the screen's horizontal and then turns
  // it 25 degrees about the vertical.
  const auto looking = [](float tilt) {
    view::CCamera camera;
    camera.Reset();
    camera.TurnOnScreen(tilt, 1.0f, 0.0f, 0.0f);
    camera.TurnOnScreen(-25.0f, 0.0f, 1.0f, 0.0f);
    return camera.Orientation();
  };
  const view::Quat a = looking(20.0f);
  const view::Quat b = looking(-20.0f);
  // Both signs of the tilt are tried and the one that shows more of face 6 is kept, so the choice
  // rests on the result and not on the camera's sign convention.
  return view::Facing(a, 6) > view::Facing(b, 6) ? a : b;
}

}  // namespace

CFollowAlong::CFollowAlong(QWidget* parent, CWindowActions& actions, CRunControl& run, IWindowOps& ops,
                           const view::DrawOptions& options)
    : QObject(parent), m_actions(actions), m_run(run), m_ops(ops), m_options(options) {
  m_pPanel = new CFollowPanel(parent, options,
                              {actions.FollowBack(), actions.FollowDone(), actions.FollowAgain(),
                               actions.FollowSame(), actions.FollowDiffers(), actions.FollowLeave()});
  m_pPanel->hide();

  connect(actions.FollowBack(), &QAction::triggered, this, &CFollowAlong::Back);
  connect(actions.FollowDone(), &QAction::triggered, this, &CFollowAlong::Done);
  connect(actions.FollowAgain(), &QAction::triggered, this, &CFollowAlong::ShowAgain);
  connect(actions.FollowSame(), &QAction::triggered, this, &CFollowAlong::Same);
  connect(actions.FollowDiffers(), &QAction::triggered, this, &CFollowAlong::Differs);
  connect(actions.FollowLeave(), &QAction::triggered, this, &CFollowAlong::Close);
  // Space, Enter and Backspace while the panel itself has the focus (its buttons keep
  // theirs).
  m_pPanel->addActions({actions.FollowDone(), actions.FollowSame(), actions.FollowBack()});
}

// The widget gets the same actions as the panel, so the keys work in both. It is also remembered,
// because Differs gives the focus back to it.
void CFollowAlong::AttachKeys(QWidget* widget) {
  if (widget == nullptr) return;
  m_pKeys = widget;
  widget->addActions({m_actions.FollowDone(), m_actions.FollowSame(), m_actions.FollowBack()});
}

QWidget* CFollowAlong::Panel() const {
  return m_pPanel;
}

bool CFollowAlong::Open() {
  // Already open counts as success and leaves the session as it is.
  if (m_bOpen) return true;
  if (m_run.IsRunning()) return false;
  CCube cube;
  {
    // Copied under the lock, so that the planning below runs without holding it.
    std::lock_guard lock(m_run.CubeMutex());
    cube = m_run.Cube();
  }
  SolutionPlan plan = PlanSolution(cube);
  if (plan.rule != ReachRule::kReachable) {
    m_ops.MessageBox(ReachMessage(plan.rule), Message::Of(MessageId::kCaption));
    return false;
  }
  // Nothing before this point has changed any state, so a refusal above leaves no session behind.
  m_run.OnLearnBegin(CRunControl::LearnKind::kFollow);
  m_made.clear();
  m_start = cube;
  m_repaints.clear();
  TakePlan(std::move(plan));
  // Set before ShowPhase, which enables commands only while open, and before the signals, since
  // NextMove and Mask give nothing while this is false.
  m_bOpen = true;
  m_phase = Phase::kHold;
  m_pPanel->show();
  m_actions.ShowFollowAlong(true);
  ShowPhase();
  emit openChanged(true);
  emit viewWanted(HoldView());
  emit arrowChanged();
  return true;
}

void CFollowAlong::Close() {
  if (!m_bOpen) return;
  // Closed before the session ends, so that the state it hands out closes nothing twice.
  m_bOpen = false;
  m_run.OnLearnEnd();
  m_pPanel->hide();
  m_actions.ShowFollowAlong(false);
  emit openChanged(false);
  emit arrowChanged();
}

void CFollowAlong::ShowState(const RunState& state) {
  if (!m_bOpen || state.learning) return;
  // The session was ended by another command (its line is written): the cube is no
  // longer the one the learner follows.
  Close();
}

// Replaces the words, the fronts and the timeline together, because the fronts are looked up by
// the step numbers of the timeline's formulas. The phase and the turns made are left to the
// caller.
void CFollowAlong::TakePlan(SolutionPlan plan) {
  const bool machine = m_actions.MachineSteps()->isChecked();
  // Lesson views apply only when the lesson's steps are shown; machine steps, a plan that does not
  // assemble the cube and a cube already assembled use the views by stage.
  m_bLesson = !machine && plan.assembles && !plan.alreadyAssembled;
  learn::LessonTrack track = learn::TrackOf(plan, machine, &TranslateLearnText);
  m_explained = std::move(track.words);
  m_fronts = std::move(track.fronts);
  m_timeline = CTimeline(std::move(track.plan));
}

int CFollowAlong::FrontOfTurn(int turn) const {
  for (const CTimeline::Formula& formula : m_timeline.Formulas()) {
    const std::size_t step = static_cast<std::size_t>(formula.step);
    // The range is half open: a formula with first 4 and End 7 covers turns 4, 5 and 6. A negative
    // step becomes a huge unsigned number here and fails the size test, so it falls through to the
    // default front.
    if (turn >= formula.first && turn < formula.End() && step < m_fronts.size()) return m_fronts[step];
  }
  return 2;
}

// In a lesson the view follows the way the cube is held for the formula; otherwise it follows the
// stage.
view::Quat CFollowAlong::ViewOfTurn(int turn) const {
  return m_bLesson ? view::HoldView(FrontOfTurn(turn)) : view::LayerView(StageOfTurn(turn));
}

view::Quat CFollowAlong::WantedView() const {
  switch (m_phase) {
    case Phase::kHold:
      return HoldView();
    case Phase::kTurn:
      return ViewOfTurn(m_timeline.Marker());
    case Phase::kCheck:
      return view::LayerView(m_nChecked);
    case Phase::kDone:
      break;
  }
  return view::LayerView(7);
}

// Gives a move only in the turn phase, so no arrow is offered during the hold, a check or at the
// end.
std::optional<Move> CFollowAlong::NextMove() const {
  if (!m_bOpen || m_phase != Phase::kTurn) return std::nullopt;
  return m_timeline.NextMove();
}

view::StageMask CFollowAlong::Mask() const {
  if (m_bOpen && m_phase == Phase::kCheck) return learn::MaskOf(m_timeline.Cube(), m_nChecked);
  return {};
}

// Stages count from 0 to 6. A turn past the last formula gives 7, which differs from all of them,
// so the end of the plan also looks like a change of stage.
int CFollowAlong::StageOfTurn(int turn) const {
  for (const CTimeline::Formula& formula : m_timeline.Formulas())
    if (turn >= formula.first && turn < formula.End()) return formula.stage;
  return 7;
}

// Expects the marker and m_made to be moved already: the cube handed over is the one after the
// turn, and animated only tells how it got there.
void CFollowAlong::ShowCube(std::optional<Move> animated) {
  m_run.OnLearnShow(m_timeline.Cube(), m_made, animated, kTurnMs);
}

void CFollowAlong::Done() {
  if (!m_bOpen) return;
  switch (m_phase) {
    case Phase::kHold:
      // A cube that needs no turns goes straight from the hold to done.
      m_phase = m_timeline.Turns() > 0 ? Phase::kTurn : Phase::kDone;
      if (m_phase == Phase::kTurn) emit viewWanted(ViewOfTurn(0));
      break;
    case Phase::kTurn: {
      const int from = m_timeline.Marker();
      if (from >= m_timeline.Turns()) return;
      // Read before the marker moves on, since the move is looked up by its place in the timeline.
      const Move move = m_timeline.MoveAt(from);
      m_timeline.MoveTo(from + 1);
      m_made.push_back(move);
      ShowCube(move);
      // The last turn of a stage: the learner compares before going on.
      const int stage = StageOfTurn(from);
      // If turn 11 is the last of stage 0 and turn 12 opens stage 1, making turn 11 leads to the
      // check of stage 0. The first test covers the last turn of all.
      if (from + 1 >= m_timeline.Turns() || StageOfTurn(from + 1) != stage) {
        m_phase = Phase::kCheck;
        m_nChecked = stage;
        emit viewWanted(view::LayerView(stage));
      } else if (m_bLesson && FrontOfTurn(from + 1) != FrontOfTurn(from)) {
        // The next formula is held another way: the view turns as the hands turn the cube.
        emit viewWanted(ViewOfTurn(from + 1));
      }
      break;
    }
    // The check takes an explicit answer: "Да" (Enter) or "Нет".
    case Phase::kCheck:
    case Phase::kDone: return;
  }
  ShowPhase();
  emit arrowChanged();
}

void CFollowAlong::Back() {
  if (!m_bOpen || m_phase == Phase::kHold) return;
  const int marker = m_timeline.Marker();
  // Not back past the cube the plan starts from: the start, or the learner's repaint.
  if (marker == 0) return;
  // Read before the marker moves back; its reverse is animated below.
  const Move last = m_timeline.MoveAt(marker - 1);
  m_timeline.MoveTo(marker - 1);
  // Kept in step with the marker, so that the number of turns made since the last repaint still
  // equals it.
  if (!m_made.empty()) m_made.pop_back();
  // The stage of the turn that was waiting. After a check or at the end it is -1, which matches no
  // stage, so the view is asked for anew.
  const int before = m_phase == Phase::kTurn ? StageOfTurn(marker) : -1;
  m_phase = Phase::kTurn;
  // The timeline already stands one turn back, so the layer is shown travelling the opposite way
  // to reach that cube.
  ShowCube(Move{last.face, !last.dir});
  if (StageOfTurn(marker - 1) != before || (m_bLesson && FrontOfTurn(marker - 1) != FrontOfTurn(marker)))
    emit viewWanted(ViewOfTurn(marker - 1));
  ShowPhase();
  emit arrowChanged();
}

// Replays the last turn on the same cube: neither the marker nor the list of turns made changes.
void CFollowAlong::ShowAgain() {
  if (!m_bOpen || m_timeline.Marker() == 0) return;
  ShowCube(m_timeline.LastMove());
}

void CFollowAlong::Same() {
  if (!m_bOpen || m_phase != Phase::kCheck) return;
  // A check at the marker's end closes the guide; any other check goes on with the first turn of
  // the next stage.
  if (m_timeline.Marker() >= m_timeline.Turns()) {
    m_phase = Phase::kDone;
  } else {
    m_phase = Phase::kTurn;
    emit viewWanted(ViewOfTurn(m_timeline.Marker()));
  }
  ShowPhase();
  emit arrowChanged();
}

void CFollowAlong::Differs() {
  if (!m_bOpen || m_phase != Phase::kCheck) return;
  // Opens with the cube the learner should have, so only the stickers that differ need painting.
  CColourEditor editor(m_timeline.Cube(), m_pPanel->window(), m_options);
  const int result = editor.exec();
  // Back from the editor, Space means "Сделал" again.
  if (m_pKeys != nullptr) m_pKeys->setFocus();
  if (result != QDialog::Accepted) return;
  // Two gates: the editor's report first, then the planner's own verdict. If either refuses, the
  // learner is told why and stays in the check with the old plan.
  ReachRule rule = editor.Report().rule;
  SolutionPlan plan;
  if (rule == ReachRule::kReachable) {
    plan = PlanSolution(editor.Result());
    rule = plan.rule;
  }
  if (rule != ReachRule::kReachable) {
    m_ops.MessageBox(ReachMessage(rule), Message::Of(MessageId::kCaption));
    return;
  }
  // Copied out first, because the plan is moved away on the next line.
  const CCube repainted = plan.start;
  TakePlan(std::move(plan));
  m_run.OnLearnRepaint(repainted);
  // Notes how many turns came before the repaint, for instance 12. The list of turns is not
  // cleared, and the marker of the new plan counts from this place.
  m_repaints.push_back(m_made.size());
  m_phase = m_timeline.Turns() > 0 ? Phase::kTurn : Phase::kDone;
  if (m_phase == Phase::kTurn) emit viewWanted(ViewOfTurn(0));
  ShowPhase();
  emit arrowChanged();
}

QString CFollowAlong::HoldWords() const {
  CCube cube;
  {
    std::lock_guard lock(m_run.CubeMutex());
    cube = m_run.Cube();
  }
  const auto name = [this, &cube](int face) {
    // Sticker values start at 1 and the table at 0: a value of 3 gives code 2, purple or orange
    // depending on the option. A value outside the table shows as a question mark.
    const int code = cube.GetSticker(face, 5) - 1;
    if (code == 2 && m_options.orange) return tr(kOrangeCentre);
    return code >= 0 && code < 6 ? tr(kCentreColours[code]) : QStringLiteral("?");
  };
  return tr("%1 центр вниз, %2 к себе").arg(name(1), name(2));
}

// No stage while the cube is being taken in hand, the checked stage during a check, and 7 once the
// cube is done.
std::optional<int> CFollowAlong::ShownStage() const {
  if (!m_bOpen) return std::nullopt;
  switch (m_phase) {
    case Phase::kHold:
      return std::nullopt;
    case Phase::kTurn:
      return learn::FrameAt(m_timeline, m_explained).stage;
    case Phase::kCheck:
      return m_nChecked;
    case Phase::kDone:
      return 7;
  }
  return std::nullopt;
}

QString CFollowAlong::Words() const {
  return m_pPanel->Words();
}

void CFollowAlong::ShowPhase() {
  const int marker = m_timeline.Marker();
  const int turns = m_timeline.Turns();
  QString head;
  QString big;
  QString text;
  switch (m_phase) {
    case Phase::kHold:
      head = tr("Как держать кубик");
      big = HoldWords();
      text = tr("Возьмите свой кубик так: %1. Держите его так до конца: картинка показывает кубик спереди, "
                "как вы его держите. Когда возьмёте, нажмите «Сделал» (пробел).")
                 .arg(HoldWords());
      break;
    case Phase::kTurn: {
      // The frame brings the stage, the next move and the lesson's words for the marker's place in
      // one go.
      const learn::LearnFrame frame = learn::FrameAt(m_timeline, m_explained);
      const int stage = frame.stage;
      head = tr("Этап %1 из 7: %2. Поворот %3 из %4.")
                 .arg(stage + 1)
                 .arg(StageName(stage))
                 .arg(marker + 1)
                 .arg(turns);
      const Move move = frame.next.value_or(m_timeline.MoveAt(marker));
      big = QString::fromStdString(MoveLetterText(move));
      text = QString::fromStdString(MoveInWords(move, &TranslateLearnText)) + QLatin1Char('.');
      // A step below 0 means that no step's words belong to this place, so only the move itself is
      // described.
      if (frame.step >= 0) text += QLatin1Char('\n') + QString::fromStdString(frame.words.text);
      text += QLatin1Char('\n') + tr("Сделайте этот поворот на своём кубике и нажмите «Сделал» (пробел).");
      break;
    }
    case Phase::kCheck:
      head = tr("Этап %1 из 7 закончен: %2.").arg(m_nChecked + 1).arg(StageName(m_nChecked));
      big = tr("Ваш кубик выглядит так же?");
      text =
          tr("Сравните свой кубик с картинкой со всех сторон. Если всё так же, нажмите «Да» (Enter). "
             "Если что-то не так, нажмите «Нет» и перекрасьте грани, которые отличаются.");
      break;
    case Phase::kDone:
      head = tr("Кубик собран!");
      text = tr("Готово: ваш кубик собран. Esc — закончить.");
      break;
  }
  m_pPanel->SetWords(head, big, text);
  m_pPanel->ShowCommands(m_phase == Phase::kHold || m_phase == Phase::kTurn, m_phase != Phase::kHold,
                         m_phase == Phase::kTurn, m_phase == Phase::kCheck);
  // The same condition as the guards in Back and ShowAgain: at marker 0 there is no turn to take
  // back or replay.
  m_actions.FollowBack()->setEnabled(m_bOpen && marker > 0);
  m_actions.FollowAgain()->setEnabled(m_bOpen && marker > 0);
  // The net of the expected cube belongs to the check alone; in the other phases it is taken away.
  if (m_phase == Phase::kCheck) {
    const CCube expected = m_timeline.Cube();
    m_pPanel->ShowNet(&expected);
  } else {
    m_pPanel->ShowNet(nullptr);
  }
}

// The kept phase is the phase by the same name.
static_assert(static_cast<int>(KeptGuide::Phase::kHold) == static_cast<int>(CFollowAlong::Phase::kHold) &&
              static_cast<int>(KeptGuide::Phase::kTurn) == static_cast<int>(CFollowAlong::Phase::kTurn) &&
              static_cast<int>(KeptGuide::Phase::kCheck) == static_cast<int>(CFollowAlong::Phase::kCheck) &&
              static_cast<int>(KeptGuide::Phase::kDone) == static_cast<int>(CFollowAlong::Phase::kDone));

// Only the cube of the latest repaint is kept, as the start of the plan in force; earlier repaints
// survive just as counts of turns. Without repaints it is the start of the session's first plan.
std::optional<KeptGuide> CFollowAlong::Kept() const {
  if (!m_bOpen) return std::nullopt;
  KeptGuide kept;
  kept.mode = KeptGuide::Mode::kFollow;
  kept.start = m_start;
  kept.phase = static_cast<KeptGuide::Phase>(m_phase);
  kept.made = m_made;
  kept.repaints = m_repaints;
  kept.repainted = m_timeline.Plan().start;
  return kept;
}

// First tests whether the kept session still fits, working on local copies, and returns false with
// nothing changed if it does not. Only after the last test is the session rebuilt.
bool CFollowAlong::Resume(const KeptGuide& kept) {
  if (kept.mode != KeptGuide::Mode::kFollow || m_bOpen || m_run.IsRunning()) return false;
  // The plan in force starts from the last repaint; the turns made since are its
  // first ones, and they lead to the cube kept with the session.
  const std::size_t since = kept.repaints.empty() ? 0 : kept.repaints.back();
  if (since > kept.made.size()) return false;
  SolutionPlan own = PlanSolution(kept.repaints.empty() ? kept.start : kept.repainted);
  if (own.rule != ReachRule::kReachable) return false;
  // The steps as TakePlan makes them: the lesson's, or the machine's.
  SolutionPlan plan = learn::TrackOf(own, m_actions.MachineSteps()->isChecked()).plan;
  // Tested before the loop below, which would otherwise ask for moves beyond the end of the plan.
  if (kept.made.size() - since > static_cast<std::size_t>(plan.turns)) return false;
  CTimeline timeline(std::move(plan));
  const int marker = static_cast<int>(kept.made.size() - since);
  // The plan is worked out afresh and can differ from the one followed before, for example when
  // the choice of machine steps has changed; one differing turn refuses the session.
  for (int i = 0; i < marker; ++i)
    if (!(timeline.MoveAt(i) == kept.made[since + static_cast<std::size_t>(i)])) return false;
  timeline.MoveTo(marker);
  // Does the work of StageOfTurn on the local timeline, because m_timeline is not replaced until
  // all tests have passed.
  const auto stageOf = [&timeline](int turn) {
    for (const CTimeline::Formula& formula : timeline.Formulas())
      if (turn >= formula.first && turn < formula.End()) return formula.stage;
    return 7;
  };
  bool fits = false;
  // The kept phase must be possible at this marker: a hold has no turns or repaints behind it, a
  // turn needs one still to make, a check stands on the border of two stages, and done needs all
  // turns made.
  switch (kept.phase) {
    case KeptGuide::Phase::kHold: fits = kept.made.empty() && kept.repaints.empty(); break;
    case KeptGuide::Phase::kTurn: fits = marker < timeline.Turns(); break;
    case KeptGuide::Phase::kCheck: fits = marker > 0 && stageOf(marker - 1) != stageOf(marker); break;
    case KeptGuide::Phase::kDone: fits = marker == timeline.Turns(); break;
  }
  {
    // The cube the turns lead to must also be the one now in the run control. The block ends the
    // lock before the run control is called below.
    std::lock_guard lock(m_run.CubeMutex());
    if (!fits || !(timeline.Cube() == m_run.Cube())) return false;
  }

  // The session begins on its start again and the run control hears of the repaints
  // where they came, so that its end is one undo entry and the same log line as
  // without the restart.
  m_run.RestoreCube(kept.start);
  m_run.OnLearnBegin(CRunControl::LearnKind::kFollow);
  // Each repaint is preceded by the turns made up to it: counts of 5 and 12 replay the first 5
  // turns, then the first 12. The cube of the last repaint stands in for the earlier ones, which
  // were not kept.
  for (const std::size_t at : kept.repaints) {
    m_run.OnLearnShow(
        kept.repainted,
        std::vector<Move>(kept.made.begin(), kept.made.begin() + static_cast<std::ptrdiff_t>(at)),
        std::nullopt);
    m_run.OnLearnRepaint(kept.repainted);
  }
  m_start = kept.start;
  m_made = kept.made;
  m_repaints = kept.repaints;
  // Builds the track again, this time with the translated words for the panel. The new timeline
  // then has to be moved to the kept marker.
  TakePlan(std::move(own));
  m_timeline.MoveTo(marker);
  // Shows the cube at the marker without animation, since no turn is being made.
  ShowCube(std::nullopt);
  m_phase = static_cast<Phase>(kept.phase);
  // The stage just finished is that of the turn before the marker; outside a check there is none.
  m_nChecked = m_phase == Phase::kCheck ? StageOfTurn(marker - 1) : -1;
  m_bOpen = true;
  m_pPanel->show();
  m_actions.ShowFollowAlong(true);
  ShowPhase();
  emit openChanged(true);
  if (m_phase == Phase::kHold) emit viewWanted(HoldView());
  if (m_phase == Phase::kTurn) emit viewWanted(view::LayerView(StageOfTurn(marker)));
  if (m_phase == Phase::kCheck) emit viewWanted(view::LayerView(m_nChecked));
  emit arrowChanged();
  return true;
}
