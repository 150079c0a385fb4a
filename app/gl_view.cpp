#include "app/gl_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "view/scene.h"

CGLView::CGLView(QWidget* parent) : QOpenGLWidget(parent) {
  QSurfaceFormat format = RequestedFormat();
  // Smooth edges: the widget draws into a multisampled buffer where the OpenGL has
  // one and resolves it for each composition; without, it draws as before.
  format.setSamples(view::WantedSamples());
  setFormat(format);
  // A click gives the view the focus, for the arrow keys; Tab passes it by, so the
  // buttons' tab order stays as it was.
  setFocusPolicy(Qt::ClickFocus);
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
  m_bHolds = false;
  if (onInit) onInit(width(), height());
}

// Each frame sets its own viewport and projection from the surface's size.
void CGLView::resizeGL(int, int) {
  m_bDrawn = false;
  m_bHolds = false;
}

void CGLView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QOpenGLWidget::mousePressEvent(event);
  m_bDragging = true;
  m_lastDrag = event->position().toPoint();
  event->accept();
}

void CGLView::mouseMoveEvent(QMouseEvent* event) {
  if (!m_bDragging || !(event->buttons() & Qt::LeftButton)) return QOpenGLWidget::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  if (at != m_lastDrag && onDrag) onDrag(m_lastDrag, at);
  m_lastDrag = at;
  event->accept();
}

void CGLView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_bDragging = false;
  QOpenGLWidget::mouseReleaseEvent(event);
}

void CGLView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0.0 && onWheel) {
    onWheel(steps);
    event->accept();
    return;
  }
  QOpenGLWidget::wheelEvent(event);
}

void CGLView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (onArrow && event->modifiers() == Qt::NoModifier) {
        onArrow(event->key());
        event->accept();
        return;
      }
      break;
    default: break;
  }
  QOpenGLWidget::keyPressEvent(event);
}

void CGLView::paintGL() {
  if (m_bDrawn) {
    m_bDrawn = false;
    return;
  }
  // The buffer keeps its contents between paints (PartialUpdate).
  if (m_bHolds && onUnchanged && onUnchanged()) return;
  if (!onPaint) return;
  onPaint();
  m_bHolds = true;
}

bool CGLView::DrawNow() {
  if (!isValid() || !onPaint) return false;
  makeCurrent();
  onPaint();
  doneCurrent();
  m_bDrawn = true;
  m_bHolds = true;
  update();
  return true;
}

void CGLView::RequestFrame() {
  m_bDrawn = false;
  m_bHolds = false;
  update();
}
