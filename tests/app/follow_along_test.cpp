// Follow-along as a learner with a cube in hand uses it: the command opens on the cube
// on screen and says how to hold it, Space goes one turn on and Backspace one back,
// every stage ends with a comparison where a cube that differs is repainted in the
// colour editor, and leaving keeps the cube with one undo entry and one log line.
// Set MIRVALDA_SHOTS to a folder to keep pictures of it.

#include "app/follow_along.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <mutex>

#include "app/colour_editor.h"
#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/learn_mode.h"
#include "i18n/message_words.h"
#include "model/facelets.h"
#include "model/move.h"
#include "run/reach_message.h"
#include "run/run_control.h"
#include "run/shuffle.h"
#include "tests/app/gui_helpers.h"
#include "view/layer_view.h"

namespace {

constexpr int kLong = 60000;
using Phase = CFollowAlong::Phase;

CCube Shuffled(std::int64_t seconds) {
  CCube cube;
  PlayMoves(cube, ShuffleMoves(seconds));
  return cube;
}

// Paints in the editor, as a user does (a colour from the palette, then the sticker),
// every sticker where `wanted` differs from what the editor shows, and applies.
void PaintDifferences(CColourEditor* editor, const CCube& wanted) {
  for (int face = 1; face <= 6; ++face)
    for (int n = 1; n <= 9; ++n) {
      const int colour = wanted.GetSticker(face, n);
      if (editor->Cube().GetSticker(face, n) == colour) continue;
      QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("colour%1").arg(colour)),
                        Qt::LeftButton);
      QTest::mouseClick(editor->Net(), Qt::LeftButton, {}, editor->Net()->StickerRect(face, n).center());
    }
  QTest::mouseClick(editor->ApplyButton(), Qt::LeftButton);
}

}  // namespace

class FollowAlongTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  CCubeDlg& Dlg() { return *m_dlg; }
  CRunControl& Run() { return m_dlg->RunControl(); }
  CFollowAlong& Follow() { return m_dlg->Follow(); }
  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  QPushButton* Button(const QString& name) { return Named<QPushButton>(*m_dlg, name); }
  CCube Cube() { return CubeOf(Dlg()); }
  void Key(int key) { PressKey(Dlg(), key); }
  void Shot(const char* name) { SaveShot(Dlg(), name, 1000); }
  // Puts the cube shuffled by `seconds` on screen, opens follow-along with its command
  // and takes the hold (Space): the first turn is shown.
  CCube OpenOn(std::int64_t seconds) {
    const CCube start = Shuffled(seconds);
    Run().OnSetCube(start, LogNote::kPasted);
    Action("followAlong")->trigger();
    if (!Follow().IsOpen()) return start;
    Key(Qt::Key_Space);
    return start;
  }
  // Space through the plan until the first stage check.
  void ToFirstCheck() {
    for (int guard = 0; Follow().CurrentPhase() == Phase::kTurn && guard < 1000; ++guard) Key(Qt::Key_Space);
  }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }

  void init() {
    m_dlg = ShowActiveWindow();
    QVERIFY(m_dlg != nullptr);
  }

  void cleanup() { m_dlg.reset(); }

  // A whole cube with Space, the learner's cube differing at one check: it is repainted
  // in the colour editor, and the plan made from it goes on to an assembled cube.
  void wholeCubeWithARepaintHalfWay() {
    const CCube start = Shuffled(2468);
    Run().OnSetCube(start, LogNote::kPasted);
    const std::size_t linesBefore = Run().LogRecords().size();
    Action("followAlong")->trigger();
    QVERIFY(Follow().IsOpen());
    QVERIFY(Action("followAlong")->isChecked());
    QVERIFY(Follow().Panel()->isVisible());
    QCOMPARE(Follow().CurrentPhase(), Phase::kHold);
    QVERIFY(Follow().Words().contains(QStringLiteral("белый центр вниз, синий к себе")));
    QVERIFY(!Follow().NextMove());
    QCOMPARE(Cube(), start);
    Shot("follow_start");
    Key(Qt::Key_Space);

    // The cube in the learner's hands: every turn the arrow shows, and one too many.
    CCube hand = start;
    bool repainted = false;
    int checks = 0;
    for (int guard = 0; Follow().CurrentPhase() != Phase::kDone && guard < 2000; ++guard) {
      if (Follow().CurrentPhase() == Phase::kTurn) {
        const std::optional<Move> next = Follow().NextMove();
        QVERIFY(next.has_value());
        QCOMPARE(*next, Follow().Timeline().MoveAt(Follow().Timeline().Marker()));
        QVERIFY(Follow().Words().contains(QString::fromStdString(MoveInWords(*next))));
        hand.TurnFace(next->face, next->dir);
        Key(Qt::Key_Space);
        QCOMPARE(Cube(), hand);
        continue;
      }
      QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
      QVERIFY(Follow().Words().contains(QStringLiteral("Ваш кубик выглядит так же?")));
      QVERIFY(!Follow().NextMove());
      ++checks;
      if (repainted || Follow().CheckedStage() < 1) {
        Key(Qt::Key_Return);
        continue;
      }
      Shot("follow_check");
      // The learner finds the top turned once more than the picture shows.
      hand.TurnFace(6, true);
      QVERIFY(!(hand == Cube()));
      WhenModal<CColourEditor>([&hand](CColourEditor* editor) { PaintDifferences(editor, hand); });
      Button(QStringLiteral("followDiffersButton"))->click();
      // The same stickers: the editor gives the hidden sides of its own.
      QCOMPARE(FormatFacelets(Cube()), FormatFacelets(hand));
      QCOMPARE(Follow().Timeline().Plan().start, Cube());
      hand = Cube();
      QCOMPARE(Follow().Timeline().Marker(), 0);
      QCOMPARE(Follow().CurrentPhase(), Phase::kTurn);
      // Space is the learner's again once the window is active again (a display
      // without a window manager does not give it back by itself).
      Dlg().activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
      QCOMPARE(QApplication::focusWidget(), Dlg().View());
      repainted = true;
    }
    QVERIFY(repainted);
    QVERIFY(checks >= 3);
    QCOMPARE(Follow().CurrentPhase(), Phase::kDone);
    QVERIFY(IsSolvedCube(Cube()));

    Key(Qt::Key_Escape);
    QVERIFY(!Follow().IsOpen());
    QVERIFY(!Action("followAlong")->isChecked());
    QVERIFY(IsSolvedCube(Cube()));
    // One line for the whole session, the repaint in its place.
    const std::vector<LogRecord> records = Run().LogRecords();
    QCOMPARE(records.size(), linesBefore + 1);
    QCOMPARE(records.back().kind, LogRecord::Kind::kFollowed);
    QCOMPARE(records.back().repaints.size(), std::size_t{1});
    QVERIFY(Run().LogText().find("(перекрашен) ") != std::string::npos);
    Action("undo")->trigger();
    QCOMPARE(Cube(), start);
  }

  // Backspace takes one turn back, also from a check; Space goes to a button that has
  // the focus, not to follow-along; "Показать ещё раз" animates the last turn again.
  void backspaceAndTheKeys() {
    OpenOn(777);
    QCOMPARE(Follow().CurrentPhase(), Phase::kTurn);
    const CTimeline& timeline = Follow().Timeline();
    // Not back past the cube it began with.
    Key(Qt::Key_Backspace);
    QCOMPARE(timeline.Marker(), 0);
    QCOMPARE(Cube(), timeline.CubeAt(0));
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Space);
    QCOMPARE(timeline.Marker(), 3);
    // The turn taken back is the one made last, not the one shown next: the two
    // differ here, so the view shows which one it turns.
    QVERIFY(timeline.MoveAt(2) != timeline.MoveAt(3));
    Key(Qt::Key_Backspace);
    QCOMPARE(timeline.Marker(), 2);
    QCOMPARE(Cube(), timeline.CubeAt(2));
    const Move undone{timeline.MoveAt(2).face, !timeline.MoveAt(2).dir};
    QTRY_COMPARE_WITH_TIMEOUT(Dlg().View3D().AnimatedTurn(), std::optional<Move>(undone), 5000);
    QCOMPARE(Follow().NextMove(), std::optional<Move>(timeline.MoveAt(2)));
    Shot("follow_turn");

    Button(QStringLiteral("followAgainButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(Dlg().View3D().Animating(), kLong);
    QCOMPARE(timeline.Marker(), 2);
    QCOMPARE(Cube(), timeline.CubeAt(2));

    QPushButton* up = Button(QStringLiteral("viewUpButton"));
    up->setFocus();
    const view::Quat before = Dlg().View3D().Camera().Orientation();
    Key(Qt::Key_Space);
    QCOMPARE(timeline.Marker(), 2);
    QVERIFY(Dlg().View3D().Camera().Orientation().x != before.x || Dlg().View3D().Camera().Orientation().w != before.w);

    Dlg().View()->setFocus();
    ToFirstCheck();
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    const int end = timeline.Marker();
    Key(Qt::Key_Backspace);
    QCOMPARE(Follow().CurrentPhase(), Phase::kTurn);
    QCOMPARE(timeline.Marker(), end - 1);
    QCOMPARE(Cube(), timeline.CubeAt(end - 1));
    // Once closed, the keys are the view's again: they turn nothing.
    Follow().Close();
    QVERIFY(!Follow().IsOpen());
    const CCube left = Cube();
    Dlg().View()->setFocus();
    Key(Qt::Key_Space);
    Key(Qt::Key_Backspace);
    QCOMPARE(Cube(), left);
  }

  // Esc or the command again: the cube stays, one line "Свой кубик: " with the turns
  // made, and one undo goes back to the cube before.
  void leavingKeepsTheCubeWithOneUndo_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Esc") << true;
    QTest::newRow("the command again") << false;
  }
  void leavingKeepsTheCubeWithOneUndo() {
    QFETCH(bool, byEsc);
    const CCube start = OpenOn(4242);
    const std::size_t linesBefore = Run().LogRecords().size();
    for (int i = 0; i < 5; ++i) Key(Qt::Key_Space);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Space);
    const CCube shown = Follow().Timeline().CubeAt(5);
    QCOMPARE(Cube(), shown);
    if (byEsc) {
      Key(Qt::Key_Escape);
    } else {
      Action("followAlong")->trigger();
    }
    QVERIFY(!Follow().IsOpen());
    QVERIFY(!Follow().Panel()->isVisible());
    QCOMPARE(Cube(), shown);
    std::vector<Move> made;
    for (int i = 0; i < 5; ++i) made.push_back(Follow().Timeline().MoveAt(i));
    const std::vector<LogRecord> records = Run().LogRecords();
    QCOMPARE(records.size(), linesBefore + 1);
    QCOMPARE(records.back(), LogRecord::Followed(made, {}));
    QVERIFY(Run().LogText().ends_with(RenderLogRecord(LogRecord::Followed(made, {}))));
    QVERIFY(Named<QPlainTextEdit>(Dlg(), QStringLiteral("log"))
                ->toPlainText()
                .contains(QStringLiteral("СВОЙ КУБИК: ")));
    Action("undo")->trigger();
    QCOMPARE(Cube(), start);
  }

  // Closing the window keeps the cube that follow-along shows for the next start.
  void closingTheWindowKeepsTheCube() {
    OpenOn(1357);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Space);
    const CCube shown = Cube();
    QCOMPARE(shown, Follow().Timeline().CubeAt(4));
    Dlg().close();
    m_dlg.reset();
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
    QCOMPARE(Cube(), shown);
  }

  // Home brings the view back to the phase's own and gives the view back to the guide:
  // the stage check that follows turns it to that stage's layer.
  void homeGivesTheViewBackToTheGuide() {
    const auto looksFrom = [this](const view::Quat& want) {
      const view::Quat q = Dlg().View3D().Camera().Orientation();
      return std::abs(std::abs(q.w * want.w + q.x * want.x + q.y * want.y + q.z * want.z) - 1.0f) < 1e-4f;
    };
    OpenOn(4711);
    QCOMPARE(Follow().CurrentPhase(), Phase::kTurn);
    QTRY_VERIFY_WITH_TIMEOUT(looksFrom(Follow().WantedView()), kLong);
    Action("viewLeft")->trigger();
    QVERIFY(!looksFrom(Follow().WantedView()));
    Action("homeView")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(looksFrom(Follow().WantedView()), kLong);
    ToFirstCheck();
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    QVERIFY(Follow().Words().contains(QStringLiteral("Этап 1 из 7 закончен")));
    QTRY_VERIFY_WITH_TIMEOUT(looksFrom(view::LayerView(0)), kLong);
  }

  // The panel and the status line name the same stage, turn after turn and at each
  // check, up to the assembled cube.
  void panelAndStatusLineNameOneStage() {
    OpenOn(1357);
    const QLabel* status = Named<QLabel>(Dlg(), QStringLiteral("statusText"));
    QStringList named;
    for (int guard = 0; Follow().CurrentPhase() != Phase::kDone && guard < 2000; ++guard) {
      // "Этап 2 из 7: Углы нижнего слоя. Поворот …" and "Этап 2 из 7 закончен: Углы нижнего слоя."
      QVERIFY2(Follow().Words().contains(QStringLiteral(": %1.").arg(status->text())),
               qPrintable(status->text() + QStringLiteral(" | ") + Follow().Words()));
      if (named.isEmpty() || named.back() != status->text()) named << status->text();
      Key(Follow().CurrentPhase() == Phase::kCheck ? Qt::Key_Return : Qt::Key_Space);
    }
    QCOMPARE(Follow().CurrentPhase(), Phase::kDone);
    QCOMPARE(status->text(), QStringLiteral("Кубик собран"));
    QCOMPARE(named.first(), QStringLiteral("Крест нижнего слоя"));
    QVERIFY(named.contains(QStringLiteral("Разворот углов верхнего слоя")));
  }

  // A turn by hand ends the session with its line and closes follow-along; so does a run.
  void otherCommandsEndIt() {
    OpenOn(31337);
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Space);
    Dlg().View()->setFocus();
    Key(Qt::Key_R);  // a turn by hand
    QVERIFY(!Follow().IsOpen());
    QVERIFY(!Action("followAlong")->isChecked());
    QVERIFY(!Run().Learning());
    const std::vector<LogRecord> records = Run().LogRecords();
    QCOMPARE(records.back(), LogRecord::ByHand(Move{3, true}));
    QCOMPARE(records[records.size() - 2].kind, LogRecord::Kind::kFollowed);

    Action("followAlong")->trigger();
    QVERIFY(Follow().IsOpen());
    WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
    Button(QStringLiteral("autoRunButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Follow().IsOpen(), kLong);
    QTRY_VERIFY_WITH_TIMEOUT(!Run().IsRunning(), kLong);
    QVERIFY(IsSolvedCube(Cube()));
  }

  // The check's picture is masked for its stage: the pieces of the stages to come in
  // one flat grey. Not while turning, nor with "Показывать всё".
  void theCheckShowsTheStagesMask() {
    OpenOn(4711);
    const auto greyPixels = [this] {
      const QImage frame = Dlg().View()->grabFramebuffer();
      const auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
      int count = 0;
      for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
          const QRgb p = frame.pixel(x, y);
          count += qRed(p) == channel(view::kNotYetGrey.r) && qGreen(p) == channel(view::kNotYetGrey.g) &&
                           qBlue(p) == channel(view::kNotYetGrey.b)
                       ? 1
                       : 0;
        }
      return count;
    };
    QCOMPARE(Follow().Mask().On(), false);
    QTRY_COMPARE_WITH_TIMEOUT(greyPixels(), 0, kLong);
    ToFirstCheck();
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    QCOMPARE(Follow().Mask().stage, Follow().CheckedStage());
    QTRY_VERIFY_WITH_TIMEOUT(greyPixels() > 500, kLong);
    Action("showAll")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(greyPixels(), 0, kLong);
    Action("showAll")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(greyPixels() > 500, kLong);
    Key(Qt::Key_Return);  // the same: on to the next stage
    QCOMPARE(Follow().CurrentPhase(), Phase::kTurn);
    QTRY_COMPARE_WITH_TIMEOUT(greyPixels(), 0, kLong);
  }

  // The check takes an explicit answer: Space, pressed turn after turn, stays there;
  // Enter (either key) or "Да" goes on. Its picture is big enough to compare a real
  // cube with: 12 pixels a sticker at the start-up size.
  void theCheckTakesAnExplicitAnswer_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("the button") << 0;
  }
  void theCheckTakesAnExplicitAnswer() {
    QFETCH(int, answer);
    OpenOn(4711);
    ToFirstCheck();
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    const int marker = Follow().Timeline().Marker();
    const CCube atCheck = Cube();
    auto* net = Named<CNetWidget>(Dlg(), QStringLiteral("followNet"));
    QVERIFY(net->isVisible());
    for (int face = 1; face <= 6; ++face) {
      const QRect sticker = net->StickerRect(face, 5);
      QVERIFY2(sticker.width() >= 12 && sticker.height() >= 12,
               qPrintable(QStringLiteral("%1x%2").arg(sticker.width()).arg(sticker.height())));
    }
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Space);
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    QCOMPARE(Follow().Timeline().Marker(), marker);
    QCOMPARE(Cube(), atCheck);
    // From the panel itself too.
    Follow().Panel()->setFocus();
    Key(Qt::Key_Space);
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    Dlg().View()->setFocus();
    if (answer != 0) {
      Key(answer);
    } else {
      Button(QStringLiteral("followSameButton"))->click();
    }
    QCOMPARE(Follow().CurrentPhase(), Phase::kTurn);
    QCOMPARE(Follow().Timeline().Marker(), marker);
    // Enter while turning makes no turn: only Space does.
    Key(Qt::Key_Return);
    QCOMPARE(Follow().Timeline().Marker(), marker);
    Key(Qt::Key_Space);
    QCOMPARE(Follow().Timeline().Marker(), marker + 1);
  }

  // Learn mode and follow-along are never open together: each command closes the
  // other first, whose session leaves its own line.
  void learnModeAndFollowAlongTakeTurns() {
    OpenOn(2718);
    Key(Qt::Key_Space);
    Action("learn")->trigger();
    QVERIFY(Dlg().Learn().IsOpen());
    QVERIFY(!Follow().IsOpen());
    QVERIFY(!Action("followAlong")->isChecked());
    QCOMPARE(Run().LogRecords().back().kind, LogRecord::Kind::kFollowed);
    QVERIFY(Run().Learning());
    Dlg().Learn().JumpTo(2);
    Action("followAlong")->trigger();
    QVERIFY(Follow().IsOpen());
    QVERIFY(!Dlg().Learn().IsOpen());
    QVERIFY(!Action("learn")->isChecked());
    QCOMPARE(Run().LogRecords().back().kind, LogRecord::Kind::kLearned);
    QCOMPARE(Follow().Timeline().Plan().start, Cube());
  }

  // A repainting that cannot be assembled: the editor says why and will not apply it;
  // forced through, the same message comes as a box. The learner stays at the check.
  void anUnreachableRepaintStaysAtTheCheck() {
    OpenOn(8080);
    ToFirstCheck();
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    const int marker = Follow().Timeline().Marker();
    const CCube expected = Cube();
    QString inEditor;
    QString wanted;
    WhenModal<CColourEditor>([&](CColourEditor* editor) {
      // One corner sticker painted another colour: ten stickers of one colour.
      editor->Paint(2, 1, editor->Cube().GetSticker(2, 1) % 6 + 1);
      wanted = MessageString(ReachMessage(editor->Report().rule));
      inEditor = editor->Message()->text();
      QVERIFY(!editor->ApplyButton()->isEnabled());
      editor->accept();
    });
    QString boxText;
    WhenModal<QMessageBox>([&boxText](QMessageBox* box) {
      boxText = box->text();
      box->accept();
    });
    Button(QStringLiteral("followDiffersButton"))->click();
    QVERIFY(!wanted.isEmpty());
    QCOMPARE(inEditor, wanted);
    QCOMPARE(boxText, wanted);
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    QCOMPARE(Follow().Timeline().Marker(), marker);
    QCOMPARE(Cube(), expected);
    // Cancelled: the same.
    WhenModal<CColourEditor>([](CColourEditor* editor) { editor->reject(); });
    Button(QStringLiteral("followDiffersButton"))->click();
    QCOMPARE(Follow().CurrentPhase(), Phase::kCheck);
    QCOMPARE(Cube(), expected);
  }

  // Each mode's commands are actions of the window, available only while that mode is
  // open, and the panel's buttons follow them.
  void eachModesCommandsOnlyWhileItIsOpen_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("learn mode") << QStringLiteral("learn");
    QTest::newRow("follow-along") << QStringLiteral("followAlong");
  }
  void eachModesCommandsOnlyWhileItIsOpen() {
    QFETCH(QString, mode);
    const QMap<QString, QStringList> commands = {
        {QStringLiteral("learn"),
         {"learnNext", "learnBack", "learnNextFormula", "learnPreviousFormula", "learnNextStage",
          "learnPreviousStage", "learnPlay", "learnPause"}},
        // Back and "Показать ещё раз" also need a turn made (see below).
        {QStringLiteral("followAlong"), {"followDone", "followSame", "followDiffers", "followLeave"}},
    };
    const auto available = [this, &commands](const QString& which) {
      QStringList on;
      for (const QString& name : commands[which]) {
        QAction* action = Action(name);
        // The panel's button, where there is one, says the same.
        if (auto* button = Dlg().findChild<QPushButton*>(name + QStringLiteral("Button")))
          if (button->isEnabled() != action->isEnabled()) return QStringList{name + QStringLiteral(": button")};
        if (action->isEnabled()) on.append(name);
      }
      return on;
    };
    const QString other = mode == QStringLiteral("learn") ? QStringLiteral("followAlong") : QStringLiteral("learn");
    QCOMPARE(available(mode), QStringList());
    QCOMPARE(available(other), QStringList());
    Run().OnSetCube(Shuffled(4242), LogNote::kPasted);
    Action(mode)->trigger();
    QVERIFY(Action(mode)->isChecked());
    QCOMPARE(available(mode), commands[mode]);
    QCOMPARE(available(other), QStringList());
    Action(mode)->trigger();
    QVERIFY(!Action(mode)->isChecked());
    QCOMPARE(available(mode), QStringList());
  }

  // A turn back and the last turn again need a turn made; a focused button of the panel
  // keeps its own Space.
  void backAndAgainNeedATurnAndAFocusedButtonKeepsSpace() {
    OpenOn(9090);
    QCOMPARE(Follow().CurrentPhase(), Phase::kTurn);
    QVERIFY(!Action("followBack")->isEnabled());
    QVERIFY(!Button(QStringLiteral("followAgainButton"))->isEnabled());
    Key(Qt::Key_Space);
    Key(Qt::Key_Space);
    QCOMPARE(Follow().Timeline().Marker(), 2);
    QVERIFY(Action("followBack")->isEnabled());
    QVERIFY(Button(QStringLiteral("followAgainButton"))->isEnabled());
    QPushButton* again = Button(QStringLiteral("followAgainButton"));
    again->setFocus();
    QCOMPARE(QApplication::focusWidget(), again);
    Key(Qt::Key_Space);
    QCOMPARE(Follow().Timeline().Marker(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(Dlg().View3D().Animating(), kLong);
    // Space with the focus on the panel itself is "Сделал".
    Follow().Panel()->setFocus();
    Key(Qt::Key_Space);
    QCOMPARE(Follow().Timeline().Marker(), 3);
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  FollowAlongTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "follow_along_test.moc"
