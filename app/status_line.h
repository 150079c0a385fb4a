#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;

// What the status line shows of the run.
struct StatusFacts {
  int stage = 0;  // the solver's stage 0..7
  bool autoRun = false;
  int turnsPlayed = 0;   // by the automatic run
  int turnsPlanned = 0;  // by the whole automatic run
  bool pauseWaiting = false;
  bool emptyStep = false;  // the last small step played no turn
};

QString StatusText(const StatusFacts& facts);

// The line below the view: the stage in words and, during an automatic run, its
// progress.
class CStatusLine : public QWidget {
  Q_OBJECT

 public:
  explicit CStatusLine(QWidget* parent = nullptr);

  // Shows the facts; a stage that changes is announced to assistive tools.
  void Show(const StatusFacts& facts);
  QString Text() const;
  // Tells assistive tools the line as it is now (the end of a run).
  void Announce();
  QProgressBar* Bar() const { return m_pBar; }

 signals:
  // The line was announced to assistive tools, with this text.
  void announced(const QString& text);

 private:
  QLabel* m_pText = nullptr;
  QProgressBar* m_pBar = nullptr;
  int m_nShownStage = -1;
};
