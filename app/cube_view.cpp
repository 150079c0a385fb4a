/*
 * Shows the cube in an OpenGL surface and turns user input and programmed view changes into camera
 * moves. Input arrives through the handlers that Create hangs on the surface; it changes the
 * camera and draws at once, while a programmed turn of the view runs on an animation and asks for
 * a frame at each step. RenderScene paints and records a key of what it painted, and
 * ShowsCurrentFrame compares that key with the present state. The cube belongs to the run control,
 * so it is read under the run control's mutex. Until Create succeeds there is no surface, and
 * requests to draw do nothing.
 */
#include "app/cube_view.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "app/gl_view.h"
#include "run/run_control.h"
#include "view/scene.h"

namespace {

constexpr float kViewStep = 10.0f;
// The view's own turn to a chosen orientation (a stage's layer, a hold).
constexpr int kViewTurnMs = 600;
// A drag turns the cube this many degrees per pixel; each wheel step brings it
// this much nearer.
constexpr float kDragDegreesPerPixel = 0.5f;
constexpr float kWheelStep = 0.9f;

}  // namespace

CCubeView::CCubeView(CRunControl& run, const IViewContent& content, QObject* parent)
    : QObject(parent), m_run(run), m_content(content) {
  m_camera.Reset();
}

bool CCubeView::SetupPixelFormat(QWidget* parent) {
  const QString caption = QGuiApplication::applicationDisplayName();
  QOpenGLContext probe;
  probe.setFormat(CGLView::RequestedFormat());
  if (!probe.create()) {
    QMessageBox(QMessageBox::NoIcon, caption, QStringLiteral("ChoosePixelFormat failed"), QMessageBox::Ok,
                parent->window())
        .exec();
    return false;
  }
  // The surface takes the format the context really got, which may differ from the one requested,
  // so that the two match in makeCurrent.
  QOffscreenSurface surface;
  surface.setFormat(probe.format());
  surface.create();
  if (!surface.isValid() || !probe.makeCurrent(&surface)) {
    QMessageBox(QMessageBox::NoIcon, caption, QStringLiteral("SetPixelFormat failed"), QMessageBox::Ok,
                parent->window())
        .exec();
    return false;
  }
  // The probe serves only this check. The surface is declared after the context and so destroyed
  // first; the context lets go of it before that.
  probe.doneCurrent();
  return true;
}

void CCubeView::Create(QWidget* parent) {
  // A second call does nothing. After a failed probe m_pView is still null, so a later call tries
  // again.
  if (m_pView != nullptr || !SetupPixelFormat(parent)) return;
  // The parent widget owns the surface. The handlers below capture this object, so it must live as
  // long as they can be called.
  m_pView = new CGLView(parent);
  m_pView->setObjectName(QStringLiteral("view"));
  m_pView->setAccessibleName(tr("Кубик"));
  m_pView->onInit = [](int width, int height) { view::InitGL(width, height); };
  m_pView->onPaint = [this] { RenderScene(); };
  m_pView->onUnchanged = [this] { return ShowsCurrentFrame(); };
  m_pView->onParts = [this] {
    const QSize size = ViewPixels();
    // With any arrow at all: a turn that ends while the frame is drawn brings it back.
    const view::SceneParts parts = view::ScenePartsOf(m_camera, size.width(), size.height(),
                                                      m_content.Arrow().has_value(), m_content.Options().hiddenFaces);
    QList<QRect> rects;
    // A part without area is left out, so the list can come back empty.
    for (const view::PixelRect& part : {parts.cube, parts.inset})
      if (part.width > 0 && part.height > 0) rects.append(QRect(part.x, part.y, part.width, part.height));
    return rects;
  };
  m_pView->onDrag = [this](QPoint from, QPoint to) { OnViewDrag(from, to); };
  m_pView->onWheel = [this](double steps) { OnViewWheel(steps); };
  m_pView->onArrow = [this](int key) {
    switch (key) {
      case Qt::Key_Up: OnViewUp(); break;
      case Qt::Key_Down: OnViewDown(); break;
      case Qt::Key_Left: OnViewLeft(); break;
      default: OnViewRight(); break;
    }
  };
  // Puts the surface beneath its sibling widgets, so that those overlapping it stay visible.
  m_pView->lower();
}

