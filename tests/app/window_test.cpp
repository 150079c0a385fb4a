// The main window driven as a user drives it: buttons, menu items, the modal boxes
// and the file dialogs, with the 3D view read back from its framebuffer.

#include <GL/gl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QAbstractScrollArea>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <atomic>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "app/aboutdlg.h"
#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/dialog_units.h"
#include "app/follow_along.h"
#include "app/practice_mode.h"
#include "app/formula_panel.h"
#include "app/gl_view.h"
#include "app/help_dlg.h"
#include "app/image_export.h"
#include "app/language.h"
#include "app/learn_mode.h"
#include "app/settings.h"
#include "app/stage_names.h"
#include "app/status_line.h"
#include "app/turn_animation.h"
#include "model/move.h"
#include "run/run_control.h"
#include "run/shuffle.h"
#include "view/cube_draw.h"
#include "solver/assembly.h"
#include "solver/plan.h"
#include "tests/app/gui_helpers.h"
#include "view/camera.h"
#include "view/cube_draw.h"
#include "view/scene.h"

namespace {

constexpr int kLong = 60000;  // generous: a loaded two-core machine, sanitizers

// In the template's order, which is also the tab order.
const char* const kAllButtons[] = {"viewUpButton",    "viewLeftButton", "autoRunButton",
                                   "viewRightButton", "viewDownButton", "smallStepButton",
                                   "bigStepButton",   "shuffleButton",  "pauseButton"};
const char* const kRunCommands[] = {"smallStepButton", "bigStepButton", "autoRunButton", "shuffleButton"};
const char* const kRunMenuItems[] = {"newCube", "open", "save", "smallStep", "bigStep", "autoRun"};
const char* const kFreeMenuItems[] = {"exit",    "pace100", "pace200",  "pace300",
                                      "pace400", "pace500", "logPanel", "about"};

// The item of "Задержка" for a pace.
QString Pace(int ms) {
  return QStringLiteral("pace%1").arg(ms);
}

QString Utf8(const std::string& s) {
  return QString::fromStdString(s);
}

// Two orientations are the same rotation (q and -q are).
bool SameRotation(const view::Quat& a, const view::Quat& b) {
  return std::abs(std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z) - 1.0f) < 1e-5f;
}

int Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

bool Near(QRgb pixel, QColor want, int tolerance = 2) {
  return std::abs(qRed(pixel) - want.red()) <= tolerance &&
         std::abs(qGreen(pixel) - want.green()) <= tolerance &&
         std::abs(qBlue(pixel) - want.blue()) <= tolerance;
}

QColor CodeColour(int code) {
  const view::Rgb c = view::StickerColour(code);
  return QColor::fromRgbF(c.r, c.g, c.b);
}

// Background pixels (pure black) that cannot be reached from the picture's border
// through other background pixels: holes through which the view sees past a surface
// that should be closed.
int EnclosedBackground(const QImage& image) {
  const int w = image.width();
  const int h = image.height();
  const auto background = [&](int x, int y) { return (image.pixel(x, y) & 0xffffffu) == 0; };
  std::vector<char> reached(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  std::vector<QPoint> todo;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    char& r =
        reached[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    if (r || !background(x, y)) return;
    r = 1;
    todo.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    visit(p.x() + 1, p.y());
    visit(p.x() - 1, p.y());
    visit(p.x(), p.y() + 1);
    visit(p.x(), p.y() - 1);
  }
  int enclosed = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (background(x, y) &&
          !reached[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)])
        ++enclosed;
  return enclosed;
}

QRect BoundingBox(const QImage& image, QColor colour) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Near(image.pixel(x, y), colour)) box |= QRect(x, y, 1, 1);
  return box;
}

// The colour as a lit face shows it: a sticker of that colour that the light meets
// at a slant is the same colour, darker.
bool Tinted(QRgb pixel, QColor colour) {
  const int top = std::max({colour.red(), colour.green(), colour.blue()});
  const double f = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) / static_cast<double>(top);
  if (f < 0.3) return false;
  return std::abs(qRed(pixel) - f * colour.red()) <= 3 && std::abs(qGreen(pixel) - f * colour.green()) <= 3 &&
         std::abs(qBlue(pixel) - f * colour.blue()) <= 3;
}

QRect TintBox(const QImage& image, QColor colour) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Tinted(image.pixel(x, y), colour)) box |= QRect(x, y, 1, 1);
  return box;
}

// Distance from the eye to the front plane (z = 0.4) in the start-up view: the
// lattice's centre lies 1.5 edges behind it.
constexpr double kFrontDistance = view::kStartDistance - 1.5 * view::kCubieSize;

// Pixels of the 3D view where a model point of the front plane lands in the
// start-up view.
QPoint FrontPoint(const QSize& size, float x, float y) {
  const double scale = size.height() / 2.0 / (kFrontDistance * std::tan(22.5 * view::kPi / 180.0));
  return QPoint(static_cast<int>(std::lround(size.width() / 2.0 + x * scale)),
                static_cast<int>(std::lround(size.height() / 2.0 - y * scale)));
}

// Types a file name into the dialog's name box, as the user would.
void Type(QFileDialog* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(edit != nullptr);
  edit->setText(name);
}

