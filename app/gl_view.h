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

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
};
