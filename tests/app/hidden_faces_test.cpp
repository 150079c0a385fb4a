// "Вид" → "Вид сзади и снизу": a small second view in the bottom right corner of the
// 3D view shows the faces the main view hides, turns and animates with it, goes
// into the saved picture and is kept for the next session.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/image_export.h"
#include "app/settings.h"
#include "model/move.h"
#include "run/run_control.h"
#include "tests/app/gui_helpers.h"
#include "view/camera.h"
#include "view/cube_draw.h"
#include "view/scene.h"

namespace {

// Whether p is colour c lit by some shade between the darkest side's and full.
bool ShadeOf(QRgb p, const view::Rgb& c) {
  const float top = std::max({c.r, c.g, c.b});
  const float most = static_cast<float>(std::max({qRed(p), qGreen(p), qBlue(p)}));
  const float shade = most / (255.0f * top);
  if (shade < 0.45f || shade > 1.01f) return false;
  const auto near = [shade](int got, float want) { return std::abs(got - want * shade * 255.0f) <= 3.0f; };
  return near(qRed(p), c.r) && near(qGreen(p), c.g) && near(qBlue(p), c.b);
}

// The inset's square on a picture of the view (rows from the top).
QRect InsetRect(const QImage& frame) {
  const view::Inset inset = view::HiddenFacesInset(frame.width(), frame.height());
  return {inset.x, frame.height() - inset.y - inset.side, inset.side, inset.side};
}

// Per face 1..6: the inset's pixels that show the sticker colour the cube has
// there, as the inset's own camera sees the still cube; and all that land on it,
// but for the dark bodies.
struct FacesSeen {
  std::map<int, int> right;
  std::map<int, int> all;
};
FacesSeen ReadInset(const QImage& frame, const view::CCamera& main, const CCube& cube) {
  const view::CCamera back = view::HiddenFacesCamera(main);
  const QRect r = InsetRect(frame);
  FacesSeen seen;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      const auto hit = view::PickSticker(back, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                         static_cast<float>(r.width()), static_cast<float>(r.height()));
      // The bodies between the stickers lie inside the picked square too.
      const QRgb p = frame.pixel(r.x() + x, r.y() + y);
      if (!hit || std::max({qRed(p), qGreen(p), qBlue(p)}) < 30) continue;
      ++seen.all[hit->face];
      const view::Rgb want = view::StickerColour(cube.GetSticker(hit->face, hit->sticker) - 1);
      if (ShadeOf(p, want)) ++seen.right[hit->face];
    }
  return seen;
}

}  // namespace

class HiddenFacesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  QImage Frame() { return m_dlg->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }
  void Start() {
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
    QVERIFY(m_dlg->View() != nullptr);
  }
  // Three faces in the main view, three hidden.
  void TurnTheView() {
    for (int i = 0; i < 3; ++i) Named<QPushButton>(*m_dlg, QStringLiteral("viewRightButton"))->click();
    for (int i = 0; i < 3; ++i) Named<QPushButton>(*m_dlg, QStringLiteral("viewUpButton"))->click();
  }
  // The faces turned away from the main eye.
  std::vector<int> HiddenFaces() const {
    std::vector<int> out;
    for (int face = 1; face <= 6; ++face)
      if (m_dlg->View3D().Camera().Orientation().Rotate(view::FaceGeometry(face).normal).z < 0.0f)
        out.push_back(face);
    return out;
  }
  // Every hidden face shows in the inset in its own colours, and no face of the
  // main view does.
  void CheckInsetShowsTheHiddenFaces(const QImage& frame) {
    CCube cube;
    {
      std::lock_guard lock(m_dlg->RunControl().CubeMutex());
      cube = m_dlg->RunControl().Cube();
    }
    const FacesSeen seen = ReadInset(frame, m_dlg->View3D().Camera(), cube);
    const std::vector<int> hidden = HiddenFaces();
    QCOMPARE(hidden.size(), std::size_t{3});
    for (const auto& [face, count] : seen.all)
      QVERIFY2(std::find(hidden.begin(), hidden.end(), face) != hidden.end(), qPrintable(QString::number(face)));
    for (const int face : hidden) {
      const int right = seen.right.count(face) ? seen.right.at(face) : 0;
      const int all = seen.all.count(face) ? seen.all.at(face) : 0;
      // Edges blend into the bodies (multisampling), a good part of a small
      // sticker: most, not all, are exact. A wrong face would have next to none.
      QVERIFY2(all > 60 && right * 10 > all * 6,
               qPrintable(QStringLiteral("face %1: %2 of %3").arg(face).arg(right).arg(all)));
    }
  }
  static bool AllBlack(const QImage& frame, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if ((frame.pixel(x, y) & 0xffffff) != 0) return false;
    return true;
  }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }
  void init() {
    ClearStoredState();
    Start();
  }
  void cleanup() { m_dlg.reset(); }

  void isAnUncheckedItemOfTheViewMenu() {
    QMenu* viewMenu = MenuTitled(*m_dlg, QStringLiteral("&Вид"));
    QVERIFY(viewMenu != nullptr);
    QAction* hidden = Action("hiddenFaces");
    QVERIFY(viewMenu->actions().contains(hidden));
    QVERIFY(hidden->isCheckable());
    QVERIFY(!hidden->isChecked());
  }

  // Off, the corner is background; on, it shows the three hidden faces, and
  // follows the main view when that turns.
  void cornerShowsTheHiddenFaces() {
    TurnTheView();
    QTRY_VERIFY(m_dlg->View3D().ShowsCurrentFrame());
    const QImage off = Frame();
    const QRect corner = InsetRect(off).adjusted(-1, -1, 1, 1);
    QVERIFY(off.rect().contains(corner));
    QVERIFY(AllBlack(off, corner));

    Action("hiddenFaces")->trigger();
    QTRY_VERIFY(!AllBlack(Frame(), corner));
    CheckInsetShowsTheHiddenFaces(Frame());

    // Turned the other way, other faces are hidden: the inset follows.
    const std::vector<int> before = HiddenFaces();
    m_dlg->View3D().Camera().SetOrientation(view::Quat::AboutAxis(-30.0f, 1.0f, 0.0f, 0.0f) *
                                            view::Quat::AboutAxis(140.0f, 0.0f, 1.0f, 0.0f));
    m_dlg->View3D().Redraw();
    QVERIFY(HiddenFaces() != before);
    QTRY_VERIFY(m_dlg->View3D().ShowsCurrentFrame());
    CheckInsetShowsTheHiddenFaces(Frame());

    Action("hiddenFaces")->trigger();
    QTRY_VERIFY(AllBlack(Frame(), corner));
  }

  // A turn of a hidden face shows in the inset while it is animated: some of the
  // inset's pixels then differ from the still cube's.
  void turnIsAnimatedInTheInset() {
    TurnTheView();
    Action("hiddenFaces")->trigger();
    QTRY_VERIFY(m_dlg->View3D().ShowsCurrentFrame());
    const QImage still = Frame();
    const QRect r = InsetRect(still);
    const int face = HiddenFaces().front();
    {
      std::lock_guard lock(m_dlg->RunControl().CubeMutex());
      m_dlg->RunControl().Cube().TurnFace(face, true);
    }
    // Slow, as a learner's pace: a loaded machine still shows frames on the way.
    m_dlg->View3D().ShowTurn(Move{face, true}, 0, 3000);
    QTRY_VERIFY(m_dlg->View3D().Animating());
    bool moved = false;
    while (m_dlg->View3D().Animating() && !moved) {
      QTest::qWait(20);
      const QImage frame = Frame();
      int differ = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) differ += frame.pixel(x, y) != still.pixel(x, y);
      // A layer part way round, not only the end state (which the check below reads).
      moved = differ > 200 && m_dlg->View3D().Animating();
    }
    QVERIFY(moved);
    QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->View3D().Animating(), 10000);
    CheckInsetShowsTheHiddenFaces(Frame());
  }

  // File → save image draws the same inset into the picture.
  void savedPictureHoldsTheInset() {
    TurnTheView();
    Action("hiddenFaces")->trigger();
    CGLView* view = m_dlg->View();
    const QSize size = view->size() * view->devicePixelRatio();
    const QImage picture =
        RenderViewImage(view, [&] { m_dlg->View3D().DrawFrame(size.width(), size.height()); }, size, false)
            .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    CheckInsetShowsTheHiddenFaces(picture);
  }

  // On, it is on again in the next session.
  void isKeptAcrossARestart() {
    Action("hiddenFaces")->trigger();
    QVERIFY(m_dlg->CurrentSettings().hiddenFaces);
    m_dlg->close();
    m_dlg.reset();
    QVERIFY(LoadSettings().hiddenFaces);
    Start();
    QVERIFY(Action("hiddenFaces")->isChecked());
    QTRY_VERIFY(m_dlg->View3D().ShowsCurrentFrame());
    const QImage frame = Frame();
    QVERIFY(!AllBlack(frame, InsetRect(frame)));

    Action("hiddenFaces")->trigger();
    m_dlg->close();
    m_dlg.reset();
    Start();
    QVERIFY(!Action("hiddenFaces")->isChecked());
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  HiddenFacesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "hidden_faces_test.moc"
