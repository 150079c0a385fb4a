#pragma once

// Practice's panel under the view: the stage and how far it has got, the words (the
// stage's goal, what went wrong, the hints, the stage done), the buttons of practice's
// commands and the stage that "Другой случай" makes a case for. It shows what practice
// gives it; what the commands do is practice's.

#include <QList>
#include <QString>
#include <QWidget>

#include "app/panel_layout.h"

class CFitArea;
class CFlowLayout;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;

class CPracticePanel : public QWidget, public IFitPanel {
  Q_OBJECT

 public:
  // One button for each of commands, in this order; the stage chooser goes before the
  // last one (another case, which takes its stage from it).
  CPracticePanel(QWidget* parent, const QList<QAction*>& commands);

  // The head (the stage and its pieces done), the words, and what a screen reader
  // hears of the panel as a whole.
  void SetWords(const QString& head, const QString& text, const QString& description);
  QString Head() const;
  QString Text() const;
  // The stage 0..6 chosen for another case; -1 for "Самое слабое", the case the
  // learner is least sure of.
  int ChosenStage() const;
  void SetChosenStage(int stage);

  int LeastHeight(int width) const override;

 signals:
  // "Освоено": the table of what the learner has mastered.
  void masteryWanted();

 private:
  QLabel* m_pHead = nullptr;
  QLabel* m_pText = nullptr;
  CFitArea* m_pTextArea = nullptr;
  CFlowLayout* m_pButtons = nullptr;
  QComboBox* m_pStage = nullptr;
  QPushButton* m_pMastery = nullptr;
};
