#pragma once

#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <functional>

// The 3D surface behind the window's controls. It owns no scene of its own: the
// window sets up the context once and draws each frame through the callbacks.
class CGLView : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit CGLView(QWidget* parent = nullptr);

  // Double-buffered RGBA, 24 colour bits, 32 depth bits asked for; the fixed
  // function pipeline needs the compatibility profile.
  static QSurfaceFormat RequestedFormat();

  std::function<void(int width, int height)> onInit;
  std::function<void()> onPaint;
  // Whether the frame in the buffer is the one onPaint would draw now: then the
  // toolkit's repaint only shows it again. The toolkit repaints more often than
  // anything changes (twice before the first frame is shown, for one), and on a
  // software renderer a frame costs milliseconds.
  std::function<bool()> onUnchanged;
  // Input on the surface: a left-button drag from the point of the last move to the
  // present one (logical pixels), wheel steps (positive away from the user), and the
  // arrow keys.
  std::function<void(QPoint from, QPoint to)> onDrag;
  std::function<void(double steps)> onWheel;
  std::function<void(int key)> onArrow;

  // Draws a frame now, into the surface's own buffer, and has the toolkit show
  // it with its next composition of the window; false before the surface is set
  // up. The toolkit on its own would draw only when it composes, which may wait
  // for the display's next refresh.
  bool DrawNow();
  // Asks for a frame to be drawn and shown later. Also for whoever drew something
  // else into the buffer: the next paint draws the frame again.
  void RequestFrame();

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The buffer already holds the frame drawn by DrawNow: the next paint only has
  // it shown.
  bool m_bDrawn = false;
  // The buffer holds what onPaint drew last: false while it is new (a new context,
  // a new size) and once someone asks for a frame.
  bool m_bHolds = false;
  bool m_bDragging = false;
  QPoint m_lastDrag;
};
