#include "app/title_bar.h"

#include <QGuiApplication>

#include "app/gl_view.h"

void ShowTitleBarFromTheStart(QWidget& window) {
  // "wayland" or "wayland-egl", as QT_QPA_PLATFORM names it.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  auto* view = window.findChild<CGLView*>();
  if (view == nullptr) return;
  // The drawing surface takes the size with the title bar only after the first
  // frame has been handed over: the second frame has it.
  QObject::connect(
      view, &CGLView::frameSwapped, &window, [&window] { window.update(); }, Qt::SingleShotConnection);
}
