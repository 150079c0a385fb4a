// A look at the timeline strip and the formula panel, for the eye, not for ctest:
// a shuffled cube's timeline with the marker in the middle, saved as pictures.
//   timeline_widgets_preview FOLDER   (needs a display; xvfb-run will do)

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "app/cube_app.h"
#include "app/dialog_units.h"
#include "app/formula_panel.h"
#include "app/timeline_strip.h"
#include "learn/timeline.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "solver/plan.h"

namespace {

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  const bool saved = widget.grab().save(path);
  QTextStream(stdout) << (saved ? path : QStringLiteral("не записано: ") + path) << '\n';
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  CCubeApp app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
  CCube cube;
  PlayMoves(cube, ShuffleMoves(12345));
  CTimeline timeline(PlanSolution(cube));
  // The middle of the plan, inside a long formula so that the played moves, the
  // boxed one and those ahead all show.
  const CTimeline::Formula* shown = nullptr;
  for (const CTimeline::Formula& f : timeline.Formulas())
    if (f.length >= 6 && (shown == nullptr || std::abs(f.first - timeline.Turns() / 2) <
                                                  std::abs(shown->first - timeline.Turns() / 2)))
      shown = &f;
  timeline.MoveTo(shown != nullptr ? shown->first + 3 : timeline.Turns() / 2);
  const CTimeline empty(PlanSolution(CCube()));

  QWidget window;
  window.setFont(DialogFont());
  auto* layout = new QVBoxLayout(&window);
  auto* strip = new CTimelineStrip(&window);
  auto* panel = new CFormulaPanel(&window);
  layout->addWidget(strip);
  layout->addWidget(panel);
  strip->SetTimeline(&timeline);
  panel->SetTimeline(&timeline);
  window.resize(760, window.sizeHint().height());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  bool ok = Save(window, folder, QStringLiteral("timeline_both.png"));
  ok = Save(*strip, folder, QStringLiteral("timeline_strip.png")) && ok;
  ok = Save(*panel, folder, QStringLiteral("formula_panel.png")) && ok;
  // The tooltip is a window of its own: the screen around the strip.
  const QPoint over = strip->StageRect(2).center();
  QHelpEvent help(QEvent::ToolTip, over, strip->mapToGlobal(over));
  QApplication::sendEvent(strip, &help);
  QTest::qWait(400);
  const QRect around(window.mapToGlobal(QPoint(0, 0)), QSize(window.width(), window.height() + 80));
  const QString tipPath = folder.filePath(QStringLiteral("timeline_tooltip.png"));
  ok =
      window.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height()).save(tipPath) &&
      ok;
  QTextStream(stdout) << tipPath << '\n';
  QToolTip::hideText();
  panel->SetLetters(true);
  ok = Save(window, folder, QStringLiteral("timeline_letters.png")) && ok;
  panel->SetMarker(timeline.Turns());
  strip->SetMarker(timeline.Turns());
  ok = Save(window, folder, QStringLiteral("timeline_end.png")) && ok;
  strip->SetTimeline(&empty);
  panel->SetTimeline(&empty);
  ok = Save(window, folder, QStringLiteral("timeline_empty.png")) && ok;
  // Narrow: the moves wrap, and the window grows to hold them.
  strip->SetTimeline(&timeline);
  panel->SetTimeline(&timeline);
  window.resize(320, std::max(window.heightForWidth(320), window.sizeHint().height()));
  QTest::qWait(50);
  ok = Save(window, folder, QStringLiteral("timeline_narrow.png")) && ok;
  return ok ? 0 : 1;
}
