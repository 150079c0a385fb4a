#include "app/dialog_units.h"

#include <QFontMetrics>

namespace {

// a * b / c rounded half away from zero, as the layout arithmetic of the original
// toolkit does it.
int MulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  const long long q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
  return static_cast<int>(q);
}

}  // namespace

CDialogUnits::CDialogUnits(const QFont& font) {
  const QFontMetrics fm(font);
  const int width =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  m_nBaseX = (width / 26 + 1) / 2;  // the average of 52 letters, rounded
  m_nBaseY = fm.height();
}

int CDialogUnits::X(int dlu) const {
  return MulDiv(dlu, m_nBaseX, 4);
}

int CDialogUnits::Y(int dlu) const {
  return MulDiv(dlu, m_nBaseY, 8);
}

QRect CDialogUnits::Rect(int x, int y, int width, int height) const {
  const int left = X(x);
  const int top = Y(y);
  return QRect(left, top, X(x + width) - left, Y(y + height) - top);
}

QFont DialogFont() {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPointSize(8);
  return font;
}
