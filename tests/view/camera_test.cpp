// The view's geometry without a context: the camera, picking and the lighting.
#include "view/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "learn/lesson.h"
#include "view/cube_draw.h"
#include "view/layer_view.h"

namespace {

// Projects the centre of every sticker the camera sees head on and picks it back.
void ExpectPicksBack(const view::CCamera& camera, int face) {
  for (int n = 1; n <= 9; ++n) {
    const view::Vec3 c = view::StickerCentre(face, n);
    const view::Vec3 at = view::Project(camera, c, 800.0f, 600.0f);
    const auto hit = view::PickSticker(camera, at.x, at.y, 800.0f, 600.0f);
    ASSERT_TRUE(hit.has_value()) << face << " " << n;
    EXPECT_EQ(hit->face, face) << n;
    EXPECT_EQ(hit->sticker, n) << face;
    EXPECT_NEAR(hit->point.x, c.x, 1e-3f);
    EXPECT_NEAR(hit->point.y, c.y, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.z, 1e-3f);
  }
}

}  // namespace

// Each face turned towards the viewer: its nine stickers are found where they show.
TEST(PickSticker, FindsEveryStickerOfTheFaceInFront) {
  struct Case {
    int face;
    float degrees, ax, ay;
  };
  const Case cases[] = {{2, 0, 0, 1},  {6, 90, 1, 0},  {1, -90, 1, 0},
                        {5, 90, 0, 1}, {3, -90, 0, 1}, {4, 180, 0, 1}};
  for (const Case& c : cases) {
    view::CCamera camera;
    camera.TurnOnScreen(c.degrees, c.ax, c.ay, 0.0f);
    ExpectPicksBack(camera, c.face);
  }
}

// At a slant the nearer face wins, and a point beside the cube hits nothing.
TEST(PickSticker, NearestFaceAndMisses) {
  view::CCamera camera;
  camera.TurnOnScreen(30.0f, 1.0f, 0.0f, 0.0f);
  camera.TurnOnScreen(30.0f, 0.0f, 1.0f, 0.0f);
  for (int face : {2, 6, 5}) ExpectPicksBack(camera, face);
  EXPECT_FALSE(view::PickSticker(camera, 2.0f, 2.0f, 800.0f, 600.0f).has_value());
  EXPECT_FALSE(view::PickSticker(camera, 400.0f, 300.0f, 0.0f, 0.0f).has_value());
}

// Each turn is about an axis of the screen as it stands, not about the cube's own
// axes as they were turned by the turns before: the first turn rotates the point
// first, in the eye's frame. Worked out here with plain rotation matrices: x then y
// differs from y then x for this point, so the wrong order cannot pass.
TEST(Camera, TurnsAreAboutTheScreensAxes) {
  struct Case {
    const char* name;
    float first[4];  // degrees, then the screen axis
    float second[4];
  };
  const Case cases[] = {
      {"screen x then screen y", {40.0f, 1, 0, 0}, {70.0f, 0, 1, 0}},
      {"screen y then screen x", {70.0f, 0, 1, 0}, {40.0f, 1, 0, 0}},
      {"screen z then screen x", {-55.0f, 0, 0, 1}, {30.0f, 1, 0, 0}},
  };
  // Right-handed rotation by degrees about unit axis a, as the textbook matrix.
  const auto rotate = [](const float(&turn)[4], const view::Vec3& p) {
    const double r = turn[0] * view::kPi / 180.0, c = std::cos(r), s = std::sin(r);
    const double ax = turn[1], ay = turn[2], az = turn[3];
    const double dot = ax * p.x + ay * p.y + az * p.z;
    const double cx = ay * p.z - az * p.y, cy = az * p.x - ax * p.z, cz = ax * p.y - ay * p.x;
    return view::Vec3{static_cast<float>(p.x * c + cx * s + ax * dot * (1 - c)),
                      static_cast<float>(p.y * c + cy * s + ay * dot * (1 - c)),
                      static_cast<float>(p.z * c + cz * s + az * dot * (1 - c))};
  };
  const float width = 640.0f, height = 480.0f;
  const view::Vec3 point = {1.1f, 0.4f, -0.3f};
  for (const Case& c : cases) {
    view::CCamera camera;
    camera.TurnOnScreen(c.first[0], c.first[1], c.first[2], c.first[3]);
    camera.TurnOnScreen(c.second[0], c.second[1], c.second[2], c.second[3]);
    const view::Vec3 shown = view::Project(camera, point, width, height);

    // The cube turns about the lattice's centre, and the eye stands kStartDistance
    // in front of it.
    const view::Vec3 relative = {point.x - view::kLatticeCentre.x, point.y - view::kLatticeCentre.y,
                                 point.z - view::kLatticeCentre.z};
    const view::Vec3 turned = rotate(c.second, rotate(c.first, relative));
    const float depth = view::kStartDistance - turned.z;
    const float focal = height / 2.0f / std::tan(view::kFieldOfView / 2.0f * view::kPi / 180.0f);
    EXPECT_NEAR(shown.x, width / 2.0f + turned.x / depth * focal, 0.01f) << c.name;
    EXPECT_NEAR(shown.y, height / 2.0f - turned.y / depth * focal, 0.01f) << c.name;

    // The same turns about the cube's axes land elsewhere, by more than the tolerance.
    const view::Vec3 wrong = rotate(c.first, rotate(c.second, relative));
    EXPECT_GT(std::abs(wrong.x - turned.x) + std::abs(wrong.y - turned.y), 0.1f) << c.name;
  }
}

