#include "app/gl_view.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "view/scene.h"

// The native window that shows the view's frames. A frame is drawn into a buffer of
// the view's own, multisampled where asked, and only in the parts of it that hold
// anything but the background (the cube's square): multisampling costs by the pixel.
// The buffer keeps the frame: showing it (again, when the display asks) copies those
// parts into the cleared window, and the tests and the pictures read it the same way.
class CGLSurface : public QWindow {
 public:
  explicit CGLSurface(CGLView& owner) : m_owner(owner) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(CGLView::RequestedFormat());
    // The keyboard stays with the window's widgets, so that their shortcuts work: a
    // click here gives the focus to the view's widget instead.
    setFlag(Qt::WindowDoesNotAcceptFocus);
  }

  ~CGLSurface() override {
    if (!m_context) return;
    // The buffer belongs to the context: it goes while the context is current.
    m_context->makeCurrent(m_offscreen.get());
    m_buffer.reset();
    m_context->doneCurrent();
  }

  bool Valid() const { return m_bReady; }
  QOpenGLContext* Context() const { return m_context.get(); }
  int Samples() const { return m_samples; }
  void SetSamples(int samples) {
    m_samples = std::max(0, samples);
    m_bHolds = false;
  }

  // Makes the context, if it is not made yet.
  void SetUp() { Prepare(); }
  // The context current with the view's buffer bound, as whoever draws for the view
  // expects it.
  bool MakeCurrent() {
    if (!Prepare()) return false;
    m_buffer->bind();
    return true;
  }
  void DoneCurrent() {
    if (m_context) m_context->doneCurrent();
  }

  // The kept frame no longer holds what onPaint would draw.
  void Forget() { m_bHolds = false; }

  // Draws the frame when it must (always with draw), and shows it when the window
  // is on the screen. False before the surface is set up.
  bool Present(bool draw) {
    if (!Prepare()) return false;
    if (draw || !Holds()) DrawFrame();
    if (isExposed()) {
      CopyFrameTo(nullptr);
      m_context->swapBuffers(this);
      emit m_owner.frameSwapped();
    }
    return true;
  }

  QImage Grab() {
    if (!Prepare()) return {};
    if (!Holds()) DrawFrame();
    QOpenGLFramebufferObject plain(m_buffer->size());
    CopyFrameTo(&plain);
    return plain.toImage().convertToFormat(QImage::Format_RGB32);
  }

 protected:
  void exposeEvent(QExposeEvent*) override {
    if (isExposed()) Present(false);
  }

  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::UpdateRequest:
        Present(false);
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) TakeFocus();
        QMouseEvent copy(event->type(), mouse->position(), mouse->globalPosition(), mouse->button(),
                         mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(&m_owner, &copy);
        return true;
      }
      case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWheelEvent copy(wheel->position(), wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                         wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                         wheel->source(), wheel->pointingDevice());
        QCoreApplication::sendEvent(&m_owner, &copy);
        return true;
      }
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        // Where a display gives this window the keys after all, they go where the
        // window's keys go.
        const auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       static_cast<ushort>(key->count()));
        QCoreApplication::sendEvent(&m_owner, &copy);
        return true;
      }
      default: return QWindow::event(event);
    }
  }

 private:
  void TakeFocus() {
    QWidget* top = m_owner.window();
    if (!top->isActiveWindow()) top->activateWindow();
    if (m_owner.focusPolicy() & Qt::ClickFocus) m_owner.setFocus(Qt::MouseFocusReason);
  }

  // The frame's size in device pixels: the widget's, as the scene's owner reckons it.
  QSize Pixels() const {
    const qreal ratio = m_owner.devicePixelRatioF();
    return {std::max(1, static_cast<int>(std::lround(m_owner.width() * ratio))),
            std::max(1, static_cast<int>(std::lround(m_owner.height() * ratio)))};
  }

  // The context made once, the buffer at the frame's size; the context current, on
  // the window where it is on the screen, else on a surface of its own (frames are
  // drawn into the buffer either way).
  bool Prepare() {
    if (!m_context) {
      auto context = std::make_unique<QOpenGLContext>();
      context->setFormat(requestedFormat());
      if (!context->create()) return false;
      auto offscreen = std::make_unique<QOffscreenSurface>();
      offscreen->setFormat(context->format());
      offscreen->create();
      if (!offscreen->isValid() || !context->makeCurrent(offscreen.get())) return false;
      m_context = std::move(context);
      m_offscreen = std::move(offscreen);
      m_bReady = true;
      const QSize size = Pixels();
      if (m_owner.onInit) m_owner.onInit(size.width(), size.height());
    }
    const bool current = (isExposed() && m_context->makeCurrent(this)) || m_context->makeCurrent(m_offscreen.get());
    if (!current) return false;
    const QSize size = Pixels();
    if (!m_buffer || m_buffer->size() != size || m_bufferSamples != m_samples) {
      m_bufferSamples = m_samples;
      QOpenGLFramebufferObjectFormat format;
      format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
      format.setSamples(m_samples);
      m_buffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
      // Where the OpenGL gives no multisampled buffer the frame is drawn plain.
      if (m_samples > 0 && !m_buffer->isValid()) {
        format.setSamples(0);
        m_buffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
      }
      m_parts.clear();
      m_bHolds = false;
    }
    return m_buffer->isValid();
  }

  bool Holds() const { return m_bHolds && m_owner.onUnchanged && m_owner.onUnchanged(); }

  void DrawFrame() {
    // Set first: a request for the next frame made while drawing (a turn under way)
    // takes it back.
    m_bHolds = true;
    if (!m_owner.onPaint) return;
    const QRect all(QPoint(0, 0), m_buffer->size());
    QList<QRect> parts = m_owner.onParts ? m_owner.onParts() : QList<QRect>{};
    QRect bounds;
    for (QRect& part : parts) {
      part &= all;
      bounds |= part;
    }
    if (bounds.isEmpty()) parts = {bounds = all};
    // Drawn and cleared only within the parts' bounds: the rest of the buffer is
    // neither touched nor ever shown.
    QOpenGLFunctions* gl = m_context->functions();
    m_buffer->bind();
    gl->glEnable(GL_SCISSOR_TEST);
    gl->glScissor(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    m_owner.onPaint();
    gl->glDisable(GL_SCISSOR_TEST);
    m_buffer->release();
    m_parts = parts;
  }

  // The kept frame into target (the window's own buffer when null): the background,
  // then the parts.
  void CopyFrameTo(QOpenGLFramebufferObject* target) {
    QOpenGLFunctions* gl = m_context->functions();
    if (target != nullptr) {
      target->bind();
    } else {
      QOpenGLFramebufferObject::bindDefault();
    }
    gl->glViewport(0, 0, m_buffer->width(), m_buffer->height());
    gl->glClearColor(view::kBackground[0], view::kBackground[1], view::kBackground[2], 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    for (const QRect& part : std::as_const(m_parts))
      QOpenGLFramebufferObject::blitFramebuffer(target, part, m_buffer.get(), part);
    if (target != nullptr) target->release();
  }

  CGLView& m_owner;
  std::unique_ptr<QOpenGLContext> m_context;
  std::unique_ptr<QOffscreenSurface> m_offscreen;
  std::unique_ptr<QOpenGLFramebufferObject> m_buffer;
  // Where the buffer holds the frame; the rest of the frame is background.
  QList<QRect> m_parts;
  int m_samples = 0;
  // The samples asked for when the buffer was made (the OpenGL may give fewer).
  int m_bufferSamples = -1;
  bool m_bReady = false;
  bool m_bHolds = false;
};

CGLView::CGLView(QWidget* parent) : QWidget(parent), m_pSurface(new CGLSurface(*this)) {
  // Smooth edges: the frame is drawn multisampled where the OpenGL gives it.
  m_pSurface->SetSamples(view::WantedSamples());
  m_pContainer = QWidget::createWindowContainer(m_pSurface, this);
  m_pContainer->setFocusPolicy(Qt::NoFocus);
  // What the toolkit hands the widgets (synthetic input, say) goes to the view
  // itself, as what the display sends to the window does.
  m_pContainer->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pContainer->setGeometry(rect());
  // The native window covers the widget: the widget itself paints nothing.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // A click gives the view the focus, for the arrow keys; Tab passes it by, so the
  // buttons' tab order stays as it was.
  setFocusPolicy(Qt::ClickFocus);
}

CGLView::~CGLView() = default;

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

bool CGLView::DrawNow() {
  return m_pSurface->Present(true);
}

void CGLView::RequestFrame() {
  m_pSurface->Forget();
  m_pSurface->requestUpdate();
}

bool CGLView::isValid() const {
  return m_pSurface->Valid();
}

void CGLView::makeCurrent() {
  m_pSurface->MakeCurrent();
}

void CGLView::doneCurrent() {
  m_pSurface->DoneCurrent();
}

QOpenGLContext* CGLView::context() const {
  return m_pSurface->Context();
}

QSurfaceFormat CGLView::format() const {
  QSurfaceFormat format = m_pSurface->Context() ? m_pSurface->Context()->format() : RequestedFormat();
  format.setSamples(m_pSurface->Samples());
  return format;
}

void CGLView::setFormat(const QSurfaceFormat& format) {
  m_pSurface->SetSamples(format.samples());
  m_pSurface->Forget();
}

QImage CGLView::grabFramebuffer() {
  return m_pSurface->Grab();
}

QWindow* CGLView::NativeWindow() const {
  return m_pSurface;
}

void CGLView::paintEvent(QPaintEvent*) {
  // The window's repaint shows the kept frame again, drawn anew only if it changed.
  if (m_pSurface->isExposed()) {
    if (m_pSurface->Valid()) m_pSurface->requestUpdate();
    return;
  }
  // Under Wayland a view's window shown before the window around it was on the
  // screen is never told that it is on the screen too. Shown again once the window
  // is (it paints), it is told.
  if (!m_bReshown && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    m_bReshown = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          m_pContainer->hide();
          m_pContainer->show();
        },
        Qt::QueuedConnection);
  }
}

void CGLView::showEvent(QShowEvent*) {
  // Drawing needs no window on the screen: the view can draw (a picture, say) from
  // when it is shown.
  m_pSurface->SetUp();
}

void CGLView::resizeEvent(QResizeEvent*) {
  m_pContainer->setGeometry(rect());
}

void CGLView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  m_bDragging = true;
  m_lastDrag = event->position().toPoint();
  event->accept();
}

void CGLView::mouseMoveEvent(QMouseEvent* event) {
  if (!m_bDragging || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  if (at != m_lastDrag && onDrag) onDrag(m_lastDrag, at);
  m_lastDrag = at;
  event->accept();
}

void CGLView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_bDragging = false;
  QWidget::mouseReleaseEvent(event);
}

void CGLView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0.0 && onWheel) {
    onWheel(steps);
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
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
  QWidget::keyPressEvent(event);
}
