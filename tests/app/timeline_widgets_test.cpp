// The timeline strip and the formula panel of learn mode, each on its own, driven
// with the mouse as a user drives them and read back from their painted pixels.

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/cube_app.h"
#include "app/dialog_units.h"
#include "app/formula_panel.h"
#include "app/stage_names.h"
#include "app/status_line.h"
#include "app/timeline_strip.h"
#include "learn/timeline.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "solver/plan.h"

namespace {

// Show gives the strip exactly this width by adding the layout's side margins to the window. The
// pixel tolerances in the strip tests, such as a repaint narrower than 50, are judged at this
// size.
constexpr int kStripWidth = 800;

// The tests lean on what this plan contains: a turn in all seven stages, a formula of exactly
// eight moves and at least 53 turns. Another shuffle number must keep all of that.
CTimeline ShuffledTimeline() {
  CCube cube;
  PlayMoves(cube, ShuffleMoves(12345));
  return CTimeline(PlanSolution(cube));
}

// Twelve turns with a step that plays nothing and three stages without a turn:
//   stage 0: R U' (turns 1–2), F (3); stage 2: U U R' (4–6); stage 3: L' B L B' (7–10);
//   stage 6: F' R (11–12).
CTimeline SmallTimeline() {
  // The plan is filled in by hand, not solved, so stages, turn numbers and formula counts are
  // known and can be written out in the expected texts.
  SolutionPlan plan;
  plan.assembles = true;
  const struct {
    int stage;
    const char* moves;
  } steps[] = {{0, "R U'"}, {0, ""}, {0, "F"}, {2, "U U R'"}, {3, "L' B L B'"}, {6, "F' R"}};
  for (const auto& s : steps) {
    PlanStep step;
    step.stage = s.stage;
    step.moves = ParseMoves(s.moves).moves;
    // The step without moves gets formula 0, the others 1. It must not count as a formula: stage 0
    // has three steps here, but its tooltip is expected to say two.
    step.formula = step.moves.empty() ? 0 : 1;
    // The running total is taken before this step's moves are added, so firstTurn counts the turns
    // played before the step. For the six steps that gives 0, 2, 2, 3, 6 and 10, and the total
    // ends at 12.
    step.firstTurn = plan.turns;
    plan.turns += static_cast<int>(step.moves.size());
    plan.steps.push_back(step);
  }
  return CTimeline(plan);
}

// An untouched cube needs no solution, so this is a timeline that exists but has 0 turns, unlike
// passing no timeline at all.
CTimeline AssembledTimeline() {
  return CTimeline(PlanSolution(CCube()));
}

// The event is delivered before the call returns, so the marker and the signals can be checked on
// the next line. As Qt has it, button is the one that caused the event and buttons are those still
// held: a drag move passes NoButton and LeftButton, a release the other way round.
void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// After the release no button is held, hence NoButton in the second event.
void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Send(widget, QEvent::MouseButtonPress, at, button, button);
  Send(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Sending the help event directly avoids waiting for the hover delay and does not depend on where
// the real mouse pointer is.
void AskToolTip(QWidget* widget, QPoint at) {
  QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &help);
}

// Takes the first argument of each recorded markerMoved signal, in the order of emission, so a
// test can compare the whole history and not just the last position.
QList<int> Turns(const QSignalSpy& spy) {
  QList<int> turns;
  for (const QList<QVariant>& arguments : spy) turns << arguments.at(0).toInt();
  return turns;
}

// Every rectangle a widget is asked to repaint.
class CPaintLog : public QObject {
 public:
  // The log starts with the installation, so paints still pending from earlier changes would be
  // recorded too. Let them finish before creating the log.
  explicit CPaintLog(QWidget* widget) { widget->installEventFilter(this); }
  QList<QRect> rects;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // rect() is the bounding rectangle of the region to repaint, so two distant areas painted in
    // one event are logged as one wide rectangle.
    if (event->type() == QEvent::Paint) rects << static_cast<QPaintEvent*>(event)->rect();
    // Returning false passes the event on, so the widget still paints itself while being watched.
    return false;
  }
};