void CCubeView::RenderScene() {
  ++m_nFramesDrawn;
  const QSize size = ViewPixels();
  // The clock is read once, so the turn that is drawn and the turn recorded in the key have the
  // same angle.
  const auto turn = m_animation.At(CTurnAnimation::Clock::now());
  {
    // Held over both the drawing and the key: if the cube could change between them, the key would
    // describe a frame that was never painted.
    std::lock_guard lock(m_run.CubeMutex());
    const auto arrow = m_content.Arrow();
    const view::DrawOptions options = m_content.Options();
    view::RenderScene(m_run.Cube(), m_camera, size.width(), size.height(), turn ? &*turn : nullptr,
                      arrow ? &*arrow : nullptr, &options);
    m_shownFrame = CurrentFrame(size.width(), size.height(), turn);
  }
  // The next frame of a turn comes with the display's next refresh; with nothing
  // moving, nothing more is asked for.
  if (m_pView && Animating()) m_pView->RequestFrame();
}

// Leaves m_shownFrame alone, because that key speaks for the surface's own buffer and this picture
// goes elsewhere.
void CCubeView::DrawFrame(int width, int height) {
  const auto turn = m_animation.At(CTurnAnimation::Clock::now());
  const auto arrow = m_content.Arrow();
  const view::DrawOptions options = m_content.Options();
  std::lock_guard lock(m_run.CubeMutex());
  view::RenderScene(m_run.Cube(), m_camera, width, height, turn ? &*turn : nullptr, arrow ? &*arrow : nullptr,
                    &options);
}

// False until RenderScene has run once. While a layer turns, its angle moves with the clock, so
// the keys differ and the old frame does not pass for the current one.
bool CCubeView::ShowsCurrentFrame() const {
  if (!m_shownFrame) return false;
  const QSize size = ViewPixels();
  const auto turn = m_animation.At(CTurnAnimation::Clock::now());
  std::lock_guard lock(m_run.CubeMutex());
  return *m_shownFrame == CurrentFrame(size.width(), size.height(), turn);
}

void CCubeView::DrawNow() {
  // Before its first showing the surface has no context yet; it draws the current
  // state when it gets one.
  if (m_pView && !m_pView->DrawNow()) m_pView->RequestFrame();
}

void CCubeView::Redraw() {
  if (m_pView) m_pView->RequestFrame();
}

// Logical size times the screen's pixel ratio, rounded: 401 units at a ratio of 1.5 give 601.5 and
// so 602 pixels. Without a surface the size is 1 x 1, never zero.
QSize CCubeView::ViewPixels() const {
  const qreal ratio = m_pView ? m_pView->devicePixelRatioF() : 1.0;
  const int width = m_pView ? static_cast<int>(std::lround(m_pView->width() * ratio)) : 1;
  const int height = m_pView ? static_cast<int>(std::lround(m_pView->height() * ratio)) : 1;
  return {width, height};
}

CCubeView::FrameKey CCubeView::CurrentFrame(int width, int height,
                                            const std::optional<view::LayerTurn>& turn) const {
  // The turn starts as face 0 at 0 degrees, which stands for no turn, so frames without one
  // compare equal.
  FrameKey key{m_run.Cube(), {}, width, height, 0, 0.0f};
  float modelView[16];
  m_camera.ModelView(modelView);
  std::copy(std::begin(modelView), std::end(modelView), key.modelView.begin());
  if (turn) {
    key.turnFace = turn->face;
    key.turnDegrees = turn->degrees;
  }
  if (const auto arrow = m_content.Arrow()) {
    key.arrowFace = arrow->face;
    key.arrowDir = arrow->dir;
  }
  key.options = m_content.Options();
  return key;
}

// Point and size are both in the widget's logical units, so the pixel ratio stays out of it. The
// added half aims at the middle of the pixel.
std::optional<view::StickerHit> CCubeView::PickSticker(QPoint at) const {
  if (!m_pView) return std::nullopt;
  return view::PickSticker(m_camera, static_cast<float>(at.x()) + 0.5f, static_cast<float>(at.y()) + 0.5f,
                           static_cast<float>(m_pView->width()), static_cast<float>(m_pView->height()));
}

void CCubeView::ShowTurn(const Move& turn, int delayMs, std::optional<int> durationMs) {
  // With a given duration the pause plays no part; otherwise the animation works out its time from
  // delayMs.
  if (durationMs) {
    m_animation.StartFor(turn.face, turn.dir, *durationMs, CTurnAnimation::Clock::now());
  } else {
    m_animation.Start(turn.face, turn.dir, delayMs, CTurnAnimation::Clock::now());
  }
  Redraw();
}

