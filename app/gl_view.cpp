#include "app/gl_view.h"

CGLView::CGLView(QWidget* parent) : QOpenGLWidget(parent) {
  setFormat(RequestedFormat());
  setFocusPolicy(Qt::NoFocus);
  // Keep the buffer between paints, so that a frame drawn ahead can be shown as it is.
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);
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
  if (m_bDrawn) {
    m_bDrawn = false;
    return;
  }
  if (onPaint) onPaint();
}

bool CGLView::DrawNow() {
  if (!isValid() || !onPaint) return false;
  makeCurrent();
  onPaint();
  doneCurrent();
  m_bDrawn = true;
  update();
  return true;
}

void CGLView::RequestFrame() {
  m_bDrawn = false;
  update();
}