// The move texts of plan step `step`, read from the plan itself.
QStringList StepMoves(const SolutionPlan& plan, int step, bool letters) {
  // The formatted text is cut at each single space, so the result has one entry per move, in the
  // order they are played, ready to compare with MoveTexts.
  const MoveList& moves = plan.steps[static_cast<std::size_t>(step)].moves;
  return QString::fromStdString(letters ? FormatMovesLetters(moves) : FormatMoves(moves))
      .split(QLatin1Char(' '));
}

}  // namespace

// Qt Test calls the private slots one by one, and a slot with a _data partner once per row of that
// table. Each test makes its own timeline and window, so no marker position carries over. The
// timeline is declared before Shown because the widgets are given only its address: locals die in
// reverse order, so the window goes first.
class TimelineWidgetsTest : public QObject {
  Q_OBJECT

 private:
  // Both widgets in one top-level window with the program's font, as the window
  // holds them.
  struct Shown {
    // The window owns the layout and both widgets as Qt children. The two plain pointers below are
    // valid only as long as it lives.
    std::unique_ptr<QWidget> window;
    CTimelineStrip* strip = nullptr;
    CFormulaPanel* panel = nullptr;
  };

  // Returns with the window on screen, or with a null window if it never appeared. Callers must
  // check shown.window before touching strip or panel. A null timeline is allowed and gives the
  // empty widgets.
  static Shown Show(const CTimeline* timeline) {
    Shown shown;
    shown.window = std::make_unique<QWidget>();
    shown.window->setFont(DialogFont());
    auto* layout = new QVBoxLayout(shown.window.get());
    shown.strip = new CTimelineStrip(shown.window.get());
    shown.panel = new CFormulaPanel(shown.window.get());
    layout->addWidget(shown.strip);
    layout->addWidget(shown.panel);
    shown.strip->SetTimeline(timeline);
    shown.panel->SetTimeline(timeline);
    // Layout margins take their share of the window's width, so they are added here to leave the
    // strip exactly kStripWidth pixels.
    shown.window->resize(kStripWidth + layout->contentsMargins().left() + layout->contentsMargins().right(),
                         shown.window->sizeHint().height());
    shown.window->show();
    // QVERIFY returns without a value and so cannot be used in a function that returns Shown.
    // Dropping the window makes the caller's own check fail instead; it also deletes the strip and
    // the panel.
    if (!QTest::qWaitForWindowExposed(shown.window.get())) shown.window.reset();
    return shown;
  }

 private slots:
  // The tooltip belongs to the application, not to the test's window, so one left open could be
  // seen by the next test.
  void cleanup() { QToolTip::hideText(); }

  // ---- The strip -------------------------------------------------------------------

  void stagesTakeWidthInProportionToTheirTurns() {
    const CTimeline timeline = ShuffledTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CTimelineStrip* strip = shown.strip;
    QCOMPARE(strip->width(), kStripWidth);
    QVERIFY2(strip->height() >= 40 && strip->height() <= 60, qPrintable(QString::number(strip->height())));
    const int turns = timeline.Turns();
    const int left = strip->BoundaryX(0);
    // Positions are measured from the first boundary, not from the widget's edge, because the
    // handle needs a margin at both ends.
    const int span = strip->BoundaryX(turns) - left;
    // Nearly the whole width, with room for the handle at both ends.
    QVERIFY(left > 0 && left < 20);
    QVERIFY(span > kStripWidth - 40);
    // Boundaries lie at whole pixels, so each may be up to one pixel off its exact share of the
    // span. Measuring every one from the left end also shows that rounding errors do not add up
    // along the strip.
    for (int t = 0; t <= turns; ++t)
      QVERIFY(std::abs(strip->BoundaryX(t) - left - static_cast<double>(t) * span / turns) <= 1.0);
    int covered = 0;
    for (int s = 0; s < 7; ++s) {
      const CTimeline::Stage& stage = timeline.StageInfo(s);
      QVERIFY2(stage.length > 0, "the shuffle is meant to need every stage");
      const QRect rect = strip->StageRect(s);
      QVERIFY(std::abs(rect.width() - static_cast<double>(stage.length) * span / turns) <= 1.0);
      QCOMPARE(rect.left(), strip->BoundaryX(stage.first));
      covered += rect.width();
    }
    // Each stage starts at its own first boundary, and the widths add up to the whole span with
    // nothing left over.
    QCOMPARE(covered, span);
  }

