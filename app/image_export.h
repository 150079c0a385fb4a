#pragma once

// "Файл" → "Сохранить изображение…": the current view as a PNG picture, at the
// view's size or twice it, with the black background or a transparent one.

#include <QDialog>
#include <QImage>
#include <QSize>
#include <functional>

class CCubeView;
class IWindowOps;
class CSessionKeeper;
class QCheckBox;
class CGLView;
class QRadioButton;

// The command: the two choices, the file, then the picture of the window's view.
// A picture that cannot be drawn or written is an error box; nothing without a view.
class CImageExportCommand {
 public:
  // The picture is view's; the dialogs belong to window, errors go through ops. The
  // file dialog starts where the cube files' dialogs do.
  CImageExportCommand(QWidget& window, CCubeView& view, IWindowOps& ops, const CSessionKeeper& session);

  void Run();

 private:
  QWidget& m_window;
  CCubeView& m_view;
  IWindowOps& m_ops;
  const CSessionKeeper& m_session;
};

// The two choices, asked before the file dialog.
class CImageExportDlg : public QDialog {
  Q_OBJECT

 public:
  CImageExportDlg(QSize viewSize, QWidget* parent = nullptr);

  // 1 or 2.
  int Scale() const;
  bool Transparent() const;

 private:
  QRadioButton* m_pSingle = nullptr;
  QRadioButton* m_pDouble = nullptr;
  QCheckBox* m_pTransparent = nullptr;
};

// Draws a frame of the view into an offscreen buffer of size pixels, with draw
// (the window's own frame drawing, which sets up the camera), in the view's
// context; the view's own picture is left as it was. With transparent, every pixel
// that the cube does not cover gets alpha 0. A null image when no buffer could be
// had.
QImage RenderViewImage(CGLView* view, const std::function<void()>& draw, QSize size, bool transparent);
