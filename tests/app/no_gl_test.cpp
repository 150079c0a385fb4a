// The window on a display that gives no OpenGL context: the user is told, and the
// program goes on without the picture.

#include <QMessageBox>
#include <QOpenGLContext>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "run/run_control.h"
#include "tests/app/gui_helpers.h"

class NoGLTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // This program is run where OpenGL has been switched off for the toolkit.
    QOpenGLContext probe;
    QVERIFY(!probe.create());
  }

  void formatFailureIsReportedAndTheWindowWorks() {
    auto seen = std::make_shared<QString>();
    WhenModal<QMessageBox>([seen](QMessageBox* box) {
      *seen = box->windowTitle() + QLatin1Char('|') + box->text();
      box->button(QMessageBox::Ok)->click();
    });
    CCubeDlg dlg;
    QCOMPARE(*seen, QStringLiteral("Мирвалда v. " MIRVALDA_VERSION "|ChoosePixelFormat failed"));
    QVERIFY(dlg.View() == nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Мирвалда v. 1.0b"));
    // The cube is still in its solved state.
    for (int f = 1; f <= 6; ++f)
      for (int n = 1; n <= 9; ++n) QCOMPARE(dlg.RunControl().Cube().GetSticker(f, n), f);

    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Named<QPushButton>(dlg, "viewUpButton")->click();  // draws nothing, breaks nothing
    const view::Quat want = view::Quat::AboutAxis(10.0f, 1.0f, 0.0f, 0.0f);
    QCOMPARE(dlg.View3D().Camera().Orientation().x, want.x);
    QCOMPARE(dlg.View3D().Camera().Orientation().w, want.w);
    Named<QPushButton>(dlg, "smallStepButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.RunControl().IsRunning() && !dlg.LogBox()->toPlainText().isEmpty(), 60000);
    QVERIFY(dlg.LogBox()->toPlainText().startsWith(QStringLiteral("АВТОМАТ #1:\n")));
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  NoGLTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "no_gl_test.moc"
