#include "app/learn_mode.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>
#include <vector>

#include "app/formula_panel.h"
#include "app/language.h"
#include "app/timeline_strip.h"
#include "app/window_actions.h"
#include "run/reach_message.h"
#include "run/run_control.h"
#include "i18n/learn_i18n.h"
#include "solver/plan.h"

namespace {

// The learner's pace: a quarter of a second to three seconds a turn.
constexpr int kPaceFirst = 250;
constexpr int kPaceLast = 3000;
constexpr int kPaceStep = 250;
constexpr int kPaceDefault = 1000;

}  // namespace

CLearnMode::CLearnMode(QWidget* parent, CWindowActions& actions, CRunControl& run, IWindowOps& ops)
    : QObject(parent), m_actions(actions), m_run(run), m_ops(ops) {
  m_pPanel = new QWidget(parent);
  m_pPanel->setObjectName(QStringLiteral("learnPanel"));
  m_pPanel->hide();
  auto* rows = new QVBoxLayout(m_pPanel);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  m_pStrip = new CTimelineStrip(m_pPanel);
  m_pStrip->setObjectName(QStringLiteral("learnStrip"));
  rows->addWidget(m_pStrip);
  m_pFormula = new CFormulaPanel(m_pPanel);
  m_pFormula->setObjectName(QStringLiteral("learnFormula"));
  m_pExplain = new QLabel(m_pPanel);
  m_pExplain->setObjectName(QStringLiteral("learnExplanation"));
  m_pExplain->setAccessibleName(tr("Что делает этот шаг"));
  m_pExplain->setWordWrap(true);
  // Room for the longest words at the start, so that the panel keeps its height.
  m_pExplain->setMinimumHeight(m_pExplain->fontMetrics().lineSpacing() * 5 + 4);
  m_pExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pExplain->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* formulaRow = new QHBoxLayout;
  formulaRow->addWidget(m_pFormula, 2);
  formulaRow->addWidget(m_pExplain, 3);
  rows->addLayout(formulaRow);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  for (QAction* action : {actions.LearnPreviousStage(), actions.LearnPreviousFormula(), actions.LearnBack(),
                          actions.LearnNext(), actions.LearnNextFormula(), actions.LearnNextStage(),
                          actions.LearnPlay(), actions.LearnPause()}) {
    QPushButton* button = ActionButton(*action, m_pPanel);
    // Space and Enter belong to the timeline while learn mode is open, not to
    // whichever of these buttons was clicked last.
    button->setFocusPolicy(Qt::TabFocus);
    buttons->addWidget(button);
  }
  m_pNote = new QLabel(m_pPanel);
  m_pNote->setObjectName(QStringLiteral("learnNote"));
  buttons->addWidget(m_pNote, 1);
  m_pPaceText = new QLabel(m_pPanel);
  m_pPaceText->setObjectName(QStringLiteral("learnPaceText"));
  buttons->addWidget(m_pPaceText);
  m_pPace = new QSlider(Qt::Horizontal, m_pPanel);
  m_pPace->setObjectName(QStringLiteral("learnPace"));
  m_pPace->setRange(kPaceFirst / kPaceStep, kPaceLast / kPaceStep);
  m_pPace->setValue(kPaceDefault / kPaceStep);
  m_pPace->setMaximumWidth(120);
  m_pPace->setToolTip(tr("Темп обучения: сколько длится один поворот"));
  m_pPace->setAccessibleName(tr("Темп обучения"));
  m_pPace->setFocusPolicy(Qt::TabFocus);
  buttons->addWidget(m_pPace);
  rows->addLayout(buttons);
  ShowPace();
  connect(m_pPace, &QSlider::valueChanged, this, [this] { ShowPace(); });

  connect(m_pStrip, &CTimelineStrip::markerMoved, this, [this](int turn) {
    StopPlaying();
    Show(turn, false);
  });
  connect(m_pFormula, &CFormulaPanel::markerMoved, this, [this](int turn) {
    StopPlaying();
    Show(turn, false);
  });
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
    if (!m_bOpen || m_run.IsRunning() || m_run.Learning()) return;
    StopPlaying();
    if (!Plan()) Close();
  });
}

