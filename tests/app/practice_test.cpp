// Practice as a learner uses it: Shift+F9 opens it on the cube on screen, the
// learner's own turns (keys in their hold, typed moves, turns by hand) are judged by
// the stage's goal, a wrong turn is told, the hints come level by level, and a stage
// done is said with its time, turns and hints. Set MIRVALDA_SHOTS to a folder to keep
// pictures of it.

#include "app/practice_mode.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <mutex>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/settings.h"
#include "i18n/learn_i18n.h"
#include "learn/lesson.h"
#include "learn/mastery.h"
#include "learn/practice.h"
#include "learn/words.h"
#include "model/move.h"
#include "run/mastery_file.h"
#include "run/run_control.h"
#include "solver/plan.h"
#include "tests/app/gui_helpers.h"
#include "view/layer_view.h"

Q_DECLARE_METATYPE(learn::PracticeOutcome)

namespace {

constexpr int kLong = 60000;

CCube After(const char* moves) {
  CCube cube;
  PlayMoves(cube, ParseMoves(moves).moves);
  return cube;
}

std::vector<learn::LessonStep> StageSteps(const CCube& cube, int stage) {
  std::vector<learn::LessonStep> steps;
  for (const learn::LessonStep& step : learn::MakeLesson(PlanSolution(cube)).steps)
    if (step.stage == stage) steps.push_back(step);
  return steps;
}

bool Near(const view::Quat& a, const view::Quat& b) {
  return std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z) > 0.999f;
}

}  // namespace

class PracticeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  CCubeDlg& Dlg() { return *m_dlg; }
  CRunControl& Run() { return m_dlg->RunControl(); }
  CPracticeMode& Practice() { return m_dlg->Practice(); }
  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  CCube Cube() { return CubeOf(Dlg()); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressKey(Dlg(), key, modifiers); }
  // A turn by hand (as a drag makes it), followed as the window follows it.
  void Turn(const Move& move) {
    Run().OnTurn(move.face, move.dir);
    QTRY_COMPARE_WITH_TIMEOUT(Practice().Session().Cube(), Cube(), kLong);
  }
  void Shot(const char* name) { SaveShot(Dlg(), name, 600); }
  void Open() {
    Key(Qt::Key_F9, Qt::ShiftModifier);
    QVERIFY(Practice().IsOpen());
    QVERIFY(Action("practice")->isChecked());
    QVERIFY(Practice().Panel()->isVisible());
  }
  QString Description() { return Practice().Panel()->accessibleDescription(); }

 private slots:
  void initTestCase() {
    QVERIFY(LoadAndPinOpenGL());
    qRegisterMetaType<learn::PracticeOutcome>();
  }

  void init() {
    m_dlg = ShowActiveWindow();
    QVERIFY(m_dlg != nullptr);
  }

  void cleanup() { m_dlg.reset(); }

  // A case of the middle layer, made as "Другой случай" makes it, played with the
  // lesson's own turns: the stage is done, with the lesson's count of turns, and the
  // attempt's outcome goes out once.
  void aCaseDoneWithTheLessonsTurns() {
    Open();
    QSignalSpy ended(&Practice(), &CPracticeMode::attemptEnded);
    Practice().NewCase(2, 77);
    const CCube start = *learn::MakeCase(2, 77);
    QCOMPARE(Cube(), start);
    QVERIFY(Run().LogText().find("Случай для тренировки.") != std::string::npos);
    QVERIFY(Run().CanUndo());
    QVERIFY2(Practice().Head().startsWith(QStringLiteral("Этап 3.")), qPrintable(Practice().Head()));
    QVERIFY2(Description().contains(QStringLiteral("из 4")), qPrintable(Description()));
    int turns = 0;
    for (const learn::LessonStep& step : StageSteps(start, 2))
      for (const Move& move : step.moves) {
        Turn(move);
        ++turns;
      }
    QVERIFY2(Practice().Head().startsWith(QStringLiteral("Этап 3 собран")), qPrintable(Practice().Head()));
    QCOMPARE(Description(), QStringLiteral("Этап 3 собран."));
    QVERIFY2(Practice().Words().contains(QStringLiteral("Поворотов: %1, в уроке для этого кубика: %1").arg(turns)),
             qPrintable(Practice().Words()));
    QVERIFY(Action("practiceNextStage")->isEnabled());
    QVERIFY(!Action("practiceHint")->isEnabled());
    QCOMPARE(ended.count(), 1);
    const auto outcome = ended.front().front().value<learn::PracticeOutcome>();
    QCOMPARE(outcome.stage, 2);
    QVERIFY(outcome.success);
    QCOMPARE(outcome.hints, 0);
    QCOMPARE(outcome.formula, StageSteps(start, 2).front().formula);
    Shot("practice-stage-done");
    // The next stage on the same cube.
    Action("practiceNextStage")->trigger();
    QVERIFY2(Practice().Head().startsWith(QStringLiteral("Этап 4.")), qPrintable(Practice().Head()));
    QCOMPARE(ended.count(), 1);
  }

  // Typed moves that are not the lesson's but reach the goal count; the same cube
  // without practice's help gets the stage done.
  void anotherCorrectWayCounts() {
    Run().OnSetCube(After("R U R' U'"), LogNote::kPasted);
    Open();
    QVERIFY2(Practice().Head().contains(QStringLiteral("готово 3 из 4")), qPrintable(Practice().Head()));
    QCOMPARE(Description(), QStringLiteral("Этап 2. Углы нижнего слоя. Готово 3 из 4."));
    Run().SetDelay(10);
    // R U R' U' again and again puts back what it took out, sooner or later: typed up
    // to the turn where the stage's goal holds first.
    CCube cube = Cube();
    MoveList way;
    for (int i = 0; i < 24 && !learn::JudgeStage(cube, 1).complete; ++i) {
      const MoveList four = ParseMoves("R U R' U'").moves;
      const Move next = *std::next(four.begin(), i % 4);
      cube.TurnFace(next.face, next.dir);
      way.push_back(next);
    }
    QVERIFY(learn::JudgeStage(cube, 1).complete);
    Run().OnPlayMoves(way);
    QTRY_VERIFY2_WITH_TIMEOUT(Practice().Head().startsWith(QStringLiteral("Этап 2 собран")),
                              qPrintable(Practice().Head()), kLong);
    QCOMPARE(Practice().Session().Turns(), static_cast<int>(way.size()));
    QVERIFY(Practice().Session().Turns() != Practice().Session().LessonTurns());
  }

  // A bottom turn in the middle layer's case breaks the cross: the panel says so; left
  // so, it says that too and offers a hint; Backspace takes a turn back.
  void aWrongTurnIsTold() {
    Open();
    Practice().NewCase(2, 5);
    Turn({1, true});
    QVERIFY2(Practice().Words().contains(QStringLiteral("Собранное на прежних этапах сейчас нарушено")),
             qPrintable(Practice().Words()));
    for (int i = 0; i < 60 && !Practice().Session().Stuck(); ++i) Turn({i % 2 == 0 ? 4 : 1, true});
    QVERIFY(Practice().Session().Stuck());
    QVERIFY2(Practice().Words().contains(QStringLiteral("так и остались нарушены")), qPrintable(Practice().Words()));
    const int turns = Practice().Session().Turns();
    Dlg().View()->setFocus();
    Key(Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(Practice().Session().Turns(), turns - 1, kLong);
    QCOMPARE(Practice().Session().Cube(), Cube());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(Practice().Session().Turns(), turns - 2, kLong);
  }

  // Each hint level on a seeded case: the piece by its colours and outlined, its home
  // and the hold (the view turns to it), the formula and the arrow of the next turn,
  // replanned after a turn.
  void hintsLevelByLevel() {
    Open();
    Practice().NewCase(2, 31);
    const CCube start = Cube();
    const learn::LessonStep first = StageSteps(start, 2).front();
    QVERIFY(!Practice().NextMove());
    QCOMPARE(Practice().Mask().focus, 0u);
    Key(Qt::Key_H);
    QVERIFY2(Practice().Words().contains(QStringLiteral("Подсказка 1: следующая деталь — ") +
                                         QString::fromStdString(learn::PieceWords(start, *first.at, nullptr))),
             qPrintable(Practice().Words()));
    QCOMPARE(Practice().Mask().focus, learn::PlaceBit(*first.at));
    QVERIFY(!Practice().Words().contains(QStringLiteral("Подсказка 2")));
    Key(Qt::Key_H);
    QVERIFY2(Practice().Words().contains(QStringLiteral("Подсказка 2")), qPrintable(Practice().Words()));
    QVERIFY2(Practice().Words().contains(QStringLiteral("центром к себе")), qPrintable(Practice().Words()));
    QCOMPARE(Practice().Mask().homes, learn::PlaceBit(*first.piece));
    QTRY_VERIFY_WITH_TIMEOUT(Near(Dlg().View3D().Camera().Orientation(), view::HoldView(first.front)), kLong);
    QVERIFY(!Practice().NextMove());
    Key(Qt::Key_H);
    QVERIFY2(Practice().Words().contains(QStringLiteral("Подсказка 3: формула «%1»: %2")
                                             .arg(QString::fromUtf8(first.formula->name),
                                                  QString::fromStdString(learn::HeldLetters(first)))),
             qPrintable(Practice().Words()));
    QCOMPARE(Practice().NextMove(), std::optional<Move>(first.moves.front()));
    Shot("practice-hint-3");
    Turn(first.moves.front());
    CCube now = start;
    now.TurnFace(first.moves.front().face, first.moves.front().dir);
    QCOMPARE(Practice().NextMove(), std::optional<Move>(StageSteps(now, 2).front().moves.front()));
    QCOMPARE(Practice().Session().HintsUsed(), 3);
  }

  // Each attempt goes into the learner's record and its file at once: a success
  // without a hint moves the case up a box, a hinted attempt left unfinished puts its
  // case back in the first. The next session reads the same record; "Самое слабое"
  // makes a cube of the case in the lowest box; "Освоено" shows it.
  void theRecordFollowsEachAttempt() {
    Open();
    const auto keyOf = [](int stage, const learn::LessonFormula* formula) {
      for (const learn::MethodCase& c : learn::MethodCases())
        if (c.stage == stage && c.formula == formula) return learn::KeyOf(c);
      return learn::CaseKey{};
    };
    const CCube done = *learn::MakeCase(2, 77);
    const learn::CaseKey doneKey = keyOf(2, StageSteps(done, 2).front().formula);
    QVERIFY(!doneKey.letters.empty());
    const learn::CaseRecord before = Practice().Mastery().Of(doneKey);
    Practice().NewCase(2, 77);
    for (const learn::LessonStep& step : StageSteps(done, 2))
      for (const Move& move : step.moves) Turn(move);
    QVERIFY(Practice().Session().Complete());
    const learn::CaseRecord after = Practice().Mastery().Of(doneKey);
    QCOMPARE(after.attempts, before.attempts + 1);
    QCOMPARE(after.clean, before.clean + 1);
    QCOMPARE(after.box, std::min(before.box + 1, learn::kLastBox));
    QCOMPARE(QString::fromStdString(after.day), QDate::currentDate().toString(Qt::ISODate));

    // A hint, then another case: the hinted attempt is a failure of its case.
    Practice().NewCase(2, 31);
    const learn::CaseKey hintedKey = keyOf(2, StageSteps(Cube(), 2).front().formula);
    const int hintedAttempts = Practice().Mastery().Of(hintedKey).attempts;
    Key(Qt::Key_H);
    Practice().NewCase(3, 5);
    QCOMPARE(Practice().Mastery().Of(hintedKey).attempts, hintedAttempts + 1);
    QCOMPARE(Practice().Mastery().Of(hintedKey).box, learn::kFirstBox);

    // Written at once, and read by the next session.
    const MasteryFile kept = LoadMasteryFile(QFile::encodeName(KeptMasteryFile()).toStdString());
    QCOMPARE(kept.load, MasteryLoad::kRead);
    QVERIFY(kept.mastery == Practice().Mastery());
    const learn::Mastery record = Practice().Mastery();
    m_dlg.reset();
    m_dlg = ShowWindow();  // the stored state kept
    QVERIFY(m_dlg != nullptr);
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    QVERIFY(Practice().Mastery() == record);

    // The weakest case, as the record has it, opens the stage of the cube made for it.
    Open();
    const std::optional<learn::MethodCase> weakest = learn::WeakestCase(record);
    QVERIFY(weakest.has_value());
    auto* stages = Named<QComboBox>(Dlg(), QStringLiteral("practiceStage"));
    stages->setCurrentIndex(stages->findData(-1));
    QCOMPARE(stages->currentText(), QStringLiteral("Самое слабое"));
    Action("practiceNewCase")->trigger();
    QCOMPARE(Practice().Session().Stage(), weakest->stage);
    QCOMPARE(StageSteps(Cube(), weakest->stage).front().formula, weakest->formula);

    // The table: the case done above, in its box.
    QDialog* table = Practice().ShowMastery();
    QVERIFY(table->isVisible());
    auto* rows = Named<QTableWidget>(*table, QStringLiteral("masteryTable"));
    QCOMPARE(rows->rowCount(), static_cast<int>(learn::MethodCases().size()));
    bool found = false;
    for (int r = 0; r < rows->rowCount(); ++r)
      if (rows->item(r, 2)->text() == QString::fromStdString(doneKey.letters) &&
          rows->item(r, 0)->text() == QStringLiteral("3")) {
        found = true;
        QCOMPARE(rows->item(r, 3)->text(), QStringLiteral("%1 из 5").arg(after.box));
      }
    QVERIFY(found);
    Shot("practice-mastered");
    if (const QByteArray folder = qgetenv("MIRVALDA_SHOTS"); !folder.isEmpty())
      table->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/practice-mastered-table.png"));
    table->close();
  }

  // In practice F is the face towards the learner as the view shows it, after the
  // arrows turned the view and after y; closed, the keys are the cube's own again.
  void keysFollowTheLearnersHold() {
    Open();
    QTRY_VERIFY_WITH_TIMEOUT(Near(Dlg().View3D().Camera().Orientation(), view::HoldView(2)), kLong);
    Dlg().View()->setFocus();
    // The right face turned towards the learner: 90° in ten-degree presses.
    for (int i = 0; i < 9; ++i) Action("viewRight")->trigger();
    const int front = view::FaceSeenAs(Dlg().View3D().Camera().Orientation(), 'F');
    QCOMPARE(front, 3);
    Key(Qt::Key_F);
    CCube expected;
    expected.TurnFace(front, true);
    QTRY_COMPARE_WITH_TIMEOUT(Cube(), expected, kLong);
    // y: the cube in the hands turns; its stickers stay.
    Key(Qt::Key_Y);
    QCOMPARE(Cube(), expected);
    QTRY_VERIFY_WITH_TIMEOUT(!Dlg().View3D().Animating() &&
                                 view::FaceSeenAs(Dlg().View3D().Camera().Orientation(), 'F') == 4,
                             kLong);
    Key(Qt::Key_R, Qt::ShiftModifier);
    expected.TurnFace(view::FaceSeenAs(Dlg().View3D().Camera().Orientation(), 'R'), false);
    QCOMPARE(view::FaceSeenAs(Dlg().View3D().Camera().Orientation(), 'R'), 5);
    QTRY_COMPARE_WITH_TIMEOUT(Cube(), expected, kLong);
    Key(Qt::Key_Y, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(view::FaceSeenAs(Dlg().View3D().Camera().Orientation(), 'F') == 3, kLong);
    Action("practice")->trigger();
    QVERIFY(!Practice().IsOpen());
    Key(Qt::Key_F);
    expected.TurnFace(2, true);
    QTRY_COMPARE_WITH_TIMEOUT(Cube(), expected, kLong);
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  PracticeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "practice_test.moc"
