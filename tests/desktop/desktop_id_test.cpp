// The program names itself on the desktop by the files the package installs, and
// its window icon comes in every size that the package installs.

#include <QFile>
#include <QIcon>
#include <QTest>

#include "app/cube_app.h"

class DesktopIdTest : public QObject {
  Q_OBJECT

 private slots:
  // The desktop matches the window to its menu entry by this name.
  void desktopFileNameIsTheInstalledDesktopFile() {
    const QString id = QGuiApplication::desktopFileName();
    QCOMPARE(id, QStringLiteral("io.github.mirvalda.Mirvalda"));
    QFile desktop(QStringLiteral(MIRVALDA_PACKAGING_DIR "/") + id + QStringLiteral(".desktop"));
    QVERIFY2(desktop.open(QIODevice::ReadOnly), qPrintable(desktop.fileName()));
    const QList<QByteArray> lines = desktop.readAll().split('\n');
    QVERIFY(lines.contains("Icon=" + id.toLatin1()));

    QFile metainfo(QStringLiteral(MIRVALDA_PACKAGING_DIR "/") + id + QStringLiteral(".metainfo.xml.in"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray text = metainfo.readAll();
    QVERIFY(text.contains("<id>" + id.toLatin1() + "</id>"));
    QVERIFY(text.contains("<launchable type=\"desktop-id\">" + id.toLatin1() + ".desktop</launchable>"));
  }

  void windowIconHasEveryInstalledSize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) QTest::addRow("%d", size) << size;
  }
  void windowIconHasEveryInstalledSize() {
    QFETCH(int, size);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    // The picture itself is there: the middle sticker of the blue front face, and a
    // clear corner.
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    const QRgb front = image.pixel(size * 13 / 48, size * 30 / 48);
    QVERIFY2(qAlpha(front) == 255 && qBlue(front) > 200 && qRed(front) < 60 && qGreen(front) < 60,
             qPrintable(QString::number(front, 16)));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
  }
};

int main(int argc, char** argv) {
  CCubeApp app(argc, argv);
  DesktopIdTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "desktop_id_test.moc"
