#pragma once

// "Раскрасить кубик…": the 54 stickers on an unfolded net, painted from a palette of
// the six colours and checked as they are painted, with the same rules and messages
// as a cube file; the pieces a broken rule points at are framed.

#include <QDialog>
#include <QWidget>
#include <vector>

#include "model/cube.h"
#include "solver/reachable.h"
#include "view/cube_draw.h"

class QButtonGroup;
class QLabel;
class QPushButton;

// The net in the usual cross: U above F, L F R B in a row, D below F. Each face is
// read row by row as seen from outside, sticker 1 at its top left. From the keyboard,
// the arrows move a cursor across the net and a colour's letter or digit paints the
// sticker under it.
class CNetWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CNetWidget(QWidget* parent = nullptr, const view::DrawOptions& options = {});

  // The arrangement shown and the pieces to frame.
  void Show(const CCube& cube, const std::vector<std::vector<StickerRef>>& framed);
  const CCube& Shown() const { return m_cube; }
  // Where sticker n of face f lies, in this widget's pixels.
  QRect StickerRect(int face, int n) const;
  // The sticker at a point, or face 0.
  StickerRef StickerAt(QPoint point) const;

  QSize sizeHint() const override;

  // The sticker the keyboard paints; it starts at the front face's first sticker.
  StickerRef Cursor() const { return m_cursor; }
  void SetCursor(StickerRef sticker);

 signals:
  // A press or a drag over a sticker: paint it (right button: make it unknown).
  void Painted(int face, int n, bool erase);
  // A colour key on the cursor's sticker: paint it with colour 1..6, or 0 (unknown).
  void PaintedWith(int face, int n, int colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int Cell() const;
  void PaintAt(QPoint point, Qt::MouseButtons buttons);
  // Moves the cursor to the nearest sticker in the direction (dx, dy) on the net, if
  // there is one.
  void MoveCursor(int dx, int dy);
  // Tells assistive tools which sticker the cursor is on and its colour.
  void DescribeCursor();

  view::DrawOptions m_options;
  CCube m_cube;
  std::vector<std::vector<StickerRef>> m_framed;
  StickerRef m_last;
  StickerRef m_cursor{2, 1};
};

class CColourEditor : public QDialog {
  Q_OBJECT

 public:
  // Starts from the cube as it is now; the stickers drawn as the view draws them
  // (letters, orange).
  CColourEditor(const CCube& current, QWidget* parent = nullptr, const view::DrawOptions& options = {});

  // The arrangement being painted; centres always show their own face's colour.
  const CCube& Cube() const { return m_cube; }
  // The arrangement to put on the cube: the painted stickers, with every piece's
  // hidden sides following its stickers. Only meaningful once it is reachable.
  CCube Result() const;
  const ReachReport& Report() const { return m_report; }

  // Paints sticker n of face f with colour 1..6, or 0 for unknown; centres stay.
  void Paint(int face, int n, int colour);
  // The colour a click paints with, 1..6.
  void SetBrush(int colour);
  // Start again from the current cube, the solved cube, or a blank one.
  void StartFrom(const CCube& cube);
  void StartSolved();
  void StartBlank();

  CNetWidget* Net() const { return m_pNet; }
  QLabel* Message() const { return m_pMessage; }
  QPushButton* ApplyButton() const { return m_pApply; }
  // Stickers of each colour 1..6, and unknown ones at 0.
  int Count(int colour) const;

  bool OpenFile(const QString& path);
  bool SaveFile(const QString& path);

 private:
  void Check();
  void OnOpen();
  void OnSave();

  CCube m_current;
  CCube m_cube;
  ReachReport m_report;
  int m_nBrush = 1;
  CNetWidget* m_pNet = nullptr;
  QLabel* m_pMessage = nullptr;
  QLabel* m_pCounts[7] = {};
  QButtonGroup* m_pPalette = nullptr;
  QPushButton* m_pApply = nullptr;
};
