#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSurfaceFormat>
#include <QWidget>
#include <functional>
#include <memory>

class CGLSurface;
class QOpenGLContext;
class QWindow;

// The 3D surface behind the window's controls. It owns no scene of its own: the
// window sets up the context once and draws each frame through the callbacks.
//
// The frame is shown by a native window of its own, put on the screen by itself: a
// frame of the view is not composed with the rest of the window, which on a software
// renderer costs more than drawing the frame. The widget stands where that window
// is: it takes the input (the window hands it what the display sends), the focus,
// the layout and the accessible texts, as any widget.
class CGLView : public QWidget {
  Q_OBJECT

 public:
  explicit CGLView(QWidget* parent = nullptr);
  ~CGLView() override;

  // Double-buffered RGBA, 24 colour bits, 32 depth bits asked for; the fixed
  // function pipeline needs the compatibility profile.
  static QSurfaceFormat RequestedFormat();

  std::function<void(int width, int height)> onInit;
  std::function<void()> onPaint;
  // Whether the frame kept is the one onPaint would draw now: then a repaint only
  // shows it again. The display asks for the view again more often than anything
  // changes (when it is uncovered, for one), and on a software renderer a frame
  // costs milliseconds.
  std::function<bool()> onUnchanged;
  // The parts of the frame (device pixels, origin bottom left, as OpenGL counts)
  // that onPaint draws anything but the background into. Only they are drawn
  // multisampled: its cost is by the pixel. Not set, or empty: the whole frame.
  std::function<QList<QRect>()> onParts;
  // Input on the surface: a left-button drag from the point of the last move to the
  // present one (logical pixels), wheel steps (positive away from the user), and the
  // arrow keys.
  std::function<void(QPoint from, QPoint to)> onDrag;
  std::function<void(double steps)> onWheel;
  std::function<void(int key)> onArrow;

  // Draws a frame now and shows it; false before the surface is set up (it draws
  // when it is).
  bool DrawNow();
  // Asks for a frame to be drawn and shown with the display's next refresh.
  void RequestFrame();

  // As the toolkit's own OpenGL widget has them, for the picture export, the help's
  // pictures and the tests. The format's samples are those of the view's drawing
  // (0: one a pixel); set it before the view is first shown.
  bool isValid() const;
  void makeCurrent();
  void doneCurrent();
  QOpenGLContext* context() const;
  QSurfaceFormat format() const;
  void setFormat(const QSurfaceFormat& format);
  // The frame as it is shown, drawn first if it is not the current one.
  QImage grabFramebuffer();
  // The native window that shows the frames and receives the display's input on
  // the view.
  QWindow* NativeWindow() const;

 signals:
  // A frame was put on the screen.
  void frameSwapped();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class CGLSurface;
  CGLSurface* m_pSurface = nullptr;
  QWidget* m_pContainer = nullptr;
  bool m_bDragging = false;
  // Whether the view's window was shown again for Wayland (see paintEvent).
  bool m_bReshown = false;
  QPoint m_lastDrag;
};
