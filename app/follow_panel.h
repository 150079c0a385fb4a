#pragma once

// Follow-along's panel under the view: a head line, the turn in big letters, the words,
// at a stage check the net of the cube as it should look, and the buttons of
// follow-along's commands. It shows what follow-along gives it; what the commands do
// is follow-along's.

#include <QString>
#include <QWidget>

#include "app/panel_layout.h"
#include "view/cube_draw.h"

class CCube;
class CFitArea;
class CFlowLayout;
class CNetWidget;
class QAction;
class QLabel;
class QPushButton;

class CFollowPanel : public QWidget, public IFitPanel {
  Q_OBJECT

 public:
  // The commands its buttons stand for.
  struct Commands {
    QAction* back;
    QAction* done;
    QAction* again;
    QAction* same;
    QAction* differs;
    QAction* leave;
  };

  // The net draws the stickers with options (kept by the caller).
  CFollowPanel(QWidget* parent, const view::DrawOptions& options, const Commands& commands);

  void SetWords(const QString& head, const QString& big, const QString& text);
  // All the words as they stand, one part a line.
  QString Words() const;
  // Which buttons show: "Сделал", back, "Показать ещё раз", and the check's "Да"/"Нет".
  void ShowCommands(bool done, bool back, bool again, bool check);
  // The net of cube, or none (its place is kept).
  void ShowNet(const CCube* cube);

  int LeastHeight(int width) const override;

 private:
  QLabel* m_pHead = nullptr;
  QLabel* m_pBig = nullptr;
  QLabel* m_pText = nullptr;
  CFitArea* m_pTextArea = nullptr;
  CFlowLayout* m_pButtons = nullptr;
  // At a check, all six faces as they should look now.
  CNetWidget* m_pNet = nullptr;
  QPushButton* m_pDone = nullptr;
  QPushButton* m_pBack = nullptr;
  QPushButton* m_pAgain = nullptr;
  QPushButton* m_pSame = nullptr;
  QPushButton* m_pDiffers = nullptr;
  QPushButton* m_pLeave = nullptr;
};
