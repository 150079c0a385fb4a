#pragma once

// A label whose words reach a screen reader. Its accessible name says what the label
// is for ("Что делает этот шаг") and stays; its description is the text it shows now,
// and a new text is announced as a changed description, as the view's is.

#include <QObject>
#include <QString>

class QLabel;

void SetSpokenText(QLabel& label, const QString& text);

// Says which label announced which text (assistive tools hear it only while one is
// running; the tests listen here), as the status line's announced does.
class CSpokenTexts : public QObject {
  Q_OBJECT

 public:
  static CSpokenTexts& Instance();

 signals:
  void announced(QLabel* label, const QString& text);
};
