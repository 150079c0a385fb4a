// "Файл" → "Сохранить изображение…": the choice dialog, the file dialog, and the
// picture read back from the saved PNG.

#include "app/image_export.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/cube_app.h"
#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "tests/app/gui_helpers.h"

// Each test gets its own window from init() and loses it in cleanup(). The tests run the save
// command through Export(), which arms timers for the two modal dialogs before the command blocks,
// then read the PNG back and compare it with the framebuffer of the view.
class ImageExportTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCubeDlg> m_dlg;

  // Saves a picture through both dialogs; gives the name the file dialog proposed.
  QString Export(const QString& path, bool twice, bool transparent) {
    // Shared, because the callbacks are copied into timers owned by the application: if a dialog
    // never shows up, they can outlive this call, and a reference to a local string would dangle.
    auto proposed = std::make_shared<QString>();
    WhenModal<CImageExportDlg>([path, twice, transparent, proposed](CImageExportDlg* d) {
      d->findChild<QRadioButton*>(twice ? QStringLiteral("double") : QStringLiteral("single"))
          ->setChecked(true);
      d->findChild<QCheckBox*>(QStringLiteral("transparent"))->setChecked(transparent);
      // Armed before the choice dialog is accepted. While that one is still the active modal
      // widget the cast to QFileDialog fails, so this timer simply goes on polling.
      WhenModal<QFileDialog>([path, proposed](QFileDialog* f) {
        *proposed = QFileInfo(f->selectedFiles().value(0)).fileName();
        f->setDirectory(QFileInfo(path).absolutePath());
        f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(f)->accept();
      });
      d->accept();
    });
    // Returns only after the dialogs have closed, so the proposed name is filled in by then; it
    // stays empty if no file dialog came up.
    Named<QAction>(*m_dlg, "saveImage")->trigger();
    return *proposed;
  }

 private slots:
  void initTestCase() { QVERIFY(LoadAndPinOpenGL()); }

  void init() {
    ClearStoredState();
    m_dlg = ShowWindow();
    QVERIFY(m_dlg != nullptr);
    QVERIFY(m_dlg->View() != nullptr);
  }
  void cleanup() { m_dlg.reset(); }

  void menuItem() {
    QAction* item = Named<QAction>(*m_dlg, "saveImage");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Сохранить изображение…"));
    QVERIFY(item->isEnabled());
  }

  // At the view's size and opaque, the picture is the frame the view shows.
  void viewSizeOpaqueIsTheViewsFrame() {
    // The view is turned first, so that a picture drawn from the starting orientation would not
    // match.
    Named<QPushButton>(*m_dlg, "viewUpButton")->click();
    Named<QPushButton>(*m_dlg, "viewLeftButton")->click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("вид.png"));
    QCOMPARE(Export(path, false, false), QStringLiteral("кубик.png"));
    const QImage saved = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QImage shown = m_dlg->View()->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), shown.size());
    int differing = 0;
    // Alpha is forced to 255 on both sides so that only colours count: 0x000000ff and 0xff0000ff
    // compare equal. The saved picture's opacity is checked separately below.
    for (int y = 0; y < saved.height(); ++y)
      for (int x = 0; x < saved.width(); ++x)
        if ((saved.pixel(x, y) | 0xff000000u) != (shown.pixel(x, y) | 0xff000000u)) ++differing;
    QVERIFY2(differing <= 8, qPrintable(QString::number(differing)));
    QCOMPARE(qAlpha(saved.pixel(1, 1)), 255);
  }

  // Twice the size, transparent: the cube is opaque, the background clear, and the
  // blue face fills twice as many pixels across.
  void twiceTheSizeTransparent() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    Export(path, true, true);
    const QImage saved = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QSize view = m_dlg->View()->grabFramebuffer().size();
    QCOMPARE(saved.size(), view * 2);
    const QRgb centre = saved.pixel(saved.width() / 2, saved.height() / 2);
    QCOMPARE(centre, qRgba(0, 0, 255, 255));
    QCOMPARE(qAlpha(saved.pixel(1, 1)), 0);
    // Counts only pure blue on the middle row; blended edge pixels drop out, hence the tolerance
    // of 4. With 150 such pixels in the view, the saved row may hold 296 to 304.
    const auto blueAcross = [](const QImage& image) {
      int blue = 0;
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, image.height() / 2) | 0xff000000u) == qRgb(0, 0, 255)) ++blue;
      return blue;
    };
    const int shownBlue = blueAcross(m_dlg->View()->grabFramebuffer());
    // Without this, a view with no blue at all would pass the next check as 0 against 0.
    QVERIFY(shownBlue > 50);
    QVERIFY2(std::abs(blueAcross(saved) - 2 * shownBlue) <= 4, qPrintable(QString::number(blueAcross(saved))));
    // The view itself still shows its own frame afterwards.
    QCOMPARE(m_dlg->View()->grabFramebuffer().size(), view);
    QCOMPARE(m_dlg->View()->grabFramebuffer().pixel(view.width() / 2, view.height() / 2) | 0xff000000u,
             qRgb(0, 0, 255));
  }

  void cancellingWritesNothing() {
    QTemporaryDir dir;
    WhenModal<CImageExportDlg>([](CImageExportDlg* d) { d->reject(); });
    Named<QAction>(*m_dlg, "saveImage")->trigger();
    WhenModal<CImageExportDlg>([](CImageExportDlg* d) {
      WhenModal<QFileDialog>([](QFileDialog* f) { f->reject(); });
      d->accept();
    });
    Named<QAction>(*m_dlg, "saveImage")->trigger();
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(QDir::home().filePath(QStringLiteral("кубик.png"))));
  }
};

int main(int argc, char** argv) {
  IsolateStoredState();
  CCubeApp app(argc, argv);
  ImageExportTest test;
  // The exit status is 0 only when no test failed.
  return QTest::qExec(&test, argc, argv);
}

#include "image_export_test.moc"
