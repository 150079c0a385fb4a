/*
 * Wraps the default style in a proxy that answers one hint itself and forwards the others.
 */
#include "app/alt_underline_style.h"

#include <QGuiApplication>
#include <QProxyStyle>

namespace {

class CAltUnderlineStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Alt is read afresh on each query, so no key state is stored.
    if (hint == SH_UnderlineShortcut) return (QGuiApplication::keyboardModifiers() & Qt::AltModifier) ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

QStyle* AltUnderlineStyle() {
  return new CAltUnderlineStyle;
}
