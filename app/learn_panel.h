#pragma once

#include <string>
#include <vector>

// Learn mode's panel under the view: the timeline strip, the formula and the words for
// the step at the marker, the buttons of learn mode's commands, a note and the
// learner's pace. It shows what learn mode gives it and says where the learner moved
// the marker; what the commands do is learn mode's.

#include <QList>
#include <QString>
#include <QWidget>

#include "app/panel_layout.h"
#include "view/cube_draw.h"

class CCube;
class CFitArea;
class CFlowLayout;
class CNetWidget;
class CFormulaPanel;
class CTimeline;
class CTimelineStrip;
class QAction;
class QLabel;
class QSlider;

class CLearnPanel : public QWidget, public IFitPanel {
  Q_OBJECT

 public:
  // One button for each of commands, in this order; the net draws the stickers with
  // options (kept by the caller).
  CLearnPanel(QWidget* parent, const QList<QAction*>& commands, const view::DrawOptions& options = {});

  // The timeline shown, not owned (the strip and the formula).
  void SetTimeline(const CTimeline* timeline);
  void SetMarker(int turn);
  void SetNote(const QString& text);
  void SetExplanation(const QString& text);
  QString Explanation() const;
  // Beside the words, all six faces of cube as a stage's end shows them; none hides it.
  void ShowNet(const CCube* cube);
  bool NetShown() const;
  // The lesson's hold and formula name of each step, for the formula panel; empty for
  // the machine's steps.
  void SetHolds(const std::vector<int>& fronts, const std::vector<std::string>& names);
  // The pause after a turn while stepping and playing, 250..3000 ms.
  int PaceMs() const;
  void SetPaceMs(int ms);

  int LeastHeight(int width) const override;

 signals:
  // The learner moved the marker on the strip or in the formula.
  void markerMoved(int turn);

 private:
  void ShowPace();

  CTimelineStrip* m_pStrip = nullptr;
  CFormulaPanel* m_pFormula = nullptr;
  QLabel* m_pNote = nullptr;
  // What the step at the marker does and why, and the next turn in words.
  QLabel* m_pExplain = nullptr;
  CFitArea* m_pExplainArea = nullptr;
  CNetWidget* m_pNet = nullptr;
  CFlowLayout* m_pButtons = nullptr;
  QSlider* m_pPace = nullptr;
  QLabel* m_pPaceText = nullptr;
};
