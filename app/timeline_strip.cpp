/*
 * Draws a solution as a band of coloured stages with a marker at a boundary between turns, and
 * lets the mouse drag that marker. Positions are boundaries 0 to Turns(), where n means n turns
 * played; BoundaryX and TurnAt convert between them and pixels, and painting, hit testing and tool
 * tips all build on that pair. SetMarker moves the marker silently, while the mouse goes through
 * MoveMarker, which also emits markerMoved. The timeline is read through a borrowed pointer at
 * each paint and mouse event, so it must stay alive until SetTimeline replaces it.
 */
#include "app/timeline_strip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>
#include <algorithm>

#include "app/stage_names.h"
#include "learn/timeline.h"

namespace {

// Muted, so that the cube above keeps the eye; neighbours differ in hue.
constexpr QRgb kStageColours[7] = {0x8aa5c8, 0x86bdb1, 0xa8c58c, 0xd8c685, 0xdba77e, 0xd196a6, 0xa89bcb};

// The handle is a small pentagon above the band, pointing down at the boundary.
constexpr int kHandleHalf = 6;
constexpr int kHandleHeight = 11;
// Room on both sides for the handle at the first and the last boundary.
constexpr int kSide = kHandleHalf + 2;
constexpr int kTickHeight = 5;
// Below this spacing the ticks would merge into a solid fill.
constexpr int kMinTickSpacing = 3;

// A share of 0 gives a and 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - share) + b.redF() * share),
                          static_cast<float>(a.greenF() * (1 - share) + b.greenF() * share),
                          static_cast<float>(a.blueF() * (1 - share) + b.blueF() * share));
}

}  // namespace

CTimelineStrip::CTimelineStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("timelineStrip"));
  setAccessibleName(tr("Шкала решения"));
  // The window handles the keys that step along the timeline.
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The strip paints every pixel of what it repaints, so the marker's small updates
  // need no background from the parent.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CTimelineStrip::sizeHint() const {
  return QSize(480, 48);
}

QSize CTimelineStrip::minimumSizeHint() const {
  return QSize(2 * kSide + 60, 40);
}

// Null or a timeline without turns gives the empty strip with the marker at 0. A drag in progress
// ends here, so that it does not go on moving the marker of the new timeline.
void CTimelineStrip::SetTimeline(const CTimeline* timeline) {
  m_pTimeline = timeline;
  m_bDragging = false;
  m_nMarker = HasTurns() ? std::clamp(timeline->Marker(), 0, timeline->Turns()) : 0;
  Describe();
  update();
}

// Emits nothing, so the owner can follow a run with it without hearing its own change back. The
// turn is clamped before the comparison, so a value past the end causes no repaint when the marker
// is already there.
void CTimelineStrip::SetMarker(int turn) {
  const int at = HasTurns() ? std::clamp(turn, 0, m_pTimeline->Turns()) : 0;
  if (at == m_nMarker) return;
  // The turns between the two boundaries change from ahead to played or back.
  update(MarkerRect(m_nMarker).united(MarkerRect(at)));
  m_nMarker = at;
  Describe();
}

bool CTimelineStrip::HasTurns() const {
  return m_pTimeline != nullptr && m_pTimeline->Turns() > 0;
}

int CTimelineStrip::Left() const {
  return kSide;
}

// At least one pixel right of Left(), however narrow the widget, because TurnAt divides by the
// difference.
int CTimelineStrip::Right() const {
  return std::max(Left() + 1, width() - 1 - kSide);
}

int CTimelineStrip::BandTop() const {
  return kHandleHeight - 1;
}

// Keeps the band taller than the ticks when the widget is very low. At a height of 48 the band
// runs from 10 to 42.
int CTimelineStrip::BandBottom() const {
  return std::max(BandTop() + kTickHeight + 2, height() - 6);
}

// At a width of 480 the band runs from 8 to 471. With 100 turns, boundary 50 lies at 8 +
// round(231.5) = 240, and TurnAt(240) gives round(50.1) = 50 again.
int CTimelineStrip::BoundaryX(int turn) const {
  if (!HasTurns()) return Left();
  const int at = std::clamp(turn, 0, m_pTimeline->Turns());
  return Left() + qRound(static_cast<double>(at) * (Right() - Left()) / m_pTimeline->Turns());
}