bool CLearnMode::Open() {
  if (m_bOpen) return true;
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
    std::lock_guard lock(m_run.CubeMutex());
    cube = m_run.Cube();
  }
  SolutionPlan plan = PlanSolution(cube);
  if (plan.rule != ReachRule::kReachable) {
    m_ops.MessageBox(ReachMessage(plan.rule), UserText("run", kMessageCaption));
    return false;
  }
  const bool assembled = plan.alreadyAssembled;
  m_explained = ExplainPlan(plan, &TranslateLearnText);
  m_timeline = CTimeline(std::move(plan));
  m_pStrip->SetTimeline(&m_timeline);
  m_pFormula->SetTimeline(&m_timeline);
  m_pNote->setText(assembled ? tr("Кубик уже собран.") : QString());
  m_run.OnLearnBegin();
  ShowExplanation();
  UpdateMask();
  emit arrowChanged();
  if (m_bOpen) TellStage(true);
  return true;
}

void CLearnMode::TellStage(bool always) {
  const int stage = m_timeline.Marker() >= m_timeline.Turns() ? 7 : m_timeline.StageAtMarker();
  if (!always && stage == m_nToldStage) return;
  m_nToldStage = stage;
  emit stageChanged(stage);
}

void CLearnMode::ShowState(const RunState& state) {
  if (!m_bOpen || state.learning) return;
  if (state.kind != RunKind::kIdle) {
    // A step or a run: it has ended the session already.
    Close();
  } else {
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
  return m_pPace->value() * kPaceStep;
}

void CLearnMode::SetPaceMs(int ms) {
  m_pPace->setValue(std::clamp(ms, kPaceFirst, kPaceLast) / kPaceStep);
}

void CLearnMode::ShowPace() {
  m_pPaceText->setText(
      tr("Темп: %1 с")
          .arg(QLocale(InstalledLanguage() == UiLanguage::kEnglish ? QLocale::English : QLocale::Russian)
                   .toString(PaceMs() / 1000.0, 'f', 2)));
}

void CLearnMode::SetLetters(bool letters) {
  m_pFormula->SetLetters(letters);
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
  const int to = m_timeline.Marker();
  if (to == from) return;
  std::optional<Move> animated;
  if (animate && to == from + 1) animated = m_timeline.MoveAt(from);
  if (animate && to == from - 1) animated = Move{m_timeline.MoveAt(to).face, !m_timeline.MoveAt(to).dir};
  std::vector<Move> played;
  played.reserve(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) played.push_back(m_timeline.MoveAt(i));
  m_run.OnLearnShow(m_timeline.Cube(), played, animated, PaceMs());
  m_pStrip->SetMarker(to);
  m_pFormula->SetMarker(to);
  ShowExplanation();
  UpdateMask();
  emit arrowChanged();
  TellStage(false);
}

void CLearnMode::EnableCommands(bool open) {
  m_actions.ShowLearnMode(open);
}

QString CLearnMode::Explanation() const {
  return m_pExplain->text();
}

void CLearnMode::ShowExplanation() {
  const int formula = m_timeline.FormulaAtMarker();
  if (formula < 0 || m_timeline.Marker() >= m_timeline.Turns()) {
    m_pExplain->setText(m_timeline.Turns() > 0 ? tr("Кубик собран.") : QString());
    return;
  }
  const auto step = static_cast<std::size_t>(m_timeline.Formulas()[static_cast<std::size_t>(formula)].step);
  if (step >= m_explained.size()) return;
  const StepExplanation& words = m_explained[step];
  QString text = QString::fromStdString(words.goal);
  if (!words.progress.empty())
    text += QStringLiteral(" (") + QString::fromStdString(words.progress) + QLatin1Char(')');
  text += QLatin1Char('\n') + QString::fromStdString(words.text);
  if (const auto next = m_timeline.NextMove())
    text += tr("\nСледующий поворот: ") + QString::fromStdString(MoveInWords(*next, &TranslateLearnText)) +
            QLatin1Char('.');
  m_pExplain->setText(text);
}

void CLearnMode::UpdateMask() {
  m_mask = {};
  const int formula = m_timeline.FormulaAtMarker();
  if (formula < 0 || m_timeline.Marker() >= m_timeline.Turns()) return;
  const CTimeline::Formula& at = m_timeline.Formulas()[static_cast<std::size_t>(formula)];
  const auto step = static_cast<std::size_t>(at.step);
  if (step >= m_explained.size()) return;
  const StepExplanation& words = m_explained[step];
  m_mask = view::MaskForStep(at.stage, words.focus, words.piece);
  // The explanation names the places before the step; its pieces may have moved since.
  m_mask.focus = view::FollowPieces(m_timeline.CubeAt(at.first), m_mask.focus, m_timeline.Cube());
}