  // A click lands on the nearest turn boundary and says so once; the marker line is
  // painted there.
  void clickPutsTheMarkerOnTheNearestBoundary() {
    const CTimeline timeline = ShuffledTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CTimelineStrip* strip = shown.strip;
    QSignalSpy moved(strip, &CTimelineStrip::markerMoved);
    const int turns = timeline.Turns();
    // Kept as a fraction, since the span rarely divides evenly by the number of turns. The offsets
    // below need more than three pixels between boundaries: at 3, offsets 0.35 and 0.65 round to
    // pixels 1 and 2, still on different sides of the middle.
    const double spacing = static_cast<double>(strip->BoundaryX(turns) - strip->BoundaryX(0)) / turns;
    QVERIFY(spacing > 3);
    const int y = strip->height() / 2;
    const struct {
      int turn;
      double offset;  // in turn spacings from the boundary
      int expected;
    } cases[] = {
        {turns / 2, 0, turns / 2},
        {1, 0, 1},
        {turns, 0, turns},
        {0, 0, 0},
        {timeline.StageInfo(3).first, 0, timeline.StageInfo(3).first},
        {40, 0.35, 40},
        {40, 0.65, 41},
        {40, -0.35, 40},
        {turns - 1, 0, turns - 1},
    };
    // The cases run on one strip, each starting where the last one left the marker. At a spacing
    // of 5, the click 0.35 past boundary 40 lands 2 pixels to its right and stays at 40, while
    // 0.65 lands 3 pixels away and goes to 41.
    for (const auto& c : cases) {
      moved.clear();
      // Read before the click, because a click that leaves the marker where it was must emit no
      // signal.
      const int before = strip->Marker();
      Click(strip, QPoint(qRound(strip->BoundaryX(c.turn) + c.offset * spacing), y));
      QCOMPARE(strip->Marker(), c.expected);
      QCOMPARE(Turns(moved), c.expected == before ? QList<int>() : QList<int>{c.expected});
      const QImage image = strip->grab().toImage();
      // The picture is read with widget coordinates, which fits when one widget pixel is one
      // picture pixel.
      QCOMPARE(image.pixelColor(strip->BoundaryX(c.expected), y), QColor(0x20, 0x20, 0x20));
    }
    // Clicking where the marker stands, or with another button, says nothing.
    moved.clear();
    Click(strip, QPoint(strip->BoundaryX(strip->Marker()), y));
    Click(strip, QPoint(strip->BoundaryX(10), y), Qt::RightButton);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(strip->Marker(), turns - 1);
    // Before the first boundary or past the last: the ends.
    Click(strip, QPoint(1, y));
    Click(strip, QPoint(strip->width() - 2, y));
    // The marker stood at turns - 1, so both clicks are real moves and each gives one signal.
    QCOMPARE(Turns(moved), (QList<int>{0, turns}));
  }

