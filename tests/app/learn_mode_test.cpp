// Learn mode as a learner uses it: F9 opens it on the cube on screen, the keys and
// the strip move through the plan one turn, one formula or one stage at a time, the
// view draws the arrow of the next turn, and leaving keeps the cube with one undo
// entry and one log line. Set MIRVALDA_SHOTS to a folder to keep pictures of it.

#include "app/colour_editor.h"
#include "app/learn_mode.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/formula_panel.h"
#include "app/gl_view.h"
#include "app/timeline_strip.h"
#include "i18n/message_words.h"
#include "learn/lesson.h"
#include "model/move.h"
#include "run/reach_message.h"
#include "run/run_control.h"
#include "run/shuffle.h"
#include "solver/plan.h"
#include "tests/app/gui_helpers.h"
#include "tests/learn/pieces_by_stickers.h"
#include "view/camera.h"
#include "view/cube_draw.h"
#include "view/layer_view.h"
#include "view/stage_mask.h"
#include "view/turn_arrow.h"

namespace {

constexpr int kLong = 60000;

CCube Shuffled(std::int64_t seconds) {
  CCube cube;
  PlayMoves(cube, ShuffleMoves(seconds));
  return cube;
}

bool IsArrowPixel(QRgb pixel) {
  const auto channel = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
  return qRed(pixel) == channel(view::kArrowColour.r) && qGreen(pixel) == channel(view::kArrowColour.g) &&
         qBlue(pixel) == channel(view::kArrowColour.b);
}

bool IsColourPixel(QRgb pixel, const view::Rgb& c) {
  const auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  return qRed(pixel) == channel(c.r) && qGreen(pixel) == channel(c.g) && qBlue(pixel) == channel(c.b);
}

// How the stickers of a frame agree with a mask: each sticker seen well enough, by the
// most frequent colour of its pixels (outlines, the arrow and the black body left out),
// in its colour lit (brightness 0.5 to 1), its pale colour lit the same way, or the grey.
struct MaskSeen {
  int stickers = 0;
  int wrong = 0;
  int grey = 0;
  int pale = 0;
  int outline = 0;    // pixels of the focus outline
  int focusSeen = 0;  // stickers seen of the pieces in focus
  QString first;      // the first sticker that disagrees
};

MaskSeen ReadMask(const QImage& frame, const view::CCamera& camera, const CCube& cube,
                  const view::StageMask& mask) {
  std::map<int, std::map<QRgb, int>> colours;
  MaskSeen seen;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const QRgb p = frame.pixel(x, y) | 0xff000000u;
      if (IsColourPixel(p, view::kFocusOutline)) ++seen.outline;
      if (IsColourPixel(p, view::kFocusOutline) || IsColourPixel(p, view::kArrowColour) ||
          IsColourPixel(p, view::kArrowOutline) || std::max({qRed(p), qGreen(p), qBlue(p)}) < 30)
        continue;
      if (const auto hit =
              view::PickSticker(camera, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                static_cast<float>(frame.width()), static_cast<float>(frame.height())))
        ++colours[hit->face * 10 + hit->sticker][p];
    }
  for (const auto& [key, counts] : colours) {
    int total = 0, most = 0;
    QRgb p = 0;
    for (const auto& [c, n] : counts) {
      total += n;
      if (n > most) most = n, p = c;
    }
    if (total < 80) continue;
    ++seen.stickers;
    const int face = key / 10;
    const int n = key % 10;
    const CCube::Slot s = CCube::StickerSlot(face, n);
    const view::StickerLook look = view::LookOf(cube, s.x, s.y, s.z, face - 1, mask);
    if (view::RoleOf(s.x, s.y, s.z, mask) == view::PieceRole::kFocus) ++seen.focusSeen;
    const view::Rgb full = view::LookColour(look, view::StickerColour(cube.GetSticker(face, n) - 1));
    const float top = std::max({full.r, full.g, full.b});
    const int channel = top == full.r ? qRed(p) : top == full.g ? qGreen(p) : qBlue(p);
    const double b = channel / (top * 255.0);
    const bool scaled = std::abs(qRed(p) - full.r * 255.0 * b) <= 2.0 &&
                        std::abs(qGreen(p) - full.g * 255.0 * b) <= 2.0 &&
                        std::abs(qBlue(p) - full.b * 255.0 * b) <= 2.0;
    bool right = false;
    switch (look) {
      case view::StickerLook::kFull: right = scaled && b > 0.49 && b < 1.01; break;
      case view::StickerLook::kPale:
        right = scaled && b > 0.49 && b < 1.01;
        ++seen.pale;
        break;
      case view::StickerLook::kGrey:
        right = IsColourPixel(p, view::kNotYetGrey);
        ++seen.grey;
        break;
    }
    if (!right && seen.first.isEmpty())
      seen.first = QStringLiteral("face %1 sticker %2: %3 %4 %5")
                       .arg(face)
                       .arg(n)
                       .arg(qRed(p))
                       .arg(qGreen(p))
                       .arg(qBlue(p));
    seen.wrong += right ? 0 : 1;
  }
  return seen;
}

}  // namespace

class LearnModeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  CCubeDlg& Dlg() { return *m_dlg; }
  CRunControl& Run() { return m_dlg->RunControl(); }
  CLearnMode& Learn() { return m_dlg->Learn(); }
  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  CCube Cube() { return CubeOf(Dlg()); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressKey(Dlg(), key, modifiers); }
  int ArrowPixels() {
    const QImage frame = Dlg().View()->grabFramebuffer();
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) count += IsArrowPixel(frame.pixel(x, y)) ? 1 : 0;
    return count;
  }
  void Shot(const char* name) { SaveShot(Dlg(), name, 300); }
  // Opens learn mode with F9 on the cube shuffled by `seconds`.
  void OpenOn(std::int64_t seconds) {
    Run().OnSetCube(Shuffled(seconds), LogNote::kPasted);
    Key(Qt::Key_F9);
    QVERIFY(Learn().IsOpen());
  }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }

  void init() {
    m_dlg = ShowActiveWindow();
    QVERIFY(m_dlg != nullptr);
  }

  void cleanup() { m_dlg.reset(); }

  void openPlansTheCubeOnScreen() {
    const CCube start = Shuffled(12345);
    OpenOn(12345);
    QVERIFY(Action("learn")->isChecked());
    QVERIFY(Named<QWidget>(Dlg(), QStringLiteral("learnPanel"))->isVisible());
    QCOMPARE(Learn().Timeline().Plan().start, start);
    QVERIFY(Learn().Timeline().Turns() > 0);
    QCOMPARE(Learn().Timeline().Marker(), 0);
    QCOMPARE(Cube(), start);
    // The panel takes its place from the view, not from the controls beside it.
    const QRect panel = Learn().Panel()->geometry();
    QVERIFY(Dlg().View()->geometry().bottom() < panel.top());
    for (QPushButton* button : Dlg().findChildren<QPushButton*>())
      if (button->parentWidget() != Learn().Panel())
        QVERIFY2(!button->geometry().intersects(panel), qPrintable(button->objectName()));
    Shot("learn_open");
    Key(Qt::Key_F9);
    QVERIFY(!Learn().IsOpen());
    QVERIFY(!Action("learn")->isChecked());
    QVERIFY(!Learn().Panel()->isVisible());
  }

  // Where the lesson leaves a stage, the net beside the words shows the cube as it
  // stands, under the lesson's closing words; one turn on, both are gone. At the end,
  // the assembled cube.
  void aStageEndShowsTheCubeAsItShouldLook() {
    OpenOn(777);
    const CTimeline& timeline = Learn().Timeline();
    auto* net = Named<CNetWidget>(Dlg(), QStringLiteral("learnNet"));
    QVERIFY(!net->isVisible());
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(timeline.Marker() > 0);
    QVERIFY(timeline.StageAtMarker() > 0);
    QVERIFY(net->isVisible());
    QCOMPARE(net->Shown(), Cube());
    QVERIFY2(Learn().Explanation().startsWith(QStringLiteral("Теперь кубик должен выглядеть так:\n")),
             qPrintable(Learn().Explanation()));
    // The words of the next step follow.
    QVERIFY(Learn().Explanation().contains(QStringLiteral("Следующий поворот")));
    // Beside the words, not over them, and whole in sight at the start-up size.
    auto* words = Named<QWidget>(Dlg(), QStringLiteral("learnExplanation"));
    QVERIFY(!words->geometry().intersects(net->geometry()));
    auto* area = Named<QScrollArea>(Dlg(), QStringLiteral("learnExplanationArea"));
    // Once the panel is laid out again for the taller words.
    const auto seen = [&] { return QRect(net->mapTo(area->viewport(), QPoint()), net->size()); };
    QTRY_VERIFY2(area->viewport()->rect().contains(seen()),
                 qPrintable(QStringLiteral("%1,%2 in %3x%4").arg(seen().x()).arg(seen().y())
                                .arg(area->viewport()->width()).arg(area->viewport()->height())));
    Shot("learn_stage_end");
    Key(Qt::Key_Space);
    QVERIFY(!net->isVisible());
    QVERIFY(!Learn().Explanation().contains(QStringLiteral("Теперь кубик")));
    Learn().JumpTo(timeline.Turns());
    QVERIFY(net->isVisible());
    QCOMPARE(net->Shown(), Cube());
    QCOMPARE(Learn().Explanation(), QStringLiteral("Кубик собран. Теперь кубик должен выглядеть так:"));
  }

  // Every key lands the marker on the right boundary and the cube on the plan's
  // prefix, whatever has the focus (a button included).
  void keysMoveTheMarker() {
    OpenOn(777);
    const CTimeline& timeline = Learn().Timeline();
    Named<QPushButton>(Dlg(), QStringLiteral("smallStepButton"))->setFocus();
    const struct {
      int key;
      Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Space, Qt::NoModifier},         {Qt::Key_Space, Qt::NoModifier},
                {Qt::Key_PageDown, Qt::NoModifier},      {Qt::Key_PageDown, Qt::NoModifier},
                {Qt::Key_Backspace, Qt::NoModifier},     {Qt::Key_PageDown, Qt::ControlModifier},
                {Qt::Key_PageDown, Qt::ControlModifier}, {Qt::Key_PageUp, Qt::NoModifier},
                {Qt::Key_PageUp, Qt::ControlModifier},   {Qt::Key_Space, Qt::NoModifier}};
    for (const auto& k : keys) {
      CTimeline expected = timeline;
      switch (k.key) {
        case Qt::Key_Space: expected.MoveTo(timeline.Marker() + 1); break;
        case Qt::Key_Backspace: expected.MoveTo(timeline.Marker() - 1); break;
        case Qt::Key_PageDown:
          expected.MoveTo(k.modifiers ? timeline.NextStageStart() : timeline.NextFormulaStart());
          break;
        default:
          expected.MoveTo(k.modifiers ? timeline.PreviousStageStart() : timeline.PreviousFormulaStart());
      }
      Key(k.key, k.modifiers);
      QCOMPARE(timeline.Marker(), expected.Marker());
      QCOMPARE(Cube(), timeline.CubeAt(expected.Marker()));
      QCOMPARE(Named<CTimelineStrip>(Dlg(), QStringLiteral("learnStrip"))->Marker(), expected.Marker());
    }
    QVERIFY(timeline.Marker() > 0);
    // Beside the formula: what the step does and why, and the next turn in words.
    const int step = timeline.Formulas()[static_cast<std::size_t>(timeline.FormulaAtMarker())].step;
    // The steps are the lesson's: its words, and the next turn named in the learner's
    // letters for the step's hold.
    const learn::LessonTrack lesson = learn::TrackOf(PlanSolution(timeline.Plan().start), false);
    const StepExplanation& words = lesson.words[static_cast<std::size_t>(step)];
    QVERIFY(Learn().Explanation().contains(QString::fromStdString(words.text)));
    const int front = lesson.fronts[static_cast<std::size_t>(step)];
    QCOMPARE(Learn().FrontAtMarker(), front);
    QVERIFY(Learn().Explanation().contains(
        QString::fromStdString(MoveInWords(learn::HeldMove(*timeline.NextMove(), front)))));
    Shot("learn_keys");
  }

  // Space animates the turn at the marker; Backspace the turn before it, turned back.
  void keysAnimateTheTurnTheyMake() {
    OpenOn(777);
    const CTimeline& timeline = Learn().Timeline();
    Key(Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(Dlg().View3D().AnimatedTurn(), std::optional<Move>(timeline.MoveAt(0)), 5000);
    Key(Qt::Key_Space);
    QCOMPARE(timeline.Marker(), 2);
    // The turn before the marker and the one after it differ here, so the view shows
    // which one it turns.
    QVERIFY(timeline.MoveAt(1) != timeline.MoveAt(2));
    QTRY_COMPARE_WITH_TIMEOUT(Dlg().View3D().AnimatedTurn(), std::optional<Move>(timeline.MoveAt(1)), 5000);
    Key(Qt::Key_Backspace);
    QCOMPARE(timeline.Marker(), 1);
    const Move back{timeline.MoveAt(1).face, !timeline.MoveAt(1).dir};
    QTRY_COMPARE_WITH_TIMEOUT(Dlg().View3D().AnimatedTurn(), std::optional<Move>(back), 5000);
  }

  // The arrow of the next turn is on the view while learn mode is open, and only then.
  void theViewDrawsTheArrow() {
    Run().OnSetCube(Shuffled(99), LogNote::kPasted);
    QTRY_COMPARE_WITH_TIMEOUT(ArrowPixels(), 0, kLong);
    Key(Qt::Key_F9);
    QTRY_VERIFY_WITH_TIMEOUT(ArrowPixels() > 50, kLong);
    // At the end of the plan there is no next turn.
    Learn().JumpTo(Learn().Timeline().Turns());
    QTRY_COMPARE_WITH_TIMEOUT(ArrowPixels(), 0, kLong);
    Learn().JumpTo(3);
    QTRY_VERIFY_WITH_TIMEOUT(ArrowPixels() > 50, kLong);
    Shot("learn_arrow");
    Key(Qt::Key_F9);
    QTRY_COMPARE_WITH_TIMEOUT(ArrowPixels(), 0, kLong);
  }

  // Leaving keeps the cube as the timeline shows it, writes one line and leaves one
  // undo entry back to the cube before learn mode.
  void leavingKeepsTheCubeWithOneUndo() {
    const CCube start = Shuffled(4242);
    OpenOn(4242);
    Learn().JumpTo(5);
    const CCube shown = Learn().Timeline().CubeAt(5);
    QCOMPARE(Cube(), shown);
    Key(Qt::Key_F9);
    QCOMPARE(Cube(), shown);
    LogRecord line = LogRecord::Learned({});
    for (int i = 0; i < 5; ++i) line.moves.push_back(Learn().Timeline().MoveAt(i));
    QVERIFY(Run().LogText().ends_with(RenderLogRecord(line)));
    QVERIFY(Named<QPlainTextEdit>(Dlg(), QStringLiteral("log"))
                ->toPlainText()
                .contains(QStringLiteral("ОБУЧЕНИЕ: ")));
    Action("undo")->trigger();
    QCOMPARE(Cube(), start);
  }

  // Ctrl+Z in learn mode goes back one turn, as Backspace does, and stays in learn
  // mode at its start; after leaving, it undoes the session as before.
  void undoGoesBackOneTurnUntilLeaving() {
    const CCube start = Shuffled(4242);
    OpenOn(4242);
    const CTimeline& timeline = Learn().Timeline();
    Learn().JumpTo(3);
    QVERIFY(Action("undo")->isEnabled());
    for (const int marker : {2, 1, 0, 0}) {
      Key(Qt::Key_Z, Qt::ControlModifier);
      QVERIFY(Learn().IsOpen());
      QCOMPARE(timeline.Marker(), marker);
      QCOMPARE(Cube(), timeline.CubeAt(marker));
    }
    Learn().JumpTo(4);
    Key(Qt::Key_F9);
    QVERIFY(!Learn().IsOpen());
    QCOMPARE(Cube(), Learn().Timeline().CubeAt(4));
    // Out of learn mode: the session is one entry back to the cube before it.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cube(), start);
  }

  // Learn mode's formula is written in letters, the machine's steps too, whatever
  // "Буквенная запись ходов" says; the log keeps digits unless it is on.
  void theFormulaIsInLettersTheLogAsChosen() {
    Action("machineSteps")->setChecked(true);
    OpenOn(777);
    QVERIFY(!Learn().ShowsLesson());
    const CTimeline& timeline = Learn().Timeline();
    const auto* formula = Named<CFormulaPanel>(Dlg(), QStringLiteral("learnFormula"));
    Learn().JumpTo(2);
    const CTimeline::Formula& shown = timeline.Formulas()[static_cast<std::size_t>(formula->Formula())];
    QStringList letters;
    for (int t = shown.first; t < shown.End(); ++t)
      letters << QString::fromStdString(MoveLetterText(timeline.MoveAt(t)));
    for (const bool option : {false, true, false}) {
      Action("letters")->setChecked(option);
      QCOMPARE(formula->MoveTexts(), letters);
    }
    Key(Qt::Key_F9);
    const QString digits = QString::fromStdString(MoveText(timeline.MoveAt(0)) + " " + MoveText(timeline.MoveAt(1)));
    QVERIFY(Named<QPlainTextEdit>(Dlg(), QStringLiteral("log"))
                ->toPlainText()
                .contains(QStringLiteral("ОБУЧЕНИЕ: ") + digits));
    Action("machineSteps")->setChecked(false);
  }

  // A change of the cube by another command plans the new cube; a run closes learn mode.
  void otherCommandsReplanOrClose() {
    OpenOn(31337);
    Learn().JumpTo(4);
    Key(Qt::Key_R);  // a turn by hand
    QTRY_COMPARE_WITH_TIMEOUT(Learn().Timeline().Plan().start, Cube(), kLong);
    QVERIFY(Learn().IsOpen());
    QCOMPARE(Learn().Timeline().Marker(), 0);
    QVERIFY(Run().Learning());
    QVERIFY(Run().LogText().ends_with("Вручную: 3 \r\n"));
    QVERIFY(Utf8Contains(Run().LogText(), "Обучение: "));

    WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
    Named<QPushButton>(Dlg(), QStringLiteral("autoRunButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Learn().IsOpen(), kLong);
    QVERIFY(!Action("learn")->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!Run().IsRunning(), kLong);
    QVERIFY(IsSolvedCube(Cube()));
    // F5 is the automatic run's again, wherever the focus is in the window.
    QCOMPARE(Action("autoRun")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(Action("autoRun")->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(Action("pause")->shortcutContext(), Qt::WindowShortcut);
  }

  // The lesson turns the view to each new hold, as the hands turn the cube, even after
  // the learner turned it; the learner's view lasts until then, and Home goes back to
  // the hold.
  void theViewTurnsToEachHold() {
    const auto looksFrom = [this](const view::Quat& want) {
      const view::Quat q = Dlg().View3D().Camera().Orientation();
      return std::abs(std::abs(q.w * want.w + q.x * want.x + q.y * want.y + q.z * want.z) - 1.0f) < 1e-4f;
    };
    OpenOn(5150);
    QVERIFY(Learn().ShowsLesson());
    const CTimeline& timeline = Learn().Timeline();
    QTRY_VERIFY_WITH_TIMEOUT(looksFrom(view::HoldView(Learn().FrontAtMarker())), kLong);
    // The held face is the one most towards the viewer of the four sides.
    const view::Quat first = Dlg().View3D().Camera().Orientation();
    for (const int side : {2, 3, 4, 5}) {
      if (side != Learn().FrontAtMarker()) QVERIFY(view::Facing(first, side) < view::Facing(first, Learn().FrontAtMarker()));
    }
    Action("viewLeft")->trigger();
    const view::Quat turned = Dlg().View3D().Camera().Orientation();
    // Within the same hold the learner's view stays.
    const int front = Learn().FrontAtMarker();
    int sameHold = -1, otherHold = -1;
    for (const CTimeline::Formula& f : timeline.Formulas()) {
      Learn().JumpTo(f.first);
      if (f.first > 0 && Learn().FrontAtMarker() == front && sameHold < 0) sameHold = f.first;
      if (Learn().FrontAtMarker() != front && otherHold < 0) otherHold = f.first;
    }
    QVERIFY(otherHold > 0);
    Learn().JumpTo(0);
    QTest::qWait(200);
    Action("viewLeft")->trigger();
    const view::Quat mine = Dlg().View3D().Camera().Orientation();
    if (sameHold > 0) {
      Learn().JumpTo(sameHold);
      QTest::qWait(700);
      QCOMPARE(Dlg().View3D().Camera().Orientation().w, mine.w);
    }
    Learn().JumpTo(otherHold);
    QTRY_VERIFY_WITH_TIMEOUT(looksFrom(view::HoldView(Learn().FrontAtMarker())), kLong);
    Shot("learn_hold");
    Action("viewLeft")->trigger();
    QVERIFY(!looksFrom(view::HoldView(Learn().FrontAtMarker())));
    Action("homeView")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(looksFrom(view::HoldView(Learn().FrontAtMarker())), kLong);
    (void)turned;
  }

  // With "Шаги автомата" the machine's steps come back: opening turns the view to the
  // layer the stage works on, and so does each new stage, until the user turns the view
  // and again after Home.
  void theViewShowsTheLayerOfTheStage() {
    const auto looksAt = [this](int stage) {
      const view::Quat q = Dlg().View3D().Camera().Orientation();
      const view::Quat want = view::LayerView(stage);
      return std::abs(std::abs(q.w * want.w + q.x * want.x + q.y * want.y + q.z * want.z) - 1.0f) < 1e-4f;
    };
    Action("machineSteps")->setChecked(true);
    OpenOn(5150);
    QVERIFY(!Learn().ShowsLesson());
    QCOMPARE(Learn().Timeline().Plan().steps.size(), PlanSolution(Learn().Timeline().Plan().start).steps.size());
    const CTimeline& timeline = Learn().Timeline();
    QTRY_VERIFY_WITH_TIMEOUT(looksAt(timeline.StageAtMarker()), kLong);
    Learn().JumpTo(timeline.StageInfo(5).first);
    QCOMPARE(timeline.StageAtMarker(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(looksAt(5), kLong);
    Shot("learn_layer");
    Action("viewLeft")->trigger();
    const view::Quat turned = Dlg().View3D().Camera().Orientation();
    Learn().JumpTo(0);
    QTest::qWait(1000);
    const view::Quat now = Dlg().View3D().Camera().Orientation();
    QCOMPARE(now.w, turned.w);
    QCOMPARE(now.y, turned.y);
    // Home still gives the start-up view.
    Action("homeView")->trigger();
    view::CCamera start;
    start.Reset();
    QCOMPARE(Dlg().View3D().Camera().Orientation().w, start.Orientation().w);
    // ... and the view follows the stages again from there: the top layer's cross is
    // seen from above.
    Learn().JumpTo(timeline.StageInfo(3).first);
    QCOMPARE(timeline.StageAtMarker(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(looksAt(3), kLong);
    // Back to the start before the lesson comes back: it plans from the cube shown.
    Learn().JumpTo(0);
    Action("machineSteps")->setChecked(false);
  }

  // The view shows the mask of the step at the marker: at the start of stages 1, 3, 5
  // and 7 and one turn into a formula, every sticker seen has its piece's role for
  // that stage and the step's pieces their outline. "Показывать всё" and leaving learn
  // mode show the plain cube.
  void theViewMasksTheStepsStage() {
    OpenOn(12345);
    const CTimeline& timeline = Learn().Timeline();
    const auto read = [this] {
      const QImage frame = Dlg().View()->grabFramebuffer();
      return ReadMask(frame, Dlg().View3D().Camera(), Cube(), Learn().Mask());
    };
    const auto settled = [this](int) {
      const view::Quat q = Dlg().View3D().Camera().Orientation();
      const view::Quat want = Learn().WantedView();
      return !Dlg().View3D().Animating() &&
             std::abs(std::abs(q.w * want.w + q.x * want.x + q.y * want.y + q.z * want.z) - 1.0f) < 1e-4f;
    };
    int focusSeen = 0;
    for (const int stage : {0, 2, 4, 6}) {
      for (const int into : {0, 1}) {
        Learn().JumpTo(timeline.StageInfo(stage).first + into);
        QCOMPARE(timeline.StageAtMarker(), stage);
        QCOMPARE(Learn().Mask().stage, stage);
        QTRY_VERIFY_WITH_TIMEOUT(settled(stage), kLong);
        const MaskSeen seen = read();
        QVERIFY2(seen.stickers >= 15, qPrintable(QString::number(seen.stickers)));
        QVERIFY2(
            seen.wrong == 0,
            qPrintable(
                QStringLiteral("stage %1: %2 wrong, %3").arg(stage + 1).arg(seen.wrong).arg(seen.first)));
        QVERIFY(seen.grey > 0);
        QCOMPARE(seen.pale > 0, stage > 0);
        if (seen.focusSeen > 0) QVERIFY(seen.outline > 50);
        focusSeen += seen.focusSeen;
      }
      Learn().JumpTo(timeline.StageInfo(stage).first);
      QTRY_VERIFY_WITH_TIMEOUT(settled(stage), kLong);
      const QByteArray name = "mask_stage" + QByteArray::number(stage + 1);
      Shot(name.constData());
    }
    QVERIFY(focusSeen > 0);
    Action("showAll")->setChecked(true);
    MaskSeen all = ReadMask(Dlg().View()->grabFramebuffer(), Dlg().View3D().Camera(), Cube(), view::StageMask{});
    QCOMPARE(all.wrong, 0);
    QCOMPARE(all.outline, 0);
    Action("showAll")->setChecked(false);
    QCOMPARE(read().grey > 0, true);
    Key(Qt::Key_F9);
    QVERIFY(!Learn().IsOpen());
    QVERIFY(!Learn().Mask().On());
    all = ReadMask(Dlg().View()->grabFramebuffer(), Dlg().View3D().Camera(), Cube(), view::StageMask{});
    QCOMPARE(all.wrong, 0);
    QCOMPARE(all.outline, 0);
  }

  // Inside a formula the outline stays on the step's pieces: at every turn of every
  // formula that names pieces, the focus is where the pieces that stood at its start
  // in focus stand now, as the stickers show them.
  void theFocusFollowsThePieces() {
    int moved = 0;
    for (const std::int64_t seconds : {12345, 777, 4242}) {
      OpenOn(seconds);
      const CTimeline& timeline = Learn().Timeline();
      for (const CTimeline::Formula& formula : timeline.Formulas()) {
        Learn().JumpTo(formula.first);
        const CCube start = Cube();
        const std::uint32_t named = Learn().Mask().focus;
        if (named == 0) continue;
        for (int into = 1; into < formula.length; ++into) {
          Learn().JumpTo(formula.first + into);
          const std::uint32_t want = PiecesNowAt(start, named, Cube());
          QCOMPARE(std::popcount(want), std::popcount(named));
          QCOMPARE(Learn().Mask().focus, want);
          moved += want != named ? 1 : 0;
        }
      }
      Key(Qt::Key_F9);
      QVERIFY(!Learn().IsOpen());
    }
    QVERIFY(moved > 0);
  }

  void anUnreachableCubeGetsTheMessage() {
    CCube twisted;
    // One corner turned in place: stickers of the top-front-right corner rotated.
    const CCube::Slot corner = CCube::StickerSlot(6, 9);
    int colours[6];
    for (int s = 0; s < 6; ++s) colours[s] = twisted.GetCubieColor(corner.x, corner.y, corner.z, s);
    const int sides[3] = {5, 1, 2};
    for (int i = 0; i < 3; ++i)
      twisted.SetCubieColor(corner.x, corner.y, corner.z, sides[i], colours[sides[(i + 1) % 3]]);
    Run().OnSetCube(twisted, LogNote::kPasted);
    const ReachRule rule = CheckReachable(twisted);
    QVERIFY(rule != ReachRule::kReachable);
    QString shown;
    WhenModal<QMessageBox>([&shown](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    Key(Qt::Key_F9);
    QCOMPARE(shown, MessageString(ReachMessage(rule)));
    QVERIFY(!Learn().IsOpen());
    QVERIFY(!Action("learn")->isChecked());
  }

  void aSolvedCubeHasNoPlan() {
    Key(Qt::Key_F9);
    QVERIFY(Learn().IsOpen());
    QCOMPARE(Learn().Timeline().Turns(), 0);
    QCOMPARE(Named<QLabel>(Dlg(), QStringLiteral("learnNote"))->text(), QStringLiteral("Кубик уже собран."));
    QCOMPARE(ArrowPixels(), 0);
  }

  // F5 plays from the marker at the learner's pace, F8 holds and goes on.
  void playAndPause() {
    OpenOn(2024);
    Learn().SetPaceMs(250);
    // The run's commands keep their keys on the menu while learn mode has them.
    QCOMPARE(Action("autoRun")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(Action("pause")->shortcut(), QKeySequence(Qt::Key_F8));
    Key(Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(Learn().Timeline().Marker() >= 3, kLong);
    Key(Qt::Key_F8);
    const int held = Learn().Timeline().Marker();
    QTest::qWait(800);
    QCOMPARE(Learn().Timeline().Marker(), held);
    Key(Qt::Key_F8);
    QTRY_VERIFY_WITH_TIMEOUT(Learn().Timeline().Marker() > held, kLong);
    QVERIFY2(!Run().IsRunning(), "no worker: learn mode plays on the window thread");
    Key(Qt::Key_Space);  // a step of one's own ends the playing
    const int stepped = Learn().Timeline().Marker();
    QTest::qWait(800);
    QCOMPARE(Learn().Timeline().Marker(), stepped);
    QCOMPARE(Cube(), Learn().Timeline().CubeAt(stepped));
  }

 private:
  static bool Utf8Contains(const std::string& text, const char* piece) {
    return text.find(piece) != std::string::npos;
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  LearnModeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "learn_mode_test.moc"
