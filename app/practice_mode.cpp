/*
 * Follows the learner's turns on the cube through one practice attempt at a time and reports how
 * each came out. Turns, undos and other changes meet in CubeChanged, which hands the cube to the
 * session and then finishes the attempt, starts another or refreshes the words. Begin and
 * EndAttempt mark the bounds of an attempt; EndAttempt emits attemptEnded, which Record turns into
 * a saved mastery record. The cube belongs to the run control and is read under its mutex, while
 * the session keeps the cube as last followed.
 */
#include "app/practice_mode.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QWidget>
#include <mutex>

#include "app/mastery_table.h"
#include "app/practice_panel.h"
#include "app/settings.h"
#include "app/stage_names.h"
#include "app/window_actions.h"
#include "i18n/learn_i18n.h"
#include "learn/explain.h"
#include "learn/lesson.h"
#include "learn/words.h"
#include "run/mastery_file.h"
#include "run/move_log.h"
#include "run/reach_message.h"
#include "run/run_control.h"
#include "solver/plan.h"

namespace {

// Stages run from 0 to 6; a session whose stage is 7 or more has a finished cube and nothing to
// practise.
constexpr int kStages = 7;

QString Said(const std::string& text) {
  return QString::fromStdString(text);
}

// "1:05"
QString Clock(int seconds) {
  // 65 seconds give 65 / 60 = 1 and 65 % 60 = 5, padded to two digits. Minutes do not roll over
  // into hours: 3661 reads 61:01.
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

CPracticeMode::CPracticeMode(QWidget* parent, CWindowActions& actions, CRunControl& run, IWindowOps& ops)
    : QObject(parent), m_actions(actions), m_run(run), m_ops(ops) {
  m_pPanel = new CPracticePanel(parent, {actions.PracticeHint(), actions.PracticeTurnYBack(),
                                         actions.PracticeTurnY(), actions.PracticeBack(),
                                         actions.PracticeNextStage(), actions.PracticeNewCase()});
  m_pPanel->hide();
  // Shortcuts work through the widgets an action is added to, so the panel needs these for its
  // keys, apart from its buttons.
  m_pPanel->addActions({actions.PracticeHint(), actions.PracticeTurnY(), actions.PracticeTurnYBack(),
                        actions.PracticeBack()});
  connect(actions.PracticeHint(), &QAction::triggered, this, &CPracticeMode::Hint);
  connect(actions.PracticeTurnY(), &QAction::triggered, this, [this] { emit holdTurnWanted(1); });
  connect(actions.PracticeTurnYBack(), &QAction::triggered, this, [this] { emit holdTurnWanted(-1); });
  connect(actions.PracticeNextStage(), &QAction::triggered, this, &CPracticeMode::NextStage);
  connect(actions.PracticeNewCase(), &QAction::triggered, this,
          [this] { NewCase(m_pPanel->ChosenStage(), QRandomGenerator::global()->generate64()); });
  m_follow.setSingleShot(true);
  connect(&m_follow, &QTimer::timeout, this, [this] { CubeChanged(false); });
  // A damaged record was moved aside with its good lines kept (mastery_file.h).
  m_mastery = LoadMasteryFile(QFile::encodeName(KeptMasteryFile()).toStdString()).mastery;
  connect(this, &CPracticeMode::attemptEnded, this, &CPracticeMode::Record);
  connect(m_pPanel, &CPracticePanel::masteryWanted, this, &CPracticeMode::ShowMastery);
}

// Runs as a slot of attemptEnded. An outcome without a formula has no case to be booked under, and
// one that RecordAttempt turns down changes nothing on disk.
void CPracticeMode::Record(const learn::PracticeOutcome& outcome) {
  if (outcome.formula == nullptr) return;
  const std::string day = QDate::currentDate().toString(Qt::ISODate).toStdString();
  if (!learn::RecordAttempt(m_mastery, outcome.stage, *outcome.formula, outcome.success, outcome.hints,
                            outcome.seconds, day))
    return;
  // As the kept cube: a failed write leaves the former file whole, and the next
  // attempt writes again.
  const QString path = KeptMasteryFile();
  QDir().mkpath(QFileInfo(path).absolutePath());
  SaveMasteryFile(QFile::encodeName(path).toStdString(), m_mastery);
  // The table exists only after ShowMastery has been called once; from then on it is refilled even
  // while its window is closed.
  if (m_pMasteryTable != nullptr) m_pMasteryTable->Show(m_mastery);
}

// Builds the window on the first call and reuses it afterwards: closing only hides it, and the
// main window, its parent, deletes it. The table is refilled at each call.
QDialog* CPracticeMode::ShowMastery() {
  if (m_pMasteryDlg == nullptr) {
    m_pMasteryDlg = new QDialog(m_pPanel->window());
    m_pMasteryDlg->setObjectName(QStringLiteral("masteryDialog"));
    m_pMasteryDlg->setWindowTitle(tr("Освоено"));
    auto* rows = new QVBoxLayout(m_pMasteryDlg);
    auto* note = new QLabel(tr("Уверенность растёт на одну ступень с каждым этапом, собранным без подсказок, "
                               "и падает до первой после подсказки или неудачи. «Самое слабое» даёт случай "
                               "с самой низкой ступенью, давно не повторявшийся."),
                            m_pMasteryDlg);
    note->setWordWrap(true);
    rows->addWidget(note);
    m_pMasteryTable = new CMasteryTable(m_pMasteryDlg);
    rows->addWidget(m_pMasteryTable, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_pMasteryDlg);
    connect(buttons, &QDialogButtonBox::rejected, m_pMasteryDlg, &QDialog::close);
    rows->addWidget(buttons);
    m_pMasteryDlg->resize(900, 560);
  }
  m_pMasteryTable->Show(m_mastery);
  m_pMasteryDlg->show();
  m_pMasteryDlg->raise();
  m_pMasteryDlg->activateWindow();
  return m_pMasteryDlg;
}

QWidget* CPracticeMode::Panel() const {
  return m_pPanel;
}

void CPracticeMode::AttachKeys(QWidget* widget) {
  if (widget == nullptr) return;
  widget->addActions({m_actions.PracticeHint(), m_actions.PracticeTurnY(), m_actions.PracticeTurnYBack(),
                      m_actions.PracticeBack()});
}

// Returns a copy, made while the lock is held, so callers can work on it without blocking the
// worker.
CCube CPracticeMode::CubeOnScreen() const {
  std::lock_guard lock(m_run.CubeMutex());
  return m_run.Cube();
}

bool CPracticeMode::Open() {
  if (m_bOpen) return true;
  if (m_run.IsRunning()) return false;
  const CCube cube = CubeOnScreen();
  // The plan is made only for its rule, which tells whether the cube can be assembled; its moves
  // are not used.
  const SolutionPlan plan = PlanSolution(cube);
  if (plan.rule != ReachRule::kReachable) {
    m_ops.MessageBox(ReachMessage(plan.rule), Message::Of(MessageId::kCaption));
    return false;
  }
  // Set before Begin, because ShowWords, which Begin calls, enables the hint and next-stage
  // actions only while practice is open.
  m_bOpen = true;
  m_actions.ShowPractice(true);
  Begin(learn::PracticeSession(cube));
  m_pPanel->show();
  emit openChanged(true);
  emit holdWanted(2);
  return true;
}

void CPracticeMode::Close() {
  if (!m_bOpen) return;
  // Comes first, while the session and its clock still describe the attempt being given up.
  EndAttempt(false);
  // A look at the cube that is still waiting is dropped.
  m_follow.stop();
  m_bOpen = false;
  m_pPanel->hide();
  m_actions.ShowPractice(false);
  emit openChanged(false);
  emit arrowChanged();
}

void CPracticeMode::ShowState(const RunState& state) {
  if (!m_bOpen) return;
  if (state.kind == RunKind::kSmallStep || state.kind == RunKind::kBigStep || state.kind == RunKind::kAuto) {
    // The assembler's turns are no practice.
    Close();
  } else if (state.kind == RunKind::kIdle) {
    // A zero timeout fires when control is back in the event loop. Starting a timer that is
    // already waiting restarts it, so several idle states in a row lead to one look.
    m_follow.start(0);
  }
}

void CPracticeMode::TurnPlayed(const Move& move) {
  if (!m_bOpen) return;
  m_played.push_back(move);
  CubeChanged(false);
}

// Brings the session up to the cube. The cube is normally the one on screen, but when turns have
// been told it is the session's own with those turns applied. takenBack is passed to the session,
// so that it can tell an undo from a new turn.
void CPracticeMode::CubeChanged(bool takenBack) {
  if (!m_bOpen) return;
  CCube cube = CubeOnScreen();
  if (!m_played.empty() && !(cube == m_session.Cube())) {
    // Follow the turns as told, not the cube: the worker playing a typed sequence may
    // be turns ahead of the window. (A turn already followed from the cube is not
    // told twice.)
    cube = m_session.Cube();
    for (const Move& move : m_played) cube.TurnFace(move.face, move.dir);
  }
  // Cleared in both cases: if the screen already equals the session's cube, the told turns have
  // been followed and must not be applied again.
  m_played.clear();
  // A stage done: whatever comes next begins the next attempt on the cube as it is.
  if (m_bEnded && m_session.Complete()) {
    // While the cube stays as it was, the result stays on the panel; the first change starts a
    // fresh attempt.
    if (!(cube == m_session.Cube())) Begin(learn::PracticeSession(cube));
    return;
  }
  switch (m_session.Follow(cube, takenBack)) {
    case learn::PracticeSession::Change::kNone: return;
    // The change was neither a turn nor a step back, so the attempt cannot go on; Begin closes it
    // as unfinished.
    case learn::PracticeSession::Change::kOther: Begin(learn::PracticeSession(cube)); return;
    case learn::PracticeSession::Change::kTurn:
    case learn::PracticeSession::Change::kBack: break;
  }
  if (m_session.Complete()) {
    // Taken before EndAttempt, which reports this value on success, and ShowWords, which shows it.
    // Whole seconds are cut, not rounded: 65900 ms is 65.
    m_nSeconds = static_cast<int>(m_clock.elapsed() / 1000);
    EndAttempt(true);
  }
  ShowWords();
  emit arrowChanged();
}

void CPracticeMode::Begin(learn::PracticeSession session) {
  // Must come before the session is replaced and the clock restarted, as the old attempt's outcome
  // is read from both.
  EndAttempt(false);
  m_session = std::move(session);
  m_bEnded = false;
  m_nSeconds = 0;
  m_clock.start();
  // A finished cube has no stage to select, so the learner's earlier choice stays.
  if (m_session.Stage() < kStages) m_pPanel->SetChosenStage(m_session.Stage());
  ShowWords();
  emit arrowChanged();
}

void CPracticeMode::EndAttempt(bool success) {
  if (m_bEnded || m_session.Stage() >= kStages) return;
  // An attempt with no turn and no hint leaves no trace, so opening and closing practice does not
  // count as a failure.
  if (!success && m_session.Turns() == 0 && m_session.HintsUsed() == 0) return;
  // Set before the signal, so that a slot that leads back here cannot report the same attempt
  // twice.
  m_bEnded = true;
  emit attemptEnded(m_session.Outcome(success, success ? m_nSeconds : static_cast<int>(m_clock.elapsed() / 1000)));
}

void CPracticeMode::Hint() {
  if (!m_bOpen || !m_session.AskHint()) return;
  // Tested for exactly 2: the view is turned when that level is reached, and the third hint does
  // not undo a hold the learner has changed since.
  if (m_session.Hint().level == 2) emit holdWanted(m_session.Hint().front);
  ShowWords();
  emit arrowChanged();
}

void CPracticeMode::NextStage() {
  if (!m_bOpen) return;
  Begin(learn::PracticeSession(CubeOnScreen()));
}

// Each return before OnSetCube leaves the cube and the current attempt untouched. The same seed is
// passed on whether the stage was chosen or comes from the weakest case.
void CPracticeMode::NewCase(int stage, std::uint64_t seed) {
  if (!m_bOpen || m_run.IsRunning()) return;
  std::optional<CCube> cube;
  if (stage < 0) {
    const std::optional<learn::MethodCase> weakest = learn::WeakestCase(m_mastery);
    if (!weakest) return;
    stage = weakest->stage;
    cube = learn::MakeCaseOf(*weakest, seed);
  } else {
    cube = learn::MakeCase(stage, seed);
  }
  if (!cube) return;
  m_run.OnSetCube(*cube, LogNote::kPracticeCase);
  // The stage is passed along, so practice is on the stage asked for and not on one worked out
  // from the cube.
  Begin(learn::PracticeSession(*cube, stage));
}

std::optional<Move> CPracticeMode::NextMove() const {
  if (!m_bOpen) return std::nullopt;
  return m_session.Hint().next;
}

view::StageMask CPracticeMode::Mask() const {
  if (!m_bOpen || m_session.Complete()) return {};
  return m_session.Mask();
}

std::optional<int> CPracticeMode::ShownStage() const {
  if (!m_bOpen || m_session.Complete()) return std::nullopt;
  return m_session.Stage();
}

QString CPracticeMode::Head() const {
  return m_pPanel->Head();
}

QString CPracticeMode::Words() const {
  return m_pPanel->Text();
}

// Writes the panel from the session alone, in one of three forms: cube finished, stage done, or
// stage in progress. The two actions are set first, so they are right whichever form returns
// early.
void CPracticeMode::ShowWords() {
  const TextTranslator say = &TranslateLearnText;
  const CCube& cube = m_session.Cube();
  const int stage = m_session.Stage();
  const learn::StageProgress progress = m_session.Progress();
  // Stage 6 is the last, so completing it offers no next stage.
  const bool nextStage = m_session.Complete() && stage < kStages - 1;
  m_actions.PracticeNextStage()->setEnabled(m_bOpen && nextStage);
  // Nothing to hint at on a stage done.
  m_actions.PracticeHint()->setEnabled(m_bOpen && !m_session.Complete());
  // Returns before StageName and StageGoal are asked about a stage outside 0 to 6.
  if (stage >= kStages) {
    const QString head = tr("Кубик собран.");
    m_pPanel->SetWords(head, tr("Тренировать на нём нечего: выберите этап и нажмите «Другой случай»."), head);
    return;
  }
  if (m_session.Complete()) {
    const QString head = tr("Этап %1 собран").arg(stage + 1);
    QString text = tr("Время: %1. Поворотов: %2, в уроке для этого кубика: %3. Подсказок: %4.")
                       .arg(Clock(m_nSeconds))
                       .arg(m_session.Turns())
                       .arg(m_session.LessonTurns())
                       .arg(m_session.HintsUsed());
    text += QLatin1Char('\n') + (nextStage ? tr("Дальше: следующий этап на этом кубике или другой случай.")
                                           : tr("Кубик собран. Можно взять другой случай."));
    m_pPanel->SetWords(head + QLatin1Char('.'), text, head + QLatin1Char('.'));
    return;
  }
  const QString head =
      tr("Этап %1. %2: готово %3 из 4.").arg(stage + 1).arg(StageName(stage)).arg(progress.done);
  QString text = Said(learn::StageGoal(cube, stage, say));
  if (!progress.earlierIntact) text += QLatin1Char(' ') + tr("Собранное на прежних этапах сейчас нарушено.");
  // Stuck has two wordings: with the earlier stages whole the learner is sent to a hint, otherwise
  // first to putting those stages back.
  if (m_session.Stuck()) {
    text += QLatin1Char('\n') +
            (progress.earlierIntact
                 ? tr("Поворотов сделано столько, сколько нужно уроку, а деталей не прибавилось. Возьмите "
                      "подсказку (H).")
                 : tr("Прежние этапы так и остались нарушены: верните их (Backspace) или возьмите подсказку (H)."));
  }
  const learn::PracticeHint hint = m_session.Hint();
  // Levels add up: at level 3 the texts of 1 and 2 are shown as well, each on its own line.
  if (hint.level >= 1) {
    text += QLatin1Char('\n');
    text += hint.focus.size() == 1
                ? tr("Подсказка 1: следующая деталь — %1, она обведена.")
                      .arg(Said(learn::PieceWords(cube, hint.focus.front(), say)))
                : tr("Подсказка 1: дело в обведённых деталях.");
  }
  if (hint.level >= 2) {
    text += QLatin1Char('\n');
    if (hint.home) text += tr("Подсказка 2: её место обведено тонкой линией. ");
    else text += tr("Подсказка 2: ");
    // The hold takes two centres, the hinted front and face 6, which the sentence names as the
    // top. Both go into a single arg call, so text put in for the first is not searched for
    // markers.
    text += tr("Держите кубик %1 центром к себе и %2 вверх.")
                .arg(Said(learn::ColourWord(learn::CentreColour(cube, hint.front), learn::ColourForm::kIns, say)),
                     Said(learn::ColourWord(learn::CentreColour(cube, 6), learn::ColourForm::kIns, say)));
  }
  if (hint.level >= 3) {
    text += QLatin1Char('\n');
    text += hint.formula ? tr("Подсказка 3: формула «%1»: %2.")
                               .arg(Said(learn::Say(say, "LessonFormula", hint.formula->name)),
                                    QString::fromStdString(hint.letters))
                         : tr("Подсказка 3: %1.").arg(QString::fromStdString(hint.letters));
    // The move is converted by the hint's front first, so the words fit the cube as the learner
    // was told to hold it.
    if (hint.next)
      text += QLatin1Char(' ') + tr("Первый поворот показан стрелкой: %1.")
                                     .arg(Said(MoveInWords(learn::HeldMove(*hint.next, hint.front), say)));
  }
  m_pPanel->SetWords(head, text,
                     tr("Этап %1. %2. Готово %3 из 4.").arg(stage + 1).arg(StageName(stage)).arg(progress.done));
}