  // Drags forward in steps smaller than a boundary's spacing, then back in larger ones, and
  // compares the whole series of signals with the boundaries passed.
  void dragFollowsTheMouseBoundaryByBoundary() {
    const CTimeline timeline = ShuffledTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CTimelineStrip* strip = shown.strip;
    QSignalSpy moved(strip, &CTimelineStrip::markerMoved);
    const int turns = timeline.Turns();
    const int y = strip->height() / 2;
    const int from = strip->BoundaryX(3);
    // One pixel past the boundary is still nearest to it, so the drag must end on turns - 7.
    const int to = strip->BoundaryX(turns - 7) + 1;
    Send(strip, QEvent::MouseButtonPress, QPoint(from, y), Qt::LeftButton, Qt::LeftButton);
    // The height wobbles by up to two pixels either way, as a hand would, and must not matter. The
    // loop stops short of the end point, so one more move goes there exactly.
    for (int x = from; x < to; x += 3)
      Send(strip, QEvent::MouseMove, QPoint(x, y + (x % 5) - 2), Qt::NoButton, Qt::LeftButton);
    Send(strip, QEvent::MouseMove, QPoint(to, y), Qt::NoButton, Qt::LeftButton);
    Send(strip, QEvent::MouseButtonRelease, QPoint(to, y), Qt::LeftButton, Qt::NoButton);
    const QList<int> forward = Turns(moved);
    // The press alone already puts the marker on boundary 3 and reports it, before any movement.
    QCOMPARE(forward.first(), 3);
    QCOMPARE(forward.last(), turns - 7);
    QCOMPARE(strip->Marker(), turns - 7);
    QVERIFY(std::is_sorted(forward.begin(), forward.end()));
    // No two equal neighbours: mouse moves that stay near the same boundary are not reported
    // again.
    QVERIFY(std::adjacent_find(forward.begin(), forward.end()) == forward.end());
    // Steps of three pixels over boundaries about five apart miss none of them.
    QCOMPARE(static_cast<int>(forward.size()), turns - 7 - 3 + 1);

    // Back, past the start: down to 0, and moving without the button does nothing.
    moved.clear();
    // The press is where the marker already stands. Steps of 11 pixels may jump over boundaries,
    // so on the way back only the falling order and the end at 0 are checked, not the number of
    // signals.
    Send(strip, QEvent::MouseButtonPress, QPoint(to, y), Qt::LeftButton, Qt::LeftButton);
    for (int x = to; x > -30; x -= 11)
      Send(strip, QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::LeftButton);
    // The release lies left of the widget, and the marker stays at 0 instead of going below it.
    Send(strip, QEvent::MouseButtonRelease, QPoint(-30, y), Qt::LeftButton, Qt::NoButton);
    const QList<int> back = Turns(moved);
    QVERIFY(std::is_sorted(back.rbegin(), back.rend()));
    QCOMPARE(back.last(), 0);
    moved.clear();
    for (int x = 0; x < to; x += 10) Send(strip, QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(strip->Marker(), 0);
  }

  // Each stage names itself over its own part of the strip, nowhere else; a stage
  // without a turn has no part at all.
  void tooltipsNameTheStageUnderTheMouse_data() {
    // Stages are counted from 0 in the code and from 1 in the text. Stage 2 starts after three
    // turns and has three, so its tip reads stage 3, turns 4–6 of 12.
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("tip");
    QTest::newRow("1") << 0 << QStringLiteral("Крест нижнего слоя\nэтап 1 из 7\nходы 1–3 из 12, формул: 2");
    QTest::newRow("3") << 2 << QStringLiteral("Рёбра среднего слоя\nэтап 3 из 7\nходы 4–6 из 12, формул: 1");
    QTest::newRow("4") << 3 << QStringLiteral("Крест верхнего слоя\nэтап 4 из 7\nходы 7–10 из 12, формул: 1");
    QTest::newRow("7") << 6
                       << QStringLiteral(
                              "Разворот углов верхнего слоя\nэтап 7 из 7\nходы 11–12 из 12, формул: 1");
  }
  void tooltipsNameTheStageUnderTheMouse() {
    QFETCH(int, stage);
    QFETCH(QString, tip);
    const CTimeline timeline = SmallTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CTimelineStrip* strip = shown.strip;
    // The points tried are the middle and one pixel inside two opposite corners, so the whole
    // rectangle has to answer, not just its centre.
    const QRect rect = strip->StageRect(stage);
    QVERIFY(!rect.isEmpty());
    for (const QPoint at :
         {rect.center(), rect.topLeft() + QPoint(1, 1), rect.bottomRight() - QPoint(1, 1)}) {
      QCOMPARE(strip->StageAt(at), stage);
      AskToolTip(strip, at);
      QTRY_VERIFY(QToolTip::isVisible());
      QCOMPARE(QToolTip::text(), tip);
    }
    // The stages without a turn take no width: their neighbours meet.
    for (int empty : {1, 4, 5}) QVERIFY(strip->StageRect(empty).isEmpty());
    // QRect::right() is the last column inside the rectangle, so the neighbour starts at right() +
    // 1. Stage 1 between them takes no column.
    QCOMPARE(strip->StageRect(0).right() + 1, strip->StageRect(2).left());
    QCOMPARE(strip->StageRect(3).right() + 1, strip->StageRect(6).left());
    // Off the stages: the margins, the handle's row above them.
    for (const QPoint at : {QPoint(1, strip->height() / 2), QPoint(strip->width() - 2, strip->height() / 2),
                            QPoint(rect.center().x(), 1), QPoint(rect.center().x(), strip->height() - 1)}) {
      // The text is checked first, then the real tooltip. Qt may take a moment to hide a tooltip,
      // so its disappearance is polled for.
      QCOMPARE(strip->ToolTipAt(at), QString());
      AskToolTip(strip, at);
      QTRY_VERIFY(!QToolTip::isVisible());
    }
  }

  // Moving the marker repaints the few columns around its two places, staying still
  // and hovering repaint nothing, and SetMarker says nothing back.
  void markerRepaintsOnlyAroundItself() {
    const CTimeline timeline = ShuffledTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CTimelineStrip* strip = shown.strip;
    QSignalSpy moved(strip, &CTimelineStrip::markerMoved);
    strip->SetMarker(50);
    // Lets the paints of showing the window and of the first SetMarker finish, so the log below
    // starts empty.
    QTest::qWait(100);
    CPaintLog log(strip);
    // The marker is already at 50, so this must not cause a repaint.
    strip->SetMarker(50);
    AskToolTip(strip, strip->StageRect(2).center());
    QTest::qWait(100);
    QCOMPARE(log.rects, QList<QRect>());

    strip->SetMarker(53);
    QTRY_VERIFY(!log.rects.isEmpty());
    // The old and the new place may be painted in separate events. After the first one arrives,
    // this gives the others time to come in.
    QTest::qWait(50);
    QRect repainted;
    // Uniting with the initial null rectangle simply gives the other one, so no special first case
    // is needed.
    for (const QRect& r : log.rects) repainted |= r;
    QVERIFY(repainted.left() < strip->BoundaryX(50) - 2 && repainted.right() > strip->BoundaryX(53) + 2);
    // Three turns at about five pixels each put the two places some 15 pixels apart. The limit
    // leaves room for the handle on both sides but catches a repaint of the whole strip.
    QVERIFY2(repainted.width() < 50, qPrintable(QString::number(repainted.width())));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(strip->Marker(), 53);
    QCOMPARE(strip->accessibleName(), QStringLiteral("Шкала решения"));
    QCOMPARE(strip->focusPolicy(), Qt::NoFocus);
  }

  // Two ways to have nothing to show, a null pointer and a timeline of 0 turns, must behave alike.
  void emptyStripShowsAndEmitsNothing_data() {
    QTest::addColumn<bool>("assembled");
    QTest::newRow("no timeline") << false;
    QTest::newRow("assembled cube") << true;
  }
  void emptyStripShowsAndEmitsNothing() {
    QFETCH(bool, assembled);
    const CTimeline timeline = AssembledTimeline();
    QCOMPARE(timeline.Turns(), 0);
    Shown shown = Show(assembled ? &timeline : nullptr);
    QVERIFY(shown.window);
    CTimelineStrip* strip = shown.strip;
    QSignalSpy moved(strip, &CTimelineStrip::markerMoved);
    const int y = strip->height() / 2;
    Click(strip, QPoint(strip->width() / 2, y));
    Send(strip, QEvent::MouseButtonPress, QPoint(10, y), Qt::LeftButton, Qt::LeftButton);
    Send(strip, QEvent::MouseMove, QPoint(strip->width() - 10, y), Qt::NoButton, Qt::LeftButton);
    Send(strip, QEvent::MouseButtonRelease, QPoint(strip->width() - 10, y), Qt::LeftButton, Qt::NoButton);
    // Without turns 0 is the only position, so 5 is brought down to it.
    strip->SetMarker(5);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(strip->Marker(), 0);
    for (int s = 0; s < 7; ++s) QVERIFY(strip->StageRect(s).isEmpty());
    QCOMPARE(strip->ToolTipAt(QPoint(strip->width() / 2, y)), QString());
    // No marker line anywhere.
    const QImage image = strip->grab().toImage();
    // Looks along the same middle row and for the same colour by which the click test finds the
    // marker line.
    for (int x = 0; x < image.width(); ++x) QVERIFY(image.pixelColor(x, y) != QColor(0x20, 0x20, 0x20));
  }

  // ---- The formula panel -----------------------------------------------------------

  // At every boundary: the formula the timeline puts the marker in, its moves as the
  // plan lists them, the played ones counted, the next one boxed, and the three facts.
  void panelShowsTheFormulaAtTheMarker() {
    // Not const, because MoveTo shifts the timeline's own marker. The panel is set separately by
    // SetMarker, so the two can be compared at each boundary.
    CTimeline timeline = ShuffledTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CFormulaPanel* panel = shown.panel;
    const SolutionPlan& plan = timeline.Plan();
    const int turns = timeline.Turns();
    for (int t = 0; t <= turns; ++t) {
      panel->SetMarker(t);
      timeline.MoveTo(t);
      const int f = panel->Formula();
      QCOMPARE(f, timeline.FormulaAtMarker());
      const CTimeline::Formula& formula = timeline.Formulas()[static_cast<std::size_t>(f)];
      QCOMPARE(panel->MoveTexts(), StepMoves(plan, formula.step, false));
      // A boundary inside the plan has a next move. In a formula that starts at turn 10, marker 13
      // means three moves played and the box on index 3, the fourth move.
      if (t < turns) {
        QCOMPARE(panel->PlayedCount(), t - formula.first);
        QCOMPARE(panel->BoxedMove(), t - formula.first);
      } else {
        // The end: the last formula, all of it played.
        QCOMPARE(formula.End(), turns);
        QCOMPARE(panel->PlayedCount(), formula.length);
        QCOMPARE(panel->BoxedMove(), -1);
      }
      // The facts, counted from the plan's steps.
      const int stage = plan.steps[static_cast<std::size_t>(formula.step)].stage;
      // Counts the steps of the same stage that have moves: all of them in ofStage, those up to
      // the current one in number. In SmallTimeline, F is the third step of stage 0 but formula 2
      // of 2, as the empty step is skipped.
      int number = 0;
      int ofStage = 0;
      for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        if (plan.steps[i].stage != stage || plan.steps[i].moves.empty()) continue;
        ++ofStage;
        if (static_cast<int>(i) <= formula.step) ++number;
      }
      QCOMPARE(panel->StageLabel()->text(), StageName(stage));
      QCOMPARE(panel->FormulaLabel()->text(), QStringLiteral("формула %1 из %2").arg(number).arg(ofStage));
      QCOMPARE(panel->TurnLabel()->text(), QStringLiteral("ход %1 из %2").arg(t).arg(turns));
    }
    // Refresh reads the timeline's own marker.
    timeline.MoveTo(17);
    // Moving the timeline's marker does not by itself tell the panel, which still stands at the
    // last turn of the loop until Refresh.
    panel->Refresh();
    QCOMPARE(panel->Marker(), 17);
    QCOMPARE(panel->TurnLabel()->text(), QStringLiteral("ход 17 из %1").arg(turns));
    QCOMPARE(panel->accessibleName(), QStringLiteral("Формула"));
    for (QWidget* part :
         {static_cast<QWidget*>(panel->Moves()), static_cast<QWidget*>(panel->StageLabel()),
          static_cast<QWidget*>(panel->FormulaLabel()), static_cast<QWidget*>(panel->TurnLabel())})
      QVERIFY(!part->accessibleName().isEmpty());
  }