std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  CCubeDlg& Dlg() { return *m_dlg; }
  CRunControl& Run() { return m_dlg->RunControl(); }
  QPushButton* Button(const QString& name) { return Named<QPushButton>(*m_dlg, name); }
  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  QPlainTextEdit* Log() { return Named<QPlainTextEdit>(*m_dlg, QStringLiteral("log")); }
  bool Idle() { return !Run().IsRunning(); }
  QImage Frame() { return m_dlg->View()->grabFramebuffer(); }

  // The cube drawn into the view's own buffer with the current camera, the given
  // layer turn and nothing else: no clock involved.
  QImage RenderWith(const view::LayerTurn* turn) {
    CGLView* v = m_dlg->View();
    const qreal ratio = v->devicePixelRatio();
    const QSize size(static_cast<int>(v->width() * ratio), static_cast<int>(v->height() * ratio));
    // Into a buffer of its own: the view's may be multisampled, which gives no pixels
    // to read, and it keeps the window's own frame.
    const QImage image = RenderViewImage(
        v,
        [&] {
          std::lock_guard lock(Run().CubeMutex());
          view::RenderScene(Run().Cube(), m_dlg->View3D().Camera(), size.width(), size.height(), turn);
        },
        size, false);
    return image.convertToFormat(QImage::Format_RGB32);
  }

  void Drag(QPoint from, QPoint to) {
    QWidget* v = m_dlg->View();
    QMouseEvent press(QEvent::MouseButtonPress, from, v->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(v, &press);
    for (int i = 1; i <= 4; ++i) {
      const QPoint at = from + (to - from) * i / 4;
      QMouseEvent move(QEvent::MouseMove, at, v->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(v, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, v->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(v, &release);
  }

  void Wheel(QPoint at, int steps) {
    QWidget* v = m_dlg->View();
    QWheelEvent wheel(at, v->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(v, &wheel);
  }

  void HomeView() { m_dlg->findChild<QAction*>(QStringLiteral("homeView"))->trigger(); }

  // Plays a shuffle at the quickest pace and waits for its end.
  void Shuffle() {
    Run().SetDelay(1);
    Button("shuffleButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(Idle() && Run().LogText().ends_with("Перемешан.\r\n"), kLong);
  }

  // Runs the auto assembly to its end, closing the completion box; gives its
  // caption and text.
  void AutoRunToEnd(QString* box) {
    auto seen = std::make_shared<QString>();
    WhenModal<QMessageBox>(
        [seen](QMessageBox* box) {
          *seen = box->windowTitle() + QLatin1Char('|') + box->text();
          box->button(QMessageBox::Ok)->click();
        },
        5 * kLong);
    Button("autoRunButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!seen->isEmpty() && Idle(), 5 * kLong);
    *box = *seen;
  }

  void CheckRunCommandsEnabled(bool enabled) {
    for (const char* name : kRunCommands) QCOMPARE(Button(name)->isEnabled(), enabled);
    for (const char* name : kRunMenuItems) QCOMPARE(Action(name)->isEnabled(), enabled);
  }

  // Every visible control and text of a guide's panel fits (see guidePanelsFitTheWindow).
  void CheckPanelFits(QWidget& panel, const QString& where) {
    // Laid out again after the words changed.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const auto say = [&where](const QWidget* w, const char* what) {
      return qPrintable(QStringLiteral("%1: %2 %3").arg(where, w->objectName(), QLatin1String(what)));
    };
    // The panel between the view and the status line, inside the window.
    const QRect place(panel.mapTo(&Dlg(), QPoint(0, 0)), panel.size());
    QVERIFY2(Dlg().rect().contains(place), say(&panel, "outside the window"));
    QVERIFY2(Dlg().View()->mapTo(&Dlg(), QPoint(0, Dlg().View()->height())).y() <= place.top(),
             say(&panel, "over the view"));
    QVERIFY2(place.bottom() < Dlg().StatusLine()->mapTo(&Dlg(), QPoint(0, 0)).y(), say(&panel, "over the status"));
    const auto scrolled = [&panel](const QWidget* w) {
      for (const QWidget* p = w->parentWidget(); p != nullptr && p != &panel; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
      return false;
    };
    int checked = 0;
    for (QWidget* w : panel.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&panel)) continue;
      if (scrolled(w)) {
        // The words or moves in their area: as wide as it, as high as they need (the
        // area scrolls the rest).
        if (w->parentWidget()->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget())) {
          QVERIFY2(w->width() <= w->parentWidget()->width(), say(w, "wider than its area"));
          if (w->hasHeightForWidth())
            QVERIFY2(w->height() >= w->heightForWidth(w->width()), say(w, "cut in its area"));
        }
        continue;
      }
      ++checked;
      const QRect r = w->geometry();
      QVERIFY2(w->parentWidget()->rect().contains(r), say(w, "outside its parent"));
      for (const QObject* o : w->parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (sibling == nullptr || sibling == w || !sibling->isVisibleTo(&panel) || sibling->isWindow()) continue;
        QVERIFY2(!r.intersects(sibling->geometry()),
                 qPrintable(QStringLiteral("%1: %2 over %3").arg(where, w->objectName(), sibling->objectName())));
      }
      if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
        if (label->wordWrap()) {
          QVERIFY2(label->height() >= label->heightForWidth(label->width()), say(w, "cut"));
        } else {
          QVERIFY2(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height(),
                   say(w, "cut"));
        }
      }
      if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QVERIFY2(button->width() >= button->sizeHint().width() &&
                     button->height() >= button->minimumSizeHint().height(),
                 say(w, "squeezed"));
      }
      if (const auto* slider = qobject_cast<const QSlider*>(w)) {
        QVERIFY2(slider->width() >= 3 * slider->height(), say(w, "squeezed"));
      }
    }
    QVERIFY2(checked >= 5, qPrintable(where));
  }

  void CheckStillUsable() {
    for (const char* name : {"viewUpButton", "viewDownButton", "viewLeftButton", "viewRightButton"})
      QVERIFY(Button(name)->isEnabled());
    for (const char* name : kFreeMenuItems) QVERIFY(Action(name)->isEnabled());
  }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }

  void init() {
    // Each test starts as a first session does.
    ClearStoredState();
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
    QVERIFY(m_dlg->View() != nullptr);
  }

  void cleanup() { m_dlg.reset(); }

  void startUpState() {
    QCOMPARE(Dlg().windowTitle(), QStringLiteral("Мирвалда v. 1.0b"));
    QCOMPARE(Dlg().windowTitle(), QStringLiteral("Мирвалда v. " MIRVALDA_VERSION));  // the build's version
    for (int ms = 100; ms <= 500; ms += 100) QCOMPARE(Action(Pace(ms))->isChecked(), ms == 100);
    QVERIFY(Action("logPanel")->isChecked());
    for (const char* name : kAllButtons) QVERIFY2(Button(name)->isEnabled(), name);
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Пауза"));
    QCOMPARE(Button("autoRunButton")->text(), QStringLiteral("Автосборка"));
    QCOMPARE(Button("shuffleButton")->text(), QStringLiteral("Перемешать"));
    QVERIFY(Log()->toPlainText().isEmpty());
    QVERIFY(Log()->isVisible());
    QVERIFY(Log()->isReadOnly());
    QCOMPARE(Log()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(SameRotation(Dlg().View3D().Camera().Orientation(), view::Quat{}));
    QCOMPARE(Dlg().View3D().Camera().Distance(), view::kStartDistance);
    for (int f = 1; f <= 6; ++f)
      for (int n = 1; n <= 9; ++n) QCOMPARE(Run().Cube().GetSticker(f, n), f);
  }

  // The template's 640 x 418 dialog units in the stand-in font come to 960 x 679
  // pixels of client area under the menu bar: the window starts at that size. The
  // view fills what the control column (from 525 units) and the status line and
  // the log box below it leave.
  void layoutInDialogUnits() {
    const CDialogUnits du(DialogFont());
    QCOMPARE(du.BaseX(), 6);
    QCOMPARE(du.BaseY(), 13);
    QCOMPARE(Dlg().size(), QSize(960, 679 + Dlg().MenuBar()->height()));
    QVERIFY(Dlg().minimumSize() != Dlg().maximumSize());
    QVERIFY(Dlg().windowFlags() & Qt::WindowMaximizeButtonHint);
    // "Автосборка" at 532, 207, 91 x 17 units; the log box at 7, 313, 625 x 98 units.
    const std::pair<const char*, QRect> buttons[] = {
        {"viewUpButton", QRect(845, 52, 45, 49)},    {"viewLeftButton", QRect(800, 112, 45, 49)},
        {"autoRunButton", QRect(798, 336, 137, 28)}, {"viewRightButton", QRect(890, 112, 45, 49)},
        {"viewDownButton", QRect(845, 169, 45, 49)}, {"smallStepButton", QRect(798, 299, 56, 26)},
        {"bigStepButton", QRect(879, 299, 56, 26)},  {"shuffleButton", QRect(798, 414, 137, 28)},
        {"pauseButton", QRect(798, 375, 137, 28)}};
    for (const auto& [name, place] : buttons) QCOMPARE(Button(name)->geometry(), place);
    QCOMPARE(Log()->geometry(), QRect(11, 509, 937, 159));
    QCOMPARE(Dlg().View()->mapTo(&Dlg(), QPoint(0, 0)), QPoint(0, Dlg().MenuBar()->height()));
    QCOMPARE(Dlg().View()->width(), du.X(525));
    const QRect status = Dlg().StatusLine()->geometry();
    QVERIFY(Dlg().View()->geometry().bottom() < status.top());
    QVERIFY(status.bottom() < Log()->geometry().top());
    QVERIFY(Dlg().View()->height() > 400);
  }

  // Resized or maximised, the column keeps to the right edge, the log box to the
  // bottom, the view fills the rest, and the cube stays in the middle of the view. In
  // a window too short for the log box below the column, the box ends where the
  // column begins.
  void resizeKeepsTheLayout_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("besideColumn");
    QTest::newRow("larger") << QSize(1200, 900) << false;
    QTest::newRow("smaller") << QSize(700, 520) << true;
    QTest::newRow("narrower") << QSize(700, 697) << false;
    // A bare X server has no window manager to maximise a window: the screen's size.
    QTest::newRow("screen") << QSize() << false;
  }
  void resizeKeepsTheLayout() {
    QFETCH(QSize, size);
    QFETCH(bool, besideColumn);
    const QSize start = Dlg().size();
    const QRect autoButton = Button("autoRunButton")->geometry();
    const QRect log = Log()->geometry();
    Dlg().resize(size.isValid() ? size : Dlg().screen()->availableGeometry().size());
    QTRY_VERIFY_WITH_TIMEOUT(Dlg().size() != start, kLong);
    QTest::qWait(100);
    const int dw = Dlg().width() - start.width();
    const int dh = Dlg().height() - start.height();
    QCOMPARE(Button("autoRunButton")->geometry(), autoButton.translated(dw, 0));
    QCOMPARE(Dlg().View()->width(), CDialogUnits(DialogFont()).X(525) + dw);
    const int logWidth = besideColumn ? Dlg().View()->width() - log.x() : log.width() + dw;
    QCOMPARE(Log()->geometry(), QRect(log.x(), log.y() + dh, logWidth, log.height()));
    const QImage image = Frame();
    QCOMPARE(image.size(), Dlg().View()->size() * Dlg().View()->devicePixelRatio());
    QVERIFY(Near(image.pixel(image.width() / 2, image.height() / 2), QColor(0, 0, 255), 0));
    const QRect blue = BoundingBox(image, QColor(0, 0, 255));
    QVERIFY2(std::abs(blue.center().x() - image.width() / 2) <= 1 &&
                 std::abs(blue.center().y() - image.height() / 2) <= 1,
             qPrintable(QStringLiteral("%1,%2 in %3x%4")
                            .arg(blue.center().x())
                            .arg(blue.center().y())
                            .arg(image.width())
                            .arg(image.height())));
  }

  // Down to the window's minimum size every button stays whole in the window and
  // clickable: no other control lies over it or reaches into it, the status line and
  // the log box included. The view and the log box give way.
  void everyButtonStaysClickable_data() {
    // 0: the start-up size; -1: the minimum.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("logShown");
    QTest::newRow("start-up") << 0 << 0 << true;
    QTest::newRow("900x650") << 900 << 650 << true;
    QTest::newRow("800x600") << 800 << 600 << true;
    QTest::newRow("700x520") << 700 << 520 << true;
    QTest::newRow("minimum width") << -1 << 0 << true;
    QTest::newRow("minimum height") << 0 << -1 << true;
    QTest::newRow("minimum") << -1 << -1 << true;
    QTest::newRow("minimum, log hidden") << -1 << -1 << false;
  }
  void everyButtonStaysClickable() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, logShown);
    if (!logShown) Action("logPanel")->trigger();
    const auto pick = [](int wanted, int start, int minimum) {
      return wanted == 0 ? start : wanted < 0 ? minimum : wanted;
    };
    const QSize size(pick(width, Dlg().width(), Dlg().minimumWidth()),
                     pick(height, Dlg().height(), Dlg().minimumHeight()));
    Dlg().resize(size);
    QTRY_COMPARE_WITH_TIMEOUT(Dlg().size(), size, kLong);
    QCOMPARE(Log()->isVisible(), logShown);
    const auto place = [this](const QWidget* w) { return QRect(w->mapTo(&Dlg(), QPoint(0, 0)), w->size()); };
    QList<const QWidget*> controls = {Dlg().MenuBar(), Dlg().View(), Dlg().StatusLine(), Log()};
    for (const char* name : kAllButtons) controls << Button(name);
    for (const char* name : kAllButtons) {
      const QPushButton* button = Button(name);
      const QRect at = place(button);
      QVERIFY2(button->isVisible(), name);
      QVERIFY2(Dlg().rect().contains(at), name);
      for (const QWidget* other : controls)
        QVERIFY2(other == button || !other->isVisible() || !at.intersects(place(other)),
                 qPrintable(QStringLiteral("%1 and %2").arg(QLatin1String(name), other->objectName())));
      QCOMPARE(Dlg().childAt(at.center()), button);
    }
  }

  // Tab order is the template order.
  void tabOrder() {
    QStringList order;
    for (const char* name : kAllButtons) order << QString::fromLatin1(name);
    order << QStringLiteral("log");
    QCOMPARE(Dlg().focusWidget(), static_cast<QWidget*>(Button("viewUpButton")));
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
      QWidget* next = Named<QWidget>(Dlg(), order[i])->nextInFocusChain();
      while (next->focusPolicy() == Qt::NoFocus || !next->isVisible()) next = next->nextInFocusChain();
      QCOMPARE(next->objectName(), order[i + 1]);
    }
  }

  // Every command's text with its access letter, and its keys, as the user knows them.
  void menuTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    const char* const rows[][3] = {
        {"newCube", "&Новый", "Ctrl+N"},
        {"open", "&Открыть", "Ctrl+O"},
        {"save", "&Сохранить", "Ctrl+S"},
        {"saveImage", "Со&хранить изображение…", ""},
        {"exit", "&Выход", "Ctrl+Q"},
        {"undo", "&Отменить", "Ctrl+Z"},
        {"redo", "&Повторить", "Ctrl+Shift+Z; Ctrl+Y"},
        {"typeMoves", "&Ввести ходы…", "Ctrl+M"},
        {"colours", "&Раскрасить кубик…", "Ctrl+E"},
        {"copyFacelets", "&Копировать как строку", "Ctrl+Shift+C"},
        {"pasteFacelets", "В&ставить строку", "Ctrl+Shift+V"},
        {"smallStep", "&Маленький шаг", "F6"},
        {"bigStep", "&Большой шаг", "F7"},
        {"autoRun", "&Автосборка", "F5"},
        {"pause", "&Пауза", "F8"},
        {"shuffle", "П&еремешать", "Ctrl+R"},
        {"pace100", "&100 мс", "Ctrl+1"},
        {"pace200", "&200 мс", "Ctrl+2"},
        {"pace300", "&300 мс", "Ctrl+3"},
        {"pace400", "&400 мс", "Ctrl+4"},
        {"pace500", "&500 мс", "Ctrl+5"},
        {"logPanel", "&Панель лога", "Ctrl+L"},
        {"letters", "&Буквенная запись ходов", ""},
        {"stickerLetters", "Буквы на &наклейках", ""},
        {"orange", "Оран&жевый вместо пурпурного", ""},
        {"hiddenFaces", "Вид с&зади и снизу", ""},
        {"homeView", "&Исходный вид", "Home"},
        {"followAlong", "Собрать сво&й кубик", "Ctrl+F9"},
        {"practice", "&Тренировка", "Shift+F9"},
        {"showAll", "Показывать &всё", ""},
        {"help", "&Справка", "F1"},
        {"about", "&О программе...", ""},
        // Only on the buttons.
        {"viewUp", "↑", "Ctrl+Up"},
        {"viewDown", "↓", "Ctrl+Down"},
        {"viewLeft", "←", "Ctrl+Left"},
        {"viewRight", "→", "Ctrl+Right"},
    };
    for (const auto& row : rows)
      QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1])
                            << QString::fromUtf8(row[2]);
  }
  void menuTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    const QAction* action = Action(name);
    QCOMPARE(action->text(), text);
    QCOMPARE(QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText), keys);
    // The keys work wherever the focus is in the window, also for commands no menu holds.
    QVERIFY(Dlg().actions().contains(action));
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
  }

  // The menus, in order, each with its commands in order ("-": a separator).
  void menusHoldTheirCommands() {
    QStringList menus;
    for (QAction* menu : Dlg().MenuBar()->actions()) {
      QStringList items;
      for (QAction* item : menu->menu()->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
      menus << menu->text() + QStringLiteral(": ") + items.join(QLatin1Char(' '));
    }
    QCOMPARE(
        menus,
        (QStringList{
            "&Файл: newCube open save saveImage - exit",
            "&Правка: undo redo - typeMoves colours - copyFacelets pasteFacelets",
            "&Шаги: smallStep bigStep - autoRun pause - shuffle", "&Задержка: pace100 pace200 pace300 pace400 pace500",
            "&Вид: logPanel letters stickerLetters orange hiddenFaces homeView - learn practice showAll machineSteps followAlong - language",
            "По&мощь: help - about"}));
  }

  void smallStepAfterStartUpWritesOneHeader() {
    Button("smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(Idle() && !Run().LogText().empty(), kLong);
    QVERIFY(Run().LogText().starts_with("Автомат #1:\r\n"));
    Button("smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), kLong);
    // From the solved cube the first two steps are one search turn each.
    QCOMPARE(Run().LogText(), std::string("Автомат #1:\r\nШаг 1: 6 \r\nШаг 2: 6 \r\n"));
    QCOMPARE(Log()->toPlainText(), QStringLiteral("АВТОМАТ #1:\nШАГ 1: 6 \nШАГ 2: 6 \n"));
  }

  void smallStepAfterShuffleWritesAStepLine() {
    Shuffle();
    Button("smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        Idle() && Run().LogText().ends_with("\r\n") && Utf8(Run().LogText()).contains(QStringLiteral("Шаг")),
        kLong);
    static const QRegularExpression shape(
        QStringLiteral("^Перемешан\\.\r\nАвтомат #1:\r\nШаг 1: ((?:[1-6]'? )+)\r\n$"));
    const QRegularExpressionMatch written = shape.match(Utf8(Run().LogText()));
    QVERIFY2(written.hasMatch(), Run().LogText().c_str());
    // Shown in capitals, one line per CR LF, with the same turns.
    static const QRegularExpression shown(
        QStringLiteral("^ПЕРЕМЕШАН\\.\nАВТОМАТ #1:\nШАГ 1: ((?:[1-6]'? )+)\n$"));
    const QRegularExpressionMatch box = shown.match(Log()->toPlainText());
    QVERIFY2(box.hasMatch(), qPrintable(Log()->toPlainText()));
    QCOMPARE(box.captured(1), written.captured(1));
  }

  // F1 opens the help beside the window, which stays in use: its sections, each stage
  // with its name and a picture the program drew, the keys and the notation, and a
  // find field that finds.
  void f1OpensTheHelp() {
    Dlg().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
    QTest::keyClick(&Dlg(), Qt::Key_F1);
    CHelpDlg* help = Dlg().Help();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(help->Sections(),
             (QStringList{"Клавиши", "Запись ходов", "Этапы сборки", "Раскраска кубика"}));
    const QString text = help->Text();
    const auto notYetGrey = [](const QImage& image) {
      const auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QRgb p = image.pixel(x, y);
          count += qRed(p) == channel(view::kNotYetGrey.r) && qGreen(p) == channel(view::kNotYetGrey.g) &&
                           qBlue(p) == channel(view::kNotYetGrey.b)
                       ? 1
                       : 0;
        }
      return count;
    };
    for (int stage = 0; stage < 7; ++stage) {
      QVERIFY2(text.contains(QStringLiteral("Этап %1 из 7: %2").arg(stage + 1).arg(StageName(stage))),
               qPrintable(StageName(stage)));
      const QImage picture = help->Picture(stage);
      QVERIFY(!picture.isNull());
      QCOMPARE(picture.size(), QSize(220, 220));
      // A cube on the background: a good part of the picture, in several colours.
      QSet<QRgb> colours;
      int cube = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
          const QRgb p = picture.pixel(x, y);
          colours.insert(p);
          cube += qRed(p) + qGreen(p) + qBlue(p) > 0 ? 1 : 0;
        }
      QVERIFY2(colours.size() >= 4, qPrintable(QString::number(colours.size())));
      QVERIFY2(cube > picture.width() * picture.height() / 5, qPrintable(QString::number(cube)));
      // Drawn with the stage's mask: the layers still to come grey.
      if (stage < 3) QVERIFY(notYetGrey(picture) > 100);
      if (stage > 0) QVERIFY(picture != help->Picture(stage - 1));
    }
    for (const char* part : {"F1", "Ctrl+Z", "R'", "R2", "y'", "Delete"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    help->FindField()->setText(QStringLiteral("двойка"));
    QVERIFY(help->FindNext());
    QCOMPARE(help->Browser()->textCursor().selectedText(), QStringLiteral("Двойка"));
    help->FindField()->setText(QStringLiteral("нет такого слова"));
    QVERIFY(!help->FindNext());
    // A section chosen in the list is brought into sight.
    Named<QListWidget>(*help, QStringLiteral("helpSections"))->setCurrentRow(3);
    QVERIFY(help->Browser()->verticalScrollBar()->value() > 0);
    for (QWidget* part : {static_cast<QWidget*>(help->Browser()), static_cast<QWidget*>(help->FindField())})
      QVERIFY(!part->accessibleName().isEmpty());
    // Kept: F1 again shows the same window.
    help->close();
    Dlg().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
    QTest::keyClick(&Dlg(), Qt::Key_F1);
    QCOMPARE(Dlg().Help(), help);
    QVERIFY(help->isVisible());
  }

  void pauseAndContinue() {
    Button("pauseButton")->click();
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Продолжить"));
    QVERIFY(Run().Paused());
    Button("pauseButton")->click();
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Пауза"));
    QVERIFY(!Run().Paused());
  }

  // The caption follows the flag, not the runs: a small step greys the button and
  // leaves its caption; afterwards the button is back with the same caption.
  void pauseCaptionOutlivesASmallStep() {
    Action("pace500")->trigger();  // 500 ms after the step's one turn: time to look
    Button("pauseButton")->click();
    Button("smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Button("pauseButton")->isEnabled() || Idle(), kLong);
    QVERIFY(Run().IsRunning());
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Продолжить"));
    CheckRunCommandsEnabled(false);
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), kLong);
    QVERIFY(Button("pauseButton")->isEnabled());
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Продолжить"));
    CheckRunCommandsEnabled(true);
  }

  // Each command of the run state enables its own button and menu items, and
  // nothing else; the view buttons and the other menu items are never touched.
  void stateEnablesItsControls_data() {
    QTest::addColumn<QString>("available");
    QTest::addColumn<QStringList>("enabled");
    const QStringList all = {"smallStepButton", "bigStepButton", "autoRunButton", "shuffleButton",
                             "pauseButton",     "newCube",       "open",          "save",
                             "smallStep",       "bigStep",       "autoRun"};
    QTest::newRow("all") << "file small big auto shuffle pause" << all;
    QTest::newRow("none") << "" << QStringList{};
    QTest::newRow("file") << "file" << QStringList{"newCube", "open", "save"};
    QTest::newRow("small") << "small" << QStringList{"smallStepButton", "smallStep"};
    QTest::newRow("big") << "big" << QStringList{"bigStepButton", "bigStep"};
    QTest::newRow("auto") << "auto" << QStringList{"autoRunButton", "autoRun"};
    QTest::newRow("shuffle") << "shuffle" << QStringList{"shuffleButton"};
    QTest::newRow("pause") << "pause" << QStringList{"pauseButton"};
  }
  void stateEnablesItsControls() {
    QFETCH(QString, available);
    QFETCH(QStringList, enabled);
    const QStringList on = available.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    RunState state = Run().State();
    state.kind = RunKind::kAuto;
    state.commands = RunCommands{.file = on.contains("file"),
                                 .smallStep = on.contains("small"),
                                 .bigStep = on.contains("big"),
                                 .autoRun = on.contains("auto"),
                                 .shuffle = on.contains("shuffle"),
                                 .pause = on.contains("pause")};
    ++state.revision;
    Dlg().StateChanged(state);
    for (const char* name :
         {"smallStepButton", "bigStepButton", "autoRunButton", "shuffleButton", "pauseButton"})
      QVERIFY2(Button(name)->isEnabled() == enabled.contains(name), name);
    for (const char* name : kRunMenuItems)
      QVERIFY2(Action(name)->isEnabled() == enabled.contains(name), name);
    CheckStillUsable();
  }

  // The pause flag gives the caption; the pace gives the one check mark of the
  // "Задержка" menu, and a pace that no item offers leaves the mark where it was.
  void stateCaptionAndPaceMark_data() {
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("checked");
    QTest::newRow("running, 100 ms") << false << 100 << "Пауза" << 100;
    QTest::newRow("paused, 200 ms") << true << 200 << "Продолжить" << 200;
    QTest::newRow("paused, 300 ms") << true << 300 << "Продолжить" << 300;
    QTest::newRow("running, 400 ms") << false << 400 << "Пауза" << 400;
    QTest::newRow("running, 500 ms") << false << 500 << "Пауза" << 500;
    QTest::newRow("paused, 1 ms (no item)") << true << 1 << "Продолжить" << 300;
    QTest::newRow("running, 250 ms (no item)") << false << 250 << "Пауза" << 300;
  }
  void stateCaptionAndPaceMark() {
    QFETCH(bool, paused);
    QFETCH(int, delayMs);
    QFETCH(QString, caption);
    QFETCH(int, checked);
    Action("pace300")->trigger();  // the mark starts on "300 мс"
    RunState state = Run().State();
    state.paused = paused;
    state.delayMs = delayMs;
    ++state.revision;
    Dlg().StateChanged(state);
    QCOMPARE(Button("pauseButton")->text(), caption);
    for (int ms = 100; ms <= 500; ms += 100) QCOMPARE(Action(Pace(ms))->isChecked(), ms == checked);
  }

  // A state that reaches the window after a newer one is not shown.
  void olderStateIsDropped() {
    RunState newer = Run().State();
    newer.revision += 2;
    newer.paused = true;
    RunState older = newer;
    older.revision -= 1;
    older.paused = false;
    older.kind = RunKind::kShuffle;
    older.commands = RunCommands::During(RunKind::kShuffle);
    Dlg().StateChanged(newer);
    Dlg().StateChanged(older);
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Продолжить"));
    for (const char* name : kAllButtons) QVERIFY(Button(name)->isEnabled());
  }

  // The log box shows the core's records in capitals, one line per record, a line
  // of moves growing move by move; LogCleared empties it.
  void logBoxShowsTheTextInCapitals() {
    Dlg().LogAdded(LogRecord::Header(1));
    LogRecord step = LogRecord::Step(12);
    Dlg().LogAdded(step);
    QCOMPARE(Log()->toPlainText(), QStringLiteral("АВТОМАТ #1:\nШАГ 12: "));
    step.moves.push_back({3, false});
    Dlg().LogUpdated(step);
    step.moves.push_back({6, true});
    Dlg().LogUpdated(step);
    QCOMPARE(Log()->toPlainText(), QStringLiteral("АВТОМАТ #1:\nШАГ 12: 3' 6 "));
    step.closed = true;
    Dlg().LogUpdated(step);
    Dlg().LogAdded(LogRecord::Total(16));
    QCOMPARE(Log()->toPlainText(),
             QStringLiteral("АВТОМАТ #1:\nШАГ 12: 3' 6 \nБЫЛО ПРОИЗВЕДЕНО: 16 ПОВОРОТ(ОВ).\n"));
    Dlg().LogCleared();
    QCOMPARE(Log()->toPlainText(), QString());
    Dlg().LogAdded(LogRecord::Note(LogNote::kLoaded));
    QCOMPARE(Log()->toPlainText(), QStringLiteral("ФАЙЛ ЗАГРУЖЕН.\n"));
  }

  void delayItemsCarryOneCheckMark_data() {
    QTest::addColumn<int>("ms");
    for (int ms = 100; ms <= 500; ms += 100) QTest::addRow("%d ms", ms) << ms;
    QTest::addRow("back to 100 ms") << 100;
  }
  void delayItemsCarryOneCheckMark() {
    QFETCH(int, ms);
    Action("pace300")->trigger();  // start from another item than the one chosen
    Action(Pace(ms))->trigger();
    for (int other = 100; other <= 500; other += 100) QCOMPARE(Action(Pace(other))->isChecked(), other == ms);
    QCOMPARE(Run().Delay(), ms);
  }

  void logPanelHidesAndShowsTheBox() {
    Action("newCube")->trigger();
    const QString text = Log()->toPlainText();
    QCOMPARE(text, QStringLiteral("ИНИЦИАЛИЗИРОВАН.\n"));
    const QSize size = Dlg().size();
    const QRect autoButton = Button("autoRunButton")->geometry();

    Action("logPanel")->trigger();
    QVERIFY(!Action("logPanel")->isChecked());
    QVERIFY(!Log()->isVisible());
    QCOMPARE(Dlg().size(), size);

    Action("logPanel")->trigger();
    QVERIFY(Action("logPanel")->isChecked());
    QVERIFY(Log()->isVisible());
    QCOMPARE(Log()->toPlainText(), text);
    QCOMPARE(Dlg().size(), size);
    QCOMPARE(Button("autoRunButton")->geometry(), autoButton);
  }

  // A worker that is not the auto run disables the pause button too.
  void shuffleDisablesCommands() {
    Action("pace500")->trigger();  // 25 ms a turn: long enough to look at the controls
    Button("shuffleButton")->click();
    // The worker hands its state to the window thread once it has started.
    QTRY_VERIFY_WITH_TIMEOUT(!Action("autoRun")->isEnabled() || Idle(), kLong);
    QVERIFY(Run().IsRunning());
    CheckRunCommandsEnabled(false);
    QVERIFY(!Button("pauseButton")->isEnabled());
    CheckStillUsable();
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), kLong);
    CheckRunCommandsEnabled(true);
    QVERIFY(Button("pauseButton")->isEnabled());
  }

  // The auto run keeps the pause button; held by the pause flag it waits before
  // its first step, which gives the test all the time it needs to look.
  void autoRunKeepsThePauseButton() {
    Shuffle();
    Button("pauseButton")->click();
    Button("autoRunButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(Run().IsPauseWaiting(), kLong);
    CheckRunCommandsEnabled(false);
    QVERIFY(Button("pauseButton")->isEnabled());
    CheckStillUsable();
    const std::string before = Run().LogText();
    QTest::qWait(300);
    QCOMPARE(Run().LogText(), before);  // held: nothing played

    // The view buttons redraw at once while the worker waits.
    const QImage still = Frame();
    const int drawn = Dlg().View3D().FramesDrawn();
    Button("viewLeftButton")->click();
    QCOMPARE(Dlg().View3D().FramesDrawn(), drawn + 1);
    QVERIFY(SameRotation(Dlg().View3D().Camera().Orientation(), view::Quat::AboutAxis(10.0f, 0.0f, 1.0f, 0.0f)));
    QVERIFY(Frame() != still);

    Run().SetDelay(1);
    Button("pauseButton")->click();
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Пауза"));
    QString box;
    AutoRunToEnd(&box);
    QVERIFY(box.startsWith(QStringLiteral("Внимание|Сборка завершена! (")));
    CheckRunCommandsEnabled(true);
    QVERIFY(Button("pauseButton")->isEnabled());
  }

  // The completion box waits for the user; after it closes the total line follows,
  // with the same count.
  void completionBoxAndTotalLine() {
    Shuffle();
    QString box;
    AutoRunToEnd(&box);
    static const QRegularExpression message(
        QStringLiteral("^Внимание\\|Сборка завершена! \\((\\d+) поворот\\(ов\\)\\)$"));
    const QRegularExpressionMatch m = message.match(box);
    QVERIFY2(m.hasMatch(), qPrintable(box));
    const QString total = QStringLiteral("Было произведено: %1 поворот(ов).\r\n").arg(m.captured(1));
    QTRY_VERIFY_WITH_TIMEOUT(Utf8(Run().LogText()).endsWith(total), kLong);
    QVERIFY(m.captured(1).toInt() > 0);
    QVERIFY(Log()->toPlainText().endsWith(
        QStringLiteral("БЫЛО ПРОИЗВЕДЕНО: %1 ПОВОРОТ(ОВ).\n").arg(m.captured(1))));
    for (int f = 1; f <= 6; ++f)
      for (int n = 1; n <= 9; ++n) QCOMPARE(Run().Cube().GetSticker(f, n), f);
    for (const char* name : kAllButtons) QVERIFY(Button(name)->isEnabled());
  }

  void saveAndOpenThroughTheDialogs() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Save the solved cube under a name typed without its extension.
    auto looked = std::make_shared<bool>(false);
    WhenModal<QFileDialog>([&dir, looked](QFileDialog* d) {
      *looked = d->acceptMode() == QFileDialog::AcceptSave &&
                d->nameFilters() == QStringList{"Zelto Files (*.zlt)"} &&
                d->defaultSuffix() == QStringLiteral("zlt") &&
                d->selectedFiles().value(0) == QDir::home().filePath(QStringLiteral("кубик.zlt"));
      d->setDirectory(dir.path());
      Type(d, QStringLiteral("solved"));
      static_cast<QDialog*>(d)->accept();
    });
    Action("save")->trigger();
    QVERIFY(*looked);
    std::string solved;
    for (int i = 0; i < 27; ++i) solved += "012345";
    QCOMPARE(ReadFile(dir.filePath("solved.zlt")), solved);

    // A shuffled cube saved over an existing file: the overwrite question comes.
    Shuffle();
    CCube shuffled = Run().Cube();
    auto asked = std::make_shared<bool>(false);
    WhenModal<QFileDialog>([&dir, asked](QFileDialog* d) {
      WhenModal<QMessageBox>([asked](QMessageBox* q) {
        *asked = true;
        q->button(QMessageBox::Yes)->click();
      });
      d->setDirectory(dir.path());
      Type(d, QStringLiteral("solved.zlt"));
      static_cast<QDialog*>(d)->accept();
    });
    Action("save")->trigger();
    QVERIFY(*asked);
    const std::string saved = ReadFile(dir.filePath("solved.zlt"));
    QCOMPARE(saved.size(), std::size_t{162});
    QVERIFY(saved != solved);

    // New, then Open brings the shuffled colours back.
    Action("newCube")->trigger();
    QCOMPARE(Run().Cube().GetSticker(2, 1), 2);
    auto opening = std::make_shared<bool>(false);
    WhenModal<QFileDialog>([&dir, opening](QFileDialog* d) {
      *opening = d->acceptMode() == QFileDialog::AcceptOpen && d->fileMode() == QFileDialog::ExistingFile &&
                 d->nameFilters() == QStringList{"Zelto Files (*.zlt)"};
      d->setDirectory(dir.path());
      Type(d, QStringLiteral("solved.zlt"));
      static_cast<QDialog*>(d)->accept();
    });
    Action("open")->trigger();
    QVERIFY(*opening);
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z)
          for (int s = 0; s < 6; ++s)
            QCOMPARE(Run().Cube().GetCubieColor(x, y, z, s), shuffled.GetCubieColor(x, y, z, s));
    QCOMPARE(Run().LogText(), std::string("Инициализирован.\r\nФайл загружен.\r\n"));
    QCOMPARE(Log()->toPlainText(), QStringLiteral("ИНИЦИАЛИЗИРОВАН.\nФАЙЛ ЗАГРУЖЕН.\n"));

    // Cancelling changes nothing.
    WhenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
    Action("open")->trigger();
    QCOMPARE(Run().LogText(), std::string("Инициализирован.\r\nФайл загружен.\r\n"));
    QCOMPARE(Run().Cube().GetCubieColor(0, 0, 0, 0), shuffled.GetCubieColor(0, 0, 0, 0));

    // Files that are not cube files: the error box names the file and says why on a
    // second line, and the cube on screen stays as it was. A named pipe with no writer
    // is refused at once; should Open wait on it, a late writer releases it after
    // kLong and the test fails instead of hanging.
    { std::ofstream(dir.filePath("empty.zlt").toStdString()); }
    const QString pipe = dir.filePath("pipe.zlt");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::pair<QString, QString> refusals[] = {
        {QStringLiteral("empty.zlt"), QStringLiteral("файл пуст.")},
        {QStringLiteral("pipe.zlt"), QStringLiteral("это именованный канал, а не обычный файл.")},
    };
    for (const auto& [name, reason] : refusals) {
      auto refused = std::make_shared<QString>();
      WhenModal<QFileDialog>([&dir, name, refused](QFileDialog* d) {
        WhenModal<QMessageBox>([refused](QMessageBox* box) {
          *refused = QStringLiteral("%1|%2|%3")
                         .arg(box->windowTitle(), box->text())
                         .arg(box->icon() == QMessageBox::Critical);
          box->button(QMessageBox::Ok)->click();
        });
        d->setDirectory(dir.path());
        Type(d, name);
        static_cast<QDialog*>(d)->accept();
      });
      std::atomic<bool> returned{false};
      std::atomic<bool> released{false};
      std::thread writer([&] {
        const QDeadlineTimer deadline(kLong);
        while (!returned && !deadline.hasExpired())
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (returned) return;
        // Succeeds only when someone waits to read the pipe.
        if (const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
          released = true;
          ::close(fd);
        }
      });
      Action("open")->trigger();
      returned = true;
      writer.join();
      QVERIFY2(!released, "Open waited for a writer on the pipe");
      QCOMPARE(*refused, QStringLiteral("Мирвалда v. " MIRVALDA_VERSION "|Ошибка при открытии.\n«") +
                             dir.filePath(name) + QStringLiteral("»: ") + reason + QStringLiteral("|1"));
      QCOMPARE(Run().LogText(), std::string("Инициализирован.\r\nФайл загружен.\r\n"));
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
          for (int z = 0; z < 3; ++z)
            for (int s = 0; s < 6; ++s)
              QCOMPARE(Run().Cube().GetCubieColor(x, y, z, s), shuffled.GetCubieColor(x, y, z, s));
    }
  }

  // A window operation called from another thread runs on the window thread and
  // returns only when it is done: here when the user has closed the error box.
  void errorBoxFromAWorkerWaitsForTheUser() {
    auto seen = std::make_shared<QString>();
    WhenModal<QMessageBox>([seen](QMessageBox* box) {
      *seen = QStringLiteral("%1|%2|%3")
                  .arg(box->windowTitle(), box->text())
                  .arg(box->icon() == QMessageBox::Critical);
      box->button(QMessageBox::Ok)->click();
    });
    std::atomic<bool> returned{false};
    std::thread worker([&] {
      Dlg().ErrorBox(Message::Value("Ошибка при записи."));
      returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(returned, kLong);
    worker.join();
    QCOMPARE(*seen, QStringLiteral("Мирвалда v. " MIRVALDA_VERSION "|Ошибка при записи.|1"));
  }

  void aboutBox() {
    auto seen = std::make_shared<QString>();
    WhenModal<QDialog>([seen](QDialog* about) {
      const auto* title = about->findChild<QLabel*>(QStringLiteral("title"));
      const auto* icon = about->findChild<QLabel*>(QStringLiteral("icon"));
      const auto* version = about->findChild<QLabel*>(QStringLiteral("version"));
      const auto* what = about->findChild<QLabel*>(QStringLiteral("what"));
      *seen = about->windowTitle() + QLatin1Char('|') + (title ? title->text() : QString()) +
              QLatin1Char('|') + QString::number(icon && !icon->pixmap().isNull()) + QLatin1Char('|') +
              (version ? version->text() : QString()) + QLatin1Char('|') + (what ? what->text() : QString());
      about->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    Action("about")->trigger();
    QCOMPARE(*seen, QStringLiteral("О программе|Мирвалда|1|Версия " MIRVALDA_VERSION
                                   "|Показывает кубик 3×3×3 и собирает его по слоям."));
  }

  void shortcuts() {
    Dlg().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
    QTest::keyClick(&Dlg(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Run().LogText(), std::string("Инициализирован.\r\n"));
    // F1 is the help's; the About box has no key of its own.
    QTest::keyClick(&Dlg(), Qt::Key_F1);
    QVERIFY(Dlg().Help() != nullptr && Dlg().Help()->isVisible());
    QVERIFY(Action("about")->shortcuts().isEmpty());
  }

  // ---- Rendering ---------------------------------------------------------------

  // Head on, only face 2 shows, exactly in its colour: nine blue stickers on the
  // black bodies, 2.4 units across in all, centred, on the black background.
  void startUpPictureIsTheBlueFace() {
    const QImage image = Frame();
    const QSize size = image.size();
    QVERIFY(Near(image.pixel(size.width() / 2, size.height() / 2), QColor(0, 0, 255), 0));
    const double scale = size.height() / (2 * kFrontDistance * std::tan(22.5 * view::kPi / 180.0));
    const QRect blue = BoundingBox(image, QColor(0, 0, 255));
    const double stickers = (2.4 - 2 * view::kStickerInset) * scale;
    QVERIFY2(std::abs(blue.width() - stickers) <= 2.0, qPrintable(QString::number(blue.width())));
    QVERIFY2(std::abs(blue.height() - stickers) <= 2.0, qPrintable(QString::number(blue.height())));
    QVERIFY(std::abs(blue.center().x() - size.width() / 2) <= 1);
    QVERIFY(std::abs(blue.center().y() - size.height() / 2) <= 1);
    // Outside the cube only the black background; inside it blue or the dark bodies.
    const double half = 1.2 * scale;
    const QRectF cube(size.width() / 2.0 - half, size.height() / 2.0 - half, 2 * half, 2 * half);
    int other = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        const bool inside = cube.adjusted(-1, -1, 1, 1).contains(x + 0.5, y + 0.5);
        const bool dark = std::max({qRed(p), qGreen(p), qBlue(p)}) < 40;
        if (!inside && !Near(p, QColor(0, 0, 0))) ++other;
        // The stickers' edges may blend blue into the bodies' black (multisampling).
        const bool blueOrDark = qRed(p) < 40 && qGreen(p) < 40;
        if (inside && !dark && !Near(p, QColor(0, 0, 255)) && !blueOrDark) ++other;
      }
    QCOMPARE(other, 0);
  }

  // Between any two neighbouring stickers of the front lies a dark gap, so that two
  // stickers of one colour still read as two.
  void stickersAreSeparatedByDarkGaps() {
    const QImage image = Frame();
    const auto dark = [&](float x, float y) {
      const QRgb p = image.pixel(FrontPoint(image.size(), x, y));
      return std::max({qRed(p), qGreen(p), qBlue(p)}) < 40;
    };
    for (float along : {-0.8f, 0.0f, 0.8f})
      for (float gap : {-0.4f, 0.4f}) {
        QVERIFY2(dark(gap, along), qPrintable(QStringLiteral("column gap at %1, %2").arg(gap).arg(along)));
        QVERIFY2(dark(along, gap), qPrintable(QStringLiteral("row gap at %1, %2").arg(along).arg(gap)));
        QVERIFY(Near(image.pixel(FrontPoint(image.size(), along, gap + 0.4f)), QColor(0, 0, 255), 0));
      }
  }

  // Each view button turns the view by 10 degrees and draws the frame before its
  // handler returns; the frame then reaches the screen without being drawn again.
  void viewButtonsDrawAtOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::newRow("top") << "viewUpButton" << 10.0f << 0.0f;
    QTest::newRow("bottom") << "viewDownButton" << -10.0f << 0.0f;
    QTest::newRow("left") << "viewLeftButton" << 0.0f << 10.0f;
    QTest::newRow("right") << "viewRightButton" << 0.0f << -10.0f;
  }
  void viewButtonsDrawAtOnce() {
    QFETCH(QString, button);
    QFETCH(float, dx);
    QFETCH(float, dy);
    auto* view = Dlg().View();
    int shown = 0;
    connect(view, &CGLView::frameSwapped, this, [&shown] { ++shown; });
    QTest::qWait(100);  // let the start-up frames settle
    const int drawn = Dlg().View3D().FramesDrawn();
    const int shownBefore = shown;
    for (int press = 1; press <= 2; ++press) {
      Button(button)->click();
      QCOMPARE(Dlg().View3D().FramesDrawn(), drawn + press);
      const view::Quat want = view::Quat::AboutAxis(dx * static_cast<float>(press), 1.0f, 0.0f, 0.0f) *
                              view::Quat::AboutAxis(dy * static_cast<float>(press), 0.0f, 1.0f, 0.0f);
      QVERIFY(SameRotation(Dlg().View3D().Camera().Orientation(), want));
      QTRY_VERIFY_WITH_TIMEOUT(shown > shownBefore + press - 1, kLong);
    }
    QTest::qWait(100);
    QCOMPARE(Dlg().View3D().FramesDrawn(), drawn + 2);
  }

  void topButtonShowsTheTopFace() {
    Button("viewUpButton")->click();
    QVERIFY(SameRotation(Dlg().View3D().Camera().Orientation(), view::Quat::AboutAxis(10.0f, 1.0f, 0.0f, 0.0f)));
    const QImage image = Frame();
    const QRect blue = TintBox(image, QColor(0, 0, 255));
    const QRect yellow = TintBox(image, QColor(255, 255, 0));
    QVERIFY(!yellow.isEmpty());
    QVERIFY2(yellow.bottom() <= blue.top() + 1,
             qPrintable(QStringLiteral("%1 %2").arg(yellow.bottom()).arg(blue.top())));
    QVERIFY(TintBox(image, CodeColour(2)).isEmpty());  // no side face yet
  }

  void leftButtonShowsTheLeftFace() {
    Button("viewLeftButton")->click();
    QVERIFY(SameRotation(Dlg().View3D().Camera().Orientation(), view::Quat::AboutAxis(10.0f, 0.0f, 1.0f, 0.0f)));
    const QImage image = Frame();
    const QRect blue = TintBox(image, QColor(0, 0, 255));
    const QRect red = TintBox(image, QColor(255, 0, 0));
    QVERIFY(!red.isEmpty());
    QVERIFY(red.right() <= blue.left() + 1);
  }

  // The nine stickers of the front, sampled at their centres, show what the model
  // says after the turns.
  void frontFollowsTheModel_data() {
    QTest::addColumn<QString>("moves");
    QTest::newRow("face 2") << "2";
    QTest::newRow("face 2 back") << "2'";
    QTest::newRow("face 3") << "3";
    QTest::newRow("face 6 back") << "6'";
    QTest::newRow("top, right, then front") << "6 3 2";
  }
  void frontFollowsTheModel() {
    QFETCH(QString, moves);
    {
      std::lock_guard lock(Run().CubeMutex());
      const ParseResult parsed = ParseMoves(moves.toStdString());
      QVERIFY(parsed.ok);
      PlayMoves(Run().Cube(), parsed.moves);
    }
    Dlg().DrawNow();
    const QImage image = Frame();
    int changed = 0;
    for (int n = 1; n <= 9; ++n) {
      const int r = (n - 1) / 3;
      const int c = (n - 1) % 3;
      const QPoint at = FrontPoint(image.size(), (c - 1) * 0.8f, (1 - r) * 0.8f);
      const int code = Run().Cube().GetSticker(2, n) - 1;
      if (code != 1) ++changed;
      QVERIFY2(Near(image.pixel(at), CodeColour(code)),
               qPrintable(QStringLiteral("sticker %1: %2").arg(n).arg(QColor(image.pixel(at)).name())));
    }
    if (!moves.startsWith(QLatin1Char('2'))) QVERIFY(changed > 0);  // the picture did change
  }

  // A code no cube has (a damaged file) shows grey, not the colour drawn there before.
  void unknownCodeIsDrawnGrey() {
    {
      std::lock_guard lock(Run().CubeMutex());
      Run().Cube().SetCubieColor(1, 1, 2, 1, 7);  // the front centre
    }
    Dlg().DrawNow();
    const QImage image = Frame();
    const QPoint centre = FrontPoint(image.size(), 0.0f, 0.0f);
    QVERIFY2(Near(image.pixel(centre), QColor(128, 128, 128)),
             qPrintable(QColor(image.pixel(centre)).name()));
    QVERIFY(Near(image.pixel(FrontPoint(image.size(), 0.8f, 0.0f)), QColor(0, 0, 255), 0));
  }

  void thirtySixTopPressesRestoreTheView() {
    const QImage start = Frame();
    for (int i = 0; i < 36; ++i) Button("viewUpButton")->click();
    QVERIFY(SameRotation(Dlg().View3D().Camera().Orientation(), view::Quat{}));
    const QImage after = Frame();
    // A full turn in single precision may move an edge pixel, no more.
    const int differing = Differing(start, after);
    QVERIFY2(differing <= 8, qPrintable(QString::number(differing)));
  }

  // "Выход" ends the modal run of the window, and the program with status 0.
  void exitCommandEndsWithStatusZero() {
    m_dlg.reset();
    auto found = std::make_shared<bool>(false);
    WhenModal<CCubeDlg>([found](CCubeDlg* dlg) {
      *found = true;
      Named<QAction>(*dlg, "exit")->trigger();
    });
    // The program's own command line, not this test program's (which may name tests).
    QCOMPARE(static_cast<CCubeApp*>(qApp)->Run(QStringList{QStringLiteral("mirvalda")}), 0);
    QVERIFY(*found);
  }

  // Run with the toolkit scaled by 2 (MIRVALDA_TEST_RATIO=2): the view's buffer has
  // twice the pixels of its size on the screen, so the picture stays sharp.
  void devicePixelRatioIsTwo() {
    const int ratio = qEnvironmentVariableIntValue("MIRVALDA_TEST_RATIO");
    if (ratio == 0) QSKIP("for the run at a device pixel ratio of 2");
    QCOMPARE(Dlg().View()->devicePixelRatio(), static_cast<qreal>(ratio));
    const QImage image = Frame();
    QCOMPARE(image.size(), Dlg().View()->size() * ratio);
    QCOMPARE(Dlg().size(), QSize(960, 679 + Dlg().MenuBar()->height()));
  }

  // ---- The view in motion --------------------------------------------------------

  // A turn's layer is drawn turned back by what is left of it: with all of it left
  // the picture is the one before the turn, whichever face and way.
  void turnStartsFromTheOldPicture_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("dir");
    for (int face : {2, 3, 6, 1})
      for (bool dir : {true, false}) QTest::addRow("face %d %s", face, dir ? "cw" : "ccw") << face << dir;
  }
  void turnStartsFromTheOldPicture() {
    QFETCH(int, face);
    QFETCH(bool, dir);
    // Tilted so that three faces show.
    Dlg().View3D().Camera().SetOrientation(view::Quat::AboutAxis(25.0f, 1.0f, 0.0f, 0.0f) *
                                  view::Quat::AboutAxis(face == 1 ? -30.0f : 30.0f, 0.0f, 1.0f, 0.0f));
    if (face == 1) Dlg().View3D().Camera().TurnOnScreen(-60.0f, 1.0f, 0.0f, 0.0f);
    const QImage before = RenderWith(nullptr);
    {
      std::lock_guard lock(Run().CubeMutex());
      Run().Cube().TurnFace(face, dir);
    }
    const QImage after = RenderWith(nullptr);
    const view::LayerTurn start = view::TurnStill(face, dir, 0.0f);
    const view::LayerTurn half = view::TurnStill(face, dir, 0.5f);
    const int total = before.width() * before.height();
    const int moved = Differing(before, after);
    QVERIFY2(moved > total / 200, qPrintable(QString::number(moved)));
    // Only edge pixels may differ after a rotation by exactly a quarter in floats.
    const int fromStart = Differing(before, RenderWith(&start));
    QVERIFY2(fromStart < moved / 10, qPrintable(QStringLiteral("%1 of %2").arg(fromStart).arg(moved)));
    const QImage mid = RenderWith(&half);
    QVERIFY(Differing(mid, before) > total / 400);
    QVERIFY(Differing(mid, after) > total / 400);
    const view::LayerTurn done = view::TurnStill(face, dir, 1.0f);
    QCOMPARE(Differing(RenderWith(&done), after), 0);
  }

  // Only the sides that can be seen are drawn, and back sides are culled: a layer
  // half-way through its turn, seen from either side, still closes the cube, with
  // the cut between the layer and the rest drawn on both sides.
  void aTurningLayerLeavesNoHoles_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<float>("tilt");
    for (int face = 1; face <= 6; ++face)
      for (float tilt : {35.0f, -35.0f}) QTest::addRow("face %d tilt %g", face, double(tilt)) << face << tilt;
  }
  void aTurningLayerLeavesNoHoles() {
    QFETCH(int, face);
    QFETCH(float, tilt);
    // Three faces and the turning layer's cut in sight.
    Dlg().View3D().Camera().SetOrientation(
        view::Quat::AboutAxis(tilt, 1.0f, 0.0f, 0.0f) *
        view::Quat::AboutAxis(face == 1 || face == 6 ? 20.0f : tilt, 0.0f, 1.0f, 0.0f));
    const QImage still = RenderWith(nullptr);
    QCOMPARE(EnclosedBackground(still), 0);
    for (float degrees : {30.0f, 45.0f, -60.0f}) {
      const view::LayerTurn turn{face, degrees};
      const QImage moving = RenderWith(&turn);
      QVERIFY(Differing(moving, still) > 0);
      QCOMPARE(EnclosedBackground(moving), 0);
    }
  }

  // Drawing the cube leaves the context's culling as it found it, whatever it was.
  void drawingLeavesTheCullingAsItWas() {
    CGLView* v = Dlg().View();
    v->makeCurrent();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CW);
    {
      std::lock_guard lock(Run().CubeMutex());
      view::RenderScene(Run().Cube(), Dlg().View3D().Camera(), 64, 48, nullptr);
    }
    GLint mode = 0;
    GLint front = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &mode);
    glGetIntegerv(GL_FRONT_FACE, &front);
    const bool enabled = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    v->doneCurrent();
    v->RequestFrame();
    QVERIFY(enabled);
    QCOMPARE(mode, GLint(GL_FRONT));
    QCOMPARE(front, GLint(GL_CW));
  }

  // A repaint that would draw the frame already in the view's buffer only shows it
  // again; a change that the view was not told of, or a new size, is drawn.
  void aRepaintDrawsOnlyWhatChanged() {
    QTest::qWait(100);  // let the start-up frames settle
    const QImage start = Frame();
    int drawn = Dlg().View3D().FramesDrawn();
    Dlg().View()->update();
    QTest::qWait(100);
    QCOMPARE(Dlg().View3D().FramesDrawn(), drawn);
    QCOMPARE(Differing(Frame(), start), 0);

    {
      std::lock_guard lock(Run().CubeMutex());
      Run().Cube().TurnFace(6, true);  // the front's top row changes colour
    }
    Dlg().View()->update();
    QTRY_COMPARE_WITH_TIMEOUT(Dlg().View3D().FramesDrawn(), drawn + 1, kLong);
    QCOMPARE(Differing(Frame(), RenderWith(nullptr)), 0);
    QVERIFY(Differing(Frame(), start) > 0);

    drawn = Dlg().View3D().FramesDrawn();
    Dlg().resize(Dlg().size() + QSize(40, 30));
    QTRY_VERIFY_WITH_TIMEOUT(Dlg().View3D().FramesDrawn() > drawn, kLong);
    QCOMPARE(Frame().size(), Dlg().View()->size() * Dlg().View()->devicePixelRatio());
  }

  // The window draws its first frame once, however often the toolkit asks for it
  // before it reaches the screen.
  void theFirstFrameIsDrawnOnce() {
    m_dlg.reset();
    ClearStoredState();
    m_dlg = std::make_unique<CCubeDlg>();
    int shown = 0;
    connect(Dlg().View(), &CGLView::frameSwapped, this, [&shown] { ++shown; });
    m_dlg->show();
    QTRY_VERIFY_WITH_TIMEOUT(shown > 0, kLong);
    QCOMPARE(Dlg().View3D().FramesDrawn(), 1);
  }

  // A turn reported by the run shows moving: a frame in the middle differs from the
  // picture before and from the one after, which is the model's new state.
  void midTurnFrameDiffersFromBothEnds() {
    Button("viewUpButton")->click();
    Button("viewLeftButton")->click();
    const QImage before = Frame();
    {
      std::lock_guard lock(Run().CubeMutex());
      Run().Cube().TurnFace(2, true);
    }
    Dlg().TurnPlayed(2, true, 500);  // as a worker reports it: 250 ms of movement
    QTRY_VERIFY_WITH_TIMEOUT(Dlg().View3D().Animating(), kLong);
    QTest::qWait(60);
    const QImage mid = Frame();
    const bool stillMoving = Dlg().View3D().Animating();
    QTRY_VERIFY_WITH_TIMEOUT(!Dlg().View3D().Animating(), kLong);
    QTest::qWait(50);
    const QImage after = Frame();
    QVERIFY(stillMoving);
    QVERIFY2(Differing(mid, before) > 50, qPrintable(QString::number(Differing(mid, before))));
    QVERIFY2(Differing(mid, after) > 50, qPrintable(QString::number(Differing(mid, after))));
    QCOMPARE(Differing(after, RenderWith(nullptr)), 0);
  }

  // How long a turn moves: 60 % of the pause, at most 250 ms, none below a frame.
  void animationTakesPartOfThePace_data() {
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("animationMs");
    QTest::newRow("no pause") << 0 << 0;
    QTest::newRow("shuffle at 100 ms") << 5 << 0;
    QTest::newRow("shuffle at 500 ms") << 25 << 0;
    QTest::newRow("40 ms") << 40 << 24;
    QTest::newRow("100 ms") << 100 << 60;
    QTest::newRow("400 ms") << 400 << 240;
    QTest::newRow("500 ms") << 500 << 250;
    QTest::newRow("2000 ms") << 2000 << 250;
  }
  void animationTakesPartOfThePace() {
    QFETCH(int, delayMs);
    QFETCH(int, animationMs);
    QCOMPARE(CTurnAnimation::DurationMs(delayMs), animationMs);
    CTurnAnimation animation;
    const auto t0 = CTurnAnimation::Clock::now();
    QCOMPARE(animation.Start(3, true, delayMs, t0), animationMs > 0);
    QCOMPARE(animation.At(t0).has_value(), animationMs > 0);
    QVERIFY(!animation.At(t0 + std::chrono::milliseconds(animationMs)).has_value());
  }

  // The animation is presentation only: the same cube assembled with and without
  // it gives the same log and the same count.
  void runLogAndCountsUnchangedByAnimation() {
    const auto assemble = [this](int delay, bool* animated) {
      Action("newCube")->trigger();
      {
        std::lock_guard lock(Run().CubeMutex());
        PlayMoves(Run().Cube(), ParseMoves("3 6 2' 5").moves);
      }
      Run().SetDelay(delay);
      QTimer watch;
      connect(&watch, &QTimer::timeout, this, [&] { *animated = *animated || Dlg().View3D().Animating(); });
      watch.start(5);
      QString box;
      AutoRunToEnd(&box);
      return box + QLatin1Char('|') + Utf8(Run().LogText());
    };
    bool animatedQuick = false;
    bool animatedPaced = false;
    const QString quick = assemble(0, &animatedQuick);
    const QString paced = assemble(100, &animatedPaced);
    QVERIFY(!animatedQuick);
    QVERIFY(animatedPaced);
    QVERIFY(quick.contains(QStringLiteral("Было произведено: ")));
    QCOMPARE(paced, quick);
  }

  // Nothing is drawn while nothing moves, after start-up and after a turn's end.
  void noFramesWhileIdle() {
    QTest::qWait(200);
    int drawn = Dlg().View3D().FramesDrawn();
    QTest::qWait(700);
    QCOMPARE(Dlg().View3D().FramesDrawn(), drawn);
    Dlg().TurnPlayed(2, true, 300);
    QTRY_VERIFY_WITH_TIMEOUT(Dlg().View3D().Animating(), kLong);
    QTRY_VERIFY_WITH_TIMEOUT(!Dlg().View3D().Animating(), kLong);
    QTest::qWait(100);
    QVERIFY(Dlg().View3D().FramesDrawn() > drawn + 1);  // it did move
    drawn = Dlg().View3D().FramesDrawn();
    QTest::qWait(700);
    QCOMPARE(Dlg().View3D().FramesDrawn(), drawn);
  }

  // A left drag turns the cube like a trackball, the wheel zooms, and "Исходный
  // вид" (Home) brings back the start-up picture.
  void dragWheelAndHome() {
    const QImage start = Frame();
    QWidget* v = Dlg().View();
    // Off the cube: a drag that starts on a sticker turns that face instead.
    const QPoint c(v->width() / 10, v->height() / 10);

    Drag(c, c + QPoint(60, 0));  // right: the left face comes round
    QImage image = Frame();
    QVERIFY(Differing(image, start) > 100);
    QVERIFY(!TintBox(image, QColor(255, 0, 0)).isEmpty());
    QVERIFY(TintBox(image, QColor(255, 0, 0)).right() <= TintBox(image, QColor(0, 0, 255)).left() + 1);
    HomeView();
    QCOMPARE(Differing(Frame(), start), 0);

    Drag(c, c + QPoint(0, 60));  // down: the top comes towards the viewer
    image = Frame();
    QVERIFY(!TintBox(image, QColor(255, 255, 0)).isEmpty());
    QVERIFY(TintBox(image, QColor(255, 255, 0)).bottom() <= TintBox(image, QColor(0, 0, 255)).top() + 1);
    HomeView();
    QCOMPARE(Differing(Frame(), start), 0);

    const int width = BoundingBox(start, QColor(0, 0, 255)).width();
    Wheel(c, 3);  // away from the user: nearer
    QVERIFY(Dlg().View3D().Camera().Distance() < view::kStartDistance);
    QVERIFY(BoundingBox(Frame(), QColor(0, 0, 255)).width() > width);
    Wheel(c, -6);
    QVERIFY(BoundingBox(Frame(), QColor(0, 0, 255)).width() < width);
    // Home by its key too.
    Dlg().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
    QTest::keyClick(&Dlg(), Qt::Key_Home);
    QCOMPARE(Differing(Frame(), start), 0);
  }

  // What the display sends to the view's own window reaches the view as if it had
  // been sent to the view: a drag off the cube turns the view, a click gives the view
  // the focus, the wheel zooms, and a drag that starts on a sticker turns its face.
  void theViewsWindowPassesTheDisplaysInputOn() {
    QWindow* surface = Dlg().View()->NativeWindow();
    QVERIFY(surface != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(surface->isExposed(), kLong);
    Button("shuffleButton")->setFocus();
    const QImage start = Frame();
    const QPoint c(Dlg().View()->width() / 10, Dlg().View()->height() / 10);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, c);
    QVERIFY(Dlg().View()->hasFocus());
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(surface, c + QPoint(15 * i, 0));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, c + QPoint(60, 0));
    const QImage turned = Frame();
    QVERIFY(Differing(turned, start) > 100);
    QVERIFY(!TintBox(turned, QColor(255, 0, 0)).isEmpty());  // the left face came round
    HomeView();

    QWheelEvent wheel(c, surface->mapToGlobal(c), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(surface, &wheel);
    QVERIFY(Dlg().View3D().Camera().Distance() < view::kStartDistance);
    HomeView();

    // The front's top left sticker dragged to the right: the top layer turns.
    const QPoint sticker =
        BoundingBox(Frame(), QColor(0, 0, 255)).topLeft() / Dlg().View()->devicePixelRatio() + QPoint(8, 8);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, sticker);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(surface, sticker + QPoint(10 * i, 0));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, sticker + QPoint(40, 0));
    const auto solved = [this] {
      for (int f = 1; f <= 6; ++f)
        for (int n = 1; n <= 9; ++n)
          if (Run().Cube().GetSticker(f, n) != f) return false;
      return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(Idle() && !solved(), kLong);
  }

  void zoomStaysWithinLimits() {
    const QPoint c = Dlg().View()->rect().center();
    Wheel(c, 100);
    QCOMPARE(Dlg().View3D().Camera().Distance(), view::kMinDistance);
    QVERIFY(Near(Frame().pixel(Frame().width() / 2, Frame().height() / 2), QColor(0, 0, 255), 0));
    Wheel(c, -200);
    QCOMPARE(Dlg().View3D().Camera().Distance(), view::kMaxDistance);
  }

  // With the focus on the view, the arrow keys act as the view buttons.
  void arrowKeysTurnTheView_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::newRow("up") << int(Qt::Key_Up) << 10.0f << 0.0f;
    QTest::newRow("down") << int(Qt::Key_Down) << -10.0f << 0.0f;
    QTest::newRow("left") << int(Qt::Key_Left) << 0.0f << 10.0f;
    QTest::newRow("right") << int(Qt::Key_Right) << 0.0f << -10.0f;
  }
  void arrowKeysTurnTheView() {
    QFETCH(int, key);
    QFETCH(float, dx);
    QFETCH(float, dy);
    Dlg().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
    QTest::mouseClick(Dlg().View(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Dlg().View()));
    const int drawn = Dlg().View3D().FramesDrawn();
    QTest::keyClick(Dlg().View(), static_cast<Qt::Key>(key));
    QCOMPARE(Dlg().View3D().FramesDrawn(), drawn + 1);
    QVERIFY(SameRotation(Dlg().View3D().Camera().Orientation(), view::Quat::AboutAxis(dx, 1.0f, 0.0f, 0.0f) *
                                                           view::Quat::AboutAxis(dy, 0.0f, 1.0f, 0.0f)));
  }

  // Esc no longer closes the window; the close box, Ctrl+Q and "Выход" still do.
  void escapeKeepsTheWindow() {
    Dlg().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
    for (QWidget* w : {static_cast<QWidget*>(&Dlg()), static_cast<QWidget*>(Button("autoRunButton")),
                       static_cast<QWidget*>(Log())}) {
      w->setFocus();
      QTest::keyClick(w, Qt::Key_Escape);
      QVERIFY(Dlg().isVisible());
    }
  }

  // Every button says what it does; the view buttons show arrows.
  void buttonsHaveTipsAndArrows() {
    for (const char* name : kAllButtons) {
      const QString tip = Button(name)->toolTip();
      QVERIFY2(tip.size() > 10, name);
      QVERIFY(tip.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))));
    }
    QCOMPARE(Button("viewUpButton")->text(), QStringLiteral("↑"));
    QCOMPARE(Button("viewLeftButton")->text(), QStringLiteral("←"));
    QCOMPARE(Button("viewRightButton")->text(), QStringLiteral("→"));
    QCOMPARE(Button("viewDownButton")->text(), QStringLiteral("↓"));
  }

  // Access keys: each menu title and each item of a menu has its own letter.
  void menusHaveAccessKeys() {
    QSet<QString> titles;
    for (QAction* menu : Dlg().MenuBar()->actions()) {
      const QString key = QKeySequence::mnemonic(menu->text()).toString();
      QVERIFY2(!key.isEmpty(), qPrintable(menu->text()));
      QVERIFY(!titles.contains(key));
      titles.insert(key);
      QSet<QString> items;
      for (QAction* item : menu->menu()->actions()) {
        if (item->isSeparator()) continue;
        const QString itemKey = QKeySequence::mnemonic(item->text()).toString();
        QVERIFY2(!itemKey.isEmpty() && !items.contains(itemKey), qPrintable(item->text()));
        items.insert(itemKey);
      }
    }
  }

  // Shortcuts for the buttons that have no menu item, and for the menu items.
  void buttonAndItemShortcuts() {
    Dlg().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
    Button("autoRunButton")->setFocus();
    QTest::keyClick(&Dlg(), Qt::Key_F8);
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Продолжить"));
    QTest::keyClick(&Dlg(), Qt::Key_F8);
    QCOMPARE(Button("pauseButton")->text(), QStringLiteral("Пауза"));
    QTest::keyClick(&Dlg(), Qt::Key_Left, Qt::ControlModifier);
    QVERIFY(SameRotation(Dlg().View3D().Camera().Orientation(), view::Quat::AboutAxis(10.0f, 0.0f, 1.0f, 0.0f)));
    QTest::keyClick(&Dlg(), Qt::Key_3, Qt::ControlModifier);
    QVERIFY(Action("pace300")->isChecked());
    QCOMPARE(Run().Delay(), 300);
    QTest::keyClick(&Dlg(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!Log()->isVisible());
    QTest::keyClick(&Dlg(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(Log()->isVisible());
    Run().SetDelay(1);
    QTest::keyClick(&Dlg(), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(Idle() && Run().LogText().ends_with("Перемешан.\r\n"), kLong);
    QTest::keyClick(&Dlg(), Qt::Key_F6);
    QTRY_VERIFY_WITH_TIMEOUT(Idle() && Utf8(Run().LogText()).contains(QStringLiteral("Автомат #1")), kLong);
  }

  // Hidden, the log box gives its room to the view.
  void hiddenLogGivesItsRoomToTheView() {
    const int height = Dlg().View()->height();
    Action("logPanel")->trigger();
    QVERIFY(Dlg().View()->height() >= height + Log()->height());
    QVERIFY(Dlg().StatusLine()->geometry().bottom() < Dlg().View()->parentWidget()->height());
    const QImage image = Frame();
    QCOMPARE(image.height(), Dlg().View()->height() * static_cast<int>(Dlg().View()->devicePixelRatio()));
    QVERIFY(Near(image.pixel(image.width() / 2, image.height() / 2), QColor(0, 0, 255), 0));
    Action("logPanel")->trigger();
    QCOMPARE(Dlg().View()->height(), height);
  }

  // During a run the log shows its newest line; scrolled up, it stays put until the
  // user scrolls back to the end.
  void logFollowsUnlessScrolledUp() {
    QScrollBar* bar = Log()->verticalScrollBar();
    const auto lines = [this](int count, int face) {
      for (int i = 0; i < count; ++i)
        Dlg().LogAdded([&] {
          LogRecord step = LogRecord::Step(i + 1);
          step.moves = {{face, true}, {6, false}};
          step.closed = true;
          return step;
        }());
    };
    lines(100, 3);
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    bar->setValue(5);
    lines(20, 2);
    QCOMPARE(bar->value(), 5);
    bar->setValue(bar->maximum());
    lines(20, 1);
    QCOMPARE(bar->value(), bar->maximum());
    // And during a real run.
    Shuffle();
    Run().SetDelay(1);
    QString box;
    AutoRunToEnd(&box);
    QCOMPARE(bar->value(), bar->maximum());
  }

  // The status line: the stage in words, while idle the stage the cube is at (that
  // of its plan's next step that turns something, "Кубик собран" when solved); "ход k
  // из N" with a bar during an automatic run, N worked out beforehand; a run held by
  // the pause; a small step without a turn.
  void statusLineTellsWhereTheRunIs() {
    CStatusLine* status = Dlg().StatusLine();
    QCOMPARE(status->Text(), QStringLiteral("Кубик собран"));
    Shuffle();
    CCube copy;
    {
      std::lock_guard lock(Run().CubeMutex());
      copy = Run().Cube();
    }
    QCOMPARE(status->Text(), StageName(StageToDo(PlanSolution(copy))));
    const int planned = RunAssembly(copy).turns;
    QVERIFY(planned > 0);
    Button("pauseButton")->click();
    Run().SetDelay(20);
    auto seen = std::make_shared<bool>(false);
    WhenModal<QMessageBox>(
        [seen](QMessageBox* box) {
          *seen = true;
          box->button(QMessageBox::Ok)->click();
        },
        5 * kLong);
    Button("autoRunButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(Run().IsPauseWaiting(), kLong);
    QTRY_VERIFY_WITH_TIMEOUT(status->Text().contains(QStringLiteral("пауза")), kLong);
    QVERIFY(status->Text().contains(QStringLiteral("ход 0 из %1").arg(planned)));
    QVERIFY(status->Bar()->isVisible());
    QCOMPARE(status->Bar()->maximum(), planned);
    Button("pauseButton")->click();
    const QRegularExpression playing(QStringLiteral("ход [1-9][0-9]* из %1$").arg(planned));
    QTRY_VERIFY_WITH_TIMEOUT(status->Text().contains(playing), kLong);
    QVERIFY(!status->Text().contains(QStringLiteral("пауза")));
    QTRY_VERIFY_WITH_TIMEOUT(*seen && Idle(), 5 * kLong);
    QCOMPARE(status->Text(), QStringLiteral("Кубик собран"));
    QVERIFY(!status->Bar()->isVisible());
    // One turn of the top from the solved cube leaves the first layers done: the
    // status line names the top's stage, not the cross; undo brings back the solved cube.
    Run().OnTurn(6, true);
    QCOMPARE(status->Text(), StageName(4));
    Action("undo")->trigger();
    QCOMPARE(status->Text(), QStringLiteral("Кубик собран"));

    // Small steps: the assembler's bookkeeping steps play no turn, and say so.
    Shuffle();
    Run().SetDelay(1);
    bool sawEmpty = false;
    bool sawTurns = false;
    for (int i = 0; i < 40 && !(sawEmpty && sawTurns); ++i) {
      const std::string before = Run().LogText();
      Button("smallStepButton")->click();
      QTRY_VERIFY_WITH_TIMEOUT(Idle() && Button("smallStepButton")->isEnabled(), kLong);
      const bool played = Utf8(Run().LogText().substr(before.size())).contains(QStringLiteral("Шаг"));
      QCOMPARE(status->Text().contains(QStringLiteral("шаг без поворотов")), !played);
      (played ? sawTurns : sawEmpty) = true;
    }
    QVERIFY(sawEmpty);
    QVERIFY(sawTurns);
  }

  // The sticker under a point of the view, for turning a face by dragging it.
  void pickFindsTheStickerUnderThePoint() {
    const QSize size = Dlg().View()->size();
    const QPoint centre(size.width() / 2, size.height() / 2);
    auto hit = Dlg().View3D().PickSticker(centre);
    QVERIFY(hit.has_value());
    QCOMPARE(hit->face, 2);
    QCOMPARE(hit->sticker, 5);
    hit = Dlg().View3D().PickSticker(FrontPoint(size, -0.8f, 0.8f));
    QVERIFY(hit.has_value());
    QCOMPARE(hit->face, 2);
    QCOMPARE(hit->sticker, 1);
    QVERIFY(!Dlg().View3D().PickSticker(QPoint(5, 5)).has_value());
    // Tipped towards the viewer, the top shows above the front.
    for (int i = 0; i < 4; ++i) Button("viewUpButton")->click();
    const QImage image = Frame();
    const QRect yellow = TintBox(image, QColor(255, 255, 0));
    const qreal ratio = Dlg().View()->devicePixelRatio();
    hit = Dlg().View3D().PickSticker((yellow.center() / ratio));
    QVERIFY(hit.has_value());
    QCOMPARE(hit->face, 6);
  }

  // ---- Closing -----------------------------------------------------------------

  void closingMidRunEndsTheWorker_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("paused");
    QTest::newRow("close box, playing") << "close" << false;
    QTest::newRow("close box, held by pause") << "close" << true;
    QTest::newRow("Ctrl+Q, playing") << "ctrl-q" << false;
    QTest::newRow("Выход, playing") << "exit" << false;
  }
  void closingMidRunEndsTheWorker() {
    QFETCH(QString, how);
    QFETCH(bool, paused);
    Shuffle();
    Run().SetDelay(100);
    if (paused) Button("pauseButton")->click();
    Button("autoRunButton")->click();
    if (paused)
      QTRY_VERIFY_WITH_TIMEOUT(Run().IsPauseWaiting(), kLong);
    else
      QTRY_VERIFY_WITH_TIMEOUT(Utf8(Run().LogText()).contains(QStringLiteral("Шаг 1: ")), kLong);
    QVERIFY(Run().IsRunning());

    if (how == "close")
      Dlg().close();
    else if (how == "ctrl-q") {
      Dlg().activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&Dlg()));
      QTest::keyClick(&Dlg(), Qt::Key_Q, Qt::ControlModifier);
    } else
      Action("exit")->trigger();
    // The worker was stopped and joined before the window went.
    QVERIFY(!Run().IsRunning());
    QVERIFY(!Dlg().isVisible());
    const std::string log = Run().LogText();
    QTest::qWait(300);
    QCOMPARE(Run().LogText(), log);
    m_dlg.reset();
  }
  // ---- The guides' panels and the screen -------------------------------------------

  // The panels of learn mode and follow-along fit the window at every size, in either
  // language: every control and text of theirs lies inside its parent and clear of its
  // siblings, no label is cut (its text's size fits), no button is below its least
  // size, the pace slider keeps its length; the panel lies between the view and the
  // status line. At the start-up size the words and the formula show whole, with the
  // boxed move; in a smaller window they scroll, the boxed move always in sight.
  void guidePanelsFitTheWindow_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QSize>("size");  // (0, 0): the start-up size; (-1, -1): the minimum
    for (const bool english : {false, true})
      for (const auto& [name, size] : {std::pair{"start-up", QSize(0, 0)}, std::pair{"minimum", QSize(-1, -1)},
                                       std::pair{"wide and short", QSize(1400, 480)}})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(english ? "English" : "Russian", name)))
            << english << size;
  }
  void guidePanelsFitTheWindow() {
    QFETCH(bool, english);
    QFETCH(QSize, size);
    m_dlg.reset();
    struct Russian {
      ~Russian() { InstallLanguage(UiLanguage::kRussian); }
    } back;
    InstallLanguage(english ? UiLanguage::kEnglish : UiLanguage::kRussian);
    ClearStoredState();
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
    const bool startUp = size == QSize(0, 0);
    if (!startUp) {
      const QSize wanted = size == QSize(-1, -1) ? Dlg().minimumSize() : size;
      Dlg().resize(wanted);
      QTRY_COMPARE_WITH_TIMEOUT(Dlg().size(), wanted, kLong);
    }
    CCube cube;
    PlayMoves(cube, ShuffleMoves(20261217));
    Run().OnSetCube(cube, LogNote::kPasted);

    Action("learn")->trigger();
    QVERIFY(Dlg().Learn().IsOpen());
    QWidget* learn = Dlg().Learn().Panel();
    const auto* words = Named<QScrollArea>(*learn, "learnExplanationArea");
    const auto* movesArea = Named<QAbstractScrollArea>(*learn, "formulaMovesArea");
    const auto* moves = Named<CFormulaMoves>(*learn, "formulaMoves");
    // Every formula, at its start and at its last move (the longest ones box a move on
    // their last row).
    for (const CTimeline::Formula& formula : Dlg().Learn().Timeline().Formulas()) {
      for (const int turn : {formula.first, formula.End() - 1}) {
        Dlg().Learn().JumpTo(turn);
        const QString at = QStringLiteral("turn %1").arg(turn);
        CheckPanelFits(*learn, at);
        const QRect box(moves->mapTo(movesArea->viewport(), moves->MoveRect(moves->Boxed()).topLeft()),
                        moves->MoveRect(moves->Boxed()).size());
        QVERIFY2(!box.isEmpty() && movesArea->viewport()->rect().contains(box), qPrintable(at));
        if (startUp) {
          QVERIFY2(!words->verticalScrollBar()->isVisible(), qPrintable(at + QStringLiteral(": the words scroll")));
          QVERIFY2(!movesArea->verticalScrollBar()->isVisible(),
                   qPrintable(at + QStringLiteral(": the moves scroll")));
        }
      }
    }
    Action("learn")->trigger();
    QVERIFY(!Dlg().Learn().IsOpen());

    Action("followAlong")->trigger();
    CFollowAlong& follow = Dlg().Follow();
    QVERIFY(follow.IsOpen());
    CheckPanelFits(*follow.Panel(), QStringLiteral("the hold"));
    if (startUp) {
      QVERIFY(!Named<QAbstractScrollArea>(*follow.Panel(), "followTextArea")->verticalScrollBar()->isVisible());
    }
    for (int guard = 0; follow.CurrentPhase() != CFollowAlong::Phase::kCheck && guard < 500; ++guard) follow.Done();
    QCOMPARE(follow.CurrentPhase(), CFollowAlong::Phase::kCheck);
    CheckPanelFits(*follow.Panel(), QStringLiteral("the check"));
    QVERIFY(Named<QWidget>(*follow.Panel(), "followNet")->isVisible());
    follow.Close();

    // Practice with its longest words: a stage's goal and all three hints.
    Action("practice")->trigger();
    CPracticeMode& practice = Dlg().Practice();
    QVERIFY(practice.IsOpen());
    practice.NewCase(2, 20261217);
    for (int i = 0; i < 3; ++i) practice.Hint();
    QVERIFY(practice.Words().contains(QLatin1Char('3')));
    CheckPanelFits(*practice.Panel(), QStringLiteral("practice, the third hint"));
    if (startUp) {
      QVERIFY(!Named<QAbstractScrollArea>(*practice.Panel(), "practiceTextArea")->verticalScrollBar()->isVisible());
    }
    practice.Close();
  }

  // A window kept at a size bigger than the screen it opens on, and partly off it,
  // comes back inside the screen's free area, with every button on the screen.
  void keptGeometryFitsTheScreen() {
    m_dlg.reset();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    WindowSettings kept;
    kept.size = room.size() + QSize(576, 232);
    kept.position = QPoint(room.right() - 300, room.top() + 40);
    QVERIFY(SaveSettings(kept));
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
    QVERIFY2(room.contains(Dlg().frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(Dlg().frameGeometry().x())
                            .arg(Dlg().frameGeometry().y())
                            .arg(Dlg().frameGeometry().width())
                            .arg(Dlg().frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
    // Clamped to the screen, not shrunk further.
    QCOMPARE(Dlg().frameGeometry().size(), room.size());
    for (const char* name : kAllButtons) {
      const QPushButton* button = Button(name);
      QVERIFY2(room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())), name);
    }
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  WindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
