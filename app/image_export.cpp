/*
 * Saves the cube's current view as a PNG picture. Run asks for the scale and background, then for
 * a file name, and only after both dialogs are accepted does RenderViewImage draw the frame. The
 * drawing goes into an offscreen buffer in the view's own OpenGL context, and the viewport and
 * projection are put back before the image is returned. A null image is the sign of failure there,
 * and Run turns it, like a failed write, into an error box.
 */
#include "app/image_export.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QOpenGLFramebufferObject>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <vector>

#include "app/cube_view.h"
#include "app/gl_view.h"
#include "app/session_keeper.h"
#include "run/window_ops.h"
#include "view/scene.h"

// Both labels show real pixel counts: a viewSize of 800×600 offers 800×600 and 1600×1200. The
// radio buttons share one parent, so Qt keeps exactly one of them checked.
CImageExportDlg::CImageExportDlg(QSize viewSize, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Сохранить изображение"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Размер картинки:"), this));
  m_pSingle = new QRadioButton(tr("&Как вид (%1×%2)").arg(viewSize.width()).arg(viewSize.height()), this);
  m_pSingle->setObjectName(QStringLiteral("single"));
  m_pDouble = new QRadioButton(
      tr("&Вдвое больше (%1×%2)").arg(2 * viewSize.width()).arg(2 * viewSize.height()), this);
  m_pDouble->setObjectName(QStringLiteral("double"));
  m_pSingle->setChecked(true);
  m_pTransparent = new QCheckBox(tr("&Прозрачный фон"), this);
  m_pTransparent->setObjectName(QStringLiteral("transparent"));
  layout->addWidget(m_pSingle);
  layout->addWidget(m_pDouble);
  layout->addSpacing(6);
  layout->addWidget(m_pTransparent);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setFixedSize(sizeHint());
}

int CImageExportDlg::Scale() const {
  return m_pDouble->isChecked() ? 2 : 1;
}

bool CImageExportDlg::Transparent() const {
  return m_pTransparent->isChecked();
}

QImage RenderViewImage(CGLView* view, const std::function<void()>& draw, QSize size, bool transparent) {
  if (view == nullptr || !view->isValid() || size.isEmpty()) return {};
  view->makeCurrent();
  QImage image;
  {
    // Smooth edges as in the view; a transparent picture reads the depth of each
    // pixel, which a multisampled buffer does not give.
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    if (!transparent) format.setSamples(view::WantedSamples());
    // The inner block ends before doneCurrent because the buffer's destructor frees OpenGL objects
    // and needs the context current.
    QOpenGLFramebufferObject buffer(size, format);
    if (buffer.isValid() && buffer.bind()) {
      // The view's own viewport and projection come back afterwards.
      GLint viewport[4] = {0, 0, 0, 0};
      glGetIntegerv(GL_VIEWPORT, viewport);
      // glPushMatrix saves the stack of the current matrix mode only, so the mode is chosen first.
      glMatrixMode(GL_PROJECTION);
      glPushMatrix();
      glViewport(0, 0, size.width(), size.height());
      view::InitGL(size.width(), size.height());
      draw();

      std::vector<float> depth;
      if (transparent) {
        // One float per pixel; the casts come before the multiplication so that a large picture's
        // product is not computed in int.
        depth.resize(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()));
        // Rows of 4-byte floats are always a multiple of 4 long, so this alignment adds no padding
        // and row n starts at n × width.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, size.width(), size.height(), GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
      }
      // ARGB32 keeps alpha unpremultiplied, four bytes a pixel, which lets the loop below write
      // QRgb values straight into the rows.
      image = buffer.toImage().convertToFormat(QImage::Format_ARGB32);
      // Nothing was drawn where the depth is still that of the far plane.
      if (transparent) {
        // In a picture 600 high, image row 0 takes depth row 599 and image row 599 takes depth row
        // 0.
        for (int y = 0; y < size.height(); ++y) {
          auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
          // OpenGL's rows run from the bottom up.
          const float* row = depth.data() + static_cast<std::size_t>(size.height() - 1 - y) *
                                                static_cast<std::size_t>(size.width());
          for (int x = 0; x < size.width(); ++x)
            if (row[x] >= 1.0f) line[x] = qRgba(0, 0, 0, 0);
        }
      }

      // Restoring must follow this order: the popped matrix has to be the projection, whatever
      // mode draw left selected, and the modelview mode is current at the end.
      buffer.release();
      glMatrixMode(GL_PROJECTION);
      glPopMatrix();
      glMatrixMode(GL_MODELVIEW);
      glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
  }
  view->doneCurrent();
  return image;
}

// Only references are kept, so all four objects must outlive the command.
CImageExportCommand::CImageExportCommand(QWidget& window, CCubeView& view, IWindowOps& ops,
                                         const CSessionKeeper& session)
    : m_window(window), m_view(view), m_ops(ops), m_session(session) {}

void CImageExportCommand::Run() {
  CGLView* view = m_view.Widget();
  if (view == nullptr) return;
  // Widget sizes are in logical pixels; a 400×300 view on a screen with ratio 2 gives an 800×600
  // picture.
  const QSize viewSize = view->size() * view->devicePixelRatio();
  CImageExportDlg choice(viewSize, &m_window);
  if (choice.exec() != QDialog::Accepted) return;

  QFileDialog dialog(&m_window);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(CImageExportDlg::tr("Изображения PNG (*.png)"));
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDirectory(m_session.StartFolder());
  dialog.selectFile(CImageExportDlg::tr("кубик.png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();

  const QSize size = viewSize * choice.Scale();
  const QImage image = RenderViewImage(
      view, [this, size] { m_view.DrawFrame(size.width(), size.height()); }, size, choice.Transparent());
  // The picture is written whole or not at all: a failure leaves a former file as it was.
  QSaveFile file(path);
  // The chain stops at the first failure. The target is replaced only by commit, so a failed save
  // leaves the temporary data to be discarded with file.
  const bool saved =
      !image.isNull() && file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
  // The two-argument arg fills both places in one pass, so a path that itself contains "%2" is
  // shown unchanged.
  if (!saved)
    m_ops.ErrorBox(Message::Value(
        CImageExportDlg::tr("Ошибка при записи.\n«%1»: %2")
            .arg(path, image.isNull() ? CImageExportDlg::tr("картинку этого размера нарисовать не удалось.")
                                      : CImageExportDlg::tr("файл записать нельзя."))
            .toStdString()));
}
