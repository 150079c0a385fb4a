#pragma once

// The strip under the view in learn mode: the whole solution as a line of quarter
// turns, its seven stages side by side in proportion to their turns, each formula a
// piece of its stage, a tick for every turn and a marker at the turn boundary the
// cube shows. A click or a drag moves the marker.

#include <QRect>
#include <QString>
#include <QWidget>

class CTimeline;

class CTimelineStrip : public QWidget {
  Q_OBJECT

 public:
  explicit CTimelineStrip(QWidget* parent = nullptr);

  // The timeline shown, not owned; the marker goes to the timeline's own. nullptr,
  // or a plan without a turn, gives an empty strip that takes no clicks.
  void SetTimeline(const CTimeline* timeline);
  const CTimeline* Timeline() const { return m_pTimeline; }
  // Moves the marker (clamped to the plan's turns) without markerMoved.
  void SetMarker(int turn);
  int Marker() const { return m_nMarker; }

  // Where turn boundary `turn` lies across the strip, in its pixels.
  int BoundaryX(int turn) const;
  // The turn boundary nearest to x.
  int TurnAt(int x) const;
  // Stage 0..6 drawn at a point, or -1 (no stage there, or an empty strip).
  int StageAt(QPoint point) const;
  // The part of the strip a stage takes; empty for a stage without a turn.
  QRect StageRect(int stage) const;
  // The tooltip a point shows: the stage's name, its number and its turns; empty
  // outside the stages.
  QString ToolTipAt(QPoint point) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The user put the marker on another turn boundary.
  void markerMoved(int turn);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool HasTurns() const;
  int Left() const;
  int Right() const;
  int BandTop() const;
  int BandBottom() const;
  // The strip's pixels that show the marker at boundary `turn`.
  QRect MarkerRect(int turn) const;
  void MoveMarker(int turn);
  void Describe();

  const CTimeline* m_pTimeline = nullptr;
  int m_nMarker = 0;
  bool m_bDragging = false;
};
