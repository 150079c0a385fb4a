// "Вид" → "Буквы на наклейках" and "Оранжевый вместо пурпурного": the view, the
// colour editor and the next session follow the two check marks.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/colour_editor.h"
#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/settings.h"
#include "tests/app/gui_helpers.h"
#include "view/cube_draw.h"

namespace {

QRgb Bytes(const view::Rgb& c) {
  return qRgb(qRound(c.r * 255.0f), qRound(c.g * 255.0f), qRound(c.b * 255.0f));
}

// Pixels of the picture in exactly colour c.
int CountOf(const QImage& image, const view::Rgb& c) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) count += (rgb.pixel(x, y) & 0xffffff) == (Bytes(c) & 0xffffff);
  return count;
}

// Shaded magenta keeps its blue over its green; shaded orange has no blue at all.
int Magenta(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb p = rgb.pixel(x, y);
      count += qRed(p) > 60 && qBlue(p) > 2 * qGreen(p) && qBlue(p) > qRed(p) / 2;
    }
  return count;
}
int Orange(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb p = rgb.pixel(x, y);
      count += qRed(p) > 100 && qBlue(p) == 0 && qGreen(p) > qRed(p) / 3 && qGreen(p) < qRed(p) * 2 / 3;
    }
  return count;
}

}  // namespace

class StickerOptionsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  QAction* Action(const QString& name) { return Named<QAction>(*m_dlg, name); }
  QImage Frame() { return m_dlg->View()->grabFramebuffer(); }
  void Start() {
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
    QVERIFY(m_dlg->View() != nullptr);
  }
  // The right face, magenta, comes into view beside the front.
  void ShowTheRightFace() {
    for (int i = 0; i < 3; ++i) Named<QPushButton>(*m_dlg, QStringLiteral("viewRightButton"))->click();
    Named<QPushButton>(*m_dlg, QStringLiteral("viewUpButton"))->click();
  }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }
  void init() {
    ClearStoredState();
    Start();
  }
  void cleanup() { m_dlg.reset(); }

  void bothAreUncheckedItemsOfTheViewMenu() {
    QMenu* viewMenu = MenuTitled(*m_dlg, QStringLiteral("&Вид"));
    QVERIFY(viewMenu != nullptr);
    for (const char* name : {"stickerLetters", "orange"}) {
      QAction* action = Action(QLatin1String(name));
      QVERIFY2(viewMenu->actions().contains(action), name);
      QVERIFY(action->isCheckable());
      QVERIFY(!action->isChecked());
    }
    QCOMPARE(Action("stickerLetters")->text(), QStringLiteral("Буквы на &наклейках"));
    QCOMPARE(Action("orange")->text(), QStringLiteral("Оран&жевый вместо пурпурного"));
  }

  // Each check mark changes the view at once, and taking it off brings back the very
  // same picture.
  void eachMarkChangesTheViewAndBack() {
    ShowTheRightFace();
    QImage plain;
    QTRY_VERIFY((plain = Frame(), Magenta(plain) > 500));
    QCOMPARE(CountOf(plain, view::kLetterLight) + CountOf(plain, view::kLetterDark), 0);
    QCOMPARE(Orange(plain), 0);

    // The frame shown is known to be out of date as soon as a mark changes, so that
    // nothing takes it for the current one.
    QTRY_VERIFY(m_dlg->View3D().ShowsCurrentFrame());
    Action("stickerLetters")->trigger();
    QVERIFY(!m_dlg->View3D().ShowsCurrentFrame());
    QImage lettered;
    QTRY_VERIFY((lettered = Frame(), lettered != plain));
    // Light on the blue and the magenta, dark on the yellow of the top.
    QVERIFY(CountOf(lettered, view::kLetterLight) > 100);
    QVERIFY(CountOf(lettered, view::kLetterDark) > 50);
    Action("stickerLetters")->trigger();
    QTRY_COMPARE(Frame(), plain);

    QTRY_VERIFY(m_dlg->View3D().ShowsCurrentFrame());
    Action("orange")->trigger();
    QVERIFY(!m_dlg->View3D().ShowsCurrentFrame());
    QImage orange;
    QTRY_VERIFY((orange = Frame(), orange != plain));
    QCOMPARE(Magenta(orange), 0);
    QVERIFY(Orange(orange) > 500);
    Action("orange")->trigger();
    QTRY_COMPARE(Frame(), plain);
  }

  // The colour editor draws its palette as the view does: the letters on the
  // buttons, the sixth colour orange with its note.
  void colourEditorFollowsTheMarks() {
    const struct {
      bool letters, orange;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
      Action("stickerLetters")->setChecked(c.letters);
      Action("orange")->setChecked(c.orange);
      QString text, tip;
      QColor netColour;
      WhenModal<CColourEditor>([&](CColourEditor* editor) {
        const QPushButton* magenta = editor->findChild<QPushButton*>(QStringLiteral("colour3"));
        text = magenta->text();
        tip = magenta->toolTip();
        // The right face's first sticker, off its letter and its frame.
        const QRect r = editor->Net()->StickerRect(3, 1);
        netColour = editor->Net()->grab().toImage().pixelColor(r.topLeft() + QPoint(4, 4));
        editor->reject();
      });
      Action("colours")->trigger();
      QCOMPARE(text, c.letters ? QStringLiteral("R") : QString());
      QCOMPARE(tip, c.orange ? QStringLiteral("пурпурный — на обычном кубике оранжевый")
                             : QStringLiteral("пурпурный"));
      QCOMPARE(netColour.rgb() & 0xffffff, Bytes(c.orange ? view::kOrange : view::kPalette[2]) & 0xffffff);
    }
  }

  // Both check marks are there again in the next session, and the view shows them.
  void marksAreKeptAcrossARestart() {
    Action("stickerLetters")->trigger();
    Action("orange")->trigger();
    QVERIFY(m_dlg->CurrentSettings().stickerLetters);
    QVERIFY(m_dlg->CurrentSettings().orange);
    m_dlg->close();
    m_dlg.reset();
    QVERIFY(LoadSettings().stickerLetters);
    QVERIFY(LoadSettings().orange);

    Start();
    QVERIFY(Action("stickerLetters")->isChecked());
    QVERIFY(Action("orange")->isChecked());
    QTRY_VERIFY(CountOf(Frame(), view::kLetterLight) > 100);
    ShowTheRightFace();
    QTRY_VERIFY(Orange(Frame()) > 500);
    QCOMPARE(Magenta(Frame()), 0);

    // Taken off, they stay off.
    Action("stickerLetters")->trigger();
    Action("orange")->trigger();
    m_dlg->close();
    m_dlg.reset();
    Start();
    QVERIFY(!Action("stickerLetters")->isChecked());
    QVERIFY(!Action("orange")->isChecked());
  }

  // "Показывать всё" is an unchecked item of "Вид", kept for the next session.
  void showAllIsAViewItemKeptAcrossARestart() {
    QMenu* viewMenu = MenuTitled(*m_dlg, QStringLiteral("&Вид"));
    QVERIFY(viewMenu != nullptr);
    QAction* all = Action("showAll");
    QVERIFY(viewMenu->actions().contains(all));
    QCOMPARE(all->text().remove(QLatin1Char('&')), QStringLiteral("Показывать всё"));
    QVERIFY(all->isCheckable());
    QVERIFY(!all->isChecked());
    all->trigger();
    QVERIFY(m_dlg->CurrentSettings().showAll);
    m_dlg->close();
    m_dlg.reset();
    QVERIFY(LoadSettings().showAll);
    Start();
    QVERIFY(Action("showAll")->isChecked());
    Action("showAll")->trigger();
    m_dlg->close();
    m_dlg.reset();
    Start();
    QVERIFY(!Action("showAll")->isChecked());
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  StickerOptionsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "sticker_options_test.moc"
