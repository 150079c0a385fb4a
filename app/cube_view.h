#pragma once

// The cube in 3D: the camera, the quarter turn being animated, the view's own turn to
// a chosen orientation, the frames drawn and the sticker under a point. It draws what
// one source tells it to draw on top of the cube (the arrow, the mask), whoever that is.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

#include "app/turn_animation.h"
#include "app/view_content.h"
#include "model/cube.h"
#include "model/move.h"
#include "view/camera.h"
#include "view/cube_draw.h"
#include "view/turn_arrow.h"

class CGLView;
class CRunControl;
class QVariantAnimation;
class QWidget;

class CCubeView : public QObject {
  Q_OBJECT

 public:
  // Draws the run control's cube; content says what else to draw.
  CCubeView(CRunControl& run, const IViewContent& content, QObject* parent = nullptr);

  // Makes the drawing surface as a child of parent, once an OpenGL context with the
  // requested format proves possible; tells the user which step failed otherwise
  // (then there is no surface).
  void Create(QWidget* parent);
  // Null when no OpenGL context could be had.
  CGLView* Widget() const { return m_pView; }

  // Draws one frame of the cube as the camera sees it, with the turn that is being
  // animated; needs the view's context current (the surface's paint handler calls it).
  void RenderScene();
  // The same picture into a surface of width x height device pixels (the picture
  // export's buffer); counts no frame and asks for none.
  void DrawFrame(int width, int height);
  // Whether the surface's buffer holds the very frame that RenderScene would draw now.
  bool ShowsCurrentFrame() const;
  // Frames drawn so far, wherever the drawing came from.
  int FramesDrawn() const { return m_nFramesDrawn; }
  // Draws now, or as soon as the surface can.
  void DrawNow();
  // Asks for a frame later.
  void Redraw();

  // The view: one orientation and one distance.
  const view::CCamera& Camera() const { return m_camera; }
  view::CCamera& Camera() { return m_camera; }
  // The sticker under a point of the view (the view's own coordinates), on the cube
  // as it stands still.
  std::optional<view::StickerHit> PickSticker(QPoint at) const;

  // A turn was played with this pause after it: the layer is shown on its way, in the
  // part of the pause the animation takes, or over durationMs when given (a learner's
  // slow pace).
  void ShowTurn(const Move& turn, int delayMs, std::optional<int> durationMs);
  // Whether a quarter turn is being animated now.
  bool Animating() const;
  // The quarter turn being animated now, if any.
  std::optional<Move> AnimatedTurn() const;

  // The view's commands: 10° a press, the start-up view, a trackball drag, the wheel.
  void OnViewUp();
  void OnViewDown();
  void OnViewLeft();
  void OnViewRight();
  void OnHomeView();
  void OnViewDrag(QPoint from, QPoint to);
  void OnViewWheel(double steps);
  // Turns the view to q, animated.
  void TurnViewTo(const view::Quat& q);
  // Where the view is turning to by itself, or where it is.
  view::Quat Heading() const;
  // Turns the view to q unless the user has turned it since ForgetUserTurn.
  void ShowFrom(const view::Quat& q);
  void ForgetUserTurn() { m_bTurnedByUser = false; }

 private:
  // Everything a frame depends on: two frames with equal keys are equal pixel for
  // pixel.
  struct FrameKey {
    CCube cube;
    std::array<float, 16> modelView{};
    int width = 0;
    int height = 0;
    int turnFace = 0;
    float turnDegrees = 0.0f;
    int arrowFace = 0;  // the arrow of the next turn, 0 for none
    bool arrowDir = true;
    view::DrawOptions options{};
    bool operator==(const FrameKey&) const = default;
  };
  // Checks that an OpenGL context with the requested format can be made.
  static bool SetupPixelFormat(QWidget* parent);
  // The view's size in device pixels, as the frames are drawn.
  QSize ViewPixels() const;
  // The frame of the current state at width x height; the cube's lock held.
  FrameKey CurrentFrame(int width, int height, const std::optional<view::LayerTurn>& turn) const;
  void TurnByUser(float degrees, float x, float y);

  CRunControl& m_run;
  const IViewContent& m_content;
  view::CCamera m_camera;
  CTurnAnimation m_animation;
  // The frame last drawn into the surface's buffer by RenderScene.
  std::optional<FrameKey> m_shownFrame;
  int m_nFramesDrawn = 0;
  // The view turning by itself to a chosen orientation, and whether the user has
  // turned it since: then it is left where the user put it.
  QVariantAnimation* m_pViewTurn = nullptr;
  bool m_bTurnedByUser = false;
  view::Quat m_heading;
  CGLView* m_pView = nullptr;
};
