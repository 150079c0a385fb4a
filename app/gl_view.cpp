#include "app/gl_view.h"

CGLView::CGLView(QWidget* parent) : QOpenGLWidget(parent) {
  setFormat(RequestedFormat());
  setFocusPolicy(Qt::NoFocus);
}

QSurfaceFormat CGLView::RequestedFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  format.setAlphaBufferSize(0);
  format.setDepthBufferSize(32);
  return format;
}

void CGLView::initializeGL() {
  if (onInit) onInit(width(), height());
}

// The window has a fixed size: the projection set up in initializeGL stays.
void CGLView::resizeGL(int, int) {}

void CGLView::paintGL() {
  if (onPaint) onPaint();
}