  // In the painted panel: the box's outline round the next move only, the played
  // moves lighter than the ones ahead.
  void boxAndGreyAreDrawn() {
    const CTimeline timeline = SmallTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CFormulaPanel* panel = shown.panel;
    // The third formula with moves before the last, L' B L B', starts after 6 turns, so marker 8
    // leaves two moves played and boxes index 2.
    panel->SetMarker(8);  // L' B | L B'
    QCOMPARE(panel->MoveTexts(), (QStringList{"5'", "4", "5", "4'"}));
    QCOMPARE(panel->BoxedMove(), 2);
    CFormulaMoves* moves = panel->Moves();
    // Taken once, after the marker is set. Both helpers below read this same picture.
    const QImage image = moves->grab().toImage();
    const QColor box = moves->BoxColour();
    // Counts box-coloured pixels in the two outermost columns on the left and right. For a
    // rectangle 20 pixels high the most is 80 and the box must pass 40, which a line one pixel
    // wide on each side would not reach.
    const auto outlinePixels = [&](const QRect& rect) {
      int count = 0;
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x : {rect.left(), rect.left() + 1, rect.right() - 1, rect.right()})
          count += image.pixelColor(x, y) == box ? 1 : 0;
      return count;
    };
    // The darkest pixel of a move's text.
    const auto darkest = [&](const QRect& rect) {
      int least = 255;
      for (int y = rect.top() + 3; y <= rect.bottom() - 3; ++y)
        for (int x = rect.left() + 3; x <= rect.right() - 3; ++x)
          least = std::min(least, qGray(image.pixel(x, y)));
      return least;
    };
    for (int i = 0; i < 4; ++i) {
      const QRect rect = moves->MoveRect(i);
      QVERIFY(!rect.isEmpty());
      if (i == 2) {
        QVERIFY2(outlinePixels(rect) > 2 * rect.height(), qPrintable(QString::number(outlinePixels(rect))));
      } else {
        QCOMPARE(outlinePixels(rect), 0);
      }
      // Played moves must have no pixel darker than 90 and those ahead at least one below 40. The
      // gap between the limits keeps the two shades clearly apart whatever the font's smoothing
      // does.
      if (i < 2) {
        QVERIFY2(darkest(rect) > 90, qPrintable(QString::number(darkest(rect))));
      } else {
        QVERIFY2(darkest(rect) < 40, qPrintable(QString::number(darkest(rect))));
      }
    }
  }

  void clickOnAMoveShowsTheCubeBeforeIt() {
    const CTimeline timeline = ShuffledTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CFormulaPanel* panel = shown.panel;
    // The first formula of eight moves, with the marker on its fourth.
    const auto eight = std::find_if(timeline.Formulas().begin(), timeline.Formulas().end(),
                                    [](const CTimeline::Formula& f) { return f.length == 8; });
    QVERIFY(eight != timeline.Formulas().end());
    // Three moves of the formula are played, so the box is on index 3 and clicks at 6 and 0 go
    // forward and back from it.
    panel->SetMarker(eight->first + 3);
    QSignalSpy moved(panel, &CFormulaPanel::markerMoved);
    CFormulaMoves* moves = panel->Moves();
    Click(moves, moves->MoveRect(6).center());
    // Clicking move i puts the marker just before it, at the formula's first turn plus i. In a
    // formula starting at turn 20, index 6 gives 26, with six moves played.
    QCOMPARE(Turns(moved), QList<int>{eight->first + 6});
    QCOMPARE(panel->BoxedMove(), 6);
    // Close to the corner, off the text: the whole rectangle of a move takes the click.
    Click(moves, moves->MoveRect(0).topLeft() + QPoint(2, 2));
    QCOMPARE(panel->BoxedMove(), 0);
    QCOMPARE(panel->PlayedCount(), 0);
    // The boxed move is where the marker is already; the gap between moves, the
    // right button: nothing.
    Click(moves, moves->MoveRect(0).center());
    Click(moves, QPoint(moves->MoveRect(1).right() + 2, moves->MoveRect(1).center().y()));
    Click(moves, moves->MoveRect(4).center(), Qt::RightButton);
    // The history still holds just the two real moves, so none of the last three clicks added a
    // signal.
    QCOMPARE(Turns(moved), (QList<int>{eight->first + 6, eight->first}));

    // At the end, the last move of the last formula goes one turn back.
    moved.clear();
    // No move is boxed at the end, yet the last formula stays on show and can be clicked. With 12
    // turns and a last formula of two moves from turn 10, index 1 leads to 11.
    panel->SetMarker(timeline.Turns());
    Click(moves, moves->MoveRect(static_cast<int>(panel->MoveTexts().size()) - 1).center());
    QCOMPARE(Turns(moved), QList<int>{timeline.Turns() - 1});
    QCOMPARE(panel->TurnLabel()->text(),
             QStringLiteral("ход %1 из %2").arg(timeline.Turns() - 1).arg(timeline.Turns()));
  }

  // Marker 2 lies between U' and F and already shows the next formula, past the step without
  // moves. Marker 12 has no next formula and keeps the last one.
  void lettersOrDigits_data() {
    QTest::addColumn<int>("marker");
    QTest::addColumn<QStringList>("digits");
    QTest::addColumn<QStringList>("letters");
    QTest::newRow("start") << 0 << QStringList{"3", "6'"} << QStringList{"R", "U'"};
    QTest::newRow("one move") << 2 << QStringList{"2"} << QStringList{"F"};
    QTest::newRow("stage 3") << 5 << QStringList{"6", "6", "3'"} << QStringList{"U", "U", "R'"};
    QTest::newRow("end") << 12 << QStringList{"2'", "3"} << QStringList{"F'", "R"};
  }
  void lettersOrDigits() {
    QFETCH(int, marker);
    QFETCH(QStringList, digits);
    QFETCH(QStringList, letters);
    const CTimeline timeline = SmallTimeline();
    Shown shown = Show(&timeline);
    QVERIFY(shown.window);
    CFormulaPanel* panel = shown.panel;
    panel->SetMarker(marker);
    // Remembered because changing the notation must change only the texts, not the marker or the
    // box.
    const int boxed = panel->BoxedMove();
    QCOMPARE(panel->MoveTexts(), digits);
    panel->SetLetters(true);
    QCOMPARE(panel->MoveTexts(), letters);
    QCOMPARE(panel->BoxedMove(), boxed);
    panel->SetLetters(false);
    QCOMPARE(panel->MoveTexts(), digits);
  }

  void emptyPanelShowsAndEmitsNothing_data() {
    QTest::addColumn<bool>("assembled");
    QTest::newRow("no timeline") << false;
    QTest::newRow("assembled cube") << true;
  }
  void emptyPanelShowsAndEmitsNothing() {
    QFETCH(bool, assembled);
    const CTimeline timeline = AssembledTimeline();
    Shown shown = Show(assembled ? &timeline : nullptr);
    QVERIFY(shown.window);
    CFormulaPanel* panel = shown.panel;
    QSignalSpy moved(panel, &CFormulaPanel::markerMoved);
    panel->SetMarker(3);
    panel->SetLetters(true);
    QCOMPARE(panel->Formula(), -1);
    QCOMPARE(panel->MoveTexts(), QStringList());
    QCOMPARE(panel->BoxedMove(), -1);
    // Asking for a move that is not there gives an empty rectangle, so callers need not check the
    // count first.
    QVERIFY(panel->Moves()->MoveRect(0).isEmpty());
    for (QLabel* label : {panel->StageLabel(), panel->FormulaLabel(), panel->TurnLabel()})
      QCOMPARE(label->text(), QString());
    Click(panel->Moves(), QPoint(10, panel->Moves()->height() / 2));
    QCOMPARE(moved.count(), 0);
  }
};

// The application object comes first, since Qt widgets cannot be created without one. The result
// of qExec becomes the exit code, 0 when all tests pass.
int main(int argc, char** argv) {
  CCubeApp app(argc, argv);
  TimelineWidgetsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "timeline_widgets_test.moc"
