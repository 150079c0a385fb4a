#pragma once

// "Помощь" → "Справка" (F1): the keys, how moves are written, the seven stages each
// with a picture of the cube after it, and the colour editor's keys. A window of its
// own beside the cube, in sections: a list of them beside the text, and a find field.
// All of it real text, for a screen reader as for the eye.

#include <QDialog>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <functional>

#include "view/cube_draw.h"

class CGLView;
class QAction;
class QLineEdit;
class QListWidget;
class QTextBrowser;

class CHelpDlg : public QDialog {
  Q_OBJECT

 public:
  // The picture of the cube after a stage (0..6), or a null image where none can be
  // drawn (the text then stands alone).
  using StagePicture = std::function<QImage(int stage)>;

  // commands: the window's commands, each listed with its keys (those without keys
  // are left out).
  CHelpDlg(const QList<QAction*>& commands, const StagePicture& picture, QWidget* parent = nullptr);

  // The sections' titles, in order.
  QStringList Sections() const;
  // The picture shown for a stage (0..6).
  QImage Picture(int stage) const;
  // The whole text as a reader gets it.
  QString Text() const;
  QTextBrowser* Browser() const { return m_pText; }
  QLineEdit* FindField() const { return m_pFind; }

  // Finds the next place of the find field's text, from the top again past the end.
  bool FindNext();

 private:
  QString KeysSection(const QList<QAction*>& commands) const;
  QString NotationSection() const;
  QString StagesSection();
  QString EditorSection() const;

  QListWidget* m_pSections = nullptr;
  QTextBrowser* m_pText = nullptr;
  QLineEdit* m_pFind = nullptr;
  StagePicture m_picture;
  QList<QImage> m_pictures;
};

// The typical look of the cube after stage (0..6) done, as learn mode draws it:
// that stage's pieces in colour, the earlier ones paler, the rest grey, seen from the
// side the stage works on; drawn offscreen in view's context, size pixels. options:
// the stickers' letters and orange as the window draws them.
QImage DrawStagePicture(CGLView* view, int stage, QSize size, view::DrawOptions options);