// Rounds to the nearest boundary; a point outside the band gives the first or the last one.
int CTimelineStrip::TurnAt(int x) const {
  if (!HasTurns()) return 0;
  const int turn = qRound(static_cast<double>(x - Left()) * m_pTimeline->Turns() / (Right() - Left()));
  return std::clamp(turn, 0, m_pTimeline->Turns());
}

// The pixel of the end boundary belongs to the next stage, so neighbours neither overlap nor leave
// a gap. A stage without turns has an empty rectangle, which StageAt and the painting pass over.
QRect CTimelineStrip::StageRect(int stage) const {
  if (!HasTurns() || stage < 0 || stage > 6) return QRect();
  const CTimeline::Stage& info = m_pTimeline->StageInfo(stage);
  if (info.length == 0) return QRect();
  const int x0 = BoundaryX(info.first);
  const int x1 = BoundaryX(info.first + info.length);
  return QRect(x0, BandTop(), x1 - x0, BandBottom() - BandTop() + 1);
}

int CTimelineStrip::StageAt(QPoint point) const {
  for (int s = 0; s < 7; ++s)
    if (StageRect(s).contains(point)) return s;
  return -1;
}

// first counts the turns before the stage, while the tip counts from 1: first 12 and length 5 read
// as turns 13 to 17.
QString CTimelineStrip::ToolTipAt(QPoint point) const {
  const int stage = StageAt(point);
  if (stage < 0) return QString();
  const CTimeline::Stage& info = m_pTimeline->StageInfo(stage);
  const QString turns = info.length == 1 ? tr("ход %1 из %2").arg(info.first + 1).arg(m_pTimeline->Turns())
                                         : tr("ходы %1–%2 из %3")
                                               .arg(info.first + 1)
                                               .arg(info.first + info.length)
                                               .arg(m_pTimeline->Turns());
  return StageName(stage) + tr("\nэтап %1 из 7\n").arg(stage + 1) + turns +
         tr(", формул: %1").arg(info.formulas);
}

// Everything the marker paints at this boundary, with room for the handle's smoothed edge: 17
// pixels, from x - 8 to x + 8. A larger handle or a wider line needs a larger rectangle, or moving
// the marker would leave traces.
QRect CTimelineStrip::MarkerRect(int turn) const {
  const int x = BoundaryX(turn);
  return QRect(x - kHandleHalf - 2, 0, 2 * kHandleHalf + 5, height());
}

void CTimelineStrip::Describe() {
  setAccessibleDescription(HasTurns() ? tr("ход %1 из %2").arg(m_nMarker).arg(m_pTimeline->Turns())
                                      : QString());
}

// Returns early on the same boundary, so a drag within one turn's width emits nothing. The signal
// comes after SetMarker, so listeners find the strip already updated.
void CTimelineStrip::MoveMarker(int turn) {
  if (turn == m_nMarker) return;
  SetMarker(turn);
  emit markerMoved(m_nMarker);
}

bool CTimelineStrip::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    if (text.isEmpty()) {
      QToolTip::hideText();
      // An ignored help event can go on to the parent, which may have a tip of its own.
      event->ignore();
    } else {
      // The tip stays while the mouse is over the same stage.
      QToolTip::showText(help->globalPos(), text, this, StageRect(StageAt(help->pos())));
    }
    return true;
  }
  return QWidget::event(event);
}

// A press anywhere on the strip moves the marker there at once; grabbing the handle first is not
// needed.
void CTimelineStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !HasTurns()) {
    QWidget::mousePressEvent(event);
    return;
  }
  m_bDragging = true;
  MoveMarker(TurnAt(qRound(event->position().x())));
}

