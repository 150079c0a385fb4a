#pragma once

#include <QFont>
#include <QRect>

// Dialog units: the window's layout is given in units of the dialog font, a quarter
// of the average character width across and an eighth of the font height down, so
// that the same template fits whatever font stands in for the original one.
class CDialogUnits {
 public:
  explicit CDialogUnits(const QFont& font);
  CDialogUnits(int baseX, int baseY) : m_nBaseX(baseX), m_nBaseY(baseY) {}

  int BaseX() const { return m_nBaseX; }
  int BaseY() const { return m_nBaseY; }

  int X(int dlu) const;
  int Y(int dlu) const;
  // Both edges are mapped, so neighbouring rectangles stay flush.
  QRect Rect(int x, int y, int width, int height) const;

 private:
  int m_nBaseX;
  int m_nBaseY;
};

// The stand-in for the templates' 8 pt dialog font.
QFont DialogFont();