TEST(Camera, ZoomKeepsToItsLimitsAndResetReturns) {
  view::CCamera camera;
  EXPECT_EQ(camera.Distance(), view::kStartDistance);
  for (int i = 0; i < 50; ++i) camera.Zoom(0.5f);
  EXPECT_EQ(camera.Distance(), view::kMinDistance);
  for (int i = 0; i < 50; ++i) camera.Zoom(2.0f);
  EXPECT_EQ(camera.Distance(), view::kMaxDistance);
  camera.TurnOnScreen(40.0f, 1.0f, 1.0f, 0.0f);
  camera.Reset();
  EXPECT_EQ(camera.Distance(), view::kStartDistance);
  EXPECT_EQ(camera.Orientation().w, 1.0f);
}

// The whole cube stays in view at the nearest zoom whatever the orientation: its
// corners project inside a square view.
TEST(Camera, NearestZoomKeepsTheCubeInView) {
  view::CCamera camera;
  camera.SetDistance(view::kMinDistance);
  camera.TurnOnScreen(35.0f, 1.0f, 0.0f, 0.0f);
  camera.TurnOnScreen(45.0f, 0.0f, 1.0f, 0.0f);
  for (float x : {-1.2f, 1.2f})
    for (float y : {-1.2f, 1.2f})
      for (float z : {0.4f, -2.0f}) {
        const view::Vec3 p = view::Project(camera, {x, y, z}, 500.0f, 500.0f);
        EXPECT_GT(p.x, 0.0f);
        EXPECT_LT(p.x, 500.0f);
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, 500.0f);
      }
}

// Head on is exactly the sticker's colour; slanted, darker, never black.
TEST(Shade, ExactHeadOnDarkerAtASlant) {
  EXPECT_EQ(view::Shade(1.0f), 1.0f);
  EXPECT_LT(view::Shade(0.7f), 1.0f);
  EXPECT_LT(view::Shade(0.0f), view::Shade(0.7f));
  EXPECT_GT(view::Shade(0.0f), 0.3f);
  EXPECT_EQ(view::Shade(-1.0f), view::Shade(0.0f));
}

// The layer still to go: a whole quarter back at the start, none at the end;
// clockwise turns back counter-clockwise about the outward normal.
TEST(TurnStill, AngleLeftAndItsSign) {
  EXPECT_EQ(view::TurnStill(3, true, 0.0f).degrees, 90.0f);
  EXPECT_EQ(view::TurnStill(3, false, 0.0f).degrees, -90.0f);
  EXPECT_EQ(view::TurnStill(3, true, 0.5f).degrees, 45.0f);
  EXPECT_EQ(view::TurnStill(3, true, 1.0f).degrees, 0.0f);
  EXPECT_EQ(view::TurnStill(3, true, 2.0f).degrees, 0.0f);
  EXPECT_EQ(view::TurnStill(3, true, 0.0f).face, 3);
}