// Qt keeps sending moves to the pressed widget when the mouse leaves it; TurnAt clamps them, so
// the marker waits at the end.
void CTimelineStrip::mouseMoveEvent(QMouseEvent* event) {
  if (!m_bDragging || !(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  MoveMarker(TurnAt(qRound(event->position().x())));
}

void CTimelineStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_bDragging = false;
  QWidget::mouseReleaseEvent(event);
}

void CTimelineStrip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QColor background = palette().color(QPalette::Window);
  painter.fillRect(event->rect(), background);
  const int top = BandTop();
  const int bandHeight = BandBottom() - top + 1;

  if (!HasTurns()) {
    // An empty groove: nothing to show and nothing to click.
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Disabled, QPalette::Button));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, hence the
    // height less one.
    painter.drawRect(QRect(Left(), top, Right() - Left(), bandHeight - 1));
    return;
  }

  const CTimeline& timeline = *m_pTimeline;
  const int marker = BoundaryX(m_nMarker);
  // With 463 pixels between the ends, 154 turns still get ticks (462) and 155 do not (465).
  const bool spaced = (Right() - Left()) >= kMinTickSpacing * timeline.Turns();
  for (int s = 0; s < 7; ++s) {
    const QRect rect = StageRect(s);
    if (rect.isEmpty()) continue;
    QColor played = QColor::fromRgb(kStageColours[s]);
    // A disabled strip keeps its hues at a quarter of their saturation, so the stages can still be
    // told apart.
    if (!isEnabled()) played = QColor::fromHsv(played.hue(), played.saturation() / 4, played.value());
    // The turns ahead of the marker are paler than those played.
    const QColor ahead = Mix(played, background, 0.55);
    // A marker before the stage puts the split at its left edge, so all of it is pale; one beyond
    // puts it just past the right edge, so all of it is full. Only the stage holding the marker
    // gets both colours.
    const int split = std::clamp(marker, rect.left(), rect.right() + 1);
    painter.fillRect(QRect(rect.left(), top, split - rect.left(), bandHeight), played);
    painter.fillRect(QRect(split, top, rect.right() + 1 - split, bandHeight), ahead);

    const CTimeline::Stage& info = timeline.StageInfo(s);
    if (!spaced) continue;
    // Only boundaries inside the stage get a tick; its start is marked by the gap drawn later. A
    // stage of one turn has none.
    for (int t = info.first + 1; t < info.first + info.length; ++t) {
      const int x = BoundaryX(t);
      painter.fillRect(QRect(x, top + bandHeight - kTickHeight, 1, kTickHeight),
                       (x < marker ? played : ahead).darker(135));
    }
  }
  // A hairline gap between formulas, a wider one between stages.
  for (const CTimeline::Formula& formula : timeline.Formulas()) {
    // The band's own left edge needs no gap. The gaps are painted over the stages and ticks, so
    // this loop has to follow the one above.
    if (formula.first == 0) continue;
    const bool stageStart = timeline.StageInfo(formula.stage).first == formula.first;
    const int x = BoundaryX(formula.first);
    painter.fillRect(stageStart ? QRect(x - 1, top, 2, bandHeight) : QRect(x, top, 1, bandHeight),
                     background);
  }

  // The marker: a dark line with a light edge, to stand out on every stage colour,
  // and its handle above the band.
  painter.fillRect(QRect(marker - 2, top, 1, bandHeight), QColor(255, 255, 255, 170));
  painter.fillRect(QRect(marker + 2, top, 1, bandHeight), QColor(255, 255, 255, 170));
  const QColor line =
      isEnabled() ? QColor(0x20, 0x20, 0x20) : palette().color(QPalette::Disabled, QPalette::Text);
  painter.fillRect(QRect(marker - 1, 1, 3, height() - 2), line);
  painter.setRenderHint(QPainter::Antialiasing);
  // The middle of the marker's pixel; with antialiasing on, whole coordinates would lie on pixel
  // edges and put the handle half a pixel off the line.
  const double x = marker + 0.5;
  const QPolygonF handle({QPointF(x - kHandleHalf, 0.5), QPointF(x + kHandleHalf, 0.5),
                          QPointF(x + kHandleHalf, kHandleHeight - 5.5), QPointF(x, kHandleHeight + 0.5),
                          QPointF(x - kHandleHalf, kHandleHeight - 5.5)});
  painter.setPen(QPen(line, 1));
  painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight));
  painter.drawPolygon(handle);
}
