#pragma once

// Beside the timeline strip in learn mode: the formula the marker is in, move by
// move, with the moves already played in grey and the next one boxed; its stage,
// its number in the stage and the marker's turn. A click on a move shows the cube
// just before that move.

#include <QColor>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

class CFitArea;
class CTimeline;
class QLabel;

// The moves of one formula in a row, wrapped when the row is too narrow.
class CFormulaMoves : public QWidget {
  Q_OBJECT

 public:
  explicit CFormulaMoves(QWidget* parent = nullptr);

  // The moves as written, how many of them are played, and the boxed one (-1: none).
  void Show(const QStringList& moves, int played, int boxed);
  const QStringList& Moves() const { return m_moves; }
  int Played() const { return m_nPlayed; }
  int Boxed() const { return m_nBoxed; }
  // Where move i is drawn, in this widget's pixels; empty outside the formula.
  QRect MoveRect(int index) const;
  // The move at a point, or -1.
  int MoveAt(QPoint point) const;
  // The colour of the box's outline.
  QColor BoxColour() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 signals:
  void moveClicked(int index);
  // The moves took their places anew (a new width, font or formula).
  void laidOut();

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QFont MoveFont() const;
  // The moves' places for a given width.
  std::vector<QRect> Layout(int width) const;

  QStringList m_moves;
  int m_nPlayed = 0;
  int m_nBoxed = -1;
  std::vector<QRect> m_rects;
};

class CFormulaPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CFormulaPanel(QWidget* parent = nullptr);

  // The timeline shown, not owned; the marker goes to the timeline's own. nullptr,
  // or a plan without a turn, shows nothing.
  void SetTimeline(const CTimeline* timeline);
  const CTimeline* Timeline() const { return m_pTimeline; }
  // Shows the formula at turn boundary `turn` (clamped), without markerMoved.
  void SetMarker(int turn);
  int Marker() const { return m_nMarker; }
  // Shows the timeline's own marker again.
  void Refresh();
  // Letters "R U' F" or digits "3 6' 2", as the log shows them.
  void SetLetters(bool letters);
  // The hold of each of the timeline's steps and its formula's name: the moves are then
  // written in the learner's letters for the hold, and the name beside them. Empty:
  // the moves as the cube lies.
  void SetHolds(std::vector<int> fronts, std::vector<std::string> names);
  bool Letters() const { return m_bLetters; }

  // The formula shown: its index among the timeline's formulas (-1: none), its moves
  // as written, how many of them are grey, and the boxed one (-1 when none is left).
  int Formula() const { return m_nFormula; }
  QStringList MoveTexts() const;
  int PlayedCount() const;
  int BoxedMove() const;

  CFormulaMoves* Moves() const { return m_pMoves; }
  QLabel* StageLabel() const { return m_pStage; }
  QLabel* FormulaLabel() const { return m_pFormulaNumber; }
  QLabel* TurnLabel() const { return m_pTurn; }

  // As low as the panel may be at width: its facts, and one row of moves that
  // scrolls to the boxed one.
  int LeastHeight(int width) const;

 signals:
  // The user chose a move: the turn boundary just before it.
  void markerMoved(int turn);

 private:
  void Show();
  // Scrolls the moves, where they do not all show, to the boxed one.
  void ShowBoxed();

  const CTimeline* m_pTimeline = nullptr;
  int m_nMarker = 0;
  int m_nFormula = -1;
  std::vector<int> m_fronts;
  std::vector<std::string> m_names;
  bool m_bLetters = false;
  CFormulaMoves* m_pMoves = nullptr;
  CFitArea* m_pMovesArea = nullptr;
  QLabel* m_pStage = nullptr;
  QLabel* m_pFormulaNumber = nullptr;
  QLabel* m_pTurn = nullptr;
};