// The view's turn to the layer of a stage: the ends are the two orientations, the
// middle is halfway round, and q and -q (one rotation) give the same path.
TEST(Quat, SlerpGoesTheShorterWayAtAnEvenPace) {
  const view::Quat a = view::Quat::AboutAxis(10.0f, 0.0f, 1.0f, 0.0f);
  const view::Quat b = view::Quat::AboutAxis(70.0f, 0.0f, 1.0f, 0.0f);
  const auto near = [](const view::Quat& p, const view::Quat& q) {
    const float dot = p.w * q.w + p.x * q.x + p.y * q.y + p.z * q.z;
    return std::abs(std::abs(dot) - 1.0f) < 1e-5f;
  };
  EXPECT_TRUE(near(view::Quat::Slerp(a, b, 0.0f), a));
  EXPECT_TRUE(near(view::Quat::Slerp(a, b, 1.0f), b));
  EXPECT_TRUE(near(view::Quat::Slerp(a, b, 0.5f), view::Quat::AboutAxis(40.0f, 0.0f, 1.0f, 0.0f)));
  const view::Quat minusB{-b.w, -b.x, -b.y, -b.z};
  EXPECT_TRUE(near(view::Quat::Slerp(a, minusB, 0.25f), view::Quat::AboutAxis(25.0f, 0.0f, 1.0f, 0.0f)));
}

// The view of each stage shows the layer it works on: the bottom for the first two,
// the top for the last four, neither for the middle; the front and the right always.
TEST(LayerView, ShowsTheLayerOfEachStage) {
  for (int stage = 0; stage <= 6; ++stage) {
    const view::Quat q = view::LayerView(stage);
    EXPECT_GT(view::Facing(q, 2), 0.3f) << "front, stage " << stage;
    EXPECT_GT(view::Facing(q, 3), 0.3f) << "right, stage " << stage;
    if (stage < 2) {
      EXPECT_GT(view::Facing(q, 1), 0.3f) << stage;
      EXPECT_LT(view::Facing(q, 6), 0.0f) << stage;
    } else if (stage == 2) {
      EXPECT_NEAR(view::Facing(q, 1), 0.0f, 1e-4f);
      EXPECT_NEAR(view::Facing(q, 6), 0.0f, 1e-4f);
    } else {
      EXPECT_GT(view::Facing(q, 6), 0.3f) << stage;
      EXPECT_LT(view::Facing(q, 1), 0.0f) << stage;
    }
  }
}

// Each hold shows its front face head on enough, the top tilted into view, and the
// face behind turned away; the face on the learner's right is the next one round.
TEST(LayerView, HoldViewShowsTheHeldFrontAndTheTop) {
  const struct {
    int front, right, back;
  } holds[] = {{2, 3, 4}, {3, 4, 5}, {4, 5, 2}, {5, 2, 3}};
  for (const auto& h : holds) {
    const view::Quat q = view::HoldView(h.front);
    EXPECT_GT(view::Facing(q, h.front), 0.5f) << h.front;
    EXPECT_GT(view::Facing(q, 6), 0.3f) << h.front;
    EXPECT_GT(view::Facing(q, h.right), 0.2f) << h.front;
    EXPECT_LT(view::Facing(q, h.back), 0.0f) << h.front;
  }
}

// A learner holding the cube as the lesson's hold shows it names the faces as the
// lesson does; a y brings the face on their right to the front, a y' the one on their
// left, the top staying up.
TEST(LayerView, FacesSeenAsTheLearnerNamesThem) {
  for (const int front : {2, 3, 4, 5}) {
    const view::Quat q = view::HoldView(front);
    for (const char letter : {'U', 'D', 'F', 'B', 'R', 'L'})
      EXPECT_EQ(view::FaceSeenAs(q, letter), learn::HeldFace(front, letter)) << front << ' ' << letter;
    EXPECT_EQ(view::FaceSeenAs(view::TurnedHold(q, 1), 'F'), learn::HeldFace(front, 'R')) << front;
    EXPECT_EQ(view::FaceSeenAs(view::TurnedHold(q, -1), 'F'), learn::HeldFace(front, 'L')) << front;
    EXPECT_EQ(view::FaceSeenAs(view::TurnedHold(q, 1), 'U'), 6) << front;
  }
  EXPECT_EQ(view::FaceSeenAs(view::HoldView(2), 'x'), 0);
}

// Upside down, the learner's top is the cube's bottom and their right is its left.
TEST(LayerView, FacesSeenFromAViewTurnedOver) {
  const view::Vec3 f = view::FaceGeometry(2).normal;
  const view::Quat q = (view::HoldView(2) * view::Quat::AboutAxis(180.0f, f.x, f.y, f.z)).Normalised();
  EXPECT_EQ(view::FaceSeenAs(q, 'F'), 2);
  EXPECT_EQ(view::FaceSeenAs(q, 'U'), 1);
  EXPECT_EQ(view::FaceSeenAs(q, 'R'), 5);
}
