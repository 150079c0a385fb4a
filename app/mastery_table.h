#pragma once

// "Освоено": every case of the method, in the lesson's order, with how sure the
// learner is of it (the box, 1 to 5), the attempts, the successes without a hint, the
// best time and the last day practised.

#include <QTableWidget>

#include "learn/mastery.h"

class CMasteryTable : public QTableWidget {
  Q_OBJECT

 public:
  explicit CMasteryTable(QWidget* parent = nullptr);
  void Show(const learn::Mastery& mastery);
};