bool CCubeView::Animating() const {
  return m_animation.Active(CTurnAnimation::Clock::now());
}

std::optional<Move> CCubeView::AnimatedTurn() const {
  return m_animation.Turn(CTurnAnimation::Clock::now());
}

void CCubeView::TurnByUser(float degrees, float x, float y) {
  // From here on ShowFrom leaves the view alone until ForgetUserTurn, and Heading reports the
  // camera itself.
  m_bTurnedByUser = true;
  // The view turning by itself goes no further: where it heads is not where it is.
  if (m_pViewTurn != nullptr) m_pViewTurn->stop();
  m_camera.TurnOnScreen(degrees, x, y, 0.0f);
  DrawNow();
}

void CCubeView::OnViewUp() {
  TurnByUser(kViewStep, 1.0f, 0.0f);
}

void CCubeView::OnViewDown() {
  TurnByUser(-kViewStep, 1.0f, 0.0f);
}

void CCubeView::OnViewLeft() {
  TurnByUser(kViewStep, 0.0f, 1.0f);
}

void CCubeView::OnViewRight() {
  TurnByUser(-kViewStep, 0.0f, 1.0f);
}

// The user-turn flag stays as it was, so going home does not by itself let ShowFrom move the view
// again.
void CCubeView::OnHomeView() {
  // A guide's turn of the view still under way would carry it off again.
  if (m_pViewTurn != nullptr) m_pViewTurn->stop();
  m_camera.Reset();
  DrawNow();
}

void CCubeView::OnViewDrag(QPoint from, QPoint to) {
  // Right turns the cube right (about the screen's vertical), down brings its top
  // towards the viewer (about the screen's horizontal).
  const float dx = static_cast<float>(to.x() - from.x());
  const float dy = static_cast<float>(to.y() - from.y());
  const float length = std::sqrt(dx * dx + dy * dy);
  // A drag of no length has no direction and so gives no axis to turn about.
  if (length == 0.0f) return;
  // The length sets the angle and the direction sets the axis: 30 pixels right and 40 down make a
  // length of 50, so 25 degrees about the axis (40, 30).
  TurnByUser(length * kDragDegreesPerPixel, dy, dx);
}

// The factor is a power of the step, so fractions of a step work too: 2 steps give 0.81, one step
// back about 1.11. Zooming does not count as a turn by the user and leaves a running view turn
// going.
void CCubeView::OnViewWheel(double steps) {
  m_camera.Zoom(static_cast<float>(std::pow(kWheelStep, steps)));
  DrawNow();
}

void CCubeView::ShowFrom(const view::Quat& q) {
  if (!m_bTurnedByUser) TurnViewTo(q);
}

// m_heading holds only while the animation runs and the user has not stepped in; otherwise it may
// be out of date and the camera's own orientation is given.
view::Quat CCubeView::Heading() const {
  const bool turning = m_pViewTurn != nullptr && m_pViewTurn->state() == QAbstractAnimation::Running;
  return turning && !m_bTurnedByUser ? m_heading : m_camera.Orientation();
}

// Needs the user-turn flag clear: with it set, the first value the animation reports stops it
// again.
void CCubeView::TurnViewTo(const view::Quat& q) {
  if (m_pViewTurn == nullptr) {
    m_pViewTurn = new QVariantAnimation(this);
    m_pViewTurn->setDuration(kViewTurnMs);
    m_pViewTurn->setEasingCurve(QEasingCurve::InOutSine);
  }
  m_pViewTurn->stop();
  // The animation object is reused. Without this the handler of the previous turn would stay
  // connected and pull the camera along its old path as well.
  m_pViewTurn->disconnect(this);
  // Taken from the camera as it stands, so a turn that interrupts another goes on from there
  // without a jump.
  const view::Quat from = m_camera.Orientation();
  m_heading = q;
  m_pViewTurn->setStartValue(0.0);
  m_pViewTurn->setEndValue(1.0);
  connect(m_pViewTurn, &QVariantAnimation::valueChanged, this, [this, from, q](const QVariant& t) {
    // The user took the view over: it stays where the user turns it.
    if (m_bTurnedByUser) {
      m_pViewTurn->stop();
      return;
    }
    // The curve has already eased t: 150 of the 600 ms give about 0.15, 300 ms give 0.5.
    m_camera.SetOrientation(view::Quat::Slerp(from, q, t.toFloat()));
    Redraw();
  });
  m_pViewTurn->start();
}
