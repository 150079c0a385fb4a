// "Файл" → "Сохранить изображение…": the two choices, the file, then the picture.

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

#include "app/cube_dlg.h"
#include "app/gl_view.h"
#include "app/image_export.h"

void CCubeDlg::OnSaveImage() {
  if (m_pView == nullptr) return;
  const QSize viewSize = m_pView->size() * m_pView->devicePixelRatio();
  CImageExportDlg choice(viewSize, this);
  if (choice.exec() != QDialog::Accepted) return;

  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(QStringLiteral("Изображения PNG (*.png)"));
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDirectory(StartFolder());
  dialog.selectFile(QStringLiteral("кубик.png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();

  const QImage image = RenderViewImage(
      m_pView, [this] { RenderScene(); }, viewSize * choice.Scale(), choice.Transparent());
  // The picture is written whole or not at all: a failure leaves a former file as it was.
  QSaveFile file(path);
  const bool saved =
      !image.isNull() && file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
  if (!saved)
    ErrorBox("Ошибка при записи.\n«" + path.toStdString() + "»: " +
             (image.isNull() ? "картинку этого размера нарисовать не удалось." : "файл записать нельзя."));
}
